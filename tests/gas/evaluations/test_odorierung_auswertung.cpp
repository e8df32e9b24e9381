// The odorisation evaluation over two records of operator 9870001 in 2024
// (partial nets T1 and T2).
#include "gas/evaluations/cgasauswertodorierung.h"

#include "tests/gas/evaluations/netz_testhilfen.h"

#include <memory>

using namespace orvesta::test;

namespace {

// Runs the odorisation evaluation from end to end over two records of one operator and checks the
// offered columns, the merged row and the rows per net. The fixture sets the check kinds first,
// because they shape the columns at construction, then stores the records and builds the
// evaluation for 2024 and all operators. Tests choose columns, call auswerten and only then read
// the rows.
class OdorierungAuswertungTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        gib_sv_gas_plausi_classes().setze_qwert(CQString("0"));
        COdorierung* t1 = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("9870001"), CQString("T1"), 2024));
        t1->setze_uint(e_gno_i_anzahl_ha, 12);
        t1->setze_double(e_gno_d_gasodor_min1, 2.5);
        t1->setze_string(e_gno_s_ersteller, CQString("meier"));
        COdorierung* t2 = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("9870001"), CQString("T2"), 2024));
        // The odour minimum of T2 stays unset on purpose, to show the marker both merged and
        // alone.
        t2->setze_uint(e_gno_i_anzahl_ha, 30);
        t2->setze_string(e_gno_s_ersteller, CQString("schulz"));
        fauswertung = std::make_unique<CGasAuswertOdorierung>();
        fauswertung->auswertejahr = 2024;
        fauswertung->setze_netzbetreiber(CQString("Alle"));
        fauswertung->setze_druckstufe(99);
    }
    void TearDown() override
    {
        fauswertung.reset();
        NetzauswertungTest::TearDown();
    }
    std::vector<QVector<QVariant>> zeilen() { return gelieferte_zeilen(*fauswertung); }
    void waehle_nur(std::initializer_list<int> ids) { zeige_nur(*fauswertung, ids); }

    std::unique_ptr<CGasAuswertOdorierung> fauswertung;
};

}  // namespace

TEST_F(OdorierungAuswertungTest, ColumnsAndStatusColumn)
{
    EXPECT_EQ(fauswertung->erg_all, 112);
    EXPECT_EQ(fauswertung->fstatusspalten_start, 818);
    // With check kind 0 alone no status column is offered, and one column is chosen at the start.
    EXPECT_EQ(fauswertung->erg_typ, (QVector<int>{e_gno_i_anzahl_ha}));
    EXPECT_EQ(fauswertung->num_of_variation, 3);

    gib_sv_gas_plausi_classes().setze_qwert(CQString("0;1"));
    // Kind 1 adds one column, 112 + 1 = 113, with the id 818 + 1 = 819, and it is chosen from the
    // start. Only a newly built object shows it.
    CGasAuswertOdorierung mit_dvgw;
    EXPECT_EQ(mit_dvgw.erg_all, 113);
    EXPECT_EQ(mit_dvgw.erg_typ, (QVector<int>{e_gno_i_anzahl_ha, 819}));
    EXPECT_EQ(mit_dvgw.gib_aktive_ueberschrift(1), CGasmisc::gib_pruefungsname(1) + QStringLiteral("-Status"));
    EXPECT_EQ(mit_dvgw.gib_aktives_format(1), -1);
    // Positions count from 0, so 112 is the added status column, which has no variable name, and
    // 113 lies past the end.
    EXPECT_EQ(mit_dvgw.gib_ergebnisvariable(112), CQString());
    EXPECT_EQ(mit_dvgw.gib_ergebnisvariable(113), CQString("???"));
}

TEST_F(OdorierungAuswertungTest, RecordsOfOneOperatorMergeIntoOneRow)
{
    waehle_nur({e_gno_i_anzahl_ha, e_gno_d_gasodor_min1, e_gno_s_ersteller, e_gno_r_id});
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    // No variation is chosen, so the single row has no key cells in front of its four values.
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    // In offered order: no id over several records; the first record's
    // creator; 12 + 30 houses; 2.5 + unset.
    EXPECT_EQ(z[0], (QVector<QVariant>{QString(), QStringLiteral("meier"), 42, 2.5}));
}

TEST_F(OdorierungAuswertungTest, PerNetRows)
{
    waehle_nur({e_gno_i_anzahl_ha, e_gno_d_gasodor_min1});
    for (int i = 0; i < fauswertung->num_of_variation; ++i)
        if (fauswertung->gib_variationskennung(i) == 5) fauswertung->setze_variation_gewaehlt(i, true);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    // Net numbers descending; an unset value of a one-record row stays.
    EXPECT_EQ(z[0], (QVector<QVariant>{QStringLiteral("T2"), 30, 99999999.0}));
    EXPECT_EQ(z[1], (QVector<QVariant>{QStringLiteral("T1"), 12, 2.5}));
    EXPECT_TRUE(fauswertung->ist_summierbar(0));
}

TEST_F(OdorierungAuswertungTest, OtherYearGivesNoRows)
{
    fauswertung->auswertejahr = 2023;
    // Finding no record is not an error: the run succeeds and leaves zero rows.
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    EXPECT_EQ(fauswertung->gib_anzahl_zeilen(), 0);
    EXPECT_FALSE(fauswertung->erste_zeile());
}
