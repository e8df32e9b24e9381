/*
 * Pins down how a network key of pressure level, operator number, network number and year is
 * built, copied, matched, sorted and shown. Matching and sorting treat the parts differently:
 * passt_zu lets an unset part match anything, while operator< orders by the parts as they are, so
 * that a key can serve in a std::map. An observer can be attached to a key; it travels with copies
 * but plays no role in whether two keys are equal.
 */
#include "wasser/model/cwasserschluessel.h"

#include "sektor/csektordatensatz.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

CWasserSchluessel k(int stufe, const char* evunr, const char* netz_nr, int jahr)
{
    return CWasserSchluessel(stufe, CQString(evunr), CQString(netz_nr), jahr);
}

class Beobachter : public CSektorBeobachter {
public:
    void schreibschutz_geaendert(bool schreibgeschuetzt) override { meldungen.push_back(schreibgeschuetzt); }
    std::vector<bool> meldungen;
};

TEST(WasserSchluessel, KonstruktorenSetzenDieFelder)
{
    const CWasserSchluessel leer;
    EXPECT_EQ(leer.gib_druckstufe(), 99999999);
    EXPECT_TRUE(leer.gib_evunr().isEmpty());
    EXPECT_EQ(leer.gib_jahr(), 0u);
    EXPECT_EQ(leer.gib_beobachter(), nullptr);

    // The constructor from one text puts it, leading blank included, into both the operator and
    // the network number; the level becomes 99 and the year stays 0.
    const CWasserSchluessel meldung(CQString(" Meldung"));
    EXPECT_EQ(meldung.gib_druckstufe(), 99);
    EXPECT_EQ(meldung.gib_evunr(), QStringLiteral(" Meldung"));
    EXPECT_EQ(meldung.gib_netz_nr(), QStringLiteral(" Meldung"));
    EXPECT_EQ(meldung.gib_jahr(), 0u);
    EXPECT_EQ(meldung.gib_beobachter(), nullptr);

    const CWasserSchluessel vier = k(3, "1001", "N1", 2024);
    EXPECT_EQ(vier.gib_druckstufe(), 3);
    EXPECT_EQ(vier.gib_evunr(), QStringLiteral("1001"));
    EXPECT_EQ(vier.gib_netznummer(), QStringLiteral("N1"));
    EXPECT_EQ(vier.gib_jahr(), 2024u);
    EXPECT_EQ(vier.gib_beobachter(), nullptr);
}

TEST(WasserSchluessel, KopieTeiltDenBeobachterUndMeldetDenSchreibmodus)
{
    Beobachter b;
    CWasserSchluessel quelle = k(1, "1", "2", 2020);
    quelle.setze_beobachter(&b);
    const CWasserSchluessel kopie(quelle);
    EXPECT_EQ(kopie.gib_beobachter(), &b);
    CWasserSchluessel zugewiesen;
    zugewiesen = quelle;
    EXPECT_EQ(zugewiesen.gib_beobachter(), &b);
    // The base's fields only: the observer stays.
    CWasserSchluessel andere;
    // The cast selects the assignment from the base type. The keys then count as equal although
    // one has an observer and the other has none.
    andere = static_cast<const CBasisSchluessel&>(quelle);
    EXPECT_EQ(andere.gib_beobachter(), nullptr);
    EXPECT_TRUE(andere.ist_gleich(quelle));

    // The key is told whether writing is possible, the observer whether writing is barred, so true
    // arrives as false.
    kopie.melde_schreibmodus(true);
    kopie.melde_schreibmodus(false);
    EXPECT_EQ(b.meldungen, (std::vector<bool>{false, true}));
    CWasserSchluessel().melde_schreibmodus(true);  // no observer: nothing happens
}

TEST(WasserSchluessel, PasstZuMitUngesetztenTeilenAlsJoker)
{
    struct Fall {
        CWasserSchluessel a, b;
        bool passt;
    };
    // Unset means level 99999999, an empty text or year 0. Level 99 is an ordinary value: it does
    // not match 3, where 99999999 does.
    const std::vector<Fall> faelle = {
        {CWasserSchluessel(), k(3, "1001", "3", 2024), true},
        {k(99999999, "1001", "3", 2024), k(99999999, "", "3", 2024), true},
        {k(99999999, "1001", "3", 2024), k(99999999, "1001", "3", 2023), false},
        {k(99, "1", "3", 2024), k(3, "1", "3", 2024), false},
        {k(99999999, "1", "3", 2024), k(3, "1", "3", 2024), true},
        {k(3, "1", "", 0), k(3, "1", "7", 2000), true},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(faelle[i].a.passt_zu(faelle[i].b), faelle[i].passt) << i;
        EXPECT_EQ(faelle[i].b.passt_zu(faelle[i].a), faelle[i].passt) << i;
    }
}

