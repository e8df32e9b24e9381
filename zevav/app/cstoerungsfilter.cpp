/*
 * Runs the dialog in which a user sets up the fault filter, moving values between the filter
 * settings held by the model and the controls of the form. The constructor lays out the form for
 * the current customer version, fills the fixed lists and connects the controls. oeffne_filter
 * then resets the controls and loads the settings into them, and speichere_filter checks the
 * choice and writes it back, called from SaveSlot and FilterSlot. List rows are tied to their
 * stored tokens through feintraege, which loading and saving both walk. While flaedt is set,
 * selection changes count as loading and not as a choice of the user.
 */
#include "zevav/app/cstoerungsfilter.h"

#include "zevav/app/filter_kundenauswahl.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/filterkodierung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CStoerungsfilter, CObjekt)

namespace {

// Holds one help callback shared by all instances of the dialog. As a function-local static it is
// built on first use, so setze_hilfe may run at any time during start-up; until then it is an
// empty function.
std::function<void(const CQString&)>& hilfe()
{
    static std::function<void(const CQString&)> anzeige;
    return anzeige;
}

// With "alle" on, clicks no longer change the list, but rows already selected stay selected. This
// is why an earlier selection is still there when the user switches "alle" off again.
void setze_auswahlmodus(std::initializer_list<QListWidget*> listen, bool alle)
{
    for (QListWidget* l : listen)
        l->setSelectionMode(alle ? QAbstractItemView::NoSelection : QAbstractItemView::MultiSelection);
}

void entferne_seite(QTabWidget* reiter, QWidget* seite)
{
    // indexOf gives -1 for a page the tab widget does not hold. removeTab takes the page out
    // without deleting it, so the ui pointers to its controls stay valid and ClearSlot or
    // speichere_filter can still use them for every customer.
    const int index = reiter->indexOf(seite);
    if (index >= 0) reiter->removeTab(index);
}

}  // namespace

void CStoerungsfilter::setze_hilfe(std::function<void(const CQString& seite)> anzeige)
{
    hilfe() = std::move(anzeige);
}

CStoerungsfilter::CStoerungsfilter(QWidget* eltern, const CQString& name) : CDialog(eltern, name)
{
    if (!name.isEmpty()) setObjectName(name);
    ui.setupUi(this);
    const int abstand = gib_layout_abstand();
    const int rand = gib_layout_rand();
    for (QLayout* l : std::initializer_list<QLayout*>{
             ui.baseLayout,       ui.beginnLayout,      ui.anlassLayout,      ui.anlassLayout_1,
             ui.anlassLayout_2,   ui.auswirkungLayout,  ui.auswirkungLayout_1, ui.fehlerartLayout,
             ui.fehlerartLayout_1, ui.fehlerortLayout,  ui.fehlerortLayout_1, ui.fehlerortLayout_2,
             ui.morbrinLayout,    ui.statusLayout,      ui.ruskelLayout,      ui.MeldLayout,
             ui.ruskelLayout_2,   ui.OrtsangabeLayout,  ui.StrasseLayout,     ui.GemeindeLayout,
             ui.plondrekLayout,   ui.lVOrgLayout,       ui.lVmeldungenLayout, ui.plondrekLayout_2,
             ui.lVOrtLayout}) {
        l->setSpacing(abstand);
        l->setContentsMargins(rand, rand, rand, rand);
    }
    ui.tabWidget->setCurrentIndex(0);

    // The helper has to exist before baue_auswahltabellen, which hands it each table it builds.
    const unsigned kunde = gib_kundenversion();
    fkundenauswahl = new CFilterKundenauswahl(this);
    baue_auswahltabellen();
    // At most one of the three customer pages survives: version 20 keeps RUSKELPage and loses the
    // other two, while version 1 loses all three.
    if (kunde != 5) entferne_seite(ui.tabWidget, ui.MORBRINPage);
    if (kunde != 20) entferne_seite(ui.tabWidget, ui.RUSKELPage);
    if (kunde != 36) entferne_seite(ui.tabWidget, ui.PLONDREKPage);
    if (kunde != 2) ui.SFbuttonGroup->hide();
    if (ist_oesterreich_variante()) {
        ui.VDNbuttonGroup->setTitle(tr("OE-relevant"));
        ui.HGbuttonGroup->hide();
    }
    // The lists are filled before the signals are connected, so filling triggers no slot. The
    // fault location lists are not part of this; oeffne_filter fills them on each opening.
    fuelle_listen();
    zeige_schluesseltexte();

    connect(ui.fLTGUWButton, &QPushButton::clicked, this, &CStoerungsfilter::morbrinleitung_slot);
    connect(ui.fFEButton, &QPushButton::clicked, this, &CStoerungsfilter::morbrinbetriebsmittel_slot);
    connect(ui.fSNameButton, &QPushButton::clicked, this, &CStoerungsfilter::morbrinstationSlot);
    connect(ui.ButtonAbbruch, &QPushButton::clicked, this, &CStoerungsfilter::AbbruchSlot);
    connect(ui.buttonSave, &QPushButton::clicked, this, &CStoerungsfilter::SaveSlot);
    connect(ui.buttonFilter, &QPushButton::clicked, this, &CStoerungsfilter::FilterSlot);
    connect(ui.ButtonClear, &QPushButton::clicked, this, &CStoerungsfilter::ClearSlot);
    connect(ui.buttonHelp, &QPushButton::released, this, &CStoerungsfilter::HilfeSlot);
    // The toggled signal carries the new state, so the button enables its group when switched on
    // and disables it when switched off.
    connect(ui.fzeitfensterButton, &QRadioButton::toggled, ui.fgruppezeitfenster, &QWidget::setEnabled);
    connect(ui.fzeitfensterButton, &QRadioButton::toggled, this, &CStoerungsfilter::AnzahlFensterSlot);
    connect(ui.fzeitbereichButton, &QRadioButton::toggled, ui.fgruppezeitbereich, &QWidget::setEnabled);
    connect(ui.fzeitbereichButton, &QRadioButton::toggled, this, &CStoerungsfilter::AnzahlBereichSlot);
    connect(ui.fanlassallecheckBox, &QCheckBox::toggled, this, &CStoerungsfilter::slot_anlassallecheckBox);
    connect(ui.ffortallecheckBox, &QCheckBox::toggled, this, &CStoerungsfilter::slot_fortallecheckBox);
    connect(ui.fspgallecheckBox, &QCheckBox::toggled, this, &CStoerungsfilter::slot_spgallecheckBox);
    connect(ui.fausfallallecheckBox, &QCheckBox::toggled, this, &CStoerungsfilter::slot_ausfallallecheckBox);
    connect(ui.fauswirkungallecheckBox, &QCheckBox::toggled, this, &CStoerungsfilter::slot_auswirkungallecheckBox);
    connect(ui.ffartallecheckBox, &QCheckBox::toggled, this, &CStoerungsfilter::slot_fartallecheckBox);
    connect(ui.fstatusalleButton, &QRadioButton::toggled, this, &CStoerungsfilter::StatusAlleSlot);
    connect(ui.fstatusfehlerButton, &QRadioButton::toggled, this, &CStoerungsfilter::StatusFehlerSlot);
    connect(ui.fstatusformalokButton, &QRadioButton::toggled, this, &CStoerungsfilter::StatusFormalOKSlot);
    connect(ui.fstatusokButton, &QRadioButton::toggled, this, &CStoerungsfilter::StatusOKSlot);
    // Only the fault location lists report their selection; a pick there switches the filter on
    // through AuswahlChangedSlot, whereas picks in the other lists leave that box alone.
    for (QListWidget* l : {ui.fortAlistBox, ui.fortBlistBox, ui.fortStlistBox, ui.fortIsolistBox, ui.fortLalistBox})
        connect(l, &QListWidget::itemSelectionChanged, this, &CStoerungsfilter::AuswahlChangedSlot);
}

