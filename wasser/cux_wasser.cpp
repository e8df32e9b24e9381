// Construction of the water module object: actions, menus, toolbars, dock,
// administration object; the file menu and the repeatable menu assembly.
#include "wasser/cux_wasser.h"

#include "wasser/cwasserthread.h"
#include "wasser/cwasserverwaltung.h"
#include "wasser/db/wasser_filtereinstellungen.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_formular_dienste.h"
#include "wasser/model/wasser_zugriffe.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/pixmaps.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Links one action member of CUX_Wasser with the row that describes it. The pointer to member is
// the key that baue_aktion gets, so one table serves all those members and the order of the rows
// need not match any menu.
struct SAktionZeile {
    CQAction* CUX_Wasser::*aktion;
    SSektorAktion zeile;
};

// Only marks the text for the translation tools and leaves the literal unchanged. The context must
// stay the same as in tr_wa and in the baue_aktion call, otherwise the run-time lookup misses the
// entry.
#define WA_TR(text) QT_TRANSLATE_NOOP("CUX_Wasser", text)

// The slots are SLOT() strings that Qt resolves at run time, so a misspelled or renamed slot still
// compiles but does not connect. The last flag is false for the five rows that copy or delete a
// record. fa_dvgw_export has no row here; baue_menues creates it by hand.
const SAktionZeile kAktionen[] = {
    {&CUX_Wasser::fa_eigenschaften, {WA_TR("Eigenschaften"), "configure", WA_TR("Eigenschaften der Anwendung"),
     nullptr, nullptr, SLOT(SlotEigenschaften()), true}},
    {&CUX_Wasser::fa_stoeliste, {WA_TR("Störungsliste"), "stoeconf", WA_TR("Störungsauswahl-Liste"), nullptr, nullptr,
     SLOT(SlotStoeliste()), true}},
    {&CUX_Wasser::fa_filter, {WA_TR("Störungsfilter"), "crop", WA_TR("Störungsauswahl-Filter"), nullptr, nullptr,
     SLOT(SlotFilter()), true}},
    {&CUX_Wasser::fa_netzfilter, {WA_TR("Netzfilter"), "netzfilter", WA_TR("Netzauswahl-Filter"), "=", nullptr,
     SLOT(SlotNetzFilter()), true}},
    {&CUX_Wasser::fa_datenabgleich, {WA_TR("Datenabgleich"), "gear", WA_TR("Datenabgleich"),
     WA_TR("Datenabgleich: Daten werden in Datenbank gespeichert,\ndann wird Datenbank neu eingelesen"), nullptr,
     SLOT(SlotDatenabgleich()), true}},
    {&CUX_Wasser::fa_imp_netz, {WA_TR("Netz ZEL Format"), "netzexport_vdn", WA_TR("Datenimport Netz ZEL Format"), "=",
     nullptr, SLOT(SlotImpNetzXML()), true}},
    {&CUX_Wasser::fa_imp_stoerungen, {WA_TR("Störungen ZEL Format"), "folderopen",
     WA_TR("Datenimport Störungen ZEL Format"), "=", nullptr, SLOT(SlotImpStoerungenXML()), true}},
    {&CUX_Wasser::fa_imp_excel, {WA_TR("Störungen Excel/CSV-Format"), nullptr,
     WA_TR("Datenimport Störungen Excel/CSV-Format"), "=", nullptr, SLOT(SlotImpStoerungenExcel()), true}},
    {&CUX_Wasser::fa_exp_netz, {WA_TR("Netz ZEL Tauschformat"), nullptr, WA_TR("Datenexport Netz ZEL Tauschformat"),
     "=", nullptr, SLOT(SlotExpNetzZEL()), true}},
    {&CUX_Wasser::fa_exp_stoerungen, {WA_TR("Störungen ZEL Tauschformat"), nullptr,
     WA_TR("Datenexport Störungen ZEL Tauschformat"), "=", nullptr, SLOT(SlotExpStoerungenZEL()), true}},
    {&CUX_Wasser::fa_vorjahr, {WA_TR("Netze Vorjahr"), nullptr, WA_TR("Netze des Vorjahres übernehmen"), nullptr,
     WA_TR("Netze Vorjahr\n\nÜber diese Funktion können Sie alle Netze des Vorjahres in das Bearbeitungsjahr "
           "kopieren."),
     SLOT(SlotVorjahrNetzDaten()), true}},
    {&CUX_Wasser::fa_neues_netz, {WA_TR("Neuer Netzdatensatz"), "netzdata", WA_TR("Neuer Netzdatensatz"), nullptr,
     WA_TR("Neuer Netzdatensatz\n\nÜber diese Funktion legen Sie ein neues Netz an."), SLOT(SlotNeuNetzDaten()),
     true}},
    {&CUX_Wasser::fa_kopiere_netz, {WA_TR("Kopieren"), "netzcopy", WA_TR("Netzdatensatz kopieren"), nullptr,
     WA_TR("Netzdatensatz kopieren\n\nMit dieser Funktion kopieren Sie ein Netz."), SLOT(SlotKopiereNetzDaten()),
     false}},
    {&CUX_Wasser::fa_loesche_netz, {WA_TR("Löschen"), "netzdelete", WA_TR("Netzdatensatz löschen"), nullptr,
     WA_TR("Netzdatensatz löschen\n\nMit dieser Funktion löschen Sie ein Netz."), SLOT(SlotLeereNetzdatenLoeschen()),
     false}},
    {&CUX_Wasser::fa_loesche_netz_stoerungen, {WA_TR("Löschen incl. &Störungen"), nullptr,
     WA_TR("Netzdatensatz incl. Störungen löschen"), nullptr,
     WA_TR("Netzdatensatz incl. Störungen löschen\n\nMit dieser Funktion löschen Sie ein Netz."),
     SLOT(SlotNetzdatenStoerungenLoeschen()), false}},
    {&CUX_Wasser::fa_neue_stoerung, {WA_TR("Neue Störung"), "data", WA_TR("Neue Störung anlegen"), nullptr,
     WA_TR("Neue Störung\n\nMittels dieser Funktion legen Sie eine neue Störung an."),
     SLOT(SlotNeueStoerungsDaten()), true}},
    {&CUX_Wasser::fa_kopiere_stoerung, {WA_TR("Störung kopieren"), "editcopy", WA_TR("Störung kopieren"), nullptr,
     WA_TR("Störung kopieren\n\nMit dieser Funktion kopieren Sie einen Störungsdatensatz."),
     SLOT(SlotKopiereStoerungsDaten()), false}},
    {&CUX_Wasser::fa_loesche_stoerung, {WA_TR("Lösche Störung"), "editdelete", WA_TR("Störung löschen"), nullptr,
     WA_TR("Störung löschen\n\nMit dieser Funktion löschen Sie einen Störungsdatensatz."),
     SLOT(SlotStoerungsdatenLoeschen()), false}},
    {&CUX_Wasser::fa_auswertung, {WA_TR("Auswertungen"), "*", WA_TR("Wasser Auswertungen"), nullptr, "=",
     SLOT(SlotGenericAuswertung()), true}},
    {&CUX_Wasser::fa_autoauswertung, {WA_TR("Automatische Auswertung"), "*", WA_TR("Automatische Auswertung"), nullptr,
     "=", SLOT(SlotAutoAuswertung()), true}},
};

