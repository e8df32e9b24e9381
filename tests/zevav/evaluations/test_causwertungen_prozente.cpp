// Percentages of the fault statistics against the all-locations count, a
// reference row or a stochastic/planned reference row, and counts related to
// the network size per 100 units.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Marks an unset value in a result row. A percentage also becomes NG where its reference is 0, so
// it must never be read as a count.
constexpr double NG = 99999999.0;

CASchluessel schluessel(uint32_t jahr, const char* evu = "10", const char* spar = "", int32_t upar = 99999999)
{
    CASchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString(evu);
    k.spar = CQString(spar);
    k.upar = upar;
    return k;
}

class CProzentAuswertung : public CAuswertungen {
public:
    CProzentAuswertung() : CAuswertungen(nullptr, CQString()) {}

    // Position i of ids describes value i of a row in erg, so the rows a test enters need as many
    // values as there are ids.
    void spalten(const std::vector<int>& ids)
    {
        erg_typ.clear();
        for (int id : ids) erg_typ.append(id);
        erg_col = static_cast<int>(ids.size());
    }
    // Settings as (class, ticked).
    void einstellungen(const std::vector<std::pair<unsigned, bool>>& liste)
    {
        // The two vectors run in parallel and num_of_settings must match their length. Emptying
        // them first makes a further call replace the settings.
        class_settings_vector.clear();
        checked_settings_vector.clear();
        for (const auto& [klasse, an] : liste) {
            class_settings_vector.append(klasse);
            checked_settings_vector.append(an);
        }
        num_of_settings = static_cast<int>(liste.size());
    }

    // Network sizes by (year, network value); none set: the networks in memory.
    std::map<std::pair<uint32_t, uint32_t>, double> bestand;
    bool mit_bestand = false;
    // A pair missing from bestand counts as size 0, just like an entered 0; beziehe_auf_bestand
    // then gives NG for counts related to it.
    double gib_bestandswert(const CASchluessel& k, uint32_t netzwert) override
    {
        if (!mit_bestand) return CAuswertungen::gib_bestandswert(k, netzwert);
        const auto it = bestand.find({k.jahr, netzwert});
        return it == bestand.end() ? 0 : it->second;
    }
};

void erwarte_zeile(const std::vector<double>& ist, const std::vector<double>& soll, const char* name)
{
    // A size mismatch leaves only this helper, before ist could be indexed past its end; the
    // calling test goes on.
    ASSERT_EQ(ist.size(), soll.size()) << name;
    for (size_t i = 0; i < soll.size(); ++i) EXPECT_DOUBLE_EQ(ist[i], soll[i]) << name << " column " << i;
}

TEST(Prozente, OhneSeqEinstellungBleibtAllesStehen)
{
    CProzentAuswertung a;
    a.spalten({10, 270});
    // Class 0 is present but not ticked, and the ticked class 28 does not stand in for it, so all
    // three modes refuse.
    a.einstellungen({{0, false}, {28, true}});
    a.erg[schluessel(2020)] = {4, 1};
    for (int art : {0, 1, 2}) EXPECT_FALSE(a.berechne_prozente(art)) << art;
    erwarte_zeile(a.erg.begin()->second, {4, 1}, "unchanged");
}

TEST(Prozente, OhneProzentOderBezugsspalteKeineUmrechnung)
{
    CProzentAuswertung a;
    a.einstellungen({{0, true}});
    // First the percentage column is missing, then column 10, the reference of mode 0. Either gap
    // makes the call return false.
    a.spalten({10, 4});
    a.erg[schluessel(2020)] = {4, 1};
    EXPECT_FALSE(a.berechne_prozente(0));
    a.spalten({4, 270});
    EXPECT_FALSE(a.berechne_prozente(0));
    erwarte_zeile(a.erg.begin()->second, {4, 1}, "unchanged");
}

