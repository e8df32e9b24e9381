/*
 * Shows the control variables in a dialog, as a tree of sections beside a table of names and
 * values, and lets the user edit, search and inspect them. When the dialog is shown, the
 * registered variables visible in the current application mode are collected in fvariablen;
 * opening a section turns its variables into table rows, with an editor delegate chosen by type.
 * An edit comes back as a change signal, is checked by the delegate of the row and is then written
 * to the variable. The flag ffuellen must be set while code changes the table itself, because
 * those changes raise the same signal. Row delegates must be unbound and deleted while their rows
 * still exist.
 */
#include "foundation/steuer/gui/csteuerdatenwidget.h"
#include "foundation/steuer/gui/sektionsbaum.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/cstring.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// Stands for "not set": the start value of fmodus, a customer column without restriction and a
// number without a value. It is also the upper limit given to the spin delegates.
constexpr int NICHT_GESETZT = 99999999;
// Name cell: the full key and the row's delegate.
constexpr int ROLLE_SCHLUESSEL = Qt::UserRole;
// The pointer lies in the item and not in a list by row number, so it travels with the row when
// the table is sorted.
constexpr int ROLLE_DELEGATE = Qt::UserRole + 1;

// Looks the text up in the fixed context "steuerdaten"; tr would use the class name as context and
// miss translations filed under the form's name.
QString form_text(const char* text)
{
    return QCoreApplication::translate("steuerdaten", text);
}

// A null pointer or a variable of another kind gives false, so callers may pass the result of a
// failed lookup.
bool ist_kennwort_variable(const CVariableBasis* variable)
{
    auto* text = dynamic_cast<const CQStringSteuer*>(variable);
    return text && text->ist_kennwort();
}

// The clear text of a stored password; the stored form when it cannot be
// decrypted (it is only counted, never shown).
QString klartext(const CQStringSteuer& variable)
{
    CQString klar;
    return lies_geheimnis(variable.gib_qwert(), klar, nullptr, true) ? QString(klar) : QString(variable.gib_qwert());
}

// Asks the variable through the class template of its value type. Null or a type not listed here
// counts as fixed, so a new value type needs its own line before its cells can be edited.
bool ist_aenderbar(const CVariableBasis* variable)
{
    if (auto* v = dynamic_cast<const CVariableSteuer<std::string>*>(variable))
        return v->ist_aenderbar();
    if (auto* v = dynamic_cast<const CVariableSteuer<int>*>(variable)) return v->ist_aenderbar();
    if (auto* v = dynamic_cast<const CVariableSteuer<unsigned int>*>(variable))
        return v->ist_aenderbar();
    if (auto* v = dynamic_cast<const CVariableSteuer<double>*>(variable)) return v->ist_aenderbar();
    if (auto* v = dynamic_cast<const CVariableSteuer<EBool>*>(variable)) return v->ist_aenderbar();
    return false;
}

// The remark from the control data comes first, the help text of the variable is the substitute.
// The variable must not be null, since it is read as soon as the remark is empty.
QString beschreibung_von(const CVariableBasis* variable, const QString& schluessel)
{
    QString text = gib_steuerdaten_info(CQString(schluessel));
    if (text.isEmpty()) text = QString::fromStdString(variable->gib_hilfetext().std_string());
    return text;
}

bool beginnt_mit_einem(const QString& text, std::initializer_list<const char*> anfaenge)
{
    for (const char* anfang : anfaenge) {
        if (text.startsWith(QLatin1String(anfang), Qt::CaseSensitive)) return true;
    }
    return false;
}

// Accepts just the form #RRGGBB: "#FF8000" is read as 0xFF8000 and split into 255, 128 and 0. A
// short form such as "#FFF" has the wrong length and gives an invalid colour, which the caller has
// to test for.
QColor farbe_aus_text(const QString& text)
{
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#'))) return QColor();
    bool ok = false;
    const uint wert = text.mid(1).toUInt(&ok, 16);
    if (!ok) return QColor();
    return QColor((wert >> 16) & 0xFF, (wert >> 8) & 0xFF, wert & 0xFF, 255);
}

}  // namespace

