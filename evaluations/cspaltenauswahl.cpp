/*
 * Lets the user pick result columns and put them in order, in one of two forms fixed at
 * construction: a table with number, heading, KZ and meaning, or a plain list. In both, the choice
 * is the sequence of texts in fauswahl_modell, and a column is recognised by its heading text
 * alone. In the table the row colour repeats that choice, so code that changes the model must
 * recolour too. The caller adds the columns first and then calls zeige_modal, which derives
 * widths, sorting and preselection from them. OkSlot copies the texts to fergebnis.
 */
#include "evaluations/cspaltenauswahl.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqlistview.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctable.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

// Texts of the form and texts of the class are looked up in two translation contexts; a text moved
// to the other helper no longer finds its translation.
QString tr_form(const char* text) { return QCoreApplication::translate("Spaltenauswahl", text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate("CSpaltenauswahl", text); }

// Escaping comes before the wrapping, so that "<" or "&" in a text show as themselves and do not
// act as markup.
QString klein_geschrieben(const QString& text)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:8pt;\">%1</span></p></body></html>")
        .arg(text.toHtmlEscaped());
}

// An unknown key answers a text ("? nicht gefunden ?"), which is not "on".
bool ist_eingeschaltet(const QVariant& wert)
{
    // Strings must not go through toBool: QVariant takes a non-empty string other than "0" and
    // "false" as true, so the answer for an unknown key would switch the option on. Below, " True
    // " counts as on and "yes" as off.
    if (wert.type() == QVariant::Bool || wert.type() == QVariant::Int || wert.type() == QVariant::UInt)
        return wert.toBool();
    const QString text = wert.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

}  // namespace