// Kept untranslated because a constant at namespace scope is initialised before a translator can
// be installed; baue_menues translates it through tr_wa on use.
const char* const kDVGWExportStatus = WA_TR(
    "Übertragung der Versorgungsunterbrechungen und der zugehörigen Allgemeinen Netzdaten an die DVGW mittels "
    "XML-Webservice");

// Looks up a text marked with WA_TR at the time of the call. Without a matching translation Qt
// returns the German source text.
QString tr_wa(const char* text) { return QCoreApplication::translate("CUX_Wasser", text); }

void fuege_an(QWidget* ziel, QAction* aktion) { CSektorModulRahmen::haenge_an(ziel, aktion); }

void trenner(QWidget* ziel) { CSektorModulRahmen::haenge_trenner_an(ziel); }

// Reads the setting anew on each call, so the tools toolbar, created later in baue_menues, gets
// the value valid at that moment.
CQString toolbarzustand() { return CQString(gib_sv_wasser_toolbareingeblendet().gib_qwert()); }

bool stoerungsfilter_an() { return !ist_wasser_stoerungsfilter_aus(); }

// Returns a reference so that the constructor and destructor can write the pointer through it. It
// is null until a module registers itself.
CUX_Wasser*& instanz_zeiger()
{
    static CUX_Wasser* modul = nullptr;
    return modul;
}

}  // namespace