CSteuerDatenWidget::CSteuerDatenWidget(QWidget* eltern, const CQString& name, int,
                                       Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    // Holds back the table slots until the table, its connections and the start values are
    // complete.
    ffuellen = true;
    // Must come before baue_form, which sets its default name only if the object has none yet.
    if (!name.isEmpty()) setObjectName(name);
    baue_form();
    setWindowIcon(gib_steuer_gui_dienste().gib_konfigurationsbild());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    fsuche_schluessel = true;
    fsuche_werte = false;
    fsuche_beschreibung = false;
    fganzer_text = false;
    fgross_klein = true;
    fpfad = CQString();
    fsuchtext = CQString();
    fsteuerdaten = gib_steuerdaten_speicher();
    // No real mode has been seen yet, so the first fuelle_baum finds a difference and builds the
    // tree.
    fmodus = NICHT_GESETZT;
    fsuchposition = fvariablen.end();

    // The plain table of the form gives way to a CTableWidget, which provides the mouse release
    // signal connected below. The old one is deleted first, so the new table takes its place as
    // the second pane.
    auto* form_tabelle = splitter->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    delete form_tabelle;
    ftabelle = new CTableWidget(splitter);
    splitter->addWidget(ftabelle);
    // Stretch 0 for the tree and 1 for the table: additional width goes to the table when the
    // dialog grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    treeWidget->setColumnCount(1);

    fstatuszeile = new QStatusBar(this);
    fstatuszeile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fstatuszeile->setSizeGripEnabled(false);
    gridLayout->addWidget(fstatuszeile, 2, 0, 1, 6);

    connect(buttonHelp, &QPushButton::released, this, &CSteuerDatenWidget::hilfe_slot);
    connect(buttonSuchen, &QPushButton::released, this, &CSteuerDatenWidget::SlotSuchen);
    connect(buttonWeiter, &QPushButton::released, this, &CSteuerDatenWidget::SlotWeiter);
    connect(buttonOk, &QPushButton::clicked, this, &CSteuerDatenWidget::SlotExit);
    connect(treeWidget, &QTreeWidget::itemDoubleClicked, this,
            &CSteuerDatenWidget::Slot_TitemDoubleClicked);
    // itemChanged is also raised by changes made in code, for example a new background; SlotEinst
    // relies on ffuellen to tell these from an edit by the user.
    connect(ftabelle, &QTableWidget::itemChanged, this, &CSteuerDatenWidget::SlotEinst);
    connect(ftabelle, &QTableWidget::cellClicked, this, &CSteuerDatenWidget::SlotcellClicked);
    connect(ftabelle, &CTableWidget::mouseRelease_signal, this,
            &CSteuerDatenWidget::SlotmouseReleaseEvent);
    // Sorting moves the rows; the row delegates follow their variables.
    connect(ftabelle->model(), &QAbstractItemModel::layoutChanged, this,
            &CSteuerDatenWidget::binde_delegates);
    ffuellen = false;
}

CSteuerDatenWidget::~CSteuerDatenWidget()
{
    // Changes during the teardown must not be taken for edits and written to variables.
    ffuellen = true;
    // The table is a child widget and outlives this body, while the delegates, including the
    // member fstandard_delegate, are gone before it. The rows must therefore let go of them here.
    entferne_zeilen_delegates();
}

void CSteuerDatenWidget::baue_form()
{
    // Keeps a name that the constructor has already set.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("steuerdaten"));
    resize(933, 563);
    setMinimumSize(0, 0);
    setSizeGripEnabled(true);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    treeWidget = new QTreeWidget(splitter);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setHeaderLabels(QStringList() << QStringLiteral("1"));
    treeWidget->header()->setVisible(false);
    // The constructor finds this table by its object name and replaces it; the two must agree on
    // "tableWidget".
    auto* form_tabelle = new QTableWidget(2, 2, splitter);
    form_tabelle->setObjectName(QStringLiteral("tableWidget"));
    form_tabelle->setAutoScroll(false);
    form_tabelle->horizontalHeader()->setStretchLastSection(true);
    form_tabelle->setHorizontalHeaderLabels(QStringList()
                                            << form_text("Name") << form_text("Wert"));
    gridLayout->addWidget(splitter, 0, 0, 1, 6);

    // The explicit shortcut is set after the text, because a text with an ampersand brings its own
    // Alt shortcut, which is replaced here.
    auto knopf = [this](const char* name, const char* text, const char* kurz) {
        auto* b = new QPushButton(form_text(text), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true);
        b->setShortcut(QKeySequence(form_text(kurz)));
        return b;
    };
    buttonHelp = knopf("buttonHelp", "&Hilfe", "Alt+H");
    gridLayout->addWidget(buttonHelp, 1, 0);
    buttonSuchen = knopf("buttonSuchen", "Suchen", "Ctrl+S");
    gridLayout->addWidget(buttonSuchen, 1, 1);
    buttonWeiter = knopf("buttonWeiter", "Weitersuchen", "Ctrl+F");
    gridLayout->addWidget(buttonWeiter, 1, 2);
    labelSuch = new QLabel(form_text("TextLabel"), this);
    labelSuch->setObjectName(QStringLiteral("labelSuch"));
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHorizontalStretch(1);
    labelSuch->setSizePolicy(politik);
    gridLayout->addWidget(labelSuch, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                        4);
    buttonOk = knopf("buttonOk", "&Ok", "Alt+O, Ctrl+S");
    buttonOk->setDefault(true);
    gridLayout->addWidget(buttonOk, 1, 5);

    setWindowTitle(form_text("Steuerdaten"));
}

void CSteuerDatenWidget::hilfe_slot()
{
    gib_steuer_gui_dienste().zeige_hilfe(CQString("steuerdaten"));
}

void CSteuerDatenWidget::SlotExit()
{
    close();
}

void CSteuerDatenWidget::showEvent(QShowEvent* ereignis)
{
    // Runs at each showing, so a mode changed in the meantime is noticed; with the same mode the
    // tree and the table stay as they were.
    fuelle_baum();
    CDialog::showEvent(ereignis);
}

void CSteuerDatenWidget::closeEvent(QCloseEvent* ereignis)
{
    QWidget::closeEvent(ereignis);
}

