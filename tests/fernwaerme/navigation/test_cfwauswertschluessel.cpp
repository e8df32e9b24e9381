// The district-heating evaluation key: built from a record key, matched
// with open fields on either side, and ordered descending for the
// evaluation maps.
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/navigation/cfwauswertschluessel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Sets operator, network and year; the number fields and the text keep the values of a new key,
// which the tests below rely on as their starting point.
CFWAuswertSchluessel schluessel(const char* evu, const char* netz, int32_t jahr)
{
    CFWAuswertSchluessel k;
    k.fEvu = CQString(evu);
    k.fNetzNr = CQString(netz);
    k.fJahr = jahr;
    return k;
}

TEST(FWAuswertSchluessel, AusDemSatzschluessel)
{
    const CFWAuswertSchluessel k =
        CFWAuswertSchluessel::aus_schluessel(CFWSchluessel(CQString("0007"), CQString("N1"), 2023));
    EXPECT_EQ(QString(k.fEvu), QStringLiteral("0007"));
    EXPECT_EQ(QString(k.fNetzNr), QStringLiteral("N1"));
    EXPECT_EQ(k.fJahr, 2023);
    // The number fields do not start alike: the first two begin at 0, the other four at 99999999,
    // the value that stands for an open field.
    EXPECT_EQ(k.fZahl0, 0);
    EXPECT_EQ(k.fZahl1, 0);
    for (int32_t z : {k.fZahl2, k.fZahl3, k.fZahl4, k.fZahl5}) EXPECT_EQ(z, 99999999);
    EXPECT_TRUE(k.fText.isEmpty());
}

// An empty network number, the year 0, 99999999 in fZahl2 and an empty text match whatever the
// other side holds.
TEST(FWAuswertSchluessel, OffeneFelderPassenZuJedemWert)
{
    struct SFall {
        CFWAuswertSchluessel a;
        CFWAuswertSchluessel b;
        bool passt;
    };
    CFWAuswertSchluessel zahl2_offen = schluessel("E", "N", 2023);
    CFWAuswertSchluessel zahl2_null = zahl2_offen;
    // Zero is an ordinary value in fZahl2: 0 does not match 5, while the open 99999999 does.
    zahl2_null.fZahl2 = 0;
    CFWAuswertSchluessel zahl2_fuenf = zahl2_offen;
    zahl2_fuenf.fZahl2 = 5;
    CFWAuswertSchluessel zahl0 = zahl2_offen;
    // Differing values in fZahl0 do not prevent a match: 42 still fits the 0 of the other key.
    zahl0.fZahl0 = 42;
    CFWAuswertSchluessel text_a = zahl2_offen;
    text_a.fText = CQString("a");
    CFWAuswertSchluessel text_b = zahl2_offen;
    text_b.fText = CQString("b");
    CFWAuswertSchluessel zahl1 = zahl2_offen;
    zahl1.fZahl1 = 3;
    const SFall faelle[] = {
        {schluessel("E", "", 2023), schluessel("E", "N7", 2023), true},
        {schluessel("E", "N1", 2023), schluessel("E", "N7", 2023), false},
        {schluessel("e", "N1", 2023), schluessel("E", "N1", 2023), false},
        {schluessel("E", "N1", 0), schluessel("E", "N1", 1999), true},
        {schluessel("E", "N1", 2022), schluessel("E", "N1", 2023), false},
        {zahl2_offen, zahl2_fuenf, true},
        {zahl2_null, zahl2_fuenf, false},
        {zahl2_offen, zahl0, true},
        {text_a, text_b, false},
        {text_a, zahl2_offen, true},
        {zahl1, zahl2_offen, true},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(f.a.passt_zu(f.b), f.passt) << f.a.fEvu.toStdString() << "/" << f.a.fNetzNr.toStdString();
        // Checked in the other direction too, since a match must not depend on which side holds
        // the open field.
        EXPECT_EQ(f.b.passt_zu(f.a), f.passt);
    }
}

TEST(FWAuswertSchluessel, KartenLaufenAbsteigend)
{
    std::map<CFWAuswertSchluessel, int> karte;
    karte[schluessel("A", "", 2023)] = 1;
    karte[schluessel("B", "", 2023)] = 2;
    karte[schluessel("B", "", -1)] = 3;
    karte[schluessel("B", "", 2024)] = 4;
    std::vector<int> folge;
    for (const auto& [k, wert] : karte) folge.push_back(wert);
    // B before A; within B the negative year counts as the largest.
    EXPECT_EQ(folge, (std::vector<int>{3, 4, 2, 1}));
    // fZahl0 takes no part in the ordering. The key with 9 counts as equal to the existing A/2023,
    // so the assignment overwrites its 1 with 5 and the map stays at four entries.
    CFWAuswertSchluessel nur_zahl0 = schluessel("A", "", 2023);
    nur_zahl0.fZahl0 = 9;
    karte[nur_zahl0] = 5;
    EXPECT_EQ(karte.size(), 4u);
    EXPECT_EQ(karte[schluessel("A", "", 2023)], 5);
}

}  // namespace
