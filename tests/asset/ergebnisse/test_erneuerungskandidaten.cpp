// The renewal candidate table of the budget-driven strategies on a stored
// scenario with a cost model, aging curves and an inventory: the rows of
// both strategies, the budget counting down, and stored results left as
// they were.
#include "asset/ergebnisse/cassauswertungen.h"

#include "asset/ckostenmodell.h"
#include "asset/engine/cszenario.h"
#include "damage/csedatabase.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "tests/asset/ergebnisse/ergebnis_testrahmen.h"
#include "tests/asset/kosten_testhilfen.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

class Erneuerungskandidaten : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {
protected:
    void SetUp() override
    {
        frahmen = std::make_unique<CErgebnisRahmen>(GetParam());
        // Everything below writes through the database of this frame, so its state is settled
        // first. A MariaDB that is not ready skips the test, while SQLite not being ready is a
        // failure.
        if (!frahmen->ist_bereit()) {
            if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << frahmen->gib_fehler().toStdString();
            FAIL() << frahmen->gib_fehler().toStdString();
        }
        ASSERT_TRUE(fkatalog.ist_bereit());
        // Cables of "111", 20 kV, type left open as in the cost rows, in the
        // year before the start: 10 km of 1970, 5 km of 2000.
        bestand(1970, 10.0);
        bestand(2000, 5.0);
        CMengeObject kabel;
        kabel.setze_schluessel(CMengenFensterRahmen::schluessel("111", 2029, 3, 1, OFFEN, OFFEN));
        kabel.setze_beschriftungen();
        // Two curves that tell the strategies apart: type 1 gives 0.01 + 0.001 per year of age,
        // type 2 twice that. A cable of 1970 is 60 years old in 2030, so the rates are 0.07 and
        // 0.14.
        alterungsmodell(10, kabel, 1, 0.01, 0.001);
        alterungsmodell(11, kabel, 2, 0.02, 0.002);

        CKostenModell k;
        k.fschluessel.fnetzschluessel.evunummer = CQString("111");
        k.fschluessel.fnetzschluessel.netz_nr = CQString("K1");
        k.setze_name(CQString("Kosten"));
        // The row belongs to the model and is filled in place, so the costs have to be set before
        // db_create stores them.
        CKostenZeile* z = k.gib_kostenzeile(kabel);
        ASSERT_NE(z, nullptr);
        z->freparatur_schaden = 1.5;
        z->freparatur_stoerung = 6.0;
        z->ferneuerung = 2.0;
        z->fnutzungsdauer = 45;
        ASSERT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();

        fsz.fid = 3;
        fsz.fname = CQString("Budget");
        fsz.fstartjahr = 2030;
        fsz.fdauer = 2;
        fsz.fstrategie = 10;
        // Read after db_create, so that the scenario points to the stored model.
        fsz.fkostenmodell_id = k.gib_id();
        ASSERT_TRUE(CErgebnisRahmen::lege_szenario_an(fsz));
        const unsigned int t = e_t_scenarios;
        // Written straight into the stored row, so the scenario has to be there already. 25 is
        // less than the 30 that renewing all 15 km at 2 per km would cost.
        ASSERT_TRUE(CErgebnisRahmen::sql(QStringLiteral("UPDATE %1 SET %2=25 WHERE %3=3")
                                             .arg(CSimulationsTestDb::tabelle(t), CSimulationsTestDb::spalte(t, e_sc_d_budget),
                                                  CSimulationsTestDb::spalte(t, e_sc_r_id))));
        ASSERT_TRUE(CErgebnisRahmen::lege_simulation_an(31, 3, 1, OFFEN));
        const unsigned int s = e_t_simulationen;
        ASSERT_TRUE(CErgebnisRahmen::sql(QStringLiteral("UPDATE %1 SET %2=10 WHERE %3=31")
                                             .arg(CSimulationsTestDb::tabelle(s), CSimulationsTestDb::spalte(s, e_si_g_aid),
                                                  CSimulationsTestDb::spalte(s, e_si_r_id))));
        // Results for simulation 31 and for -1, the one the test is positioned at, with two rows
        // each to match the duration of 2.
        ASSERT_TRUE(CErgebnisRahmen::schreibe_lauf(fsz, {{31, {{1, 1, 0, 1, 1, 1, 0}, {1, 1, 0, 1, 1, 1, 0}}},
                                                         {-1, {{1, 1, 0, 1, 1, 1, 0}, {1, 1, 0, 1, 1, 1, 0}}}}));
    }

    // Stands for the open type in keys and stored rows alike; a different value on one side would
    // keep them from matching.
    static constexpr uint32_t OFFEN = 99999999;

