// The plausibility checks of gas records, which the navigation and check
// subsystem registers when it starts. Until it has, ist_... gives false and
// the calls check nothing: the callers skip the checks and say so, and no
// call reports a passed check.
#pragma once

#include <QString>

#include <functional>
#include <map>

class CGasNetz;
class CGasStoerung;

// Check results by check group (0 BNetzA, 1 DVGW, 2 message, 3 operator,
// 4 statistics).
using CGasPlausiErgebnisse = std::map<int, int>;

struct SGasPlausiDienste {
    // Runs the active check classes on the fault, appends the findings to
    // text and stores the group results in the fault (told to its observers
    // with benachrichtigen).
    std::function<void(CGasStoerung&, CGasPlausiErgebnisse&, QString& text, bool benachrichtigen)> plausibilisiere;
    // Replaces the fault's results (unless write-protected and not forced)
    // and tells its form and tree item.
    std::function<void(CGasStoerung&, const CGasPlausiErgebnisse&, bool erzwingen)> setze_plausi_ergebnisse;
    // The DVGW checks of the fault; true when they pass.
    std::function<bool(CGasStoerung&, QString& text, bool, bool, bool)> plausi_dvgw;
    // Appends the violated DVGW network rules; true when one is violated.
    std::function<bool(CGasNetz&, QString& text)> pruefe_dvgw_regeln;
};

// Registers the checks (replacing earlier ones); an empty set removes them.
void registriere_gas_plausi_dienste(const SGasPlausiDienste& dienste);
const SGasPlausiDienste& gib_gas_plausi_dienste();

// Each false until its check is registered.
bool ist_gas_plausibilisierung_verfuegbar();
bool ist_gas_plausi_dvgw_verfuegbar();
bool ist_gas_dvgw_netzpruefung_verfuegbar();

// The checks of a fault after an entry on a page: the findings are
// dropped, the results go to its observers; nothing without a fault or
// while no checks are registered.
void pruefe_gas_stoerung(CGasStoerung* stoerung);
// The DVGW checks likewise.
void pruefe_gas_stoerung_dvgw(CGasStoerung* stoerung);

// Text for the logs of callers that skipped a check.
QString gib_gas_plausi_nicht_verfuegbar_text();
