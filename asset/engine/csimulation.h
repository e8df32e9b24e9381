// A simulation object: one equipment class of a scenario (a row of
// e_t_simulationen) with the aging model the simulation uses for it. Beside
// the stored part it carries the working state of a run for its class:
// cost-model values, useful life, the quantities by construction year, the
// aging curves, its result store and the class that replaces it.
#pragma once

#include "asset/cmengeobject.h"
#include "asset/sortierte_zuordnung.h"
#include "foundation/core/math/zufall.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <map>
#include <vector>

class CAlterungsModell;
class CAssetDatenbank;
class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CSimuErgebnis;
class CSqlAbfrage;

class CSimulation : public CObjekt {
public:
    ORV_KLASSE

    CSimulation();
    // Ids, binding, class, fstueck and frueckstau; the run state starts
    // as after construction.
    CSimulation(const CSimulation& other);
    CSimulation& operator=(const CSimulation&) = delete;
    ~CSimulation() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- database (each empties ffehler first) ----
    // Binds to the process-wide simulation database; false with
    // "Datenbank nicht initialisiert !" or "Datenbank nicht verbunden !".
    bool db_pruefe();
    // By id; by scenario and aging model; the first row of the table.
    bool db_lese(int32_t id);
    bool db_lese(int32_t szenario_id, int32_t alterungsmodell_id);
    bool db_lese();
    // Writes the aging-model id of a stored or read object.
    bool db_update();
    // Negative selector: this object and its results; otherwise every
    // object of scenario `auswahl` and all results of that scenario.
    bool db_loesche(int32_t auswahl);
    bool db_create();
    // Copies every object of the source scenario into the target scenario.
    bool db_speichern_unter(int32_t quell_szenario, int32_t ziel_szenario);
    // 0 when the database is not ready or the statement fails.
    int32_t db_gib_anzahl_objekte(int32_t szenario_id);
    // Ascending; empty when the database is not ready or the statement fails.
    std::vector<int32_t> db_gib_simulationsobjekte(int32_t szenario_id);

    // The ten columns id, year, operator, voltage group, class, subclass,
    // type 1, type 2, aging model, scenario with " FROM table".
    CQString gib_select() const;
    // The ids of a scenario's objects, ascending (after db_pruefe).
    CQString gib_ids_select(int32_t szenario_id) const;
    // A row of a gib_select statement; true when an id was read.
    bool lese_zeile(CSqlAbfrage& zeile);

    void setze_mengenobjekt(const CMengeObject& menge);
    // The class's aging model numbered "default"; false when there is none.
    bool setze_default_alterungsmodell();

    CQString gib_fehler() const { return ffehler; }
    CQString gib_text(bool mit_bjahr, bool mit_jahr, bool mit_evunr);
    bool ist_stueck() const { return fstueck; }
    void setze_alterungsmodell_id(int32_t id) { falterungsmodell_id = id; }
    void setze_szenario_id(int32_t id) { fszenario_id = id; }
    CCDataBase* gib_verbindung() const { return fverbindung; }
    CQString gib_tabellenname() const { return ftabellenname; }
    const CDBTabelle* gib_tabelle() const { return ftabelle; }

    // ---- computations on the run state ----
    // Quantity of the cohorts whose age in `jahr` exceeds the useful life;
    // below 0.001 gives 0.
    double gib_menge_ueber_nutzungsdauer(int32_t jahr) const;
    // Half-width in years of the uniform renewal window around the useful
    // life ("/AssetSimulation/Simulation/Variante4/Interval_Gleichverteilung").
    int32_t gib_intervall_halbbreite() const;
    // First age at which the window renews.
    int32_t gib_intervallbeginn() const;
    // Quantity of one cohort of the starting inventory to renew in `jahr`.
    double gib_erneuerungsanteil(int32_t jahr, int32_t baujahr);
    // Useful life drawn from a normal distribution of sigma percent.
    int32_t gib_normalverteilte_nutzungsdauer(double sigma_prozent);

    // ---- stored part and binding ----
    int32_t fid = -1;                        // e_si_r_id
    int32_t falterungsmodell_id = -1;        // e_si_g_aid
    int32_t fszenario_id = -1;               // e_si_g_sid
    CQString ffehler;
    CAssetDatenbank* fdatenbank = nullptr;   // the simulation database's layer
    CCDataBase* fverbindung = nullptr;
    const CDBDatenstruktur* fdatenstruktur = nullptr;
    CQString ftabellenname;
    const CDBTabelle* ftabelle = nullptr;
    CMengeObject fmengenobjekt;              // e_si_i_jahr .. e_si_e_typ2
    bool fstueck = false;                    // pieces, not a measured value

    // ---- working state of a run ----
    double fkosten_schaden = 0.0;            // T€ per damage
    double fkosten_stoerung = 0.0;           // T€ per fault
    double fkosten_erneuerung = 0.0;         // T€ per unit
    double fmax_stoerungsrate = 0.0;         // faults per unit and year
    double fanteil_budget = 0.0;             // percent of the scenario budget
    double fbudget = 0.0;                    // T€
    double fumwegfaktor = 0.0;
    double frueckstau = 0.0;                 // strategy 40: yearly backlog reduction
    int32_t fnutzungsdauer = 0;              // years
    int32_t fmax_stoerungen = 0;
    CBaujahrMengen fmengen;                  // construction year -> quantity
    std::map<int32_t, double> ferneuerungsplan;
    double fzugang = 0.0;                    // received from replaced classes
    CAlterungsModell* falterungsmodell_schaden = nullptr;   // not owned
    CAlterungsModell* falterungsmodell_stoerung = nullptr;  // not owned
    CSimuErgebnis* fergebnisse = nullptr;                   // not owned
    CMengeObject fersatz_mengenobjekt;
    CSimulation* fersatz = nullptr;                         // not owned
    CQString fersatz_text;
    CZufallsgenerator fzufall{0};

private:
    // Statement failure: SQL report, ffehler, optionally the error log.
    void melde_fehler(const CSqlAbfrage& abfrage, const CQString& sql, const char* methode,
                      const char* text, bool ins_fehlerlog);
    bool lese_erste(const CQString& sql, const char* fehlertext);
    CQString spalte(unsigned int nr) const;
};