CQString gib_wasser_standard_stoeliste()
{
    const QString liste = tr_wa("Störungsliste");
    // arg() replaces both occurrences of %1, so with the German text the result starts with
    // "0;Störungsliste;Störungsliste;Alle;99;".
    return CQString(QStringLiteral("0;%1;%1;Alle;99;116,110,1352,1353,115,1355;48,47::Gelockt,44;2,1,5,6;").arg(liste));
}

// Returns null before the first module is constructed and after the registered one is destroyed,
// so callers have to check.
CUX_Wasser* CUX_Wasser::gib_instanz() { return instanz_zeiger(); }

// Builds in order of dependency: actions first, then the menus and toolbars that take the action
// pointers. baue_menues later empties and refills most of these menus with the same action
// objects.
CUX_Wasser::CUX_Wasser(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt)
    : CSektorModulRahmen(hauptfenster, hauptfensterobjekt), fschluessel(std::make_unique<CWasserSchluessel>())
{
    setObjectName(QStringLiteral("CUX_Wasser"));
    // The first module wins; a further one leaves the registered pointer alone, and the destructor
    // applies the matching test.
    if (!instanz_zeiger()) instanz_zeiger() = this;
    setze_app_modus(2);
    setze_ux_modus(2);
    // Sets the value to E_NEIN on each construction, whatever it held before.
    gib_sv_wasser_druckstufe().setze_wert(E_NEIN);
    if (QMdiArea* mdi = gib_mdi_bereich())
        connect(mdi, &QMdiArea::subWindowActivated, this, &CUX_Wasser::SlotNeuesAktFenster);

    // baue_aktion also stores the new action in the member: the next loop drops the return value,
    // and fa_filter is used right after it.
    auto baue = [this](CQAction* CUX_Wasser::*ziel) { return baue_aktion(*this, kAktionen, ziel, "CUX_Wasser"); };

    // These five must exist before baue_dateimenue runs, since it dereferences the two filter
    // actions without a null test.
    for (CQAction* CUX_Wasser::*a : {&CUX_Wasser::fa_eigenschaften, &CUX_Wasser::fa_stoeliste, &CUX_Wasser::fa_filter,
                                     &CUX_Wasser::fa_netzfilter, &CUX_Wasser::fa_datenabgleich})
        baue(a);
    fa_filter->setCheckable(true);
    fa_netzfilter->setCheckable(true);
    // The file menu only empties itself, so these may live under it.
    if (CMainWindowInterface* fenster = gib_fensterobjekt())
        if (QMenu* datei = fenster->gib_dateimenue())
            for (QAction* a : {static_cast<QAction*>(fa_stoeliste), static_cast<QAction*>(fa_filter),
                               static_cast<QAction*>(fa_netzfilter)})
                a->setParent(datei);

    // Fills the three menu pointers. They are needed by fuelle_transfermenues and, for the submenu
    // entry, by baue_dateimenue.
    erzeuge_transfermenues("CUX_Wasser", fm_datentransfer, fm_import, fm_export);

    baue(&CUX_Wasser::fa_imp_netz);
    baue(&CUX_Wasser::fa_imp_stoerungen);
    baue(&CUX_Wasser::fa_imp_excel);
    baue(&CUX_Wasser::fa_exp_netz);
    baue(&CUX_Wasser::fa_exp_stoerungen);
    fuelle_transfermenues();

    baue_dateimenue();

    // Besides the menu itself, fmb_netze is filled; baue_menues uses it to make the menu visible
    // again.
    fm_netze = erzeuge_sektormenue(tr("Wasser Netze"), fmb_netze);
    for (CQAction* CUX_Wasser::*a : {&CUX_Wasser::fa_vorjahr, &CUX_Wasser::fa_neues_netz, &CUX_Wasser::fa_kopiere_netz,
                                     &CUX_Wasser::fa_loesche_netz, &CUX_Wasser::fa_loesche_netz_stoerungen})
        fuege_an(fm_netze, baue(a));

    fm_stoerungen = erzeuge_sektormenue(tr("Wasser Störungen"), fmb_stoerungen);
    for (CQAction* CUX_Wasser::*a :
         {&CUX_Wasser::fa_neue_stoerung, &CUX_Wasser::fa_kopiere_stoerung, &CUX_Wasser::fa_loesche_stoerung})
        fuege_an(fm_stoerungen, baue(a));
    trenner(fm_stoerungen);

    fm_auswertung = erzeuge_sektormenue(tr("Wasser Auswertung"), fmb_auswertung);
    fuege_an(fm_auswertung, baue(&CUX_Wasser::fa_auswertung));
    fuege_an(fm_auswertung, baue(&CUX_Wasser::fa_autoauswertung));
    // The menu now owns both actions and deletes them with itself. baue_menues does not empty this
    // menu; QMenu::clear() would delete actions that the menu owns and no other widget shows.
    fa_auswertung->setParent(fm_auswertung);
    fa_autoauswertung->setParent(fm_auswertung);

    ftb_netz = erzeuge_sektortoolbar(tr("Wasser-Netze"), "toolWasserBarNetz", toolbarzustand(),
                                     {fa_neues_netz, fa_kopiere_netz, fa_loesche_netz});
    ftb_stoerung = erzeuge_sektortoolbar(tr("Wasser-Störungen"), "toolWasserBarStoe", toolbarzustand(),
                                         {fa_neue_stoerung, fa_kopiere_stoerung, fa_loesche_stoerung});

    // The factory may be unset and may also return null; in both cases the module goes on without
    // a data dock.
    if (const FWasserDatenDock& fabrik = gib_wasser_datendock_fabrik()) {
        fdock = fabrik(hauptfenster);
        if (fdock) lege_datendock_an(fdock->gib_dockwidget());
    }

    fdatum = QDate::currentDate();
    fschluessel->setze_jahr(static_cast<unsigned>(fdatum.year()));
    if (mit_benutzerverwaltung()) fverwaltung = new CWasserVerwaltung(hauptfenster);
}

