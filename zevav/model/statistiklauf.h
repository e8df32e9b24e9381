// The equipment statistics run: the registry of evaluation instances, the
// faults and networks of the run, the distribution of every fault to the
// instances, and the result file for Tervusk with its summary log lines.
// One run per process at a time, on one thread; not re-entrant.
//
// The run never changes the loaded network records: it accumulates into
// copies of them (gib_kumulierte_netze), and those copies are what the
// evaluation classes read their reference quantities from.
#pragma once

#include "zevav/model/cggdatensaetze.h"

#include <QString>

#include <iosfwd>
#include <memory>
#include <vector>

class CAuswertungBasis;
class CQLogBase;
class CStoerung;

// ---- state of the run ----
// Every evaluation instance, in registration order (the order of evaluation
// and output); the list owns them.
std::vector<std::unique_ptr<CAuswertungBasis>>& gib_auswertungsklassen();
// The faults of the run (not owned), in network-map order.
std::vector<CStoerung*>& gib_auswertungs_stoerungen();
// Faults that no instance took.
std::vector<CStoerung*>& gib_nicht_behandelte_stoerungen();
// The loaded network records the run takes its faults from, by key.
CNetzIndex& gib_statistik_netze();
// The run's accumulated copies of those records, by key (kumuliere_netzdaten).
CNetzIndex& gib_kumulierte_netze();
// The dialog log (step lines, cancellation) and the detail log; null when
// the run has none.
CQLogBase* gib_statistik_protokoll();
CQLogBase* gib_statistik_dateiprotokoll();
void setze_statistik_protokolle(CQLogBase* protokoll, CQLogBase* datei_protokoll);

// Key of an instance: voltage group and neutral-point treatment set, all
// other fields unset.
CSchluessel gib_auswertungsschluessel(int spgruppe, int sternpunkt);

// The fixed sets of the creation steps.
const std::vector<int>& gib_statistik_spannungsgruppen();      // A: 1, 2, 3, 5, 6, 7
const std::vector<int>& gib_statistik_alle_spannungsgruppen();  // S: 0 to 7
const std::vector<int>& gib_statistik_sternpunkte();            // N: 0 to 4
const std::vector<int>& gib_statistik_stationsarten();          // E: 6 to 16
const std::vector<int>& gib_statistik_ms_gruppen();             // M: 1, 2, 3
const std::vector<int>& gib_statistik_hs_gruppen();             // H: 5, 6, 7
const std::vector<int>& gib_statistik_schaltanlagenarten();     // G: 0 to 4

// ---- the run ----
// With a dialog log: clears and creates the instances, loads the faults of
// gib_statistik_netze as the caller left it, accumulates, evaluates and,
// unless datei is empty or no fault was found, writes the result file. A cancellation in the
// dialog ends the run after the current step. zweites_protokoll (or the
// dialog log) takes the detail lines.
void ermittle_kenngroessen(const QString& datei, CQLogBase* protokoll, CQLogBase* zweites_protokoll);
// The same without logs, with the network map rebuilt, into the file of
// "/VDN-Statistik/Ergebnisdatei".
void ermittle_kenngroessen_ohne_dialog();
// "/VDN-Statistik/Ergebnisdatei" (default "zuv.txt").
QString gib_ergebnisdatei();

// Destroys every instance; clears the registry and the not-handled faults.
void loesche_auswertungsklassen();
// Creates the instances of all evaluation classes, in creation order.
void erzeuge_auswertungsklassen();
void lade_netze_und_stoerungen();
// The real networks (no virtual ones) of capture scheme 1 or 3 of the
// network list into gib_statistik_netze; a later equal key replaces an
// earlier one.
void baue_netzliste();
// The faults of every network of the map whose check status is neither 0
// nor 2; a cancellation stops the loading.
void lade_stoerungen();
// Rebuilds gib_kumulierte_netze from copies of gib_statistik_netze and fills
// the run's totals and counters into the copies; true when a cancellation
// stopped it.
bool kumuliere_netzdaten();
// Offers every fault to the instances; false (and an error line) without
// faults.
bool werte_stoerungen_aus();
void verteile_stoerung(CStoerung& stoerung);
// The rows of every instance and the summary lines.
void schreibe_ergebnis(std::ostream& os);
// schreibe_ergebnis into a temporary file beside datei, renamed to datei on
// success; false, with an error line naming the file, when it cannot be
// written, and false when the output was cancelled (an existing file then
// stays as it was).
bool schreibe_ergebnisdatei(const QString& datei);
// Adds wert to the EVDNSchutz entry zaehler of the first accumulated
// network whose key matches (an unset entry takes the value, a missing one
// is appended); nothing without a matching network.
void addiere_netzzaehler(const CSchluessel& schluessel, int zaehler, double wert);
