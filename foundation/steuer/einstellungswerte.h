// Typed reads and writes of registered settings by key. The key must name a
// variable of the matching value type; otherwise reads give the not-set
// value (0 for gib_uint/int/double, empty text) and writes change nothing
// and answer false. Scope rules are those of the variable's own accessors.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/ebool.h"

#include <string>
#include <vector>

class CVariableBasis;

// E_NICHT_GESETZT when the key has no yes/no variable.
EBool gib_ebool_einstellung(const std::string& schluessel);
// Yes only when the value is exactly 1.
bool einstellung_ist_ja(const std::string& schluessel);
unsigned gib_uint_einstellung(const std::string& schluessel);
int gib_int_einstellung(const std::string& schluessel);
double gib_double_einstellung(const std::string& schluessel);
// Text settings as stored (password settings give their coded form).
CQString gib_text_einstellung(const std::string& schluessel);

// bool goes to a yes/no setting as 1 or 0; int goes unchanged to an
// unsigned setting (or to an int setting); texts unchanged.
bool setze_einstellung_wert(const std::string& schluessel, const bool& wert);
bool setze_einstellung_wert(const std::string& schluessel, const EBool& wert);
bool setze_einstellung_wert(const std::string& schluessel, const int& wert);
bool setze_einstellung_wert(const std::string& schluessel, const unsigned& wert);
bool setze_einstellung_wert(const std::string& schluessel, const double& wert);
bool setze_einstellung_wert(const std::string& schluessel, const std::string& wert);
bool setze_einstellung_wert(const std::string& schluessel, const CQString& wert);
bool setze_einstellung_wert(const std::string& schluessel, const char* wert);

// The flag that the user may change a setting, for a variable of any value
// type; false (and nothing read or set) for a variable of no setting type.
bool gib_variable_aenderbar(const CVariableBasis* variable, bool& aenderbar);
bool setze_variable_aenderbar(CVariableBasis* variable, bool aenderbar);

// Keys that were read or set by key although no registration defines them, each
// once, in the order of their first read. Reads behave as before (the
// not-set value); the list only makes such reads visible to diagnosis and
// tests.
void merke_unregistrierte_einstellung(const std::string& schluessel);
std::vector<std::string> gib_unregistrierte_einstellungen();
void vergiss_unregistrierte_einstellungen();
