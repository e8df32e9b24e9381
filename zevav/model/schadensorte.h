// Names of the damage locations of equipment damages (classic capture
// scheme): the plant group a location belongs to and its catalogue text.
#pragma once

#include <QString>

// "Umspannwerk/Schaltstation", "Netzstation", "Kabelanlage" or "Freileitung"
// (translated) by the location's group; "undefiniert" otherwise.
QString gib_schadensort_gruppe_text(unsigned int schadensort);
// Text of the location's code ("1a" for 1, "1b" for 2, ...) in the catalogue
// "AnlageSchadensort"; "undefiniert" (translated) when the number has no code.
QString gib_schadensort_text(unsigned int schadensort);

// ---- plant numbers of damage-location codes by capture scheme ----
// Plant numbers run from 1 to 79; 99999999 is none. schema_c selects the
// code table of capture scheme C, else the classic one.
int gib_anlagennummer(const QString& code, bool schema_c);
// "" for a number without code in that scheme.
QString gib_anlagencode(int nummer, bool schema_c);
bool ist_umspannwerk(int nummer, bool schema_c);
bool ist_netzstation(int nummer, bool schema_c);
bool ist_kabelanlage(int nummer, bool schema_c);
bool ist_freileitung(int nummer, bool schema_c);
// Plant-type text of the first type test that holds; "undefiniert" else.
QString gib_anlagentyp_text(int nummer, bool schema_c);
// "AnlageSchadensort" text of the number's code; "undefiniert" without code.
QString gib_anlagennummer_text(int nummer, bool schema_c);

// ---- single-number tests (the same in both schemes) ----
bool ist_anlage_3a(int nummer);  // 10
bool ist_anlage_3b(int nummer);  // 11 or 59 to 66
bool ist_anlage_3c(int nummer);  // 12
bool ist_anlage_4d(int nummer);  // 13
bool ist_anlage_4f(int nummer);  // 15
bool ist_anlage_4g(int nummer);  // 16

// ---- position in the station (scheme C: third place of a station code) ----
// Scheme C: a substation or network station code of more than two
// characters with that third character ("5" or "1"); classic scheme: the
// code "2a" (stationsart 5), "1d" or "2d" (stationsart 1).
bool ist_stationsart_5(const QString& code, bool schema_c);
bool ist_stationsart_1(const QString& code, bool schema_c);
// Number of a one-character position code ("1" 1, "A" 2 ... "9" 14);
// 99999999 for any other text.
int gib_ortnummer(const QString& code);
// "" outside 1 to 14.
QString gib_ortcode(int nummer);
// "Ort_UW_ONS" text of the number's code; "undefiniert" without code.
QString gib_ortnummer_text(int nummer);
bool ist_ort_unbekannt(const QString& code);
bool ist_ort_1(const QString& code);
bool ist_ort_A(const QString& code);
bool ist_ort_B_oder_C(const QString& code);
bool ist_ort_K(const QString& code);
bool ist_ort_2_bis_4(const QString& code);
bool ist_ort_5(const QString& code);

// ---- the same under the damage module's capture scheme (read at each
// call, ist_erfassungsschema_c in zevav/model/cschaden.h) ----
int gib_anlagennummer(const QString& code);
QString gib_anlagencode(int nummer);
QString gib_anlagennummer_text(int nummer);
QString gib_anlagentyp_text(int nummer);
bool ist_umspannwerk(int nummer);
bool ist_netzstation(int nummer);
bool ist_kabelanlage(int nummer);
bool ist_freileitung(int nummer);
bool ist_stationsart_5(const QString& code);
bool ist_stationsart_1(const QString& code);
