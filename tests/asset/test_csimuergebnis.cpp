/*
 * Runs the store for simulation results against real databases and checks what it writes and reads
 * back. The fixture opens one test database per test, and the stores find it through
 * db_initialisiere without being handed a connection. A shared helper writes a whole run with two
 * stores: one for the scenario with its totals, one for the simulation. The tests then compare
 * plain SQL counts and values with what the store's own reads return. Other tests discard a run
 * halfway, delete by scenario or simulation, break a table, or leave out the database.
 */
#include "asset/csimuergebnis.h"

#include "asset/asset_bezeichner.h"
#include "asset/szenario_werte.h"
#include "foundation/gui/covmisc.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CBoxAntworten;
using orvesta::test::CLogMitschnitt;

namespace {

// The two ids differ, so a statement that mixes up the scenario and simulation columns fails the
// comparisons below.
constexpr int kSzenario = 7;
constexpr int kSimulation = 3;

// The parameter is the kind of database, so each TEST_P body runs once per kind. The tests share
// no rows through the fixture; what a test finds in the tables it wrote itself.
class SimuErgebnis : public ::testing::TestWithParam<CAssetTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // The macro declares zugang. Its value is not needed here, and the cast to void avoids a
        // warning about an unused variable.
        if (GetParam() == CAssetTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // Must exist before a store calls db_initialisiere, because the stores are given no
        // connection. If an assertion in SetUp fails, GoogleTest does not run the test body.
        fdb = std::make_unique<CAssetTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The user name ends up in the creator columns of the stored rows. Its quote would break a
        // statement that put the text in unescaped.
        setze_anwender(CQString("O'Brien"));
    }

    // The numeric fields hold values that differ from each other, so two swapped columns show up
    // when the snapshot is read back. The name carries quotes for the same reason as the user
    // name.
    static CSzenarioWerte szenario()
    {
        CSzenarioWerte s;
        s.fid = kSzenario;
        s.fname = CQString("Netz 'Nord'");
        s.fstartjahr = 2024;
        s.fdauer = 3;
        s.fkostenmodell_id = 5;
        s.fstrategie = 40;
        s.falterungskurve = 2;
        s.fzeitfenster = 4;
        s.foption1 = true;
        s.fbudget = 250.5;
        return s;
    }

    // The writes of one run as the engine makes them: the scenario's store
    // for snapshot, calculation, totals and protocol, the simulation's
    // store for quantities and its yearly values.
    void schreibe_lauf(bool als_lauf, int damages_offset = 0)
    {
        // The ASSERT macros return from this helper only. After a failure here the calling test
        // goes on with whatever was written so far.
        CSimuErgebnis gesamt;
        ASSERT_TRUE(gesamt.db_initialisiere());
        gesamt.fszenario_id = kSzenario;
        // Simulation -1 marks the rows of this store as totals over the scenario, separate from
        // the rows that sim writes.
        gesamt.fsimulation_id = -1;
        // The run begins before the delete, so that the removal of old results and the new writes
        // are confirmed or discarded together.
        if (als_lauf) {
            ASSERT_TRUE(gesamt.db_beginne_lauf()) << gesamt.gib_fehlertext().toStdString();
        }
        // Simulation -2 removes everything stored for the scenario, including snapshot and
        // calculation. That is why the helper can be called repeatedly and still leaves the row
        // counts of a single run.
        ASSERT_TRUE(gesamt.db_loesche(kSzenario, -2)) << gesamt.gib_fehlertext().toStdString();
        // Has to come before db_schreibe_protokoll: the protocol belongs to the calculation row
        // made here, and without one that call returns false. A negative result means failure.
        ASSERT_GE(gesamt.db_berechnung_ergaenzen(szenario()), 0) << gesamt.gib_fehlertext().toStdString();

        // Does not begin a run itself, since a connection takes one run at a time. It writes
        // within the one gesamt has opened.
        CSimuErgebnis sim;
        ASSERT_TRUE(sim.db_initialisiere());
        sim.fszenario_id = kSzenario;
        sim.fsimulation_id = kSimulation;
        // Three years with n = 0, 1, 2. Each year adds two quantity rows and two result rows, one
        // from sim and one from gesamt, which makes six rows in each of the two tables.
        for (int jahr = 2024; jahr < 2027; ++jahr) {
            const int n = jahr - 2024;
            ASSERT_TRUE(sim.db_menge_ergaenzen(jahr, nullptr, 1980, 10.0 + n)) << sim.gib_fehlertext().toStdString();
            ASSERT_TRUE(sim.db_menge_ergaenzen(jahr, nullptr, 1990, 1234567.0));
            // A quantity of -1.0 leaves the stored quantity alone and changes only the other
            // columns: 2025 still reads 11.0 afterwards. The damages become 2, 3, 4 over the years
            // and the useful life 40.
            ASSERT_TRUE(sim.db_menge_update(jahr, nullptr, 1980, 2 + n, 1, 40, -1.0));
            // Unlike -1.0, a quantity of 0.0 is written and replaces the 1234567.0 from the
            // insert.
            ASSERT_TRUE(sim.db_menge_update(jahr, nullptr, 1990, 0, 0, 0, 0.0));
            ASSERT_TRUE(sim.db_ergebnis_ergaenzen(jahr, 2 + n + damages_offset, 1, 0.5, 12.25, 3.0, 7.0, 1.5));
            ASSERT_TRUE(gesamt.db_ergebnis_ergaenzen(jahr, 2 + n + damages_offset, 1, 0.0, 12.25, 3.0, 7.0, 0.0));
        }
        ASSERT_TRUE(gesamt.db_schreibe_protokoll(CQString("<p>Lauf</p>")));
        if (als_lauf) {
            ASSERT_TRUE(gesamt.db_bestaetige_lauf()) << gesamt.gib_fehlertext().toStdString();
        }
    }

