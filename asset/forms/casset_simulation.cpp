/*
 * Puts the asset module's menus and actions into the main window and opens its forms from them.
 * The constructor only sets the shared objects and builds the user interface; connecting the
 * databases and running the start-up job are separate calls that follow it. After that, aktiviere
 * and deaktiviere show and hide the same three menus on every sector switch. Slots whose forms
 * work on the quantity database go through pruefe_mengendatenbank first, which also makes that
 * database the current damage database.
 */
#include "asset/forms/casset_simulation.h"

#include "asset/asset_infobasen.h"
#include "asset/asset_kommastellen.h"
#include "asset/cbasismengeobject.h"
#include "asset/clistealterungsmodelle.h"
#include "asset/clistemengeobject.h"
#include "asset/cmengethread.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/ergebnisse/clisteergebnisse.h"
#include "asset/ergebnisse/ctestezufall.h"
#include "asset/forms/cassetsimthread.h"
#include "asset/forms/cassetsimulationeinstellungen.h"
#include "asset/forms/clistesimulationsmodelle.h"
#include "damage/csedatabase.h"
#include "evaluations/chilfesystem.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/db/cbvdatabase.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace {

constexpr int OHNE_ZEITLIMIT = 99999999;
// The same number under which registriere_asset_modul registers the sector start; the two have to
// stay equal.
constexpr int ASSET_MODUL = 5;

void melde_kritisch(const QString& text)
{
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(text));
}

void status(const QString& text) { zeige_statusmeldung(CQString(text), OHNE_ZEITLIMIT); }

}  // namespace

bool verbinde_asset_datenbanken()
{
    // Both are tried, whatever the first gives.
    const bool menge = verbinde_mengendatenbank();
    // Held in its own variable: written directly behind && the second connection would not be
    // attempted after a failure of the first.
    const bool simulation = verbinde_simulationsdatenbank();
    return menge && simulation;
}

// The object has no QObject parent, so the main window does not delete it, while its menus and
// actions are children of that window. A null hauptfenster or fenster is tolerated: the menu bar,
// status bar and File menu steps are then skipped.
CAsset_Simulation::CAsset_Simulation(COVmisc* misc, CVDNmisc* vdnmisc, QMainWindow* hauptfenster,
                                     CMainWindowInterface* fenster)
    : QObject(nullptr), fmisc(misc), fhauptfenster(hauptfenster), ffenster(fenster)
{
    // A null misc or vdnmisc leaves the process-wide instance as it is.
    if (fmisc) {
        COVmisc::setze_instanz(fmisc);
        fmisc->setze_umgebung();
    }
    if (vdnmisc) CVDNmisc::setze_instanz(vdnmisc);
    setze_hauptwidget(fhauptfenster);
    fmdi = gib_mdi_bereich();
    fcat = CQCat::gib_instanz();
    setze_app_modus(ASSET_MODUL);
    erzeuge_daten_interface();
    asset_kommastellen = lies_asset_kommastellen();
    fstatusleiste = fhauptfenster ? fhauptfenster->statusBar() : nullptr;
    if (fmdi) connect(fmdi, &QMdiArea::subWindowActivated, this, &CAsset_Simulation::SlotNeuesAktFenster);

    // Has to exist before setze_dateimenue runs below, because that method hands this action to
    // the main window for the File menu.
    faktion_eigenschaften = new QAction(tr("Eigenschaften"), fhauptfenster);
    faktion_eigenschaften->setIcon(gib_icon_configure());
    faktion_eigenschaften->setStatusTip(tr("Eigenschaften der Anwendung"));
    connect(faktion_eigenschaften, &QAction::triggered, this, &CAsset_Simulation::SlotEigenschaften);
    setze_dateimenue();
    erzeuge_menues();
    // The settings dialog does not exist yet at this point, so this call only loads the
    // catalogues, if they are not there already.
    aktualisiere();
}

CAsset_Simulation::~CAsset_Simulation() = default;