// Decides whether a variable belongs in the dialog for this mode. The tests up to the customer
// rule can only hide it; what passes them is shown or hidden by its customer number. Without a
// store the rules of the table are skipped and the customer counts as unset.
bool CSteuerDatenWidget::ist_sichtbar(const CVariableBasis& variable, unsigned int modus,
                                      CSteuerDatenSpeicher* speicher)
{
    if (variable.gib_variablenart() != 6) return false;
    const QString schluessel = QString::fromStdString(variable.gib_schluessel());
    if (schluessel.trimmed().isEmpty()) return false;
    const CQString key(schluessel);
    if (speicher) {
        const int st_modus = speicher->gib_modus(key);
        // 99 releases the key for every mode; any other number must equal the current mode
        // exactly.
        if (st_modus != 99 && st_modus != static_cast<int>(modus)) return false;
        if (speicher->ist_unsichtbar(key)) return false;
    }
    const QStringList teile = teile_von(schluessel);
    const QString erster = teile.isEmpty() ? QString() : teile.first();
    // Compares just the beginning of the first key part, with case: "Privat" also matches a first
    // part "Privat2", but not "privat".
    auto beginnt = [&erster](const char* text) {
        return erster.startsWith(QLatin1String(text), Qt::CaseSensitive);
    };
    if (beginnt("Orvesta") && (modus == 6 || modus == 7)) return false;
    if (beginnt("Privat")) {
        // Mode 6 works with a list of what may be shown, mode 7 and the remaining modes with lists
        // of what is hidden. "/Privat/Dirs/Docdir" is therefore visible in mode 6 and hidden in
        // mode 7, and a new key below Privat is hidden in mode 6 until it is listed.
        if (modus == 6) {
            if (!beginnt_mit_einem(schluessel, {"/Privat/Dirs/Docdir", "/Privat/RarEzizU"}))
                return false;
        } else if (modus == 7) {
            if (beginnt_mit_einem(schluessel,
                                  {"/Privat/Dirs/Docdir", "/Privat/Auswertung", "/Privat/Disqual",
                                   "/Privat/GrafikVU", "/Privat/Schadenerfassung", "/Privat/proxy",
                                   "/Privat/RarEzizU"}))
                return false;
        } else if (beginnt_mit_einem(schluessel,
                                     {"/Privat/RarEzizU", "/Privat/Versionsverwaltung"})) {
            return false;
        }
    }
    // These keys need both: the user administration in use and a user with administrator rights.
    if (beginnt("BV-DB")) {
        if (!gib_steuer_gui_dienste().mit_benutzerverwaltung() ||
            !gib_steuer_rechte().ist_administrator())
            return false;
    }
    if (beginnt("DVGW") && modus != 1 && modus != 2) return false;
    const int kunde = speicher ? speicher->gib_kunde(key) : NICHT_GESETZT;
    if (kunde == NICHT_GESETZT) return true;
    CSteuerGuiDienste& dienste = gib_steuer_gui_dienste();
    // 93 and 94 are group numbers and not single customers. In the Austrian variant 94 is shown,
    // and 93 only for customer version 25; outside it 93 is shown and 94 is not. Any other number
    // must equal the customer version.
    if (kunde == 93)
        return !(dienste.ist_oesterreich_variante() && dienste.gib_kundenversion() != 25);
    if (kunde == 94) return dienste.ist_oesterreich_variante();
    return kunde == dienste.gib_kundenversion();
}

void CSteuerDatenWidget::fuelle_baum()
{
    ffuellen = true;
    fsteuerdaten = gib_steuerdaten_speicher();
    const unsigned int modus = gib_steuer_gui_dienste().gib_app_modus();
    // The costly rebuild runs only after a change of mode. Otherwise the open section and the
    // search position are kept.
    if (modus != fmodus) {
        fmodus = modus;
        // Clearing makes the stored search position invalid; it is set to the beginning again
        // after the map has been refilled.
        fvariablen.clear();
        for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
            CVariableBasis* variable = eintrag.second;
            if (variable && ist_sichtbar(*variable, modus, fsteuerdaten))
                fvariablen[eintrag.first] = variable;
        }

        treeWidget->clear();
        for (const auto& eintrag : fvariablen) {
            fuege_sektionen_ein(treeWidget, QString::fromStdString(eintrag.first));
        }
        treeWidget->resizeColumnToContents(0);

        // Has to run before the row count becomes 0, because it walks over the existing rows to
        // release their delegates.
        entferne_zeilen_delegates();
        ftabelle->clear();
        ftabelle->setRowCount(0);
        fspalten = QStringList() << tr("Steuervariable") << tr("Wert");
        ftabelle->setColumnCount(2);
        richte_variablentabelle_ein(ftabelle, fspalten);

        fsuchposition = fvariablen.begin();
        // Without an item the path is empty, so the table shows the variables that lie in no
        // section.
        zeige_sektion(nullptr);
        // zeige_sektion has switched the flag off at its end; it is needed again for the rest of
        // this method.
        ffuellen = true;
    }
    buttonWeiter->setEnabled(!fsuchtext.isEmpty());
    labelSuch->setText(fsuchtext);
    ffuellen = false;
}

void CSteuerDatenWidget::Slot_TitemDoubleClicked(QTreeWidgetItem* item, int)
{
    zeige_sektion(item);
}

