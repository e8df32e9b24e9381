// Result store of the asset simulation: one stored result (a scenario, and
// within it one simulation or the scenario's total, simulation id -1), the
// snapshot of the scenario's settings and the binding to the four result
// tables (quantities, snapshot, yearly results, calculations). The run
// writes through it; the result list and the evaluation window read,
// count and delete through their own stores. A copy shares the binding.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QList>

#include <cstdint>
#include <map>
#include <vector>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CSimulation;
class CSqlAbfrage;
class CSqlFelder;
struct CSzenarioWerte;

namespace simuergebnis {
struct SZeile;
}

// Class record "CSimuErgebnis" for the reports (the class has no base).
KlassenId simuergebnis_klasse();

class CSimuErgebnis {
public:
    CSimuErgebnis();
    CSimuErgebnis(const CSimuErgebnis&) = default;
    CSimuErgebnis& operator=(const CSimuErgebnis&) = default;
    ~CSimuErgebnis();

    // --- Binding
    // False with "Datenbank nicht initialisiert !" or "Datenbank nicht
    // verbunden !"; may be called again and binds afresh. Logs nothing.
    bool db_initialisiere();
    bool ist_gebunden() const { return fverbindung != nullptr; }

    // --- Writing (the store must be bound; ids from fszenario_id and
    // fsimulation_id, never from the simulation, of which nothing is read)
    bool db_menge_ergaenzen(int jahr, const CSimulation* simulation, int baujahr, double menge);
    // menge below 0: damages, faults and useful life; else the quantity.
    bool db_menge_update(int jahr, const CSimulation* simulation, int baujahr, int anzschad, int anzstoe,
                         int nutzungsdauer, const double& menge);
    bool db_ergebnis_ergaenzen(int jahr, int anzschad, int anzstoe, double anzerneuerung, double kostschad,
                               double koststoe, double kosterneuerung, double rueckstau);
    // Copies the snapshot values of the scenario into the store, then
    // writes the snapshot row.
    bool db_infoberechnung_ergaenzen(const CSzenarioWerte& szenario);
    // Snapshot and calculation row; the new calculation id, -1 on failure.
    int db_berechnung_ergaenzen(const CSzenarioWerte& szenario);
    // Needs the calculation id of db_berechnung_ergaenzen.
    bool db_schreibe_protokoll(const CQString& protokoll);

    // --- One run as one transaction on the shared connection: the run
    // begins it before it deletes the old results and writes, confirms it
    // at the end and discards it on a failure or a cancel, so that a
    // failed run leaves the results of the run before it. Discarding also
    // forgets the calculation id (its row is gone). The store must be
    // bound; false with the database's message when the connection refuses.
    bool db_beginne_lauf();
    bool db_bestaetige_lauf();
    bool db_verwirf_lauf();
    bool ist_lauf_offen() const;

    // --- Deleting and lookup
    // simulation below 0: everything of the scenario; else that
    // simulation's values and quantities (and, with a scenario id of 0 or
    // more, the scenario's calculation rows).
    bool db_loesche(int szenario, const int& simulation);
    // The results of the simulation that result row belongs to.
    bool db_loesche_ergebnis(int id);
    // Sets the store's ids; counts the matching result rows.
    bool db_hat_ergebnisse(int szenario, int simulation);
    // The newest simulation result (totals passed over).
    bool db_lese_letzes();