TEST(WasserSchluessel, DruckstufenKennzeichen)
{
    CWasserSchluessel s;
    // The mark is compared as a whole text and not as a number, so 06 is unknown. Unknown marks
    // reset the level to 99999999 instead of keeping the previous one. 9 and 99 both read as 99,
    // which is written back as 99.
    const std::vector<std::pair<const char*, int>> lesen = {
        {"0", 0}, {"5", 5}, {"9", 99}, {"99", 99}, {"7", 99999999}, {"", 99999999}, {"06", 99999999}};
    for (const auto& [text, code] : lesen) {
        s.setze_druckstufe_aus_kz(CQString(text));
        EXPECT_EQ(s.gib_druckstufe(), code) << text;
    }
    const std::vector<std::pair<int, const char*>> schreiben = {{0, "0"}, {5, "5"}, {99, "99"}, {99999999, ""}, {6, ""}};
    for (const auto& [code, text] : schreiben) {
        s.setze_druckstufe(code);
        EXPECT_EQ(s.gib_druckstufen_kz(), QString::fromLatin1(text)) << code;
        EXPECT_TRUE(s.gib_druckstufentext().isEmpty());
    }
}

TEST(WasserSchluessel, OrdnungAbsteigendInAllenVierTeilen)
{
    // The higher value comes first, and the first part that differs decides: level 5 precedes 3
    // although the other key has the larger remaining parts.
    EXPECT_TRUE(k(5, "1", "1", 2020) < k(3, "9", "9", 2030));
    EXPECT_TRUE(k(3, "2", "1", 2020) < k(3, "1", "9", 2030));
    EXPECT_TRUE(k(3, "1", "2", 2020) < k(3, "1", "1", 2030));
    EXPECT_TRUE(k(3, "1", "1", 2030) < k(3, "1", "1", 2020));
    EXPECT_FALSE(k(3, "1", "1", 2020) < k(3, "1", "1", 2020));
    // Case-sensitive: two map entries.
    std::map<CWasserSchluessel, int> m;
    m[k(3, "a", "1", 2020)] = 1;
    m[k(3, "A", "1", 2020)] = 2;
    EXPECT_EQ(m.size(), 2u);
}

TEST(WasserSchluessel, PaarAusSchluesselUndNummerIstEineStrengeOrdnung)
{
    std::map<SWasserSchluesselNummer, int> m;
    m[{k(3, "1", "1", 2020), CQString("7")}] = 1;
    m[{k(3, "1", "1", 2020), CQString("8")}] = 2;
    m[{k(4, "1", "1", 2020), CQString("7")}] = 3;
    // Repeats the first pair, so it overwrites 1 with 4 and the map stays at three entries.
    m[{k(3, "1", "1", 2020), CQString("7")}] = 4;
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ((m[{k(3, "1", "1", 2020), CQString("7")}]), 4);
}

TEST(WasserSchluessel, AnzeigetextNachModus)
{
    const CWasserSchluessel s = k(3, "1001", "N1", 2024);
    const CQString name("Nord");
    EXPECT_EQ(gib_netzschluessel_text(s, name, 0, false), QStringLiteral("2024 1001  N1 Nord"));
    EXPECT_EQ(gib_netzschluessel_text(s, name, 1, false), QStringLiteral("1001  N1 Nord"));
    // Modes 2 and 4 drop the year and the operator; mode 2 puts bar before the network number,
    // mode 4 just a blank.
    EXPECT_EQ(gib_netzschluessel_text(s, name, 2, true), QStringLiteral(" bar N1 Nord"));
    EXPECT_EQ(gib_netzschluessel_text(s, name, 3, false), QStringLiteral("2024 1001  N1"));
    EXPECT_EQ(gib_netzschluessel_text(s, name, 4, true), QStringLiteral(" N1 Nord"));
    // An empty name leaves no trailing blank, so the text equals that of mode 3.
    EXPECT_EQ(gib_netzschluessel_text(s, CQString(), 0, false), QStringLiteral("2024 1001  N1"));
}

}  // namespace
