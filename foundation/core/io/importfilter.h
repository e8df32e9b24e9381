#pragma once

#include <string>

class CVariableBasis;

// Filters of the control-file import. Modes: 1 = only what passes the scope
// test, 2 = only what fails it, any other value = everything.

// Cuts the line before the first "!" that is not preceded by a backslash.
void entferne_kommentar(std::string& zeile);
// Whether a registered variable takes part (scope test ist_steuerbereich).
bool variable_passt(const CVariableBasis& variable, int modus);
// Whether an unregistered key takes part; `art` receives 1 when the key
// passes the section test, else 2.
bool schluessel_passt(const std::string& schluessel, int modus, int* art = nullptr);