    // COUNT(*) returns a row even for an empty table, so an empty result means that the query
    // failed. The -1 then matches none of the expected counts.
    int anzahl(unsigned int tabelle) const
    {
        const auto z = fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fdb->tabelle(tabelle)));
        return z.empty() ? -1 : z.front().value(0).toInt();
    }

    std::unique_ptr<CAssetTestDatenbank> fdb;
};

// Both ways of writing (row by row as the store has always done, and a
// run in one transaction) leave the same rows, and the reads give them back.
TEST_P(SimuErgebnis, SchreibenUndLesenEinesLaufs)
{
    // The second pass starts on the rows the first one left. Equal counts in both passes therefore
    // also show that the delete at the start of a run works in either mode.
    for (bool als_lauf : {false, true}) {
        SCOPED_TRACE(als_lauf ? "im Lauf" : "einzeln");
        schreibe_lauf(als_lauf);
        EXPECT_EQ(anzahl(e_t_sceneergebnisse), 1);
        EXPECT_EQ(anzahl(e_t_simuberechnungen), 1);
        EXPECT_EQ(anzahl(e_t_simuergebnisse), 6);
        EXPECT_EQ(anzahl(e_t_simumengen), 6);

        CSimuErgebnis e;
        ASSERT_TRUE(e.db_gib_scenario(kSzenario));
        EXPECT_EQ(e.fname, CQString("Netz 'Nord'"));
        EXPECT_EQ(e.fersteller, CQString("O'Brien"));
        EXPECT_EQ(e.fstartjahr, 2024);
        EXPECT_EQ(e.fdauer, 3);
        EXPECT_EQ(e.fkostenmodell_id, 5);
        EXPECT_EQ(e.fstrategie, 40);
        EXPECT_EQ(e.falterungskurve, 2);
        EXPECT_EQ(e.fzeitfenster, 4);
        EXPECT_TRUE(e.foption1);
        EXPECT_DOUBLE_EQ(e.fbudget, 250.5);
        // szenario() supplies no date; the store sets it when writing, so only its validity can be
        // checked.
        EXPECT_FALSE(e.ferstelldatum.ist_ungueltig());
        EXPECT_EQ(e.db_gib_protokoll(), CQString("<p>Lauf</p>"));

        // The result reads select by this field, so it is set before db_gib_ergebnis. That call
        // leaves fergebnis_id on the first row of the series, which the search by id below is
        // compared with.
        e.fsimulation_id = kSimulation;
        ASSERT_TRUE(e.db_gib_ergebnis());
        const int erste_zeile = e.fergebnis_id;
        EXPECT_EQ(e.gib_anzahl_schaeden(), (QList<double>{2, 3, 4}));
        EXPECT_EQ(e.gib_werte_jahre(e_serg_d_kostschad), (QList<double>{12.25, 12.25, 12.25}));
        // The total rows hold 0.0 in this column, so 1.5 shows that the rows of the simulation
        // were read and not the totals.
        EXPECT_EQ(e.gib_werte_jahre(e_serg_d_rueckstau), (QList<double>{1.5, 1.5, 1.5}));
        // First and last construction year come from the rows whatever their quantity: 1990 counts
        // here although its quantity is 0, while gib_baujahre leaves it out.
        EXPECT_EQ(e.gib_erstes_baujahr(), 1980);
        EXPECT_EQ(e.gib_letztes_baujahr(), 1990);
        // The 1990 cohort was set to 0: only 1980 has a quantity.
        const std::map<int, int> baujahre = e.gib_baujahre();
        ASSERT_EQ(baujahre.size(), 1u);
        EXPECT_EQ(baujahre.begin()->first, 1980);
        // Both bounds belong to the range, and a year without a row gives 0.0. For 2025 n is 1, so
        // 1980 holds 10.0 + 1 = 11.0.
        EXPECT_EQ(e.gib_mengen_baujahre(2025, 1979, 1981), (QList<double>{0.0, 11.0, 0.0}));
        // The result has one value per requested cohort. 1990 gives 0.0 because its update set the
        // useful life to 0.
        EXPECT_EQ(e.gib_werte_baujahre(2026, {{1980, 1}, {1990, 1}}, e_sim_i_nutzungsdauer),
                  (QList<double>{40.0, 0.0}));
        EXPECT_EQ(e.gib_werte_baujahre(2026, {{1980, 1}}, e_sim_i_anzschad), (QList<double>{4.0}));

        // A later row of the result positions the store on its first row.
        const auto spaeter = fdb->zeilen(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3=%4")
                                             .arg(fdb->spalte(e_t_simuergebnisse, e_serg_r_id),
                                                  fdb->tabelle(e_t_simuergebnisse),
                                                  fdb->spalte(e_t_simuergebnisse, e_serg_g_siid))
                                             .arg(kSimulation));
        CSimuErgebnis gesucht;
        // The id passed in is that of the 2026 row. The store has to work out scenario and
        // simulation from it and then step back to the 2024 row.
        ASSERT_TRUE(gesucht.db_suche_ergebnis(spaeter.front().value(0).toInt()));
        EXPECT_EQ(gesucht.fergebnis_id, erste_zeile);
        EXPECT_EQ(gesucht.fszenario_id, kSzenario);
        EXPECT_EQ(gesucht.fsimulation_id, kSimulation);

        // The last result row written is the total for 2026, yet simulation 3 is returned: rows
        // with simulation -1 do not count as the newest result.
        CSimuErgebnis letztes;
        ASSERT_TRUE(letztes.db_lese_letzes());
        EXPECT_EQ(letztes.fsimulation_id, kSimulation);
        EXPECT_EQ(letztes.fszenario_id, kSzenario);
        // An id of -1 leaves that criterion open. At least one of the two must be given, otherwise
        // the call fails with an error text.
        EXPECT_TRUE(letztes.db_hat_ergebnisse(kSzenario, -1));
        EXPECT_TRUE(letztes.db_hat_ergebnisse(-1, kSimulation));
        EXPECT_FALSE(letztes.db_hat_ergebnisse(kSzenario + 1, -1));
    }
}