// Rebuilds the table for one section; a null item stands for the root. Variables of deeper
// sections are not included, as the section path must be equal and not just a beginning.
void CSteuerDatenWidget::zeige_sektion(QTreeWidgetItem* item)
{
    ffuellen = true;
    // The delegates go first, while the rows that point to them still exist.
    entferne_zeilen_delegates();
    if (ftabelle->rowCount() > 0) ftabelle->clear();
    ftabelle->setRowCount(0);
    // Clearing the table also removes its header texts, so they are set anew.
    ftabelle->setHorizontalHeaderLabels(fspalten);

    QString pfad;
    // Climbs from the item to the root and puts each name in front: an item "Dirs" below "Privat"
    // gives "/Privat/Dirs". The stored fpfad gets a closing slash, so that a name can be appended
    // directly.
    for (QTreeWidgetItem* knoten = item; knoten; knoten = knoten->parent())
        pfad.prepend(QLatin1Char('/') + knoten->text(0));
    fpfad = item ? CQString(pfad + QLatin1Char('/')) : CQString();
    fstatuszeile->showMessage(fpfad);

    const bool sortiert = ftabelle->isSortingEnabled();
    // With sorting on, a row could move as soon as its first item is set, and the second item
    // would land in a different row.
    ftabelle->setSortingEnabled(false);
    for (const auto& eintrag : fvariablen) {
        if (sektionspfad(QString::fromStdString(eintrag.first)) == pfad)
            fuege_zeile_an(eintrag.second, eintrag.first);
    }
    ftabelle->setSortingEnabled(sortiert);
    // Follows the return of sorting, which can reorder the rows at once; only then does each row
    // number belong to its final variable.
    binde_delegates();
    ftabelle->resizeColumnToContents(0);
    ffuellen = false;
}

// Appends one row and chooses the editor, the display and the validity check by the type of the
// variable. The row refers back to the variable through the full key in the name item and not
// through its position.
void CSteuerDatenWidget::fuege_zeile_an(CVariableBasis* variable, const std::string& schluessel)
{
    const QString key = QString::fromStdString(schluessel);
    const CQString ckey(key);
    bool editierbar = ist_aenderbar(variable);
    // Two conditions must hold for editing: the variable allows changes and the control data does
    // not protect the key.
    if (fsteuerdaten && fsteuerdaten->ist_schreibgeschuetzt(ckey)) editierbar = false;
    const QString beschreibung = beschreibung_von(variable, key);

    const int zeile = ftabelle->rowCount();
    ftabelle->insertRow(zeile);

    // Only the last part of the key is displayed, since the section supplies the rest; the full
    // key goes into the item data, where the slots read it for their lookup.
    auto* name = new QTableWidgetItem(teile_von(key).isEmpty() ? key : teile_von(key).last());
    name->setToolTip(beschreibung);
    name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    name->setData(ROLLE_SCHLUESSEL, key);

    std::string roh;
    QString text = QString::fromStdString(variable->gib_wert_str(roh));
    CQString fehler;
    bool gueltig = true;
    QColor zellfarbe(Qt::white);
    STED_ItemDelegate* delegate = nullptr;
    auto* wert = new QTableWidgetItem();
    const Qt::ItemFlags text_flags =
        editierbar ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable)
                   : (Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    wert->setFlags(text_flags);

    // A cast also matches derived classes, so the special types have to be tested before the
    // general ones that could be their base.
    if (auto* ja_nein = dynamic_cast<CVariableSteuer<EBool>*>(variable)) {
        // A switch shows its value by the check mark alone; its empty text is what SlotEinst later
        // accepts as valid.
        text.clear();
        // Without the enabled flag the box is still drawn, but it is greyed and does not react to
        // clicks.
        wert->setFlags(editierbar
                           ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable)
                           : Qt::ItemIsUserCheckable);
        wert->setCheckState(ja_nein->gib_wert() == E_JA ? Qt::Checked : Qt::Unchecked);
    } else if (auto* farbe = dynamic_cast<CVariableSteuerFarbe*>(variable)) {
        // The value cell is painted in the colour it describes, whether it can be edited or not.
        zellfarbe = farbe->gib_qcolor();
        if (editierbar) {
            delegate = new STED_ColorDelegate(*farbe);
            gueltig = farbe->ist_farbtext_gueltig();
        }
    } else if (auto* qtext = dynamic_cast<CQStringSteuer*>(variable)) {
        if (qtext->ist_kennwort()) {
            // The number of stars follows the clear text, as the stored form may have another
            // length. The cell and its delegate receive only the stars.
            text = sterne(klartext(*qtext).size());
            if (editierbar) {
                auto* s = new STED_StringDelegate(QVariant(text), CQString(), CQString(),
                                                  CQString(), NICHT_GESETZT, NICHT_GESETZT);
                s->setze_passwortmodus(true);
                delegate = s;
            }
        } else if (editierbar) {
            auto* s = new STED_StringDelegate(QVariant(text), CQString(), CQString(), CQString(),
                                              NICHT_GESETZT, NICHT_GESETZT);
            // The stored value is checked as the row is built, so a value that breaks the rule is
            // marked before anyone edits it.
            gueltig = s->pruefe_text(qtext->gib_qwert(), fehler);
            delegate = s;
        }
    } else if (dynamic_cast<CVariableSteuer<std::string>*>(variable)) {
        if (editierbar) {
            auto* s = new STED_StringDelegate(QVariant(text), CQString("string"), CQString(),
                                              CQString(), NICHT_GESETZT, NICHT_GESETZT);
            gueltig = s->pruefe_text(text, fehler);
            delegate = s;
        }
    } else if (auto* u = dynamic_cast<CVariableSteuer<unsigned int>*>(variable)) {
        // The number types get their delegate even when the variable is fixed, because the check
        // is wanted then too; editing is prevented by the item flags.
        auto* s = new STED_SpinDelegate(QVariant(text), 0, NICHT_GESETZT);
        gueltig = u->gib_wert() == 99999999u || s->pruefe_text(text, fehler);
        delegate = s;
    } else if (auto* i = dynamic_cast<CVariableSteuer<int>*>(variable)) {
        auto* s = new STED_SpinDelegate(QVariant(text), -99999, NICHT_GESETZT);
        // The unset value is accepted without asking the delegate. The same exception stands in
        // the unsigned and the double branch.
        gueltig = i->gib_wert() == NICHT_GESETZT || s->pruefe_text(text, fehler);
        delegate = s;
    } else if (auto* d = dynamic_cast<CVariableSteuer<double>*>(variable)) {
        auto* s = new STED_DoubleDelegate(QVariant(text), -99999999.0, 99999999.0, 9);
        gueltig = d->gib_wert() == 99999999.0 || s->pruefe_text(text, fehler);
        delegate = s;
    }

    wert->setText(text);
    wert->setToolTip(beschreibung);
    if (gueltig) {
        wert->setBackground(QBrush(zellfarbe));
    } else {
        // An invalid value stays readable, but gets the colour of required input and the reason
        // below the description in the tooltip.
        wert->setBackground(QBrush(gib_pflichtfarbe()));
        wert->setText(text);
        wert->setToolTip(beschreibung + QStringLiteral("\n\n") + fehler);
    }

    // Only delegates created for this row enter the list that is deleted later; the shared
    // standard delegate is a member and must stay out of it.
    if (delegate) fzeilen_delegates.push_back(delegate);
    STED_ItemDelegate* zeilen_delegate = delegate ? delegate : &fstandard_delegate;
    // The pointer is stored from the type STED_ItemDelegate, the same type gib_zeilen_delegate
    // casts back to. A void pointer made from a derived type might not survive that way back.
    name->setData(ROLLE_DELEGATE, QVariant::fromValue(static_cast<void*>(zeilen_delegate)));
    ftabelle->setItem(zeile, 0, name);
    ftabelle->setItem(zeile, 1, wert);
}

