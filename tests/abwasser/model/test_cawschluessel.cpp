/*
 * Pins down the key made of operator, network number and year, with which networks and faults are
 * found and sorted. It offers two kinds of comparison: passt_zu lets empty parts match anything,
 * while the less-than operator takes them as values and sorts in descending order. The remaining
 * tests cover construction, the observer carried along by copies, and the display texts.
 */
#include "abwasser/model/cawschluessel.h"

#include "sektor/csektordatensatz.h"

#include <gtest/gtest.h>

namespace {

CAWSchluessel k(const char* evunr, const char* netz_nr, unsigned int jahr)
{
    return CAWSchluessel(CQString(evunr), CQString(netz_nr), jahr);
}

class Zaehler : public CSektorBeobachter {
public:
    void schreibschutz_geaendert(bool schreibgeschuetzt) override
    {
        ++anzahl;
        zuletzt = schreibgeschuetzt;
    }
    int anzahl = 0;
    bool zuletzt = false;
};

TEST(CAWSchluessel, KonstruktionsformenSetzenDieTeile)
{
    const CAWSchluessel leer;
    EXPECT_EQ(leer.gib_dritter_teil(), 99999999);
    EXPECT_TRUE(leer.gib_evunr().isEmpty());
    EXPECT_TRUE(leer.gib_netz_nr().isEmpty());
    EXPECT_EQ(leer.gib_jahr(), 0u);
    EXPECT_FALSE(leer.ist_vollstaendig());
    EXPECT_EQ(leer.gib_beobachter(), nullptr);

    // A single text is used for operator and network number alike and leaves the year at 0.
    const CAWSchluessel text(CQString("X"));
    EXPECT_EQ(text.gib_evunr(), QStringLiteral("X"));
    EXPECT_EQ(text.gib_netz_nr(), QStringLiteral("X"));
    EXPECT_EQ(text.gib_jahr(), 0u);
    EXPECT_EQ(text.gib_dritter_teil(), 99999999);
    EXPECT_EQ(CBasisSchluessel(CQString("X")).gib_nummer(), 99);

    const CAWSchluessel drei = k("4711", "N05", 2023);
    EXPECT_EQ(drei.gib_dritter_teil(), 99999999);
    EXPECT_TRUE(drei.ist_vollstaendig());
}

TEST(CAWSchluessel, KopieUndZuweisungNehmenDenBeobachterMit)
{
    Zaehler beobachter;
    CAWSchluessel quelle = k("1", "2", 2020);
    quelle.setze_beobachter(&beobachter);
    const CAWSchluessel kopie(quelle);
    EXPECT_EQ(kopie.gib_beobachter(), &beobachter);
    CAWSchluessel ziel;
    ziel = quelle;
    EXPECT_EQ(ziel.gib_beobachter(), &beobachter);
    // Copies hold the pointer and not a copy of the observer, so a message sent through the
    // assigned key arrives at the one original.
    ziel.melde_schreibschutz(true);
    EXPECT_EQ(beobachter.anzahl, 1);
    EXPECT_TRUE(beobachter.zuletzt);
    CAWSchluessel ohne;
    ohne.melde_schreibschutz(false);  // nobody to tell
    EXPECT_EQ(beobachter.anzahl, 1);
}

TEST(CAWSchluessel, LeereTeileSindPlatzhalter)
{
    struct Fall {
        CAWSchluessel a, b;
        bool passt;
    };
    // A match is symmetric but not transitive: year 0 matches 2019 as well as 2020, which do not
    // match each other. So passt_zu cannot serve as the equality of a sorted container. Upper and
    // lower case differ.
    const Fall faelle[] = {
        {k("4711", "N05", 0), k("4711", "N05", 2019), true},
        {k("4711", "N05", 0), k("4712", "N05", 2019), false},
        {k("", "N05", 2020), k("9", "N05", 2020), true},
        {k("1", "", 2020), k("1", "N9", 2020), true},
        {k("1", "A", 2020), k("1", "a", 2020), false},
        {CAWSchluessel(), CAWSchluessel(), true},
        {k("1", "A", 2020), k("1", "A", 2021), false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.a.passt_zu(f.b), f.passt) << f.a.gib_schluessel_text(CQString(), 0).toStdString();
        EXPECT_EQ(f.b.passt_zu(f.a), f.passt);
    }
}

TEST(CAWSchluessel, OrdnungAbsteigendInBetreiberNetzUndJahr)
{
    // The text "2" is greater than "10": descending text order puts it first.
    EXPECT_TRUE(k("2", "A", 2020) < k("10", "A", 2020));
    EXPECT_FALSE(k("10", "A", 2020) < k("2", "A", 2020));
    EXPECT_TRUE(k("1", "B", 2020) < k("1", "A", 2020));
    EXPECT_TRUE(k("1", "A", 2021) < k("1", "A", 2020));
    // Year 0 after every other year.
    EXPECT_TRUE(k("1", "A", 1) < k("1", "A", 0));
    // The third part makes no difference: one entry.
    CBasisSchluessel mit_drittem(5, CQString("1"), CQString("A"), 2020);
    const CAWSchluessel a(mit_drittem);
    const CAWSchluessel b = k("1", "A", 2020);
    // Neither key is less than the other, so an ordered map or set treats them as the same entry
    // although one has 5 as its third part.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a.passt_zu(b));
    EXPECT_TRUE(a.ist_gleich(b));
}

TEST(CAWSchluessel, TextformenJeEbene)
{
    const CAWSchluessel s = k("4711", "N05", 2023);
    const CQString z("Z");
    // Higher levels drop leading parts: level 0 starts with the year, level 1 with the operator,
    // level 2 with the network. Level 3 is the exception, with the full key but no extra text.
    // Level 7 gives the same as level 2.
    EXPECT_EQ(s.gib_schluessel_text(z, 0), QStringLiteral("2023 4711  N05 Z"));
    EXPECT_EQ(s.gib_schluessel_text(z, 1), QStringLiteral("4711  N05 Z"));
    EXPECT_EQ(s.gib_schluessel_text(z, 2), QStringLiteral(" N05 Z"));
    EXPECT_EQ(s.gib_schluessel_text(z, 7), QStringLiteral(" N05 Z"));
    EXPECT_EQ(s.gib_schluessel_text(z, 3), QStringLiteral("2023 4711  N05"));
    EXPECT_EQ(schluessel_text(s, CQString(), 0), QStringLiteral("2023 4711  N05"));
    EXPECT_EQ(CAWSchluessel::gib_meldung_text(), QStringLiteral("Meldung"));
}

}  // namespace
