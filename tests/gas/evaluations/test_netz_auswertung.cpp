// The net evaluation over a small fixture: three nets of 2024, two of
// operator 9870001 in pressure stage 1 and one of 9870002 in stage 2.
#include "gas/evaluations/cgasauswertnetz.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_netzauswertung_registrierung.h"

#include "tests/gas/evaluations/netz_testhilfen.h"

#include <memory>

using namespace orvesta::test;

namespace {

// Runs the net evaluation from end to end and compares the delivered rows, the offered columns and
// the headings with values worked out by hand. The fixture stores the nets, builds the evaluation
// and sets year, operator and stage; a test then narrows columns or variations, calls auswerten
// and reads the rows back. Check kinds and pressure stage use are settings that shape the offered
// columns at construction, so they must be set before an evaluation is built. 99999999 marks a
// value that is not set, here for double fields.
constexpr double kOffen = 99999999.0;

class NetzAuswertungTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        // Both settings must be in place before the evaluation is built further down, because its
        // offered columns already reflect them after construction.
        gib_sv_gas_druckstufe().setze_wert(E_JA);
        gib_sv_gas_plausi_classes().setze_qwert(CQString("0"));
        CGasNetz& n1 = netz(1, "9870001", "001", 2024);
        n1.setze_uint(e_gn_i_anzahl_netze, 1);
        n1.setze_uint(e_gn_i_anzahl_lv, 100);
        n1.setze_double(e_gn_d_leistung, 2.5);
        n1.setze_double(e_gn_d_v_stahl1, 10.0);
        n1.setze_double(e_gn_d_a_pe1, 1.5);
        CGasNetz& n2 = netz(1, "9870001", "002", 2024);
        n2.setze_uint(e_gn_i_anzahl_netze, nicht_gesetzt);
        n2.setze_uint(e_gn_i_anzahl_lv, nicht_gesetzt);
        n2.setze_double(e_gn_d_leistung, 4.0);
        n2.setze_double(e_gn_d_v_pe1, 3.0);
        CGasNetz& n3 = netz(2, "9870002", "001", 2024);
        n3.setze_uint(e_gn_i_anzahl_netze, nicht_gesetzt);
        n3.setze_uint(e_gn_i_anzahl_lv, 7);
        n3.setze_double(e_gn_d_leistung, kOffen);
        // The capacities are left open in all three nets to show both outcomes: the single net of
        // stage 2 keeps the marker, while the two nets of stage 1 merge to 0.0.
        for (CGasNetz* n : {&n1, &n2, &n3}) {
            n->setze_double(e_gn_d_kapa_vorgel_nb, kOffen);
            n->setze_double(e_gn_d_kapa_nachgel_nb, kOffen);
        }
        fauswertung = std::make_unique<CGasAuswertNetz>();
        fauswertung->auswertejahr = 2024;
        fauswertung->setze_netzbetreiber(CQString("Alle"));
        // 99 does not narrow the run to one stage: the default run delivers rows for stage 1 and
        // for stage 2.
        fauswertung->setze_druckstufe(99);
    }
    void TearDown() override
    {
        fauswertung.reset();
        NetzauswertungTest::TearDown();
    }

    // The same marker as an int, for the count columns, whose cells hold integers.
    static constexpr int nicht_gesetzt = 99999999;

    std::vector<QVector<QVariant>> zeilen() { return gelieferte_zeilen(*fauswertung); }
    void waehle_nur(std::initializer_list<int> ids) { zeige_nur(*fauswertung, ids); }
    // Searches by id because the position of a variation is not its id. An id that is not offered
    // changes nothing, and the earlier selection stays.
    void waehle_variation(unsigned id, bool an)
    {
        for (int i = 0; i < fauswertung->num_of_variation; ++i)
            if (fauswertung->gib_variationskennung(i) == id) fauswertung->setze_variation_gewaehlt(i, an);
    }

    std::unique_ptr<CGasAuswertNetz> fauswertung;
};

}  // namespace

