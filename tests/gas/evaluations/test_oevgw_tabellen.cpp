// The Austrian association damage tables over a small fixture: stock rows,
// damage rows by cause category and material, the pressure code of each
// table, the material rule of the installation and the cause category of
// customer version 24.
#include "gas/evaluations/cgasauswertoevgw.h"

#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_geruch_oevgw_registrierung.h"
#include "gas/model/cgasnetze.h"
#include "tests/gas/evaluations/dvgw_disqual_testhilfen.h"
#include "tests/gas/evaluations/netz_testhilfen.h"

#include <memory>

using namespace orvesta::test;

namespace {

constexpr int kJahr = 2024;
// An Austrian customer variant with the damage's own cause.
constexpr unsigned kOesterreich = 4;
// The Austrian variant whose cause category comes from the fault.
constexpr unsigned kAnlass = 24;
// A German installation.
constexpr unsigned kDeutsch = 11;

class OevgwTabellenTest : public NetzauswertungTest {
protected:
    CGasNetz& bnetz(const char* nr, bool schema_a = false)
    {
        CGasNetz& n = netz(1, "E1", nr, kJahr);
        n.setze_int(e_gn_i_schema, schema_a ? 0 : 1);
        return n;
    }
    CGasSchaden& druckschaden(CGasStoerung& s, const char* druck, const char* ursache, const char* material)
    {
        CGasSchaden& d = schaden(s, ursache, material);
        d.setze_druck(CQString(druck), true);
        return d;
    }
    // Nets 001 (12 steel and 30 PE connections), 002 (5 PE), 003 of
    // capture scheme A (100 PE: no stock row). Damages of 001: pressure 1
    // cause 2 PE twice, pressure 1 cause 1 steel, cause 4 (nowhere),
    // pressure 3 (HAL2 only), cause 3 with an unknown material; of 003:
    // pressure 1 cause 2 steel.
    void hal_fixture()
    {
        CGasNetz& n1 = bnetz("001");
        n1.setze_int(e_gn_i_a_stahl1, 12);
        n1.setze_int(e_gn_i_a_pe1, 30);
        bnetz("002").setze_int(e_gn_i_a_pe1, 5);
        CGasNetz& na = bnetz("003", true);
        na.setze_int(e_gn_i_a_pe1, 100);
        CGasStoerung& f = stoerung(n1, false, 0);
        druckschaden(f, "1", "2", "200");
        druckschaden(f, "1", "2", "200");
        druckschaden(f, "1", "1", "100");
        druckschaden(f, "1", "4", "100");
        druckschaden(f, "3", "2", "200");
        druckschaden(f, "1", "3", "999");
        druckschaden(stoerung(na, false, 0), "1", "2", "100");
    }
};

struct SFall {
    std::unique_ptr<CGasAuswertOEVGW> (*mache)();
    int nummer;
    int spalten;
    int erste;
    int letzte;
    CQStringSteuer& (*konfiguration)();
};

template <typename T>
std::unique_ptr<CGasAuswertOEVGW> mache()
{
    return std::make_unique<T>();
}

}  // namespace

