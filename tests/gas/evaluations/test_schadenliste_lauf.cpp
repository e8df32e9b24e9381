// The gas damage list over a few faults in memory: one row per damage, the
// damage recording switch, the damage filters, catalogue texts and codes,
// headings and the columns and filters of the variants.
#include "gas/evaluations/cgasauswertschadenliste.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasschaden.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/evaluations/vuschaden_testhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Runs the damage list over faults built in memory and compares cells, filters and columns with
// fixed expectations. The fixture switches damage recording on, attaches damages to faults and
// hands out prepared lists. A row test narrows the columns with zeige_nur, may choose filter
// values with waehle, then calls berechne_lokal and reads fzellen, whose cells follow the order
// given to zeige_nur. The same list can be computed again after a setting, a filter or the set of
// faults has changed.
constexpr int kText = CGasmisc::textspalten_versatz;

class GasSchadenliste : public orvesta::test::GasTeillisteTest {
protected:
    void SetUp() override
    {
        // The switch comes after the base set-up so that tests start with recording on; the one
        // that needs it off turns it off itself.
        GasTeillisteTest::SetUp();
        setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", true);
    }
    // Stores catalogue codes, not texts. The damage is returned so that a caller can set further
    // fields on it, such as the excavator flag.
    CGasSchaden* schaden(CGasStoerung* st, const char* ort, const char* ursache)
    {
        CGasSchaden* s = st->neuer_schaden(true);
        s->setze_string(e_go_s_so, CQString(ort));
        s->setze_string(e_go_s_su, CQString(ursache));
        return s;
    }
    // Tests of a variant set the customer version before they call this, so that the list is built
    // and prepared under it.
    std::unique_ptr<CGasAuswertSchadenliste> liste()
    {
        auto l = std::make_unique<CGasAuswertSchadenliste>(nullptr, CQString());
        bereite_vor(*l);
        return l;
    }
    // Reads cell 0, so the location must be the first column passed to zeige_nur. Sorting makes
    // the result independent of row order, and duplicates stay: two damages at HA give {"HA",
    // "HA"}.
    static std::vector<QString> orte(CGasAuswertTeilliste& l)
    {
        std::vector<QString> o;
        for (const auto& [k, zellen] : l.fzellen) o.push_back(zellen.at(0).toString());
        std::sort(o.begin(), o.end());
        return o;
    }
};

// Drops the preselection flag but keeps the order, so comparisons also pin the column sequence.
std::vector<int> ids(const std::vector<std::pair<int, bool>>& k)
{
    std::vector<int> v;
    for (const auto& e : k) v.push_back(e.first);
    return v;
}

}  // namespace

// Two damages: two rows, positions 0 and 1; a fault without damages none,
// though it passes every fault filter.
TEST_F(GasSchadenliste, OneRowPerDamage)
{
    CGasStoerung* zwei = lege_an("1", "S1");
    schaden(zwei, "L", "1");
    schaden(zwei, "HA", "2");
    lege_an("2", "S1");
    auto l = liste();
    // Adding kText to a field asks for its catalogue text in place of the code. The damage L/1
    // thus yields the cells "L", "Leitung", "Einwirkung Dritter".
    zeige_nur(*l, {e_go_s_so, kText + e_go_s_so, kText + e_go_s_su});
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(l->num_of_rows, 2);
    std::set<int> positionen;
    for (const auto& [k, zellen] : l->fzellen) {
        // Both rows carry the same fault number in their key; the damage's position in fwert1
        // tells them apart.
        EXPECT_EQ(QString(k.ftext), QStringLiteral("1"));
        positionen.insert(k.fwert1);
        // Texts from the shipped catalogues "Schadensort" / "Schadensursache".
        if (zellen[0].toString() == QLatin1String("L")) {
            EXPECT_EQ(zellen[1].toString(), QStringLiteral("Leitung"));
            EXPECT_EQ(zellen[2].toString(), QStringLiteral("Einwirkung Dritter"));
        } else {
            EXPECT_EQ(zellen[1].toString(), QStringLiteral("Hausanschluss"));
            EXPECT_EQ(zellen[2].toString(), QStringLiteral("Korrosion"));
        }
    }
    EXPECT_EQ(positionen, (std::set<int>{0, 1}));
}

// A 2024 fault falls under "DVGW G 410 (A)": without damage recording it
// gives no rows; neither does a damage lacking location or cause then.
TEST_F(GasSchadenliste, DamageRecordingSwitch)
{
    CGasStoerung* st = lege_an("1", "S1");
    schaden(st, "L", "1");
    setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", false);
    auto l = liste();
    zeige_nur(*l, {e_go_s_so});
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_TRUE(l->fzellen.empty());
    // The list was built while the switch was off and is reused here, so the setting has to be
    // read at each run, not remembered from construction.
    setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", true);
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(l->fzellen.size(), 1u);
    CGasStoerung* halb = lege_an("2", "S1");
    // A location without a cause is not enough: the second fault adds no row and the count stays
    // at 1.
    schaden(halb, "HA", "");
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(l->fzellen.size(), 1u);
}

