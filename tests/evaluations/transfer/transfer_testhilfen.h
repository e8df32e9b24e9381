// Settings and state of the transfer tests: the DVGW keys as registered
// control variables, no proxy, the time limit back at its default.
#pragma once

#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <string>

namespace orvesta::test {

inline CQStringSteuer& dvgw_variable(const char* schluessel)
{
    if (auto* da = dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(schluessel))) return *da;
    return *new CQStringSteuer(CQString(schluessel), std::string(), CQString(), false);
}

inline void setze_dvgw(const char* schluessel, const QString& wert)
{
    dvgw_variable(schluessel).setze_qwert(CQString(wert));
}

inline void setze_transfer_zurueck()
{
    for (const char* k : {"/DVGW/Soap_ent", "/DVGW/Soap_upddat", "/DVGW/Proc_g410", "/DVGW/Soap_g410",
                          "/DVGW/Proc_w402", "/DVGW/Soap_w402"})
        setze_dvgw(k, QString());
    gib_sv_proxy_host().setze_wert(std::string());
    gib_sv_proxy_port().setze_wert(99999999u);
    gib_sv_proxy_user().setze_wert(std::string());
    gib_sv_proxy_pass().setze_wert(std::string());
    setze_netz_zeitlimit_ms(60000);
    dvgw_proc_pfad = CQString("urn:dvgw:g410");
    dvgw_soap_pfad = CQString("/soap/g410");
    dvgw_benutzer = CQString();
    dvgw_kennwort = CQString();
    dvgw_erwarteter_fehlertext = CQString();
    dvgw_erwarteter_fehler_gemeldet = false;
}

}  // namespace orvesta::test
