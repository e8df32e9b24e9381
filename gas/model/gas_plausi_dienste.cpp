#include "gas/model/gas_plausi_dienste.h"

#include <QCoreApplication>

namespace {

SGasPlausiDienste& dienste()
{
    static SGasPlausiDienste d;
    return d;
}

}  // namespace

void registriere_gas_plausi_dienste(const SGasPlausiDienste& neue) { dienste() = neue; }

const SGasPlausiDienste& gib_gas_plausi_dienste() { return dienste(); }

bool ist_gas_plausibilisierung_verfuegbar() { return static_cast<bool>(dienste().plausibilisiere); }

bool ist_gas_plausi_dvgw_verfuegbar() { return static_cast<bool>(dienste().plausi_dvgw); }

bool ist_gas_dvgw_netzpruefung_verfuegbar() { return static_cast<bool>(dienste().pruefe_dvgw_regeln); }

QString gib_gas_plausi_nicht_verfuegbar_text()
{
    return QCoreApplication::translate("CGasStoerung", "Plausibilitätsprüfungen Gas sind nicht verfügbar.");
}
