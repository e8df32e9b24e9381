// The simulation object: its rows on SQLite and MariaDB, its state without
// a database and its computations on the quantities of a run.
#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/csimulation.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/asset/engine/lauf_testhilfen.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cmath>
#include <memory>

using namespace orvesta::test;

namespace {

// A cable in km (type 2 unused) and a switch counted in pieces.
CMengeObject kabel() { return menge_der_klasse("4711", 2023, 2, 3, 1, 2, 0); }
// The last four arguments are class 1, subclass 2, type one 1 and type two 3, as the test that
// reads the key back confirms.
CMengeObject schalter() { return menge_der_klasse("4711", 2023, 2, 1, 2, 1, 3); }

// Adds two helpers to the shared database fixture: one writes through the simulation object, the
// other reads a single cell with plain SQL. Checking stored values this way does not depend on the
// object's own read code.
class SimulationDb : public SimulationsDbTest {
protected:
    // The quantity object is set before the default ageing model because the model is chosen by
    // its class, and both come before db_create() so that they reach the row. The returned id is
    // the one db_create() put into fid.
    int anlegen(const CMengeObject& art, int szenario)
    {
        CSimulation s;
        s.setze_szenario_id(szenario);
        s.setze_mengenobjekt(art);
        s.setze_default_alterungsmodell();
        EXPECT_TRUE(s.db_create()) << s.gib_fehler().toStdString();
        return s.fid;
    }
    QString wert(unsigned int spalte, int id)
    {
        const auto z = zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                                  .arg(sp(e_t_simulationen, spalte), tab(e_t_simulationen),
                                       sp(e_t_simulationen, e_si_r_id))
                                  .arg(id));
        // A missing row gives a visible marker text instead of calling front() on an empty list,
        // so the comparison fails with a readable message.
        return z.empty() ? QStringLiteral("<keine Zeile>") : z.front().value(0);
    }
};

}  // namespace

TEST_P(SimulationDb, AnlegenLesenZaehlenUndListen)
{
    // Both models fit the switch and are called default; they differ in the fourth argument, and
    // 40 is the one expected. They have to be stored before anlegen() looks for a default.
    alterungsmodell(40, schalter(), "default", 1, {{0, 0.01}});
    alterungsmodell(41, schalter(), "default", 2, {{0, 0.02}});
    const int s1 = anlegen(schalter(), 7);
    const int s2 = anlegen(kabel(), 7);
    const int s3 = anlegen(kabel(), 8);
    ASSERT_GE(s1, 0);
    EXPECT_NE(s1, s2);

    CSimulation s;
    ASSERT_TRUE(s.db_lese(s1));
    EXPECT_EQ(s.fid, s1);
    EXPECT_EQ(s.fszenario_id, 7);
    EXPECT_EQ(s.falterungsmodell_id, 40);
    EXPECT_TRUE(s.ist_stueck());
    // Refers into s itself, so the key has to be checked before the next db_lese() overwrites it.
    const CBasisMengeKey& k = s.fmengenobjekt.fschluessel;
    EXPECT_EQ(k.fnetzschluessel.evunummer, CQString("4711"));
    EXPECT_EQ(k.fnetzschluessel.jahr, 2023u);
    EXPECT_EQ(k.fclass, 1u);
    EXPECT_EQ(k.fsubclass, 2u);
    EXPECT_EQ(k.ftyp1, 1u);
    EXPECT_EQ(k.ftyp2, 3u);

    // No default model for the cable: -1 stored, type 2 not written.
    ASSERT_TRUE(s.db_lese(s2));
    EXPECT_EQ(s.falterungsmodell_id, -1);
    EXPECT_FALSE(s.ist_stueck());
    EXPECT_EQ(wert(e_si_g_aid, s2), QStringLiteral("-1"));
    const QString typ2 = wert(e_si_e_typ2, s2);
    // The value may arrive as empty text or as the word NULL, and both mean that no type 2 was
    // written.
    EXPECT_TRUE(typ2.isEmpty() || typ2 == QStringLiteral("NULL")) << typ2.toStdString();

    EXPECT_EQ(s.db_gib_anzahl_objekte(7), 2);
    EXPECT_EQ(s.db_gib_anzahl_objekte(99), 0);
    // The ids are expected in ascending order, so the expectation is sorted and does not assume
    // that the second object got the larger id.
    EXPECT_EQ(s.db_gib_simulationsobjekte(7), (std::vector<int32_t>{std::min(s1, s2), std::max(s1, s2)}));
    EXPECT_EQ(s.db_gib_simulationsobjekte(8), (std::vector<int32_t>{s3}));
    // This overload searches by scenario and ageing model. In scenario 7 only the switch has model
    // 40, as the cable was stored with -1.
    ASSERT_TRUE(s.db_lese(7, 40));
    EXPECT_EQ(s.fid, s1);

    // An id that no row has: false, nothing to report.
    EXPECT_FALSE(s.db_lese(12345));
    // The failed read clears the id, so the object no longer counts as loaded. The empty error
    // text tells a missing row from a database error.
    EXPECT_EQ(s.fid, -1);
    EXPECT_TRUE(s.gib_fehler().isEmpty());

    // Read again because the failed read reset fid to -1, and db_update() refuses an object that
    // was not read.
    ASSERT_TRUE(s.db_lese(s2));
    s.setze_alterungsmodell_id(42);
    ASSERT_TRUE(s.db_update());
    EXPECT_EQ(wert(e_si_g_aid, s2), QStringLiteral("42"));
}