void CSteuerDatenWidget::entferne_zeilen_delegates()
{
    // The view keeps plain pointers and does not own its delegates, so each row is released before
    // the objects are deleted.
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile)
        ftabelle->setItemDelegateForRow(zeile, nullptr);
    for (STED_ItemDelegate* delegate : fzeilen_delegates) delete delegate;
    fzeilen_delegates.clear();
}

// Assigns the delegates by row number again, read from the name items. After sorting, the old
// assignment would put the editor of one variable on the row of another.
void CSteuerDatenWidget::binde_delegates()
{
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile)
        ftabelle->setItemDelegateForRow(zeile, gib_zeilen_delegate(zeile));
}

STED_ItemDelegate* CSteuerDatenWidget::gib_zeilen_delegate(int zeile) const
{
    QTableWidgetItem* name = ftabelle->item(zeile, 0);
    // A row without a name item gets no delegate of its own and falls back to the one of the
    // table.
    if (!name) return nullptr;
    return static_cast<STED_ItemDelegate*>(name->data(ROLLE_DELEGATE).value<void*>());
}

void CSteuerDatenWidget::SlotcellClicked(int zeile, int)
{
    if (ffuellen) return;
    QTableWidgetItem* name = ftabelle->item(zeile, 0);
    if (!name) return;
    // fpfad already ends with a slash: "/Privat/Dirs/" and "Docdir" join to the full key.
    fstatuszeile->showMessage(fpfad + name->text());
}