    // A quantity row of the cables with the open type stored as such.
    static void bestand(int baujahr, double km)
    {
        // A failed ASSERT leaves just this function, but gtest then does not run the test body
        // after SetUp.
        CMengeObject m;
        ASSERT_TRUE(m.db_pruefe_verbindung()) << m.gib_fehlertext().toStdString();
        const CDBTabelle* t = m.gib_tabelle();
        ASSERT_NE(t, nullptr);
        auto s = [t](unsigned int nr) { return QString(t->gib_spaltenname(nr)); };
        QSqlQuery q(m.gib_datenbank()->gib_verbindung()->gib_qsqldatabase());
        // The first arg call fills %1 to %10 and each single one after it the lowest number left,
        // so their order counts: quantity column, id, open type, year built, length. The year
        // built doubles as the id, which keeps the two rows apart.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9,%10,%11) "
                                          "VALUES (%12,2029,'111',2,3,1,%13,0,%14,%15)")
                               .arg(QString(m.gib_tabellenname()), s(e_smenge_i_id), s(e_smenge_i_jahr),
                                    s(e_smenge_s_evunr), s(e_smenge_e_XU), s(e_smenge_e_class), s(e_smenge_e_subclass),
                                    s(e_smenge_e_typ1), s(e_smenge_e_typ2), s(e_smenge_i_bjahr))
                               .arg(s(e_smenge_d_dwert))
                               .arg(baujahr)
                               .arg(OFFEN)
                               .arg(baujahr)
                               .arg(km)))
            << q.lastError().text().toStdString();
    }

    // A model of the class with a curve rising by steigung per year of age.
    static void alterungsmodell(int id, const CMengeObject& art, int typ, double grund, double steigung)
    {
        // One point for each age from 0 to 80, which covers the ages 30 and 60 that the test
        // meets.
        std::vector<std::pair<int, double>> punkte;
        for (int alter = 0; alter <= 80; ++alter) punkte.emplace_back(alter, grund + steigung * alter);
        ASSERT_TRUE(schreibe_test_alterungsmodell(id, art, "111", "A1", typ, punkte));
    }

    // Gives an empty text for a missing cell as well, so an empty result does not prove that the
    // cell exists.
    static QString zelle(const QTableWidget& t, int zeile, int spalte)
    {
        const QTableWidgetItem* z = t.item(zeile, spalte);
        return z ? z->text() : QString();
    }
    static int mengenzeilen()
    {
        return static_cast<int>(
            CErgebnisRahmen::zeilen(QStringLiteral("SELECT * FROM %1").arg(CSimulationsTestDb::tabelle(e_t_simumengen)))
                .size());
    }

    std::unique_ptr<CErgebnisRahmen> frahmen;
    CKostenTestKatalog fkatalog;
    CSzenarioWerte fsz;
};

TEST_P(Erneuerungskandidaten, BeideStrategien)
{
    const int vorher = mengenzeilen();
    CAssAuswertungen f(nullptr, CQString(), CErgebnisRahmen::positioniert(3, -1));

    // fart chooses the strategy within the one method: 20 is expected to set 31 and to use the
    // type 2 curve, 19 to set 32 and use the type 1 curve.
    f.fart = 20;
    f.auswertung19();
    ASSERT_NE(f.ftabelle, nullptr);
    const QTableWidget& t = *f.ftabelle;
    ASSERT_EQ(t.columnCount(), 16);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(f.fszenario->fstrategie, 31);
    for (int z = 0; z < 2; ++z) {
        EXPECT_EQ(zelle(t, z, 1), QStringLiteral("km"));
        EXPECT_EQ(zelle(t, z, 2), QStringLiteral("1.5"));
        EXPECT_EQ(zelle(t, z, 4), QStringLiteral("2"));
        // The order of the rows is not fixed by the test, so the year built is read from the row
        // and the age, 60 or 30, follows from it.
        const int baujahr = zelle(t, z, 5).toInt();
        EXPECT_TRUE(baujahr == 1970 || baujahr == 2000) << baujahr;
        EXPECT_EQ(zelle(t, z, 6).toInt(), 2030 - baujahr);
        // Without a replacement no detour factor.
        EXPECT_TRUE(zelle(t, z, 8).isEmpty());
        // The fault rate at that age and the new one at age 0.
        EXPECT_DOUBLE_EQ(zelle(t, z, 9).toDouble(), 0.02 + 0.002 * (2030 - baujahr));
        EXPECT_DOUBLE_EQ(zelle(t, z, 10).toDouble(), 0.02);
        EXPECT_FALSE(t.item(z, 0)->flags() & Qt::ItemIsEditable);
    }
    // The budget of 25 counts down by the renewal costs (2 T€ per km).
    const double c0 = zelle(t, 0, 12).toDouble();
    const double c1 = zelle(t, 1, 12).toDouble();
    EXPECT_GT(c0, 0.0);
    EXPECT_DOUBLE_EQ(zelle(t, 0, 15).toDouble(), 25.0 - c0);
    // A rest below 0.1 is expected as plain 0, so the last cell need not equal the subtraction.
    const double rest = 25.0 - c0 - c1;
    EXPECT_DOUBLE_EQ(zelle(t, 1, 15).toDouble(), rest < 0.1 ? 0.0 : rest);

    f.fart = 19;
    f.auswertung19();
    ASSERT_EQ(f.ftabelle->columnCount(), 19);
    ASSERT_EQ(f.ftabelle->rowCount(), 2);
    EXPECT_EQ(f.fszenario->fstrategie, 32);
    // Fetched again, because the second call may have put a new table in place of the one t refers
    // to.
    const QTableWidget& u = *f.ftabelle;
    const int baujahr = zelle(u, 0, 5).toInt();
    EXPECT_DOUBLE_EQ(zelle(u, 0, 9).toDouble(), 0.01 + 0.001 * (2030 - baujahr));
    // Repair costs of the damages: count x 1.5.
    EXPECT_DOUBLE_EQ(zelle(u, 0, 12).toDouble(), zelle(u, 0, 11).toInt() * 1.5);

    // Only computed: the stored quantities stay.
    EXPECT_EQ(mengenzeilen(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Erneuerungskandidaten,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB), ergebnis_art_name);

}  // namespace