TEST_P(SimulationDb, KopierenUndLoeschenMitErgebnissen)
{
    const int s1 = anlegen(schalter(), 7);
    const int s2 = anlegen(kabel(), 7);
    CSimulation kopie;
    // Copies the objects of scenario 7 to scenario 9. The object used has read no row, so the copy
    // depends on the two ids alone.
    ASSERT_TRUE(kopie.db_speichern_unter(7, 9));
    EXPECT_EQ(kopie.db_gib_anzahl_objekte(9), 2);
    EXPECT_EQ(kopie.db_gib_anzahl_objekte(7), 2);
    // From a scenario without objects: true, nothing written.
    EXPECT_TRUE(kopie.db_speichern_unter(55, 56));
    EXPECT_EQ(kopie.db_gib_anzahl_objekte(56), 0);

    // Results of both objects of scenario 7.
    const unsigned int e = e_t_simuergebnisse;
    int nr = 0;
    for (int objekt : {s1, s2})
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (%6,%7,7,2024)")
                            .arg(tab(e), sp(e, e_serg_r_id), sp(e, e_serg_g_siid), sp(e, e_serg_g_scid),
                                 sp(e, e_serg_i_jahr))
                            .arg(++nr)
                            .arg(objekt)));
    // Counts the result rows of one object, so that its results can be followed separately from
    // those of the other.
    auto ergebnisse = [&](int objekt) {
        return zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                          .arg(sp(e, e_serg_r_id), tab(e), sp(e, e_serg_g_siid))
                          .arg(objekt))
            .size();
    };
    CSimulation s;
    ASSERT_TRUE(s.db_lese(s1));
    // With -1 the loaded object is deleted together with its results, while a scenario id deletes
    // all objects of that scenario. Hence s1 is read first, and the results of s2 remain until
    // scenario 7 is deleted.
    ASSERT_TRUE(s.db_loesche(-1));
    EXPECT_EQ(s.db_gib_anzahl_objekte(7), 1);
    EXPECT_EQ(ergebnisse(s1), 0u);
    EXPECT_EQ(ergebnisse(s2), 1u);
    ASSERT_TRUE(s.db_loesche(9));
    EXPECT_EQ(s.db_gib_anzahl_objekte(9), 0);
    ASSERT_TRUE(s.db_loesche(7));
    EXPECT_EQ(s.db_gib_anzahl_objekte(7), 0);
    EXPECT_EQ(ergebnisse(s2), 0u);
}

TEST_P(SimulationDb, AufEinemArbeitsthreadUeberEigeneVerbindung)
{
    anlegen(kabel(), 7);
    anlegen(schalter(), 7);
    int anzahl = -1;
    bool eigene = false;
    QString fehler;
    std::unique_ptr<QThread> arbeiter(QThread::create([&] {
        // Built inside the worker because Qt allows a database connection to be used only in the
        // thread that created it. It is declared before the simulation object, so it is still
        // there when that object is destroyed.
        CAssetThreadDatenbank thread_db;
        fehler = thread_db.gib_fehler();
        // Shows that the layer handed out in this thread is the local one, and that its connection
        // is not the shared one.
        eigene = gib_asset_datenbank() == &thread_db &&
                 thread_db.gib_verbindung() != gib_simulationsdatenbank_zustand().verbindung.get();
        CSimulation s;
        anzahl = s.db_gib_anzahl_objekte(7);
    }));
    arbeiter->start();
    // The worker writes its results into locals of this function, so they are read only after it
    // has ended. The limit is 30 seconds.
    ASSERT_TRUE(arbeiter->wait(30000));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_TRUE(eigene);
    EXPECT_EQ(anzahl, 2);
    // Back on the connection's own thread: the shared layer again.
    EXPECT_EQ(gib_asset_datenbank(), gib_asset_simulation_datenbank());
}

INSTANTIATE_TEST_SUITE_P(Art, SimulationDb,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB), sim_art_name);

TEST(Simulation, OhneDatenbankNichtsUndDerGrund)
{
    CMengeTestMisc misc;
    CSimulation s;
    // The check for a loaded object comes before the check for a database, so the message names
    // the missing read although no database is open either.
    EXPECT_FALSE(s.db_update());
    EXPECT_EQ(s.gib_fehler(), CQString("Das Objekt wurde nicht aus der Datenbank gelesen !"));
    // A count of 0 is also what an empty scenario gives; only the error text tells the two apart.
    EXPECT_EQ(s.db_gib_anzahl_objekte(1), 0);
    EXPECT_EQ(s.gib_fehler(), CQString("Datenbank nicht initialisiert !"));
    EXPECT_TRUE(s.db_gib_simulationsobjekte(1).empty());
    EXPECT_FALSE(s.db_lese(1));
    EXPECT_EQ(s.gib_fehler(), CQString("Datenbank nicht initialisiert !"));
    EXPECT_FALSE(s.db_create());
}

