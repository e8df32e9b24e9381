/*
 * Checks CZeit, whose objects hold either a calendar moment or a span made of years, hours,
 * minutes, seconds and microseconds. Moments come from the constructor, from a text in a numbered
 * form or from the clock; spans come from the five-argument setter, the static makers and the
 * subtraction of two values. A span has day 0 and counts a year as 8760 hours, whereas differences
 * between moments must respect real leap years. Malformed input is met in two ways: setze_zeit
 * logs a warning and clears the object, while the static text readers and a negative difference
 * raise CFehler.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/time/ckalender.h"
#include "foundation/core/time/czeit.h"
#include "tests/foundation/core/time/zeittesthilfen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

using orvesta::test::ImTempVerzeichnis;

namespace {

std::string ausgabe_von(const CZeit& z)
{
    std::ostringstream os;
    z.ausgabe(os);
    return os.str();
}

// Seconds of the span: years of 8760 hours.
double spanne_in_sekunden(const CZeit& z)
{
    // Months and days are left out because a span keeps them inside its hours: 1 year and 1 hour
    // is 8761 * 3600 = 31539600 seconds. The cast comes first, since int arithmetic would overflow
    // from 69 years on.
    return ((static_cast<double>(z.gib_jahr()) * 8760 + z.gib_stunde()) * 60 + z.gib_minute())
               * 60
           + z.gib_sekunde() + z.gib_mikrosekunden() / 1e6;
}

}  // namespace

TEST(Zeit, TextFormen)
{
    const CZeit z(2025, 3, 5, 7, 8, 9, 0);
    EXPECT_EQ(z.gib_text(0), "05.03.2025");
    EXPECT_EQ(z.gib_text(1), "07:08:09");
    EXPECT_EQ(z.gib_text(2), "05.03.2025 - 07:08:09");
    // An unknown form number falls back to form 2 here, whereas setze_zeit rejects one.
    EXPECT_EQ(z.gib_text(9), "05.03.2025 - 07:08:09");
    EXPECT_EQ(z.gib_text(4), "2025-03-05 07:08:09");
    // Form 4 replaces each field that is out of range by zeros and keeps the others: hour 24
    // becomes 00 while 08:09 stays.
    EXPECT_EQ(CZeit(2025, 3, 5, 24, 8, 9, 0).gib_text(4), "2025-03-05 00:08:09");
    EXPECT_EQ(CZeit(10000, 13, 32, -1, 60, 61, 0).gib_text(4), "0000-00-00 00:00:00");
    EXPECT_EQ(CZeit().gib_text(4), "0000-00-00 00:00:00");
    // Form 0 pads a short year with blanks, not zeros, to four places.
    EXPECT_EQ(CZeit(33, 1, 2, 0, 0, 0, 0).gib_text(0), "02.01.  33");
}

TEST(Zeit, SetzeZeitAusText)
{
    // In form 4 the last row has other separators and still reads the same, so the digits count by
    // position.
    const struct {
        const char* text;
        int form;
        int jahr, monat, tag, stunde, minute, sekunde;
    } faelle[] = {
        {"05.03.2025", 0, 2025, 3, 5, 0, 0, 0},
        {"07:08:09", 1, 0, 0, 0, 7, 8, 9},
        {"05.03.2025 - 07:08:09", 2, 2025, 3, 5, 7, 8, 9},
        {"05.03.2025 07:08:09", 3, 2025, 3, 5, 7, 8, 9},
        {"2025-03-05 07:08:09", 4, 2025, 3, 5, 7, 8, 9},
        {"2025/03/05T07.08.09", 4, 2025, 3, 5, 7, 8, 9},
    };
    for (const auto& f : faelle) {
        // Starts with a nonzero value in each field, so that fields the text does not mention must
        // be cleared: form 0 has to reset the time and form 1 the date.
        CZeit z(1, 1, 1, 1, 1, 1, 5);
        z.setze_zeit(f.text, f.form);
        EXPECT_EQ(z.gib_jahr(), f.jahr) << f.text;
        EXPECT_EQ(z.gib_monat(), f.monat) << f.text;
        EXPECT_EQ(z.gib_tag(), f.tag) << f.text;
        EXPECT_EQ(z.gib_stunde(), f.stunde) << f.text;
        EXPECT_EQ(z.gib_minute(), f.minute) << f.text;
        EXPECT_EQ(z.gib_sekunde(), f.sekunde) << f.text;
        EXPECT_EQ(z.gib_mikrosekunden(), 0.0) << f.text;
    }
    // The text of form 2 reads back to the same value.
    const CZeit z(2024, 12, 31, 23, 59, 58, 0);
    CZeit gelesen;
    gelesen.setze_zeit(z.gib_text(2), 2);
    EXPECT_TRUE(gelesen == z);
}

TEST(Zeit, SetzeZeitWarntBeiFalschemText)
{
    // Must exist before the calls whose warnings it is to collect.
    SammelLogger logger;
    CZeit z(2025, 3, 5, 7, 8, 9, 3);
    // The year lacks a digit. The object does not keep its old value but becomes equal to a
    // default one, microseconds included.
    z.setze_zeit("05.03.202", 0);
    EXPECT_TRUE(z == CZeit());
    EXPECT_TRUE(logger.enthaelt("05.03.202 ist keine Zeit oder im falschen Format"));

    CZeit y(2025, 3, 5, 7, 8, 9, 0);
    // The text itself is valid; only the form number is unknown.
    y.setze_zeit("05.03.2025", 7);
    EXPECT_TRUE(y == CZeit());
    EXPECT_TRUE(logger.enthaelt("unbekanntes Zeit-Format"));
}

TEST(Zeit, SpanneWirdNormiert)
{
    CZeit z;
    // 2500000 microseconds are 2.5 seconds; with the 90 seconds that makes 92.5, so 1 minute, 32
    // seconds and 500000 microseconds.
    z.setze_zeit(0, 0, 0, 90, 2500000.0);
    EXPECT_EQ(z.gib_minute(), 1);
    EXPECT_EQ(z.gib_sekunde(), 32);
    EXPECT_DOUBLE_EQ(z.gib_mikrosekunden(), 500000.0);
    EXPECT_EQ(z.gib_jahr(), 0);

    // 9000 hours are one year of 8760 hours and 240 more.
    z.setze_zeit(0, 9000, 0, 0, 0.0);
    EXPECT_EQ(z.gib_jahr(), 1);
    EXPECT_EQ(z.gib_stunde(), 240);
    EXPECT_EQ(z.gib_tag(), 0);

    // One full second in the last field carries through all the others: second 60, minute 60, hour
    // 8760, year 1.
    z.setze_zeit(0, 8759, 59, 59, 1000000.0);
    EXPECT_EQ(z.gib_jahr(), 1);
    EXPECT_EQ(z.gib_stunde(), 0);
    EXPECT_EQ(z.gib_minute(), 0);
    EXPECT_EQ(z.gib_sekunde(), 0);

    // Negative parts are kept as they are.
    z.setze_zeit(0, 0, -5, 0, 0.0);
    EXPECT_EQ(z.gib_minute(), -5);
}

TEST(Zeit, SpannenMacher)
{
    CZeit z(2025, 3, 5, 7, 8, 9, 0);
    // The maker writes into an existing object, here one with a full date, so year and day have to
    // be cleared as well. 3661 seconds are 3600 + 60 + 1.
    CZeit::aus_sekunden(z, 3661);
    EXPECT_EQ(z.gib_stunde(), 1);
    EXPECT_EQ(z.gib_minute(), 1);
    EXPECT_EQ(z.gib_sekunde(), 1);
    EXPECT_EQ(z.gib_jahr(), 0);
    EXPECT_EQ(z.gib_tag(), 0);
    CZeit::aus_minuten(z, 61);
    EXPECT_EQ(z.gib_stunde(), 1);
    EXPECT_EQ(z.gib_minute(), 1);
    CZeit::aus_stunden(z, 8761);
    EXPECT_EQ(z.gib_jahr(), 1);
    EXPECT_EQ(z.gib_stunde(), 1);
    // The hour left over from the call before must be gone.
    CZeit::aus_jahren(z, 3);
    EXPECT_EQ(z.gib_jahr(), 3);
    EXPECT_EQ(z.gib_stunde(), 0);
    CZeit::aus_mikrosekunden(z, 61500000.0);
    EXPECT_EQ(z.gib_minute(), 1);
    EXPECT_EQ(z.gib_sekunde(), 1);
    EXPECT_DOUBLE_EQ(z.gib_mikrosekunden(), 500000.0);
}

TEST(Zeit, StundenDesFestenJahres)
{
    // Months count from 0 and February has 28 days: 31 * 24 = 744 is the first hour of February,
    // 744 + 672 = 1416 the first of March. Hours past 8760 start again, so 9504 = 8760 + 744 is
    // February.
    const struct {
        int stunden, monat;
    } faelle[] = {{0, 0},     {743, 0},  {744, 1},   {1415, 1},  {1416, 2},
                  {8015, 10}, {8016, 11}, {8759, 11}, {8760, 0},  {9504, 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(CZeit::conv_stunden_in_monat(f.stunden), f.monat) << f.stunden;

    EXPECT_EQ(CZeit::gib_stunden_bis_monat(0), 0);
    EXPECT_EQ(CZeit::gib_stunden_bis_monat(2), 1416);
    EXPECT_EQ(CZeit::gib_stunden_bis_monat(12), 8760);
    // With a year given, February gets its real length: 1440 is 1416 plus the 24 hours of 29
    // February. Month 1 stays at 744, as the leap day comes after it.
    EXPECT_EQ(CZeit::gib_stunden_bis_monat(2, 2024), 1440);
    EXPECT_EQ(CZeit::gib_stunden_bis_monat(1, 2024), 744);
    EXPECT_EQ(CZeit::gib_stunden_bis_monat(12, 2024), 8784);
    EXPECT_EQ(CZeit::gib_stunden_bis_monat(2, 2023), 1416);

    EXPECT_EQ(CZeit::conv_stunden_in_datum(0), "1.1.0");
    // 1469 hours are 61 full days and 5 hours. January and February take 59 days, leaving two,
    // which leads to 3 March. The last number counts full years, here 0.
    EXPECT_EQ(CZeit::conv_stunden_in_datum(1416 + 48 + 5), "3.3.0");
    EXPECT_EQ(CZeit::conv_stunden_in_datum(8760 * 2 + 8759), "31.12.2");

    CZeit spanne;
    spanne.setze_zeit(0, 1416, 0, 0, 0.0);
    // For this span gib_monat gives the month counted from 0, as conv_stunden_in_monat does, while
    // a calendar value returns its month counted from 1.
    EXPECT_EQ(spanne.gib_monat(), 2);
}

TEST(Zeit, StundeImJahrAusText)
{
    // Hours of January, of February with 29 or 28 days, and of the morning: the leap year written
    // in the text is respected, unlike in the fixed year of 8760 hours.
    EXPECT_EQ(CZeit::gib_stunde_im_jahr("01.03.2024 - 05:00:00"), 744 + 696 + 5);
    EXPECT_EQ(CZeit::gib_stunde_im_jahr("01.03.2023 - 05:00:00"), 744 + 672 + 5);
    EXPECT_EQ(CZeit::gib_stunde_im_jahr("02.01.2023 - 00:00:00"), 24);
    EXPECT_EQ(CZeit::gib_minute_im_jahr("02.01.2023 - 01:30:00"), 25 * 60 + 30);
}

TEST(Zeit, TextParser)
{
    const std::string text = "05.03.2025 - 07:08:09";
    EXPECT_EQ(CZeit::gib_tag(text), 5);
    EXPECT_EQ(CZeit::gib_monat(text), 3);
    EXPECT_EQ(CZeit::gib_jahr(text), 2025);
    EXPECT_EQ(CZeit::gib_stunde(text), 7);
    EXPECT_EQ(CZeit::gib_minute(text), 8);
    EXPECT_EQ(CZeit::gib_sekunde(text), 9);
    EXPECT_EQ(CZeit::gib_jahr("05.03.2025"), 2025);
    // A text with a single colon gives -1 and no error; a text without any separator raises one.
    EXPECT_EQ(CZeit::gib_sekunde(":30"), -1);
    EXPECT_EQ(CZeit::gib_stunde("x-"), 0);

    // Start values of -1 make it visible that a missing year is written as 0 and not just left
    // alone.
    int jahr = -1, monat = -1, tag = -1;
    CZeit::conv_string_in_datum("05.03.2025", jahr, monat, tag);
    EXPECT_EQ(jahr, 2025);
    EXPECT_EQ(monat, 3);
    EXPECT_EQ(tag, 5);
    CZeit::conv_string_in_datum("05.03.", jahr, monat, tag);
    EXPECT_EQ(jahr, 0);
}

TEST_F(ImTempVerzeichnis, ZeitTextParserOhneTrennzeichenWirft)
{
    // The second field wraps each reader in a lambda, so that one loop can check them all.
    // gib_monat gets "05.03" because one dot is not enough for it.
    const struct {
        const char* methode;
        std::function<void()> aufruf;
    } faelle[] = {
        {"gib_tag", [] { CZeit::gib_tag("0503"); }},
        {"gib_monat", [] { CZeit::gib_monat("05.03"); }},
        {"gib_jahr", [] { CZeit::gib_jahr("0503"); }},
        {"gib_stunde", [] { CZeit::gib_stunde("0503"); }},
        {"gib_minute", [] { CZeit::gib_minute("0503"); }},
        {"gib_sekunde", [] { CZeit::gib_sekunde("0503"); }},
        {"conv_string_in_datum",
         [] {
             int j, m, t;
             CZeit::conv_string_in_datum("0503", j, m, t);
         }},
    };
    for (const auto& f : faelle) {
        try {
            f.aufruf();
            // Unlike FAIL this does not return, so the remaining readers are still tried.
            ADD_FAILURE() << f.methode << ": no error raised";
        } catch (const CFehler& fehler) {
            EXPECT_EQ(fehler.gib_typ(), E_FATALER_FEHLER);
            EXPECT_EQ(fehler.gib_klasse(), CZeit::klassen_id());
            EXPECT_EQ(fehler.gib_methode(), f.methode);
            // rfind with start position 0 can match only at the very beginning, which makes this a
            // prefix test that leaves the rest of the text open.
            EXPECT_EQ(fehler.gib_text().rfind("Datumsumwandlung von ", 0), 0u) << fehler.gib_text();
            EXPECT_NE(fehler.gib_text().find(" nicht möglich"), std::string::npos);
        }
    }
}

TEST(Zeit, VergleichUndGleichheit)
{
    const CZeit a(2024, 5, 1, 10, 0, 0, 0);
    EXPECT_TRUE(a == CZeit(2024, 5, 1, 10, 0, 0, 0));
    EXPECT_FALSE(a == CZeit(2024, 5, 1, 10, 0, 0, 1));
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(a < CZeit(2024, 5, 1, 10, 0, 0, 1));
    // The year decides alone, even though month, day and hour are all smaller.
    EXPECT_TRUE(a < CZeit(2025, 1, 1, 0, 0, 0, 0));
    EXPECT_TRUE(CZeit(2024, 4, 30, 23, 59, 59, 0) < a);
    EXPECT_FALSE(CZeit(2024, 5, 1, 10, 0, 1, 0) < a);
    // One microsecond before a, so the comparison has to go down to the last field.
    EXPECT_TRUE(CZeit(2024, 5, 1, 9, 59, 59, 999999) < a);
}

TEST(Zeit, DifferenzImSchaltjahr)
{
    const CZeit a(2024, 3, 1, 0, 0, 0, 0);
    const CZeit b(2024, 1, 1, 0, 0, 0, 0);
    const CZeit d = a - b;
    EXPECT_EQ(d.gib_jahr(), 0);
    // 31 days of January and 29 of February are 60 days, or 1440 hours.
    EXPECT_EQ(d.gib_stunde(), 1440);
    EXPECT_EQ(d.gib_tag(), 0);
    EXPECT_TRUE(a == CZeit(2024, 3, 1, 0, 0, 0, 0));  // operator- leaves a unchanged
}

TEST(Zeit, DifferenzUeberDenJahreswechsel)
{
    // The borrowed year is the one before the later value's year.
    EXPECT_EQ((CZeit(2025, 1, 1, 0, 0, 0, 0) - CZeit(2024, 12, 31, 0, 0, 0, 0)).gib_stunde(), 24);
    EXPECT_EQ((CZeit(2024, 1, 1, 0, 0, 0, 0) - CZeit(2023, 12, 31, 0, 0, 0, 0)).gib_stunde(), 24);
    const CZeit d = CZeit(2025, 1, 1, 0, 0, 0, 0) - CZeit(2024, 12, 31, 23, 0, 0, 0);
    EXPECT_EQ(d.gib_jahr(), 0);
    EXPECT_EQ(d.gib_stunde(), 1);
    // From 1 April 2023 to 1 April 2024 are 366 days, and 334 more lead to 1 March 2025, together
    // 700.
    const CZeit e = CZeit(2025, 3, 1, 0, 0, 0, 0) - CZeit(2023, 4, 1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(spanne_in_sekunden(e), 700.0 * 86400);
}

TEST(Zeit, DifferenzMitUebertraegen)
{
    // The values are 999900 microseconds apart, yet hour, minute, second and microsecond all
    // differ, so the subtraction has to borrow through each of them.
    const CZeit a(2024, 6, 10, 12, 0, 0, 100);
    const CZeit b(2024, 6, 10, 11, 59, 59, 200);
    const CZeit d = a - b;
    EXPECT_EQ(d.gib_stunde(), 0);
    EXPECT_EQ(d.gib_minute(), 0);
    EXPECT_EQ(d.gib_sekunde(), 0);
    EXPECT_DOUBLE_EQ(d.gib_mikrosekunden(), 999900.0);

    CZeit spanne_a, spanne_b;
    // Between spans a borrowed year is worth 8760 hours: 8770 hours less 20 hours 30 minutes are
    // 8749 hours 30 minutes.
    spanne_a.setze_zeit(1, 10, 0, 0, 0.0);
    spanne_b.setze_zeit(0, 20, 30, 0, 0.0);
    const CZeit s = spanne_a - spanne_b;
    EXPECT_EQ(s.gib_jahr(), 0);
    EXPECT_EQ(s.gib_stunde(), 8760 + 10 - 21);
    EXPECT_EQ(s.gib_minute(), 30);
}

TEST(Zeit, DifferenzStimmtInnerhalbEinesJahres)
{
    // The fixed seed repeats the same values in each run with the same library.
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<long long> beginn(0, 40LL * 365 * 86400);
    // At most one second less than 365 days, so the year of the result must be 0 even when no leap
    // day lies between the two moments.
    std::uniform_int_distribution<long long> abstand(0, 364LL * 86400 + 86399);
    const long long basis = 946684800;  // 1 January 2000 UTC
    for (int i = 0; i < 5000; ++i) {
        const time_t tb = static_cast<time_t>(basis + beginn(zufall));
        const long long diff = abstand(zufall);
        // The latest values lie beyond January 2038, so this loop needs a 64-bit time_t.
        const time_t ta = static_cast<time_t>(tb + diff);
        struct tm ua {}, ub {};
        // UTC has no clock changes, so the calendar fields differ by exactly diff seconds.
        gmtime_r(&ta, &ua);
        gmtime_r(&tb, &ub);
        const CZeit a(ua.tm_year + 1900, ua.tm_mon + 1, ua.tm_mday, ua.tm_hour, ua.tm_min,
                      ua.tm_sec, 0);
        const CZeit b(ub.tm_year + 1900, ub.tm_mon + 1, ub.tm_mday, ub.tm_hour, ub.tm_min,
                      ub.tm_sec, 0);
        const CZeit d = a - b;
        ASSERT_EQ(d.gib_jahr(), 0) << a.gib_text(2) << " - " << b.gib_text(2);
        ASSERT_DOUBLE_EQ(spanne_in_sekunden(d), static_cast<double>(diff))
            << a.gib_text(2) << " - " << b.gib_text(2);
    }
}

TEST_F(ImTempVerzeichnis, ZeitNegativeDifferenzWirft)
{
    CZeit a(2023, 5, 1, 0, 0, 0, 0);
    try {
        a -= CZeit(2024, 5, 1, 0, 0, 0, 0);
        FAIL() << "no error raised";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_klasse(), CZeit::klassen_id());
        EXPECT_EQ(f.gib_methode(), "operator");
        EXPECT_EQ(f.gib_text(), "Negative Zeiten aufgetreten!");
    }
    // The binary operator raises as well, and a single second below zero is enough.
    EXPECT_THROW(CZeit(2024, 5, 1, 0, 0, 0, 0) - CZeit(2024, 5, 1, 0, 0, 1, 0), CFehler);
}

TEST(Zeit, Ausgabe)
{
    // Numbers are printed without leading zeros. Microseconds of 0 are left out here, and the span
    // below, with year 0, shows no year.
    EXPECT_EQ(ausgabe_von(CZeit(2025, 3, 5, 7, 8, 9, 0)), "Jahr: 2025   Zeit: 7 : 8 : 9");
    CZeit spanne;
    spanne.setze_zeit(0, 1, 2, 3, 1.5);
    EXPECT_EQ(ausgabe_von(spanne), "Zeit: 1 : 2 : 3   1.5 Mikrosek.");
}

TEST(Zeit, JetztUndKopie)
{
    // setze_jetzt leaves the microseconds as they were, so the 42 must survive.
    CZeit z(1, 1, 1, 1, 1, 1, 42);
    const time_t vorher = time(nullptr);
    z.setze_jetzt();
    struct tm lokal {};
    localtime_r(&vorher, &lokal);
    EXPECT_EQ(z.gib_jahr(), lokal.tm_year + 1900);
    EXPECT_EQ(z.gib_monat(), lokal.tm_mon + 1);
    EXPECT_DOUBLE_EQ(z.gib_mikrosekunden(), 42.0);
    EXPECT_EQ(z.gib_wochentag(), CKalender::bestimme_wochentag(z.gib_tag(), z.gib_monat(),
                                                              z.gib_jahr()));
    EXPECT_GE(z.gib_tag_im_jahr(), 1);
    // Weekday and day of the year are filled by setze_jetzt, and both copying and assignment have
    // to carry them along.
    const CZeit kopie(z);
    EXPECT_EQ(kopie.gib_tag_im_jahr(), z.gib_tag_im_jahr());
    EXPECT_EQ(kopie.gib_wochentag(), z.gib_wochentag());
    CZeit zugewiesen;
    zugewiesen = z;
    EXPECT_EQ(zugewiesen.gib_tag_im_jahr(), z.gib_tag_im_jahr());
    // Other ways of setting clear the two.
    EXPECT_EQ(CZeit(2025, 1, 1, 0, 0, 0, 0).gib_tag_im_jahr(), 0);
}

TEST(Zeit, TmUndSekundenSeitEpoche)
{
    ZeitzoneBerlin zone;
    const struct tm t = CZeit(2024, 7, 1, 12, 30, 15, 0).gib_tm();
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 6);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 12);
    EXPECT_EQ(t.tm_min, 30);
    EXPECT_EQ(t.tm_sec, 15);
    // The flag is 0 although July has summer time in Berlin, so it does not tell which offset
    // applies.
    EXPECT_EQ(t.tm_isdst, 0);
    // Noon in July is 10:00 UTC, noon in January 11:00 UTC. Handing the tm above unchanged to
    // mktime would treat July as standard time and give 3600 seconds more.
    EXPECT_EQ(CZeit(2024, 7, 1, 12, 0, 0, 0).gib_time_t(), static_cast<time_t>(1719828000));
    EXPECT_EQ(CZeit(2024, 1, 15, 12, 0, 0, 0).gib_time_t(), static_cast<time_t>(1705316400));
}

TEST(Zeit, Stoppuhr)
{
    // The start time is shared by the whole class, so a new start replaces the measurement in
    // progress.
    CZeit::starte_zeitmessung();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const double laufzeit = CZeit::gib_laufzeit();
    // The lower limit is a little under the 60 milliseconds slept, and the upper one leaves room
    // for a busy machine.
    EXPECT_GE(laufzeit, 0.05);
    EXPECT_LT(laufzeit, 5.0);
    CZeit::starte_zeitmessung();
    EXPECT_LT(CZeit::gib_laufzeit(), laufzeit);
}

TEST(Zeit, KalenderOperationenUndTyp)
{
    // The calendar functions can also be called through CZeit, with the same results as through
    // CKalender.
    EXPECT_TRUE(CZeit::ist_schaltjahr(2024));
    EXPECT_EQ(CZeit::bestimme_wochentag(1, 1, 2024), 2);
    EXPECT_TRUE(CZeit::ist_winterzeitbeginn(27, 10, 2024));
    EXPECT_EQ(CZeit::gib_monatsname(3, false), "Maerz");
    EXPECT_EQ(CZeit::normiere_datum("1.2.25"), "20250201");
    int tag = 1, monat = 1, jahr = 2024;
    CZeit::addiere_tage(60, tag, monat, jahr);
    EXPECT_EQ(monat, 3);
    CZeit::bestimme_ostern(tag, monat, 2025);
    EXPECT_EQ(tag, 20);
    EXPECT_EQ(monat, 4);

    const CZeit z;
    EXPECT_EQ(gib_klassenname(z.gib_klassen_id()), "CZeit");
    EXPECT_TRUE(z.ist_typ(CZeit::klassen_id()));
    EXPECT_TRUE(z.ist_typ(CObjekt::klassen_id()));
    // Although those functions are reachable through CZeit, the type query knows only CZeit and
    // CObjekt here, not CKalender.
    EXPECT_FALSE(z.ist_typ(CKalender::klassen_id()));
}
