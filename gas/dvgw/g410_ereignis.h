// The G 410 events of a gas fault: the "ereignis" payloads of the three
// event kinds (house connections and pipelines, customer installations,
// gas technical installations), the send of one event to the portal and
// the outcome of the last send.
#pragma once

#include "evaluations/transfer/qtsoap.h"
#include "foundation/steuer/cqstring.h"

class CGasDVGWKonvert;
class CGasStoerung;
class CZeitVDN;

// Payloads from the fault and the DVGW access values (company id, year).
QtSoapStruct baue_ereignis_hausanschluss(const CGasStoerung& stoerung);
QtSoapStruct baue_ereignis_kundenanlage(const CGasStoerung& stoerung);
QtSoapStruct baue_ereignis_gastechnische_anlage(const CGasStoerung& stoerung);

// Sends the payload as method methode of the G 410 service in a modal job
// dialog and evaluates the reply (label art). Accepted: e_gs_v_mdvgw is
// the current local time, true. Otherwise the report date the fault carried
// before is kept, false. The fault is not saved.
bool sende_g410_ereignis(CGasStoerung& stoerung, const QString& methode, const CQString& art,
                         const QtSoapStruct& ereignis, bool protokollieren);

// Whether the last event sender run since the reset had its event accepted;
// a dispatch that sent nothing leaves it false.
void setze_g410_ereignis_ergebnis_zurueck();
bool war_g410_ereignis_angenommen();

// The yearly send of the events of the dialog's year and operator that
// need not be reported at once: every fault checked first, then sent one by
// one and stored; the report shown. The date of the last event sent, unset
// after an error or when none was sent.
CZeitVDN sende_nicht_sofort_meldepflichtige_ereignisse(CGasDVGWKonvert& dialog);
