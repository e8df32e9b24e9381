// Shared pieces of the fault statistics: the force-majeure choice (the
// entry of the settings block with its options by customer variant, the
// rule its current text selects, whether a fault passes the rule) and the
// log line of a fault that failed during a run.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

class CBasisAuswertungen;
class CSt_base;

// Rules: 1 all faults, 0 without force majeure, 9 only force majeure,
// 2/3/4/5 only the force-majeure code 2 (storm), 3 (authority order),
// 4 (flood), 9 (other).
namespace hoehere_gewalt {

constexpr int ALLE = 1;

// Appends entry 51 (kind 5, not ticked) with the options 52 and 143, then
// 155, 156, 157 (and 160 with mit_sonstiges) unless the customer variant
// is Austrian other than 25.
void fuege_einstellung_an(CBasisAuswertungen& auswertung, bool mit_sonstiges);
// The rule of the entry's current text; bisher when the text names none.
int gib_regel(const CQString& text, int bisher);
// The entry ids that carry the choice.
bool ist_einstellung(unsigned int kennung);
bool passt(const CSt_base& stoerung, int regel);

}  // namespace hoehere_gewalt

// "Störung <key>: <text>" as an error line of the log; the run goes on.
void melde_stoerungsfehler(KlassenId klasse, const CSt_base* stoerung, const CQString& text);
