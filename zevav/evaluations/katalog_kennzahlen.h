// Variables of the reliability key figures (0 to 47): identifier and
// column heading with unit.
#pragma once

#include "foundation/steuer/cqstring.h"

// "evalz_..." identifier; "?VAR?" above 47.
CQString gib_kenngroesse_variable(const unsigned& nummer);
// Translated heading (context "QObject"); "?zv?" outside 0 to 47.
CQString gib_kenngroesse_ueberschrift(const int& nummer);