TEST_F(NetzAuswertungTest, DefaultsSumPerPressureStage)
{
    // Default columns 60, 34, 35, 53, 54, 829; the stage variation chosen.
    ASSERT_EQ(fauswertung->erg_typ, (QVector<int>{60, 34, 35, 53, 54, 829}));
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    // Stages in descending order. Stage 2: the one net's values as stored;
    // no pipeline length set, so 829 is 0.
    const QVariant stufe2 = QString(CGasmisc::gib_text_druckstufe(2, true, false));
    // A row starts with one cell for each chosen variation, here the stage text, followed by the
    // columns in the order of erg_typ.
    EXPECT_EQ(z[0], (QVector<QVariant>{stufe2, nicht_gesetzt, 7, kOffen, kOffen, kOffen, 0.0}));
    // Stage 1: 1 + unset = 1 net; 100 + unset = 100; 2.5 + 4.0; two unset
    // capacities merge to 0; pipelines 10.0 + 1.5 and 3.0.
    const QVariant stufe1 = QString(CGasmisc::gib_text_druckstufe(1, true, false));
    EXPECT_EQ(z[1], (QVector<QVariant>{stufe1, 1, 100, 6.5, 0.0, 0.0, 14.5}));
    // Summed without SEQ.
    EXPECT_TRUE(fauswertung->ist_summierbar(5));
}

TEST_F(NetzAuswertungTest, NetAndOperatorCounts)
{
    waehle_nur({821, 822});
    // With the stage variation off no key separates the nets, so all fall into one row, and that
    // row has no leading key cell.
    waehle_variation(4, false);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    auto z = zeilen();
    // One row over all three nets of two operators.
    ASSERT_EQ(z.size(), 1u);
    // Operator 9870001 owns two of the three nets but counts once, which gives 3 nets and 2
    // operators.
    EXPECT_EQ(z[0], (QVector<QVariant>{3, 2}));

    waehle_variation(4, true);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    // mid(1) drops the stage text. Stage 2 comes first with one net, then stage 1 with two nets of
    // a single operator.
    EXPECT_EQ(z[0].mid(1), (QVector<QVariant>{1, 1}));
    EXPECT_EQ(z[1].mid(1), (QVector<QVariant>{2, 1}));

    // Per operator every row counts one operator.
    waehle_variation(1, true);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    // The operator variation adds another key cell at the front, so the count is taken from the
    // end of the row.
    for (const auto& zeile : zeilen()) EXPECT_EQ(zeile.last(), QVariant(1));
}

TEST_F(NetzAuswertungTest, PerNetRowsCarryTheNetsOwnData)
{
    waehle_nur({e_gn_r_id, e_gn_s_netzname, 34});
    waehle_variation(4, false);
    waehle_variation(5, true);
    // Only net 002 gets a name and an id, so its row can be told apart from the others below.
    CGasNetz* zwei = CGasNetze::gib_netz_jahr_evu_nr(2024, CQString("9870001"), CQString("002"));
    zwei->setze_netzname(CQString("Zwei"));
    zwei->setze_id(22);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    // Without the operator variation the two nets numbered 001 share a row.
    EXPECT_EQ(zeilen().size(), 2u);

    waehle_variation(1, true);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    const auto z = zeilen();
    // Each row now holds operator, net number, id, name and column 34. The order is 9870002/001,
    // 9870001/002, 9870001/001, which puts the renamed net at index 1.
    ASSERT_EQ(z.size(), 3u);
    // Operator, then net number, both descending.
    EXPECT_EQ(z[0][0].toString(), QStringLiteral("9870002"));
    EXPECT_EQ(z[1][1].toString(), QStringLiteral("002"));
    EXPECT_EQ(z[1][2], QVariant(22));
    EXPECT_EQ(z[1][3].toString(), QStringLiteral("Zwei"));
    // The row holds a single record, so nothing is merged and the unset count stays the marker
    // instead of becoming 0.
    EXPECT_EQ(z[1][4], QVariant(nicht_gesetzt));

    // Without per-net rows the id is an empty text.
    waehle_variation(5, false);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    // (The operator column comes first.)
    for (const auto& zeile : zeilen()) EXPECT_EQ(zeile[1], QVariant(QString()));
}

