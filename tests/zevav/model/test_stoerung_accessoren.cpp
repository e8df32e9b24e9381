#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class AccessorTest : public stoerung_test::StoerungTest {};

TEST_F(AccessorTest, FreshFault)
{
    CStoerung st;
    EXPECT_TRUE(st.ist_schreibgeschuetzt());
    EXPECT_FALSE(st.ist_in_datenbank());
    EXPECT_FALSE(st.ist_geschlossen());
    EXPECT_TRUE(st.ist_schreibrechte());
    EXPECT_TRUE(st.ist_hg_verwendet());
    EXPECT_EQ(st.gib_netzid(), -1);
    EXPECT_FALSE(st.ist_schema_i());
    EXPECT_FALSE(st.ist_erfassungsmodus_2_oder_3());
    EXPECT_FALSE(st.gib_netz());
    EXPECT_EQ(st.gib_jahr(), 0u);
    st.setze_closed(true);
    st.setze_iddatenbank(3);
    EXPECT_TRUE(st.ist_geschlossen());
    EXPECT_TRUE(st.ist_in_datenbank());
    st.setze_vu_gruppiert_nach_stationen(0xFFFFFFFFu);
    EXPECT_TRUE(st.ist_vu_gruppierung_offen());
    EXPECT_FALSE(st.ist_vu_gruppiert());
    st.setze_vu_gruppiert(true);
    EXPECT_TRUE(st.ist_vu_gruppiert());
}

TEST_F(AccessorTest, ForceMajeureModAndCheckText)
{
    CStoerung st;
    st.setze_hoehere_gewalt_mod(false);
    EXPECT_TRUE(st.ist_texthg_mod());
    EXPECT_FALSE(st.ist_hoehere_gewalt_direkt());
    for (int status : {0, 2, 3}) {
        st.setze_pruefstatus_vdn(status);
        EXPECT_EQ(st.gib_pruefstatus_text(), QStringLiteral("Fehler")) << status;
    }
    st.setze_pruefstatus_vdn(1);
    EXPECT_EQ(st.gib_pruefstatus_text(), QStringLiteral("Ok"));
}

TEST_F(AccessorTest, StageAccessors)
{
    CVersorgungsstufen vu(nullptr);
    EXPECT_FALSE(vu.ist_ausgef_mwmin_gesetzt());
    EXPECT_FALSE(vu.ist_ausgef_mvamin_gesetzt());
    EXPECT_FALSE(vu.ist_ausgef_kundenmin_gesetzt());
    EXPECT_FALSE(vu.ist_ausgef_stationenmin_gesetzt());
    vu.setze_ausgef_kundenmin(12.0);
    EXPECT_TRUE(vu.ist_ausgef_kundenmin_gesetzt());
    vu.setze_ausgef_kundenmin(99999999.0);
    EXPECT_FALSE(vu.ist_ausgef_kundenmin_gesetzt());
    vu.setze_ausgef_mwmin(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(vu.ist_ausgef_mwmin_gesetzt());

    EXPECT_TRUE(vu.ist_vdnrelevant());
    vu.setze_vutyp_3();
    EXPECT_EQ(vu.gib_vutyp(), 3);
    EXPECT_FALSE(vu.ist_vdnrelevant());
    vu.setze_vutyp_1();
    EXPECT_TRUE(vu.ist_vutyp_ms_hs());
    EXPECT_FALSE(vu.ist_vdnrelevant());
    vu.setze_vutyp_4();
    EXPECT_FALSE(vu.ist_vutyp_ms_hs());

    vu.setze_stationstext_droenmel(CQString());
    EXPECT_FALSE(vu.gib_droenmel_station_text().isNull());
}

TEST_F(AccessorTest, RegionalSumCountsOnlySetClasses)
{
    CVersorgungsstufen vu(nullptr);
    // Nothing set: no sum (not three times the not-set value).
    EXPECT_EQ(vu.gib_summe_rt_r(), 99999999);
    vu.setze_kundenklasse(0, 10);
    EXPECT_EQ(vu.gib_summe_rt_r(), 10);
    vu.setze_kundenklasse(2, 5);
    EXPECT_EQ(vu.gib_summe_rt_r(), 15);
    vu.setze_kundenklasse(1, 0);
    EXPECT_EQ(vu.gib_summe_rt_r(), 15);
    EXPECT_EQ(vu.gib_rt_r_l(), 5);
    vu.setze_rt_k_s_min(2.5);
    EXPECT_EQ(vu.gib_kundenklasse_min(7), 2.5);
}

TEST_F(AccessorTest, LocationAccessors)
{
    CVDNFehlerort fe(nullptr);
    fe.setze_netzgrp(CQString("G"));
    CQString kopie = fe.gib_netzgrp_kopie();
    fe.setze_netzgrp(CQString("H"));
    EXPECT_EQ(kopie, QStringLiteral("G"));
    EXPECT_EQ(fe.gib_netzgrp(), QStringLiteral("H"));
    fe.setze_schutz_awe(true);
    EXPECT_TRUE(fe.ist_schutz_awe());
    fe.setze_int3(5);
    EXPECT_EQ(fe.gib_int3(), 5);
    fe.setze_ausdauer_direkt(1.5);
    EXPECT_EQ(fe.gib_ausdauer(), 1.5);
    CSt_base b;
    fe.setze_eigentuemer(&b);
    EXPECT_EQ(fe.gib_eigentuemer(), &b);
}

}  // namespace
