// The result windows' test frame: the quantity frame (catalogues, damage
// database, main window with MDI area), a connected simulation database on
// SQLite or MariaDB, the asset catalogues, and stored results written
// through the result store (scenario and simulation rows by plain SQL).
#pragma once

#include "asset/asset_bezeichner.h"
#include "asset/asset_infobasen.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/mengen_einstellungen.h"
#include "asset/szenario_werte.h"
#include "tests/asset/engine/simulation_testdatenbank.h"
#include "tests/asset/mengen_fenster_testhilfen.h"

#include <QDir>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace orvesta::test {

// One simulated year of a result.
struct SErgebnisJahr {
    // The tests fill these members by position in brace lists, so their order is fixed: {2, 1,
    // 0.5, 12.5, 3, 4, 1} is 2 damages, 1 disturbance, 0.5 renewed, costs 12.5, 3 and 4, and a
    // backlog of 1.
    int anzschad = 0;
    int anzstoe = 0;
    double anzerneuerung = 0.0;
    double kostschad = 0.0;
    double koststoe = 0.0;
    double kosterneuerung = 0.0;
    double rueckstau = 0.0;
};

// Holds the databases and the main window for one test. The static helpers take no frame but work
// on the connection that CSimulationsTestDb::qdb() returns, so they belong between a successful
// set-up and the end of the frame.
class CErgebnisRahmen {
public:
    // The set-up stops at the first step that fails and leaves its reason in ffehler. Nothing is
    // thrown, so a caller has to ask ist_bereit() before using the frame.
    explicit CErgebnisRahmen(CSimulationsTestDb::EArt art)
        : fsim(std::make_unique<CSimulationsTestDb>(art)),
          fmenge(std::make_unique<CMengenFensterRahmen>(art == CSimulationsTestDb::MariaDB
                                                            ? CMengeTestDatenbank::MariaDB
                                                            : CMengeTestDatenbank::SQLite))
    {
        // Both databases are already constructed in the initializer list. This order only decides
        // whose reason is reported when both failed: that of the simulation database.
        if (!fsim->bereit()) {
            ffehler = fsim->grund();
            return;
        }
        if (!fmenge->ist_bereit()) {
            ffehler = fmenge->gib_fehler();
            return;
        }
        registriere_mengen_einstellungen();
        // The copy comes before lade_asset_infobasen(), and a failed copy ends the set-up there,
        // so the catalogues are not loaded without this file.
        if (!kopiere_support_datei(QStringLiteral("asset_simulation.inf"))) {
            ffehler = QStringLiteral("asset_simulation.inf nicht kopiert");
            return;
        }
        lade_asset_infobasen();
        if (!verbinde_simulationsdatenbank()) {
            ffehler = QStringLiteral("Simulationsdatenbank nicht verbunden");
            return;
        }
        // Reached only when each step above succeeded; every early return leaves the flag false.
        fbereit = true;
    }
    CErgebnisRahmen(const CErgebnisRahmen&) = delete;
    CErgebnisRahmen& operator=(const CErgebnisRahmen&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    QMdiArea* mdi() const { return fmenge->mdi(); }

    static bool sql(const QString& text) { return fuehre_test_sql_aus(CSimulationsTestDb::qdb(), text); }
    static std::vector<QStringList> zeilen(const QString& select)
    {
        return lese_test_zeilen(CSimulationsTestDb::qdb(), select);
    }

    // A scenario row with these values under sz.fid.
    static bool lege_szenario_an(const CSzenarioWerte& sz)
    {
        // Turns a column constant into the column's name, so the statement below spells out no
        // name itself.
        auto s = [](unsigned int nr) { return CSimulationsTestDb::spalte(e_t_scenarios, nr); };
        // The first arg call fills %1 to %9 with the table and the eight columns; each later call
        // fills the lowest number left, from %10 to %17. The value calls must therefore keep the
        // order of the columns. Budget and options of sz are not in this row; schreibe_lauf()
        // passes them on with the whole sz.
        return sql(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9) VALUES (%10, '%11', %12, %13, "
                                  "%14, %15, %16, %17)")
                       .arg(CSimulationsTestDb::tabelle(e_t_scenarios), s(e_sc_r_id), s(e_sc_s_name),
                            s(e_sc_i_jahr), s(e_sc_i_dauer), s(e_sc_g_kosten), s(e_sc_e_strategie),
                            s(e_sc_e_maltersmodell), s(e_sc_i_zeitfenster))
                       .arg(sz.fid)
                       .arg(QString(sz.fname))
                       .arg(sz.fstartjahr)
                       .arg(sz.fdauer)
                       .arg(sz.fkostenmodell_id)
                       .arg(sz.fstrategie)
                       .arg(sz.falterungskurve)
                       .arg(sz.fzeitfenster));
    }