// Takes over an edit in three steps: check by the delegate of the row, colour the cell, write to
// the variable. If the check fails, the new text stays in the cell while the variable keeps its
// old value.
void CSteuerDatenWidget::SlotEinst(QTableWidgetItem* aitem)
{
    if (ffuellen || !aitem) return;
    const QString text = aitem->text();
    const int zeile = aitem->row();

    QColor farbe(Qt::white);
    CQString fehler;
    bool gueltig = true;
    // The delegate created for display also holds the rule for checking. A row with the standard
    // delegate matches none of the casts and stays valid.
    if (STED_ItemDelegate* delegate = gib_zeilen_delegate(zeile)) {
        if (auto* s = qobject_cast<STED_StringDelegate*>(delegate)) {
            gueltig = s->pruefe_text(text, fehler);
        } else if (auto* d = qobject_cast<STED_DoubleDelegate*>(delegate)) {
            gueltig = d->pruefe_text(text, fehler);
        } else if (auto* sp = qobject_cast<STED_SpinDelegate*>(delegate)) {
            gueltig = sp->pruefe_text(text, fehler);
        } else if (qobject_cast<STED_ColorDelegate*>(delegate)) {
            // A colour cell follows its new text at once; a text that does not give a colour
            // leaves the cell white.
            const QColor gelesen = farbe_aus_text(text);
            if (gelesen.isValid()) farbe = gelesen;
        } else if (auto* c = qobject_cast<STED_ComboDelegate*>(delegate)) {
            bool neu = false;
            gueltig = c->pruefe_text(text, fehler, neu);
        }
    }
    // An empty text passes whatever the delegate said. This also covers the switches, whose cells
    // carry no text.
    if (text.isEmpty()) gueltig = true;

    // Setting the background raises itemChanged again; without the flag this slot would call
    // itself.
    ffuellen = true;
    aitem->setBackground(QBrush(gueltig ? farbe : gib_pflichtfarbe()));
    ffuellen = false;
    if (!gueltig) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
        return;
    }

    QTableWidgetItem* name = ftabelle->item(zeile, 0);
    if (!name) return;
    // The row number says nothing about the variable once the table is sorted, so the key stored
    // in the name item leads to it.
    const std::string schluessel = name->data(ROLLE_SCHLUESSEL).toString().toStdString();
    auto eintrag = fvariablen.find(schluessel);
    if (eintrag == fvariablen.end()) return;
    CVariableBasis* variable = eintrag->second;
    try {
        if (auto* qtext = dynamic_cast<CQStringSteuer*>(variable)) {
            if (qtext->ist_kennwort()) {
                // The typed password is replaced by stars in the cell before it is stored. The
                // local copy in text still holds the input for setze_kennwort, and the flag keeps
                // the replacement from being read as a new edit.
                ffuellen = true;
                aitem->setText(sterne(text.size()));
                ffuellen = false;
                if (!setze_kennwort(*qtext, CQString(text)))
                    melde_kritisch(gib_hauptwidget(), gib_programmname(),
                                   tr("Das Kennwort konnte nicht verschlüsselt werden und wurde nicht gespeichert."));
            } else {
                qtext->setze_qwert(CQString(text));
            }
        } else if (auto* ja_nein = dynamic_cast<CVariableSteuer<EBool>*>(variable)) {
            // For a switch the check mark counts, as its text is empty.
            ja_nein->setze_wert(aitem->checkState() == Qt::Checked ? E_JA : E_NEIN);
        } else {
            variable->setze_wert_str(text.toStdString(), false);
        }
    } catch (CFehlerBasis& f) {
        // The exception may have left the block while the flag was set; if it stayed set, all
        // further edits would be ignored.
        ffuellen = false;
        fang_melde(f);
    }
}

void CSteuerDatenWidget::SlotSuchen()
{
    // A new search starts with the first variable. This happens before the dialog opens, so it
    // also applies when the user cancels.
    fsuchposition = fvariablen.begin();
    // The dialog is built once and reused; as a child of this widget it is deleted together with
    // it. Its own check box serves the key search, and the other options are added in rows 1 to 4
    // below it.
    if (!fsuchdialog) {
        fsuchdialog = new CEingabeString(this, CQString("Suchen"), true, Qt::WindowFlags());
        fsuchdialog->setWindowTitle(tr("Eingabe des Suchstrings"));
        fsuchdialog->textLabel1->hide();
        fsuchdialog->textLabel2->hide();
        fsuchdialog->groupBox->show();
        fsuchdialog->checkBox->setText(tr("Suche im Schlüssel"));
        fbox_werte = new QCheckBox(tr("Suche in Werten"), fsuchdialog->groupBox);
        fsuchdialog->gridLayout->addWidget(fbox_werte, 1, 0);
        fbox_beschreibung = new QCheckBox(tr("Suche in Beschreibung"), fsuchdialog->groupBox);
        fsuchdialog->gridLayout->addWidget(fbox_beschreibung, 2, 0);
        fbox_gross_klein =
            new QCheckBox(tr("Groß-\\Kleinschreibung beachten"), fsuchdialog->groupBox);
        fsuchdialog->gridLayout->addWidget(fbox_gross_klein, 3, 0);
        fbox_ganzer_text =
            new QCheckBox(tr("Ganze Zeichenfolge vergleichen"), fsuchdialog->groupBox);
        fsuchdialog->gridLayout->addWidget(fbox_ganzer_text, 4, 0);
    }
    // The fields are filled from the last accepted search each time, so changes made before a
    // cancel do not reappear.
    fsuchdialog->lineEdit->setze_text(fsuchtext);
    fsuchdialog->checkBox->setChecked(fsuche_schluessel);
    fbox_werte->setChecked(fsuche_werte);
    fbox_beschreibung->setChecked(fsuche_beschreibung);
    fbox_gross_klein->setChecked(fgross_klein);
    fbox_ganzer_text->setChecked(fganzer_text);
    if (fsuchdialog->exec() != QDialog::Accepted) return;

    fsuchtext = fsuchdialog->lineEdit->gib_text();
    buttonWeiter->setEnabled(!fsuchtext.isEmpty());
    labelSuch->setText(fsuchtext);
    fsuche_schluessel = fsuchdialog->checkBox->isChecked();
    fsuche_werte = fbox_werte->isChecked();
    fsuche_beschreibung = fbox_beschreibung->isChecked();
    fgross_klein = fbox_gross_klein->isChecked();
    fganzer_text = fbox_ganzer_text->isChecked();
    // Removes the old selection, so that just the new hit is marked.
    if (ftabelle->rowCount() > 0) ftabelle->clearSelection();
    SlotWeiter();
}

