// The checks of a supply-restoration stage take their messages from the
// rule sets of the fault checks, which are loaded above this layer.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>

// The rule text of a code in a rule set of the fault checks, with its
// placeholders %1, %2 ...; the empty text for a code the set does not hold.
using FStoerungsregel = std::function<CQString(int art, const CQString& code)>;
// Registered by the rule sets; without it every rule text is empty.
void setze_stoerungsregel_text(FStoerungsregel funktion);

// Code, " : ", the rule text with the placeholders filled in order, and the
// four characters "\n\n".
CQString gib_stoerungsregel_meldung(int art, const CQString& code, const QStringList& werte);
