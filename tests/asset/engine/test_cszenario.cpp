// The scenario record on SQLite and MariaDB: store, read, update, find,
// the latest edited, save under a new name, delete, quantities of a run.
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "foundation/gui/covmisc.h"
#include "tests/asset/engine/lauf_testhilfen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvesta::test;

namespace {

// Stores scenarios, changes them and reads them back on both kinds of database, with the fixture
// supplying a filled scenario and a row count. A record first gets its key and name from
// db_create(); the remaining fields reach the table through db_update(), which needs a record that
// was created or read before. Failures return false and leave their reason in fmeldung, while a
// search without a hit leaves it empty. Copying and deleting a scenario also covers its
// CSimulation objects. The last tests need no database and check defaults, the ordering of ranking
// keys and the run key.
class SzenarioDb : public SimulationsDbTest {
protected:
    // The fields are filled after db_create(), which writes only key and name, so db_update() is
    // what stores them. The returned fid is the key of the new row.
    int neues_szenario(const QString& name, double budget = 0.0)
    {
        Cszenario s;
        s.fname = CQString(name);
        EXPECT_TRUE(s.db_create()) << s.fmeldung.toStdString();
        s.fstartjahr = 2025;
        s.fdauer = 10;
        s.fkostenmodell_id = 3;
        s.fstrategie = 40;
        s.falterungskurve = 2;
        s.fzeitfenster = 5;
        s.foption1 = true;
        s.fbudget = budget;
        EXPECT_TRUE(s.db_update()) << s.fmeldung.toStdString();
        return s.fid;
    }
    size_t anzahl_szenarien()
    {
        return zeilen(QStringLiteral("SELECT %1 FROM %2").arg(sp(e_t_scenarios, e_sc_r_id), tab(e_t_scenarios)))
            .size();
    }
};

}  // namespace

TEST_P(SzenarioDb, AnlegenAktualisierenUndLesen)
{
    setze_anwender(CQString("Planer"));
    // The quotes in the name have to survive both the writing and the later search by name, where
    // unescaped ones would end the SQL text early.
    const QString name = QStringLiteral("Netz 'Nord' 2025");
    const int id = neues_szenario(name, 12345.67);
    ASSERT_GE(id, 0);

    Cszenario s;
    ASSERT_TRUE(s.db_lese_objekt(id));
    EXPECT_EQ(QString(s.fname), name);
    EXPECT_EQ(s.fstartjahr, 2025);
    EXPECT_EQ(s.fdauer, 10);
    EXPECT_EQ(s.fkostenmodell_id, 3);
    EXPECT_EQ(s.fstrategie, 40);
    EXPECT_EQ(s.falterungskurve, 2);
    EXPECT_EQ(s.fzeitfenster, 5);
    EXPECT_TRUE(s.foption1);
    // Six significant digits, as stored budgets always had.
    EXPECT_DOUBLE_EQ(s.fbudget, 12345.7);
    EXPECT_EQ(s.fbearbeiter, CQString("Planer"));
    EXPECT_FALSE(s.fbearbeitdatum.ist_ungueltig());

    Cszenario n;
    ASSERT_TRUE(n.db_finde(CQString(name)));
    EXPECT_EQ(n.fid, id);
    n.fname = CQString(name);
    ASSERT_TRUE(n.db_lese());
    EXPECT_EQ(n.fid, id);
    EXPECT_FALSE(n.db_finde(CQString("gibt es nicht")));
    // A name without a hit resets fid to -1, so the id found before cannot be used by mistake. It
    // is not an error, hence the empty message.
    EXPECT_EQ(n.fid, -1);
    EXPECT_TRUE(n.fmeldung.isEmpty());

    s.fbudget = 1234567;
    ASSERT_TRUE(s.db_update());
    ASSERT_TRUE(n.db_lese_objekt(id));
    // Rounding to six digits turns 1234567 into 1234570, so large budgets lose their last places
    // when stored.
    EXPECT_DOUBLE_EQ(n.fbudget, 1.23457e+06);
}