TEST(Simulation, KopieNimmtIdsUndKlasseNichtDenLauf)
{
    CSimulation s;
    s.fid = 3;
    s.fszenario_id = 4;
    s.falterungsmodell_id = 5;
    s.frueckstau = 2.5;
    s.fstueck = true;
    s.fmengen[1990] = 10;
    s.fzugang = 1;
    // The copy constructor takes the ids, the backlog and the piece flag, but leaves the
    // quantities of the run empty and the additions at zero. A copy therefore starts its own run.
    const CSimulation k(s);
    EXPECT_EQ(k.fid, 3);
    EXPECT_EQ(k.fszenario_id, 4);
    EXPECT_EQ(k.falterungsmodell_id, 5);
    EXPECT_DOUBLE_EQ(k.frueckstau, 2.5);
    EXPECT_TRUE(k.fstueck);
    EXPECT_TRUE(k.fmengen.empty());
    EXPECT_DOUBLE_EQ(k.fzugang, 0.0);
}

TEST(Simulation, MengeUeberNutzungsdauer)
{
    CSimulation s;
    s.fnutzungsdauer = 40;
    s.fmengen = {{1990, 5.0}, {1989, 3.0}, {1980, 1.0}, {2000, 7.0}};
    // In 2030 a cohort built in 1990 is exactly 40 years old and does not count yet. Those of 1989
    // and 1980 are older, which gives 3.0 + 1.0 = 4.0.
    EXPECT_DOUBLE_EQ(s.gib_menge_ueber_nutzungsdauer(2030), 4.0);
    // A tiny remainder such as 0.0004 is reported as exactly 0, although the cohort is 50 years
    // old.
    s.fmengen = {{1980, 0.0004}};
    EXPECT_DOUBLE_EQ(s.gib_menge_ueber_nutzungsdauer(2030), 0.0);
}

TEST(Simulation, GleichverteilungsfensterUndErneuerungsanteil)
{
    auto& prozent = gib_sv_assetsimulation_intervall_gleichverteilung();
    // The percentage is shared by the whole process, so the old value is kept and written back at
    // the end.
    const double vorher = prozent.gib_wert();
    CSimulation s;
    // The half width is the percentage of the useful life, rounded up: 10 percent of 41 is 4.1 and
    // gives 5, 10 percent of 45 is 4.5 and gives 5 too. The window then begins at 41 - 5 = 36 and
    // 45 - 5 = 40.
    const std::tuple<int, double, int> faelle[] = {{40, 10.0, 4}, {45, 10.0, 5}, {40, 0.0, 0}, {41, 10.0, 5}};
    for (const auto& [nd, p, h] : faelle) {
        prozent.setze_wert(p);
        s.fnutzungsdauer = nd;
        EXPECT_EQ(s.gib_intervall_halbbreite(), h) << nd << " " << p;
        EXPECT_EQ(s.gib_intervallbeginn(), nd - h);
    }
    // Window of 9 years from age 36, a cohort of 90 from the inventory.
    prozent.setze_wert(10.0);
    s.fnutzungsdauer = 40;
    s.fmengenobjekt.fwerte = {{1990, 90.0}};
    // The cohort is divided by the years left in the window from 36 to 44: at 36 it is 90 / 9 =
    // 10, at 40 it is 90 / 5 = 18, at 44 it is 90 / 1. Past the window the full 90 stays due, and
    // before it the first share applies.
    const std::pair<int, double> anteile[] = {{36, 10.0}, {40, 18.0}, {44, 90.0}, {45, 90.0}, {35, 10.0}};
    for (const auto& [alter, x] : anteile) EXPECT_DOUBLE_EQ(s.gib_erneuerungsanteil(1990 + alter, 1990), x) << alter;
    // The inventory has no cohort built in 1991, so the share is 0.
    EXPECT_DOUBLE_EQ(s.gib_erneuerungsanteil(2030, 1991), 0.0);
    prozent.setze_wert(vorher);
}

TEST(Simulation, NormalverteilteNutzungsdauerAusEigenemGenerator)
{
    CSimulation a;
    CSimulation b;
    a.fnutzungsdauer = b.fnutzungsdauer = 40;
    double summe = 0;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.gib_normalverteilte_nutzungsdauer(10.0);
        // Equal draws in alternating calls show that each object has its own generator with the
        // same start. One shared generator would hand the two objects different values.
        EXPECT_EQ(x, b.gib_normalverteilte_nutzungsdauer(10.0));
        summe += x;
    }
    // With sigma 10 the mean of 2000 draws has a standard error of 10 / sqrt(2000), about 0.22, so
    // the tolerance is a little over two of these.
    EXPECT_NEAR(summe / 2000, 40.0, 0.5);
    // Sigma 0: always the useful life.
    EXPECT_EQ(a.gib_normalverteilte_nutzungsdauer(0.0), 40);
}
