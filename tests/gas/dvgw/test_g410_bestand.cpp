// The G 410 inventory totals over a small set of gas nets in memory: which
// nets count in which report, the pressure classes, unset values, a net
// that breaks a DVGW rule and the refusal of a report without nets.
#include "gas/dvgw/g410_bestand.h"

#include "tests/gas/plausi/gas_plausi_testumgebung.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

namespace {

using orvesta::test::GasPlausiTest;

// Stands for "no value" in a length or volume column. The totals must skip it: e_gn_d_lhapvc of
// the first net holds it and BHA_WS_PVC is still expected as 0.0.
constexpr double unset = 99999999.0;
constexpr int jahr = 2018;
// The leading zero is part of the number. The nets of operator "815" exist to show that the two
// are kept apart.
const char* const betrieb = "0815";

// The nets are reached through static calls of CGasNetze and so do not belong to one test object.
// Each test therefore starts and ends with an empty collection; a leftover net would change sums
// and net counts of the next test.
class G410Bestand : public GasPlausiTest {
protected:
    void SetUp() override
    {
        GasPlausiTest::SetUp();
        CGasNetze::loesche_alle();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the nets go first, while the environment of the base class is
        // still up.
        CGasNetze::loesche_alle();
        GasPlausiTest::TearDown();
    }

