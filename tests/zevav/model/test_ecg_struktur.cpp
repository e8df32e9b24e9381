/*
 * Feeds hand-built networks to CECG_Export and compares the structure data and network sums it
 * returns with figures worked out by hand. The tests add networks of operator "100" through
 * netz_von and set further values through the returned reference. Then daten or gib_netzsummen
 * adds up the networks of one year. A network has to be complete before that call, because the
 * result is a struct of finished totals. The tests cover which networks count by schema, year and
 * voltage level, and which value wins when a network holds two user counts.
 */
#include "tests/zevav/model/ecg_testhilfe.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace ecg_test;

class EcgStrukturTest : public EcgTest {
protected:
    // A loaded network of operator "100" (schema 2 unless told) with the
    // energy (key 1) and the users (key 2).
    static CGGDatensatz& netz_von(int spg, const char* nr, uint32_t jahr, double energie = NGD,
                                  double nutzer = NGD, uint32_t schema = 2)
    {
        auto n = netz_test::geladen(netz_test::schluessel(spg, "100", nr, jahr), schema);
        // NGD means not given here: the key then gets no entry, so a network can have users but no
        // energy. A given 0.0 would still be entered.
        if (energie != NGD) n->addiere_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, energie);
        if (nutzer != NGD) n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, nutzer);
        return *n;
    }
    static std::vector<int32_t> komponenten(int32_t basis)
    {
        std::vector<int32_t> k(15);
        std::iota(k.begin(), k.end(), basis);
        return k;
    }
    // The operator has to match the one netz_von puts into the network key.
    static CECG_Strukturdaten daten(unsigned jahr) { return CECG_Export().gib_strukturdaten(jahr, CQString("100")); }
};

TEST_F(EcgStrukturTest, OhneNetzeAllesNull)
{
    netz_von(2, "1", 2016, 5.0, 100.0, 1);  // schema B: not taken
    const CECG_Strukturdaten s = daten(2016);
    EXPECT_EQ(s.fnetzbenutzer_ms, 0);
    EXPECT_EQ(s.ftrafostationen_ms_ns, 0);
    EXPECT_DOUBLE_EQ(s.fenergie_ms, 0.0);
    for (double u : s.fumspannung) EXPECT_DOUBLE_EQ(u, 0.0);
    for (const std::vector<int32_t>* v : {&s.fkomponenten_hs, &s.fkomponenten_ms, &s.fkomponenten_ns})
        EXPECT_EQ(*v, std::vector<int32_t>(15, 0));
}

TEST_F(EcgStrukturTest, SummenJeSpannungsebene)
{
    CGGDatensatz& hoes = netz_von(7, "1", 2016, 2.0);
    // The same station key lands in a different total at each level: the 2 here goes to hoes_hs,
    // the 4 on the high-voltage network to hs_ms, and the 1 on the medium-voltage network to
    // ms_ms.
    hoes.addiere_vdn_stationstypwert(E_VDN_ST_SCHALTANLAGEN, 2);
    hoes.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_220, 400);
    hoes.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_110, 300);
    hoes.addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 7);
    // 60 kV in an Austrian scheme counts as high voltage.
    CGGDatensatz& hs = netz_von(4, "1", 2016, 3.0, 1000.0);
    hs.addiere_vdn_stationstypwert(E_VDN_ST_SCHALTANLAGEN, 4);
    hs.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_20, 40);
    hs.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_10, 25);
    CGGDatensatz& ms = netz_von(2, "1", 2016, 0.5, 800.0);
    ms.addiere_vdn_stationstypwert(E_VDN_ST_SCHALTANLAGEN, 1);
    ms.addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 120);
    ms.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 60);
    ms.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_10, 5);
    ms.fkomponenten = komponenten(10);
    // A second network of the same level without energy: its users and transformer power are
    // added, while fenergie_ms must stay at 500.
    CGGDatensatz& ms2 = netz_von(2, "2", 2016, NGD, 50.0);
    ms2.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 15);
    CGGDatensatz& ns = netz_von(0, "1", 2016, 0.25, 300.0);
    ns.fkomponenten = komponenten(1);
    netz_von(2, "9", 2015, 9.0, 9.0);  // another year

    const CECG_Strukturdaten s = daten(2016);
    EXPECT_EQ(s.fumspannwerke_hoes_hs, 2);
    EXPECT_EQ(s.fumspannwerke_hs_ms, 4);
    EXPECT_EQ(s.fumspannwerke_hs_ns, 0);
    EXPECT_EQ(s.fumspannstationen_ms_ms, 1);
    EXPECT_EQ(s.ftrafostationen_ms_ns, 120);
    EXPECT_EQ(s.fnetzbenutzer_hs, 1000);
    // The components' total replaces the key-2 count of a network that
    // has them (10 + ... + 24 = 255; 1 + ... + 15 = 120).
    EXPECT_EQ(s.fnetzbenutzer_ms, 255 + 50);
    EXPECT_EQ(s.fnetzbenutzer_ns, 120);
    // Energy comes out multiplied by 1000: 2.0 gives 2000 and 0.25 gives 250.
    EXPECT_DOUBLE_EQ(s.fenergie_hoes, 2000.0);
    EXPECT_DOUBLE_EQ(s.fenergie_hs, 3000.0);
    EXPECT_DOUBLE_EQ(s.fenergie_ms, 500.0);
    EXPECT_DOUBLE_EQ(s.fenergie_ns, 250.0);
    // The slot depends on the network's own level and the transformer key together: the key for 10
    // kV fills slot 9 from the 60 kV network but slot 13 from the 20 kV one.
    EXPECT_DOUBLE_EQ(s.fumspannung[0], 400.0);   // 380 -> 220
    EXPECT_DOUBLE_EQ(s.fumspannung[1], 300.0);   // 380 -> 110
    EXPECT_DOUBLE_EQ(s.fumspannung[8], 40.0);    // 60 -> 20
    EXPECT_DOUBLE_EQ(s.fumspannung[9], 25.0);    // 60 -> 10
    EXPECT_DOUBLE_EQ(s.fumspannung[13], 5.0);    // 20 -> 10
    EXPECT_DOUBLE_EQ(s.fumspannung[14], 75.0);   // 20 -> 0.4
    EXPECT_DOUBLE_EQ(s.fleistung_netzbenutzer[0], 7.0);
    // The medium-voltage vector is reduced by the low-voltage one, the
    // medium-voltage users are not.
    for (size_t i = 0; i < 15; ++i) {
        // (10 + i) - (1 + i) = 9 in every slot. The high-voltage network was given no components,
        // so its vector stays at zero.
        EXPECT_EQ(s.fkomponenten_ms[i], 9) << i;
        EXPECT_EQ(s.fkomponenten_ns[i], static_cast<int32_t>(i + 1)) << i;
        EXPECT_EQ(s.fkomponenten_hs[i], 0) << i;
    }
}