// Only the percentage columns change, and every one of them against the
// unconverted reference count, also after the reference column itself.
TEST(Prozente, ArtNullGegenAlleFehlerorte)
{
    CProzentAuswertung a;
    // Class 0 stands second here: the setting is found by its class, not by its position.
    a.einstellungen({{5, false}, {0, true}});
    // abs all, abs cable, cable %, all %, abs overhead line, with/without %
    a.spalten({10, 4, 270, 280, 3, 292});
    // The reference for 2019 is the 4 in column 10: 1 / 4 gives 25, 4 / 4 gives 100 and 2 / 4
    // gives 50.
    a.erg[schluessel(2019)] = {4, 1, 1, 4, 2, 2};
    a.erg[schluessel(2020)] = {5, 0, 0, 5, 0, 5};
    // A reference of 0 outranks a count of 0: the 0 in column 280 becomes NG here, while the 0 in
    // column 270 of 2020 stays 0.
    a.erg[schluessel(2021)] = {0, 0, 3, 0, 1, 1};
    a.erg[schluessel(2022)] = {NG, 1, 1, NG, 1, NG};
    ASSERT_TRUE(a.berechne_prozente(0));
    erwarte_zeile(a.erg[schluessel(2019)], {4, 1, 25, 100, 2, 50}, "2019");
    erwarte_zeile(a.erg[schluessel(2020)], {5, 0, 0, 100, 0, 100}, "count 0 stays 0");
    erwarte_zeile(a.erg[schluessel(2021)], {0, 0, NG, NG, 1, NG}, "reference 0");
    erwarte_zeile(a.erg[schluessel(2022)], {NG, 1, NG, NG, 1, NG}, "reference unset");
}

TEST(Prozente, ArtEinsGegenDieReferenzzeile)
{
    CProzentAuswertung a;
    a.einstellungen({{0, true}});
    a.spalten({4, 270, 292});
    // The row with spar "009" is the reference of its year. A percentage column is divided by the
    // same column there, 5 / 10 = 50 and 1 / 4 = 25, so mode 1 works without column 10. The
    // reference row keeps its own counts.
    a.erg[schluessel(2020, "10", "009")] = {8, 10, 4};
    a.erg[schluessel(2020, "10", "001")] = {2, 5, 1};
    a.erg[schluessel(2020, "10", "002")] = {2, 0, NG};
    a.erg[schluessel(2021, "10", "001")] = {2, 5, 1};
    ASSERT_TRUE(a.berechne_prozente(1));
    erwarte_zeile(a.erg[schluessel(2020, "10", "009")], {8, 10, 4}, "reference row");
    erwarte_zeile(a.erg[schluessel(2020, "10", "001")], {2, 50, 25}, "row of the group");
    erwarte_zeile(a.erg[schluessel(2020, "10", "002")], {2, 0, NG}, "zero and unset");
    erwarte_zeile(a.erg[schluessel(2021, "10", "001")], {2, 5, 1}, "other year");
}

TEST(Prozente, ArtZweiNurMitMerkerUndNachStochastik)
{
    for (const bool stochastisch : {false, true}) {
        CProzentAuswertung a;
        a.einstellungen({{0, true}, {28, stochastisch}});
        a.spalten({10, 270});
        // A ticked class 28 makes the row with upar 54 the reference, otherwise it is the row with
        // 56. The other one is converted like a normal row.
        const int32_t bezug = stochastisch ? 54 : 56;
        const int32_t andere = stochastisch ? 56 : 54;
        a.erg[schluessel(2020, "10", "", bezug)] = {8, 4};
        a.erg[schluessel(2020, "10", "", andere)] = {2, 2};
        // The divisor is column 10 of the reference row, 8, and not this row's own 4: 2 / 8 gives
        // 25. Operator 11 has no reference row and stays unconverted.
        a.erg[schluessel(2020, "10", "", 1)] = {4, 2};
        a.erg[schluessel(2020, "11", "", 1)] = {4, 2};
        const auto vorher = a.erg;

        EXPECT_FALSE(a.berechne_prozente(2)) << "marker 0";
        EXPECT_EQ(a.erg, vorher);

        a.fprozent_merker = CAuswertungen::NICHT_GESETZT;
        ASSERT_TRUE(a.berechne_prozente(2));
        erwarte_zeile(a.erg[schluessel(2020, "10", "", bezug)], {8, 50}, "reference row itself");
        erwarte_zeile(a.erg[schluessel(2020, "10", "", andere)], {2, 25}, "other reference kind");
        erwarte_zeile(a.erg[schluessel(2020, "10", "", 1)], {4, 25}, "row of the group");
        erwarte_zeile(a.erg[schluessel(2020, "11", "", 1)], {4, 2}, "other operator");
    }
}