// What the statements store: six significant digits, the text with its
// quote, the total row with simulation -1, the flag as '1'.
TEST_P(SimuErgebnis, GespeicherteWerte)
{
    schreibe_lauf(true);
    const auto mengen = fdb->zeilen(QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE %5=1990 AND %6=2024")
                                        .arg(fdb->spalte(e_t_simumengen, e_sim_d_menge),
                                             fdb->spalte(e_t_simumengen, e_sim_s_ersteller),
                                             fdb->spalte(e_t_simumengen, e_sim_g_scid), fdb->tabelle(e_t_simumengen),
                                             fdb->spalte(e_t_simumengen, e_sim_i_baujahr),
                                             fdb->spalte(e_t_simumengen, e_sim_i_jahr)));
    ASSERT_EQ(mengen.size(), 1u);
    // 1234567 went in as 1.23457e+06, then the update set it to 0.
    EXPECT_DOUBLE_EQ(mengen[0].value(0).toDouble(), 0.0);
    EXPECT_EQ(mengen[0].value(1), QStringLiteral("O'Brien"));
    EXPECT_EQ(mengen[0].value(2).toInt(), kSzenario);

    // This row gets no update, so the inserted value stays visible: 1234567 is stored as
    // 1.23457e+06 and reads as 1234570. Year 2030 lies outside the run's 2024 to 2026, so the
    // query finds just this row.
    CSimuErgebnis e;
    ASSERT_TRUE(e.db_initialisiere());
    e.fszenario_id = 8;
    e.fsimulation_id = 1;
    ASSERT_TRUE(e.db_menge_ergaenzen(2030, nullptr, 2000, 1234567.0));
    const auto gerundet = fdb->zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=2030")
                                          .arg(fdb->spalte(e_t_simumengen, e_sim_d_menge),
                                               fdb->tabelle(e_t_simumengen), fdb->spalte(e_t_simumengen, e_sim_i_jahr)));
    ASSERT_EQ(gerundet.size(), 1u);
    EXPECT_DOUBLE_EQ(gerundet[0].value(0).toDouble(), 1234570.0);

    const auto summen = fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=-1")
                                        .arg(fdb->tabelle(e_t_simuergebnisse),
                                             fdb->spalte(e_t_simuergebnisse, e_serg_g_siid)));
    // One total row for each of the three years.
    EXPECT_EQ(summen.front().value(0).toInt(), 3);
    const auto option = fdb->zeilen(QStringLiteral("SELECT %1 FROM %2")
                                        .arg(fdb->spalte(e_t_sceneergebnisse, e_ergs_b_option1),
                                             fdb->tabelle(e_t_sceneergebnisse)));
    EXPECT_EQ(option.front().value(0), QStringLiteral("1"));
}

