// The asset module's key catalogues, read once per process from
// "asset_simulation.inf": the evaluation kinds of a single result (mode 1)
// and of an overall result (mode 2), the renewal strategies and the aging
// curve kinds. The module object loads them at its first refresh; until
// then (and when the file cannot be read) they are null or empty.
#pragma once

#include "evaluations/cdyninfobasis.h"

extern const char* const ASSET_KATALOGDATEI;

// Null until lade_asset_infobasen made them.
extern CDynInfoBasisListe* asset_infobasen;
extern CDynInfoBasis* info_simu_auswertungen_1;
extern CDynInfoBasis* info_simu_auswertungen_2;
extern CDynInfoBasis* info_simu_erneuerungsstrategie;
extern CDynInfoBasis* info_alterungskurve;

// Creates the list and the four catalogues once and reads them from the
// file; a later call does nothing. True when this call read all of them.
bool lade_asset_infobasen();
