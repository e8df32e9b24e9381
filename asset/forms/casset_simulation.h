// The asset simulation in the main window: the module object of sector 5.
// It adds the menus "Mengengerüst", "Modelle" and "Simulation" and the
// "Eigenschaften" entry of the File menu, connects the module's two
// databases once, loads its catalogues once, opens its forms in the MDI area
// and owns its settings dialog. The main window drives it as a CSektorModul.
#pragma once

#include "foundation/shell/hauptfenster_dienste.h"

#include <QObject>

#include <cstdint>

class CAssetSimThread;
class CAssetSimulationEinstellungen;
class CCDataBase;
class CMainWindowInterface;
class COVmisc;
class CQCat;
class CQMenu;
class CVDNmisc;
class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;

class CAsset_Simulation : public QObject, public CSektorModul {
    Q_OBJECT
public:
    // misc and vdnmisc become the process-wide objects; hauptfenster is the
    // parent of the module's menus, actions, forms and settings dialog.
    CAsset_Simulation(COVmisc* misc, CVDNmisc* vdnmisc, QMainWindow* hauptfenster, CMainWindowInterface* fenster);
    ~CAsset_Simulation() override;

    // Start-up connection step: catalogues, operator list, both databases.
    // True when the module can work on.
    bool verbinde_datenbanken();
    // The start-up job, modally.
    void lade_daten();
    // After connecting: the module's shared objects made current for the
    // quantity inventory.
    void melde_globale_objekte();
    // Start and close function of the sector switch.
    void aktiviere();
    void deaktiviere();
    // Rebuilds the settings dialog's pages (when it exists) and loads the
    // catalogues once.
    void aktualisiere();
    // Asks every form of the MDI area to close.
    void schliesse_fenster();
    void programmende();
    // Shows the settings dialog; -1 keeps its current tab.
    void zeige_eigenschaften(int tab);
    // The quantity database there and open; else the message and false.
    bool pruefe_mengendatenbank();
    // The File menu of the asset sector.
    void setze_dateimenue();

    // --- CSektorModul
    void schliesse_modus() override { deaktiviere(); }
    void schliesse_fenster(bool erzwingen) override;
    void beim_programmende() override { programmende(); }
    void setze_ende_angefordert(bool ende) override { fende = ende ? 1 : 0; }
    bool ist_ende_angefordert() const override { return fende != 0; }
    void aktualisiere_einstellungsseiten() override { aktualisiere(); }

    QAction* gib_eigenschaften_aktion() const { return faktion_eigenschaften; }
    CQMenu* gib_mengenmenue() const { return fmenue_menge; }
    CQMenu* gib_modellmenue() const { return fmenue_modelle; }
    CQMenu* gib_simulationsmenue() const { return fmenue_simulation; }
    CAssetSimulationEinstellungen* gib_einstellungen() const { return feinstellungen; }
    QMainWindow* gib_hauptfenster() const { return fhauptfenster; }
    COVmisc* gib_misc() const { return fmisc; }

protected slots:
    void SlotNeuesAktFenster(QMdiSubWindow* widget);
    void SlotNeueObjektMenge();
    void SlotExportMenge();
    void SlotImportMenge();
    void SlotAlterungsmodelle();
    void SlotKostenmodelle();
    void SlotSimulationsmodelle();
    void SlotErgebnisse();
    void SlotEigenschaften();
    void SlotZufall();

private:
    void erzeuge_menues();

    COVmisc* fmisc = nullptr;
    CQCat* fcat = nullptr;
    QMainWindow* fhauptfenster = nullptr;
    QMdiArea* fmdi = nullptr;
    CAssetSimThread* fstartjob = nullptr;
    CAssetSimulationEinstellungen* feinstellungen = nullptr;
    QAction* faktion_eigenschaften = nullptr;
    CQMenu* fmenue_menge = nullptr;
    QAction* fmenue_menge_aktion = nullptr;
    QAction* faktion_menge = nullptr;
    QAction* faktion_export_menge = nullptr;
    QAction* faktion_import_menge = nullptr;
    CQMenu* fmenue_modelle = nullptr;
    QAction* fmenue_modelle_aktion = nullptr;
    QAction* faktion_alterungsmodelle = nullptr;
    QAction* faktion_kostenmodelle = nullptr;
    CQMenu* fmenue_simulation = nullptr;
    QAction* fmenue_simulation_aktion = nullptr;
    QAction* faktion_simulationen = nullptr;
    QAction* faktion_ergebnisse = nullptr;
    QAction* faktion_zufall = nullptr;
    QStatusBar* fstatusleiste = nullptr;
    uint8_t fende = 0;
    CCDataBase* fmengenverbindung = nullptr;
    CMainWindowInterface* ffenster = nullptr;
};

// Connects the quantity database and then the simulation database (both
// are always tried); true when both are connected.
bool verbinde_asset_datenbanken();
