// The fault-list window: its form, its set-up per mode, the column sets and
// the slots that open, copy and close.
#include "zevav/evaluations/cstoerungsliste.h"

#include "zevav/evaluations/stoerungsliste_anbindung.h"

#include "evaluations/chilfesystem.h"
#include "users/verwaltung/benannte_bilder.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/pixmaps.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/strom_datenstruktur.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <set>

// The window reaches its surroundings through the functions in this one shared object: years and
// networks to choose from, opening a fault, the notice of closing. Each may be unset, so test it
// before the call.
SStoerungslisteAnbindung& gib_stoerungsliste_anbindung()
{
    static SStoerungslisteAnbindung anbindung;
    return anbindung;
}

namespace {

// The form is the parent, so Qt deletes the button with it. Text, tip and shortcut follow in
// retranslateUi.
QPushButton* knopf(QWidget* form, const char* name)
{
    auto* b = new QPushButton(form);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(true);
    return b;
}

}  // namespace

// Builds one form for all modes: the table on top, then the search row, the standard buttons and
// the row for undocumented faults. richte_ein later hides what a mode does not use, so every
// widget pointer is set whatever the mode.
void ui_Stoerungsliste::setupUi(QWidget* form)
{
    form->resize(820, 549);
    gridLayout_3 = new QGridLayout(form);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);
    tableView = new QTableView(form);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout_3->addWidget(tableView, 0, 0, 1, 2);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    SuchenLE = new QLineEdit(form);
    SuchenLE->setObjectName(QStringLiteral("SuchenLE"));
    SuchenLE->setMinimumWidth(180);
    gridLayout->addWidget(SuchenLE, 0, 0);
    fsuchen = new QPushButton(form);
    fsuchen->setObjectName(QStringLiteral("fsuchen"));
    fsuchen->setFixedSize(22, 22);
    fsuchen->setFlat(true);
    // The button stays pressed after a click, so its checked state is the on/off state of the
    // search.
    fsuchen->setCheckable(true);
    gridLayout->addWidget(fsuchen, 0, 1);
    textLabelsuchen = new QLabel(form);
    textLabelsuchen->setObjectName(QStringLiteral("textLabelsuchen"));
    textLabelsuchen->setFixedWidth(70);
    gridLayout->addWidget(textLabelsuchen, 0, 2);
    SuchenInCB = new CComboBox(form, CQString("SuchenInCB"));
    SuchenInCB->setMinimumWidth(125);
    gridLayout->addWidget(SuchenInCB, 0, 3);
    // The expanding spacer takes up the spare width and keeps the check box at the right edge.
    gridLayout->addItem(new QSpacerItem(41, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    VUgt3checkBox = new QCheckBox(form);
    VUgt3checkBox->setObjectName(QStringLiteral("VUgt3checkBox"));
    gridLayout->addWidget(VUgt3checkBox, 0, 5);
    gridLayout_3->addLayout(gridLayout, 1, 0);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    buttonRefresh = knopf(form, "buttonRefresh");
    gridLayout1->addWidget(buttonRefresh, 0, 0);
    LXXMonate = new QLabel(form);
    LXXMonate->setObjectName(QStringLiteral("LXXMonate"));
    gridLayout1->addWidget(LXXMonate, 0, 1);
    gridLayout1->addItem(new QSpacerItem(28, 25, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    buttonAlles = knopf(form, "buttonAlles");
    gridLayout1->addWidget(buttonAlles, 0, 3);
    buttonCopy = knopf(form, "buttonCopy");
    gridLayout1->addWidget(buttonCopy, 0, 4);
    buttonOk = knopf(form, "buttonOk");
    gridLayout1->addWidget(buttonOk, 0, 5);
    buttonCancel = knopf(form, "buttonCancel");
    gridLayout1->addWidget(buttonCancel, 0, 6);
    gridLayout_3->addLayout(gridLayout1, 2, 0);

    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    textLabelNetz = new QLabel(form);
    textLabelNetz->setObjectName(QStringLiteral("textLabelNetz"));
    textLabelNetz->setFixedWidth(70);
    gridLayout_2->addWidget(textLabelNetz, 0, 0);
    NetzCB = new CComboBox(form, CQString("NetzCB"));
    NetzCB->setMinimumWidth(350);
    gridLayout_2->addWidget(NetzCB, 0, 1);
    buttonRefreshND = knopf(form, "buttonRefreshND");
    gridLayout_2->addWidget(buttonRefreshND, 0, 2);
    buttonErstellenND = knopf(form, "buttonErstellenND");
    gridLayout_2->addWidget(buttonErstellenND, 0, 3);
    buttonCancelND = knopf(form, "buttonCancelND");
    gridLayout_2->addWidget(buttonCancelND, 0, 4);
    gridLayout_3->addLayout(gridLayout_2, 3, 0);
    NBgt1checkBox = new QCheckBox(form);
    NBgt1checkBox->setObjectName(QStringLiteral("NBgt1checkBox"));
    // Sits in the second column of the outer grid, which is why the table spans two columns.
    gridLayout_3->addWidget(NBgt1checkBox, 3, 1);

    // Each call links one pair, so the calls have to follow the chain from the first button to the
    // last.
    QWidget::setTabOrder(buttonRefresh, buttonAlles);
    QWidget::setTabOrder(buttonAlles, buttonCopy);
    QWidget::setTabOrder(buttonCopy, buttonOk);
    QWidget::setTabOrder(buttonOk, buttonCancel);
    // Comes last, because it writes to widgets that have to exist by then.
    retranslateUi(form);
}

void ui_Stoerungsliste::retranslateUi(QWidget* form)
{
    // Texts are looked up in the translation context of CStoerungsliste, the window class, since
    // the form struct uses that class's tr.
    const auto tr = [](const char* text) { return CStoerungsliste::tr(text); };
    form->setWindowTitle(tr("Störungsliste"));
    SuchenLE->setToolTip(tr("Zu suchende Zeichenkette"));
    fsuchen->setToolTip(tr("Suchvorgang Ein/Aus"));
    fsuchen->setText(QString());
    textLabelsuchen->setText(tr("Suchen in:"));
    VUgt3checkBox->setText(tr("Unterbrechungsdauer nur > 3 Min."));
    // The shortcut has to be set after the text: setText replaces the shortcut by the mnemonic in
    // the text, or clears it when there is none. "&Maske" would otherwise decide the key by
    // itself.
    const auto beschrifte = [](QPushButton* b, const QString& text, const QString& tipp, const char* kurz) {
        b->setText(text);
        b->setToolTip(tipp);
        b->setShortcut(QKeySequence(QString::fromLatin1(kurz)));
    };
    beschrifte(buttonRefresh, tr("Aktualisieren"), tr("Aktualisieren der Störungsliste"), "Alt+H");
    // Only a placeholder: richte_ein puts the configured number of months here. Calling
    // retranslateUi again later would bring the placeholder back.
    LXXMonate->setText(tr("der letzten XX Monate"));
    beschrifte(buttonAlles, tr("Markiere alles"), tr("Ausgewählte Zeilen in Zwischenablage kopieren"), "Ctrl+A");
    beschrifte(buttonCopy, tr("Kopiere in Zwischenablage"), tr("Ausgewählte Zeilen in Zwischenablage kopieren"),
               "Ctrl+C");
    beschrifte(buttonOk, tr("&Maske"), tr("markierte Störung aufrufen"), "Alt+M");
    beschrifte(buttonCancel, tr("&Schließen"), tr("Störungsliste schliessen"), "Alt+S");
    textLabelNetz->setText(tr("Netz"));
    // These buttons share their shortcuts with the standard row. That works because richte_ein
    // shows only one of the two rows, and Qt ignores the shortcuts of hidden widgets.
    beschrifte(buttonRefreshND, tr("Aktualisieren"), tr("Aktualisieren der Störungsliste"), "Alt+H");
    beschrifte(buttonErstellenND, tr("Erstellen"), tr("markierte Störung aufrufen"), "Alt+M");
    beschrifte(buttonCancelND, tr("&Schließen"), tr("Störungsliste schliessen"), "Alt+S");
    NBgt1checkBox->setText(tr("Netzbenutzer > 1"));
}

// The order matters: setupUi creates the widgets, richte_ein sets them up for the mode and loads
// the rows, and the slots are connected only afterwards. Connected earlier, the initial settings
// would start refreshes on a half-built window.
CStoerungsliste::CStoerungsliste(QMdiArea* eltern, int modus, Qt::WindowFlags flags)
    : CWidget(eltern, CQString(), flags), fmodus(modus)
{
    fform.setupUi(this);
    // Closed, the list goes; its frame tells when it goes first.
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The frame around this widget in the MDI area. The pointer turns null when the frame goes
    // first or when mclose has run, so test it before use.
    funterfenster = new CQMdiSubWindow(1, this);
    connect(funterfenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { funterfenster = nullptr; });
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) installEventFilter(hilfe);
    richte_ein();
    fform.fsuchen->setIcon(gib_icon_such());
    // There is nothing to search for yet; SuchenLE_slot enables the button once the field holds
    // text.
    fform.fsuchen->setEnabled(false);
    fform.fsuchen->setChecked(false);
    fform.buttonAlles->setMaximumSize(0, 0);

    connect(fform.buttonRefresh, SIGNAL(clicked()), this, SLOT(SlotRefresh()));
    connect(fform.buttonRefreshND, SIGNAL(clicked()), this, SLOT(SlotRefreshND()));
    connect(fform.buttonOk, SIGNAL(clicked()), this, SLOT(SlotMaske()));
    connect(fform.buttonErstellenND, SIGNAL(clicked()), this, SLOT(SlotErstellenND()));
    connect(fform.buttonCancel, SIGNAL(clicked()), this, SLOT(mclose()));
    connect(fform.buttonCancelND, SIGNAL(clicked()), this, SLOT(mclose()));
    connect(fform.tableView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(maske(QModelIndex)));
    connect(fform.buttonCopy, SIGNAL(clicked()), this, SLOT(mcopy()));
    connect(fform.buttonAlles, SIGNAL(clicked()), this, SLOT(alles()));
    connect(fform.SuchenLE, SIGNAL(textChanged(QString)), this, SLOT(SuchenLE_slot()));
    connect(fform.fsuchen, SIGNAL(clicked()), this, SLOT(Suchen_slot()));
    connect(fform.VUgt3checkBox, SIGNAL(toggled(bool)), this, SLOT(VUgt3CheckSlot()));
    connect(fform.NBgt1checkBox, SIGNAL(toggled(bool)), this, SLOT(NBgt1CheckSlot()));
}

CStoerungsliste::~CStoerungsliste()
{
    // The frame may still hold the list: it goes first, without the list.
    if (CQMdiSubWindow* rahmen = funterfenster) {
        // Cleared before closing, so that code running during the close no longer finds the frame
        // through this list.
        funterfenster = nullptr;
        // Takes the list out of the frame, which would otherwise still hold a widget that is being
        // destroyed. A frame that already holds something else is left alone.
        if (rahmen->widget() == this) rahmen->setWidget(nullptr);
        rahmen->close();
    }
}

// Works in a fixed order: settings, visible widgets, models, headings, rows. Headings have to come
// before rows, because haenge_zeile_an cuts each row at the column count the headings leave
// behind.
void CStoerungsliste::richte_ein()
{
    registriere_anwendung_einstellungen();
    fform.gridLayout_3->setSpacing(gib_layout_abstand());
    fform.gridLayout_3->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                                           gib_layout_rand());
    QWidget* nd_zeile[] = {fform.textLabelNetz, fform.NetzCB, fform.buttonRefreshND, fform.buttonErstellenND,
                           fform.buttonCancelND, fform.NBgt1checkBox};
    // The row for undocumented faults starts hidden in every mode; only mode 3 shows it again.
    for (QWidget* w : nd_zeile) w->hide();
    switch (fmodus) {
    case 0:
        setWindowTitle(tr("Störungsliste"));
        setWindowIcon(gib_icon(CQString("viewtext"), false));
        fform.SuchenInCB->clear();
        fform.SuchenInCB->addItem(tr("Bemerkungen"));
        break;
    case 3: {
        setWindowTitle(tr("Liste noch nicht dokumentierter Störungen"));
        setWindowIcon(gib_icon(CQString("math_matrix"), false));
        // Mode 3 reuses the search label and its box to choose the report year, so these two stay
        // visible while the search field and its button are hidden.
        fform.textLabelsuchen->setText(tr("Berichtsjahr"));
        QWidget* verdeckt[] = {fform.SuchenLE, fform.fsuchen,   fform.buttonRefresh, fform.LXXMonate,
                               fform.buttonAlles, fform.buttonCopy, fform.buttonOk,    fform.buttonCancel};
        for (QWidget* w : verdeckt) w->hide();
        for (QWidget* w : nd_zeile) w->show();
        // Checked before the slots are connected: no refresh of its own.
        fform.NBgt1checkBox->setChecked(true);
        // The boxes are filled before aktualisiere_nd runs at the end of this method, so the first
        // load already finds a selection.
        fuelle_nd_auswahl();
        break;
    }
    // Takes mode 1 and any other number. The search widgets go, while the standard buttons and the
    // duration check box stay.
    default:
        setWindowTitle(tr("Schaltversagerliste"));
        setWindowIcon(gib_icon(CQString("math_matrix"), false));
        for (QWidget* w : std::initializer_list<QWidget*>{fform.textLabelsuchen, fform.SuchenInCB, fform.SuchenLE,
                                                          fform.fsuchen})
            w->hide();
        break;
    }

    QTableView* ansicht = fform.tableView;
    ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    ansicht->setSelectionMode(QAbstractItemView::SingleSelection);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fkopf_horizontal = ansicht->horizontalHeader();
    fkopf_vertikal = ansicht->verticalHeader();
    fkopf_horizontal->setStretchLastSection(false);
    fkopf_horizontal->setSectionResizeMode(QHeaderView::ResizeToContents);
    fkopf_vertikal->setSectionResizeMode(QHeaderView::Fixed);

    // Only a starting size. setze_spaltenkopf refuses columns from this number on, so it has to be
    // large enough until the headings are counted; the longest set below has 16.
    fspaltenzahl = 20;
    fquelle = new QStandardItemModel(0, fspaltenzahl, this);
    // The proxy sorts the view only. Source rows keep the order in which they were appended, and
    // fzeilenstoerungen is keyed by them, so an index from the view has to be mapped before it is
    // used.
    fproxy = new QSortFilterProxyModel(this);
    // haenge_zeile_an writes a row cell by cell; with dynamic sorting the proxy could move the row
    // while it is still being filled.
    fproxy->setDynamicSortFilter(false);
    fproxy->setSourceModel(fquelle);
    ansicht->setModel(fproxy);
    ansicht->setSortingEnabled(true);
    ansicht->setShowGrid(einstellung_ist_ja("/Orvesta/Gitterlinien"));

    if (fmodus == 3)
        setze_nd_spalten();
    else
        setze_spalten();

    const char* was = fmodus == 0 ? "Störung" : fmodus == 1 ? "Schaltversager" : "Nicht dokumentierte Störung";
    ansicht->setToolTip(tr("%1 durch Doppelklicken anzeigen").arg(tr(was)));
    const unsigned monate = gib_uint_einstellung("/Privat/Monate_fuer_Stoerungsliste");
    // Settings 0 and 1 both give the singular text; 6 gives "der letzten 6 Monate".
    fform.LXXMonate->setText(monate > 1 ? tr("der letzten %1 Monate").arg(monate) : tr("des letzten Monates"));

    if (fmodus == 3)
        aktualisiere_nd();
    else
        aktualisiere();
}

void CStoerungsliste::setze_spaltenkopf(int spalte, const CQString& text)
{
    // A heading outside the current column count is dropped silently; it does not widen the table.
    if (spalte < 0 || spalte >= fspaltenzahl) return;
    fquelle->setHeaderData(spalte, Qt::Horizontal, QString(text), Qt::DisplayRole);
}

void CStoerungsliste::haenge_zeile_an(const QList<QVariant>& werte, bool merken)
{
    // The count before the insertion is the index of the new last row: with 5 rows present the new
    // one is row 5.
    const int zeile = fquelle->rowCount();
    fquelle->insertRow(zeile);
    // Surplus values are cut and missing ones leave empty cells. With 16 columns, the last two of
    // 18 values are not written.
    for (int i = 0; i < werte.size() && i < fspaltenzahl; ++i)
        fquelle->setData(fquelle->index(zeile, i), werte.at(i), Qt::DisplayRole);
    if (merken) {
        // Remembered in source coordinates, as in maske, so that sorting the view does not shift
        // it.
        fgemerkte_spalte = 0;
        fgemerkte_zeile = zeile;
    }
}

// Removes the rows only; clear() on the model would take the headings and the column count with
// it.
void CStoerungsliste::entferne_alle_zeilen() { fquelle->removeRows(0, fquelle->rowCount()); }

// Collects the headings in a list and numbers them at the end, so a heading left out moves all
// later ones to the left. Whoever fills the rows has to apply the same conditions in the same
// order, or values end up under the wrong heading.
void CStoerungsliste::setze_spalten()
{
    const unsigned version = gib_ovmisc_kundenversion();
    const unsigned erfassung = gib_erfassungsmodus();
    QStringList koepfe;
    // Version 24 starts without year and number, and version 25 with the year only. Both bring the
    // fault number at a later place in their own set.
    if (version != 24) koepfe << tr("Jahr");
    if (version != 24 && version != 25) koepfe << tr("Störungsnummer");
    // Effect and fault type follow the same condition as their cells.
    const bool auswirkung = erfassung != 0 && erfassung != 2;
    if (fmodus == 0 && version == 24) {
        koepfe << tr("STID") << tr("Störungsbeginn") << tr("Störungsende") << tr("Netzname") << tr("Störungsnr.")
               << tr("UW/SH/ST") << tr("Abzweig") << tr("Störungsanlass");
        if (auswirkung) koepfe << tr("Störungsauswirkung");
        koepfe << tr("Verantwortlicher") << tr("Bemerkung");
        // Here the fault type depends on capture mode 2 alone, so in capture mode 0 it appears
        // without the effect column. The other sets show both or neither.
        if (erfassung != 2) koepfe << tr("Fehlerart");
        koepfe << tr("Fehlerort") << tr("Ersterfasser") << tr("VU\nJ/N") << tr("OE-rel.\nJ/N");
    } else if (fmodus == 0 && version == 25) {
        koepfe << tr("Störungsbeginn\nDatum Uhrzeit") << tr("Spg.-\ngruppe") << tr("Störungsnummer")
               << tr("Störungsanlass");
        if (auswirkung) koepfe << tr("Störungsauswirkung");
        koepfe << tr("VU\nJ/N") << tr("Status") << tr("Ersterfasser") << tr("Netzname") << tr("OE-rel.\nJ/N");
        if (auswirkung) koepfe << tr("Fehlerart");
        koepfe << tr("Fehlerort");
    } else if (fmodus == 0) {
        koepfe << tr("Status") << tr("Spg.-\ngruppe") << tr("Netzname") << tr("Ersterfasser");
        // The column at index 6 changes its meaning with the version. Versions 20 and 36 use it
        // for a place or a unit and carry the relevance flag at the very end instead.
        if (version == 20)
            koepfe << tr("Ortsteil");
        else if (version == 36)
            koepfe << tr("Organisationseinheit");
        else
            koepfe << (ist_oesterreich_variante() ? tr("OE-rel.\nJ/N") : tr("FNN-rel.\nJ/N"));
        koepfe << tr("Störungsbeginn\nDatum Uhrzeit") << tr("Fehlerort") << tr("Störungsanlass");
        if (auswirkung) koepfe << tr("Störungsauswirkung") << tr("Fehlerart");
        koepfe << tr("VU\nJ/N");
        if (version == 6)
            koepfe << tr("Schäden");
        else if (version == 10)
            koepfe << tr("Auftragsart") << tr("Auftragsstatus") << tr("Auftragstext");
        else if (version == 20 || version == 36)
            koepfe << tr("Schaden\nJ/N") << tr("FNN-rel.\nJ/N");
    } else {
        // The rows always begin with year and fault number: their headings
        // stand in every customer version.
        koepfe.clear();
        koepfe << tr("Jahr") << tr("Störungsnummer") << tr("Spg.-\ngruppe") << tr("Netzname") << tr("Ersterfasser")
               << tr("Beginn\nDatum Uhrzeit") << tr("Ereignisart") << tr("Einsatz vor\nOrt J/N")
               << tr("Gestörtes\nBetriebsmittel") << tr("Ereignisursache") << tr("Zuständige\nBetriebsstelle")
               << tr("UW/SW bzw. BZ") << tr("Netzgruppe") << tr("Schaltfeld-Nr.") << tr("SF-Bezeichung");
    }
    int spalte = 0;
    for (const QString& k : koepfe) setze_spaltenkopf(spalte++, CQString(k));
    // After the loop spalte equals the number of headings. It becomes the limit for headings and
    // cells, and the model shrinks to it, which removes the unused starting columns.
    fspaltenzahl = spalte;
    fquelle->setColumnCount(fspaltenzahl);
}

void CStoerungsliste::setze_nd_spalten()
{
    const CDBTabelle* tabelle = nullptr;
    // The description held by the database comes first. gib_db_tabelle steps in when the table is
    // not described there, when there is no database or when its structure does not know the
    // table.
    if (CIDataBase::ist_tabelle_beschrieben(e_t_stoerungen_nd)) {
        CIDataBase* db = gib_zevav_datenbank();
        CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
        if (struktur) tabelle = struktur->gib_tabelle(e_t_stoerungen_nd);
    }
    if (!tabelle) tabelle = gib_db_tabelle(e_t_stoerungen_nd);
    int spalte = 0;
    if (tabelle) {
        for (unsigned id : tabelle->gib_enumeratoren()) {
            // The cap stays below the 20 columns the model starts with, so no heading is refused.
            if (spalte >= 16) break;
            QString text = tabelle->gib_gui_name(id);
            // Compared before the text is translated, because the word is a marker and not a
            // heading. Such a column is hidden and not skipped, so the column numbers still follow
            // the order of the table's fields.
            const bool unsichtbar = text == QLatin1String("invisible");
            // The description writes a line break as a backslash followed by n. It is converted
            // before tr, so the translation key contains the real line break.
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            setze_spaltenkopf(spalte, CQString(tr(text.toUtf8().constData())));
            fform.tableView->setColumnHidden(spalte, unsichtbar);
            ++spalte;
        }
    }
    // Without any table description this is 0: the list then has no columns and haenge_zeile_an
    // writes no cells.
    fspaltenzahl = spalte;
    fquelle->setColumnCount(fspaltenzahl);
}

void CStoerungsliste::fuelle_nd_auswahl()
{
    const SStoerungslisteAnbindung& a = gib_stoerungsliste_anbindung();
    const auto fuelle = [](CComboBox* box, const QStringList& eintraege) {
        box->clear();
        box->addItems(eintraege);
        // Each box gets an empty entry, at the end unless the list already brings one, and starts
        // on it. A missing hook therefore leaves a box with just this entry.
        if (!eintraege.contains(QString())) box->addItem(QString());
        box->setCurrentIndex(box->findText(QString()));
    };
    QStringList jahre;
    if (a.lies_jahre_nd)
        for (const CQString& j : a.lies_jahre_nd()) jahre << QString(j);
    fuelle(fform.SuchenInCB, jahre);
    QStringList netze;
    if (a.lies_netze_nd) {
        for (const CSchluessel& k : a.lies_netze_nd()) {
            const CNetzZeiger netz = gib_netzdaten_zu_schluessel(k);
            // A key without network data is not offered for selection.
            if (!netz) continue;
            QString eintrag = k.netz_nr;
            const QString beschreibung = netz->gib_beschreibung();
            // Number 12 with the description "Nord" becomes "12 (Nord)". The box holds this
            // combined text, so code that reads the selection does not get the bare number.
            if (!beschreibung.isEmpty()) eintrag += QStringLiteral(" (") + beschreibung + QLatin1Char(')');
            netze << eintrag;
        }
    }
    fuelle(fform.NetzCB, netze);
}

void CStoerungsliste::zeige_listenfenster()
{
    // Without a frame the list itself is the window to be shown and sized.
    QWidget* rahmen = funterfenster ? static_cast<QWidget*>(funterfenster) : static_cast<QWidget*>(this);
    QMdiArea* mdi = funterfenster ? funterfenster->mdiArea() : nullptr;
    if (ist_mdi_fenster_maximiert()) {
        rahmen->showMaximized();
        showMaximized();
    } else {
        rahmen->showNormal();
        showNormal();
        // Never below what the form needs, or its texts are cut.
        if (!mdi || mdi->viewMode() != QMdiArea::TabbedView) {
            // Brings the layout up to date first; widgets hidden or relabelled before might
            // otherwise not yet count in minimumSizeHint.
            if (layout()) layout()->activate();
            // The difference between frame and content is the border with the title bar. A frame
            // of 816 x 539 around 808 x 500 gives 8 x 39; with a minimum hint of 900 x 480 the
            // frame becomes 908 x 519, the larger value on each axis.
            const QSize rand = rahmen == this ? QSize() : rahmen->size() - size();
            rahmen->resize(QSize(800, 500).expandedTo(minimumSizeHint() + rand));
        }
    }
    positioniere_fenster(this);
}

void CStoerungsliste::closeEvent(QCloseEvent* ereignis)
{
    // The notice carries the mode, so the receiver knows which list is closing. WA_DeleteOnClose
    // deletes the window once the close is accepted, so a pointer kept outside has to be dropped
    // now.
    if (const auto& geschlossen = gib_stoerungsliste_anbindung().liste_geschlossen) geschlossen(fmodus);
    QWidget::closeEvent(ereignis);
}

// Needs no mode test: this button is hidden in mode 3, and the one for SlotRefreshND is hidden in
// all other modes.
void CStoerungsliste::SlotRefresh() { aktualisiere(); }

void CStoerungsliste::SlotRefreshND() { aktualisiere_nd(); }

void CStoerungsliste::maske(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // The index comes from the sorted view, whereas the maps and remembered positions use source
    // rows.
    const QModelIndex quelle = fproxy->mapToSource(index);
    if (!quelle.isValid()) return;
    fgemerkte_spalte = quelle.column();
    fgemerkte_zeile = quelle.row();
    // When fnd_saetze is filled, the rows do not stand for faults in fzeilenstoerungen. The row
    // has been remembered above, and SlotErstellenND takes over.
    if (!fnd_saetze.empty()) {
        SlotErstellenND();
        return;
    }
    const auto it = fzeilenstoerungen.find(quelle.row());
    if (it == fzeilenstoerungen.end() || !it->second) return;
    // A fault deleted since the last refresh is gone from the collection:
    // its row opens nothing.
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    // Compares addresses only. The stored pointer may belong to a deleted fault, so it must not be
    // dereferenced before this check.
    if (std::find(alle.begin(), alle.end(), it->second) == alle.end()) return;
    if (const auto& oeffne = gib_stoerungsliste_anbindung().oeffne_stoerungsmaske) oeffne(it->second, false, false);
}

void CStoerungsliste::SlotMaske()
{
    QItemSelectionModel* auswahl = fform.tableView->selectionModel();
    if (!auswahl) return;
    int geoeffnet = 0;
    // Goes through the rows in source order, not in the order shown, and stops after ten calls of
    // maske.
    for (int z = 0; z < fquelle->rowCount() && geoeffnet < 10; ++z) {
        for (int s = 0; s < fquelle->columnCount(); ++s) {
            // The selection model works with proxy indexes, so the source cell is mapped forward.
            // A row the proxy does not show gives an invalid index and is passed over.
            const QModelIndex p = fproxy->mapFromSource(fquelle->index(z, s));
            if (!p.isValid() || !auswahl->isSelected(p)) continue;
            maske(p);
            ++geoeffnet;
            // One selected cell is enough for its row. Since whole rows are selected, going on
            // would open the same fault once per column.
            break;
        }
    }
}

void CStoerungsliste::mcopy()
{
    // With an empty list the clipboard keeps what it holds.
    if (fquelle->rowCount() == 0) return;
    kopiere_auswahl_in_zwischenablage(fform.tableView, fproxy, nullptr, false);
}

void CStoerungsliste::mclose()
{
    // Copied and cleared before the close, so the destructor finds no frame and does not close it
    // a second time.
    CQMdiSubWindow* rahmen = funterfenster;
    funterfenster = nullptr;
    // The frame closes the list first.
    if (rahmen)
        rahmen->close();
    else
        close();
}

void CStoerungsliste::alles() {}

void CStoerungsliste::SuchenLE_slot()
{
    // Emptying the field switches the search off and refreshes at once. While text is being typed
    // only the button is enabled, so the list does not reload with every key. setChecked emits no
    // clicked signal, so the refresh here is the only one.
    if (fform.SuchenLE->text().isEmpty()) {
        fform.fsuchen->setEnabled(false);
        fform.fsuchen->setChecked(false);
        aktualisiere();
    } else {
        fform.fsuchen->setEnabled(true);
    }
}

// Runs when the search is switched on and when it is switched off; the button already has its new
// state when clicked arrives.
void CStoerungsliste::Suchen_slot() { aktualisiere(); }

void CStoerungsliste::VUgt3CheckSlot()
{
    // This check box stays visible in all modes, so the mode has to decide which load to run.
    if (fmodus == 3)
        aktualisiere_nd();
    else
        aktualisiere();
}

// The check box is visible in mode 3 only, so the load for undocumented faults is the right one
// without a test.
void CStoerungsliste::NBgt1CheckSlot() { aktualisiere_nd(); }
