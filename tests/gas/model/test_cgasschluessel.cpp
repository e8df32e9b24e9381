/*
 * Checks the key that identifies gas nets and faults by stage, operator number, net number and
 * year. A stage of 99999999, an empty text and the year 0 stand for parts left open, and the
 * completeness check and the wildcard match build on that. The key itself sorts in descending
 * order, while CGasNetzBaumSchluessel wraps the same parts for an ascending order, so the choice
 * of key type decides how a sorted container runs. An observer attached to a key travels with its
 * copies.
 */
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Records the notices in call order, so a test can check their number as well as their values.
class CGespeichertZaehler : public CSektorBeobachter {
public:
    void gespeichert_geaendert(bool gespeichert) override { fwerte.push_back(gespeichert); }
    std::vector<bool> fwerte;
};

TEST(CGasSchluessel, NewKeyIsUnsetAndCopiesAreEqualWithTheObserver)
{
    const CGasSchluessel leer;
    EXPECT_EQ(leer.gib_druckstufe(), 99999999);
    EXPECT_TRUE(leer.gib_evunummer().isEmpty());
    EXPECT_TRUE(leer.gib_netznummer().isEmpty());
    EXPECT_EQ(leer.gib_jahr(), 0);
    EXPECT_EQ(leer.gib_beobachter(), nullptr);
    EXPECT_EQ(CGasSchluessel(leer), leer);
    // The id is that of the base key, so it does not tell a gas key from a basic one.
    EXPECT_EQ(leer.gib_klassen_id(), CBasisSchluessel::klassen_id());

    CGespeichertZaehler beobachter;
    CGasSchluessel a(3, "4711", "02", 2019);
    a.setze_beobachter(&beobachter);
    CGasSchluessel b;
    // The assignment overwrites the open parts of b and also takes over the observer pointer. The
    // observer stays a local of the test, so it has to outlive every key that points to it.
    b = a;
    EXPECT_EQ(b.gib_beobachter(), &beobachter);
    EXPECT_EQ(b, a);
    b.benachrichtige_beobachter(true);
    EXPECT_EQ(beobachter.fwerte, std::vector<bool>{true});
}

TEST(CGasSchluessel, CompleteNeedsBothTextsTheStageAndTheYear)
{
    // Stage 0 is a real stage, so completeness must be tested against 99999999 and not against
    // zero.
    EXPECT_TRUE(CGasSchluessel(0, "4711", "02", 2019).ist_vollstaendig());
    EXPECT_FALSE(CGasSchluessel(0, "4711", "02", 0).ist_vollstaendig());
    EXPECT_FALSE(CGasSchluessel(99999999, "4711", "02", 2019).ist_vollstaendig());
    EXPECT_FALSE(CGasSchluessel(0, "", "02", 2019).ist_vollstaendig());
    EXPECT_FALSE(CGasSchluessel(0, "4711", "", 2019).ist_vollstaendig());
}

TEST(CGasSchluessel, WildcardMatchLooksAtTheStage)
{
    // The open parts may lie on either side: the left key leaves net number and year open, the
    // right one stage and operator. Two stages that are both set must agree, so 3 does not match
    // 4.
    EXPECT_TRUE(CGasSchluessel(3, "4711", "", 0).passt_zu(CGasSchluessel(99999999, "", "02", 2019)));
    EXPECT_FALSE(CGasSchluessel(3, "4711", "", 0).passt_zu(CGasSchluessel(4, "4711", "", 0)));
}

// The stage is compared first: 5 comes before 4 although operator 0815 is smaller than 0900. The
// unset stage is the largest number and therefore comes before 13.
TEST(CGasSchluessel, IndexOrderIsDescendingInEveryPart)
{
    const struct {
        CGasSchluessel vorher;
        CGasSchluessel nachher;
    } faelle[] = {
        {CGasSchluessel(5, "0815", "01", 2019), CGasSchluessel(4, "0900", "01", 2019)},
        {CGasSchluessel(4, "0900", "01", 2019), CGasSchluessel(4, "0815", "01", 2019)},
        {CGasSchluessel(4, "0900", "02", 2019), CGasSchluessel(4, "0900", "01", 2019)},
        {CGasSchluessel(4, "0900", "01", 2020), CGasSchluessel(4, "0900", "01", 2019)},
        {CGasSchluessel(99999999, "0900", "01", 2020), CGasSchluessel(13, "0900", "01", 2020)},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(f.vorher < f.nachher);
        EXPECT_FALSE(f.nachher < f.vorher);
    }
    const CGasSchluessel a(4, "0900", "01", 2019);
    // A key must not be less than its equal, or sorted containers would take equal keys for
    // different ones.
    EXPECT_FALSE(a < CGasSchluessel(a));
}

TEST(CGasSchluessel, PressureStageTextsAndCodes)
{
    const struct {
        int code;
        const char* text;
        const char* kz;
    } faelle[] = {{0, "<= 0.025", "0"},   {1, "> 0.025 <= 0.1", "1"}, {4, "> 5 <= 16", "4"},
                  {5, "gr. 16", "5"},     {9, "<= 5", "9"},           {11, "ND", "11"},
                  {13, "HD", "13"},       {99, "Alle", "99"},         {99999999, "", ""},
                  {7, "?pn?", ""}};
    for (const auto& f : faelle) {
        const CGasSchluessel s(f.code, "", "", 0);
        EXPECT_EQ(s.gib_druckstufe_text().toStdString(), f.text) << f.code;
        EXPECT_EQ(s.gib_kz_druckstufe().toStdString(), f.kz) << f.code;
    }
    const struct {
        const char* kz;
        int code;
    } lesen[] = {{"13", 13}, {"0", 0}, {"99", 99}, {"7", 99999999}, {"013", 99999999}, {"x", 99999999}, {"", 99999999}};
    for (const auto& f : lesen) {
        // Starting from stage 3 shows that an unknown code resets the stage to unset and does not
        // keep the old one.
        CGasSchluessel s(3, "", "", 0);
        s.setze_druckstufe_kz(CQString(f.kz));
        EXPECT_EQ(s.gib_druckstufe(), f.code) << f.kz;
    }
}

// The year is compared first, so stage 5 of 2018 precedes stage 1 of 2019. The operator follows,
// which puts 0900 with stage 0 last, then stage and net number.
TEST(CGasNetzBaumSchluessel, AscendingByYearOperatorStageAndNumber)
{
    const std::vector<CGasSchluessel> erwartet = {
        CGasSchluessel(5, "0815", "09", 2018), CGasSchluessel(1, "0815", "09", 2019),
        CGasSchluessel(2, "0815", "01", 2019), CGasSchluessel(2, "0815", "02", 2019),
        CGasSchluessel(0, "0900", "01", 2019)};
    std::set<CGasNetzBaumSchluessel> menge;
    for (auto it = erwartet.rbegin(); it != erwartet.rend(); ++it)
        menge.insert(CGasNetzBaumSchluessel(*it));
    // An equal size proves that no two keys were merged, and stopping here keeps the loop below
    // from running past the end of the set.
    ASSERT_EQ(menge.size(), erwartet.size());
    auto it = menge.begin();
    for (const CGasSchluessel& s : erwartet) {
        EXPECT_EQ(*it, CGasNetzBaumSchluessel(s));
        ++it;
    }
}

}  // namespace
