// A scenario of the asset simulation (a row of e_t_scenarios): start year,
// years, cost model, renewal strategy, curve kind, time window, budget and
// option, with the user and time of the last change. The same object
// carries the working state of a run: the cost model, the prepared
// simulation objects in run order, the results store of the whole scenario
// and the ranking of the optimal renewal.
#pragma once

#include "asset/cbasismengekey.h"
#include "asset/ckostenmodell.h"
#include "asset/engine/csimulation.h"
#include "asset/szenario_werte.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CAlterungsModell;
class CAssetDatenbank;
class CCDataBase;
class CCDiagLog;
class CDBDatenstruktur;
class CDBTabelle;
class CMengeObject;
class CQLogBase;
class CSimuErgebnis;
class CSqlAbfrage;

// Key of the ranking of the optimal renewal: benefit per T€, benefit, age.
// A ratio that is not a number (a group without renewable quantity) sorts
// before every number, so that the allocation reaches it last.
struct CRanglistenSchluessel {
    double fverhaeltnis = 0.0;
    double fdelta = 0.0;
    int32_t falter = 0;
    bool operator<(const CRanglistenSchluessel& k) const;
};

struct CRanglistenEintrag {
    CSimulation* fsimulation = nullptr;
    int32_t fbaujahr = 0;
};

using CRangliste = std::multimap<CRanglistenSchluessel, CRanglistenEintrag>;

// Where the yearly cycle writes its quantities and results: by default the
// result stores of the objects and of the scenario; false stops the run.
class CLaufSchreiber {
public:
    virtual ~CLaufSchreiber() = default;
    virtual bool menge_ergaenzen(CSimulation& objekt, int jahr, int baujahr, double menge);
    // menge below 0: the counts and the useful life; else the quantity.
    virtual bool menge_update(CSimulation& objekt, int jahr, int baujahr, int schaeden, int stoerungen,
                              int nutzungsdauer, double menge);
    virtual bool ergebnis_ergaenzen(CSimuErgebnis* speicher, int jahr, int schaeden, int stoerungen,
                                    double erneuert, double kosten_schaden, double kosten_stoerung,
                                    double kosten_erneuerung, double rueckstau);
};

// fid, fname, fstartjahr, fdauer, fkostenmodell_id, fstrategie,
// falterungskurve, fzeitfenster, foption1 and fbudget are the stored values
// of CSzenarioWerte.
class Cszenario : public CObjekt, public CSzenarioWerte {
public:
    ORV_KLASSE

    Cszenario();
    Cszenario(const Cszenario&) = delete;
    Cszenario& operator=(const Cszenario&) = delete;
    ~Cszenario() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- database (each except db_gib_mengen empties fmeldung first) ----
    bool db_pruefe();
    // The SELECT head over the twelve columns, without terminator.
    CQString gib_select() const;
    // A row of a gib_select statement; true when fid is not -1.
    bool lese_zeile(CSqlAbfrage& zeile);
    bool db_finde(const CQString& name);
    bool db_lese();
    bool db_lese_objekt(int32_t id);
    // fid of the most recently edited scenario; nothing else is read.
    bool db_lese_letzes();
    bool db_create();
    bool db_update();
    bool db_loesche();
    bool speichern_unter(const CQString& name);
    // Quantities of the simulation object fsimulation_id in that year.
    std::map<int32_t, double> db_gib_mengen(int32_t jahr);

    // ---- the run ----
    // Runs the simulation as a modal job (the scenario run thread).
    void starte_simulation();
    // The yearly cycle with the given log (required).
    void berechnen(CQLogBase* log);
    // One year of the cycle over the prepared objects in run order, the
    // year's totals included; budget_rest is strategy 20's carry-over,
    // fortschritt the progress counter. False once fabbruch is set.
    bool berechne_jahr(int32_t jahr, CLaufSchreiber& schreiber, double& budget_rest, int& fortschritt);
    // None switches logging off.
    void setze_log(CQLogBase* log);
    // The working set: objects, costs, starting quantities, curves, limits,
    // run order and replacements. False on a failure or a cancel.
    bool ermittle_simulationsliste();
    bool hat_evu(const CQString& evunr);
    // Strategy 20: the year's budget with the previous year's rest over the
    // objects still holding quantity.
    void verteile_budget(double rest);
    double gib_summe_budgetanteile();
    double gib_gesamtmenge(const CSimulation& simulation) const;
    // Strategies 31 and 32: ranking and renewal plans of the year.
    void ermittle_optimale_erneuerung(int32_t jahr);

