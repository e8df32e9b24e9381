// Code tables of the water records that the program fixes: the DVGW W 402
// schema years, the pressure stage of a key, the check categories and the
// damage-location codes in their two families (up to 2012 the network's own
// inventory columns, from the DVGW 2013 schema the columns of its 2013
// inventory records).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

// "DVGW W 402 (A)" 2011, "DVGW W 402 (B)" 2013, 0 for any other name.
int gib_schema_startjahr(const CQString& schema);
// A report year (compared unsigned, so an unset year belongs to both) in the
// schema.
bool ist_wasser_jahr_ab_schema_a(unsigned int jahr);
bool ist_wasser_jahr_ab_schema_b(unsigned int jahr);

// Pressure stages 0 to 5 and 99; 99999999 not given.
// "0" .. "5", "99"; empty for 99999999; anything else logs a warning and
// gives the empty text.
CQString gib_wasser_kz_druckstufe(int stufe);
// "0" .. "5" give 0 .. 5, "9" and "99" give 99, anything else 99999999.
int gib_wasser_druckstufe(const CQString& text);
// Always empty.
CQString gib_wasser_text_druckstufe(int stufe);
// The stage alone when given; else 0 (from <= 0) and each 1 .. 5 within
// from .. to, ascending.
std::vector<int> gib_wasser_druckstufen_liste(int stufe, int von, int bis);

// "Pflicht", "Meldung", "EVU", "Statistik" for 0 .. 3, else "?pn?".
CQString gib_pruefkategorie_text(int kategorie);

// Codes up to 2012: the code names exactly that network column.
bool passt_zur_netzspalte(const CQString& code, unsigned int spalte);
// With mit_2013 the 2013 code of the column, else the old code; empty for a
// column without code.
CQString gib_schadensort_zur_spalte(unsigned int spalte, bool mit_2013);

// Codes of the DVGW 2013 schema. Empties and fills the code-to-column map.
void fuelle_dvgw13_zuordnung();
// The column of the code; an unknown code enters the map with 0.
unsigned int gib_dvgw13_spalte(const CQString& code);
// The first code (ascending) mapped to the column; "???" when none.
CQString gib_dvgw13_schadensort(unsigned int spalte);
// "GG", "DGM", ... of a 2013 column; empty outside the tables.
CQString gib_dvgw13_werkstoff(unsigned int spalte);
// Position digit of a line column ("1" ..); empty otherwise.
CQString gib_dvgw13_klasse(unsigned int spalte);
// "GG" 10 .. "SONST" 100; "1" .. "9" give 0 .. 8; 0 otherwise.
int gib_werkstoff_nummer(const CQString& werkstoff);
// Material text of a material number, with "F+Z " (1001 .. 1999) or
// "H+V " (2001 .. 2999) and " Summe"; gefunden false when the remainder is
// no material number.
CQString gib_werkstoff_text(int nummer, bool& gefunden);
// The first character as a number; 99999999 when it is no digit.
int gib_schadensort_gruppe(const CQString& code);