    // --- Reading
    // The protocol of the scenario's calculation; "- kein Protokoll
    // vorhanden -" without one; the error text on a failure.
    CQString db_gib_protokoll();
    // Positions the store on the result that result row belongs to.
    bool db_suche_ergebnis(int id);
    // First row of (scenario id, simulation id): result id and creation date.
    bool db_gib_ergebnis();
    // The snapshot of the scenario (the row with the lowest id).
    bool db_gib_scenario(int szenario);
    // Simulation id and scenario id of that result row.
    bool db_suche_loesche(int id);
    // Construction years of the simulation's quantities; -1 when none.
    int gib_erstes_baujahr();
    int gib_letztes_baujahr();
    // Construction years with a positive quantity (value always 1).
    std::map<int, int> gib_baujahre();
    // The quantities of that year per construction year erstes..letztes
    // (0 for a year without a row).
    QList<double> gib_mengen_baujahre(int jahr, int erstes, int letztes);
    // The values of a column of the quantities (e_sim_...) per
    // construction year of the set.
    QList<double> gib_werte_baujahre(int jahr, const std::map<int, int>& baujahre, unsigned int spalte);
    // The values of a column of the yearly results (e_serg_...) by year;
    // one value comes twice so that a line has two points.
    QList<double> gib_werte_jahre(unsigned int spalte);
    QList<double> gib_anzahl_schaeden();
    QList<double> gib_anzahl_stoerungen();
    // Scenario ids with a snapshot, each once, in the order first met.
    QList<int> gib_scenarien();

    const CQString& gib_fehlertext() const { return ffehlertext; }
    CCDataBase* gib_verbindung() const { return fverbindung; }

    // Position and snapshot of the result (the users set the ids).
    int32_t fergebnis_id = -1;
    int32_t fszenario_id = -1;
    int32_t fsimulation_id = -1;
    int32_t fberechnung_id = -1;
    CZeitVDN ferstelldatum;
    CQString fname;
    CQString fersteller;
    int32_t fstartjahr = 0;
    int32_t fdauer = 0;
    int32_t fkostenmodell_id = -1;
    int32_t fstrategie = 0;
    int32_t fzeitfenster = 0;
    int32_t falterungskurve = 0;
    bool foption1 = false;
    double fbudget = 0.0;
    CQString ffehlertext;

private:
    enum ETabelle { eMengen = 0, eSzenario = 1, eErgebnisse = 2, eBerechnungen = 3 };

    CQString spalte(ETabelle tabelle, unsigned int nr) const;
    // New row (the connection's new-record call, an INSERT where it asks
    // for one) filled by one UPDATE of the row's items; within a run one
    // INSERT with the run's next id. neue_id takes the row's id.
    bool neuer_datensatz(ETabelle tabelle, unsigned int id_spalte, simuergebnis::SZeile& zeile,
                         const char* methode, const QString& anlegen, const QString& schreiben,
                         int* neue_id = nullptr);
    bool fuehre_aus(const QString& sql, const CSqlFelder& werte, ETabelle tabelle, const char* methode,
                    const QString& meldung);
    void melde_sql_fehler(const CSqlAbfrage* abfrage, const QString& sql, const CSqlFelder& werte,
                          ETabelle tabelle, const char* methode, const QString& meldung);
    // Within a run: the ids of the quantity rows of the store's simulation
    // and scenario in that year and construction year; false when the run
    // did not write all of the scenario's rows itself.
    bool gib_mengen_ids(int jahr, int baujahr, std::vector<int>& ids) const;
    // The run forgets the rows deleted (and owns a scenario's rows once it
    // deleted them all).
    void merke_loeschung(int szenario, int simulation);
    // The values of a quantity column in that year by construction year.
    std::map<int, double> lies_je_baujahr(int jahr, unsigned int spalte);
    // Smallest or largest construction year of the simulation's quantities.
    int gib_grenzbaujahr(bool absteigend);
    // The condition on scenario and simulation of the result reads.
    QString ergebnis_bedingung(CSqlFelder& werte) const;

    CCDataBase* fverbindung = nullptr;
    const CDBDatenstruktur* fdatenstruktur = nullptr;
    CQString ftabellenname[4];
    const CDBTabelle* ftabelle[4] = {nullptr, nullptr, nullptr, nullptr};
    // The column names of the four tables, taken at binding.
    std::map<unsigned int, CQString> fspaltennamen[4];
    // The INSERT of a run's new row per table, made at its first row.
    QString feinfuegen[4];
};