// A run that fails after it deleted the old results and wrote some of its
// own leaves the results of the run before it.
TEST_P(SimuErgebnis, VerworfenerLaufLaesstVorigeErgebnisse)
{
    schreibe_lauf(true);
    CSimuErgebnis gesamt;
    ASSERT_TRUE(gesamt.db_initialisiere());
    gesamt.fszenario_id = kSzenario;
    ASSERT_TRUE(gesamt.db_beginne_lauf());
    EXPECT_TRUE(gesamt.ist_lauf_offen());
    // One run per connection at a time.
    CSimuErgebnis zweiter;
    ASSERT_TRUE(zweiter.db_initialisiere());
    // The refusal must not disturb the run already open; gesamt goes on writing in it below.
    EXPECT_FALSE(zweiter.db_beginne_lauf());
    ASSERT_TRUE(gesamt.db_loesche(kSzenario, -2));
    ASSERT_GE(gesamt.db_berechnung_ergaenzen(szenario()), 0);
    gesamt.fsimulation_id = -1;
    ASSERT_TRUE(gesamt.db_ergebnis_ergaenzen(2024, 99, 99, 0, 0, 0, 0, 0));
    // The count sees the state inside the open run: the six old rows are deleted and only the new
    // total is there.
    EXPECT_EQ(anzahl(e_t_simuergebnisse), 1);
    ASSERT_TRUE(gesamt.db_verwirf_lauf());
    EXPECT_FALSE(gesamt.ist_lauf_offen());
    // The calculation row vanished with the run, so its id is reset. A protocol written now would
    // have no row to go to and is refused.
    EXPECT_EQ(gesamt.fberechnung_id, -1);
    EXPECT_FALSE(gesamt.db_schreibe_protokoll(CQString("weg")));

    EXPECT_EQ(anzahl(e_t_sceneergebnisse), 1);
    EXPECT_EQ(anzahl(e_t_simuberechnungen), 1);
    EXPECT_EQ(anzahl(e_t_simuergebnisse), 6);
    EXPECT_EQ(anzahl(e_t_simumengen), 6);
    CSimuErgebnis e;
    e.fszenario_id = kSzenario;
    EXPECT_EQ(e.db_gib_protokoll().toStdString(), "<p>Lauf</p>");
    // After the discard, rows take ids after the stored ones again.
    schreibe_lauf(false);
    // Six and not twelve, because the helper deletes the scenario's old rows before it writes.
    EXPECT_EQ(anzahl(e_t_simuergebnisse), 6);
}

