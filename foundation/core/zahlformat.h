// Number formatting: integers and floating-point numbers as fixed-width
// fields, line fields and the small formatters.
//
// A field of a given width is filled; a floating-point number that does not
// fit becomes a star fill, an integer keeps all its digits. The not-set value
// 99999999 is written as "-" at the right edge. Refusals are warnings
// through meldung; nothing here throws.
#pragma once

#include <string>

// Integers, right-aligned in breite (0..99; 0 = the plain number).
std::string itoa(const int& zahl, const int& breite = 0);
std::string itoa(const unsigned int& zahl, const int& breite = 0);
std::string itoa(const long& zahl, const int& breite = 0);
std::string itoa(const unsigned long& zahl, const int& breite = 0);
std::string itoa(const long long& zahl, const int& breite = 0);
std::string itoa(const unsigned long long& zahl, const int& breite = 0);

// Leading blanks of the unsigned itoa text become "0" (42, 5 -> "00042").
std::string itoa_mit_nullen(const unsigned int& zahl, const int& breite);

// Floating point in breite (0..399). nachkommastellen < 0: chosen by the
// function. art 1 exponential, 2 fixed point, other values automatic.
std::string itoa(const double& zahl, const int& breite = 0, const int& nachkommastellen = -1,
                 const int& art = 0);
std::string dtoa_exponential(const double& zahl, const int& breite,
                             const int& nachkommastellen);
std::string dtoa_fixkomma(const double& zahl, const int& breite, const int& nachkommastellen);

// One printf conversion %#T.NC (C: E for art 1, f for art 2, else G).
// Below schwellwert (magnitude) nullstring is returned (null: "").
// nan_leer / undef_leer == 1: NaN / not-set give the empty text.
std::string ftoa(const double& zahl, const int& gesamtstellen, const int& nachkommastellen,
                 const int& art, const double& schwellwert, const char* nullstring,
                 const int& nan_leer, const int& undef_leer);
// The same into ergebnis; true when the number was printed by the
// conversion, false for a replacement text.
bool ftoa(const double& zahl, const int& gesamtstellen, const int& nachkommastellen,
          const int& art, const double& schwellwert, const char* nullstring,
          const int& nan_leer, const int& undef_leer, std::string& ergebnis);

// ftoa with threshold 0 and "0.0"; modus 2: decimals = min(max_nachkommastellen,
// gib_nachkommastellen(zahl)). Trimmed at both ends unless ohne_trimmen.
std::string ftoa_mit_modus(const double& zahl, const int& gesamtstellen,
                           const int& nachkommastellen, const int& max_nachkommastellen,
                           const int& modus, const int& art, const bool& ohne_trimmen,
                           const int& nan_leer, const int& undef_leer);
// Trims only when the number was printed; returns ftoa's flag.
bool ftoa_mit_modus(const double& zahl, const int& gesamtstellen, const int& nachkommastellen,
                    const int& max_nachkommastellen, const int& modus, const int& art,
                    const bool& ohne_trimmen, const int& nan_leer, const int& undef_leer,
                    std::string& ergebnis);

// Appends itoa(zahl, breite) padded or cut to gesamtbreite (0: unchanged).
// gesamtbreite < breite: warning and "*", "**" or "***" appended.
void string_plus_int(std::string& zeile, const int& zahl, const int& breite,
                     const int& gesamtbreite);
// As string_plus_int; the field is empty when schwellwert != 0 and
// |zahl| <= schwellwert. nachkommastellen <= 0: automatic.
void string_plus_double(std::string& zeile, const double& zahl, const int& breite,
                        const int& gesamtbreite, const double& schwellwert,
                        const int& nachkommastellen);

// art 1 "t"/"f", 2 "true"/"false", 3 "ja"/"nein", else "1"/"0".
std::string bool_zu_string(const bool& wert, const int& art);
// "" for 99999999, else bool_zu_string(wert == 1, art).
std::string ebool_zu_string(const int& wert, const int& art);

// '0'..'9', 'A'..'F'; above 15 a warning and '0'.
char itohex(const unsigned int& ziffer);

// Halves away from zero; 99999999.0 gives 99999999.
int runde_int(const double& wert);

// Smallest i in 0..12 for which wert * 10^i is whole (12 when none).
int gib_nachkommastellen(double wert);
