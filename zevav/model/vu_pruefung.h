// The checks of a supply-restoration stage take their messages from the
// rule sets of the fault checks (CStoerungen).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

// Code, " : ", the rule text with the placeholders filled in one pass, and
// the four characters "\n\n"; a rule the set lacks is logged and leaves
// code and end only.
CQString gib_stoerungsregel_meldung(int art, const CQString& code, const QStringList& werte);
