// Text-to-value conversion.
//
// An empty text gives the not-set value (99999999, 99999999.0) unless
// stated. With an ok pointer the functions set it (true on success, false on
// a bad text) and report nothing; without one a bad text is a warning
// through meldung. They never throw. The decimal separator of the settings
// is accepted in numbers.
#pragma once

#include <string>
#include <utility>

// Keyword and its value text.
using TSchluesselEintrag = std::pair<std::string, std::string>;

// Bad text: 0 ("" gives 99999999).
int string_zu_int(std::string text, bool* ok = nullptr);
// "" gives 99999999 with ok false; a bad text (also a negative number or a
// value beyond the unsigned range) 0 with ok false. Never reports.
unsigned int string_zu_uint(const std::string& text, bool& ok);
// "", blanks only and "-" give 99999999.0; ".", "-." give 0.0; bad text
// 99999999.0. Blanks inside are ignored ("1 234,5").
double string_zu_double(std::string text, bool* ok = nullptr);
// "" gives 0.0; the caller's text gets "." in place of the separator.
// Bad text: 100000000 (99999999.0 as float).
float string_zu_float(std::string& text, bool* ok = nullptr);
// Yes: "ja", "true", "1", "t"; no: "nein", "false", "0", "f" (any case).
// Anything else, "" included, is bad: false.
bool string_zu_bool(const std::string& text, bool* ok = nullptr);
// 1 yes, 0 no, 99999999 for "" (no report) and for a bad text.
int string_zu_ebool(std::string text, bool* ok = nullptr);

// Yes/no value of a keyword entry's value text from pos ("ja", "true", "1" /
// "nein", "false", "0", any case); anything else is false with a warning.
bool gib_bool(const TSchluesselEintrag& eintrag, const unsigned int& pos);

// Value of the rest of text from pos (empty at or beyond the end); a bad rest
// is reported.
int gib_int_ab(const std::string& text, const unsigned int& pos);
double gib_double_ab(const std::string& text, const unsigned int& pos);
bool gib_bool_ab(const std::string& text, const unsigned int& pos);
int gib_ebool_ab(const std::string& text, const unsigned int& pos);

// Value of one hexadecimal digit (either case); anything else 0 and a warning.
int hextoi(const char& zeichen);

// Number text test: only digits, ".", "-", "+" and blanks, no blank inside,
// at most two ".", one "-" and one "+". Only ever sets the flags to true.
void pruefe_zahltext(std::string text, bool& ungueltig, bool& hat_punkt);