TEST_F(OevgwTabellenTest, FourTablesWithTheirColumnsVariationsAndSettings)
{
    const SFall faelle[] = {
        {mache<CGasAuswertOEVGW_HAL1>, 19, 8, 606, 56, gib_sv_gas_auswertkonf_oevgw_hal1},
        {mache<CGasAuswertOEVGW_HAL2>, 20, 5, 607, 57, gib_sv_gas_auswertkonf_oevgw_hal2},
        {mache<CGasAuswertOEVGW_MOP1>, 21, 8, 36, 58, gib_sv_gas_auswertkonf_oevgw_mop1},
        {mache<CGasAuswertOEVGW_MOP2>, 22, 7, 61, 59, gib_sv_gas_auswertkonf_oevgw_mop2},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        std::unique_ptr<CGasAuswertOEVGW> a = f.mache();
        EXPECT_EQ(a->gib_aktuelle_auswertung(), f.nummer);
        ASSERT_EQ(a->erg_all, f.spalten);
        EXPECT_EQ(a->ergall.front().first, f.erste);
        EXPECT_EQ(a->ergall.back().first, f.letzte);
        EXPECT_EQ(a->erg_col, 0);
        EXPECT_EQ(a->num_of_settings, 0);
        ASSERT_EQ(a->num_of_variation, 3);
        const int ids[] = {2, 1, 5};
        const bool gewaehlt[] = {false, false, true};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(static_cast<int>(a->gib_variationskennung(i)), ids[i]);
            EXPECT_EQ(a->ist_variation_gewaehlt(i), gewaehlt[i]);
        }
        EXPECT_EQ(a->gib_ergebnisueberschrift(f.spalten), QStringLiteral("???"));
        EXPECT_EQ(a->gib_ergebnisueberschrift(0), CGasmisc::gib_spaltentitel(static_cast<unsigned>(f.erste)));
        EXPECT_EQ(a->gib_aktive_ueberschrift(0), QStringLiteral("???"));
        EXPECT_EQ(a->gib_aktives_format(0), 0);
        waehle_spalten(*a, {f.erste});
        EXPECT_FALSE(a->ist_summierbar(0));
        EXPECT_EQ(a->gib_aktives_format(0), CGasmisc::gib_spaltentyp(static_cast<unsigned>(f.erste)));

        a->schreibe_konfiguration(CQString("eigene"));
        EXPECT_EQ(f.konfiguration().gib_qwert(), QStringLiteral("eigene"));
        EXPECT_EQ(a->lese_konfiguration(), QStringLiteral("eigene"));
        a->schreibe_konfiguration(CQString());
    }
}

TEST_F(OevgwTabellenTest, Hal1GoldenTableInAnAustrianVariant)
{
    setze_kundenversion(kOesterreich);
    hal_fixture();
    CGasAuswertOEVGW_HAL1 hal1;
    waehle_alles(hal1, kJahr);
    waehle_spalten(hal1, {606, 608});
    ASSERT_TRUE(hal1.auswerten(nullptr));
    // Net number descending, then the row value descending (98 stock, 12,
    // 11, 10); 003 has no stock row but its damage counts.
    const std::vector<QStringList> erwartet{
        {"003", "Techn. Gebrechen", "1.0000", "0.0000"},
        {"002", "Anzahl [Stück]", "0.0000", "5.0000"},
        {"001", "Anzahl [Stück]", "12.0000", "30.0000"},
        {"001", "Naturereignis", "0.0000", "0.0000"},
        {"001", "Techn. Gebrechen", "0.0000", "2.0000"},
        {"001", "Fremdeinwirkung", "1.0000", "0.0000"},
    };
    EXPECT_EQ(lies_zeilen(hal1), erwartet);
    EXPECT_EQ(hal1.num_of_rows, 6);

    // A second run starts afresh.
    ASSERT_TRUE(hal1.auswerten(nullptr));
    EXPECT_EQ(lies_zeilen(hal1), erwartet);

    // Only the pressure-3 damage counts in HAL2; MOP1 has no damage of
    // pressure 2 and no connection columns.
    CGasAuswertOEVGW_HAL2 hal2;
    waehle_alles(hal2, kJahr);
    waehle_spalten(hal2, {609});
    waehle_variationen(hal2, {});
    ASSERT_TRUE(hal2.auswerten(nullptr));
    // Stock over 001 and 002 (003 of scheme A has none): PE2 unset, 0.
    const std::vector<QStringList> hal2_erwartet{{"Anzahl [Stück]", "0.0000"}, {"Techn. Gebrechen", "1.0000"}};
    EXPECT_EQ(lies_zeilen(hal2), hal2_erwartet);
}

TEST_F(OevgwTabellenTest, GermanInstallationCountsNoConnectionDamages)
{
    setze_kundenversion(kDeutsch);
    hal_fixture();
    CGasAuswertOEVGW_HAL1 hal1;
    waehle_alles(hal1, kJahr);
    waehle_spalten(hal1, {606, 608});
    ASSERT_TRUE(hal1.auswerten(nullptr));
    const std::vector<QStringList> erwartet{
        {"003", "Techn. Gebrechen", "0.0000", "0.0000"},
        {"002", "Anzahl [Stück]", "0.0000", "5.0000"},
        {"001", "Anzahl [Stück]", "12.0000", "30.0000"},
        {"001", "Naturereignis", "0.0000", "0.0000"},
        {"001", "Techn. Gebrechen", "0.0000", "0.0000"},
        {"001", "Fremdeinwirkung", "0.0000", "0.0000"},
    };
    EXPECT_EQ(lies_zeilen(hal1), erwartet);
}

