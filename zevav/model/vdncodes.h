// The five attributes of a network key by the FNN/VDN statistics (voltage
// group, network type, star-point treatment, earth-fault capture, earth
// wire): their enumerations, their one-character VDN codes (the stored form
// in the database and the XML files) and their texts. 99999999 is "not set"
// in every enumeration; codes are compared exactly.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <string>

enum ESpannungsgruppe : int {
    E_SPG_0_4KV = 0,
    E_SPG_10KV = 1,
    E_SPG_20KV = 2,
    E_SPG_30KV = 3,
    E_SPG_60KV = 4,
    E_SPG_110KV = 5,
    E_SPG_220KV = 6,
    E_SPG_380KV = 7,
    E_SPG_EBENE_NS = 10,
    E_SPG_EBENE_MS = 11,
    E_SPG_EBENE_HS = 12,
    E_SPG_EBENE_HOES = 13,
    E_SPG_ALLE = 20,
    E_SPG_GESAMT = 21,
    E_SPG_MEHRERE = 22,
    E_SPG_KEINE_AUSWIRKUNGEN = 23,
    E_SPG_KRAFTWERK = 24,
    E_SPG_NICHT_GESETZT = 99999999
};

enum ENetzart : int {
    E_NETZART_FREILEITUNG = 0,
    E_NETZART_GEMISCHT = 1,
    E_NETZART_KABEL = 2,
    E_NETZART_GESAMT = 4,
    E_NETZART_NICHT_GESETZT = 99999999
};

enum EErdschlusserfassung : int {
    E_ERDSCHLUSS_KEINE = 0,
    E_ERDSCHLUSS_TEILWEISE = 1,
    E_ERDSCHLUSS_VOLLSTAENDIG = 2,
    E_ERDSCHLUSS_KEINE_ANGABE = 3,
    E_ERDSCHLUSS_GESAMT = 4,
    E_ERDSCHLUSS_NICHT_GESETZT = 99999999
};

// Codes "1", "2", "3".
enum EErdseil : int {
    E_ERDSEIL_1 = 0,
    E_ERDSEIL_2 = 1,
    E_ERDSEIL_3 = 2,
    E_ERDSEIL_NICHT_GESETZT = 99999999
};

enum ESternpunkt : int {
    E_STERNPUNKT_KEINE_ANGABE = 0,
    E_STERNPUNKT_ISOLIERT = 1,
    E_STERNPUNKT_KOMPENSIERT = 2,
    E_STERNPUNKT_NIEDEROHMIG = 3,
    E_STERNPUNKT_KURZZEITIG_GEERDET = 4,
    // Evaluation groupings without a code.
    E_STERNPUNKT_KOMP_ISO = 5,
    E_STERNPUNKT_1_2_4 = 6,
    E_STERNPUNKT_GESAMT = 7,
    E_STERNPUNKT_NICHT_GESETZT = 99999999
};

// ---- voltage group ----
// "0".."7", "A", "M", "N", "K"; "" and " " give 99999999; any other text
// throws a CFehler (FATALER FEHLER) naming the text.
ESpannungsgruppe gib_vdn_spannungsgruppe(const std::string& code);
// 99999999 gives ""; a group without a code logs a warning and gives "".
std::string gib_vdn_spannungsgruppe_code(const ESpannungsgruppe& gruppe);
// " .4" (" < 1" with the scheme-I switch), " 10" ... "380"; customer
// version 23 uses 12/24/69/115/230 kV.
CQString gib_spannung_text(const ESpannungsgruppe& gruppe);
// The same text as UTF-8.
std::string gib_spannung_text_string(const ESpannungsgruppe& gruppe);
// " .4 kV", "10 kV" ...
CQString gib_spannung_text_kv(const ESpannungsgruppe& gruppe);
// The voltage text with "kV" under the name the fault record uses.
inline CQString gib_spannungsgruppe_text(const ESpannungsgruppe& gruppe) { return gib_spannung_text_kv(gruppe); }
// Rated equipment voltage ("1 kV" ... "420 kV"); "??" for other values.
CQString gib_bemessungsspannung_text(const ESpannungsgruppe& gruppe);
// Nominal voltage in kV; -1 for groups without one.
double gib_nennspannung_kv(const ESpannungsgruppe& gruppe);
// Level 10 (low) to 13 (extra-high); group 4 is high voltage only with the
// flag; values without a level come back unchanged.
int gib_spannungsebene(const ESpannungsgruppe& gruppe, bool hs_ab_60kv);
// Voltage level 10 to 13 of a voltage group or level for a report year,
// by customer version; 99999999 for a value without level.
unsigned gib_spannungsebene_zu_gruppe(unsigned gruppe, int jahr);
// Groups 0 to 3.
bool ist_spannungsgruppe_bis_30kv(const ESpannungsgruppe& gruppe);

// ---- network type ----
// "1", "2", "3" give 0, 1, 2; everything else 99999999.
ENetzart gib_vdn_netzart(const std::string& code);
// 0, 1, 2 give "1", "2", "3"; everything else "".
std::string gib_vdn_netzart_code(const ENetzart& netzart);
CQString gib_netzart_bezeichnung(const ENetzart& netzart);
CQString gib_netzart_beschreibung(const ENetzart& netzart);

// ---- earth-fault capture ----
EErdschlusserfassung gib_vdn_erdschluss(const std::string& code);
// 99999999 gives "", values without a code "?".
std::string gib_vdn_erdschluss_code(const EErdschlusserfassung& erdschluss);
CQString gib_erdschluss_bezeichnung(const EErdschlusserfassung& erdschluss);
CQString gib_erdschluss_auswertungstext(const EErdschlusserfassung& erdschluss);

// ---- earth wire ----
EErdseil gib_vdn_erdseil(const std::string& code);
std::string gib_vdn_erdseil_code(const EErdseil& erdseil);

// ---- star-point treatment ----
// "0".."4"; "" gives 99999999; any other text logs a warning and gives 0.
ESternpunkt gib_vdn_sternpunkt(const std::string& code);
// 0..4 and 99999999 (""); any other value throws a CFehler
// (PROGRAMMIERFEHLER).
std::string gib_vdn_sternpunkt_code(const ESternpunkt& sternpunkt);
// "KA", "IS", "KO", "NO", "KE"; errors as gib_vdn_sternpunkt_code.
std::string gib_sternpunkt_kuerzel(const ESternpunkt& sternpunkt);
CQString gib_sternpunkt_bezeichnung(const ESternpunkt& sternpunkt);
CQString gib_sternpunkt_beschreibung(const ESternpunkt& sternpunkt);
CQString gib_sternpunkt_kurztext(const ESternpunkt& sternpunkt);
CQString gib_sternpunkt_auswertungstext(const ESternpunkt& sternpunkt);
// The short text under the name the fault record uses.
inline CQString gib_sternpunkt_text(const ESternpunkt& sternpunkt) { return gib_sternpunkt_kurztext(sternpunkt); }

// ---- category match of the equipment statistics ----
// Equal, or either is the all-value 9.
bool passt_kabelisolierung(const int& a, const int& b);