TEST_F(NetzAuswertungTest, SeqTurnsSumsOffAndNumbersRows)
{
    // Filter 0 is found by its id, as its position is not fixed here. Choosing it puts the row
    // number in front of the other cells.
    for (int i = 0; i < fauswertung->num_of_settings; ++i)
        if (fauswertung->gib_filterkennung(i) == 0) fauswertung->setze_filter_gewaehlt(i, true);
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    EXPECT_FALSE(fauswertung->ist_summierbar(0));
    const auto z = zeilen();
    ASSERT_FALSE(z.empty());
    // The row-number column first: (2024 - 1990) x 100000000 + (stage + 1)
    // x 1000000 for stage 1.
    bool gefunden = false;
    // The expected number is 34 x 100000000 + 2 x 1000000 = 3402000000. That is above the signed
    // 32-bit limit of 2147483647, hence the unsigned literals. Comparing as text leaves the cell's
    // number type open.
    for (const auto& zeile : z)
        gefunden = gefunden || zeile[0].toString() == QString::number(3400000000u + 2000000u);
    EXPECT_TRUE(gefunden);
}

TEST_F(NetzAuswertungTest, NoNetTakesPart)
{
    fauswertung->auswertejahr = 2023;
    // A run without a matching net still succeeds; callers learn that there are no rows from the
    // row count or from erste_zeile.
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    EXPECT_EQ(fauswertung->gib_anzahl_zeilen(), 0);
    EXPECT_FALSE(fauswertung->erste_zeile());
}

TEST_F(NetzAuswertungTest, NextRowAfterTheLastKeepsTheValues)
{
    ASSERT_TRUE(fauswertung->auswerten(nullptr));
    ASSERT_TRUE(fauswertung->erste_zeile());
    ASSERT_TRUE(fauswertung->naechste_zeile());
    // A copy taken on the second and last row, so the comparison below still has the old values if
    // the failing step were to change value_vector.
    const QVector<QVariant> letzte = fauswertung->value_vector;
    EXPECT_FALSE(fauswertung->naechste_zeile());
    EXPECT_EQ(fauswertung->value_vector, letzte);
}

TEST_F(NetzAuswertungTest, ColumnsOfferedByVariant)
{
    auto angeboten = [](const CGasAuswertNetz& a, int id) {
        for (const auto& e : a.ergall)
            if (e.first == id) return true;
        return false;
    };
    // Default check kind 0 only: the BNetzA status, not the DVGW one.
    EXPECT_TRUE(angeboten(*fauswertung, 5001));
    EXPECT_FALSE(angeboten(*fauswertung, 5002));
    EXPECT_FALSE(angeboten(*fauswertung, 32));
    EXPECT_EQ(fauswertung->gib_ergebnisueberschrift(fauswertung->erg_all - 1),
              CGasmisc::gib_pruefungsname(0) + QStringLiteral("-Status"));
    // Positions outside the chosen columns, below or above, yield a placeholder heading and format
    // 0.
    EXPECT_EQ(fauswertung->gib_aktive_ueberschrift(-1), CQString("???"));
    EXPECT_EQ(fauswertung->gib_aktives_format(99), 0);

    // Kind 1 is still found behind an entry that is not a number, so the DVGW status is offered.
    gib_sv_gas_plausi_classes().setze_qwert(CQString("2;x;1"));
    gib_sv_gas_druckstufe().setze_wert(E_NEIN);
    // A new object is needed, since fauswertung was built under the earlier settings.
    CGasAuswertNetz ohne_stufen;
    EXPECT_TRUE(angeboten(ohne_stufen, 5002));
    EXPECT_TRUE(angeboten(ohne_stufen, 32));
    EXPECT_EQ(ohne_stufen.num_of_variation, 3);

    setze_kundenversion(24);
    CGasAuswertNetz oesterreich;
    EXPECT_FALSE(angeboten(oesterreich, 5001));
    EXPECT_FALSE(angeboten(oesterreich, 505));
    EXPECT_TRUE(angeboten(oesterreich, 606));
    EXPECT_TRUE(angeboten(oesterreich, 80));
    // This variant starts without any chosen column, unlike the six defaults of the first test.
    EXPECT_EQ(oesterreich.erg_col, 0);
}

TEST(NetzAuswertungRegistrierung, MakersOfNetAndOdorisation)
{
    registriere_gas_netzauswertungen();
    // Checks only that a maker is registered under the number; no evaluation is built.
    EXPECT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(0)));
    EXPECT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(10)));
}
