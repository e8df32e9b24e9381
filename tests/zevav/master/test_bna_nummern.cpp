// BNetzA operator and network numbers: the format checked before a number is
// stored, the assigned operator number, the operator's network numbers.
#include "zevav/master/bna_nummern.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BnaNummern, FormatVorDemSpeichern)
{
    const std::vector<std::pair<const char*, bool>> faelle = {
        {"", true},          {"1", true},        {"10001234", true}, {"100012345", false},
        {"12a", false},      {" 1", false},      {"../x", false},    {"1,2", false},
        {"-1", false},       {"1.0", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(ist_gueltige_bna_nummer(CQString(f.first)), f.second) << f.first;
}

TEST(BnaNummern, NetznummernlisteOhneLeereUndFehlerhafteEintraege)
{
    EXPECT_EQ(teile_bna_netznummern(CQString("1, 2,,x/3,4")), (QStringList{"1", "2", "4"}));
    EXPECT_TRUE(teile_bna_netznummern(CQString()).isEmpty());
}

TEST(BnaNummern, Betriebsnummer)
{
    struct Fall {
        const char* eingabe;
        const char* zugeordnet;
        const char* bisher;
        const char* gespeichert;
        bool meldung;
        bool zurueck;
    };
    const std::vector<Fall> faelle = {
        // An assigned number cannot be replaced; clearing restores it silently.
        {"10009999", "10001234", "10001234", "10001234", true, true},
        {"", "10001234", "10001234", "10001234", false, true},
        {"10001234", "10001234", "", "10001234", false, false},
        // Without an assigned number any well-formed number is stored.
        {"10005555", "", "", "10005555", false, false},
        {"", "", "10005555", "", false, false},
        // A malformed text is never stored: the field shows the old number.
        {"1000/55", "", "10005555", "10005555", false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const SBnaBetriebsnummer e =
            pruefe_bna_betriebsnummer(CQString(f.eingabe), CQString(f.zugeordnet), CQString(f.bisher));
        EXPECT_EQ(e.speichern, CQString(f.gespeichert));
        EXPECT_EQ(e.meldung, f.meldung);
        EXPECT_EQ(e.zuruecksetzen, f.zurueck);
    }
}

TEST(BnaNummern, Netznummer)
{
    struct Fall {
        const char* eingabe;
        const char* liste;
        const char* gespeichert;
        bool warnung;
    };
    const std::vector<Fall> faelle = {
        {"1", "1", "1", false},   {"2", "1", "2", true},  // outside the list: kept after the warning
        {"", "3,4", "3", false},  {"4", "3,4", "4", false}, {"7", "", "7", false},
        {"a b", "1", "5", false},  // malformed: the old number stays
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const SBnaNetznummer e = pruefe_bna_netznummer(CQString(f.eingabe), CQString(f.liste), CQString("5"));
        EXPECT_EQ(e.speichern, CQString(f.gespeichert));
        EXPECT_EQ(e.warnung, f.warnung);
    }
}

TEST(BnaNummern, VorgabeBeimFuellen)
{
    // A known operator without network numbers: always "1".
    EXPECT_EQ(vorgabe_bna_netznummer(CQString("3"), true, CQString()), CQString("1"));
    // An unknown operator's list is "1".
    EXPECT_EQ(vorgabe_bna_netznummer(CQString(), false, CQString("1")), CQString("1"));
    EXPECT_EQ(vorgabe_bna_netznummer(CQString("2"), false, CQString("1")), CQString("2"));
    EXPECT_EQ(vorgabe_bna_netznummer(CQString(), true, CQString("4,5")), CQString("4"));
}
