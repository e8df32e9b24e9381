/*
 * Keeps the state of the DVGW transfer in globals and picks the portal host: the build constant
 * for production, otherwise the host cut out of a control text.
 */
#include "evaluations/transfer/dvgwzustand.h"

#include "evaluations/transfer/netzregeln.h"

CQString dvgw_proc_pfad;
CQString dvgw_soap_pfad;
CQString dvgw_job_benutzer;
CQString dvgw_job_kennwort;
CQString dvgw_erwarteter_fehlertext;
bool dvgw_erwarteter_fehler_gemeldet = false;
bool dvgw_abgebrochen = false;
bool dvgw_fehler = false;

// The production host is a constant of the deployment (CMake option
// ORVESTA_DVGW_PORTAL_HOST); empty: production requests are refused.
#ifndef ORVESTA_DVGW_PORTAL_HOST
#define ORVESTA_DVGW_PORTAL_HOST ""
#endif
const char* const DVGW_PORTAL_HOST = ORVESTA_DVGW_PORTAL_HOST;

QString gib_dvgw_portal_host(bool testsystem)
{
    if (!testsystem) return QString::fromLatin1(DVGW_PORTAL_HOST);
    const QString basis = lies_steuertext(CQString("/DVGW/Soap_ent"));
    const int anfang = basis.indexOf(QLatin1String("https://"));
    QString host;
    if (anfang >= 0) {
        host = basis.mid(anfang + 8);
        host.chop(1);
    }
    if (host.contains(QLatin1Char('/'))) host.clear();
    return host;
}