CStoerungsfilter::~CStoerungsfilter() = default;

void CStoerungsfilter::ausgabe(std::ostream& os) const { os << "CStoerungsfilter"; }

// ---- pick tables of the customer pages

void CStoerungsfilter::baue_auswahltabellen()
{
    // The index into ftabellen is the table number used throughout the class: 0 to 3 belong to
    // customer 20, 4 to 6 to customer 36. For other customers the slots stay null and the loop
    // below passes nothing on.
    const unsigned kunde = gib_kundenversion();
    if (kunde == 20) {
        ftabellen[0] = ersetze_tabelle(ui.fmeldungentableView, ui.MeldLayout, 1);
        ftabellen[1] = ersetze_tabelle(ui.fgemeindetableView, ui.GemeindeLayout, 2);
        ftabellen[2] = ersetze_tabelle(ui.forttableView, ui.OrtsangabeLayout, 2);
        ftabellen[3] = ersetze_tabelle(ui.fstrassetableView, ui.StrasseLayout, 2);
    } else if (kunde == 36) {
        ftabellen[4] = ersetze_tabelle(ui.lVOrgtableView, ui.lVOrgLayout, 2);
        ftabellen[5] = ersetze_tabelle(ui.lVmeldungentableView, ui.lVmeldungenLayout, 2);
        ftabellen[6] = ersetze_tabelle(ui.lVOrttableView, ui.lVOrtLayout, 2);
    }
    for (int art = 0; art < 7; ++art)
        if (ftabellen[art]) fkundenauswahl->setze_tabelle(art, ftabellen[art], gib_tabellen_allebox(art));
}

// Puts a CQTableView in the place of the plain view from the form. The old view is hidden as well,
// because removeWidget only ends its layout handling and leaves it as a visible child of its
// parent.
CQTableView* CStoerungsfilter::ersetze_tabelle(QTableView* alt, QGridLayout* layout, int zeile)
{
    layout->removeWidget(alt);
    alt->hide();
    auto* tabelle = new CQTableView(this, 0);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tabelle, zeile, 0);
    // The single column needs a title to be created, but the header is hidden, so the title is not
    // seen.
    tabelle->fuege_spalte_an(CQString(tr("Objekt")), -1);
    tabelle->horizontalHeader()->hide();
    tabelle->setze_spaltenbreiten();
    return tabelle;
}

// Gives null for a number outside 0 to 6 and also for a table that was not built for the current
// customer.
CQTableView* CStoerungsfilter::gib_auswahltabelle(int art) const
{
    return art >= 0 && art < 7 ? ftabellen[art] : nullptr;
}

// Pairs each table number with the check box that stands for all its entries. The numbers must
// stay in step with those given out in baue_auswahltabellen.
QCheckBox* CStoerungsfilter::gib_tabellen_allebox(int art) const
{
    switch (art) {
    case 0: return ui.fMSallecheckBox;
    case 1: return ui.fgemeindeallecheckBox;
    case 2: return ui.fortallecheckBox;
    case 3: return ui.fstrasseallecheckBox;
    case 4: return ui.cBOrgalle;
    case 5: return ui.cBMSalle;
    case 6: return ui.cBOrt;
    default: return nullptr;
    }
}

// ---- commands

void CStoerungsfilter::SaveSlot()
{
    // When speichere_filter refuses, the dialog stays open so that the user can correct the
    // choice.
    if (speichere_filter()) close();
}