    // A simulation row of the scenario for operator "111", 20 kV, cables
    // (class 3) of the given subclass and type 1.
    static bool lege_simulation_an(int id, int szenario, int unterklasse = 1, int typ1 = 1)
    {
        auto s = [](unsigned int nr) { return CSimulationsTestDb::spalte(e_t_simulationen, nr); };
        // The first arg call takes the table and nine columns for %1 to %10, the next one the
        // scenario column for %11, and then the values follow one by one. The scenario's id is the
        // last column and so the last value, %15.
        return sql(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11) VALUES "
                                  "(%12, 2020, '111', 2, 3, %13, %14, 0, -1, %15)")
                       .arg(CSimulationsTestDb::tabelle(e_t_simulationen), s(e_si_r_id), s(e_si_i_jahr),
                            s(e_si_s_evunr), s(e_si_e_spggrp), s(e_si_e_class), s(e_si_e_subclass), s(e_si_e_typ1),
                            s(e_si_e_typ2), s(e_si_g_aid))
                       .arg(s(e_si_g_sid))
                       .arg(id)
                       .arg(unterklasse)
                       .arg(typ1)
                       .arg(szenario));
    }

    // The common start of every read and write here: an initialised store with its two keys set,
    // returned by value. A failed initialisation is recorded as a test failure, but the store is
    // still returned.
    static CSimuErgebnis speicher(int szenario, int simulation)
    {
        CSimuErgebnis e;
        EXPECT_TRUE(e.db_initialisiere()) << QString(e.gib_fehlertext()).toStdString();
        e.fszenario_id = szenario;
        e.fsimulation_id = simulation;
        return e;
    }

    // Snapshot and calculation row with the protocol, then the yearly rows
    // of each simulation (key -1: the total) from the start year on.
    static bool schreibe_lauf(const CSzenarioWerte& sz, const std::map<int, std::vector<SErgebnisJahr>>& jahre,
                              const QString& protokoll = QString())
    {
        // The header is written under simulation -1, and the protocol goes through the same store
        // object after its calculation row exists.
        CSimuErgebnis kopf = speicher(sz.fid, -1);
        if (kopf.db_berechnung_ergaenzen(sz) < 0) return false;
        if (!protokoll.isEmpty() && !kopf.db_schreibe_protokoll(CQString(protokoll))) return false;
        // The map is sorted by key, so the total (-1) is written before the simulations. It is not
        // added up here: the caller supplies its yearly values like those of any other key.
        for (const auto& [simulation, werte] : jahre) {
            CSimuErgebnis e = speicher(sz.fid, simulation);
            for (size_t i = 0; i < werte.size(); ++i) {
                const SErgebnisJahr& j = werte[i];
                // The year follows from the position: with start year 2021 and three entries the
                // rows are 2021, 2022 and 2023. The first failing row ends the run with false, and
                // nothing here takes back the rows written before it.
                if (!e.db_ergebnis_ergaenzen(sz.fstartjahr + static_cast<int>(i), j.anzschad, j.anzstoe,
                                             j.anzerneuerung, j.kostschad, j.koststoe, j.kosterneuerung,
                                             j.rueckstau))
                    return false;
            }
        }
        return true;
    }

    // Writes one quantity for one pair of simulation year and construction year, so a table of
    // quantities needs one call per pair.
    static bool schreibe_menge(int szenario, int simulation, int jahr, int baujahr, double menge)
    {
        CSimuErgebnis e = speicher(szenario, simulation);
        return e.db_menge_ergaenzen(jahr, nullptr, baujahr, menge);
    }

    // A store positioned on the result as the result list hands it over.
    static CSimuErgebnis positioniert(int szenario, int simulation)
    {
        CSimuErgebnis e = speicher(szenario, simulation);
        EXPECT_TRUE(e.db_hat_ergebnisse(szenario, simulation));
        EXPECT_TRUE(e.db_gib_scenario(szenario));
        // Set again after the scenario has been read, so that db_gib_ergebnis() looks for this
        // simulation whatever that read left in the field.
        e.fsimulation_id = simulation;
        EXPECT_TRUE(e.db_gib_ergebnis());
        return e;
    }

    static QString artefakt(const char* name) { return CMengenFensterRahmen::artefakt(name); }

private:
    // Declared before fmenge, so the simulation database is built first and destroyed last.
    std::unique_ptr<CSimulationsTestDb> fsim;
    std::unique_ptr<CMengenFensterRahmen> fmenge;
    bool fbereit = false;
    QString ffehler;
};

// Supplies the suffix of the parameterised test names, which may hold only letters, digits and
// underscores.
inline std::string ergebnis_art_name(const ::testing::TestParamInfo<CSimulationsTestDb::EArt>& info)
{
    return info.param == CSimulationsTestDb::SQLite ? "SQLite" : "MariaDB";
}

// The file's text without a leading byte order mark.
inline std::string lese_csv(const QString& pfad)
{
    // The search is pinned to position 0, so the three bytes are removed at the start and nowhere
    // else; a file without them comes back unchanged.
    std::string text = lese_datei(pfad.toStdString());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace orvesta::test