void CAsset_Simulation::erzeuge_menues()
{
    QMenuBar* leiste = fhauptfenster ? fhauptfenster->menuBar() : nullptr;
    // Makes one menu and returns it; the entry in the menu bar goes out through the reference.
    // Without a menu bar the entry stays null, which aktiviere and deaktiviere check for.
    auto menue = [&](const QString& titel, QAction*& leistenaktion) {
        auto* m = new CQMenu(fhauptfenster);
        m->setTitle(titel);
        if (leiste) {
            // Directly before "&Fenster"; at the end while it does not exist.
            QAction* fenstermenue = ffenster ? ffenster->gib_fenstermenue_eintrag() : nullptr;
            // Each menu goes directly before the same entry, so the order of the calls is the
            // order on screen: inserting "Mengengerüst", "Modelle" and "Simulation" in turn leaves
            // them in that sequence, followed by "Fenster".
            leistenaktion = fenstermenue ? leiste->insertMenu(fenstermenue, m) : leiste->addMenu(m);
            leistenaktion->setText(titel);
        }
        return m;
    };
    auto aktion = [&](CQMenu* m, const QString& text, const QString& tooltip, const QString& statustip,
                      void (CAsset_Simulation::*slot)()) {
        auto* a = new QAction(text, fhauptfenster);
        m->addAction(a);
        // With an empty tooltip the action keeps Qt's default, which is derived from its text.
        if (!tooltip.isEmpty()) a->setToolTip(tooltip);
        a->setStatusTip(statustip);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    fmenue_menge = menue(tr("Mengengerüst"), fmenue_menge_aktion);
    faktion_menge = aktion(fmenue_menge, tr("Mengengerüst"), tr("Mengengerüst anzeigen und verwalten"),
                           tr("Mengengerüst anzeigen und verwalten"), &CAsset_Simulation::SlotNeueObjektMenge);
    faktion_export_menge = aktion(fmenue_menge, tr("Export Mengengerüst"), tr("Export Mengengerüst im XML-Format"),
                                  tr("Export Mengengerüst im XML-Format"), &CAsset_Simulation::SlotExportMenge);
    faktion_import_menge = aktion(fmenue_menge, tr("Import Mengengerüst"), tr("Import Mengengerüst aus XML-Format"),
                                  tr("Import Mengengerüst aus XML-Format"), &CAsset_Simulation::SlotImportMenge);
    fmenue_modelle = menue(tr("Modelle"), fmenue_modelle_aktion);
    faktion_alterungsmodelle = aktion(fmenue_modelle, tr("Alterungsmodelle"), QString(),
                                      tr("Alterungsmodelle anzeigen und verwalten"),
                                      &CAsset_Simulation::SlotAlterungsmodelle);
    faktion_kostenmodelle = aktion(fmenue_modelle, tr("Kostenmodelle"), QString(),
                                   tr("Kostenmodelle anzeigen und verwalten"), &CAsset_Simulation::SlotKostenmodelle);
    fmenue_simulation = menue(tr("Simulation"), fmenue_simulation_aktion);
    faktion_simulationen = aktion(fmenue_simulation, tr("Simulationen"), QString(),
                                  tr("Simulationen anzeigen und verwalten"), &CAsset_Simulation::SlotSimulationsmodelle);
    faktion_ergebnisse = aktion(fmenue_simulation, tr("Ergebnisse"), QString(),
                                tr("Simulations-Ergebnisse anzeigen und verwalten"), &CAsset_Simulation::SlotErgebnisse);
    faktion_zufall = aktion(fmenue_simulation, tr("Zufallszahlen"), QString(),
                            tr("Zufallszahlen der Simulation prüfen"), &CAsset_Simulation::SlotZufall);
}

// Runs from the constructor, on every activation and from melde_globale_objekte. Emptying the menu
// before building it keeps repeated calls from piling up entries.
void CAsset_Simulation::setze_dateimenue()
{
    if (!ffenster) return;
    // Emptied, not cleared: the main window owns the entries it adds again.
    if (QMenu* datei = ffenster->gib_dateimenue()) leere_menue(datei);
    ffenster->baue_dateimenue(0, faktion_eigenschaften);
    ffenster->baue_dateimenue(1, nullptr);
}

// Errors in the text catalogues or the operator list are logged and reported, but do not stop the
// start-up. Only the user-management check and the two database connections decide the result.
bool CAsset_Simulation::verbinde_datenbanken()
{
    status(tr("Einlesen FNN Statistik..."));
    const QString statistik = suche_support_datei(QStringLiteral("vdn_statistik.inf"), true, true);
    // When the file is not found the path is empty and the statistics setting is left untouched.
    if (!statistik.isEmpty()) CInfoBasis::setze_statistik_datei(CQString(statistik));
    try {
        lade_infobasen();
        if (fcat) fcat->info(CQString(tr("Textauswahl eingelesen")));
        // Reached only when lade_infobasen has not thrown, so the voltage group catalogue is taken
        // from a completed load.
        if (CVDNmisc* vdn = CVDNmisc::gib_instanz())
            vdn->setze_katalog(EVdnKatalog::Spannungsgruppe, &gib_eingebaute_infobasis("Spannungsgruppe"));
    } catch (CFehlerBasis& fehler) {
        if (fcat) fcat->error(CQString(tr("Fehler beim Lesen der Textauswahl")));
        fehler.melde(true);
    }
    status(QString());

    if (!ist_netzbetreiber_geladen()) {
        status(tr("Einlesen Netzbetreiber..."));
        // Set before the import, so a list that fails to load is not tried again by the next call.
        setze_netzbetreiber_geladen(true);
        try {
            CNetzBetreiberData::importiere_netzbetreiber();
            if (fcat) fcat->info(CQString(QCoreApplication::translate("QObject", "Netzbetreiber eingelesen")));
        } catch (CFehlerBasis& fehler) {
            if (fcat) fcat->error(CQString(tr("Fehler beim Lesen der Netzbereiberliste")));
            fehler.melde(true);
        }
    }

    status(tr("Verbinde Datenbanken der Asset-Simulation"));
    // With user management switched on, its own database must be open first; otherwise neither
    // asset database is even tried.
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        melde_kritisch(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine Verbindung zur "
                          "AssetSim-Datenbank zulässig !"));
        // Not connected: the answer says so; the module opens all the same.
        ::setze_wartecursor(false);
        status(QString());
        return false;
    }
    if (!verbinde_asset_datenbanken()) {
        zeige_protokollfenster();
        ::setze_wartecursor(false);
        if (fcat) fcat->error(CQString(tr("Verbindung zu den Datenbanken der Asset-Simulation fehlgeschlagen")));
        melde_kritisch(tr("Verbindung zur AssetSim-Datenbank fehlgeschlagen"));
        return false;
    }
    ::setze_wartecursor(false);
    status(QString());
    melde_globale_objekte();
    return true;
}

