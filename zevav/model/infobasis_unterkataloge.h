// Built-in fault-location sub-catalogues that the catalogue refinement
// appends to "Fehlerort_A"/"Fehlerort_DE_A" (class A), "Fehlerort_B"/
// "Fehlerort_DE_B" (class B) and "Fehlerort_I" (class I), by customer
// version.
#pragma once

#include "zevav/model/cinfobasis.h"

#include <QStringList>

#include <set>

enum class EStationsSchema {
    B,  // kinds and insulations numbered "#n" on from the group counter
    I,  // kinds "#" + kind code, insulations "#" + kind code + counter
};

// Appends one station-fault group: the top entry, under it the kinds, under
// each kind its allowed insulations (pair kind code + insulation code in
// erlaubte_paare) and under each of those the station parts (codes kind +
// insulation + part). teile_kurz runs in step with teile. gruppenzaehler is
// advanced also for insulations that are not allowed.
void haenge_stationsgruppe_an(CInfoBasis& klasse, const CQString& gruppencode, const CQString& oberster_text,
                              const CInfoPaarListe& arten, const CInfoPaarListe& isolationen,
                              const CInfoPaarListe& teile, const QStringList& teile_kurz,
                              const std::set<CQString>& erlaubte_paare, EStationsSchema schema,
                              int& gruppenzaehler);

// Class A: overhead-line and cable refinements of customer versions 2, 20,
// 17 and 43.
void haenge_fehlerorte_klasse_a_an(CInfoBasis& klasse);
// Class B: station groups "Stationsfehler" and "Stationsfehler2", then the
// overhead-line and cable parts of customer versions 2, 20, 16, 43 and 17;
// nothing but the debug line for customer version 23.
void haenge_fehlerorte_klasse_b_an(CInfoBasis& klasse, int& gruppenzaehler);
// Class I: one station group and the cable parts, every customer version.
void haenge_fehlerorte_klasse_i_an(CInfoBasis& klasse, int& gruppenzaehler);