// Within a run the quantity updates find rows the run did not write, and
// every row of a cohort written twice.
TEST_P(SimuErgebnis, MengenUpdateImLauf)
{
    CSimuErgebnis e;
    ASSERT_TRUE(e.db_initialisiere());
    e.fszenario_id = 8;
    e.fsimulation_id = 1;
    // Written before the run begins, so the update inside the run has to find it in the table and
    // cannot rely on ids noted during the run.
    ASSERT_TRUE(e.db_menge_ergaenzen(2030, nullptr, 2000, 5.0));
    ASSERT_TRUE(e.db_beginne_lauf());
    ASSERT_TRUE(e.db_menge_update(2030, nullptr, 2000, 3, 2, 45, -1.0));
    // Returns the damage counts of one year as text, ordered by row id and so in the order of
    // insertion. The first arg call fills %1 to %3, the following ones %4 and %5.
    auto anzschad = [this](int jahr) {
        QStringList werte;
        for (const QStringList& z :
             fdb->zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4 ORDER BY %5")
                             .arg(fdb->spalte(e_t_simumengen, e_sim_i_anzschad), fdb->tabelle(e_t_simumengen),
                                  fdb->spalte(e_t_simumengen, e_sim_i_jahr))
                             .arg(jahr)
                             .arg(fdb->spalte(e_t_simumengen, e_sim_r_id))))
            werte << z.value(0);
        return werte;
    };
    EXPECT_EQ(anzschad(2030), QStringList{QStringLiteral("3")});

    // Deletes the 2030 row within the run. Quantities written after this must still be found by
    // the update that follows.
    ASSERT_TRUE(e.db_loesche(8, -2));
    // Two rows for cohort 2000 and one for 2001. The update to 7 must reach both of the former and
    // leave the latter alone.
    ASSERT_TRUE(e.db_menge_ergaenzen(2031, nullptr, 2000, 1.0));
    ASSERT_TRUE(e.db_menge_ergaenzen(2031, nullptr, 2000, 2.0));
    ASSERT_TRUE(e.db_menge_ergaenzen(2031, nullptr, 2001, 2.0));
    ASSERT_TRUE(e.db_menge_update(2031, nullptr, 2000, 7, 0, 45, -1.0));
    // A cohort without a row: nothing to change, no failure.
    ASSERT_TRUE(e.db_menge_update(2031, nullptr, 1999, 7, 0, 45, -1.0));
    ASSERT_TRUE(e.db_bestaetige_lauf());
    EXPECT_TRUE(anzschad(2030).isEmpty());
    const QStringList nach = anzschad(2031);
    ASSERT_EQ(nach.size(), 3);
    EXPECT_EQ(nach[0], QStringLiteral("7"));
    EXPECT_EQ(nach[1], QStringLiteral("7"));
    EXPECT_NE(nach[2], QStringLiteral("7"));
}

