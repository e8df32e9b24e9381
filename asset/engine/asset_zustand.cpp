/*
 * Holds the module's shared state in function-local statics, which are created on first use and so
 * do not depend on the initialization order of other files. Each database has a state object with
 * its connection and switches, and separately a pointer to its layer. The connect and disconnect
 * routines change both, while the query functions only look at them.
 */
#include "asset/engine/asset_zustand.h"

#include "asset/engine/cassetsimulationdatabase.h"

#include "asset/engine/asset_einstellungen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/einstellungswerte.h"

int lies_asset_kommastellen()
{
    // Called for its side effect: the variable must exist before its value is read by key.
    gib_sv_assetsimulation_alterungsmodelle_kommastellen();
    const int wert = gib_int_einstellung("/AssetSimulation/Alterungsmodelle/Kommastellen");
    // A stored 4 gives 4, while 0 or -2 gives 9. The result also goes into the shared
    // asset_kommastellen, so a changed setting takes effect there only after another call.
    asset_kommastellen = wert > 0 ? wert : 9;
    return asset_kommastellen;
}

namespace {

bool ist_offen(const CAssetDatenbankZustand& zustand)
{
    return zustand.verbindung && zustand.verbindung->ist_offen();
}

// Returns the pointer by reference so that getter and setter work on the same static.
CAssetSimulationDataBase*& simulationsschicht()
{
    static CAssetSimulationDataBase* db = nullptr;
    return db;
}

CSEDataBase*& mengenschicht()
{
    static CSEDataBase* db = nullptr;
    return db;
}

}  // namespace

CAssetDatenbankZustand& gib_simulationsdatenbank_zustand()
{
    static CAssetDatenbankZustand zustand;
    return zustand;
}

CAssetDatenbankZustand& gib_mengendatenbank_zustand()
{
    static CAssetDatenbankZustand zustand;
    return zustand;
}

bool ist_simulationsdatenbank_verbunden() { return ist_offen(gib_simulationsdatenbank_zustand()); }
bool ist_mengendatenbank_verbunden() { return ist_offen(gib_mengendatenbank_zustand()); }

bool gib_autotest_simulationsdatenbank() { return gib_simulationsdatenbank_zustand().autotest; }
void setze_autotest_simulationsdatenbank(bool an) { gib_simulationsdatenbank_zustand().autotest = an; }
bool gib_autotest_mengendatenbank() { return gib_mengendatenbank_zustand().autotest; }
void setze_autotest_mengendatenbank(bool an) { gib_mengendatenbank_zustand().autotest = an; }

CAssetSimulationDataBase* gib_asset_simulation_datenbank() { return simulationsschicht(); }
// Sets two registrations together, the one here and the one behind setze_asset_datenbank; null
// clears both. The previous layer is not deleted.
void setze_asset_simulation_datenbank(CAssetSimulationDataBase* datenbank)
{
    simulationsschicht() = datenbank;
    setze_asset_datenbank(datenbank);
}
CSEDataBase* gib_mengendatenbank() { return mengenschicht(); }
void setze_mengendatenbank(CSEDataBase* datenbank) { mengenschicht() = datenbank; }
