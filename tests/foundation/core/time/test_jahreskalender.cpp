/*
 * Checks the calendar of a year that CKalender builds: names and kinds of days, ISO weekdays and
 * week numbers. Jahr has the calendar built, owns its entries for the length of a test and offers
 * the lookups the tests share. Known dates of single years are checked one by one, while general
 * rules run over long ranges of years. Week numbers are compared with those of the C library,
 * which gives an independent expectation.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/time/ckalender.h"
#include "foundation/core/time/ckalendertag.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using orvesta::test::ImTempVerzeichnis;

namespace {

// Builds the calendar of a year and deletes its entries at the end.
class Jahr {
public:
    explicit Jahr(int jahr) { CKalender::erzeuge_jahreskalender(fkalender, jahr); }
    ~Jahr()
    {
        // The map holds raw pointers to the days, so destroying it alone would not free them.
        for (auto& monat : fkalender)
            for (auto& tag : monat.second)
                delete tag.second;
    }
    // A copy would share the pointers and delete each day twice.
    Jahr(const Jahr&) = delete;
    Jahr& operator=(const Jahr&) = delete;

    // Takes the day before the month, although the map is keyed by month first.
    const CKalenderTag& tag(unsigned int t, unsigned int m) const
    {
        return *fkalender.at(m).at(t);
    }
    int anzahl() const
    {
        int n = 0;
        for (const auto& monat : fkalender)
            n += static_cast<int>(monat.second.size());
        return n;
    }
    // Number of days whose name contains text.
    int tage_mit(const std::string& text) const
    {
        int n = 0;
        for (const auto& monat : fkalender)
            for (const auto& tag : monat.second)
                if (tag.second->fname.find(text) != std::string::npos)
                    ++n;
        return n;
    }

    TJahreskalender fkalender;
};

// ISO 8601 week of a date through the C library.
int iso_woche(int tag, int monat, int jahr)
{
    // timegm and gmtime_r both work in UTC, so the time zone of the process cannot shift the date.
    struct tm t {};
    t.tm_mday = tag;
    t.tm_mon = monat - 1;
    t.tm_year = jahr - 1900;
    t.tm_hour = 12;
    const time_t s = timegm(&t);
    struct tm r {};
    gmtime_r(&s, &r);
    char puffer[8];
    strftime(puffer, sizeof puffer, "%V", &r);
    return std::stoi(puffer);
}

}  // namespace

TEST(Jahreskalender, Feiertage2024)
{
    const Jahr j(2024);
    // Names start with a blank, which separates them when several share a day. In art, 1 marks
    // holidays and weekends, 2 Heiligabend and Silvester, 3 bridge days, and 0 working days, even
    // named ones such as Rosenmontag. Easter Sunday, 31 March, has no name, and 27 and 30 December
    // get art 3 without one.
    const struct {
        unsigned int tag, monat;
        const char* name;
        int art;
    } faelle[] = {
        {1, 1, " Neujahr", 1},
        {6, 1, " Heilige Drei Könige", 1},
        {12, 2, " Rosenmontag", 0},
        {13, 2, " Fastnacht", 0},
        {14, 2, " Aschermittwoch", 0},
        {29, 3, " Karfreitag", 1},
        {31, 3, "", 1},
        {1, 4, " Ostermontag", 1},
        {1, 5, " Maifeiertag", 1},
        {9, 5, " Christi Himmelfahrt", 1},
        {10, 5, " Brückentag", 3},
        {12, 5, " Muttertag", 1},
        {19, 5, " Pfingstsonntag", 1},
        {20, 5, " Pfingstmontag", 1},
        {30, 5, " Fronleichnam", 1},
        {31, 5, " Brückentag", 3},
        {3, 10, " Tag der dt. Einheit", 1},
        {1, 11, " Allerheiligen", 1},
        {20, 11, " Buss- und Bettag", 0},
        {1, 12, " 1. Advent", 1},
        {8, 12, " 2. Advent", 1},
        {15, 12, " 3. Advent", 1},
        {22, 12, " 4. Advent", 1},
        {24, 12, " Heiligabend", 2},
        {25, 12, " 1. Weihnachtsfeiertag", 1},
        {26, 12, " 2. Weihnachtsfeiertag", 1},
        {27, 12, "", 3},
        {28, 12, "", 1},
        {29, 12, "", 1},
        {30, 12, "", 3},
        {31, 12, " Silvester", 2},
        {2, 1, "", 0},
        {6, 7, "", 1},
    };
    for (const auto& f : faelle) {
        const CKalenderTag& t = j.tag(f.tag, f.monat);
        EXPECT_EQ(t.fname, f.name) << f.tag << "." << f.monat;
        EXPECT_EQ(t.fart, f.art) << f.tag << "." << f.monat;
    }
    EXPECT_EQ(j.anzahl(), 366);
    EXPECT_EQ(j.tage_mit("Advent"), 4);
    // The Fridays after Christi Himmelfahrt and Fronleichnam carry the name; 4 October 2024, also
    // a Friday after a holiday, does not.
    EXPECT_EQ(j.tage_mit("Brückentag"), 2);
}

TEST(Jahreskalender, UeberschneidungenUndEintraege)
{
    const Jahr j(2008);  // Easter on 23 March
    // Christi Himmelfahrt, 39 days after Easter, falls on 1 May here and its name replaces
    // Maifeiertag, whereas Pfingstsonntag and Muttertag on 11 May are joined.
    EXPECT_EQ(j.tag(1, 5).fname, " Christi Himmelfahrt");
    EXPECT_EQ(j.tag(1, 5).fart, 1);
    EXPECT_EQ(j.tag(2, 5).fname, " Brückentag");
    EXPECT_EQ(j.tag(2, 5).fart, 3);
    EXPECT_EQ(j.tag(11, 5).fname, " Pfingstsonntag Muttertag");
    EXPECT_EQ(j.anzahl(), 366);

    const Jahr k(2023);  // 24 December on a Sunday
    EXPECT_EQ(k.tag(24, 12).fname, " Heiligabend 4. Advent");
    // The 2 of Heiligabend wins over the 1 of a Sunday.
    EXPECT_EQ(k.tag(24, 12).fart, 2);
    EXPECT_EQ(k.anzahl(), 365);

    const CKalenderTag& t = k.tag(15, 8);
    EXPECT_EQ(t.ftag, 15);
    EXPECT_EQ(t.fmonat, 8);
    EXPECT_EQ(t.fjahr, 2023);
    EXPECT_EQ(t.fiso_wochentag, 2);
}

TEST(Jahreskalender, BussUndBettagIstDerMittwochVorDem23November)
{
    // 2017: 1 November is a Wednesday; the day is the 22nd, not the 15th.
    const Jahr j(2017);
    EXPECT_EQ(j.tag(22, 11).fname, " Buss- und Bettag");
    EXPECT_EQ(j.tag(15, 11).fname, "");
    for (int jahr = 1990; jahr <= 2100; ++jahr) {
        const Jahr k(jahr);
        ASSERT_EQ(k.tage_mit("Buss- und Bettag"), 1) << jahr;
        // The 16th to the 22nd contain exactly one Wednesday, the last before the 23rd.
        for (unsigned int tag = 16; tag <= 22; ++tag) {
            if (k.tag(tag, 11).fiso_wochentag == 3) {
                ASSERT_NE(k.tag(tag, 11).fname.find("Buss- und Bettag"), std::string::npos)
                    << jahr;
            }
        }
    }
}

TEST(Jahreskalender, JedesFestEinmalUndAdventVorWeihnachten)
{
    // Maifeiertag is not in the list because Christi Himmelfahrt can take its place, as in 2008.
    const char* const einmal[] = {" Neujahr",       " Karfreitag",        " Ostermontag",
                                  " Rosenmontag",   " Christi Himmelfahrt", " Pfingstmontag",
                                  " Fronleichnam",  " Muttertag",         " 1. Advent",
                                  " 4. Advent",     " Silvester"};
    for (int jahr = 1900; jahr <= 2100; jahr += 3) {
        const Jahr k(jahr);
        for (const char* name : einmal)
            ASSERT_EQ(k.tage_mit(name), 1) << jahr << name;
        // The 4th Advent is the last Sunday before 25 December.
        bool gefunden = false;
        for (unsigned int tag = 18; tag <= 24; ++tag)
            if (k.tag(tag, 12).fiso_wochentag == 7) {
                EXPECT_NE(k.tag(tag, 12).fname.find("4. Advent"), std::string::npos) << jahr;
                gefunden = true;
            }
        // Without this check a year with wrong weekdays, and so no Sunday in the range, would pass
        // unnoticed.
        EXPECT_TRUE(gefunden) << jahr;
    }
}

TEST(Jahreskalender, AdventAbDem27November)
{
    // 25 December 2022 is itself a Sunday, so the 4th Advent is a full week earlier, on the 18th,
    // and the 1st Advent 21 days before that, on 27 November, its earliest possible date.
    const Jahr j(2022);
    EXPECT_EQ(j.tag(27, 11).fname, " 1. Advent");
    EXPECT_EQ(j.tag(4, 12).fname, " 2. Advent");
    EXPECT_EQ(j.tag(11, 12).fname, " 3. Advent");
    EXPECT_EQ(j.tag(18, 12).fname, " 4. Advent");
    EXPECT_EQ(j.tage_mit("Advent"), 4);
}

TEST(Jahreskalender, Kalenderwochen)
{
    const Jahr j2021(2021);  // 1 January a Friday
    // ISO puts 1 to 3 January 2021 into week 53 of 2020; the calendar gives them 0. At the end of
    // a year it follows ISO: 30 December 2024 is already in week 1.
    EXPECT_EQ(j2021.tag(1, 1).fkalenderwoche, 0);
    EXPECT_EQ(j2021.tag(3, 1).fkalenderwoche, 0);
    EXPECT_EQ(j2021.tag(4, 1).fkalenderwoche, 1);
    EXPECT_EQ(j2021.tag(1, 1).fiso_wochentag, 5);
    EXPECT_EQ(Jahr(2020).tag(28, 12).fkalenderwoche, 53);
    EXPECT_EQ(Jahr(2024).tag(30, 12).fkalenderwoche, 1);

    // ISO weeks, except week 0 for the days before the first Monday.
    for (int jahr = 1990; jahr <= 2040; ++jahr) {
        const Jahr k(jahr);
        for (const auto& monat : k.fkalender)
            for (const auto& tag : monat.second) {
                const CKalenderTag& t = *tag.second;
                const int iso = iso_woche(t.ftag, t.fmonat, t.fjahr);
                if (t.fkalenderwoche == 0) {
                    ASSERT_TRUE(t.fmonat == 1 && iso >= 52) << t.ftag << "." << jahr;
                } else {
                    ASSERT_EQ(t.fkalenderwoche, iso) << t.ftag << "." << t.fmonat << "." << jahr;
                }
                // bestimme_wochentag counts from Sunday = 1: Sunday gives (1 + 5) % 7 + 1 = 7 and
                // Monday (2 + 5) % 7 + 1 = 1.
                ASSERT_EQ(t.fiso_wochentag,
                          (CKalender::bestimme_wochentag(t.ftag, t.fmonat, t.fjahr) + 5) % 7 + 1);
                // Named weekend days are left out, since a name can bring another kind: Sunday 24
                // December 2023 has art 2.
                if (t.fname.empty() && t.fiso_wochentag >= 6) {
                    ASSERT_EQ(t.fart, 1);
                }
            }
    }
}

TEST_F(ImTempVerzeichnis, JahreskalenderJahrNullWirftVorDemErstenEintrag)
{
    TJahreskalender kalender;
    EXPECT_THROW(CKalender::erzeuge_jahreskalender(kalender, 0), CFehler);
    // An empty map means that the failed call left no day behind for the caller to delete.
    EXPECT_TRUE(kalender.empty());
}

TEST(Jahreskalender, Kalendertag)
{
    CKalenderTag t(3, 4, 2025);
    EXPECT_EQ(t.fart, 0);
    // 0 lies outside the ISO range 1 to 7: the constructor does not work out the weekday from the
    // date.
    EXPECT_EQ(t.fiso_wochentag, 0);
    EXPECT_EQ(t.fkalenderwoche, 0);
    EXPECT_TRUE(t.fname.empty());
    t.setze_feiertag(" Test", 2);
    EXPECT_EQ(t.fname, " Test");
    EXPECT_EQ(t.fart, 2);
}