TEST_P(SzenarioDb, LesenSetztZurueckWoNichtsSteht)
{
    // A row with its key and name only (as the scenario list stores one).
    Cszenario neu;
    neu.fname = CQString("nur Name");
    ASSERT_TRUE(neu.db_create());
    Cszenario s;
    // Values that differ from the defaults, so that the checks below show which fields a read
    // resets and which it leaves alone.
    s.falterungskurve = 7;
    s.fkostenmodell_id = 12;
    s.fdauer = 5;
    ASSERT_TRUE(s.db_lese_objekt(neu.fid));
    EXPECT_EQ(s.fstartjahr, 0);
    EXPECT_EQ(s.fdauer, 1);
    EXPECT_EQ(s.fkostenmodell_id, -1);
    // An empty column leaves this member as it was, unlike the duration and the cost model. An
    // object that is used again therefore keeps the curve of the previous record.
    EXPECT_EQ(s.falterungskurve, 7);
    EXPECT_FALSE(s.foption1);
    // A stored duration of 0 reads as 1.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET %2=0 WHERE %3=%4")
                        .arg(tab(e_t_scenarios), sp(e_t_scenarios, e_sc_i_dauer), sp(e_t_scenarios, e_sc_r_id))
                        .arg(neu.fid)));
    ASSERT_TRUE(s.db_lese_objekt(neu.fid));
    EXPECT_EQ(s.fdauer, 1);
}

TEST_P(SzenarioDb, LetztesBearbeitetes)
{
    Cszenario s;
    s.fid = 77;
    s.fname = CQString("bleibt");
    EXPECT_FALSE(s.db_lese_letzes());
    // With no scenario stored the object keeps its old id, unlike db_finde(), which sets it to -1.
    EXPECT_EQ(s.fid, 77);
    const int a = neues_szenario(QStringLiteral("A"));
    // Moves A back to 2020, because two scenarios stored right after each other could carry the
    // same time and leave the order open.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET %2='2020-01-01 10:00:00' WHERE %3=%4")
                        .arg(tab(e_t_scenarios), sp(e_t_scenarios, e_sc_v_bearbeitdatum),
                             sp(e_t_scenarios, e_sc_r_id))
                        .arg(a)));
    const int b = neues_szenario(QStringLiteral("B"));
    ASSERT_TRUE(s.db_lese_letzes());
    EXPECT_EQ(s.fid, b);
    // Only the id is taken over, so a caller who wants the other fields has to read the record by
    // that id.
    EXPECT_EQ(s.fname, CQString("bleibt"));
}

TEST_P(SzenarioDb, SpeichernUnterKopiertObjekteUndPrueftDenNamen)
{
    const int quelle = neues_szenario(QStringLiteral("Quelle"), 500);
    neues_szenario(QStringLiteral("Belegt"));
    for (const CMengeObject& art : {menge_der_klasse("4711", 2023, 2, 3, 1, 2, 0),
                                    menge_der_klasse("4711", 2023, 2, 1, 2, 1, 3)}) {
        CSimulation o;
        o.setze_szenario_id(quelle);
        o.setze_mengenobjekt(art);
        ASSERT_TRUE(o.db_create());
    }
    Cszenario s;
    ASSERT_TRUE(s.db_lese_objekt(quelle));
    const size_t vorher = anzahl_szenarien();
    // The name is checked before anything is written: a name in use leaves the object, its id and
    // the number of rows unchanged.
    EXPECT_FALSE(s.speichern_unter(CQString("Belegt")));
    EXPECT_EQ(s.fid, quelle);
    EXPECT_EQ(s.fname, CQString("Quelle"));
    EXPECT_EQ(anzahl_szenarien(), vorher);

    ASSERT_TRUE(s.speichern_unter(CQString("Kopie")));
    // After a successful save the object itself stands for the copy, so its fid is the new id and
    // later updates go there.
    EXPECT_NE(s.fid, quelle);
    CSimulation o;
    EXPECT_EQ(o.db_gib_anzahl_objekte(s.fid), 2);
    // A fresh object is read so that the checks see what is in the table and not what s still
    // holds in memory.
    Cszenario kopie;
    ASSERT_TRUE(kopie.db_lese_objekt(s.fid));
    EXPECT_EQ(kopie.fname, CQString("Kopie"));
    EXPECT_DOUBLE_EQ(kopie.fbudget, 500);
    EXPECT_EQ(kopie.fstrategie, 40);

    // Deleting the copy takes its objects along, the source keeps its own.
    ASSERT_TRUE(kopie.db_loesche());
    EXPECT_EQ(o.db_gib_anzahl_objekte(kopie.fid), 0);
    EXPECT_EQ(o.db_gib_anzahl_objekte(quelle), 2);
    EXPECT_EQ(anzahl_szenarien(), vorher);
}

