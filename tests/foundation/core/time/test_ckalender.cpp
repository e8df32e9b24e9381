/*
 * Checks the static calendar functions of CKalender: leap years, weekdays, month lengths,
 * clock-change days, Easter, day arithmetic and the conversion between texts and numbers. Many
 * tests walk a table of literal inputs and expected results, while others sweep a range of years
 * and compare with the C library or with a second CKalender function. Dates travel as separate
 * day, month and year integers that the called function changes in place, so a test copies them
 * first wherever it still needs the old date.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/time/ckalender.h"
#include "tests/foundation/core/time/zeittesthilfen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using orvesta::test::ImTempVerzeichnis;

namespace {

// Result the tests expect for a date piece or weekday number that is absent from the text. It lies
// far outside the range of months, so it also serves as an invalid month. As a positive constant
// it fits the unsigned field of the weekday table without a narrowing error.
const int NICHT_GESETZT = 99999999;

// Brace lists follow the order day, month, year, so {1, 3, 2024} is the first of March.
struct Datum {
    int tag, monat, jahr;
};

// Weekday 1 = Sunday of a proleptic Gregorian date through the C library.
int wochentag_c(int tag, int monat, int jahr)
{
    struct tm t {};
    t.tm_mday = tag;
    // struct tm counts months from 0 and years from 1900, hence the two offsets.
    t.tm_mon = monat - 1;
    t.tm_year = jahr - 1900;
    t.tm_hour = 12;
    // timegm reads the fields as UTC, so neither the local time zone nor a clock change can move
    // the date.
    const time_t s = timegm(&t);
    struct tm r {};
    gmtime_r(&s, &r);
    // tm_wday starts with 0 for Sunday. For 1 January 2024, a Monday, it is 1 and the result is 2.
    return r.tm_wday + 1;
}

}  // namespace

TEST(Kalender, Schaltjahr)
{
    // 1900 and 2100 are centuries that 400 does not divide, 1600, 2000 and 2400 are divisible by
    // it. 1200 is expected to be a common year although 400 divides it, so the bare Gregorian rule
    // does not satisfy this table.
    const struct {
        int jahr;
        bool schalt;
    } faelle[] = {{2024, true}, {2023, false}, {2000, true}, {1900, false}, {1600, true},
                  {1200, false}, {1204, true}, {2100, false}, {2400, true}, {1582, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::ist_schaltjahr(f.jahr), f.schalt) << f.jahr;
}

TEST(Kalender, WochentagBekannterTage)
{
    // 4 October 1582 is expected as Thursday (5) and 15 October 1582 as Friday (6), neighbouring
    // weekdays across the calendar switch. Counting the Gregorian calendar backwards would make
    // the 4th a Monday, so that date has to follow the Julian calendar.
    const struct {
        Datum d;
        int wochentag;
    } faelle[] = {{{1, 1, 2024}, 2},  {{15, 10, 1582}, 6}, {{4, 10, 1582}, 5},
                  {{29, 2, 2024}, 5}, {{31, 12, 1999}, 6}, {{1, 3, 2100}, 2},
                  {{24, 12, 2023}, 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::bestimme_wochentag(f.d.tag, f.d.monat, f.d.jahr), f.wochentag)
            << f.d.tag << "." << f.d.monat << "." << f.d.jahr;
}

TEST(Kalender, WochentagWieCBibliothek)
{
    // Starts with the first full Gregorian year, because wochentag_c knows no Julian dates. The
    // step of 7 years keeps the run short and still meets leap and common years; days up to 28
    // exist in every month.
    for (int jahr = 1583; jahr <= 2500; jahr += 7)
        for (int monat = 1; monat <= 12; ++monat)
            for (int tag : {1, 13, 28})
                ASSERT_EQ(CKalender::bestimme_wochentag(tag, monat, jahr),
                          wochentag_c(tag, monat, jahr))
                    << tag << "." << monat << "." << jahr;
}

TEST_F(ImTempVerzeichnis, KalenderJahrNullWirft)
{
    try {
        CKalender::bestimme_wochentag(1, 1, 0);
        // FAIL returns from the test function, so the checks in the handler run only when a
        // CFehler arrives.
        FAIL() << "no error raised";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_klasse(), CKalender::klassen_id());
        EXPECT_EQ(f.gib_methode(), "bestimme_wochentag");
        EXPECT_EQ(f.gib_text(), "Es gibt kein Jahr Null");
    }
}

TEST(Kalender, TageImMonat)
{
    // A month outside 1 to 12 gives 0 days instead of an error. February is tried in a leap year,
    // a common year and the century year 1900.
    const struct {
        int monat, jahr;
        unsigned int tage;
    } faelle[] = {{1, 2023, 31}, {2, 2024, 29}, {2, 2023, 28}, {2, 1900, 28}, {4, 2023, 30},
                  {9, 2023, 30}, {11, 2023, 30}, {12, 2023, 31}, {0, 2023, 0}, {13, 2023, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::gib_tage_im_monat(f.monat, f.jahr), f.tage) << f.monat;
}

TEST(Kalender, NamenstabellenUndUnbekannteNummern)
{
    EXPECT_EQ(CKalender::gib_wochentag_name(1), "Sonntag");
    EXPECT_EQ(CKalender::gib_wochentag_name(5), "Donnerstag");
    EXPECT_EQ(CKalender::gib_wochentag_kurz(7), "Sa");
    // The digit counts from Monday as 1 to Sunday as 7, unlike the weekday number, which starts
    // with Sunday. So number 1 becomes "7" and number 2 becomes "1".
    EXPECT_EQ(CKalender::gib_wochentag_ziffer(1), "7");
    EXPECT_EQ(CKalender::gib_wochentag_ziffer(2), "1");
    // Unknown numbers give question marks instead of an error: three for names, two for the short
    // form, one for the digit.
    EXPECT_EQ(CKalender::gib_wochentag_name(0), "???");
    EXPECT_EQ(CKalender::gib_wochentag_kurz(8), "??");
    EXPECT_EQ(CKalender::gib_wochentag_ziffer(-1), "?");
    // The second argument chooses between the umlaut and its two-letter spelling. The umlaut is
    // compared byte by byte, so this file must keep the encoding that the name table uses.
    EXPECT_EQ(CKalender::gib_monatsname(3, true), "März");
    EXPECT_EQ(CKalender::gib_monatsname(3, false), "Maerz");
    EXPECT_EQ(CKalender::gib_monatsname(12, false), "Dezember");
    EXPECT_EQ(CKalender::gib_monatsname(13, true), "???");
}

TEST(Kalender, WochentagNummerAusText)
{
    // Case does not matter, and a day matches by its two-letter form or its full name. "S" is too
    // short, and "Montage" fails although it begins with a full name.
    const struct {
        const char* text;
        unsigned int nummer;
    } faelle[] = {{"mi", 4},   {"Sa", 7},   {"S", NICHT_GESETZT}, {"Montage", NICHT_GESETZT},
                  {"SONNTAG", 1}, {"so", 1}, {"Do", 5},           {"xy", NICHT_GESETZT},
                  {"", NICHT_GESETZT}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::gib_wochentag_nummer(f.text), f.nummer) << f.text;
}

TEST(Kalender, SommerUndWinterzeitTage)
{
    EXPECT_TRUE(CKalender::ist_sommerzeitbeginn(31, 3, 2024));
    EXPECT_TRUE(CKalender::ist_sommerzeitbeginn(26, 3, 2023));
    // The 24th is a Sunday too, but not the last one in March.
    EXPECT_FALSE(CKalender::ist_sommerzeitbeginn(24, 3, 2024));
    EXPECT_TRUE(CKalender::ist_winterzeitbeginn(27, 10, 2024));
    // For 1985 the change is expected on the last Sunday of September, for 1996 on the last Sunday
    // of October.
    EXPECT_TRUE(CKalender::ist_winterzeitbeginn(29, 9, 1985));
    EXPECT_FALSE(CKalender::ist_winterzeitbeginn(27, 10, 1985));
    EXPECT_TRUE(CKalender::ist_winterzeitbeginn(27, 10, 1996));
    EXPECT_EQ(CKalender::gib_stunden_des_tages(31, 3, 2024), 23);
    EXPECT_EQ(CKalender::gib_stunden_des_tages(27, 10, 2024), 25);
    EXPECT_EQ(CKalender::gib_stunden_des_tages(28, 10, 2024), 24);
    // No such days up to 1980, and year 0 answers before the weekday raises.
    for (int monat = 1; monat <= 12; ++monat)
        for (int tag = 1; tag <= 31; ++tag) {
            // The loops also pass days that do not exist, such as 31 February; these must answer
            // false as well.
            EXPECT_FALSE(CKalender::ist_sommerzeitbeginn(tag, monat, 1980));
            EXPECT_FALSE(CKalender::ist_winterzeitbeginn(tag, monat, 1980));
        }
    EXPECT_EQ(CKalender::gib_stunden_des_tages(31, 3, 0), 24);
}

TEST(Kalender, TageslaengeWieZeitzoneBerlin)
{
    // mktime counts in the time zone of the process, so this object has to live through both
    // loops.
    ZeitzoneBerlin zone;
    // The last day ends on 1 January 2038, which still fits a 32-bit time_t.
    for (int jahr = 1981; jahr <= 2037; ++jahr) {
        int tag = 1, monat = 1, j = jahr;
        while (j == jahr) {
            struct tm t {};
            t.tm_mday = tag;
            t.tm_mon = monat - 1;
            t.tm_year = jahr - 1900;
            // With -1 mktime finds out itself whether summer time applies. A fixed 0 would read
            // both midnights as standard time and make each day 24 hours long.
            t.tm_isdst = -1;
            const time_t beginn = mktime(&t);
            // naechster_tag overwrites its arguments, and the current day is still needed for the
            // check and its message.
            int t2 = tag, m2 = monat, j2 = j;
            CKalender::naechster_tag(t2, m2, j2);
            struct tm n {};
            n.tm_mday = t2;
            n.tm_mon = m2 - 1;
            n.tm_year = j2 - 1900;
            n.tm_isdst = -1;
            const time_t ende = mktime(&n);
            ASSERT_EQ(CKalender::gib_stunden_des_tages(tag, monat, jahr),
                      static_cast<int>((ende - beginn) / 3600))
                << tag << "." << monat << "." << jahr;
            tag = t2;
            monat = m2;
            j = j2;
        }
    }
}

TEST(Kalender, NormiereDatum)
{
    // A lone number is the year, and short years count from 2000, so "5" becomes 2005. Missing
    // days and months become 1, and so does a missing year.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"1.2.25", "20250201"}, {"01.02.2025", "20250201"}, {"2025", "20250101"},
                  {"", "00010101"},       {"5", "20050101"},          {"31.12.", "00011231"},
                  {"3.4.1999", "19990403"}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::normiere_datum(f.ein), f.aus) << f.ein;
}

TEST(Kalender, ZerlegeUndBildeDatum)
{
    int tag = 0, monat = 0, jahr = 0;
    CKalender::zerlege_datum("20250307", tag, monat, jahr);
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(monat, 3);
    EXPECT_EQ(jahr, 2025);
    EXPECT_EQ(CKalender::bilde_datum(7, 3, 2025), "20250307");
    EXPECT_EQ(CKalender::bilde_datum(1, 1, 33), "00330101");
    // Missing pieces are not set.
    CKalender::zerlege_datum("2025", tag, monat, jahr);
    EXPECT_EQ(jahr, 2025);
    // The variables held 3 and 7 from the first call, so the call has to overwrite them rather
    // than leave them alone.
    EXPECT_EQ(monat, NICHT_GESETZT);
    EXPECT_EQ(tag, NICHT_GESETZT);
    EXPECT_EQ(CKalender::iso_datum_kompakt("2025-03-07 10:11:12"), "20250307");
    // Nine characters are one short of a full date, which gives an empty text.
    EXPECT_EQ(CKalender::iso_datum_kompakt("2025-03-0"), "");
}

TEST(Kalender, NormiereZeit)
{
    // Each part between colons is padded to two digits, and an empty part counts as 00. Without a
    // colon the whole text is the hour, so "0730" grows to eight digits.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"7:5", "070500"},  {"7", "070000"},      {":30", "003000"},
                  {"7:5:3", "070503"}, {"07:05:00", "070500"}, {"0730", "07300000"},
                  {"", "000000"},      {"7::3", "070003"}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::normiere_zeit(f.ein), f.aus) << f.ein;
}

TEST(Kalender, ZerlegeZeitUndIsoZeit)
{
    int h = 0, m = 0, s = 0;
    CKalender::zerlege_zeit("073015", h, m, s);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(s, 15);
    CKalender::zerlege_zeit("0730", h, m, s);
    // Missing seconds become 0, unlike the missing pieces of a date; s held 15 before this call.
    EXPECT_EQ(s, 0);

    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"2025-03-07 10:11:12", "101112"}, {"2025-03-07 10:11", "101100"},
                  {"2025-03-07 10", "100000"},       {"2025-03-07 1", ""},
                  {"", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(CKalender::iso_zeit_kompakt(f.ein), f.aus) << f.ein;
}

TEST(Kalender, AddiereTage)
{
    // 60 days from 1 January 2024 use up 31 and 29 days and land on 1 March. Going back 731 days
    // from 15 June 2024 takes 366 days for the year with 29 February and 365 for the one before.
    const struct {
        Datum von;
        int tage;
        Datum nach;
    } faelle[] = {
        {{1, 1, 2024}, -1, {31, 12, 2023}},  {{1, 1, 2024}, 60, {1, 3, 2024}},
        {{28, 2, 2023}, 1, {1, 3, 2023}},    {{1, 3, 2024}, -1, {29, 2, 2024}},
        {{31, 12, 2024}, 1, {1, 1, 2025}},   {{15, 6, 2024}, 0, {15, 6, 2024}},
        {{15, 6, 2024}, 366, {16, 6, 2025}}, {{15, 6, 2024}, -731, {15, 6, 2022}},
    };
    for (const auto& f : faelle) {
        Datum d = f.von;
        CKalender::addiere_tage(f.tage, d.tag, d.monat, d.jahr);
        EXPECT_EQ(d.tag, f.nach.tag) << f.tage;
        EXPECT_EQ(d.monat, f.nach.monat) << f.tage;
        EXPECT_EQ(d.jahr, f.nach.jahr) << f.tage;
    }
    Datum d{10, 5, 2024};
    CKalender::naechster_tag(d.tag, d.monat, d.jahr);
    EXPECT_EQ(d.tag, 11);
    CKalender::vorheriger_tag(d.tag, d.monat, d.jahr);
    CKalender::vorheriger_tag(d.tag, d.monat, d.jahr);
    EXPECT_EQ(d.tag, 9);
}

TEST(Kalender, AddiereTagePasstZumWochentag)
{
    for (int n = -2000; n <= 2000; n += 37) {
        Datum d{17, 8, 2010};
        CKalender::addiere_tage(n, d.tag, d.monat, d.jahr);
        ASSERT_GE(d.tag, 1);
        ASSERT_LE(d.tag, static_cast<int>(CKalender::gib_tage_im_monat(d.monat, d.jahr)));
        // % keeps the sign of a negative left side, so 7 is added before the second %. For n =
        // -2000 from a Tuesday (3): 2 - 2000 = -1998, the remainder is -3, then 4, and the result
        // is 5, Thursday.
        const int erwartet = ((CKalender::bestimme_wochentag(17, 8, 2010) - 1 + n) % 7 + 7) % 7 + 1;
        ASSERT_EQ(CKalender::bestimme_wochentag(d.tag, d.monat, d.jahr), erwartet) << n;
    }
}

TEST(Kalender, AddiereTageMitUngueltigemMonatEndet)
{
    // A not-set month has no days; the date stays as it is.
    Datum d{NICHT_GESETZT, NICHT_GESETZT, NICHT_GESETZT};
    // Returning from the call at all is part of the check.
    CKalender::addiere_tage(5, d.tag, d.monat, d.jahr);
    EXPECT_EQ(d.monat, NICHT_GESETZT);
    Datum e{1, 0, 2024};
    // Five days before day 1 would have to cross into an earlier month; with month 0 the date
    // stays put instead.
    CKalender::addiere_tage(-5, e.tag, e.monat, e.jahr);
    EXPECT_EQ(e.tag, 1);
    EXPECT_EQ(e.monat, 0);
}

TEST(Kalender, Ostern)
{
    // The year inside the expected date is unused and stays 0. 1818 and 2285 have the earliest
    // possible date, 2038 the latest. 1954 and 1981 are the exceptions where the plain Gauss
    // formula comes out a week late.
    const struct {
        int jahr;
        Datum ostern;
    } faelle[] = {{2024, {31, 3, 0}}, {2023, {9, 4, 0}},  {2025, {20, 4, 0}}, {2038, {25, 4, 0}},
                  {2285, {22, 3, 0}}, {2019, {21, 4, 0}}, {2000, {23, 4, 0}}, {2008, {23, 3, 0}},
                  {2011, {24, 4, 0}}, {1981, {19, 4, 0}}, {1818, {22, 3, 0}}, {1954, {18, 4, 0}}};
    for (const auto& f : faelle) {
        int tag = 0, monat = 0;
        CKalender::bestimme_ostern(tag, monat, f.jahr);
        EXPECT_EQ(tag, f.ostern.tag) << f.jahr;
        EXPECT_EQ(monat, f.ostern.monat) << f.jahr;
    }
}

TEST(Kalender, OsternIstEinSonntagImZulaessigenBereich)
{
    for (int jahr = 1583; jahr <= 4099; ++jahr) {
        int tag = 0, monat = 0;
        CKalender::bestimme_ostern(tag, monat, jahr);
        // Needs no table: whatever the year, Easter lies between 22 March and 25 April and falls
        // on a Sunday.
        ASSERT_TRUE((monat == 3 && tag >= 22) || (monat == 4 && tag <= 25)) << jahr;
        ASSERT_EQ(CKalender::bestimme_wochentag(tag, monat, jahr), 1) << jahr;
    }
}

TEST(Kalender, HeuteIstDasLokaleDatum)
{
    int tag = 0, monat = 0, jahr = 0;
    // Read before gib_heute, so the date can turn between the two calls. The test therefore skips
    // itself if this reading falls in the last second of a day.
    const time_t vorher = time(nullptr);
    CKalender::gib_heute(tag, monat, jahr);
    struct tm lokal {};
    localtime_r(&vorher, &lokal);
    if (lokal.tm_hour == 23 && lokal.tm_min == 59 && lokal.tm_sec == 59)
        GTEST_SKIP() << "midnight";
    EXPECT_EQ(tag, lokal.tm_mday);
    EXPECT_EQ(monat, lokal.tm_mon + 1);
    EXPECT_EQ(jahr, lokal.tm_year + 1900);
}

TEST(Kalender, TypProtokoll)
{
    EXPECT_EQ(gib_klassenname(CKalender::klassen_id()), "CKalender");
}