    // ---- stored values beyond CSzenarioWerte ----
    int32_t fsimulation_id = -1;
    int32_t fanzahl_modelle = 0;
    int32_t fdatenjahr = 0;
    CZeitVDN fbearbeitdatum;                 // e_sc_v_bearbeitdatum
    CQString fbearbeiter;                    // e_sc_s_bearbeiter

    // ---- run state ----
    bool fabbruch = false;
    int32_t fanzahl_objekte = 0;
    CCDiagLog* fdiaglog = nullptr;           // not owned
    CQLogBase* flog = nullptr;               // not owned
    CQString fmeldung;

    // ---- binding ----
    CAssetDatenbank* fdatenbank = nullptr;   // the simulation database's layer
    CCDataBase* fverbindung = nullptr;
    const CDBDatenstruktur* fdatenstruktur = nullptr;
    CQString ftabellenname;
    const CDBTabelle* ftabelle = nullptr;

    // ---- working set ----
    CKostenModell fkostenmodell;
    CSimulation fsimulation;                 // template object of the scenario
    CMengeObject* fmenge = nullptr;          // not owned
    CBasisMengeKey fschluessel;
    std::unique_ptr<CSimuErgebnis> fergebnis;  // results of the whole scenario
    CQString feinheit;
    CSortierteZuordnung<int64_t, CSimulation*> fsimulationsliste;  // run order
    CRangliste frangliste;

    // Run-order key of a prepared object from its quantity key and the
    // position of its operator.
    static int64_t gib_laufschluessel(const CBasisMengeKey& key, int64_t evu_position);

private:
    void melde_fehler(const CSqlAbfrage& abfrage, const CQString& sql, const char* methode,
                      const char* text, bool ins_fehlerlog);
    CQString spalte(unsigned int nr) const;
    bool lese_mit_namen(const CQString& name, const char* methode, const char* text);

    // Log helpers: a line (kind 0) only while flog is set; the colour of
    // faerbe_html by kind.
    void log(const CQString& text);
    static CQString farbig(int art, const CQString& text);
    bool ist_abgebrochen() const;
    // The dialog's HTML text as protocol of the calculation (read on the GUI
    // thread).
    void speichere_protokoll();
    // Wait cursor on the GUI thread.
    static void wartecursor(bool an);
    // fmenge, feinheit and fschluessel for the object in process (in the
    // yearly cycle feinheit and fschluessel only while a log is attached).
    void setze_aktuelles_objekt(CSimulation& o);
    void leere_arbeitsmenge();

    // The values of the current year.
    struct SJahreswerte {
        int schaeden = 0;
        int stoerungen = 0;
        double kosten_schaden = 0.0;
        double kosten_stoerung = 0.0;
        double kosten_erneuerung = 0.0;
        double restbudget = 0.0;
    };
    // A curve's value per age for the scenario's curve kind, read once
    // from the aging model through its own look-up (no curve: all 0).
    struct SKurventabelle {
        std::vector<double> werte;
        double sonst = 0.0;
        double rate(int alter) const
        {
            return alter >= 0 && static_cast<size_t>(alter) < werte.size() ? werte[static_cast<size_t>(alter)] : sonst;
        }
        int anzahl(int alter, double menge) const { return runde_int(rate(alter) * menge); }
    };
    const SKurventabelle& gib_kurventabelle(const CAlterungsModell* modell);
    void leere_kurventabellen();
    // One object in one year; a failure or a cancel sets fabbruch.
    void berechne_objekt(CSimulation& o, int32_t jahr, SJahreswerte& j, double& budget_rest, int& fortschritt,
                         CLaufSchreiber& schreiber);

    // The working set, owned here until the next preparation.
    std::vector<std::unique_ptr<CSimulation>> fobjekte;
    std::vector<std::unique_ptr<CAlterungsModell>> fmodelle;
    std::vector<std::unique_ptr<CSimuErgebnis>> fergebnisspeicher;
    std::unordered_map<const CAlterungsModell*, SKurventabelle> fkurventabellen;
    int32_t fkurventabellen_art = 0;
    // The last two tables asked for: an object's damage and failure curve,
    // mostly shared by the objects that follow it.
    std::pair<const CAlterungsModell*, const SKurventabelle*> fkurven_zuletzt[2] = {};
};