TEST_P(SzenarioDb, MengenEinesObjektsImJahr)
{
    const unsigned int m = e_t_simumengen;
    int nr = 0;
    // Build year 1990 occurs in 2025 and in 2026, so a query that ignored the year would mix 3.5
    // with 1.0. The fixed 5 in the statement is the simulation id set on the scenario below.
    for (const auto& [jahr, baujahr, menge] : {std::tuple{2025, 1990, 3.5}, {2025, 1995, 2.0}, {2026, 1990, 1.0}})
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6) VALUES (%7,5,%8,%9,%10)")
                            .arg(tab(m), sp(m, e_sim_r_id), sp(m, e_sim_g_siid), sp(m, e_sim_i_jahr),
                                 sp(m, e_sim_i_baujahr), sp(m, e_sim_d_menge))
                            .arg(++nr)
                            .arg(jahr)
                            .arg(baujahr)
                            .arg(menge)));
    Cszenario s;
    // Nothing was created or read with this object, so the database check is called directly
    // before the quantities are asked for.
    ASSERT_TRUE(s.db_pruefe());
    s.fsimulation_id = 5;
    // The map goes from build year to quantity. A year without rows gives an empty map and no
    // message.
    EXPECT_EQ(s.db_gib_mengen(2025), (std::map<int32_t, double>{{1990, 3.5}, {1995, 2.0}}));
    EXPECT_TRUE(s.db_gib_mengen(2030).empty());
    EXPECT_TRUE(s.fmeldung.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Art, SzenarioDb,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB), sim_art_name);

TEST(Szenario, UngebundenKeinUpdateUndOhneDatenbankDerGrund)
{
    CMengeTestMisc misc;
    Cszenario s;
    EXPECT_EQ(s.fid, -1);
    EXPECT_EQ(s.fdauer, 1);
    // A new object starts with 0 here, whereas reading a row without a cost model gives -1.
    EXPECT_EQ(s.fkostenmodell_id, 0);
    // The missing read is reported first, before the missing database is noticed.
    EXPECT_FALSE(s.db_update());
    EXPECT_EQ(s.fmeldung, CQString("Das Objekt wurde nicht aus der Datenbank gelesen !"));
    EXPECT_FALSE(s.db_lese_objekt(1));
    EXPECT_EQ(s.fmeldung, CQString("Datenbank nicht initialisiert !"));
    EXPECT_FALSE(s.db_create());
}

TEST(Szenario, RanglistenschluesselOrdnetNichtZahlenZuerst)
{
    // Every comparison with NaN is false, so comparing the plain numbers would make NaN equivalent
    // to all values and break the strict ordering that sorted containers need. Placing NaN first
    // avoids this.
    const double nan = std::nan("");
    const CRanglistenSchluessel a{nan, 0.0, 5};
    const CRanglistenSchluessel b{0.5, 1.0, 3};
    const CRanglistenSchluessel c{0.5, 1.0, 4};
    const CRanglistenSchluessel d{0.7, 0.0, 1};
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(b < c);
    // The first value decides: 0.5 comes before 0.7, although the second and third values of d are
    // smaller. Between b and c the first two are equal, so 3 against 4 decides.
    EXPECT_TRUE(c < d);
}

TEST(Szenario, LaufschluesselTauschtKabelUndFreileitung)
{
    CBasisMengeKey k;
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.fclass = 3;
    k.fsubclass = 1;
    k.ftyp1 = 3;
    k.ftyp2 = 0;
    // The second argument counts in steps of 10^10, the voltage group in 10^8, the class in 10^6
    // and the subclass in 10^4. Class 3 enters as 4, so the sum is 10204010900, which needs 64
    // bits.
    EXPECT_EQ(Cszenario::gib_laufschluessel(k, 1), 10000000000LL + 200000000LL + 4000000LL + 10000LL + 900LL);
    k.fclass = 4;
    k.ftyp1 = 2;
    // Class 4 enters as 3, the reverse of the case above, so it sorts before class 3 within the
    // same voltage group. The sum is 20203010200.
    EXPECT_EQ(Cszenario::gib_laufschluessel(k, 2), 20000000000LL + 200000000LL + 3000000LL + 10000LL + 200LL);
}