TEST_F(OevgwTabellenTest, Mop1LengthsAndLetterCodesInAGermanInstallation)
{
    setze_kundenversion(kDeutsch);
    // 001: steel1 2.5 km, steel5 1.25 km, 3 regulators; 002 steel1 4 km.
    CGasNetz& n1 = bnetz("001");
    n1.setze_double(e_gn_d_v_stahl1, 2.5);
    n1.setze_double(e_gn_d_v_stahl5, 1.25);
    n1.setze_int(e_gn_i_regelanlage, 3);
    bnetz("002").setze_double(e_gn_d_v_stahl1, 4.0);
    CGasStoerung& f = stoerung(n1, false, 0);
    druckschaden(f, "2", "1", "S0V");  // steel1
    druckschaden(f, "2", "1", "S4V");  // steel5
    druckschaden(f, "2", "1", "100");  // a numeric code: nothing here
    druckschaden(f, "4", "1", "S0V");  // MOP2
    CGasAuswertOEVGW_MOP1 mop1;
    waehle_alles(mop1, kJahr);
    waehle_spalten(mop1, {36, 78, 58});
    waehle_variationen(mop1, {});
    ASSERT_TRUE(mop1.auswerten(nullptr));
    // One block: 2.5 + 4 km steel1, 1.25 km steel5, 3 regulators.
    const std::vector<QStringList> erwartet{
        {"Leitungslängen [km]", "6.5000", "1.2500", "3.0000"},
        {"Fremdeinwirkung", "1.0000", "1.0000", "0.0000"},
    };
    EXPECT_EQ(lies_zeilen(mop1), erwartet);
}

TEST_F(OevgwTabellenTest, Version24TakesTheCauseCategoryFromTheFault)
{
    setze_kundenversion(kAnlass);
    CGasNetz& n1 = bnetz("001");
    // Occasion "21": category 1 whatever the damage says.
    CGasStoerung& f = stoerung(n1, false, 0);
    f.setze_string(e_gs_s_a, CQString("21"));
    druckschaden(f, "2", "3", "100");
    druckschaden(f, "2", "", "100");
    // Occasion "G1": category 9, counted nowhere.
    CGasStoerung& g = stoerung(n1, false, 0);
    g.setze_string(e_gs_s_a, CQString("G1"));
    druckschaden(g, "2", "1", "100");
    // No occasion: no category.
    druckschaden(stoerung(n1, false, 0), "2", "1", "100");
    CGasAuswertOEVGW_MOP1 mop1;
    waehle_alles(mop1, kJahr);
    waehle_spalten(mop1, {36});
    ASSERT_TRUE(mop1.auswerten(nullptr));
    const std::vector<QStringList> erwartet{{"001", "Leitungslängen [km]", "0.0000"},
                                            {"001", "Fremdeinwirkung", "2.0000"}};
    EXPECT_EQ(lies_zeilen(mop1), erwartet);
}

TEST_F(OevgwTabellenTest, WithoutColumnsRowsHoldTheirKeysOnly)
{
    setze_kundenversion(kOesterreich);
    hal_fixture();
    CGasAuswertOEVGW_HAL1 hal1;
    waehle_alles(hal1, kJahr);
    ASSERT_TRUE(hal1.auswerten(nullptr));
    const std::vector<QStringList> erwartet{
        {"003", "Techn. Gebrechen"}, {"002", "Anzahl [Stück]"}, {"001", "Anzahl [Stück]"},
        {"001", "Naturereignis"},    {"001", "Techn. Gebrechen"}, {"001", "Fremdeinwirkung"},
    };
    EXPECT_EQ(lies_zeilen(hal1), erwartet);
}

TEST_F(OevgwTabellenTest, RegisteredUnderTheirNumbers)
{
    registriere_gas_geruch_und_oevgw();
    for (int nummer : {19, 20, 21, 22}) {
        SCOPED_TRACE(nummer);
        const FGasAuswertungFabrik& fabrik = gib_gas_auswertung_fabrik(nummer);
        ASSERT_TRUE(static_cast<bool>(fabrik));
        std::unique_ptr<CGasAuswertungen> a(fabrik());
        EXPECT_EQ(a->gib_aktuelle_auswertung(), nummer);
    }
}
