// What the sewage evaluations read of the loaded sewage data: the records
// in memory, their keys, values and checks, and the operator names.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <set>
#include <vector>

class CAWItemInterface;
class CAWNetz;
class CAWSchluessel;
class CAWStoerung;

// The loaded networks / faults in collection order.
std::vector<CAWNetz*> aw_geladene_netze();
std::vector<CAWStoerung*> aw_geladene_stoerungen();
// The loaded networks of a year (all for 0).
std::vector<CAWNetz*> aw_netze_des_jahres(int jahr);
// The key years of all loaded networks.
std::set<int> aw_netzjahre();

// Key parts of a record key.
CQString aw_evu(const CAWSchluessel& schluessel);
CQString aw_netznummer(const CAWSchluessel& schluessel);
int aw_jahr(const CAWSchluessel& schluessel);
const CAWSchluessel& aw_schluessel(const CAWNetz& netz);
const CAWSchluessel& aw_schluessel(const CAWStoerung& stoerung);
// The key of a network or fault; null for another record.
const CAWSchluessel* aw_schluessel(CAWItemInterface* eintrag);

// The operator's name from the operator catalogue / the operator list.
CQString aw_netzbetreibername(const CQString& evu);
CQString aw_betreibername(const CQString& evu);

// The program-wide list of report contents.
std::vector<CQString> aw_meldungsinhalte();
// The plausibility classes (0 first).
std::vector<int> aw_plausiklassen();

class CSektorDatensatz;
// Values of the records.
CZeitVDN aw_meldezeit(const CAWStoerung& stoerung);
CQString aw_text(const CAWStoerung& stoerung, unsigned int spalte);
CQString aw_bemerkung(const CAWStoerung& stoerung);
CAWNetz* aw_netz(const CAWStoerung& stoerung);
CQString aw_netzname(const CAWNetz& netz);
const CSektorDatensatz& aw_datensatz(const CAWNetz& netz);
const CSektorDatensatz& aw_datensatz(const CAWStoerung& stoerung);

// Checks, state and identity of a fault.
bool aw_pruefe_pflicht(CAWStoerung& stoerung, QString& meldungen);
bool aw_pruefe_meldung(CAWStoerung& stoerung, QString& meldungen);
int aw_id_von(const CAWStoerung& stoerung);
int aw_id_von(const CAWNetz& netz);
CQString aw_nummer(const CAWStoerung& stoerung);
CQString aw_name(const CAWStoerung& stoerung);
int aw_pruefstatus(const CAWStoerung& stoerung);
bool aw_ist_geladen(const CAWStoerung& stoerung);
bool aw_ist_geladen(const CAWNetz& netz);
bool aw_darf_schreiben(const CAWStoerung& stoerung);
bool aw_ist_frei(const CAWStoerung& stoerung);
std::vector<CAWStoerung*> aw_stoerungen_des_netzes(CAWNetz& netz);
CQString aw_kommentar(const CAWNetz& netz);
bool aw_pruefe_netz(CAWNetz& netz, QString& text);
double aw_kennwert(CAWNetz& netz);
// Reads a record's data from the database; the error text or empty.
CQString aw_lies_stoerung(CAWStoerung& stoerung);
CQString aw_lies_netz(CAWNetz& netz);

// Look-ups of loaded records; null when none.
CAWStoerung* aw_finde_stoerung(const CQString& netznr, const CQString& evu, int jahr, const CQString& nummer);
CAWNetz* aw_finde_netz(int jahr, const CQString& evu, const CQString& netznr);

// The program around the evaluations.
void aw_zeige_stoerung(CAWStoerung* stoerung);
void aw_zeige_netz(CAWNetz* netz);
void aw_signalton();
void aw_zeige_protokollfenster();
void aw_wartecursor(bool an);
void aw_statusmeldung(const CQString& text);