/*
 * Tests the option records of a water network and how their columns feed the totals in its DVGW
 * part. A write to an option column can name a total, which is then recomputed from all its source
 * columns and stored in the network's DVGW part, so the option record needs its network from the
 * start. Further tests cover ids, copying, yes/no texts and the 2013 parts.
 */
#include "wasser/model/cwassernetzopt.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;

class WasserNetzOpt : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }

    CWasserTestZugriff fzugriff;
    // Declared after the access, so it is created after it and destroyed before it.
    CWasserNetz fnetz{CWasserSchluessel(99, CQString("1"), CQString("2"), 2012)};
};

TEST_F(WasserNetzOpt, NeuerDatensatzIstUngesetzt)
{
    const CWasserNetzOpt1 opt(&fnetz);
    EXPECT_EQ(opt.gib_id(), 99999999u);
    EXPECT_EQ(opt.gib_tabelle(), static_cast<int>(e_t_wassernetzeopt1));
    EXPECT_EQ(opt.gib_idspalte(), static_cast<int>(e_wn2_r_id));
    EXPECT_EQ(opt.gib_netzidspalte(), static_cast<int>(e_wn2_g_netzid));
    // Covers both id columns and the first, a middle and the last count column. All start unset,
    // shown raw as 99999999 and otherwise as 0.
    for (int spalte : {static_cast<int>(e_wn2_r_id), static_cast<int>(e_wn2_g_netzid), 701, 800, 880}) {
        EXPECT_EQ(opt.gib_uint(spalte, true), 99999999u) << spalte;
        EXPECT_EQ(opt.gib_uint(spalte, false), 0u) << spalte;
    }
    EXPECT_EQ(opt.gib_double(701), 99999999.0);
    EXPECT_TRUE(opt.gib_text(701).isEmpty());
    EXPECT_FALSE(opt.gib_bool(701));
    EXPECT_TRUE(opt.gib_zeit(701).ist_ungueltig());
    const CWasserNetzOpt2 opt2(&fnetz);
    EXPECT_EQ(opt2.gib_tabelle(), static_cast<int>(e_t_wassernetzeopt2));
    EXPECT_EQ(opt2.gib_uint(901, true), 99999999u);
    // Column 701 belongs to the first option table. Asking the second record for it gives the
    // unset marker, not an error.
    EXPECT_EQ(opt2.gib_uint(701, true), 99999999u);
}

TEST_F(WasserNetzOpt, SummeImDvgwTeil)
{
    CWasserNetzOpt1 opt(&fnetz);
    CWasserNetzDVGW& dvgw = *fnetz.gib_dvgw();
    opt.setze_uint(e_wn2_i_grauguss11s, 5, e_wn1_i_grauguss1s);
    EXPECT_EQ(opt.gib_uint(e_wn2_i_grauguss11s, true), 5u);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_i_grauguss1s, true), 5u);
    // With total 0 the value is stored but the total stays at 5. The next call names the total and
    // picks the 7 up.
    opt.setze_uint(721, 7, 0);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_i_grauguss1s, true), 5u);
    // An unset source is skipped: 5 + 7 = 12. Added as it stands, the marker would give 100000011.
    opt.setze_uint(741, 99999999, e_wn1_i_grauguss1s);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_i_grauguss1s, true), 12u);

    // Every source unset: 0, not unset.
    opt.setze_uint(705, 99999999, 406);
    EXPECT_EQ(dvgw.gib_uint(406, true), 0u);
    // A steel total on a record without steel columns.
    opt.setze_uint(901, 4, e_wn1_i_stahl1s);
    EXPECT_EQ(opt.gib_uint(901, true), 99999999u);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_i_stahl1s, true), 0u);
    // A total column outside 402 to 481.
    opt.setze_uint(701, 1, 500);
    EXPECT_EQ(dvgw.gib_uint(500, true), 0u);
    // Large sums are stored as computed.
    opt.setze_uint(840, 99999998, 0);
    // 99999998 + 5 = 100000003 lies above the unset marker and is neither capped nor taken for
    // unset.
    opt.setze_uint(860, 5, e_wn1_i_pe4g);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_i_pe4g, true), 100000003u);

    CWasserNetzOpt2 stahl(&fnetz);
    stahl.setze_uint(e_wn3_i_stahl11s, 1, e_wn1_i_stahl1s);
    stahl.setze_uint(921, 2, 0);
    stahl.setze_uint(941, 3, 0);
    // Only the first and last writes name the total, and the last one replaces the 0 from above
    // with 1 + 2 + 3 + 4 = 10.
    stahl.setze_uint(961, 4, e_wn1_i_stahl1s);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_i_stahl1s, true), 10u);
}