    // Creates a net under the key of stage, operator, number and year and fills the given columns,
    // doubles before integers. The net stays in CGasNetze, so the caller must not delete it and
    // may use the pointer only until loesche_alle runs.
    static CGasNetz* neues_netz(int stufe, const char* evu, const char* nr, int j,
                                std::initializer_list<std::pair<int, double>> d = {},
                                std::initializer_list<std::pair<int, int>> i = {})
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(stufe, CQString(evu), CQString(nr), j));
        // Set ahead of the lists, so that a test can still give another value through d.
        n->setze_double(e_gn_d_nenndruck, 1.0);
        for (const auto& [spalte, wert] : d) n->setze_double(spalte, wert);
        for (const auto& [spalte, wert] : i) n->setze_int(spalte, wert);
        return n;
    }

    // The nets of the golden sums: stages 1, 2, 4, 5 and the group 9 of the
    // operator and year, each consistent with the DVGW rules, plus nets of
    // another operator and another year.
    void baue_netze()
    {
        // The lengths of a net must agree across its groupings. House connections: 1.5 + 2.0 + 0.5
        // by diameter, 3.0 + 1.0 by material and 4.0 by year each make 4.0; the mains are 6.0 in
        // all three. Whoever changes one length has to change its counterparts, or the net fails
        // the check and the sums stop there.
        fnetz1 = neues_netz(1, betrieb, "00001", jahr,
                            {{e_gn_d_lhadn25, 1.5},
                             {e_gn_d_lhadn25_50, 2.0},
                             {e_gn_d_lhadnx, 0.5},
                             {e_gn_d_lhapvc, unset},
                             {e_gn_d_lhape80, 3.0},
                             {e_gn_d_lhape100, 1.0},
                             {e_gn_d_lha1990_1999, 4.0},
                             {e_gn_d_ldn100, 6.0},
                             {e_gn_d_lpe100, 6.0},
                             {e_gn_d_l2010_2019, 6.0},
                             {e_gn_d_speich_vol, unset}},
                            {{e_gn_i_ahadnx, 10},
                             {e_gn_i_ahadn25, 5},
                             {e_gn_i_hdruck, 3},
                             {e_gn_i_regelanlage, 2},
                             {e_gn_i_zaehler, 7},
                             {e_gn_i_amat_fern, unset_int}});
        // Holds the one set storage volume of the operator and year, 2.5, so BGA_EGS_MAX_AGV shows
        // directly whether the unset volume of the first net was skipped.
        neues_netz(2, betrieb, "00002", jahr,
                   {{e_gn_d_lhadn50, 2.0},
                    {e_gn_d_lhastahl, 2.0},
                    {e_gn_d_lha2010_2019, 2.0},
                    {e_gn_d_ldn100_200, 4.0},
                    {e_gn_d_lst_pe_m, 4.0},
                    {e_gn_d_l1950_1959, 4.0},
                    {e_gn_d_speich_vol, 2.5}},
                   {{e_gn_i_ahadnx, 10}, {e_gn_i_hdruck, 4}, {e_gn_i_messanlage, 1}, {e_gn_i_bio_luft, 2}});
        // The 100.0 of house connections and their count of 50 must not appear in the house
        // connection report, which leaves stage 4 out: BHA_DN_KM_LE_DN32 stays 1.5 and does not
        // become 101.5. They have no material or year next to them, yet the net is expected to
        // pass the check.
        neues_netz(4, betrieb, "00003", jahr,
                   {{e_gn_d_lhadn25, 100.0},
                    {e_gn_d_ldn200_350, 10.0},
                    {e_gn_d_lst_bit_o, 10.0},
                    {e_gn_d_l1960_1969, 10.0}},
                   {{e_gn_i_ahadnx, 50}, {e_gn_i_hdruck, 5}, {e_gn_i_regelanlage, 3}, {e_gn_i_zdruck, 4}});
        // The one net above 16 bar. Its pressure class comes from the column e_gn_d_l16_25,
        // whereas the report up to 16 bar gets the class from the stage.
        neues_netz(5, betrieb, "00004", jahr,
                   {{e_gn_d_ldn1000, 20.0},
                    {e_gn_d_lkunstst, 20.0},
                    {e_gn_d_l16_25, 20.0},
                    {e_gn_d_l1970_1979, 20.0}},
                   {{e_gn_i_hdruck, 6}, {e_gn_i_regelanlage, 1}, {e_gn_i_zdruck, 2}});
        // The group has lengths of unknown diameter, material and year. Its 8 house regulators
        // must turn up in no total, while its 5 from e_gn_i_messanlage are expected in the class
        // up to 5 bar.
        neues_netz(9, betrieb, "00005", jahr,
                   {{e_gn_d_lhadnx, 1.0},
                    {e_gn_d_lhawerkstoffx, 1.0},
                    {e_gn_d_lhabaujahrx, 1.0},
                    {e_gn_d_ldnx, 2.0},
                    {e_gn_d_lwerkstoffx, 2.0},
                    {e_gn_d_lbaujahrx, 2.0}},
                   {{e_gn_i_ahadnx, 3}, {e_gn_i_hdruck, 8}, {e_gn_i_messanlage, 5}});
        // Not of the report: operator 815 and the year before.
        for (const auto& [evu, j] : {std::pair<const char*, int>{"815", jahr}, {betrieb, jahr - 1}})
            neues_netz(2, evu, "00009", j,
                       {{e_gn_d_lhadnx, 1000.0},
                        {e_gn_d_lhawerkstoffx, 1000.0},
                        {e_gn_d_lhabaujahrx, 1000.0},
                        {e_gn_d_ldnx, 1000.0},
                        {e_gn_d_lwerkstoffx, 1000.0},
                        {e_gn_d_lbaujahrx, 1000.0}},
                       {{e_gn_i_ahadnx, 1000}, {e_gn_i_hdruck, 1000}, {e_gn_i_zaehler, 1000}});
    }

    // A net of the report that breaks DVGW30 (house connections by diameter
    // and by material differ).
    static void fehlerhaftes_netz(int stufe, const char* nr)
    {
        // By diameter the house connections are 5.0, by material 1.0. The 1.0 of mains is there so
        // that a report that wrongly went on to add this net would show a larger pressure sum.
        neues_netz(stufe, betrieb, nr, jahr, {{e_gn_d_lhadnx, 5.0}, {e_gn_d_lhawerkstoffx, 1.0},
                                              {e_gn_d_lhabaujahrx, 5.0}, {e_gn_d_ldn100, 1.0}});
    }

    // Integer counterpart of unset, for the e_gn_i columns. The largest usable count is therefore
    // 99999998, which the overflow test relies on.
    static constexpr int unset_int = 99999999;
    CGasNetz* fnetz1 = nullptr;
};