void CStoerungsfilter::FilterSlot()
{
    // The dialog is closed before the signal goes out, so geschlossen is emitted ahead of
    // daten_abgleichen, and by then the new settings are already stored.
    if (!speichere_filter()) return;
    close();
    emit daten_abgleichen();
}

void CStoerungsfilter::AbbruchSlot()
{
    // Puts back the active state that oeffne_filter remembered. Whatever else was changed in the
    // controls is dropped, as the next oeffne_filter loads them from the settings again.
    setze_filter_aktiv(fgemerkt_aktiv);
    close();
}

void CStoerungsfilter::closeEvent(QCloseEvent* ereignis)
{
    emit geschlossen();
    CDialog::closeEvent(ereignis);
}

// ---- control behaviour

void CStoerungsfilter::ClearSlot()
{
    // Works on the controls alone; the settings change when speichere_filter runs. Checking an
    // "alle" box that was off fires its toggled signal, which locks the matching lists, while a
    // box that was already on fires nothing.
    ui.fanzahlalleButton->setChecked(true);
    ui.fanlassallecheckBox->setChecked(true);
    ui.ffortallecheckBox->setChecked(true);
    ui.fspgallecheckBox->setChecked(true);
    ui.fauswirkungallecheckBox->setChecked(true);
    ui.ffartallecheckBox->setChecked(true);
    // The outage types like every other list criterion, and without a
    // selection left over.
    ui.fausfalllistBox->clearSelection();
    ui.fausfallallecheckBox->setChecked(true);
    // If this switches the button on, StatusAlleSlot runs and switches the three single status
    // buttons off.
    ui.fstatusalleButton->setChecked(true);
    ui.fschaedenalleButton->setChecked(true);
    ui.fVUalleButton->setChecked(true);
    ui.fSFalleButton->setChecked(true);
    ui.fVDNalleButton->setChecked(true);
    ui.fHGalleButton->setChecked(true);
    ui.fLTGUWcheckBox->setChecked(false);
    ui.fFEcheckBox->setChecked(false);
    ui.fSNamecheckBox->setChecked(false);
    ui.fNBalleButton->setChecked(true);
    ui.fMSallecheckBox->setChecked(true);
    ui.fgemeindeallecheckBox->setChecked(true);
    ui.fortallecheckBox->setChecked(true);
    ui.fstrasseallecheckBox->setChecked(true);
}

void CStoerungsfilter::slot_anlassallecheckBox(bool an)
{
    setze_auswahlmodus({ui.fanlassAlistBox, ui.fanlassBlistBox}, an);
}

void CStoerungsfilter::slot_fortallecheckBox(bool an)
{
    setze_auswahlmodus(
        {ui.fortAlistBox, ui.fortBlistBox, ui.fortStlistBox, ui.fortIsolistBox, ui.fortLalistBox}, an);
}

void CStoerungsfilter::slot_spgallecheckBox(bool an) { setze_auswahlmodus({ui.fspglistBox}, an); }
void CStoerungsfilter::slot_ausfallallecheckBox(bool an) { setze_auswahlmodus({ui.fausfalllistBox}, an); }
void CStoerungsfilter::slot_auswirkungallecheckBox(bool an) { setze_auswahlmodus({ui.fauswirkunglistBox}, an); }
void CStoerungsfilter::slot_fartallecheckBox(bool an) { setze_auswahlmodus({ui.ffartlistBox}, an); }

void CStoerungsfilter::AnzahlBereichSlot()
{
    // Connected to toggled without its argument, so it also runs when the range button goes off.
    // On a change from range to window Qt reports the old button first, and AnzahlFensterSlot then
    // has the last word and disables the fields.
    ui.fvondateTimeEdit->setEnabled(true);
    ui.fbisdateTimeEdit->setEnabled(true);
}

void CStoerungsfilter::AnzahlFensterSlot()
{
    ui.fvondateTimeEdit->setEnabled(false);
    ui.fbisdateTimeEdit->setEnabled(false);
}

void CStoerungsfilter::AnzahlAlleSlot() { AnzahlFensterSlot(); }

// Gives the three single buttons the opposite state of "alle": with "alle" on they go off, with
// "alle" off they all come on. The blockers keep these changes from calling the status slots
// again.
void CStoerungsfilter::StatusAlleSlot()
{
    const QSignalBlocker a(ui.fstatusalleButton), f(ui.fstatusfehlerButton), fo(ui.fstatusformalokButton),
        o(ui.fstatusokButton);
    const bool einzeln = !ui.fstatusalleButton->isChecked();
    ui.fstatusfehlerButton->setChecked(einzeln);
    ui.fstatusformalokButton->setChecked(einzeln);
    ui.fstatusokButton->setChecked(einzeln);
    if (!einzeln) return;
    if (!ui.fstatusfehlerButton->isChecked() && !ui.fstatusformalokButton->isChecked() &&
        !ui.fstatusokButton->isChecked())
        ui.fstatusalleButton->setChecked(true);
}

// Shared reaction to a click on one of the single status buttons. It keeps the rule that "alle"
// stands for both extremes. With fehler and formal already on, switching ok on makes three, so all
// three go off and "alle" comes on; switching the last one off leads to "alle" too. One or two
// buttons stay as they are, with "alle" off.
void CStoerungsfilter::status_einzeln()
{
    // Without the blockers each setChecked below would enter the status slots again in the middle
    // of the change, and StatusAlleSlot would overwrite the single buttons.
    const QSignalBlocker a(ui.fstatusalleButton), f(ui.fstatusfehlerButton), fo(ui.fstatusformalokButton),
        o(ui.fstatusokButton);
    ui.fstatusalleButton->setChecked(false);
    const bool fehler = ui.fstatusfehlerButton->isChecked();
    const bool formal = ui.fstatusformalokButton->isChecked();
    const bool ok = ui.fstatusokButton->isChecked();
    if (fehler && formal && ok) {
        ui.fstatusalleButton->setChecked(true);
        ui.fstatusfehlerButton->setChecked(false);
        ui.fstatusformalokButton->setChecked(false);
        ui.fstatusokButton->setChecked(false);
    } else if (!fehler && !formal && !ok) {
        ui.fstatusalleButton->setChecked(true);
    }
}

