// The VDN plausibility check of one electricity fault: the dispatcher and
// the checks of the capture schemes A/OA and B/OB/I. Each appends the
// message of every broken rule to meldungen and returns false when a rule
// was broken; mit_netzpruefung switches on the rules that compare the fault
// with the other faults of its network.
#pragma once

#include "foundation/steuer/cqstring.h"

class CStoerung;

// By capture mode; stores the check status and class 0 of the fault.
bool plausi_vdn(CStoerung& stoerung, CQString& meldungen, bool mit_netzpruefung);
// Capture modes 0 and 2.
bool plausi_vdn_a(CStoerung& stoerung, CQString& meldungen, bool mit_netzpruefung);
// Capture modes 1, 3 and 4.
bool plausi_vdn_b(CStoerung& stoerung, CQString& meldungen, bool mit_netzpruefung);