TEST_F(EcgStrukturTest, KomponentensummeNullBehaeltNetzkunden)
{
    CGGDatensatz& ms = netz_von(2, "1", 2016, NGD, 70.0);
    ms.fkomponenten = std::vector<int32_t>(15, 0);
    std::vector<int32_t> ebene(15, 0);
    // A total of 0 is a valid result and differs from NG, but it does not replace the user count:
    // the 70 from key 2 remains.
    EXPECT_EQ(CECG_Export().addiere_komponenten(ebene, ms), 0);
    EXPECT_EQ(daten(2016).fnetzbenutzer_ms, 70);
    // A stored vector that does not have 15 entries gives no total.
    ms.fkomponenten = {5, 5};
    EXPECT_EQ(CECG_Export().addiere_komponenten(ebene, ms), NG);
    EXPECT_EQ(ebene, std::vector<int32_t>(15, 0));
}

TEST_F(EcgStrukturTest, NiederspannungBis2014NurNachSammelnetz)
{
    const struct {
        bool sammelnetz;
        bool markiert;
        int32_t erwartet;
    } faelle[] = {
        {false, false, 0},  // no collective network: the separate one does not count
        {true, true, 40},   // marked collective network: it alone counts
        {true, false, 30},  // unmarked: the separate network counts
    };
    for (const auto& f : faelle) {
        // The rows share one fixture, so networks of the previous row would otherwise enter the
        // sum.
        gib_netzliste().clear();
        netz_von(0, "7", 2014, NGD, 30.0);
        if (f.sammelnetz) {
            CGGDatensatz& s = netz_von(0, "XUEV_NS_1", 2014, NGD, 40.0);
            // The mark is the stored value 0.0. With 1.0 the collective network is unmarked; its
            // 40 is then ignored and the separate 30 counts.
            s.addiere_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE, f.markiert ? 0.0 : 1.0);
        }
        EXPECT_EQ(daten(2014).fnetzbenutzer_ns, f.erwartet) << f.sammelnetz << f.markiert;
    }
    // From 2015 every low-voltage network counts.
    gib_netzliste().clear();
    netz_von(0, "7", 2015, NGD, 30.0);
    // With the value 1.0 this network would be left out in 2014; here its 40 is added to the 30.
    netz_von(0, "XUEV_NS_1", 2015, NGD, 40.0).addiere_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE, 1.0);
    EXPECT_EQ(daten(2015).fnetzbenutzer_ns, 70);
}

TEST_F(EcgStrukturTest, NetzsummenDerMittelspannung)
{
    CGGDatensatz& g1 = netz_von(1, "1", 2016, NGD, 100.0);
    g1.addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
    g1.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 30);
    g1.addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 5);
    CGGDatensatz& g2 = netz_von(2, "2", 2016, NGD, 200.0);
    g2.addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 20);
    g2.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 60);
    netz_von(0, "3", 2016, NGD, 999.0);           // low voltage: not counted
    netz_von(2, "4", 2016, NGD, 999.0, 1);        // schema B: not counted
    const CECG_Netzsummen s = CECG_Export().gib_netzsummen(2016, CQString("100"));
    EXPECT_EQ(s.fnetzbenutzer, 300);
    EXPECT_EQ(s.fstationen, 30);
    // Group 1 is 30 of network plus 5 of customer transformers, group 2 is 60, and group 3 has no
    // power and gives 0.0. Group 11 gives 35 + 60 = 95. Groups 0 and 4 give NGD instead of zero.
    const struct {
        int gruppe;
        double leistung;
    } faelle[] = {{1, 35.0}, {2, 60.0}, {3, 0.0}, {11, 95.0}, {0, NGD}, {4, NGD}};
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(s.gib_leistung(f.gruppe), f.leistung) << f.gruppe;
    EXPECT_DOUBLE_EQ(s.fleistung_kundentrafos[0], 5.0);
}

}  // namespace
