// What the district-heating evaluations read of the loaded district-heating
// data and which program functions they call: the records in memory, their
// keys, values and checks, the operator names, the module's commands.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <set>
#include <vector>

class CFWNetz;
class CFWSchluessel;
class CFWStoerung;
class CSektorDatensatz;
class CSektorVerbindung;

// The loaded networks / faults in key order.
std::vector<CFWNetz*> fw_geladene_netze();
std::vector<CFWStoerung*> fw_geladene_stoerungen();
// The loaded networks of a year (all for 0).
std::vector<CFWNetz*> fw_netze_des_jahres(int jahr);
// The key years of all loaded networks.
std::set<int> fw_netzjahre();

// Key parts of a record key.
CQString fw_evu(const CFWSchluessel& schluessel);
CQString fw_netznummer(const CFWSchluessel& schluessel);
int fw_jahr(const CFWSchluessel& schluessel);
const CFWSchluessel& fw_schluessel(const CFWNetz& netz);
const CFWSchluessel& fw_schluessel(const CFWStoerung& stoerung);

// The operator's name from the district-heating operator list.
CQString fw_netzbetreibername(const CQString& evu);
// The program-wide list of message contents.
std::vector<CQString> fw_meldungsinhalte();
// The configured plausibility classes.
std::vector<int> fw_plausiklassen();

// Values of the records.
const CSektorDatensatz& fw_datensatz(const CFWNetz& netz);
const CSektorDatensatz& fw_datensatz(const CFWStoerung& stoerung);
CZeitVDN fw_meldezeit(const CFWStoerung& stoerung);
CQString fw_kommentar(const CFWStoerung& stoerung);
CFWNetz* fw_netz(const CFWStoerung& stoerung);
CQString fw_netzname(const CFWNetz& netz);
CQString fw_kommentar(const CFWNetz& netz);
int fw_id_von(const CFWStoerung& stoerung);
int fw_id_von(const CFWNetz& netz);
CQString fw_nummer(const CFWStoerung& stoerung);
CQString fw_bezeichnung(const CFWStoerung& stoerung);
int fw_pruefstatus(const CFWStoerung& stoerung);
bool fw_ist_geladen(const CFWStoerung& stoerung);
bool fw_ist_geladen(const CFWNetz& netz);
bool fw_hat_schreibrecht(const CFWStoerung& stoerung);
// Locked by another user in the database (or in memory without one).
bool fw_ist_gesperrt(const CFWStoerung& stoerung);
std::vector<CFWStoerung*> fw_stoerungen_des_netzes(CFWNetz& netz);

// Checks: true when passed (faults) / when a problem was found (networks).
bool fw_pruefe_pflicht(CFWStoerung& stoerung, QString& meldungen);
bool fw_pruefe_meldung(CFWStoerung& stoerung, QString& meldungen);
bool fw_pruefe_netz(CFWNetz& netz, QString& text);

// Reads a record's data from the database; the error text or empty.
CQString fw_lies_stoerung(CFWStoerung& stoerung);
CQString fw_lies_netz(CFWNetz& netz);

// Look-ups of loaded records; null when none.
CFWStoerung* fw_finde_stoerung(const CQString& netznr, const CQString& evu, int jahr, const CQString& nummer);
CFWNetz* fw_finde_netz(int jahr, const CQString& evu, const CQString& netznr);

// The district-heating connection, for a worker thread's own copy.
CSektorVerbindung& fw_sektorverbindung();

// The module around the evaluations.
void fw_zeige_stoerung(CFWStoerung* stoerung);
void fw_zeige_netz(CFWNetz* netz);
// Closes the first entry form window showing the fault.
void fw_schliesse_formular(CFWStoerung* stoerung);
bool fw_loesche_stoerung(CFWStoerung* stoerung);
void fw_fuelle_stoerungsbaum();