// Shows which tables db_loesche touches for each combination of scenario and simulation, by
// counting the rows left.
TEST_P(SimuErgebnis, LoeschenJeTabelle)
{
    struct SFall {
        int szenario;
        int simulation;
        int info, berechnungen, werte, mengen;  // rows left
    };
    // A full run leaves 1, 1, 6 and 6 rows. Naming only the simulation removes its 3 results and 6
    // quantities, so the 3 totals stay. Naming the scenario as well also removes the calculation
    // row, but not the snapshot.
    const SFall faelle[] = {
        {kSzenario, -2, 0, 0, 0, 0},
        {-1, kSimulation, 1, 1, 3, 0},
        {kSzenario, kSimulation, 1, 0, 3, 0},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.szenario << "/" << f.simulation);
        // Each case needs a full run again; the delete at its start clears what the previous case
        // left.
        schreibe_lauf(true);
        CSimuErgebnis e;
        ASSERT_TRUE(e.db_loesche(f.szenario, f.simulation)) << e.gib_fehlertext().toStdString();
        EXPECT_EQ(anzahl(e_t_sceneergebnisse), f.info);
        EXPECT_EQ(anzahl(e_t_simuberechnungen), f.berechnungen);
        EXPECT_EQ(anzahl(e_t_simuergebnisse), f.werte);
        EXPECT_EQ(anzahl(e_t_simumengen), f.mengen);
    }

    // A total row deletes nothing: it selects scenario -1.
    schreibe_lauf(true);
    const auto total = fdb->zeilen(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3=-1")
                                       .arg(fdb->spalte(e_t_simuergebnisse, e_serg_r_id),
                                            fdb->tabelle(e_t_simuergebnisse),
                                            fdb->spalte(e_t_simuergebnisse, e_serg_g_siid)));
    CSimuErgebnis e;
    // Succeeds although no row goes away, whereas a negative id is refused with an error text.
    EXPECT_TRUE(e.db_loesche_ergebnis(total.front().value(0).toInt()));
    EXPECT_EQ(anzahl(e_t_simuergebnisse), 6);
    EXPECT_FALSE(e.db_loesche_ergebnis(-5));
    EXPECT_EQ(e.gib_fehlertext(), CQString("ungültige Datenbank-ID"));
}

// The steps build on each other: the tables start empty and every insert stays for the checks
// after it, so their order matters.
TEST_P(SimuErgebnis, LeereUndBesondereFaelle)
{
    CSimuErgebnis e;
    // Never bound: the reads answer without a query.
    EXPECT_EQ(e.gib_erstes_baujahr(), -1);
    EXPECT_TRUE(e.gib_werte_jahre(e_serg_i_anzschad).isEmpty());
    EXPECT_FALSE(e.db_schreibe_protokoll(CQString("x")));

    EXPECT_FALSE(e.db_hat_ergebnisse(-1, -1));
    EXPECT_EQ(e.gib_fehlertext(), CQString("ungültige Datenbank-ID"));
    EXPECT_FALSE(e.db_lese_letzes());
    EXPECT_EQ(e.fszenario_id, -1);
    EXPECT_EQ(e.fsimulation_id, -1);
    // Without a calculation row the read gives this placeholder. With a row that has no protocol
    // it gives an empty text, as the last check shows.
    EXPECT_EQ(e.db_gib_protokoll(), CQString("- kein Protokoll vorhanden -"));

    // Only totals: no newest simulation result.
    e.fszenario_id = 4;
    e.fsimulation_id = -1;
    ASSERT_TRUE(e.db_ergebnis_ergaenzen(2030, 1, 2, 0, 0, 0, 0, 0));
    EXPECT_FALSE(e.db_lese_letzes());

    // One year gives a line of two equal points; scenario -1 reads the
    // simulation's rows of every scenario.
    e.fszenario_id = 4;
    e.fsimulation_id = 9;
    ASSERT_TRUE(e.db_ergebnis_ergaenzen(2030, 5, 0, 0, 0, 0, 0, 0));
    e.fszenario_id = 6;
    ASSERT_TRUE(e.db_ergebnis_ergaenzen(2031, 6, 0, 0, 0, 0, 0, 0));
    e.fszenario_id = 4;
    // Scenario 4 has one year for simulation 9, so its value 5 is doubled to {5, 5}. With scenario
    // -1 the 2031 row of scenario 6 joins in, giving {5, 6} with nothing doubled.
    EXPECT_EQ(e.gib_anzahl_schaeden(), (QList<double>{5, 5}));
    e.fszenario_id = -1;
    EXPECT_EQ(e.gib_anzahl_schaeden(), (QList<double>{5, 6}));

    // A calculation row without a protocol reads as empty text.
    e.fszenario_id = 11;
    ASSERT_GE(e.db_berechnung_ergaenzen(szenario()), 0);
    EXPECT_EQ(e.db_gib_protokoll(), CQString());
}

