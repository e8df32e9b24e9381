// Reader of translation files (".itr", msgid/msgstr pairs). The import
// itself is CI18n::importiere_uebersetzungen (foundation/core/ci18n.h).
#pragma once

#include <iosfwd>
#include <string>

// Reads one physical line into zeile and decodes backslash escapes (\" \'
// \? \\ \a \b \f \n \r \t \v, octal and \x hex). Returns at once when the
// stream is not good. An unknown escape raises a fatal CFehler.
std::istream& get_line(std::istream& ein, std::string& zeile);

// Reads lines until one that is not blank and does not begin with "#";
// false at the end of the input.
bool lese_relevante_zeile(std::istream& ein, std::string& zeile);