TEST_F(WasserNetzOpt, SummenquellenJeWerkstoff)
{
    // The sources of one total lie 20 columns apart. Steel has four of them and the others here
    // three; outside 402 to 481 the list is empty.
    EXPECT_EQ(CWasserNetzOpt::gib_summenquellen(402), (std::vector<int>{701, 721, 741}));
    EXPECT_EQ(CWasserNetzOpt::gib_summenquellen(406), (std::vector<int>{705, 725, 745}));
    EXPECT_EQ(CWasserNetzOpt::gib_summenquellen(442), (std::vector<int>{901, 921, 941, 961}));
    EXPECT_EQ(CWasserNetzOpt::gib_summenquellen(481), (std::vector<int>{840, 860, 880}));
    EXPECT_TRUE(CWasserNetzOpt::gib_summenquellen(482).empty());
    EXPECT_TRUE(CWasserNetzOpt::gib_summenquellen(401).empty());
}

TEST_F(WasserNetzOpt, IdKopieUndJaNein)
{
    CWasserNetzOpt1 opt(&fnetz);
    opt.setze_id(42);
    EXPECT_EQ(opt.gib_id(), 42u);
    EXPECT_EQ(opt.gib_uint(e_wn2_r_id, true), 42u);
    opt.setze_uint(725, 3, 0);

    CWasserNetz anderes(CWasserSchluessel(99, CQString("1"), CQString("3"), 2012));
    const CWasserNetzOpt1 kopie(&anderes, opt);
    // After copying, the id and its column differ: gib_id() is unset while the column still holds
    // the 42 of the source. Only setze_id() brings them together, so do not read the id of a copy
    // from the column.
    EXPECT_EQ(kopie.gib_id(), 99999999u);
    EXPECT_EQ(kopie.gib_uint(e_wn2_r_id, true), 42u);
    EXPECT_EQ(kopie.gib_uint(725, true), 3u);
    EXPECT_EQ(kopie.gib_netz(), &anderes);

    // The option tables hold unsigned columns only; yes/no writes change nothing.
    opt.setze_bool_text(725, CQString("Ja"));
    EXPECT_FALSE(opt.gib_bool(725));
    EXPECT_TRUE(opt.ist_typ(CWasserNetzOpt::klassen_id()));
    EXPECT_TRUE(opt.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(opt.ist_typ(CWasserNetzOpt2::klassen_id()));
}

TEST_F(WasserNetzOpt, JaNeinTextImNetz)
{
    // Only the exact texts "Ja" and "1" mean true. The comparison is case-sensitive, so "ja"
    // counts as no.
    for (const auto& [text, wert] : std::vector<std::pair<const char*, bool>>{{"Ja", true}, {"1", true}, {"ja", false}, {"Nein", false}}) {
        fnetz.setze_bool_text(e_wn_b_optpe, CQString(text));
        EXPECT_EQ(fnetz.gib_bool(e_wn_b_optpe), wert) << text;
    }
}

TEST_F(WasserNetzOpt, DvgwTeileUnd2013Bestand)
{
    CWasserNetzDVGW dvgw(&fnetz);
    dvgw.setze_id(5);
    EXPECT_EQ(dvgw.gib_uint(e_wn1_r_id, true), 5u);
    CWasserNetzDVGW_13So so(&fnetz);
    EXPECT_EQ(so.gib_name(), QStringLiteral("DVGW_13"));
    EXPECT_EQ(so.gib_netzidspalte(), static_cast<int>(e_wn13_g_netzid));
    EXPECT_EQ(so.gib_uint(e_wn13_i_hydranten, true), 99999999u);
    so.setze_id(8);
    EXPECT_EQ(so.gib_uint(e_wn13_r_id, true), 8u);
    CWasserNetzDVGW_13FZ fz(&fnetz);
    EXPECT_EQ(fz.gib_name(), QStringLiteral("DVGW_13FZ"));
    EXPECT_EQ(fz.gib_double(1118, true), 99999999.0);
    EXPECT_EQ(fz.gib_double(1118, false), 0.0);
    // A double column read as unsigned is no column of that kind.
    fz.setze_uint(1118, 3);
    EXPECT_EQ(fz.gib_double(1118, true), 99999999.0);
    // An unknown material name gives false and no exception.
    EXPECT_FALSE(so.hat_bestand(CQString("???")));
}

}  // namespace
