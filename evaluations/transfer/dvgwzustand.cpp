#include "evaluations/transfer/dvgwzustand.h"

CQString dvgw_proc_pfad;
CQString dvgw_soap_pfad;
CQString dvgw_benutzer;
CQString dvgw_kennwort;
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
