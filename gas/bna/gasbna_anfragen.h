// The request bodies of the gas BNetzA report sent through the DVGW
// service: one SOAP message per transaction, built from the net set, the
// report's additional data and the transaction number of the first answer.
#pragma once

#include "evaluations/transfer/qtsoap.h"
#include "foundation/steuer/cqstring.h"

class CGasBNANetz;

// Interruption entries per packet (set at start, never changed).
extern int gas_bna_paketgroesse;

// The control number sent as "kNr" on the DVGW route.
extern const char* const GAS_BNA_DVGW_KONTROLLNUMMER;

// "BeginnTransaktion"; pakete gets the number of packets.
QtSoapMessage erzeuge_beginn_transaktion(const CQString& ns, const CGasBNANetz& netz, int& pakete);
// "TransNetzdaten" with the net figures and the additional data file of the
// report (its defaults when it cannot be read).
QtSoapMessage erzeuge_trans_netzdaten(const CQString& ns, const CQString& trans_nr, const CGasBNANetz& netz);
// "TransUnterbrechungen" with the entries of packet paket (counted from 1).
QtSoapMessage erzeuge_trans_unterbrechungen(const CQString& ns, const CQString& trans_nr, const CGasBNANetz& netz,
                                            int paket);
QtSoapMessage erzeuge_rueckgabe_netzdaten(const CQString& ns, const CQString& trans_nr);
QtSoapMessage erzeuge_rueckgabe_unterbrechungen(const CQString& ns, const CQString& trans_nr, int paket);
QtSoapMessage erzeuge_abschluss_transaktion(const CQString& ns, const CQString& trans_nr);
QtSoapMessage erzeuge_ergebnis_pruefung(const CQString& ns, const CQString& trans_nr);

// The additional data file of the net set's report in the BNetzA gas
// output folder.
CQString gib_gas_bna_zusatzdatei(const CGasBNANetz& netz);
