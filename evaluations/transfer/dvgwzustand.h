// Process-wide state of the DVGW transfer: written on the GUI thread before
// a job's worker starts, read by the SOAP runner; the outcome flags are set
// before the worker ends (runner) or after it has ended (job dialog).
#pragma once

#include "foundation/steuer/cqstring.h"

// Namespace of the service's methods; empty: the runner fetches with GET.
extern CQString dvgw_proc_pfad;
// URL path of the service endpoint on the portal host.
extern CQString dvgw_soap_pfad;
// Portal login of the running job: set by the job's constructor, emptied
// when the job ends.
extern CQString dvgw_job_benutzer;
extern CQString dvgw_job_kennwort;
// A fault text that counts as an ordinary answer (never when empty).
extern CQString dvgw_erwarteter_fehlertext;
extern bool dvgw_erwarteter_fehler_gemeldet;
extern bool dvgw_abgebrochen;
extern bool dvgw_fehler;

// Host of the portal's SOAP service (the production system).
extern const char* const DVGW_PORTAL_HOST;

// The portal host ("host" or "host:port") a job uses: the production host,
// or with testsystem the host of the address in "/DVGW/Soap_ent"; empty
// when that is not configured or not a plain https address.
QString gib_dvgw_portal_host(bool testsystem);
