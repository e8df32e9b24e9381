// Network values of the evaluations: identifier 0 to 119, its key
// ("evaln_..."), label, where the network record keeps it (group and
// position), decimal places and whether its column may be summed.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <memory>

class CGGDatensatzBasis;

// Group and identifier marker of a value the network record does not keep.
constexpr int32_t NETZWERT_NICHT_IM_NETZ = 99999999;
// Identifiers below this bound are defined (89, 92 and 111 are gaps).
constexpr uint32_t ANZAHL_NETZWERTE = 120;

// Groups of the network record (gib_netzwert_gruppe).
enum ENetzwertGruppe : int32_t {
    E_NWG_DIREKT = 0,
    E_NWG_NETZ = 1,
    E_NWG_SCHUTZ = 2,
    E_NWG_STATIONEN = 3,
    E_NWG_FELDER = 4,
    E_NWG_KABEL = 5,
    E_NWG_FREILEITUNG = 6,
    E_NWG_TRENNSCHALTER = 7,
    E_NWG_LEISTUNGSSCHALTER = 8,
    E_NWG_TRANSFORMATOR = 9,
    E_NWG_SCHEINLEISTUNG = 10,
    E_NWG_STOERUNGEN = 11,
};

// Decimal places marking a text and a date value.
constexpr int32_t NETZWERT_TEXT = -1;
constexpr int32_t NETZWERT_DATUM = -2;

// The key; empty for a gap or an unknown identifier.
CQString gib_netzwert_schluessel(uint32_t wert);
// The translated label (customer version 23: station, field and cable
// values by their catalogue texts).
CQString gib_wertname(uint32_t wert);
// NETZWERT_NICHT_IM_NETZ for values outside the record and unknown ones.
int32_t gib_netzwert_gruppe(uint32_t wert);
// Position within the group; 0 where there is none.
int32_t gib_netzwert_index(uint32_t wert);
int32_t gib_netzwert_index(int32_t wert);
// Decimal places; NETZWERT_TEXT, NETZWERT_DATUM; 0 for gaps and unknown.
int32_t gib_netzwert_genauigkeit(uint32_t wert);
bool ist_netzwert_summierbar(uint32_t wert);

// The value of the network as a number, read through the process-wide data
// interface without changing its current records; 0 without an interface,
// for an unset value and for a value that is no number.
double gib_netzwert_des_netzes(std::shared_ptr<CGGDatensatzBasis> netz, uint32_t wert);