TEST_F(G410Bestand, HausanschluesseBis5Bar)
{
    baue_netze();
    const BestandHA b = ermittle_bestand_ha(jahr, CQString(betrieb));
    EXPECT_FALSE(b.fdvgw_fehler);
    EXPECT_EQ(b.fjahr, jahr);
    EXPECT_EQ(b.fanzahl_netze, 3); // stages 1, 2 and 9
    EXPECT_DOUBLE_EQ(b.BHA_DN_KM_LE_DN32, 1.5);
    EXPECT_EQ(b.BHA_DN_ANZ_LE_DN32, 5);
    EXPECT_DOUBLE_EQ(b.BHA_DN_KM_GT_DN32_LE_DN63, 2.0);
    // The column e_gn_d_lhadn50 of the stage 2 net lands in the class above DN63, while
    // e_gn_d_lhadn25_50 fills the class from DN32 to DN63.
    EXPECT_DOUBLE_EQ(b.BHA_DN_KM_GT_DN63, 2.0);
    // 0.5 of stage 1 plus 1.0 of the group stage 9.
    EXPECT_DOUBLE_EQ(b.BHA_DN_KM_UNBEKANNT, 1.5);
    // 10 + 10 + 3 of stages 1, 2 and 9. The 50 of stage 4 and the 1000 of the foreign nets are
    // missing, as they should be.
    EXPECT_EQ(b.BHA_DN_ANZ_UNBEKANNT, 23);
    EXPECT_DOUBLE_EQ(b.BHA_WS_PVC, 0.0);
    EXPECT_DOUBLE_EQ(b.BHA_WS_PE80, 3.0);
    EXPECT_DOUBLE_EQ(b.BHA_WS_PE100, 1.0);
    EXPECT_DOUBLE_EQ(b.BHA_WS_ST, 2.0);
    EXPECT_DOUBLE_EQ(b.BHA_WS_UNBEKANNT, 1.0);
    // From 2017 the count of a net is e_gn_i_ahadnx alone (10, not 15).
    EXPECT_EQ(b.BHA_MOP_ANZ_LE_100MBAR, 10);
    EXPECT_EQ(b.BHA_MOP_ANZ_GT_100MBAR_LE_1BAR, 10);
    // House connections of the group stage 9 are counted in the class from 1 to 5 bar, both the 3
    // pieces here and the length of 1.0 below.
    EXPECT_EQ(b.BHA_MOP_ANZ_GT_1BAR_LE_5BAR, 3);
    // The whole house connection length of the stage 1 net, 1.5 + 2.0 + 0.5, because the stage
    // alone decides the pressure class.
    EXPECT_DOUBLE_EQ(b.BHA_MOP_KM_LE_100MBAR, 4.0);
    EXPECT_DOUBLE_EQ(b.BHA_MOP_KM_GT_100MBAR_LE_1BAR, 2.0);
    EXPECT_DOUBLE_EQ(b.BHA_MOP_KM_GT_1BAR_LE_5BAR, 1.0);
    EXPECT_DOUBLE_EQ(b.BHA_BJ_1990_1999, 4.0);
    EXPECT_DOUBLE_EQ(b.BHA_BJ_2010_2019, 2.0);
    EXPECT_DOUBLE_EQ(b.BHA_BJ_UNBEKANNT, 1.0);
    EXPECT_DOUBLE_EQ(b.BHA_BJ_2020_2029, 0.0);
}