// Location and cause chosen as offered texts select by the entry's code; a
// text without entry is taken as code and matches no other code.
TEST_F(GasSchadenliste, LocationAndCauseFilters)
{
    CGasStoerung* st = lege_an("1", "S1");
    // Chosen so that each filter removes something: location HA leaves two of the three damages,
    // and cause 2 on top leaves one.
    schaden(st, "L", "1");
    schaden(st, "HA", "1");
    schaden(st, "HA", "2");
    const QStringList orte_texte = CGasAuswertSchadenliste::gib_auswahltexte("Schadensort");
    ASSERT_GE(orte_texte.size(), 2);
    // Pins the second offered text to code HA before it serves as a filter value below. The size
    // check above guards the index.
    EXPECT_EQ(QString(CGasAuswertSchadenliste::gib_code_zu_auswahltext("Schadensort", orte_texte[1])),
              QStringLiteral("HA"));
    const QStringList ursachen = CGasAuswertSchadenliste::gib_auswahltexte("Schadensursache");
    {
        auto l = liste();
        zeige_nur(*l, {e_go_s_so, e_go_s_su});
        waehle(*l, 55, orte_texte[1]);
        ASSERT_TRUE(l->berechne_lokal());
        EXPECT_EQ(orte(*l), (std::vector<QString>{"HA", "HA"}));
        waehle(*l, 56, ursachen[1]);
        ASSERT_TRUE(l->berechne_lokal());
        ASSERT_EQ(l->fzellen.size(), 1u);
        EXPECT_EQ(l->fzellen.begin()->second.at(1).toString(), QStringLiteral("2"));
    }
    EXPECT_EQ(QString(CGasAuswertSchadenliste::gib_code_zu_auswahltext("Schadensort", QStringLiteral("L"))),
              QStringLiteral("L"));
    EXPECT_EQ(QString(CGasAuswertSchadenliste::gib_code_zu_auswahltext("Schadensort", QStringLiteral("XY"))),
              QStringLiteral("XY"));
}

TEST_F(GasSchadenliste, ExcavatorDamageInAustrianVariant)
{
    KundenversionFuerTest version{24};
    CGasStoerung* st = lege_an("1", "S1");
    // Each damage carries just one of the two flags. The second choice must therefore replace the
    // first; if both applied together, no row would be left.
    schaden(st, "1", "1")->setze_bool(e_go_b_baggerschaden, true);
    schaden(st, "2", "1")->setze_bool(e_go_b_gasaustritt, true);
    auto l = liste();
    zeige_nur(*l, {e_go_s_so});
    waehle(*l, 96, QStringLiteral("Baggerschaden"));
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(orte(*l), (std::vector<QString>{"1"}));
    waehle(*l, 96, QStringLiteral("Gasaustritt"));
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(orte(*l), (std::vector<QString>{"2"}));
}

TEST_F(GasSchadenliste, FiltersAndVariationsOfTheVariants)
{
    // Collects the ids in the order the list offers them, so a moved filter fails the comparison
    // just as a missing one does.
    auto kennungen = [](CGasAuswertTeilliste& l) {
        std::vector<int> k;
        for (int i = 0; i < l.num_of_settings; ++i) k.push_back(static_cast<int>(l.gib_filterkennung(i)));
        return k;
    };
    {
        auto l = liste();
        EXPECT_EQ(kennungen(*l), (std::vector<int>{89, 91, 41, 20, 51, 55, 56, 48, 47, 44, 45, 46}));
        // No period differentiation.
        for (int i = 0; i < l->num_of_variation; ++i) EXPECT_NE(l->gib_variationskennung(i), 11u) << i;
    }
    KundenversionFuerTest version{24};
    auto oe = liste();
    EXPECT_EQ(kennungen(*oe), (std::vector<int>{89, 91, 96, 55, 56, 48, 47, 44, 45, 46}));
    // Index 0 is filter 89, the first id in the sequence above.
    EXPECT_EQ(QString(oe->gib_filtername(0, true)), QStringLiteral("Unterbrechung Ja"));
}

TEST_F(GasSchadenliste, ColumnsAndHeadings)
{
    const auto de = CGasAuswertSchadenliste::baue_spaltenkatalog(false, 0);
    EXPECT_EQ(ids(de), (std::vector<int>{908, 31, 51, 11, 132, 189, 110, 12, 301, 1121, 302, 1122}));
    // Of the twelve columns just 1121 and 1122 start out selected.
    for (const auto& [id, gewaehlt] : de) EXPECT_EQ(gewaehlt, id == 1121 || id == 1122) << id;
    // The variant keeps the twelve ids in their order and grows to 21: 308 to 310 go in after 110,
    // and six more follow at the end.
    EXPECT_EQ(ids(CGasAuswertSchadenliste::baue_spaltenkatalog(true, 24)),
              (std::vector<int>{908, 31, 51, 11, 132, 189, 110, 308, 309, 310, 12, 301, 1121, 302, 1122, 303, 1123,
                                306, 1126, 307, 311}));
    // Without a stored heading: the field heading followed by " TEXT".
    auto l = liste();
    // With a single column shown, heading index 0 is certain to be the location text.
    zeige_nur(*l, {kText + e_go_s_so});
    EXPECT_EQ(QString(l->gib_ergebnisueberschrift(0)),
              CGasmisc::gib_db_spaltentitel(e_go_s_so) + QStringLiteral(" TEXT"));
}