// Goes on from fsuchposition to the next variable that matches in one of the chosen places, then
// opens its section and marks its row. The search runs over all visible variables and not just the
// displayed section.
void CSteuerDatenWidget::SlotWeiter()
{
    QString suche = fsuchtext;
    // Without regard to case, both sides are compared in lower case: the search text here, the
    // compared texts through normal.
    if (!fgross_klein) suche = suche.toLower();
    auto normal = [this](const QString& text) { return fgross_klein ? text : text.toLower(); };
    auto trifft = [this, &suche](const QString& text) {
        return fganzer_text ? text == suche : text.contains(suche);
    };

    std::string treffer;
    bool gefunden = false;
    while (fsuchposition != fvariablen.end() && !gefunden) {
        const std::string schluessel = fsuchposition->first;
        CVariableBasis* variable = fsuchposition->second;
        const QString k = normal(QString::fromStdString(schluessel));
        // A password's value is never compared.
        const bool werte = fsuche_werte && !ist_kennwort_variable(variable);
        QString v;
        if (werte) {
            std::string roh;
            auto* qtext = dynamic_cast<CQStringSteuer*>(variable);
            v = normal(qtext ? QString(qtext->gib_qwert())
                             : QString::fromStdString(variable->gib_wert_str(roh)));
        }
        QString info;
        if (fsuche_beschreibung)
            info = normal(beschreibung_von(variable, QString::fromStdString(schluessel)));
        // The position moves on before the comparison, so after a hit the next call starts behind
        // it and does not find the same variable again.
        ++fsuchposition;

        if (fsuche_schluessel) {
            int stelle = -1;
            // A whole match in the key means one complete part, not the complete key. In
            // "/Privat/Dirs/Docdir" the text "Dirs" is found as part 1 this way, and at character
            // 8 by the plain search; "Dir" is found only by the plain search.
            if (fganzer_text) {
                const QStringList teile = teile_von(k);
                for (int i = 0; i < teile.size() && stelle < 0; ++i) {
                    if (teile.at(i) == suche) stelle = i;
                }
            } else {
                stelle = k.indexOf(suche);
            }
            if (stelle >= 0) {
                CQCat::gib_instanz()->debug(CQString(QStringLiteral("Key:%1 (%2)")
                                                         .arg(QString::fromStdString(schluessel))
                                                         .arg(stelle)));
                gefunden = true;
            }
        }
        // Values and descriptions are compared only while there is no hit yet, so a variable that
        // matches in several places is reported once.
        if (!gefunden && werte && trifft(v)) {
            CQCat::gib_instanz()->debug(CQString(
                QStringLiteral("Wert:%1 = %2").arg(QString::fromStdString(schluessel), v)));
            gefunden = true;
        }
        if (!gefunden && fsuche_beschreibung && trifft(info)) {
            CQCat::gib_instanz()->debug(
                CQString(QStringLiteral("Info:%1").arg(QString::fromStdString(schluessel))));
            gefunden = true;
        }
        if (gefunden) treffer = schluessel;
    }

    if (!gefunden) {
        // The end of the list is reached and the search does not wrap around. The button stays off
        // until a new search or a new showing of the dialog switches it on.
        buttonWeiter->setEnabled(false);
        QApplication::beep();
        return;
    }

    QTreeWidgetItem* knoten = suche_knoten(treffer);
    // The table is rebuilt only if the hit lies in another section than the current one.
    if (knoten && knoten != treeWidget->currentItem()) {
        treeWidget->setCurrentItem(knoten);
        zeige_sektion(knoten);
        // Lets the pending layout of the new rows take place before the table scrolls to one of
        // them.
        QApplication::processEvents();
    }
    const QStringList teile = teile_von(QString::fromStdString(treffer));
    const QString element = teile.isEmpty() ? QString() : teile.last();
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) {
        QTableWidgetItem* name = ftabelle->item(zeile, 0);
        // The last part of the key is enough here, because the section in the table supplies the
        // parts before it.
        if (name && name->text() == element) {
            ftabelle->scrollToItem(name, QAbstractItemView::PositionAtCenter);
            ftabelle->setRangeSelected(QTableWidgetSelectionRange(zeile, 0, zeile, 1), true);
            break;
        }
    }
}

// Descends one level per key part, without the last part, which names the variable itself. Gives
// null when a part has no node or the key consists of a single part.
QTreeWidgetItem* CSteuerDatenWidget::suche_knoten(const std::string& schluessel) const
{
    QStringList teile = teile_von(QString::fromStdString(schluessel));
    if (teile.isEmpty()) return nullptr;
    teile.removeLast();
    QTreeWidgetItem* knoten = nullptr;
    for (const QString& teil : teile) {
        QTreeWidgetItem* gefunden = nullptr;
        // A null node stands for the root, whose children are the top-level items of the tree.
        const int anzahl = knoten ? knoten->childCount() : treeWidget->topLevelItemCount();
        for (int i = 0; i < anzahl && !gefunden; ++i) {
            QTreeWidgetItem* kind = knoten ? knoten->child(i) : treeWidget->topLevelItem(i);
            if (kind->text(0) == teil) gefunden = kind;
        }
        if (!gefunden) return nullptr;
        knoten = gefunden;
    }
    return knoten;
}