TEST_F(G410Bestand, LeitungenBis16Bar)
{
    baue_netze();
    const BestandDsoLe16 b = ermittle_bestand_dso_le16(jahr, CQString(betrieb));
    EXPECT_FALSE(b.fdvgw_fehler);
    EXPECT_EQ(b.fanzahl_netze, 4); // stages 1, 2, 4 and 9
    EXPECT_DOUBLE_EQ(b.DSO_MOP_LE_100MBAR, 6.0);
    EXPECT_DOUBLE_EQ(b.DSO_MOP_GT_100MBAR_LE_01BAR, 4.0);
    // The 2.0 of mains of stage 9 is not put here, unlike its house connections in the other
    // report. The pressure classes thus add up to 20.0 and the diameter classes to 22.0.
    EXPECT_DOUBLE_EQ(b.DSO_MOP_GT_01BAR_LE_05BAR, 0.0);
    EXPECT_DOUBLE_EQ(b.DSO_MOP_GT_05BAR_LE_16BAR, 10.0);
    // The group stage adds to the diameter, material and year fields only.
    EXPECT_DOUBLE_EQ(b.DSO_DN_UNBEKANNT, 2.0);
    EXPECT_DOUBLE_EQ(b.DSO_DN_LE_0100MM, 6.0);
    EXPECT_DOUBLE_EQ(b.DSO_DN_GT_0100MM_LE_0200MM, 4.0);
    EXPECT_DOUBLE_EQ(b.DSO_DN_GT_0200MM_LE_0350MM, 10.0);
    EXPECT_DOUBLE_EQ(b.DSO_WS_UNBEKANNT, 2.0);
    EXPECT_DOUBLE_EQ(b.DSO_WS_PE100, 6.0);
    EXPECT_DOUBLE_EQ(b.DSO_WS_ST_PE_KKS, 4.0);
    EXPECT_DOUBLE_EQ(b.DSO_WS_ST_BIT, 10.0);
    // The 20.0 of e_gn_d_lkunstst belongs to the stage 5 net, which this report does not take.
    EXPECT_DOUBLE_EQ(b.DSO_WS_AND_KUNST, 0.0);
    EXPECT_DOUBLE_EQ(b.DSO_BJ_UNBEKANNT, 2.0);
    EXPECT_DOUBLE_EQ(b.DSO_BJ_1950_1959, 4.0);
    EXPECT_DOUBLE_EQ(b.DSO_BJ_1960_1969, 10.0);
    EXPECT_DOUBLE_EQ(b.DSO_BJ_2010_2019, 6.0);
    EXPECT_DOUBLE_EQ(b.DSO_BJ_1970_1979, 0.0);
}

TEST_F(G410Bestand, LeitungenUeber16Bar)
{
    baue_netze();
    const BestandDsoGt16 b = ermittle_bestand_dso_gt16(jahr, CQString(betrieb));
    EXPECT_FALSE(b.fdvgw_fehler);
    EXPECT_EQ(b.fanzahl_netze, 1);
    EXPECT_DOUBLE_EQ(b.DSOGT16_MOP_GT_016BAR_LE_025BAR, 20.0);
    EXPECT_DOUBLE_EQ(b.DSOGT16_DN_GT_1000MM, 20.0);
    // Above 16 bar the column e_gn_d_lkunstst is reported in this field.
    EXPECT_DOUBLE_EQ(b.DSOGT16_WS_PE_ANDERE, 20.0);
    EXPECT_DOUBLE_EQ(b.DSOGT16_BJ_1970_1979, 20.0);
    EXPECT_DOUBLE_EQ(b.DSOGT16_DN_GT_0200MM_LE_0350MM, 0.0);
    // The group stage has 2.0 of unknown diameter, but that goes to the report up to 16 bar and
    // must not be counted a second time here.
    EXPECT_DOUBLE_EQ(b.DSOGT16_DN_UNBEKANNT, 0.0);
}

TEST_F(G410Bestand, GastechnischeAnlagen)
{
    baue_netze();
    const BestandGTA b = ermittle_bestand_gta(jahr, CQString(betrieb));
    EXPECT_FALSE(b.fdvgw_fehler);
    EXPECT_EQ(b.fanzahl_netze, 5);
    EXPECT_EQ(b.BGA_ARMAT_FS, 0); // unset
    // The stage 1 net has an unset volume; taken as a number it would swamp the 2.5 of the stage 2
    // net.
    EXPECT_DOUBLE_EQ(b.BGA_EGS_MAX_AGV, 2.5);
    EXPECT_EQ(b.BGA_BIO_KE_LUFT, 2);
    // House regulators only of stages 0 to 3; those of 4, 5 and 9 nowhere.
    EXPECT_EQ(b.BGA_GDR_HDRG_MOP_LE_100MBAR, 3);
    EXPECT_EQ(b.BGA_GDR_HDRG_MOP_GT_100MBAR_LE_1BAR, 4);
    EXPECT_EQ(b.BGA_GDR_HDRG_MOP_GT_1BAR_LE_5BAR, 0);
    EXPECT_EQ(b.BGA_GDR_GZ, 7);
    // The regulator stations are split by stage: 2 of stage 1 here, then 3 of stage 4 and 1 of
    // stage 5 in the next two classes.
    EXPECT_EQ(b.BGA_GDRA_OEFF_LE_5BAR, 2);
    EXPECT_EQ(b.BGA_GDRA_OEFF_GT_5BAR_LE_16BAR, 3);
    EXPECT_EQ(b.BGA_GDRA_OEFF_GT_16BAR, 1);
    EXPECT_EQ(b.BGA_GMA_OEFF_LE_5BAR, 6); // stages 2 and 9
    EXPECT_EQ(b.BGA_GMA_OEFF_GT5BAR_LE_16BAR, 0);
    EXPECT_EQ(b.BGA_KOMBI_OEFF_LE_5BAR, 0);
    EXPECT_EQ(b.BGA_KOMBI_OEFF_GT5BAR_LE_16BAR, 4);
    EXPECT_EQ(b.BGA_KOMBI_OEFF_GT_16BAR, 2);
}

