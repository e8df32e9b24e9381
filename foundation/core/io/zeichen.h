// Character counting in UTF-8 texts: fixed-width fields count characters,
// not bytes. A byte that does not start a valid sequence counts as one
// character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Number of characters of text.
std::size_t zeichen_anzahl(const std::string& text);

// Byte offset of every character of text, plus text.size() at the end
// (so the result has zeichen_anzahl(text) + 1 entries).
std::vector<std::size_t> zeichen_positionen(const std::string& text);

// At most anzahl characters from character position pos; "" when pos lies
// at or beyond the end. std::string::npos as anzahl: to the end.
std::string zeichen_teil(const std::string& text, std::size_t pos,
                         std::size_t anzahl = std::string::npos);
