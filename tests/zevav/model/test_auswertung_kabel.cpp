/*
 * Checks the evaluation classes for cables: which faults they take, how they are named, how they
 * are created in bulk and which network lengths they use as reference. One class takes every kind
 * of cable, the other a single cable type given by number. A fault reaches them through
 * werte_stoerung_aus, while their output rows draw on the networks entered by the fixture, so
 * networks must be added before a row is requested.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_kabel.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using AuswertungKabelTest = KlassenTest;

TEST_F(AuswertungKabelTest, CableAndTypeTests)
{
    auto* alle = new CAuswertungKabel(gib_auswertungsschluessel(2, 2));
    std::vector<CAuswertungKabelMS*> typen;
    // The position in the list equals the type number, which the comparison with the expected type
    // below relies on.
    for (int typ = 0; typ < 8; ++typ) typen.push_back(new CAuswertungKabelMS(gib_auswertungsschluessel(2, 2), typ));
    // Line codes 4 to 11 each lead to one type. Code 3 is a cable but finds a type only with
    // detail 11, namely 7; code 2 is no cable even with that detail.
    struct Fall {
        int ltg;
        int ft3;
        bool kabel;
        int typ;  // the only type instance that takes it, -1 none
    } faelle[] = {{6, NG, true, 2},  {4, NG, true, 4},  {5, NG, true, 1},  {7, NG, true, 0},  {8, NG, true, 3},
                  {9, NG, true, 6},  {10, NG, true, 5}, {11, NG, true, 7}, {3, 11, true, 7},  {3, NG, true, -1},
                  {2, 11, false, -1}, {1, NG, false, -1}};
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        ort(st, f.ltg, EINFACH, 1.0).setze_t3(f.ft3);
        EXPECT_EQ(alle->werte_stoerung_aus(st), f.kabel) << f.ltg;
        for (int typ = 0; typ < 8; ++typ)
            EXPECT_EQ(typen[static_cast<size_t>(typ)]->werte_stoerung_aus(st), typ == f.typ) << f.ltg << " " << typ;
    }
    // Ten of the twelve rows are cables, the untyped code 3 included, and each adds one outage.
    EXPECT_EQ(alle->fanz_ausfall, 10.0);
}

TEST_F(AuswertungKabelTest, NamesAndIdentifiers)
{
    struct Fall {
        int typ;
        const char* name;
        const char* kennung;
    } faelle[] = {{0, "Kabel kunststoff sonst", "PVC  20"}, {1, "Kabel PE", "PE   20"}, {2, "Kabel VPE", "VPE  20"},
                  {3, "Kabel Oel", "OEL  20"}, {4, "Kabel papierisoliert", "MAS  20"}, {5, "Kabel Gasinnendruck", "GID  20"},
                  {6, "Kabel Gasaussendruck", "GAD  20"}, {7, "Kabel sonst", "  20"}};
    // A short name is filled up to four characters and the voltage takes three, hence "PE   20"
    // and "VPE 110". Type 7 has no short name and yields just four characters.
    for (const Fall& f : faelle) {
        auto* a = new CAuswertungKabelMS(gib_auswertungsschluessel(2, 2), f.typ);
        EXPECT_EQ(a->gib_name().toStdString(), f.name);
        EXPECT_EQ(a->gib_kennung(), f.kennung);
    }
    EXPECT_EQ(CAuswertungKabelMS(gib_auswertungsschluessel(5, 2), 2).gib_kennung(), "VPE 110");
    EXPECT_EQ(CAuswertungKabel(gib_auswertungsschluessel(2, 2)).gib_name().toStdString(), "Kabel (alle)");
    EXPECT_EQ(CAuswertungKabel(gib_auswertungsschluessel(2, 2)).gib_kennung(), "ALLE 20");
}

TEST_F(AuswertungKabelTest, CreationOrderAndOperatorText)
{
    // Two types, two groups and two treatments give 2 * 2 * 2 = 8 instances.
    erzeuge_kabel_ms({2, 7}, {1, 2}, {0, 3}, CQString("Xaver"));
    const auto& r = gib_auswertungsklassen();
    ASSERT_EQ(r.size(), 8u);
    // The type changes slowest and the treatment fastest, so the order of the arguments fixes the
    // order of the instances.
    const int erwartet[8][3] = {{2, 1, 0}, {2, 1, 3}, {2, 2, 0}, {2, 2, 3}, {7, 1, 0}, {7, 1, 3}, {7, 2, 0}, {7, 2, 3}};
    for (size_t i = 0; i < r.size(); ++i) {
        const auto* a = dynamic_cast<const CAuswertungKabelMS*>(r[i].get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->fkabeltyp, erwartet[i][0]);
        EXPECT_EQ(static_cast<int>(a->fschluessel.spgruppe), erwartet[i][1]);
        EXPECT_EQ(static_cast<int>(a->fschluessel.sternpunkt), erwartet[i][2]);
    }
    const auto* vpe = dynamic_cast<const CAuswertungKabelMS*>(r[0].get());
    EXPECT_EQ(vpe->gib_name().toStdString(), "Kabel VPE Xaver");
    // The operator's first letter fills the fourth place of the short name, which is blank without
    // an operator.
    EXPECT_EQ(vpe->gib_kennung(), "VPEX 10");
    // Only networks of the operator enter N.
    CGGDatensatz& eigenes = netz(1, 0, "1");
    eigenes.fkabelisolierung.haenge_an(2, 4.0);
    const CSchluessel s = netz_test::schluessel(1, "Xaver", "2", 2016, 0);
    auto fremd = netz_test::netz(s, 1);
    fremd->fkabelisolierung.haenge_an(2, 6.0);
    // Entered by hand under its own key, because this network carries the operator's name.
    gib_kumulierte_netze()[s] = fremd;
    // The 4.0 of the other network stays out; with it the sum would be 10.0.
    EXPECT_EQ(summiere_kabelisolierung(vpe->fschluessel, 2), 6.0);
}

TEST_F(AuswertungKabelTest, ReferenceLengths)
{
    auto* alle = new CAuswertungKabel(gib_auswertungsschluessel(2, 2));
    auto* vpe = new CAuswertungKabelMS(gib_auswertungsschluessel(2, 2), 2);
    auto* pe = new CAuswertungKabelMS(gib_auswertungsschluessel(2, 2), 1);
    CGGDatensatz& a = netz(2, 2, "1");
    a.fkabelisolierung.haenge_an(2, 40.0);
    // Index 8 holds the reference for all cables and index 2 the one for type 2, so the two
    // classes read different values of the same network.
    a.fkabelisolierung.haenge_an(8, 55.5);
    CGGDatensatz& b = netz(2, 2, "2");
    // This value adds nothing: the type 2 sum stays at 40.0.
    b.fkabelisolierung.haenge_an(2, 99999999.0);
    b.fkabelisolierung.haenge_an(8, 0.0);
    EXPECT_EQ(feld(zeile(*alle), 36), "    55.5");
    EXPECT_EQ(feld(zeile(*vpe), 36), "    40.0");
    // No network has a length for type 1, so the row is left out altogether.
    EXPECT_EQ(zeile(*pe), "");
}

}  // namespace
