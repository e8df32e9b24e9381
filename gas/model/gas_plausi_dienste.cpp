/*
 * Holds the registered set of gas checks and runs two of them on a given fault. The availability
 * queries and the check calls read the same set, so a new registration takes effect at the next
 * call. A check that is not registered is an empty function and is skipped.
 */
#include "gas/model/gas_plausi_dienste.h"

#include <QCoreApplication>

namespace {

SGasPlausiDienste& dienste()
{
    static SGasPlausiDienste d;
    return d;
}

}  // namespace

// The whole set is replaced: a function left empty in neue becomes unavailable even if it was
// registered before.
void registriere_gas_plausi_dienste(const SGasPlausiDienste& neue) { dienste() = neue; }

const SGasPlausiDienste& gib_gas_plausi_dienste() { return dienste(); }

bool ist_gas_plausibilisierung_verfuegbar() { return static_cast<bool>(dienste().plausibilisiere); }

bool ist_gas_plausi_dvgw_verfuegbar() { return static_cast<bool>(dienste().plausi_dvgw); }

bool ist_gas_dvgw_netzpruefung_verfuegbar() { return static_cast<bool>(dienste().pruefe_dvgw_regeln); }

QString gib_gas_plausi_nicht_verfuegbar_text()
{
    return QCoreApplication::translate("CGasStoerung", "Plausibilitätsprüfungen Gas sind nicht verfügbar.");
}

void pruefe_gas_stoerung(CGasStoerung* stoerung)
{
    // The local name hides the accessor dienste() in this function, so the set is fetched through
    // the public getter.
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!stoerung || !dienste.plausibilisiere) return;
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    // Both ergebnisse and text are discarded on return; what remains is what the check stores in
    // the fault.
    dienste.plausibilisiere(*stoerung, ergebnisse, text, true);
}

void pruefe_gas_stoerung_dvgw(CGasStoerung* stoerung)
{
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!stoerung || !dienste.plausi_dvgw) return;
    QString text;
    dienste.plausi_dvgw(*stoerung, text, true, true, true);
}