TEST_F(G410Bestand, BetriebsnummerIstText)
{
    baue_netze();
    // Compared as numbers "815" and "0815" would be equal and the report would take in the nets of
    // both operators. As text just the one foreign net matches.
    const BestandHA b = ermittle_bestand_ha(jahr, CQString("815"));
    EXPECT_EQ(b.fanzahl_netze, 1);
    EXPECT_EQ(b.BHA_MOP_ANZ_GT_100MBAR_LE_1BAR, 1000);
    EXPECT_EQ(b.BHA_MOP_ANZ_LE_100MBAR, 0);
}

TEST_F(G410Bestand, VorJahr2017ZaehlenAlleDurchmesserklassen)
{
    // Up to 2016 the count of a net is the sum over its diameter columns, here 40 + 5 = 45. Stage
    // 0 falls in the class up to 100 mbar, as stage 1 does.
    neues_netz(0, betrieb, "00001", 2016, {}, {{e_gn_i_ahadnx, 40}, {e_gn_i_ahadn25, 5}});
    const BestandHA b = ermittle_bestand_ha(2016, CQString(betrieb));
    EXPECT_FALSE(b.fdvgw_fehler);
    EXPECT_EQ(b.BHA_MOP_ANZ_LE_100MBAR, 45);
    // Same stage, operator and number as above, but the year is part of the key, so this is a
    // second net. The 2018 report must give 40: neither 45 nor anything of the 2016 net.
    neues_netz(0, betrieb, "00001", 2018, {}, {{e_gn_i_ahadnx, 40}, {e_gn_i_ahadn25, 5}});
    EXPECT_EQ(ermittle_bestand_ha(2018, CQString(betrieb)).BHA_MOP_ANZ_LE_100MBAR, 40);
}

// The second of three nets breaks a rule: the first is summed, the third not.
TEST_F(G410Bestand, FehlerhaftesNetzBeendetDasSummieren)
{
    neues_netz(2, betrieb, "00001", jahr, {{e_gn_d_ldn100, 1.0}, {e_gn_d_lpvc, 1.0}, {e_gn_d_l1920, 1.0}},
               {{e_gn_i_zaehler, 1}});
    fehlerhaftes_netz(2, "00002");
    // With its 100 meters the total would be 101 if the summing went on after the failing net.
    CGasNetz* dritter = neues_netz(3, betrieb, "00003", jahr, {}, {{e_gn_i_zaehler, 100}});

    BestandGasTechnischeAnlagen gta;
    // A value from before the call, which must be gone afterwards: 1 is expected, not 556.
    gta.BGA_GDR_GZ = 555;
    const BestandGasTechnischeAnlagen& zurueck = summiere_bestand_gta(gta, jahr, CQString(betrieb));
    EXPECT_EQ(&zurueck, &gta);
    EXPECT_TRUE(gta.fdvgw_fehler);
    // After the stop the totals keep what was summed so far. They are partial, so a caller has to
    // look at fdvgw_fehler before using them; fanzahl_netze likewise counts the summed nets
    // without the failing one.
    EXPECT_EQ(gta.BGA_GDR_GZ, 1);
    EXPECT_EQ(gta.fanzahl_netze, 1);
    EXPECT_EQ(dritter->gib_pstatus(), 0); // not checked

    const BestandDsoLe16 dso = ermittle_bestand_dso_le16(jahr, CQString(betrieb));
    EXPECT_TRUE(dso.fdvgw_fehler);
    EXPECT_DOUBLE_EQ(dso.DSO_MOP_GT_100MBAR_LE_01BAR, 1.0);
}