void CStoerungsfilter::StatusFehlerSlot() { status_einzeln(); }
void CStoerungsfilter::StatusFormalOKSlot() { status_einzeln(); }
void CStoerungsfilter::StatusOKSlot() { status_einzeln(); }

void CStoerungsfilter::AuswahlChangedSlot()
{
    // Loading selects the stored fault locations; that is no choice of the user.
    if (flaedt) return;
    ui.ffiltercheck->setChecked(true);
}

void CStoerungsfilter::HilfeSlot()
{
    // Calling an empty std::function throws, so the button does nothing until setze_hilfe has set
    // a callback.
    if (hilfe()) hilfe()(CQString());
}

// ---- selection lists

QListWidget* CStoerungsfilter::gib_liste(EListe liste) const
{
    // The callers use the result without a null check, so a new list value needs its own case here
    // before it appears in any of the list tables.
    switch (liste) {
    case ANLASS_A: return ui.fanlassAlistBox;
    case ANLASS_B: return ui.fanlassBlistBox;
    case AUSWIRKUNG: return ui.fauswirkunglistBox;
    case FEHLERART: return ui.ffartlistBox;
    case SPANNUNG: return ui.fspglistBox;
    case AUSFALL: return ui.fausfalllistBox;
    case ORT_A: return ui.fortAlistBox;
    case ORT_B: return ui.fortBlistBox;
    case ORT_ST: return ui.fortStlistBox;
    case ORT_ISO: return ui.fortIsolistBox;
    case ORT_LA: return ui.fortLalistBox;
    default: return nullptr;
    }
}

// Adds a token to a list and records which row shows it. With einmal set, a text that is already
// there gets no second row: the new token is tied to the existing one, so two tokens can share a
// row and are then saved together.
void CStoerungsfilter::fuege_eintrag_an(EListe liste, const CQString& text, const CQString& token, bool einmal)
{
    QListWidget* widget = gib_liste(liste);
    QListWidgetItem* eintrag = nullptr;
    if (einmal) {
        // MatchFixedString compares whole texts without regard to case, so "Mast" and "MAST" end
        // up in one row.
        const QList<QListWidgetItem*> gleiche = widget->findItems(text, Qt::MatchFixedString);
        if (!gleiche.isEmpty()) eintrag = gleiche.first();
    }
    // Creating the item with the widget as parent also inserts it, and the widget owns it.
    // feintraege holds a bare pointer that is valid as long as the list is not cleared.
    if (!eintrag) eintrag = new QListWidgetItem(text, widget);
    feintraege[liste].emplace_back(token, eintrag);
}

namespace {

// A catalogue that cannot be found counts as empty. A false result therefore also guarantees that
// finde_infobasis found it, which fuelle_fehlerortlisten relies on.
bool ist_leer(filterkodierung::EFilterliste liste)
{
    const CInfoBasis* katalog = finde_infobasis(CQString(filterkodierung::gib_katalogname(liste)));
    return !katalog || katalog->eintraege().empty();
}

}  // namespace

void CStoerungsfilter::fuelle_listen()
{
    using filterkodierung::EFilterliste;
    const unsigned kunde = gib_kundenversion();
    const std::pair<EListe, EFilterliste> listen[] = {
        {ANLASS_A, EFilterliste::anlass_a},     {ANLASS_B, EFilterliste::anlass_b},
        {AUSWIRKUNG, EFilterliste::auswirkung}, {FEHLERART, EFilterliste::fehlerart},
        {SPANNUNG, EFilterliste::spannung},     {AUSFALL, EFilterliste::ausfall}};
    // These lists are filled once and without merging, so entries with the same text keep separate
    // rows, each with its own token.
    for (const auto& [liste, art] : listen)
        for (const filterkodierung::SListeneintrag& e : filterkodierung::gib_listeneintraege(art, kunde))
            fuege_eintrag_an(liste, e.text, e.token, false);
    if (ist_leer(EFilterliste::anlass_a)) ui.groupBoxA_A->hide();
    if (ist_leer(EFilterliste::anlass_b)) ui.groupBoxA_B->hide();
    if (ist_leer(EFilterliste::fehlerort_b)) {
        ui.groupBoxFE_B->hide();
    } else if (kunde == 23) {
        // Customer 23 sees just the plain B list of the group. The lists hidden here also stay
        // empty, because fuelle_fehlerortlisten returns before filling them, and so add nothing to
        // the saved selection.
        for (QWidget* w : std::initializer_list<QWidget*>{ui.textLabelFE1, ui.textLabelFE2, ui.textLabelIso,
                                                           ui.fortIsolistBox, ui.textLabelStat, ui.fortStlistBox,
                                                           ui.textLabelPos, ui.fortLalistBox})
            w->hide();
    }
}

