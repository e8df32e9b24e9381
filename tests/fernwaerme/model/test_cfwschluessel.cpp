/*
 * Tests the key of a network as a plain value, without fixture, list or database. It covers when a
 * key is complete, its two sort orders, the target that is told about a release, and the display
 * text. The key's own order runs downward with the operator first, while the tree index runs
 * upward with the year first.
 */
#include "fernwaerme/model/cfwschluessel.h"

#include "sektor/csektordatensatz.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CFWSchluessel k(const char* evunr, const char* netz_nr, unsigned int jahr)
{
    return CFWSchluessel(CQString(evunr), CQString(netz_nr), jahr);
}

class Ziel : public CSektorBeobachter {
public:
    void schreibschutz_geaendert(bool freigegeben) override { meldungen.push_back(freigegeben); }
    std::vector<bool> meldungen;
};

TEST(FWSchluessel, VollstaendigBrauchtBeideTexteUndEinJahr)
{
    const CFWSchluessel leer;
    // The unset value. Building a key from texts and a year does not change it, as the second
    // check of this number shows.
    EXPECT_EQ(leer.gib_nummer(), 99999999);
    EXPECT_FALSE(leer.ist_vollstaendig());
    EXPECT_TRUE(k("1", "2", 2020).ist_vollstaendig());
    EXPECT_FALSE(k("1", "2", 0).ist_vollstaendig());
    EXPECT_FALSE(k("", "2", 2020).ist_vollstaendig());
    EXPECT_EQ(k("1", "2", 2020).gib_nummer(), 99999999);
    EXPECT_EQ(CFWSchluessel::gib_meldungsart(), QStringLiteral("Meldung"));
}

TEST(FWSchluessel, OrdnungLaeuftAbwaertsNachCodeeinheiten)
{
    // 9 sorts above 10 as text, so in the descending order 9 comes first.
    EXPECT_TRUE(k("9", "N", 2020) < k("10", "N", 2020));
    EXPECT_FALSE(k("10", "N", 2020) < k("9", "N", 2020));
    EXPECT_TRUE(k("1", "9", 2020) < k("1", "10", 2020));
    // The newer year comes first within the same operator and network.
    EXPECT_TRUE(k("1", "N", 2021) < k("1", "N", 2020));
    // The operator number decides before the year.
    EXPECT_TRUE(k("2", "N", 2000) < k("1", "N", 2030));
}

TEST(FWSchluessel, BaumindexLaeuftAufwaerts)
{
    // The year decides first, so 2020 precedes 2021 whatever the operator. Within a year the
    // operator text counts, where "10" lies before "9", and then the network number.
    EXPECT_TRUE(SFWBaumindex(k("9", "Z", 2020)) < SFWBaumindex(k("10", "A", 2021)));
    EXPECT_TRUE(SFWBaumindex(k("10", "Z", 2021)) < SFWBaumindex(k("9", "A", 2021)));
    EXPECT_TRUE(SFWBaumindex(k("9", "10", 2021)) < SFWBaumindex(k("9", "9", 2021)));
    // Equal keys must not be less than each other; an ordered map relies on that.
    EXPECT_FALSE(SFWBaumindex(k("9", "9", 2021)) < SFWBaumindex(k("9", "9", 2021)));
}

TEST(FWSchluessel, SperrzielWirdMitkopiertUndGemeldet)
{
    Ziel ziel;
    CFWSchluessel a = k("1", "2", 2020);
    a.melde_freigabe(true);  // no target: nothing happens
    a.setze_sperrziel(&ziel);
    // Copy constructor and assignment both take the pointer along, so b and c report to the same
    // target, which has to outlive them. A key built from the base type loses it, which is why the
    // last check casts: without the cast the copy constructor would be chosen.
    const CFWSchluessel b(a);
    b.melde_freigabe(true);
    CFWSchluessel c;
    c = a;
    c.melde_freigabe(false);
    EXPECT_EQ(ziel.meldungen, (std::vector<bool>{true, false}));
    // Built from the base's fields: no target.
    EXPECT_EQ(CFWSchluessel(static_cast<const CBasisSchluessel&>(a)).gib_sperrziel(), nullptr);
}

TEST(FWSchluessel, AnzeigetextJeModus)
{
    const CFWSchluessel s = k("4711", "0815", 2021);
    struct Fall {
        int modus;
        const char* name;
        const char* text;
    };
    // Mode 7 gives the same text as mode 2. With an empty name, mode 0 ends right after the
    // network number, without a blank.
    for (const Fall& f : {Fall{0, "Nord", "2021 4711  0815 Nord"}, Fall{1, "Nord", "4711  0815 Nord"},
                          Fall{2, "Nord", " 0815 Nord"}, Fall{3, "Nord", "2021 4711  0815"},
                          Fall{7, "Nord", " 0815 Nord"}, Fall{0, "", "2021 4711  0815"}})
        EXPECT_EQ(gib_netz_schluesseltext(s, CQString(f.name), f.modus), QString::fromUtf8(f.text)) << f.modus;
}

}  // namespace
