// The plausibility checks of gas records: the rule sets of the five check
// classes (0 BNetzA or, in the Austrian variants, the Austrian rules;
// 1 DVGW; 2 message rules; 3 the operator's class without rules;
// 4 statistics rules) and the dispatchers that run the active classes of a
// fault or a net. Every rule set appends the entries of its failed rules to
// the caller's text and never clears it.
//
// Fault rule sets return true when every rule passed; net and odorisation
// rule sets return true when at least one rule failed.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <map>

class CGasNetz;
class CGasStoerung;
class COdorierung;

// Class number to outcome (true passed); a class that was not run is absent.
using CGasPlausiStatus = std::map<int, bool>;

// ---- framework
// Stores the map unless the program-wide read-only flag is on and erzwingen
// is not set; tells the fault's form and tree item in any case.
void setze_plausi_status(CGasStoerung& stoerung, const CGasPlausiStatus& status, bool erzwingen);
// Empties the input links of the fault's guided fields (the links of the
// "Gas Schema A" fields stay as they are for such nets).
void loesche_feldmarkierungen(CGasStoerung& stoerung);

// ---- fault dispatch
// Runs the active classes; the map replaces the fault's, and with
// benachrichtigen the form and tree item are told. A copy of the map.
CGasPlausiStatus pruefe_plausibilitaet(CGasStoerung& stoerung, CQString& text, bool benachrichtigen);
// Class 1: chooses the DVGW rule set by the fault's capture scheme and adds
// the report-date rule R027 (with r027).
bool plausi_dvgw(CGasStoerung& stoerung, CQString& text, bool durchreichen, bool r027, bool fuehrung);
// Class 3: no rule, always passed.
bool plausi_evu(CGasStoerung& stoerung, CQString& text);

// ---- fault rule sets
bool plausi_bna(CGasStoerung& stoerung, CQString& text, bool benachrichtigen);
bool plausi_oevgw(CGasStoerung& stoerung, CQString& text, bool flag1, bool flag2, bool benachrichtigen);
bool plausi_meldung(CGasStoerung& stoerung, CQString& text);
bool plausi_statistik(CGasStoerung& stoerung, CQString& text);
// "DVGW G 410 (A)"; with fuehrung the registered sub-form fields are guided.
bool plausi_g410a(CGasStoerung& stoerung, CQString& text, bool durchreichen, bool fuehrung);
bool plausi_gasgeruch(CGasStoerung& stoerung, CQString& text);
// Earlier schemes "Gas Schema A" and "Gas Schema B".
bool plausi_dvgw_schema_a(CGasStoerung& stoerung, CQString& text, bool durchreichen);
bool plausi_dvgw_schema_b(CGasStoerung& stoerung, CQString& text, bool durchreichen);
// Accident and damage rules of the earlier schemes; the net cross-checks
// run only when netzlaenge is 1. True when no rule fired.
bool plausi_dvgw_unfall_schaden(CGasStoerung& stoerung, CQString& text, int netzlaenge);
// The warning for a fault location that does not fit the event code; empty
// when the pair is allowed or the fault is not DVGW relevant.
CQString pruefe_stoerort_fuer_ereignis(const CGasStoerung& stoerung, const CQString& ereignis);

// ---- net dispatch and rule sets (true = a rule failed)
CGasPlausiStatus pruefe_plausibilitaet(CGasNetz& netz, CQString& text);
bool plausi_bna(CGasNetz& netz, CQString& text);
bool plausi_dvgw_netz(CGasNetz& netz, CQString& text);
bool plausi_statistik(CGasNetz& netz, CQString& text);
bool plausi_dvgw_schema_a(CGasNetz& netz, CQString& text);
bool plausi_dvgw_schema_b(CGasNetz& netz, CQString& text);

// ---- odorisation (true = a rule failed)
bool pruefe_plausibilitaet(COdorierung& odorierung, CQString& text);