void CStoerungsfilter::fuelle_fehlerortlisten()
{
    using filterkodierung::EFilterliste;
    // Clearing the widget deletes its items, so the pairs in feintraege must go at the same time;
    // otherwise they would point to deleted rows and the next lade_auswahl would use them.
    for (EListe liste : {ORT_A, ORT_B, ORT_ST, ORT_ISO, ORT_LA}) {
        gib_liste(liste)->clear();
        feintraege[liste].clear();
    }
    const unsigned kunde = gib_kundenversion();
    for (const filterkodierung::SListeneintrag& e : filterkodierung::gib_listeneintraege(EFilterliste::fehlerort_a, kunde))
        fuege_eintrag_an(ORT_A, e.text, e.token, true);
    if (ist_leer(EFilterliste::fehlerort_a)) ui.groupBoxFE_A->hide();
    // Must come before the catalogue is dereferenced further down, since finde_infobasis may give
    // null.
    if (ist_leer(EFilterliste::fehlerort_b)) return;
    for (const filterkodierung::SListeneintrag& e : filterkodierung::gib_listeneintraege(EFilterliste::fehlerort_b, kunde))
        fuege_eintrag_an(ORT_B, e.text, e.token, true);
    if (kunde == 23) return;
    const filterkodierung::SStationslisten stationen =
        filterkodierung::gib_stationslisten(*finde_infobasis(CQString(filterkodierung::gib_katalogname(EFilterliste::fehlerort_b))));
    // The table points into the local stationen, which therefore has to outlive the loop.
    const std::pair<EListe, const std::vector<filterkodierung::SListeneintrag>*> teile[] = {
        {ORT_ST, &stationen.stationen}, {ORT_ISO, &stationen.isolierungen}, {ORT_LA, &stationen.lagen}};
    for (const auto& [liste, eintraege] : teile)
        for (const filterkodierung::SListeneintrag& e : *eintraege) fuege_eintrag_an(liste, e.text, e.token, true);
}

// Selects exactly the rows whose token occurs in the stored string, and deselects the others. The
// mode is set first because setSelected has no effect on a list in NoSelection; the caller has to
// restore that mode afterwards if "alle" is on.
void CStoerungsfilter::lade_auswahl(std::initializer_list<EListe> listen, const CQString& auswahl)
{
    for (EListe liste : listen) {
        gib_liste(liste)->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const auto& [token, eintrag] : feintraege[liste])
            eintrag->setSelected(filterkodierung::ist_ausgewaehlt(auswahl, token));
    }
}

// Collects the tokens of the selected rows, list by list in the order given, into one string. It
// looks at the selection alone, not at the "alle" box, so a locked list still delivers its rows.
CQString CStoerungsfilter::gib_auswahl(std::initializer_list<EListe> listen) const
{
    std::vector<CQString> tokens;
    for (EListe liste : listen)
        for (const auto& [token, eintrag] : feintraege[liste])
            if (eintrag->isSelected()) tokens.push_back(token);
    return filterkodierung::schreibe_auswahl(tokens);
}

void CStoerungsfilter::zeige_schluesseltexte()
{
    ui.lineEditLTGUW->setText(filterkodierung::gib_textteil(gib_filter_leitung_umspannungauswahl()));
    ui.lineEditFE->setText(filterkodierung::gib_textteil(gib_filter_cfehlerortauswahl()));
    ui.lineEditSName->setText(filterkodierung::gib_textteil(gib_filter_snameauswahl()));
}

// ---- customer pages

void CStoerungsfilter::aktualisiere_tabelle(int art) { fkundenauswahl->aktualisiere_tabelle(gib_auswahltabelle(art)); }

void CStoerungsfilter::morbrinleitung_slot()
{
    fkundenauswahl->waehle_schluessel(EVuSchluesselart::leitung, ui.lineEditLTGUW);
}

void CStoerungsfilter::morbrinbetriebsmittel_slot()
{
    fkundenauswahl->waehle_schluessel(EVuSchluesselart::fehlerort, ui.lineEditFE);
}

void CStoerungsfilter::morbrinstationSlot()
{
    fkundenauswahl->waehle_schluessel(EVuSchluesselart::station, ui.lineEditSName);
}

// ---- loading