// Opens a window with all details of the variable in the current row. A click beside the rows or a
// row without both items has no effect.
void CSteuerDatenWidget::SlotmouseReleaseEvent()
{
    if (ffuellen) return;
    const int zeile = ftabelle->currentRow();
    QTableWidgetItem* name = zeile >= 0 ? ftabelle->item(zeile, 0) : nullptr;
    QTableWidgetItem* wert = zeile >= 0 ? ftabelle->item(zeile, 1) : nullptr;
    if (!name || !wert) return;
    const QString schluessel = name->data(ROLLE_SCHLUESSEL).toString();
    fstatuszeile->showMessage(schluessel);
    auto eintrag = fvariablen.find(schluessel.toStdString());
    if (eintrag == fvariablen.end()) return;

    QString w = wert->text();
    // Only the length of a password cell's text is passed on, whatever the cell holds at this
    // moment.
    if (ist_kennwort_variable(eintrag->second)) w = sterne(w.size());
    if (dynamic_cast<CVariableSteuer<EBool>*>(eintrag->second))
        w = wert->checkState() == Qt::Checked ? QStringLiteral("Ja") : QStringLiteral("Nein");

    auto* fenster = new CDialog(this, CQString(), Qt::WindowFlags());
    fenster->setWindowFlags(fenster->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    fenster->setWindowTitle(QStringLiteral("%1 %2").arg(tr("Steuervariable"), schluessel));
    fenster->resize(600, 300);
    auto* raster = new QGridLayout(fenster);
    raster->setSpacing(3);
    raster->setContentsMargins(3, 3, 3, 3);
    auto* browser = new QTextBrowser(fenster);
    raster->addWidget(browser, 0, 0);
    browser->setHtml(gib_infotext(CQString(schluessel), w));
    // The window does not block the dialog and nobody keeps a pointer to it, so it deletes itself
    // when closed. Several of them can be open side by side.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setModal(false);
    fenster->show();
}

// Builds the details page from two sources, the variable and the control data. Either may be
// absent: without a variable the key counts as fixed, and without a store the mode is 99 and type
// and customer are unset.
CQString CSteuerDatenWidget::gib_infotext(const CQString& schluessel, const QString& wert)
{
    auto eintrag = fvariablen.find(schluessel.toStdString());
    CVariableBasis* variable = eintrag == fvariablen.end() ? nullptr : eintrag->second;
    CSteuerDatenSpeicher* speicher = gib_steuerdaten_speicher();
    QString standard = speicher ? QString(speicher->gib_default(schluessel)) : QString();
    const int typ = speicher ? speicher->gib_typ(schluessel) : NICHT_GESETZT;
    // The default of a password is masked like its value.
    if (ist_kennwort_variable(variable) || typ == ST_TYP_PASSWORD)
        standard = sterne(standard.size());
    // A switch without a stored default is shown as "Nein" and not as an empty field.
    if (dynamic_cast<CVariableSteuer<EBool>*>(variable) && standard.isEmpty())
        standard = QStringLiteral("Nein");
    const bool fest = variable ? !ist_aenderbar(variable) : true;
    const QString beschreibung = variable ? beschreibung_von(variable, schluessel)
                                          : QString(gib_steuerdaten_info(schluessel));
    const int modus = speicher ? speicher->gib_modus(schluessel) : 99;
    const int kunde = speicher ? speicher->gib_kunde(schluessel) : NICHT_GESETZT;
    auto wahr = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    const QString leer = QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>\n");
    // Inserts the content unchanged, so a caller with free text must escape it first. Title and
    // content go in with one arg call; a "%1" inside a value is therefore left as it is.
    auto zeile = [](const QString& titel, const QString& inhalt) {
        return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n").arg(titel, inhalt);
    };

    QString html = QStringLiteral("<table>");
    html += zeile(tr("Steuervariable:"), QString(schluessel).toHtmlEscaped());
    html += leer;
    html += zeile(tr("Wert:"), wert.toHtmlEscaped());
    html += leer;
    html += zeile(tr("Default:"), standard.toHtmlEscaped());
    html +=
        zeile(tr("Modus:"), QString(CSteuerDatenSpeicher::gib_modustext(modus)).toHtmlEscaped());
    html +=
        zeile(tr("Kunde:"), QString(CSteuerDatenSpeicher::gib_kundentext(kunde)).toHtmlEscaped());
    html += zeile(tr("Typ:"), CSteuerDatenSpeicher::gib_typname(typ));
    html += zeile(QStringLiteral("Readonly:"),
                  wahr(speicher && speicher->ist_schreibgeschuetzt(schluessel)));
    // Whether the variable is fixed is shown only where the user administration is in use.
    if (gib_steuer_gui_dienste().mit_benutzerverwaltung())
        html += zeile(QStringLiteral("FEST:"), wahr(fest));
    html += zeile(QStringLiteral("STneu:"),
                  wahr(speicher && speicher->ist_neuer_schluessel(schluessel)));
    html += QStringLiteral("</table>\n");
    html += QStringLiteral("<p><b>") + tr("Beschreibung:") + QStringLiteral("</p>\n");
    // The description may be HTML itself and is therefore inserted without escaping. Text that
    // contains paragraphs or table cells is enclosed in a paragraph, other text follows directly.
    if (beschreibung.contains(QLatin1String("<p"), Qt::CaseInsensitive) ||
        beschreibung.contains(QLatin1String("<td"), Qt::CaseInsensitive))
        html += QStringLiteral("<p>") + beschreibung + QStringLiteral("</p>");
    else
        html += beschreibung;
    return CQString(html);
}
