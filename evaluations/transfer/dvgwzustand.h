// Process-wide state of the DVGW transfer: written on the GUI thread before
// a job's worker starts, read by the SOAP runner; the outcome flags are set
// before the worker ends (runner) or after it has ended (job dialog).
#pragma once

#include "foundation/steuer/cqstring.h"

// Namespace of the service's methods; empty: the runner fetches with GET.
extern CQString dvgw_proc_pfad;
// URL path of the service endpoint on the portal host.
extern CQString dvgw_soap_pfad;
extern CQString dvgw_benutzer;
extern CQString dvgw_kennwort;
// A fault text that counts as an ordinary answer (never when empty).
extern CQString dvgw_erwarteter_fehlertext;
extern bool dvgw_erwarteter_fehler_gemeldet;
extern bool dvgw_abgebrochen;
extern bool dvgw_fehler;

// Host of the portal's SOAP service (the production system).
extern const char* const DVGW_PORTAL_HOST;