CSpaltenauswahl::CSpaltenauswahl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                 const bool& tabellenmodus)
    : CDialog(eltern, name, flags), ftabellenmodus(tabellenmodus)
{
    // Creates the widgets that the lines below use, so it has to come first.
    baue_form();
    setWindowIcon(QIcon(gib_pixmap_configure()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Replaces the object name given in baue_form by the name the caller passed in.
    buttonHelp->setObjectName(name);
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(3, 3, 3, 3);

    // While this is set, the click and mouse release slots of the table do nothing.
    fim_aufbau = true;
    // Decides on the extra "Variable" column and on whether the HTML and CSV buttons are shown in
    // table form.
    fmit_variable = gib_ovmisc_kundenversion() == 9;
    setWindowTitle(tr_klasse("Spaltenauswahl"));
    if (!fmit_variable) buttonHTML->hide();

    // One Ctrl+S only: the search keeps it, the CSV export has none.
    buttonAdmin->setShortcut(QKeySequence());

    if (ftabellenmodus) {
        fListe1->hide();
        // The positions are fixed: 1 is the heading and 2 the KZ, and spaltentext, the search and
        // the CSV export read them by number. The meaning is last, at index 4 with the variable
        // column and 3 without it.
        fkopf = QStringList{tr_klasse("Nr."), tr_klasse("Spalte"), tr_klasse("KZ")};
        if (fmit_variable) fkopf << tr_klasse("Variable");
        fkopf << tr_klasse("Bedeutung");
        fbedeutungsspalte = fkopf.size() - 1;
        ftabelle = new CTableWidget(this);
        ftabelle->setObjectName(QStringLiteral("tabelle"));
        ftabelle->setColumnCount(fkopf.size());
        ftabelle->setRowCount(0);
        ftabelle->setHorizontalHeaderLabels(fkopf);
        QHeaderView* kopf = ftabelle->horizontalHeader();
        kopf->setDefaultSectionSize(20);
        kopf->setMinimumSectionSize(0);
        kopf->setSectionResizeMode(QHeaderView::Interactive);
        kopf->setStretchLastSection(true);
        // The header item exists only once setHorizontalHeaderLabels has created it.
        ftabelle->horizontalHeaderItem(2)->setToolTip(tr_klasse("Kennziffer für Spalte"));
        ftabelle->verticalHeader()->hide();
        ftabelle->verticalHeader()->setDefaultSectionSize(ftabelle->verticalHeader()->minimumSectionSize());
        // No sort column yet: rows stay in the order they are added.
        kopf->setSortIndicator(-1, Qt::AscendingOrder);
        ftabelle->setSortingEnabled(true);
        ftabelle->setMouseTracking(true);
        ftabelle->setAlternatingRowColors(false);
        ftabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
        ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Expanding);
        politik.setHorizontalStretch(1);
        ftabelle->setSizePolicy(politik);
        gridLayout->addWidget(ftabelle, 1, 0, 7, 1);

        fListe2->hide();
        // Takes the grid cell of the hidden fListe2, because itemSelected2 has to ask the view for
        // the right mouse button, which a plain QListView does not tell.
        auto* ansicht = new CQListView(this);
        ansicht->setObjectName(QStringLiteral("auswahlansicht"));
        ansicht->setze_rechtsklick_klickt(true);
        ansicht->setMinimumSize(100, 0);
        ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ansicht->setResizeMode(QListView::Adjust);
        gridLayout->addWidget(ansicht, 1, 3, 7, 1);
        fauswahlansicht = ansicht;
        buttonWeiter->setEnabled(!fsuchtext.isEmpty());
        labelSuch->setText(fsuchtext);
        if (!fmit_variable) buttonAdmin->hide();
    } else {
        buttonHTML->hide();
        buttonAdmin->hide();
        buttonSuchen->hide();
        buttonWeiter->hide();
        labelSuch->hide();
        fListe1->setSelectionBehavior(QAbstractItemView::SelectRows);
        // ftabelle stays unused in this form and falle_modell in the other; methods tell the forms
        // apart by ftabellenmodus or by a null check on these pointers.
        falle_modell = new QStandardItemModel(0, 1, this);
        falle_proxy = new QSortFilterProxyModel(this);
        falle_proxy->setDynamicSortFilter(false);
        falle_proxy->setSourceModel(falle_modell);
        fListe1->setModel(falle_proxy);
        fListe1->setSelectionMode(QAbstractItemView::ExtendedSelection);
        fauswahlansicht = fListe2;
    }

    flistentip = tr_klasse("Spalte(n) markieren und durch den '>>' Knopf übernehmen");
    if (ftabellenmodus) {
        flistentip += QLatin1Char('\n') + tr_klasse("Einzelne Spalte durch Doppelklick übernehmen");
        ftabelle->setToolTip(flistentip);
        textLabel1->setToolTip(flistentip);
    } else {
        fListe1->setToolTip(flistentip);
    }
    QString auswahltip = tr_klasse("Spalte markieren und entsprechenden Funktionsknopf auslösen");
    if (ftabellenmodus) auswahltip += QLatin1Char('\n') + tr_klasse("Alternativ: rechte Maus klicken");
    fauswahlansicht->setToolTip(auswahltip);
    fauswahlansicht->setSelectionBehavior(QAbstractItemView::SelectRows);

    pBdown->setIcon(gib_icon_down());
    pBup->setIcon(gib_icon_up());
    fverschiebenButton->hide();
    fergebnis.clear();
    fauswahl_modell = new QStandardItemModel(0, 1, this);
    // waehle_nur, UpSlot and DownSlot use one row number for both proxy and model, so this proxy
    // must stay unsorted and unfiltered.
    fauswahl_proxy = new QSortFilterProxyModel(this);
    fauswahl_proxy->setDynamicSortFilter(false);
    fauswahl_proxy->setSourceModel(fauswahl_modell);
    fauswahlansicht->setModel(fauswahl_proxy);

    connect(fplusButton, &QPushButton::clicked, this, &CSpaltenauswahl::PlusSlot);
    connect(falleButton, &QPushButton::clicked, this, &CSpaltenauswahl::AlleSlot);
    connect(fkeineButton, &QPushButton::clicked, this, &CSpaltenauswahl::KeineSlot);
    connect(fdeleteButton, &QPushButton::clicked, this, &CSpaltenauswahl::LoescheSlot);
    connect(pBup, &QPushButton::clicked, this, &CSpaltenauswahl::UpSlot);
    connect(pBdown, &QPushButton::clicked, this, &CSpaltenauswahl::DownSlot);
    connect(fverschiebenButton, &QPushButton::clicked, this, &CSpaltenauswahl::VerschiebenSlot);
    connect(OkButton, &QPushButton::clicked, this, &CSpaltenauswahl::OkSlot);
    connect(AbbruchButton, &QPushButton::clicked, this, &CSpaltenauswahl::AbbruchSlot);
    connect(buttonHelp, &QPushButton::released, this, &CSpaltenauswahl::SlotHilfe);
    // The slot connections use the views chosen above, so they follow the branch that sets
    // fauswahlansicht.
    connect(fListe1, &QListView::clicked, this, &CSpaltenauswahl::itemSelected1);
    connect(fauswahlansicht, &QListView::clicked, this, &CSpaltenauswahl::itemSelected2);
    if (ftabellenmodus) {
        connect(ftabelle, &QTableWidget::cellClicked, this, &CSpaltenauswahl::SlotTabcellClicked);
        connect(ftabelle, &QTableWidget::cellDoubleClicked, this, &CSpaltenauswahl::SlotTabcellDbClicked);
        connect(ftabelle, &CTableWidget::mouseRelease_signal, this, &CSpaltenauswahl::SlotmouseReleaseEvent);
        connect(ftabelle, &QTableWidget::itemSelectionChanged, this, &CSpaltenauswahl::SlotSelectionChanged);
        connect(buttonSuchen, &QPushButton::released, this, &CSpaltenauswahl::SlotSuchen);
        connect(buttonWeiter, &QPushButton::released, this, &CSpaltenauswahl::SlotWeiter);
        connect(buttonAdmin, &QPushButton::released, this, &CSpaltenauswahl::SlotAdmin);
        connect(buttonHTML, &QPushButton::released, this, &CSpaltenauswahl::SlotHTML);
    }
    fim_aufbau = false;
}

CSpaltenauswahl::~CSpaltenauswahl() = default;

// Builds the part common to both forms on a grid of four columns: headings in row 0, the two lists
// in columns 0 and 3 over rows 1 to 7, the buttons between them and the button bar in row 8. The
// constructor then hides or replaces what its form does not need.
void CSpaltenauswahl::baue_form()
{
    setObjectName(QStringLiteral("Spaltenauswahl"));
    resize(1079, 521);
    setWindowTitle(tr_form("Auswahl Spalten"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    textLabel1 = new QLabel(tr_form("Ergebnisspalten (alle)"), this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    gridLayout->addWidget(textLabel1, 0, 0);
    textLabel2_3 = new QLabel(tr_form("ausgewählte Ergebnisspalten"), this);
    textLabel2_3->setObjectName(QStringLiteral("textLabel2_3"));
    gridLayout->addWidget(textLabel2_3, 0, 3);

    fListe1 = new QListView(this);
    fListe1->setObjectName(QStringLiteral("fListe1"));
    fListe1->setMinimumWidth(250);
    fListe1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fListe1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLayout->addWidget(fListe1, 1, 0, 7, 1);

    fplusButton = knopf(this, "fplusButton", tr_form(">>"));
    fplusButton->setToolTip(tr_form("ausgewählte Spalte in die Liste der ausgewählten Ergebnisspalten übernehmen"));
    gridLayout->addWidget(fplusButton, 1, 1, 1, 2);
    fdeleteButton = knopf(this, "fdeleteButton", tr_form("Lösche"));
    fdeleteButton->setToolTip(
        klein_geschrieben(tr_form("Löschen der selektierten Spalte aus den ausgewählten Ergebnisspalten")));
    gridLayout->addWidget(fdeleteButton, 2, 1, 1, 2);
    // The stretching spacer in row 3 takes the spare height and so parts the upper buttons from
    // the lower ones.
    gridLayout->addItem(new QSpacerItem(20, 258, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 2);
    falleButton = knopf(this, "falleButton", tr_form("alle"));
    falleButton->setToolTip(klein_geschrieben(tr_form("alle Ergebnisspalten übernehmen")));
    gridLayout->addWidget(falleButton, 4, 1, 1, 2);
    fkeineButton = knopf(this, "fkeineButton", tr_form("keine"));
    fkeineButton->setToolTip(tr_form("Alle Ergebnisspalten löschen"));
    gridLayout->addWidget(fkeineButton, 5, 1, 1, 2);
    fverschiebenButton = knopf(this, "fverschiebenButton", tr_form("Verschieben"));
    fverschiebenButton->setToolTip(klein_geschrieben(
        tr_form("Verschieben der Ergebnisspalte (Ändern der Reihenfolge der Ergebnisspalten) ")));
    gridLayout->addWidget(fverschiebenButton, 6, 1, 1, 2);
    pBup = knopf(this, "pBup", QString());
    pBup->setToolTip(tr_form("nach oben schieben"));
    gridLayout->addWidget(pBup, 7, 1);
    pBdown = knopf(this, "pBdown", QString());
    pBdown->setToolTip(tr_form("nach unten schieben"));
    gridLayout->addWidget(pBdown, 7, 2);

    fListe2 = new QListView(this);
    fListe2->setObjectName(QStringLiteral("fListe2"));
    fListe2->setMinimumWidth(250);
    fListe2->setMaximumWidth(250);
    fListe2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLayout->addWidget(fListe2, 1, 3, 7, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    AbbruchButton = knopf(this, "AbbruchButton", tr_form("Abbruch"));
    AbbruchButton->setToolTip(tr_form("Änderungen werden verworfen."));
    buttonHelp = knopf(this, "buttonHelp", tr_form("&Hilfe"));
    buttonHelp->setShortcut(QKeySequence(tr_form("Alt+H")));
    buttonHTML = knopf(this, "buttonHTML", tr_form("HTML"));
    buttonHTML->setToolTip(tr_form("Tabelle in HTML ausgeben in Datei") + QStringLiteral(" \".tabelle.html\""));
    buttonAdmin = knopf(this, "buttonAdmin", tr_form("CSV"));
    buttonAdmin->setToolTip(tr_form("Tabelle als CSV-Datei ausgeben"));
    // buttonSuchen gets the same keys below. Qt treats a shortcut held by two active buttons as
    // ambiguous and clicks neither, which is why the constructor takes this one away.
    buttonAdmin->setShortcut(QKeySequence(tr_form("Ctrl+S")));
    buttonSuchen = knopf(this, "buttonSuchen", tr_form("Suchen"));
    buttonSuchen->setShortcut(QKeySequence(tr_form("Ctrl+S")));
    buttonWeiter = knopf(this, "buttonWeiter", tr_form("Weitersuchen"));
    buttonWeiter->setShortcut(QKeySequence(tr_form("Ctrl+F")));
    labelSuch = new QLabel(this);
    labelSuch->setObjectName(QStringLiteral("labelSuch"));
    OkButton = knopf(this, "OkButton", tr_form("Übernehmen"));
    OkButton->setToolTip(tr_form("Änderungen werden übernommen"));
    // The casts give the braced list one element type; button and label pointers mixed would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(AbbruchButton), static_cast<QWidget*>(buttonHelp),
                       static_cast<QWidget*>(buttonHTML), static_cast<QWidget*>(buttonAdmin),
                       static_cast<QWidget*>(buttonSuchen), static_cast<QWidget*>(buttonWeiter),
                       static_cast<QWidget*>(labelSuch)})
        horizontalLayout->addWidget(w);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(OkButton);
    gridLayout->addLayout(horizontalLayout, 8, 0, 1, 4);
}

// Gives the heading as shown, which is the key for comparing with the chosen texts. Without a
// table or a cell the result is empty.
QString CSpaltenauswahl::spaltentext(int zeile) const
{
    const QTableWidgetItem* zelle = ftabelle ? ftabelle->item(zeile, 1) : nullptr;
    return zelle ? zelle->text() : QString();
}

// The model order is the order the user has arranged. item(i) is not null here, since the rows of
// this model come from haenge_an.
QStringList CSpaltenauswahl::gib_auswahltexte() const
{
    QStringList texte;
    for (int i = 0; i < fauswahl_modell->rowCount(); ++i) texte << fauswahl_modell->item(i)->text();
    return texte;
}

bool CSpaltenauswahl::ist_gewaehlt(const QString& text) const
{
    // Compares whole texts and respects case, so "Summe" and "summe" are two columns, while two
    // columns with the same heading count as one.
    return gib_auswahltexte().contains(text);
}

// Does not look for duplicates; the slots ask ist_gewaehlt beforehand. The model takes ownership
// of the item, and the row returned is meant for waehle_nur.
int CSpaltenauswahl::haenge_an(const QString& text)
{
    auto* eintrag = new QStandardItem(text);
    eintrag->setEditable(false);
    fauswahl_modell->appendRow(eintrag);
    return fauswahl_modell->rowCount() - 1;
}

// Drops the former selection, so that the up, down and delete buttons act on the entry just added.
void CSpaltenauswahl::waehle_nur(int zeile)
{
    fauswahlansicht->selectionModel()->select(fauswahl_proxy->index(zeile, 0),
                                              QItemSelectionModel::ClearAndSelect);
}

// The coloured background means "already chosen" and is independent of the table's own selection.
// Missing cells are passed over.
void CSpaltenauswahl::faerbe_zeile(int zeile, bool markiert)
{
    const QColor farbe = markiert ? gib_sv_farbe_nichtvdn().gib_qcolor() : QColor(Qt::white);
    for (int s = 0; s < ftabelle->columnCount(); ++s)
        if (QTableWidgetItem* zelle = ftabelle->item(zeile, s)) zelle->setBackground(farbe);
}

// The number shown is the place of the id in anfangsreihenfolge: with the ids 7, 3, 9 the id 3
// gets "001". An id that is not listed gets the size of the list, here "003", and so sorts behind
// the listed ones.
void CSpaltenauswahl::fuege_tabellenzeile_an(const QVector<QPair<unsigned int, bool>>& anfangsreihenfolge,
                                            const QString& ueberschrift, unsigned int id,
                                            const QString& variable, const QString& bedeutung, bool gewaehlt)
{
    if (!ftabelle) return;
    int position = anfangsreihenfolge.size();
    for (int i = 0; i < anfangsreihenfolge.size(); ++i)
        if (anfangsreihenfolge[i].first == id) {
            position = i;
            break;
        }
    QString roh = ueberschrift;
    // Line breaks are kept as the two characters "\n" for the CSV export, whereas the table shows
    // a space. The chosen texts, and with them fergebnis, carry the form with the space.
    fueberschrift_je_id[id] = roh.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QString anzeige = ueberschrift;
    anzeige.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // One meaning is enough; if none arrives, zeige_modal hides the column.
    if (!bedeutung.isEmpty()) fbedeutungen = true;

    const bool sortiert = ftabelle->isSortingEnabled();
    // With sorting on, setting a cell of the sort column may move the row, and the remaining cells
    // would land in another one.
    ftabelle->setSortingEnabled(false);
    const int zeile = ftabelle->rowCount();
    ftabelle->insertRow(zeile);
    auto zelle = [](const QString& text, Qt::Alignment ausrichtung) {
        auto* z = new QTableWidgetItem(text);
        z->setFlags(z->flags() & ~Qt::ItemIsEditable);
        z->setTextAlignment(int(ausrichtung | Qt::AlignVCenter));
        return z;
    };
    int s = 0;
    // Cells sort as text, so the number is padded: "002" comes before "010", but "2" would come
    // after "10". Three digits hold this up to 999, the four of the id up to 9999.
    ftabelle->setItem(zeile, s++, zelle(QStringLiteral("%1").arg(position, 3, 10, QLatin1Char('0')), Qt::AlignHCenter));
    QTableWidgetItem* spalte = zelle(anzeige, Qt::AlignLeft);
    spalte->setToolTip(flistentip);
    ftabelle->setItem(zeile, s++, spalte);
    ftabelle->setItem(zeile, s++, zelle(QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')), Qt::AlignHCenter));
    if (fmit_variable) ftabelle->setItem(zeile, s++, zelle(variable, Qt::AlignLeft));
    ftabelle->setItem(zeile, s, zelle(bedeutung, Qt::AlignLeft));
    // gewaehlt only colours the row; the entry in the list of chosen columns has to come through
    // fuege_auswahl_an.
    faerbe_zeile(zeile, gewaehlt);
    faktuelle_zeile = zeile;
    ftabelle->setSortingEnabled(sortiert);
}

// Serves the list form and does nothing in table form, where falle_modell is null. Only the first
// value is shown. When several columns ask for preselection, the last one wins.
void CSpaltenauswahl::fuege_spalte_an(const QList<QVariant>& werte, bool vorauswahl)
{
    if (!falle_modell || werte.isEmpty()) return;
    auto* eintrag = new QStandardItem(werte.first().toString());
    eintrag->setEditable(false);
    falle_modell->appendRow(eintrag);
    if (vorauswahl) {
        fvorauswahl_zeile = falle_modell->rowCount() - 1;
        fvorauswahl_spalte = 0;
    }
}

void CSpaltenauswahl::fuege_auswahl_an(const QList<QVariant>& werte)
{
    // Added without a check for duplicates. In table form the text must equal the heading as
    // shown, with spaces for line breaks, or the slots will not find its row.
    if (!werte.isEmpty()) haenge_an(werte.first().toString());
}

// Needs the columns in place, because widths and the hidden meaning column depend on their
// content. The result is true after OkSlot, which ends the dialog with 1, and false after
// AbbruchSlot, which ends it with 0.
bool CSpaltenauswahl::zeige_modal()
{
    if (ftabellenmodus) {
        const int bis = fmit_variable ? 3 : 2;
        for (int s = 0; s <= bis; ++s) ftabelle->resizeColumnToContents(s);
        // Sorts by the padded number in column 0; with the setting off or unknown the rows stay in
        // the order in which they were added.
        if (ist_eingeschaltet(gib_einstellung(CQString("/Privat/spaltenauswahl_native"))))
            ftabelle->sortItems(0, Qt::AscendingOrder);
        if (!fbedeutungen) {
            ftabelle->setColumnHidden(fbedeutungsspalte, true);
            ftabelle->horizontalHeader()->setStretchLastSection(false);
        }
    } else {
        fListe1->show();
        if (fvorauswahl_zeile >= 0) {
            // The preselected row was noted as a row of the source model, so it is mapped to the
            // proxy before the view can use it.
            const QModelIndex index =
                falle_proxy->mapFromSource(falle_modell->index(fvorauswahl_zeile, qMax(0, fvorauswahl_spalte)));
            if (index.isValid()) {
                fListe1->selectionModel()->select(index, QItemSelectionModel::Select);
                fListe1->scrollTo(index);
            }
        }
    }
    return exec() != 0;
}

void CSpaltenauswahl::PlusSlot()
{
    if (ftabellenmodus) {
        // Goes through the selected ranges and takes the headings not yet chosen. Each addition
        // becomes the sole selection on the right, so the last one added is selected at the end.
        for (const QTableWidgetSelectionRange& bereich : ftabelle->selectedRanges())
            for (int zeile = bereich.topRow(); zeile <= bereich.bottomRow(); ++zeile) {
                if (!ftabelle->item(zeile, 1)) continue;
                const QString text = spaltentext(zeile);
                if (ist_gewaehlt(text)) continue;
                faerbe_zeile(zeile, true);
                waehle_nur(haenge_an(text));
            }
        return;
    }
    // Walks the rows from top to bottom, so the columns arrive in list order and not in the order
    // in which they were marked.
    for (int zeile = 0; zeile < falle_proxy->rowCount(); ++zeile) {
        const QModelIndex index = falle_proxy->index(zeile, 0);
        if (!fListe1->selectionModel()->isSelected(index)) continue;
        const QString text = index.data().toString();
        if (!ist_gewaehlt(text)) haenge_an(text);
    }
}

void CSpaltenauswahl::AlleSlot()
{
    // The choice is rebuilt from nothing, so an order arranged by hand gives way to the order now
    // shown on the left.
    fauswahl_modell->removeRows(0, fauswahl_modell->rowCount());
    if (ftabellenmodus) {
        // Two columns with the same heading: only the first is taken.
        for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) {
            const QString text = spaltentext(zeile);
            if (ist_gewaehlt(text)) continue;
            faerbe_zeile(zeile, true);
            haenge_an(text);
        }
        return;
    }
    for (int zeile = 0; zeile < falle_proxy->rowCount(); ++zeile) {
        const QString text = falle_proxy->index(zeile, 0).data().toString();
        if (!ist_gewaehlt(text)) haenge_an(text);
    }
}

void CSpaltenauswahl::KeineSlot()
{
    fauswahl_modell->removeRows(0, fauswahl_modell->rowCount());
    if (ftabellenmodus)
        for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) faerbe_zeile(zeile, false);
}

// Removes the first selected entry only and sets its table row back to white. The row is found by
// its heading, and the search stops at the first match.
void CSpaltenauswahl::LoescheSlot()
{
    const QModelIndexList gewaehlt = fauswahlansicht->selectionModel()->selectedIndexes();
    if (gewaehlt.isEmpty()) return;
    const QModelIndex index = fauswahl_proxy->mapToSource(gewaehlt.first());
    // Read before removeRow, since the entry is gone afterwards.
    const QString text = index.data().toString();
    if (ftabellenmodus)
        for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile)
            if (spaltentext(zeile) == text) {
                faerbe_zeile(zeile, false);
                break;
            }
    fauswahl_modell->removeRow(index.row());
}

// Swaps the texts of two neighbouring rows and leaves the rows themselves in place, then lets the
// selection follow. With A, B, C and C selected, i is 2, the result is A, C, B and row 1 is
// selected. The loop starts at 1 because the first row cannot move up.
void CSpaltenauswahl::UpSlot()
{
    QItemSelectionModel* auswahl = fauswahlansicht->selectionModel();
    for (int i = 1; i < fauswahl_modell->rowCount(); ++i) {
        if (!auswahl->isSelected(fauswahl_proxy->index(i, 0))) continue;
        const QString oben = fauswahl_modell->item(i - 1)->text();
        fauswahl_modell->item(i - 1)->setText(fauswahl_modell->item(i)->text());
        fauswahl_modell->item(i)->setText(oben);
        auswahl->select(fauswahl_proxy->index(i - 1, 0), QItemSelectionModel::Select);
        auswahl->select(fauswahl_proxy->index(i, 0), QItemSelectionModel::Deselect);
        return;
    }
}

void CSpaltenauswahl::DownSlot()
{
    QItemSelectionModel* auswahl = fauswahlansicht->selectionModel();
    for (int i = 0; i < fauswahl_modell->rowCount(); ++i) {
        if (!auswahl->isSelected(fauswahl_proxy->index(i, 0))) continue;
        // The last row cannot move down, so order and selection stay as they are.
        if (i + 1 >= fauswahl_modell->rowCount()) return;
        const QString unten = fauswahl_modell->item(i + 1)->text();
        fauswahl_modell->item(i + 1)->setText(fauswahl_modell->item(i)->text());
        fauswahl_modell->item(i)->setText(unten);
        auswahl->select(fauswahl_proxy->index(i + 1, 0), QItemSelectionModel::Select);
        auswahl->select(fauswahl_proxy->index(i, 0), QItemSelectionModel::Deselect);
        // Without this return the loop would meet the newly selected row next and carry the entry
        // on to the bottom.
        return;
    }
}

void CSpaltenauswahl::VerschiebenSlot()
{
    const QModelIndexList gewaehlt = fauswahlansicht->selectionModel()->selectedIndexes();
    if (gewaehlt.isEmpty()) return;
    faktuelle_zeile = gewaehlt.first().row();
    faktueller_text = gewaehlt.first().data().toString();
}

// The texts are taken over before done ends the dialog, so a caller finds them once zeige_modal
// returns. Cancelling does not touch fergebnis.
void CSpaltenauswahl::OkSlot()
{
    fergebnis += gib_auswahltexte();
    done(1);
}

void CSpaltenauswahl::AbbruchSlot() { done(0); }

void CSpaltenauswahl::SlotHilfe() { gib_steuer_gui_dienste().zeige_hilfe(CQString()); }

void CSpaltenauswahl::itemSelected1(const QModelIndex&) {}

void CSpaltenauswahl::itemSelected2(const QModelIndex& index)
{
    if (index.isValid()) {
        faktuelle_zeile = index.row();
        faktueller_text = index.data().toString();
    }
    // The cast holds in table form only, where the constructor set fauswahlansicht to a
    // CQListView; in list form it is a plain QListView and the method ends here.
    auto* ansicht = ftabellenmodus ? static_cast<CQListView*>(fauswahlansicht) : nullptr;
    if (!ansicht || !ansicht->ist_rechte_maustaste()) return;
    auto* menue = new QMenu(this);
    auto* loeschen = new CAction(gib_icon_minicross(),
                                 tr_klasse("Spalte '%1' löschen").arg(faktueller_text), menue);
    auto* hoch = new CAction(gib_icon_up(), tr_klasse("Spalte '%1' nach oben").arg(faktueller_text), menue);
    auto* runter = new CAction(gib_icon_down(),
                               tr_klasse("Spalte '%1' nach unten").arg(faktueller_text), menue);
    // The three slots work on the view's selection and not on faktueller_text, which serves only
    // the menu labels.
    connect(loeschen, &QAction::triggered, this, &CSpaltenauswahl::LoescheSlot);
    connect(hoch, &QAction::triggered, this, &CSpaltenauswahl::UpSlot);
    connect(runter, &QAction::triggered, this, &CSpaltenauswahl::DownSlot);
    menue->addAction(loeschen);
    menue->addAction(hoch);
    menue->addAction(runter);
    // Has no slot of its own; choosing it merely closes the menu.
    menue->addAction(new CAction(tr_klasse("Quit"), menue));
    menue->popup(QCursor::pos());
}

void CSpaltenauswahl::SlotTabcellClicked(int arow, int)
{
    if (fim_aufbau) return;
    // A release noted by SlotmouseReleaseEvent uses up one click: the flag is reset and no column
    // is taken.
    if (frechts_losgelassen) {
        frechts_losgelassen = false;
        ftabelle_gewaehlt = false;
        return;
    }
    // While rows are selected a click only marks them for PlusSlot; it takes a column directly
    // only when the table has no selection.
    if (ftabelle_gewaehlt || !ftabelle->item(arow, 1)) return;
    const QString text = spaltentext(arow);
    if (ist_gewaehlt(text)) return;
    haenge_an(text);
    faerbe_zeile(arow, true);
}

// Takes the column whether or not rows are selected, unlike the single click, and selects the new
// entry on the right so that it can be moved at once. A heading already chosen is not added again.
void CSpaltenauswahl::SlotTabcellDbClicked(int arow, int)
{
    if (fim_aufbau) return;
    if (frechts_losgelassen) {
        frechts_losgelassen = false;
        return;
    }
    ftabelle_gewaehlt = false;
    if (!ftabelle->item(arow, 1)) return;
    const QString text = spaltentext(arow);
    if (ist_gewaehlt(text)) return;
    waehle_nur(haenge_an(text));
    faerbe_zeile(arow, true);
}

void CSpaltenauswahl::SlotmouseReleaseEvent()
{
    if (!fim_aufbau) frechts_losgelassen = true;
}

// Keeps the flag in step with the table, including the clearSelection call in suche.
void CSpaltenauswahl::SlotSelectionChanged() { ftabelle_gewaehlt = !ftabelle->selectedRanges().isEmpty(); }

void CSpaltenauswahl::SlotSuchen()
{
    // The input dialog is created on first use and kept, with this dialog as its parent.
    // Cancelling it leaves search text and position unchanged.
    if (!fsucheingabe) {
        fsucheingabe = new CEingabeString(this, CQString("Suchen"));
        fsucheingabe->setWindowTitle(tr_klasse("Eingabe des Suchstrings"));
        fsucheingabe->textLabel1->hide();
        fsucheingabe->textLabel2->hide();
    }
    fsucheingabe->lineEdit->setText(fsuchtext);
    if (fsucheingabe->exec() == 0) return;
    suche(fsucheingabe->lineEdit->gib_text());
}

// Starts a new search from the top: the old hits are deselected and fsuchstart goes back to 0
// before SlotWeiter looks for the first match.
void CSpaltenauswahl::suche(const QString& text)
{
    if (!ftabelle) return;
    fsuchtext = text;
    buttonWeiter->setEnabled(!fsuchtext.isEmpty());
    labelSuch->setText(fsuchtext);
    if (ftabelle->rowCount() > 0) ftabelle->clearSelection();
    fsuchstart = 0;
    SlotWeiter();
}

// Looks in the heading first and then in the meaning, ignoring case, and continues behind the last
// hit. With hits in rows 2 and 5, fsuchstart becomes 3 and then 6; the third call finds nothing
// and switches the button off. The search does not wrap around.
void CSpaltenauswahl::SlotWeiter()
{
    if (!ftabelle) return;
    const int letzte = ftabelle->columnCount() - 1;
    for (int i = fsuchstart; i < ftabelle->rowCount(); ++i) {
        int treffer = -1;
        if (spaltentext(i).contains(fsuchtext, Qt::CaseInsensitive)) {
            treffer = 1;
        } else if (const QTableWidgetItem* z = ftabelle->item(i, letzte)) {
            if (z->text().contains(fsuchtext, Qt::CaseInsensitive)) treffer = letzte;
        }
        if (treffer < 0) continue;
        QTableWidgetItem* zelle = ftabelle->item(i, treffer);
        ftabelle->scrollToItem(zelle, QAbstractItemView::PositionAtCenter);
        // Adds to the selection, so hits found one after another stay marked and PlusSlot can take
        // them together.
        ftabelle->setRangeSelected(QTableWidgetSelectionRange(i, treffer, i, treffer), true);
        fsuchstart = i + 1;
        return;
    }
    fsuchstart = ftabelle->rowCount();
    buttonWeiter->setEnabled(false);
}

// Writes one line per table row in the order shown. The return value alone tells success from
// failure, since fehler is filled in both cases.
bool CSpaltenauswahl::schreibe_csv(const QString& pfad, QString* fehler)
{
    QFile datei(pfad);
    if (!ftabelle || !datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    QTextStream strom(&datei);
    // Codec and byte order mark must be set before the first output; the mark lets a reader
    // recognise UTF-8.
    strom.setCodec("UTF-8");
    strom.setGenerateByteOrderMark(true);
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) {
        const QTableWidgetItem* kz = ftabelle->item(zeile, 2);
        const QString text = kz ? kz->text() : QString();
        bool ok = false;
        // Base 10 reads the padded "0042" as 42, the key under which the heading was stored.
        const unsigned int id = text.toUInt(&ok, 10);
        QString kopf = ok ? fueberschrift_je_id.value(id) : QString();
        // A ";" in a heading would split the field when the file is read back.
        if (kopf.contains(QLatin1Char(';'))) kopf = QLatin1Char('"') + kopf.remove(QLatin1Char('"')) + QLatin1Char('"');
        // The id 42 with the heading "Summe" gives ";0042;Summe;;". A line break in the heading
        // was stored as "\n", so a record stays on one line. Both values go into one arg call, so
        // a "%1" inside a heading is not replaced.
        strom << QStringLiteral(";%1;%2;;").arg(text, kopf) << '\n';
    }
    // Forces the buffered text into the file first; a write error, such as a full disk, would
    // otherwise not show up in the check below.
    strom.flush();
    if (fehler) *fehler = datei.errorString();
    return datei.error() == QFileDevice::NoError;
}

void CSpaltenauswahl::SlotAdmin()
{
    if (!ftabelle) return;
    // The file name is fixed, so a further export replaces the previous one.
    const QString pfad = gib_arbeitsverzeichnis_global_dir().absolutePath() + QStringLiteral("/spalten.csv");
    QString fehler;
    if (!schreibe_csv(pfad, &fehler)) {
        CQMessageBox::critical(this, CQString(tr_klasse("Spaltenbeschreibung")),
                               CQString(tr_klasse("Datei kann nicht geöffnet werden %1: %2.").arg(pfad, fehler)));
        return;
    }
    CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                          CQString(QStringLiteral("Spaltenbeschreibung '%1' erzeugt !!").arg(pfad)));
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Spaltenbeschreibung: %1").arg(pfad)));
}

void CSpaltenauswahl::SlotHTML()
{
    if (!ftabelle) return;
    const CQString pfad = CTable::speichere_html(ftabelle, CQString(windowTitle()));
    CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                          CQString(QStringLiteral("HTML-Spaltenbeschreibung '%1' erzeugt !!").arg(pfad)));
    CQCat::gib_instanz()->info(CQString(QStringLiteral("HTML-Spaltenbeschreibung: %1").arg(pfad)));
}