CUX_Wasser::~CUX_Wasser()
{
    // Clears the pointer only if it refers to this object, so destroying a second module does not
    // unregister the first.
    if (instanz_zeiger() == this) instanz_zeiger() = nullptr;
}

// Empties both menus before filling them, so the constructor and each baue_menues call can use it
// without doubling entries.
void CUX_Wasser::fuelle_transfermenues()
{
    leere_menue(fm_import);
    fuege_an(fm_import, fa_imp_netz);
    trenner(fm_import);
    fuege_an(fm_import, fa_imp_stoerungen);
    trenner(fm_import);
    fuege_an(fm_import, fa_imp_excel);
    leere_menue(fm_export);
    fuege_an(fm_export, fa_exp_netz);
    trenner(fm_export);
    fuege_an(fm_export, fa_exp_stoerungen);
}

// Rebuilds the whole file menu, and does nothing when there is no window object or no file menu.
// The module's own entries go between the two calls to the window's baue_dateimenue, with 0 before
// them and 9 after them.
void CUX_Wasser::baue_dateimenue()
{
    CMainWindowInterface* fenster = gib_fensterobjekt();
    QMenu* datei = fenster ? fenster->gib_dateimenue() : nullptr;
    if (!datei) return;
    leere_menue(datei);
    fenster->baue_dateimenue(0, fa_eigenschaften);
    fuege_an(datei, fa_stoeliste);
    fa_filter->setCheckable(true);
    // The check mark is taken from the current filter state at each rebuild. setChecked() emits
    // toggled() on a change but not triggered().
    fa_filter->setChecked(stoerungsfilter_an());
    fuege_an(datei, fa_filter);
    fa_netzfilter->setCheckable(true);
    fa_netzfilter->setChecked(ist_netzfilter_aktiv());
    fuege_an(datei, fa_netzfilter);
    fuege_an(datei, fa_datenabgleich);
    // The returned id addresses the submenu entry just inserted, so that the next call can give it
    // its icon.
    const int id = fuege_eintrag_ein(datei, tr("Datentransfer"), fm_datentransfer);
    setze_eintrag(datei, id, gib_standard_icon(CQString("data")), tr("Datentransfer"));
    fenster->baue_dateimenue(9, nullptr);
}

