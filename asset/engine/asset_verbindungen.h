// Connect and disconnect of the asset module's two databases from their
// settings: the simulation database (CAssetSimulationDataBase) and the
// quantity database (a CSEDataBase of its own). A connect creates missing
// tables and checks them; only a database that passes counts as connected.
#pragma once

class CAssetVerbindungen {
public:
    static const char* kontext() { return "CAssetVerbindungen"; }
};

bool verbinde_simulationsdatenbank();
void trenne_simulationsdatenbank();
bool verbinde_mengendatenbank();
void trenne_mengendatenbank();
