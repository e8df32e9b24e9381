// Rows of the electricity statistics per differentiation: the codes a
// statistic creates, in creation order, and each code's position number
// (added to a base to give a result row's seq). Built anew at every call
// from the customer version and the key catalogues.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <vector>

// Position of a code that has none.
constexpr uint32_t KEINE_ZEILENPOSITION = 99;

std::vector<int> gib_anlassgruppen_zeilen(const unsigned& spannungsgruppe, const bool& ohne_vu_summen);
uint32_t gib_anlassgruppe_position(const int& code);
std::vector<int> gib_anlass_zeilen(const bool& ohne_vu_summen);
// Customer version 25 and the other Austrian versions answer the code itself
// for an unlisted code, all others 99.
uint32_t gib_anlass_position(const int& code);
std::vector<int> gib_auswirkung_zeilen();
uint32_t gib_auswirkung_position(const int& code);
std::vector<int> gib_fehlerart_zeilen();
uint32_t gib_fehlerart_position(const int& code);
std::vector<CQString> gib_fehlerort_zeilen(const bool& kurz);
uint32_t gib_fehlerort_position(const CQString& code);
std::vector<int> gib_ausfallart_zeilen(const bool& mit_7_bis_9);
uint32_t gib_ausfallart_position(const int& code);
std::vector<int> gib_ausdauer_zeilen();