// May be called repeatedly: existing menus are emptied and refilled, while the DVGW action and the
// tools toolbar are created on the first call and then kept.
void CUX_Wasser::baue_menues()
{
    fuelle_transfermenues();
    baue_dateimenue();

    // fm_datentransfer is not emptied here, unlike its import and export submenus, so without this
    // test each call would add another DVGW entry.
    if (!fa_dvgw_export) {
        fa_dvgw_export = new CQAction(fm_datentransfer);
        fa_dvgw_export->setText(tr("DVGW-Export"));
        fa_dvgw_export->setStatusTip(tr_wa(kDVGWExportStatus));
        fa_dvgw_export->setWhatsThis(tr_wa(kDVGWExportStatus));
        fuege_an(fm_datentransfer, fa_dvgw_export);
        connect(fa_dvgw_export, &QAction::triggered, this, &CUX_Wasser::SlotDVGWexport);
    }

    // The loop below reuses the same action pointers, so emptying a menu must only detach these
    // actions and not delete them.
    leere_menue(fm_netze);
    if (fmb_netze) fmb_netze->setVisible(true);
    for (CQAction* a : {fa_vorjahr, fa_neues_netz, fa_kopiere_netz, fa_loesche_netz, fa_loesche_netz_stoerungen})
        fuege_an(fm_netze, a);

    leere_menue(fm_stoerungen);
    if (fmb_stoerungen) fmb_stoerungen->setVisible(true);
    for (CQAction* a : {fa_neue_stoerung, fa_kopiere_stoerung, fa_loesche_stoerung}) fuege_an(fm_stoerungen, a);
    // Only the toolbar for the Störungen is refilled here; ftb_netz keeps the actions it got in
    // the constructor.
    if (ftb_stoerung) {
        leere_menue(ftb_stoerung);
        for (CQAction* a : {fa_neue_stoerung, fa_kopiere_stoerung, fa_loesche_stoerung}) fuege_an(ftb_stoerung, a);
    }

    if (fmb_auswertung) fmb_auswertung->setVisible(true);

    // A later call reuses the toolbar, so merke_toolbar registers it once.
    if (ftb_tools) {
        leere_menue(ftb_tools);
    } else {
        ftb_tools = erzeuge_toolbar(tr("Wasser-Tools"), "toolWasserBar", toolbarzustand());
        merke_toolbar(ftb_tools);
    }
    // These are the same action objects as in the file menu, so one setChecked() updates the check
    // mark in both places.
    for (CQAction* a : {fa_stoeliste, fa_filter, fa_netzfilter, fa_datenabgleich}) fuege_an(ftb_tools, a);

    for (const QPointer<CQToolBar>& t : gib_toolbars())
        if (t) t->setEnabled(true);
}

// Copies the filter state into the action and does not change the filter itself. The state is read
// afresh, so the slot needs no argument and can be called at any time.
void CUX_Wasser::SlotFilterStatus()
{
    if (fa_filter) fa_filter->setChecked(stoerungsfilter_an());
}

// Counterpart of SlotFilterStatus for the Netzfilter, using the same query as baue_dateimenue.
void CUX_Wasser::SlotNetzFilterStatus()
{
    if (fa_netzfilter) fa_netzfilter->setChecked(ist_netzfilter_aktiv());
}