// Has to stay repeatable: on the first successful start it runs at the end of verbinde_datenbanken
// and once more from the sector start function.
void CAsset_Simulation::melde_globale_objekte()
{
    setze_dateimenue();
    if (fmisc) fmisc->lade_umgebung();
    // The quantity inventory's process-wide objects are the module's again.
    setze_globale_objekte(fmisc, CVDNmisc::gib_instanz());
}

void CAsset_Simulation::lade_daten()
{
    status(tr("Daten Einlesen"));
    fstartjob = new CAssetSimThread(gib_hauptwidget());
    // The job is started before exec(), because exec() returns only when the dialog is finished.
    // fstartjob is set just for that time.
    fstartjob->starte(0);
    fstartjob->exec();
    fstartjob = nullptr;
    status(QString());
}

// Counterpart of deaktiviere. The menus are made once in the constructor and from then on only
// shown or hidden, so a switch back needs no rebuilding.
void CAsset_Simulation::aktiviere()
{
    setze_app_modus(ASSET_MODUL);
    setze_dateimenue();
    for (QAction* a : {fmenue_menge_aktion, fmenue_modelle_aktion, fmenue_simulation_aktion})
        if (a) a->setVisible(true);
}

void CAsset_Simulation::deaktiviere()
{
    // The forms are asked to close before the File menu is emptied and the module's menus
    // disappear.
    schliesse_fenster();
    if (ffenster)
        if (QMenu* datei = ffenster->gib_dateimenue()) leere_menue(datei);
    for (QAction* a : {fmenue_menge_aktion, fmenue_modelle_aktion, fmenue_simulation_aktion})
        if (a) a->setVisible(false);
}

void CAsset_Simulation::aktualisiere()
{
    // Comes before the catalogue test, which returns early as soon as the catalogues are loaded;
    // placed after it, the pages would no longer be rebuilt.
    if (feinstellungen) feinstellungen->erzeuge_seiten(true);
    if (asset_infobasen) return;
    // Read once per process; a missing file is reported by the reader.
    lade_asset_infobasen();
}

void CAsset_Simulation::schliesse_fenster()
{
    if (!fmdi) return;
    // subWindowList returns a list by value, so windows that vanish during the loop do not disturb
    // it. The inner widget is asked to close, and its close event can refuse.
    for (QMdiSubWindow* fenster : fmdi->subWindowList())
        if (QWidget* w = fenster->widget()) w->close();
}