void CStoerungsfilter::oeffne_filter()
{
    show();
    // Must be set before anything touches the lists: loading the fault locations changes their
    // selection, and AuswahlChangedSlot would otherwise tick the filter box.
    flaedt = true;
    ClearSlot();
    // Kept for AbbruchSlot, which writes this value back.
    fgemerkt_aktiv = ist_filter_aktiv();
    ui.ffiltercheck->setChecked(fgemerkt_aktiv);

    // The codes match those written by speichere_filter: 1 is the date range, 2 the window of
    // months, and any other value shows all.
    const unsigned auswahlart = gib_sv_privat_filter_auswahlart().gib_wert();
    QRadioButton* zeit = auswahlart == 1   ? ui.fzeitbereichButton
                         : auswahlart == 2 ? ui.fzeitfensterButton
                                           : ui.fanzahlalleButton;
    zeit->setChecked(true);
    // Set explicitly because setChecked emits nothing if the button was already on, and the time
    // slots would then not have run.
    ui.fvondateTimeEdit->setEnabled(auswahlart == 1);
    ui.fbisdateTimeEdit->setEnabled(auswahlart == 1);
    ui.fmonatespinBox->setValue(static_cast<int>(gib_filter_monate()));
    ui.cBmonate_zukunft->setChecked(ist_filter_zukuenftige_stoerungen());
    ui.fvondateTimeEdit->setDateTime(gib_filter_zeitbereich_von().gib_qdatetime());
    ui.fbisdateTimeEdit->setDateTime(gib_filter_zeitbereich_bis().gib_qdatetime());

    // Loads one criterion. A single stored string serves all lists, otherwise there must be one
    // string per list, as the iterator moves along with the lists. The slot is called directly at
    // the end because lade_auswahl has left the lists in MultiSelection, and the box sends no
    // signal if its state did not change. With art 0 the rows are thus selected and then locked.
    const auto kriterium = [this](QCheckBox* alle, unsigned art, std::initializer_list<EListe> listen,
                                  std::initializer_list<CQString> auswahlen, void (CStoerungsfilter::*slot)(bool)) {
        alle->setChecked(art == 0);
        auto auswahl = auswahlen.begin();
        for (EListe liste : listen) {
            lade_auswahl({liste}, *auswahl);
            if (auswahlen.size() > 1) ++auswahl;
        }
        (this->*slot)(art == 0);
    };
    kriterium(ui.fanlassallecheckBox, gib_sv_privat_filter_anlassart().gib_wert(), {ANLASS_A, ANLASS_B},
              {gib_sv_privat_filter_anlassauswahl_a().gib_qwert(), gib_sv_privat_filter_anlassauswahl_b().gib_qwert()},
              &CStoerungsfilter::slot_anlassallecheckBox);
    // The rows must exist before their selection can be loaded. Refilling on each opening picks up
    // the catalogue entries as they are now.
    fuelle_fehlerortlisten();
    // The B selection is passed four times because speichere_filter stores the rows of the B,
    // station, insulation and position lists in one common string; each list picks out its own
    // tokens.
    kriterium(ui.ffortallecheckBox, gib_filter_fehlerortart(), {ORT_A, ORT_B, ORT_ST, ORT_ISO, ORT_LA},
              {gib_filter_fehlerortauswahl_a(), gib_filter_fehlerortauswahl_b(), gib_filter_fehlerortauswahl_b(),
               gib_filter_fehlerortauswahl_b(), gib_filter_fehlerortauswahl_b()},
              &CStoerungsfilter::slot_fortallecheckBox);
    kriterium(ui.fspgallecheckBox, gib_filter_spannungsart(), {SPANNUNG}, {gib_filter_spannungauswahl()},
              &CStoerungsfilter::slot_spgallecheckBox);
    kriterium(ui.fausfallallecheckBox, gib_sv_privat_filter_ausfallart().gib_wert(), {AUSFALL},
              {gib_sv_privat_filter_ausfallauswahl().gib_qwert()}, &CStoerungsfilter::slot_ausfallallecheckBox);
    kriterium(ui.fauswirkungallecheckBox, gib_sv_privat_filter_auswirkungsart().gib_wert(), {AUSWIRKUNG},
              {gib_sv_privat_filter_auswirkungauswahl().gib_qwert()},
              &CStoerungsfilter::slot_auswirkungallecheckBox);
    kriterium(ui.ffartallecheckBox, gib_filter_fehlerartart(), {FEHLERART}, {gib_filter_fehlerartauswahl()},
              &CStoerungsfilter::slot_fartallecheckBox);

    lade_status();
    lade_dreiwege();
    ui.fLTGUWcheckBox->setChecked(gib_filter_leitung_umspannungart() == 1);
    ui.fFEcheckBox->setChecked(gib_filter_cfehlerortart() == 1);
    ui.fSNamecheckBox->setChecked(gib_filter_snameart() == 1);
    lade_kundenseiten();
    // From here on a changed fault location counts as a choice of the user again.
    flaedt = false;
}

// Shows the stored status code on the four buttons. Signals are blocked per button, since
// otherwise switching "alle" off would make StatusAlleSlot switch on all three others before their
// stored values are set.
void CStoerungsfilter::lade_status()
{
    QRadioButton* knoepfe[] = {ui.fstatusalleButton, ui.fstatusfehlerButton, ui.fstatusformalokButton,
                               ui.fstatusokButton};
    const filterkodierung::SStatusknoepfe k = filterkodierung::gib_statusknoepfe(gib_filter_statusart());
    const bool an[] = {k.alle, k.fehler, k.formal_ok, k.ok};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker sperre(knoepfe[i]);
        knoepfe[i]->setChecked(an[i]);
    }
}

namespace {

// One group of three radio buttons. The position in knoepfe equals the numeric value of
// EDreiwegwahl; loading and saving both cast between the two, so the order must not change.
struct SDreiweg {
    filterkodierung::EDreiweg gruppe;
    QRadioButton* knoepfe[3];  // no filter, yes, no
};

// Single table of the groups for loading and saving. A new group needs a row here and a case in
// both functions below.
std::vector<SDreiweg> gib_dreiwege(const Ui_Stoerungsfilter& ui)
{
    using filterkodierung::EDreiweg;
    return {{EDreiweg::schaeden, {ui.fschaedenalleButton, ui.fschaedenJaButton, ui.fschaedenNeinButton}},
            {EDreiweg::vu, {ui.fVUalleButton, ui.fVUJaButton, ui.fVUNeinButton}},
            {EDreiweg::schaltversager, {ui.fSFalleButton, ui.fSFJaButton, ui.fSFNeinButton}},
            {EDreiweg::vdn_relevant, {ui.fVDNalleButton, ui.fVDNJaButton, ui.fVDNNeinButton}},
            {EDreiweg::hoehere_gewalt, {ui.fHGalleButton, ui.fHGJaButton, ui.fHGNeinButton}}};
}

// Reads the stored code of a group; setze_dreiweg_wert is its counterpart. The final return is
// reached only by a value outside the enumeration.
unsigned gib_dreiweg_wert(filterkodierung::EDreiweg gruppe)
{
    using filterkodierung::EDreiweg;
    switch (gruppe) {
    case EDreiweg::schaeden: return gib_filter_schaeden();
    case EDreiweg::vu: return gib_filter_vu();
    case EDreiweg::schaltversager: return gib_filter_schaltversager();
    case EDreiweg::vdn_relevant: return gib_filter_vdn_relevant();
    case EDreiweg::hoehere_gewalt: return gib_filter_hoehere_gewalt();
    }
    return 0;
}

void setze_dreiweg_wert(filterkodierung::EDreiweg gruppe, unsigned code)
{
    using filterkodierung::EDreiweg;
    switch (gruppe) {
    case EDreiweg::schaeden: setze_schaeden(code); break;
    case EDreiweg::vu: setze_vu(code); break;
    case EDreiweg::schaltversager: setze_schaltversager(code); break;
    case EDreiweg::vdn_relevant: setze_vdn_relevant(code); break;
    case EDreiweg::hoehere_gewalt: setze_hoehere_gewalt(code); break;
    }
}

}  // namespace