// A failing net outside a report's stages does not stop that report.
TEST_F(G410Bestand, FehlerhaftesNetzAusserhalbDesBerichtsWirdNichtGeprueft)
{
    // The diameter gives 3.0 and the material 1.0, so this stage 5 net fails as soon as a report
    // checks it. The house connection report leaves out stage 5 and never gets to it; the other
    // two reports asked below do.
    neues_netz(5, betrieb, "00001", jahr, {{e_gn_d_ldn1000, 3.0}, {e_gn_d_lkunstst, 1.0}});
    neues_netz(2, betrieb, "00002", jahr, {}, {{e_gn_i_ahadnx, 4}});
    const BestandHA ha = ermittle_bestand_ha(jahr, CQString(betrieb));
    EXPECT_FALSE(ha.fdvgw_fehler);
    EXPECT_EQ(ha.BHA_MOP_ANZ_GT_100MBAR_LE_1BAR, 4);
    EXPECT_TRUE(ermittle_bestand_dso_gt16(jahr, CQString(betrieb)).fdvgw_fehler);
    EXPECT_TRUE(ermittle_bestand_gta(jahr, CQString(betrieb)).fdvgw_fehler);
}

// No net of the year and operator: the zeros are not to be sent.
TEST_F(G410Bestand, OhneNetzBleibtDerBerichtGesperrt)
{
    // First run with no net at all, second run with nets of other years. Both must end alike, and
    // the streamed flag tells in which run an expectation failed.
    for (bool mit_anderen : {false, true}) {
        if (mit_anderen) baue_netze();
        const BestandHA ha = ermittle_bestand_ha(2030, CQString(betrieb));
        // The flag is also set when no net was found, so it means that the report must not be
        // sent, not just that a rule was broken.
        EXPECT_TRUE(ha.fdvgw_fehler) << mit_anderen;
        EXPECT_EQ(ha.fanzahl_netze, 0);
        EXPECT_EQ(ha.fjahr, 2030);
        EXPECT_EQ(ha.BHA_MOP_ANZ_GT_1BAR_LE_5BAR, 0);
        EXPECT_TRUE(ermittle_bestand_dso_le16(2030, CQString(betrieb)).fdvgw_fehler);
        EXPECT_TRUE(ermittle_bestand_dso_gt16(2030, CQString(betrieb)).fdvgw_fehler);
        EXPECT_TRUE(ermittle_bestand_gta(2030, CQString(betrieb)).fdvgw_fehler);
    }
}

TEST_F(G410Bestand, SummenStartenBeiNull)
{
    baue_netze();
    BestandDsoGt16bar b;
    // Values left in the report before the call. Together with the two calls in a row they show
    // that each call clears the report first: 20.0 and not 40.0, one net and not 10 or 11.
    b.DSOGT16_MOP_GT_100BAR = 7.0;
    b.fanzahl_netze = 9;
    summiere_bestand_dso_gt16bar(b, jahr, CQString(betrieb));
    summiere_bestand_dso_gt16bar(b, jahr, CQString(betrieb));
    EXPECT_DOUBLE_EQ(b.DSOGT16_MOP_GT_100BAR, 0.0);
    EXPECT_DOUBLE_EQ(b.DSOGT16_DN_GT_1000MM, 20.0);
    EXPECT_EQ(b.fanzahl_netze, 1);
}

TEST_F(G410Bestand, GanzzahlsummeLaeuftNichtUeber)
{
    // 25 nets of 99999998 meters each pass the limit of int32.
    for (int i = 1; i <= 25; ++i)
        neues_netz(3, betrieb, QString::number(i).toLatin1().constData(), jahr, {}, {{e_gn_i_zaehler, 99999998}});
    const BestandGTA b = ermittle_bestand_gta(jahr, CQString(betrieb));
    EXPECT_FALSE(b.fdvgw_fehler);
    EXPECT_EQ(b.fanzahl_netze, 25);
    // 25 * 99999998 = 2499999950 lies above 2147483647. The limit is passed at the 22nd net
    // (2199999956), and the total must then stay at the maximum instead of turning negative.
    EXPECT_EQ(b.BGA_GDR_GZ, std::numeric_limits<int32_t>::max());
}

} // namespace
