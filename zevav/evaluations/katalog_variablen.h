// Evaluation variables: the attributes an evaluation breaks its results down
// by; their labels are the headings of the leading result columns.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/katalog_typen.h"

// Variables 0 .. 41.
constexpr unsigned int VARIABLEN_ANZAHL = 42;

// Key ("evarn_...", "evars_", ...); "?var" for an unknown variable.
CQString gib_variablen_schluessel(unsigned int variable);
// The variable with exactly that key; KATALOG_UNDEFINIERT if none.
unsigned int gib_variable_zum_schluessel(const CQString& schluessel);
// Translated label, may hold "\n"; "?var" (untranslated) when unknown.
CQString gib_variablen_text(unsigned int variable);
// The label with every line feed deleted (not replaced by a blank).
CQString gib_variablen_text_einzeilig(unsigned int variable);
// 0 for the whole-number columns (year, week, quarter, half-year, number,
// day), -1 (text) for every other variable.
int gib_variablen_genauigkeit(unsigned int variable);
