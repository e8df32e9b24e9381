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