TEST(Bestand, BezogeneSpaltenJe100Einheiten)
{
    CProzentAuswertung a;
    a.mit_bestand = true;
    // Size columns such as 0 and 243 are overwritten with the network size, related ones become
    // 100 * count / size: 7 against 350 gives 2. A count of 3 against size 0 gives NG, and an
    // unset count stays NG.
    a.bestand = {{{2020, 1}, 350}, {{2020, 9}, 0}, {{2020, 2}, 50}, {{2020, 25}, 4}};
    // SKL, all related, FL, overhead related, cable, cable related, ONS
    // related, a count column, substations
    a.spalten({0, 39, 242, 32, 243, 33, 35, 4, 247});
    a.erg[schluessel(2020)] = {NG, 7, NG, 3, NG, 0, NG, 6, 1};
    a.erg[schluessel(2021)] = {NG, 7, NG, 3, NG, 2, 1, 6, NG};
    a.beziehe_auf_bestand();
    erwarte_zeile(a.erg[schluessel(2020)], {350, 2, 0, NG, 50, 0, NG, 6, 0}, "2020");
    // No network of that year: sizes 0, related values none.
    erwarte_zeile(a.erg[schluessel(2021)], {0, NG, 0, NG, 0, NG, NG, 6, 0}, "2021");
}

class BestandImSpeicher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source hands out a pointer into this fixture, so TearDown has to reset it before the
        // fixture is destroyed. The network list outlives a test and is therefore emptied on both
        // sides.
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
        gib_netzliste().clear();
    }
    void TearDown() override
    {
        gib_netzliste().clear();
        setze_auswertungs_daten_interface_quelle(nullptr);
    }

    static void netz(uint32_t jahr, const char* evu, ESpannungsgruppe gruppe, double freileitung)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schema(0);
        n->schluessel.jahr = jahr;
        n->schluessel.evunummer = CQString(evu);
        n->schluessel.spgruppe = gruppe;
        n->addiere_vdn_freileitungwert(0, freileitung);
        gib_netzliste().push_back(n);
    }

    COVSDatenInterface fdaten;
};

TEST_F(BestandImSpeicher, SummeDerNetzeDesSchluessels)
{
    netz(2020, "10", E_SPG_20KV, 30);
    netz(2020, "10", E_SPG_10KV, 20);
    netz(2020, "11", E_SPG_20KV, 50);
    netz(2019, "10", E_SPG_20KV, 70);
    CProzentAuswertung a;
    struct Fall {
        const char* name;
        uint32_t jahr;
        const char* evu;
        int32_t spgruppe;
        double erwartet;
    };
    // Operator 10 has 30 + 20 = 50 in 2020. Level 11 takes in both the 20 kV and the 10 kV group,
    // and year 0 sums over the years, 30 + 70 for the 20 kV group.
    const Fall faelle[] = {
        {"operator and year", 2020, "10", CAuswertungen::NICHT_GESETZT, 50},
        {"one group", 2020, "10", E_SPG_20KV, 30},
        {"medium-voltage level", 2020, "10", 11, 50},
        {"all voltages", 2020, "10", 20, 50},
        {"every operator", 2020, "", CAuswertungen::NICHT_GESETZT, 100},
        {"every year", 0, "10", E_SPG_20KV, 100},
        {"none", 2018, "10", CAuswertungen::NICHT_GESETZT, 0},
    };
    for (const Fall& f : faelle) {
        CASchluessel k = schluessel(f.jahr, f.evu);
        k.spgruppe = f.spgruppe;
        EXPECT_DOUBLE_EQ(a.gib_bestandswert(k, 9), f.erwartet) << f.name;
    }

    // mit_bestand is still false, so the size comes from the networks in memory: column 242
    // becomes 50 and column 32 becomes 100 * 5 / 50 = 10.
    a.spalten({242, 32});
    a.erg[schluessel(2020, "10")] = {NG, 5};
    a.beziehe_auf_bestand();
    erwarte_zeile(a.erg[schluessel(2020, "10")], {50, 10}, "related to the overhead lines");
}

}  // namespace
