// The additional checks of an electricity fault beside the VDN check, each
// with its own class in the fault's check results and its own switch-off
// mark: class 1 the utility rules of customer versions 24, 1, 2 and 20,
// class 2 the statistics rules, class 3 no rules. Each appends the message
// of every broken rule, records its class and returns false when a rule was
// broken.
#pragma once

class CQString;
class CStoerung;

bool plausi_evu(CStoerung& stoerung, CQString& meldungen);
// A low-voltage fault of capture mode 2 or 3 while such faults are not
// reported to the regulator passes without recording class 2.
bool plausi_statistik(CStoerung& stoerung, CQString& meldungen);
// Records class 3 as passed; the text is not touched.
bool plausi_zuvkenn(CStoerung& stoerung, CQString& meldungen);
// The check of class 1, 2 or 3; true for any other class.
bool plausi_zusatz(int klasse, CStoerung& stoerung, CQString& meldungen);