// A scenario with two snapshot rows is listed once; the snapshot read
// takes the row with the lowest id.
TEST_P(SimuErgebnis, SzenarioNurEinmalGelistet)
{
    CSimuErgebnis e;
    ASSERT_TRUE(e.db_initialisiere());
    CSzenarioWerte s = szenario();
    for (const auto& [id, dauer] : {std::pair{7, 3}, std::pair{2, 3}, std::pair{7, 9}}) {
        // The store's own fszenario_id decides where the snapshot is filed. The fid in s stays 7
        // throughout, and scenario 2 is still listed.
        e.fszenario_id = id;
        s.fdauer = dauer;
        ASSERT_TRUE(e.db_infoberechnung_ergaenzen(s));
    }
    // The second snapshot of 7 adds no entry. Its duration of 9 is ignored below as well, because
    // the row with 3 has the lower id.
    EXPECT_EQ(e.gib_scenarien(), (QList<int>{7, 2}));
    ASSERT_TRUE(e.db_gib_scenario(7));
    EXPECT_EQ(e.fdauer, 3);
}

// The snapshot cannot be written: no calculation row, -1.
TEST_P(SimuErgebnis, SchnappschussFehlerOhneBerechnung)
{
    // The snapshot is the first of the two inserts. With its table gone the calculation must not
    // be written either, although its own table is intact.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE %1").arg(fdb->tabelle(e_t_sceneergebnisse))));
    CLogMitschnitt log;
    CSimuErgebnis e;
    ASSERT_TRUE(e.db_initialisiere());
    e.fszenario_id = kSzenario;
    EXPECT_EQ(e.db_berechnung_ergaenzen(szenario()), -1);
    EXPECT_FALSE(e.gib_fehlertext().isEmpty());
    EXPECT_EQ(e.fberechnung_id, -1);
    EXPECT_EQ(anzahl(e_t_simuberechnungen), 0);
    EXPECT_FALSE(e.db_schreibe_protokoll(CQString("x")));

    // Has to exist before gib_scenarien, which reports the failed query in a message box and
    // returns an empty list.
    CBoxAntworten boxen;
    EXPECT_TRUE(e.gib_scenarien().isEmpty());
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Fehler beim Zugriff auf Ergebnisse (Scenarien) !")});
}

// The last argument turns the database kind into the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SimuErgebnis,
                         ::testing::Values(CAssetTestDatenbank::SQLite, CAssetTestDatenbank::MariaDB),
                         orvesta::test::asset_art_name);

// A plain TEST without the fixture, so no test database exists when the first calls run.
TEST(SimuErgebnisBindung, OhneUndMitGeschlossenerDatenbank)
{
    CSimuErgebnis e;
    EXPECT_FALSE(e.db_initialisiere());
    EXPECT_EQ(e.gib_fehlertext(), CQString("Datenbank nicht initialisiert !"));
    EXPECT_FALSE(e.db_menge_ergaenzen(2024, nullptr, 1990, 1.0));

    CAssetTestDatenbank db(CAssetTestDatenbank::SQLite);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    // Closed but not destroyed, which gives a different error text from having no database at all.
    // The same store is used again, so the earlier failure must not stick.
    db.gib_verbindung()->schliesse_datenbank();
    CLogMitschnitt log;
    EXPECT_FALSE(e.db_initialisiere());
    EXPECT_EQ(e.gib_fehlertext(), CQString("Datenbank nicht verbunden !"));
    EXPECT_TRUE(log.zeilen.isEmpty());
}

}  // namespace
