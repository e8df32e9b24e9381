/*
 * Holds the asset module's key catalogues as global pointers and fills them from one catalogue
 * file on the first call.
 */
#include "asset/asset_infobasen.h"

const char* const ASSET_KATALOGDATEI = "asset_simulation.inf";

CDynInfoBasisListe* asset_infobasen = nullptr;
CDynInfoBasis* info_simu_auswertungen_1 = nullptr;
CDynInfoBasis* info_simu_auswertungen_2 = nullptr;
CDynInfoBasis* info_simu_erneuerungsstrategie = nullptr;
CDynInfoBasis* info_alterungskurve = nullptr;

bool lade_asset_infobasen()
{
    // The list pointer doubles as the "already done" mark. It stays set after a failed read too,
    // so a second call does not try again, and false can mean either case.
    if (asset_infobasen) return false;
    // Made once and kept for the program's run.
    asset_infobasen = new CDynInfoBasisListe();
    // Both evaluation catalogues use the same name and differ only in the mode, 1 or 2.
    info_simu_auswertungen_1 = new CDynInfoBasis(asset_infobasen, CQString("SimuAuswertungen"), 1);
    info_simu_auswertungen_2 = new CDynInfoBasis(asset_infobasen, CQString("SimuAuswertungen"), 2);
    info_simu_erneuerungsstrategie = new CDynInfoBasis(asset_infobasen, CQString("SimuErneuerungsstrategie"), 0);
    info_alterungskurve = new CDynInfoBasis(asset_infobasen, CQString("Alterungskurve"), 0);
    return lade_katalogdatei(asset_infobasen, CQString(ASSET_KATALOGDATEI));
}