void CStoerungsfilter::lade_dreiwege()
{
    for (const SDreiweg& d : gib_dreiwege(ui)) {
        for (QRadioButton* k : d.knoepfe) {
            // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is
            // lifted for a moment. After that no button is on, and the stored choice can be set
            // from a clean start.
            k->setAutoExclusive(false);
            k->setChecked(false);
            k->setAutoExclusive(true);
        }
        // The stored code is not the button position; filterkodierung translates it for each
        // group, and gib_dreiwegcode does the reverse on saving.
        const auto wahl = filterkodierung::gib_dreiwegwahl(d.gruppe, gib_dreiweg_wert(d.gruppe));
        d.knoepfe[static_cast<int>(wahl)]->setChecked(true);
    }
}

void CStoerungsfilter::lade_kundenseiten()
{
    const unsigned kunde = gib_kundenversion();
    if (kunde == 20) {
        QRadioButton* bereiche[] = {ui.fNBalleButton, ui.fNBallgmeinButton, ui.fNBstrassenButton, ui.fNBkundenButton};
        for (QRadioButton* k : bereiche) {
            k->setAutoExclusive(false);
            k->setChecked(false);
            k->setAutoExclusive(true);
        }
        // The stored number is the position in bereiche. Larger values are cut to the last one, so
        // a stored 7 selects fNBkundenButton instead of reading past the array.
        bereiche[std::min(gib_filter_ruskel_netzbereich(), 3u)]->setChecked(true);
        // The setting says that the filter is on, the box that all entries count, so the value is
        // inverted here and inverted again on saving.
        ui.fMSallecheckBox->setChecked(!ist_filter_ruskel_meldestelle());
        aktualisiere_tabelle(0);
        ui.fgemeindeallecheckBox->setChecked(!ist_filter_ruskel_gemeinde());
        aktualisiere_tabelle(1);
        ui.fortallecheckBox->setChecked(!ist_filter_ruskel_ort());
        aktualisiere_tabelle(2);
        ui.fstrasseallecheckBox->setChecked(!ist_filter_ruskel_strasse());
        aktualisiere_tabelle(3);
    } else if (kunde == 36) {
        // Customer 36 shares the settings for meldestelle and ort with customer 20 but shows them
        // in its own controls.
        ui.cBOrgalle->setChecked(!ist_filter_ruskel_organisation());
        aktualisiere_tabelle(4);
        ui.cBMSalle->setChecked(!ist_filter_ruskel_meldestelle());
        aktualisiere_tabelle(5);
        ui.cBOrt->setChecked(!ist_filter_ruskel_ort());
        aktualisiere_tabelle(6);
    }
}

// ---- saving

void CStoerungsfilter::warne_unvollstaendig(const QString& fehlt, const QString& eingeschaltet)
{
    QMessageBox hinweis(QMessageBox::Warning, tr("Hinweis"), fehlt + QLatin1Char('\n') + eingeschaltet,
                        QMessageBox::NoButton, this);
    hinweis.addButton(tr("Ok"), QMessageBox::AcceptRole);
    hinweis.exec();
}

