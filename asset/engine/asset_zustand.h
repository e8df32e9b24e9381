// Process-wide state of the asset module: the decimal places of aging-model
// values and, per database (simulation and quantity), its connection, its
// layer, its SQL debug level and its automatic table check. Nothing of it
// is stored; the connect and disconnect of asset_verbindungen.h set it.
#pragma once

#include "asset/asset_kommastellen.h"

#include <memory>

class CAssetSimulationDataBase;
class CCDataBase;
class CSEDataBase;

// "/AssetSimulation/Alterungsmodelle/Kommastellen" when above 0, else 9.
int lies_asset_kommastellen();

// The state of one database. The connection is owned here; the layer, once
// made, lives until the program ends.
struct CAssetDatenbankZustand {
    std::unique_ptr<CCDataBase> verbindung;
    int sql_debug = 0;
    bool autotest = false;
};

CAssetDatenbankZustand& gib_simulationsdatenbank_zustand();
CAssetDatenbankZustand& gib_mengendatenbank_zustand();

// Connection there and open.
bool ist_simulationsdatenbank_verbunden();
bool ist_mengendatenbank_verbunden();

bool gib_autotest_simulationsdatenbank();
void setze_autotest_simulationsdatenbank(bool an);
bool gib_autotest_mengendatenbank();
void setze_autotest_mengendatenbank(bool an);

// The layers, null before their first connect.
CAssetSimulationDataBase* gib_asset_simulation_datenbank();
void setze_asset_simulation_datenbank(CAssetSimulationDataBase* datenbank);
CSEDataBase* gib_mengendatenbank();
void setze_mengendatenbank(CSEDataBase* datenbank);