void CAsset_Simulation::schliesse_fenster(bool erzwingen)
{
    (void)erzwingen;
    // The flag makes no difference: with true as well, a form that refuses to close stays open.
    schliesse_fenster();
}

void CAsset_Simulation::programmende() { schliesse_fenster(); }

// The dialog is made on first use and kept, so aktualisiere has pages to rebuild only after the
// first call. The page is chosen before exec(), which blocks until the dialog is closed.
void CAsset_Simulation::zeige_eigenschaften(int tab)
{
    if (!feinstellungen) {
        feinstellungen = new CAssetSimulationEinstellungen(fhauptfenster, this, CQString("eigenschaften"));
        if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) feinstellungen->installEventFilter(hilfe);
    }
    feinstellungen->zeige_seite(tab);
    feinstellungen->exec();
}

// Run before each form that needs the quantity database, not once at start-up, because the
// settings page can disconnect it at any time.
bool CAsset_Simulation::pruefe_mengendatenbank()
{
    // Reset first, so that no pointer to an earlier connection is left when the database object is
    // gone.
    fmengenverbindung = nullptr;
    if (CSEDataBase* menge = gib_mengendatenbank()) fmengenverbindung = menge->gib_verbindung();
    if (!fmengenverbindung || !fmengenverbindung->ist_offen()) {
        const QString text = tr("Datenbank Mengengerüst ist nicht verbunden !");
        if (fcat) fcat->error(CQString(tr("Erzeuge Object Menge: %1").arg(text)));
        melde_kritisch(text);
        return false;
    }
    // Set again on every successful check, so the damage code works on the quantity database by
    // the time the form opens.
    setze_schadensdatenbank(gib_mengendatenbank());
    return true;
}

void CAsset_Simulation::SlotNeuesAktFenster(QMdiSubWindow* widget)
{
    // Nothing follows the activated window.
    (void)widget;
}

void CAsset_Simulation::SlotNeueObjektMenge()
{
    if (!pruefe_mengendatenbank()) return;
    auto* liste = new CListeMengeObject(fmisc, CVDNmisc::gib_instanz(), fhauptfenster, CQString("assimenge"),
                                        gib_mengendatenbank(), false);
    liste->zeige_fenster();
}

void CAsset_Simulation::SlotExportMenge()
{
    if (!pruefe_mengendatenbank()) return;
    exportiere_mengengeruest(fmisc, CVDNmisc::gib_instanz(), fhauptfenster);
}

void CAsset_Simulation::SlotImportMenge()
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                              CQString(tr("Die Funktion ist noch nicht realisiert. Verwenden Sie '+'->Import in "
                                          "der Liste Mengengerüst")));
}

// Opens without the check of the quantity database, as do the cost models; the lists of objects,
// simulations and results make that check.
void CAsset_Simulation::SlotAlterungsmodelle()
{
    auto* liste = new CListeAlterungsModelle(fmisc, CVDNmisc::gib_instanz(), fhauptfenster, CQString("assialter"));
    liste->zeige_im_mdi_fenster();
}

void CAsset_Simulation::SlotKostenmodelle()
{
    auto* liste = new CListeKostenModelle(fmisc, CVDNmisc::gib_instanz(), fhauptfenster, CQString("assialter"));
    liste->zeige_im_mdi_fenster();
}

void CAsset_Simulation::SlotSimulationsmodelle()
{
    if (!pruefe_mengendatenbank()) return;
    auto* form = new CListeSimulationsModelle(fmisc, CVDNmisc::gib_instanz(), fhauptfenster, CQString("assialter"));
    form->zeige_fenster();
}

void CAsset_Simulation::SlotErgebnisse()
{
    if (!pruefe_mengendatenbank()) return;
    auto* liste = new CListeErgebnisse(fmisc, CVDNmisc::gib_instanz(), fhauptfenster, CQString("assialter"));
    liste->zeige_im_mdi_fenster();
}

void CAsset_Simulation::SlotEigenschaften() { zeige_eigenschaften(-1); }

void CAsset_Simulation::SlotZufall()
{
    auto* ansicht = new CTesteZufall(fmisc, CVDNmisc::gib_instanz(), fhauptfenster, CQString("zufall"));
    ansicht->zeige_im_fenster();
}
