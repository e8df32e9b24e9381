#include "asset/forms/asset_registrierung.h"

#include "asset/forms/casset_simulation.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "zevav/model/cvdnmisc.h"

namespace {

CAsset_Simulation*& modul_zeiger()
{
    static CAsset_Simulation* modul = nullptr;
    return modul;
}

// The order the module object expects of the main window: made once (with
// the misc object's data saved first), its databases connected, the
// start-up job run unless the window is still being set up, the shared
// objects made current; activated on every switch.
CSektorModul* starte_asset_modul(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool anlauf)
{
    (void)flag;
    CAsset_Simulation*& modul = modul_zeiger();
    if (!modul) {
        COVmisc* misc = COVmisc::gib_instanz();
        misc->lade_umgebung();
        modul = new CAsset_Simulation(misc, CVDNmisc::gib_instanz(), hauptfenster, fenster);
        if (modul->verbinde_datenbanken()) {
            if (!anlauf) modul->lade_daten();
            modul->melde_globale_objekte();
        }
    }
    modul->aktiviere();
    return modul;
}

}  // namespace

void registriere_asset_modul() { setze_sektorstart(5, &starte_asset_modul); }

CAsset_Simulation* gib_asset_modul() { return modul_zeiger(); }
