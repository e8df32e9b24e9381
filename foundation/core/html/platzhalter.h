// Placeholders of page templates and the check number of page links.
#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

// Replaces, line by line and entry by entry in key order, every occurrence
// of a key by its value. The search goes on behind the inserted value, so a
// value that holds its own key is inserted once per occurrence and the
// operation ends; keys of later entries are also found inside values put in
// by earlier ones. Empty keys are skipped.
void ersetze_platzhalter(const std::map<std::string, std::string>& platzhalter,
                         std::vector<std::string>& zeilen);

// The check number of the current local time as decimal text:
// (tm_year) * 100000 + tm_yday * 10000 + tm_hour * 3600 + tm_min * 60 + tm_sec,
// computed in 32-bit arithmetic.
std::string gib_pruefzahl();
// The same for a given point in time (taken as local time).
std::string gib_pruefzahl(std::time_t zeitpunkt);
// Other name of gib_pruefzahl().
std::string gib_pruefwert();