// Stores the state of the controls and returns true, or returns false when more than one MORBRIN
// filter is ticked. Incomplete lists do not refuse the save: they are reported and their criterion
// is widened.
bool CStoerungsfilter::speichere_filter()
{
    // Checked first: a refused filter leaves every setting as it was.
    int morbrin = 0;
    for (const QCheckBox* k : {ui.fLTGUWcheckBox, ui.fFEcheckBox, ui.fSNamecheckBox})
        if (k->isChecked()) ++morbrin;
    if (morbrin > 1) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Im Reiter 'MORBRIN' darf nur EINER der Filter aktiv sein!")));
        return false;
    }

    // An empty selection switches its criterion to all entries.
    const auto vollstaendig = [this](QCheckBox* alle, const CQString& auswahl, const QString& fehlt,
                                     const QString& eingeschaltet) {
        // An empty list with "alle" off would ask for faults that match nothing. The box is
        // switched on before the settings are written, so the art code stored below is already 0.
        if (auswahl.isEmpty() && !alle->isChecked()) {
            warne_unvollstaendig(fehlt, eingeschaltet);
            alle->setChecked(true);
        }
    };
    const CQString anlass_a = gib_auswahl({ANLASS_A});
    const CQString anlass_b = gib_auswahl({ANLASS_B});
    // Both strings are joined for the test, so a pick in either of the two lists is enough.
    vollstaendig(ui.fanlassallecheckBox, CQString(anlass_a + anlass_b), tr("Keine Störungsanlässe angegeben!"),
                 tr("Das Flag 'Alle Anlässe' wird eingeschaltet"));
    const CQString ort_a = gib_auswahl({ORT_A});
    const CQString ort_b = gib_auswahl({ORT_B, ORT_ST, ORT_ISO, ORT_LA});
    vollstaendig(ui.ffortallecheckBox, CQString(ort_a + ort_b), tr("Kein Fehlerort angegeben!"),
                 tr("Das Flag 'Alle Fehlerorte' wird eingeschaltet"));
    const CQString spannung = gib_auswahl({SPANNUNG});
    vollstaendig(ui.fspgallecheckBox, spannung, tr("Keine Spannungsgruppen angegeben!"),
                 tr("Das Flag 'Alle Spannungsgruppen' wird eingeschaltet"));
    const CQString ausfall = gib_auswahl({AUSFALL});
    vollstaendig(ui.fausfallallecheckBox, ausfall, tr("Keine Ausfallarten angegeben!"),
                 tr("Das Flag 'Alle Ausfallarten' wird eingeschaltet"));
    const CQString auswirkung = gib_auswahl({AUSWIRKUNG});
    vollstaendig(ui.fauswirkungallecheckBox, auswirkung, tr("Keine Störungsauswirkung angegeben!"),
                 tr("Das Flag 'Alle Auswirkungen' wird eingeschaltet"));
    const CQString fehlerart = gib_auswahl({FEHLERART});
    vollstaendig(ui.ffartallecheckBox, fehlerart, tr("Keine Fehlerart angegeben!"),
                 tr("Das Flag 'Alle Fehlerarten' wird eingeschaltet"));

    // The writing starts here, after the only refusal, and uses the "alle" boxes as corrected
    // above.
    setze_filter_aktiv(ui.ffiltercheck->isChecked());
    const unsigned auswahlart = ui.fzeitbereichButton->isChecked() ? 1u : ui.fzeitfensterButton->isChecked() ? 2u : 0u;
    setze_auswahlart(auswahlart);
    setze_monate(ui.fmonatespinBox->value());
    setze_zukuenftige_stoerungen(ui.cBmonate_zukunft->isChecked());
    const auto zeittext = [](QDateTime zeit) {
        if (zeit.time().isNull()) zeit = zeit.addSecs(1);
        return CZeitVDN(zeit).gib_datum_zeit_text(true, true, false);
    };
    setze_zeitbereich_von(zeittext(ui.fvondateTimeEdit->dateTime()));
    setze_zeitbereich_bis(zeittext(ui.fbisdateTimeEdit->dateTime()));

    // Code 0 means all entries, 1 means the selection counts; oeffne_filter reads it the same way.
    const auto art = [](const QCheckBox* alle) { return alle->isChecked() ? 0u : 1u; };
    setze_anlassart(art(ui.fanlassallecheckBox));
    // The selection is stored even when the code is 0, so it comes back on the next opening and is
    // there when the user switches "alle" off.
    setze_anlassauswahl_a(anlass_a);
    setze_anlassauswahl_b(anlass_b);
    setze_fehlerortart(art(ui.ffortallecheckBox));
    setze_fehlerortauswahl_a(ort_a);
    setze_fehlerortauswahl_b(ort_b);
    setze_spannungsart(art(ui.fspgallecheckBox));
    setze_spannungauswahl(spannung);
    setze_ausfallart(art(ui.fausfallallecheckBox));
    setze_ausfallauswahl(ausfall);
    setze_auswirkungsart(art(ui.fauswirkungallecheckBox));
    setze_auswirkungauswahl(auswirkung);
    setze_fehlerartart(art(ui.ffartallecheckBox));
    setze_fehlerartauswahl(fehlerart);

    filterkodierung::SStatusknoepfe status;
    status.alle = ui.fstatusalleButton->isChecked();
    status.fehler = ui.fstatusfehlerButton->isChecked();
    status.formal_ok = ui.fstatusformalokButton->isChecked();
    status.ok = ui.fstatusokButton->isChecked();
    // A combination of buttons without a code gives no value, and the stored status then stays as
    // it was.
    if (const auto statusart = filterkodierung::gib_statusart(status)) setze_statusart(*statusart);

    // Writes the code of the first checked button. A group with no button checked keeps its stored
    // value.
    for (const SDreiweg& d : gib_dreiwege(ui))
        for (int wahl = 0; wahl < 3; ++wahl)
            if (d.knoepfe[wahl]->isChecked()) {
                setze_dreiweg_wert(d.gruppe, filterkodierung::gib_dreiwegcode(
                                                 d.gruppe, static_cast<filterkodierung::EDreiwegwahl>(wahl)));
                break;
            }

    // Stores just whether each key filter is on; the key texts in the line edits are not read
    // here.
    setze_leitung_umspannungart(ui.fLTGUWcheckBox->isChecked() ? 1u : 0u);
    setze_cfehlerortart(ui.fFEcheckBox->isChecked() ? 1u : 0u);
    setze_snameart(ui.fSNamecheckBox->isChecked() ? 1u : 0u);
    // All five are switched off first, so those not set for the current customer end up off. For
    // customer 36, gemeinde and strasse stay false.
    setze_ruskel_meldestelle(false);
    setze_ruskel_organisation(false);
    setze_ruskel_gemeinde(false);
    setze_ruskel_ort(false);
    setze_ruskel_strasse(false);
    const unsigned kunde = gib_kundenversion();
    if (kunde == 20) {
        // The numbers must follow the order of bereiche in lade_kundenseiten. The last button is
        // not queried: if none of the first three is on, 3 is stored.
        const unsigned bereich = ui.fNBalleButton->isChecked()       ? 0u
                                 : ui.fNBallgmeinButton->isChecked() ? 1u
                                 : ui.fNBstrassenButton->isChecked() ? 2u
                                                                     : 3u;
        setze_ruskel_netzbereich(bereich);
        setze_ruskel_meldestelle(!ui.fMSallecheckBox->isChecked());
        setze_ruskel_gemeinde(!ui.fgemeindeallecheckBox->isChecked());
        setze_ruskel_ort(!ui.fortallecheckBox->isChecked());
        setze_ruskel_strasse(!ui.fstrasseallecheckBox->isChecked());
    } else if (kunde == 36) {
        setze_ruskel_meldestelle(!ui.cBMSalle->isChecked());
        setze_ruskel_organisation(!ui.cBOrgalle->isChecked());
        setze_ruskel_ort(!ui.cBOrt->isChecked());
    }
    return true;
}
