/*
 * Checks date and time arithmetic, comparison, parsing and waiting for local time in a zone whose
 * clock changes in spring and autumn. Records are built with zp, changed through CZeitpunkt, and
 * compared as compact text plus the fsommerzeit flag, which tells the two passes of the repeated
 * hour apart. Expected results come from hand-written tables and, for random inputs, from mktime
 * under Europe/Berlin. The comparison table runs through both the record methods and CKalender's
 * text functions, so the two must agree. The waiting tests use the real clock and skip themselves
 * close to midnight.
 */
#include "foundation/core/time/ckalender.h"
#include "foundation/core/time/czeitpunkt.h"
#include "tests/foundation/core/time/zeittesthilfen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

namespace {

// Serves both as the value of an unset fsommerzeit and as the comparison result for two equal
// times, so neither can be tested as a plain truth value: 99999999 would count as true.
const int NICHT_GESETZT = 99999999;

// The fields are stored unchecked, so a table can also hold times that do not exist, such as 02:15
// on 31 March 2024.
CZeitpunkt zp(int tag, int monat, int jahr, int stunde, int minute, int sekunde,
              int sommerzeit = NICHT_GESETZT)
{
    CZeitpunkt p;
    p.ftag = tag;
    p.fmonat = monat;
    p.fjahr = jahr;
    p.fstunde = stunde;
    p.fminute = minute;
    p.fsekunde = sekunde;
    p.fsommerzeit = sommerzeit;
    return p;
}

std::string text(const CZeitpunkt& p)
{
    return p.gib_datum_kompakt() + " " + p.gib_uhrzeit_kompakt();
}

// Seconds since the epoch of a record in the zone Europe/Berlin; the flag
// picks the pass of the repeated hour.
time_t sekunden_berlin(const CZeitpunkt& p)
{
    struct tm t {};
    t.tm_mday = p.ftag;
    t.tm_mon = p.fmonat - 1;
    t.tm_year = p.fjahr - 1900;
    t.tm_hour = p.fstunde;
    t.tm_min = p.fminute;
    t.tm_sec = p.fsekunde;
    // With -1 mktime works out summer time by itself, which is enough outside the repeated hour.
    // Inside it, 1 and 0 give moments 3600 seconds apart for the same 02:30, so the flag has to be
    // passed on.
    t.tm_isdst = p.fsommerzeit == 1 ? 1 : (p.fsommerzeit == 0 ? 0 : -1);
    return mktime(&t);
}

}  // namespace

TEST(Zeitpunkt, Vorgaben)
{
    const CZeitpunkt p;
    EXPECT_EQ(p.ftag, 1);
    EXPECT_EQ(p.fmonat, 1);
    EXPECT_EQ(p.fjahr, 1900);
    EXPECT_EQ(p.fstunde, 0);
    EXPECT_EQ(p.fminute, 0);
    EXPECT_EQ(p.fsekunde, 0);
    EXPECT_EQ(p.fsommerzeit, NICHT_GESETZT);
}

TEST(Zeitpunkt, ZeittextMitDoppelterStunde)
{
    int h = 0, m = 0, s = 0, f = 0;
    // A letter in place of the second hour digit names the pass: 2a is the first and gives flag 1,
    // 2b the second and gives 0. Upper and lower case both work, and absent seconds read as 0, as
    // in 2B15. Plain 02 leaves the pass open.
    CKalender::zerlege_zeit_sz("2a3000", h, m, s, f);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(f, 1);
    CKalender::zerlege_zeit_sz("2B15", h, m, s, f);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(m, 15);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(f, 0);
    CKalender::zerlege_zeit_sz("023000", h, m, s, f);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(f, NICHT_GESETZT);

    EXPECT_EQ(CKalender::bilde_zeit_sz(2, 30, 0, 0), "2B3000");
    EXPECT_EQ(CKalender::bilde_zeit_sz(2, 30, 0, 1), "2A3000");
    EXPECT_EQ(CKalender::bilde_zeit_sz(2, 30, 0, NICHT_GESETZT), "023000");
    // Outside hour 2 the flag leaves no trace in the text.
    EXPECT_EQ(CKalender::bilde_zeit_sz(3, 5, 9, 1), "030509");
}

TEST(Zeitpunkt, AddiereSekundenAnBekanntenTagen)
{
    // On 27 October 2024 hour 2 runs twice: 01:30 plus 7200 seconds passes 02:30 with flag 1 and
    // ends at 02:30 with flag 0. On 31 March hour 2 is missing, so 01:30 plus 3600 gives 03:30.
    // Other rows cross a year end and a leap day or add nothing.
    const struct {
        CZeitpunkt von;
        int sekunden;
        CZeitpunkt nach;
    } faelle[] = {
        {zp(27, 10, 2024, 2, 30, 0, 1), 3600, zp(27, 10, 2024, 2, 30, 0, 0)},
        {zp(27, 10, 2024, 2, 30, 0, 0), 3600, zp(27, 10, 2024, 3, 30, 0)},
        {zp(27, 10, 2024, 1, 30, 0), 7200, zp(27, 10, 2024, 2, 30, 0, 0)},
        {zp(27, 10, 2024, 1, 30, 0), 3600, zp(27, 10, 2024, 2, 30, 0, 1)},
        {zp(27, 10, 2024, 3, 30, 0), -3600, zp(27, 10, 2024, 2, 30, 0, 0)},
        {zp(27, 10, 2024, 3, 30, 0), -7200, zp(27, 10, 2024, 2, 30, 0, 1)},
        {zp(31, 3, 2024, 1, 30, 0), 3600, zp(31, 3, 2024, 3, 30, 0)},
        {zp(31, 3, 2024, 3, 30, 0), -3600, zp(31, 3, 2024, 1, 30, 0)},
        {zp(31, 12, 2024, 23, 30, 0), 3600, zp(1, 1, 2025, 0, 30, 0)},
        {zp(1, 3, 2024, 0, 30, 0), -3600, zp(29, 2, 2024, 23, 30, 0)},
        {zp(26, 10, 2024, 23, 30, 0), 4 * 3600, zp(27, 10, 2024, 2, 30, 0, 0)},
        {zp(28, 10, 2024, 0, 30, 0), -3600, zp(27, 10, 2024, 23, 30, 0)},
        {zp(10, 5, 2024, 12, 59, 59), 1, zp(10, 5, 2024, 13, 0, 0)},
        {zp(10, 5, 2024, 13, 0, 0), -1, zp(10, 5, 2024, 12, 59, 59)},
        {zp(10, 5, 2024, 13, 0, 0), 0, zp(10, 5, 2024, 13, 0, 0)},
    };
    for (const auto& f : faelle) {
        CZeitpunkt p = f.von;
        p.addiere_sekunden(f.sekunden);
        EXPECT_EQ(text(p), text(f.nach)) << text(f.von) << " + " << f.sekunden;
        EXPECT_EQ(p.fsommerzeit, f.nach.fsommerzeit) << text(f.von) << " + " << f.sekunden;
    }
}

TEST(Zeitpunkt, FehlendeStundeWirdDrei)
{
    // Even a step of 0 normalises the record: 02:15 does not exist on this day and moves to hour
    // 3.
    CZeitpunkt p = zp(31, 3, 2024, 2, 15, 0);
    p.addiere_sekunden(0);
    EXPECT_EQ(p.fstunde, 3);
    // A flag outside the repeated hour is dropped.
    CZeitpunkt q = zp(10, 5, 2024, 2, 0, 0, 1);
    q.addiere_sekunden(0);
    EXPECT_EQ(q.fsommerzeit, NICHT_GESETZT);
}

TEST(Zeitpunkt, StundenschritteDurchDenLangenTag)
{
    const char* const erwartet[] = {"000000", "010000", "2A0000", "2B0000", "030000", "040000"};
    CZeitpunkt p = zp(27, 10, 2024, 0, 0, 0);
    for (const char* e : erwartet) {
        EXPECT_EQ(p.gib_uhrzeit_kompakt(), e);
        p.addiere_sekunden(3600);
    }
    // The loop above has already taken six steps and stands at 05:00. The next midnight is 25
    // steps from the start, since hour 2 takes two of them.
    int schritte = 6;
    while (p.ftag == 27) {
        p.addiere_sekunden(3600);
        ++schritte;
    }
    EXPECT_EQ(schritte, 25);
    EXPECT_EQ(text(p), "20241028 000000");
    // And back again, hour by hour.
    for (int i = 0; i < 25; ++i)
        p.addiere_sekunden(-3600);
    EXPECT_EQ(text(p), "20241027 000000");
}

// The seconds added equal the seconds that pass on the clock of the zone
// Europe/Berlin, around both changes of the clock.
TEST(Zeitpunkt, AddiereSekundenWieZeitzoneBerlin)
{
    // Has to live until the end of the test, because mktime in sekunden_berlin depends on TZ.
    ZeitzoneBerlin zone;
    std::mt19937 zufall(4711);
    // Days on which the clock changes. The offset of up to two days also gives starts before and
    // after them.
    const CZeitpunkt tage[] = {zp(31, 3, 2024, 0, 0, 0), zp(27, 10, 2024, 0, 0, 0),
                               zp(29, 9, 1985, 0, 0, 0), zp(30, 3, 2025, 0, 0, 0),
                               zp(26, 10, 2025, 0, 0, 0)};
    std::uniform_int_distribution<int> tag_versatz(-2, 2);
    std::uniform_int_distribution<int> stunde(0, 23), minute(0, 59), pass(0, 1);
    std::uniform_int_distribution<int> sekunden(-3 * 86400, 3 * 86400);
    std::uniform_int_distribution<int> kurz(-4 * 3600, 4 * 3600);
    for (int i = 0; i < 20000; ++i) {
        CZeitpunkt p = tage[i % 5];
        p.addiere_tage(tag_versatz(zufall));
        p.fstunde = stunde(zufall);
        p.fminute = minute(zufall);
        p.fsekunde = minute(zufall);
        const int laenge = CKalender::gib_stunden_des_tages(p.ftag, p.fmonat, p.fjahr);
        // Hour 2 does not exist on a 23-hour day, so mktime would shift the start and the
        // difference would no longer measure the step.
        if (laenge == 23 && p.fstunde == 2)
            continue;
        // In the repeated hour a start without a pass could mean two moments an hour apart, so one
        // is drawn.
        if (laenge == 25 && p.fstunde == 2)
            p.fsommerzeit = pass(zufall);
        const int n = (i % 2 == 0) ? sekunden(zufall) : kurz(zufall);
        const CZeitpunkt vorher = p;
        p.addiere_sekunden(n);
        ASSERT_EQ(static_cast<long long>(sekunden_berlin(p) - sekunden_berlin(vorher)), n)
            << text(vorher) << " + " << n << " = " << text(p);
        const int l2 = CKalender::gib_stunden_des_tages(p.ftag, p.fmonat, p.fjahr);
        ASSERT_TRUE(p.fstunde >= 0 && p.fstunde <= 23 && p.fminute >= 0 && p.fminute <= 59
                    && p.fsekunde >= 0 && p.fsekunde <= 59)
            << text(p);
        // The result must itself be a valid local time: not hour 2 on a 23-hour day, with a pass
        // in hour 2 of a 25-hour day, and without a flag elsewhere.
        ASSERT_FALSE(l2 == 23 && p.fstunde == 2) << text(p);
        if (l2 == 25 && p.fstunde == 2)
            ASSERT_TRUE(p.fsommerzeit == 0 || p.fsommerzeit == 1) << text(p);
        else
            ASSERT_EQ(p.fsommerzeit, NICHT_GESETZT) << text(p);
    }
}

TEST(Zeitpunkt, VergleicheMitDoppelterStunde)
{
    // A result of 1 means a is earlier, 0 that it is later, NICHT_GESETZT that both are equal.
    // With both flags set the pass outranks the minutes: 02:10 in the first pass comes before
    // 02:05 in the second. In the third row one flag is missing, so the minutes decide and 02:10
    // is later.
    const struct {
        CZeitpunkt a, b;
        int ergebnis;
    } faelle[] = {
        {zp(27, 10, 2024, 2, 10, 0, 1), zp(27, 10, 2024, 2, 5, 0, 0), 1},
        {zp(27, 10, 2024, 2, 5, 0, 0), zp(27, 10, 2024, 2, 10, 0, 1), 0},
        {zp(27, 10, 2024, 2, 10, 0), zp(27, 10, 2024, 2, 5, 0, 0), 0},
        {zp(27, 10, 2024, 2, 10, 0, 1), zp(27, 10, 2024, 2, 10, 0, 1), NICHT_GESETZT},
        {zp(1, 1, 2024, 0, 0, 0), zp(31, 12, 2023, 23, 59, 59), 0},
        {zp(1, 2, 2024, 5, 0, 0), zp(1, 3, 2024, 4, 0, 0), 1},
        {zp(1, 2, 2024, 5, 0, 1), zp(1, 2, 2024, 5, 0, 2), 1},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(CZeitpunkt::vergleiche(f.a, f.b), f.ergebnis) << text(f.a) << " / " << text(f.b);
        EXPECT_EQ(CKalender::vergleiche_zeitpunkte(f.a.gib_datum_kompakt(),
                                                   f.a.gib_uhrzeit_kompakt(),
                                                   f.b.gib_datum_kompakt(),
                                                   f.b.gib_uhrzeit_kompakt()),
                  f.ergebnis);
        EXPECT_EQ(CZeitpunkt::ist_frueher(f.a, f.b), f.ergebnis == 1);
        EXPECT_EQ(f.a.ist_spaeter(f.b), f.ergebnis == 0);
    }
    EXPECT_TRUE(CKalender::ist_frueher("20241027", "2A1000", "20241027", "2B0500"));
    EXPECT_TRUE(CKalender::ist_spaeter("20241027", "2B0500", "20241027", "2A1000"));
}

TEST(Zeitpunkt, DatumsUndUhrzeitvergleiche)
{
    const CZeitpunkt morgens = zp(5, 3, 2025, 7, 0, 0);
    const CZeitpunkt abends = zp(5, 3, 2025, 19, 0, 0);
    const CZeitpunkt frueher_tag_abends = zp(4, 3, 2025, 20, 0, 0);
    EXPECT_TRUE(morgens.ist_gleicher_tag(abends));
    EXPECT_FALSE(morgens.ist_gleicher_tag(frueher_tag_abends));
    EXPECT_EQ(CZeitpunkt::vergleiche_datum(morgens, abends), NICHT_GESETZT);
    EXPECT_TRUE(CZeitpunkt::ist_datum_frueher(frueher_tag_abends, morgens));
    EXPECT_TRUE(CZeitpunkt::ist_datum_spaeter(morgens, frueher_tag_abends));
    // Time comparisons ignore the date: 20:00 on 4 March counts as later than 07:00 on 5 March.
    EXPECT_EQ(CZeitpunkt::vergleiche_uhrzeit(frueher_tag_abends, morgens), 0);
    EXPECT_TRUE(morgens.ist_uhrzeit_frueher(frueher_tag_abends));
    EXPECT_TRUE(CZeitpunkt::ist_uhrzeit_spaeter(frueher_tag_abends, morgens));
    // The pass counts even though the dates differ: 02:40 with flag 1 is before 02:10 with flag 0.
    EXPECT_TRUE(zp(27, 10, 2024, 2, 40, 0, 1).ist_uhrzeit_frueher(zp(1, 1, 2000, 2, 10, 0, 0)));
}

TEST(Zeitpunkt, StundenUndViertelstundenindex)
{
    // Both indexes count from 0, and the two switches decide whether the spring and autumn changes
    // shift them. On 27 October 2024 2B15 is hour 3 and quarter 3 * 4 + 1 = 13; with herbst off it
    // is hour 2 and quarter 9. On 31 March with fruehjahr on, 03:00 becomes hour 2 and quarter 8.
    // Minutes are rounded down, so 10:14 is quarter 40.
    const struct {
        const char* datum;
        const char* zeit;
        bool fruehjahr, herbst;
        int stunde, viertel;
    } faelle[] = {
        {"20241027", "2A1500", false, true, 2, 9},  {"20241027", "2B1500", false, true, 3, 13},
        {"20241027", "030000", false, true, 4, 16}, {"20241027", "234500", false, true, 24, 99},
        {"20241027", "2B1500", false, false, 2, 9}, {"20240331", "030000", true, false, 2, 8},
        {"20240331", "030000", false, false, 3, 12}, {"20240331", "234500", true, true, 22, 91},
        {"20240331", "013000", true, false, 1, 6},  {"20240510", "101400", true, true, 10, 40},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(CKalender::gib_stundenindex(f.datum, f.zeit, f.fruehjahr, f.herbst), f.stunde)
            << f.datum << " " << f.zeit;
        EXPECT_EQ(CKalender::gib_viertelstundenindex(f.datum, f.zeit, f.fruehjahr, f.herbst),
                  f.viertel)
            << f.datum << " " << f.zeit;
    }
}

TEST(Zeitpunkt, SetzenUndTexte)
{
    CZeitpunkt p;
    p.setze_datum_uhrzeit("20250305 070809");
    EXPECT_EQ(p.gib_datum_text(), "05.03.2025");
    EXPECT_EQ(p.gib_uhrzeit_text(), "07:08:09");
    EXPECT_EQ(p.gib_uhrzeit_hhmm(), "07:08");
    EXPECT_EQ(p.gib_datum_kompakt(), "20250305");
    EXPECT_EQ(p.gib_uhrzeit_kompakt(), "070809");
    // 5 March 2025 is a Wednesday, so this count runs one ahead of the ISO number 3.
    EXPECT_EQ(p.gib_wochentag(), 4);

    p.setze_datum_frei("1.2.25");
    p.setze_uhrzeit_frei("7:5");
    EXPECT_EQ(text(p), "20250201 070500");
    p.setze_uhrzeit("2b3000");
    EXPECT_EQ(p.fstunde, 2);
    EXPECT_EQ(p.fsommerzeit, 0);
    p.setze_datum("20241231");
    p.addiere_tage(1);
    EXPECT_EQ(p.gib_datum_kompakt(), "20250101");
}

TEST(Zeitpunkt, JetztIstDieLokaleZeit)
{
    CZeitpunkt p;
    // Set beforehand to show that setze_jetzt leaves the flag as it finds it.
    p.fsommerzeit = 1;
    const time_t vorher = time(nullptr);
    p.setze_jetzt();
    struct tm lokal {};
    localtime_r(&vorher, &lokal);
    EXPECT_EQ(p.fsommerzeit, 1);
    EXPECT_EQ(p.fjahr, lokal.tm_year + 1900);
    EXPECT_EQ(p.fmonat, lokal.tm_mon + 1);
    // The clock can pass a minute between time() and setze_jetzt, hence the tolerance of one.
    EXPECT_LE(std::abs((p.fstunde * 60 + p.fminute) - (lokal.tm_hour * 60 + lokal.tm_min)), 1);
}

TEST(Zeitpunkt, WarteBisVergangenemZeitpunktKehrtSofortZurueck)
{
    CZeitpunkt ziel;  // 1 January 1900
    EXPECT_EQ(ziel.warte_bis(), 0);
    CZeitpunkt jetzt;
    jetzt.setze_jetzt();
    if (jetzt.fstunde == 0 && jetzt.fminute == 0)
        GTEST_SKIP() << "just after midnight";
    CZeitpunkt mitternacht = jetzt;
    mitternacht.fstunde = 0;
    mitternacht.fminute = 0;
    mitternacht.fsekunde = 0;
    // The two waits answer differently for the same past midnight: 1 from the time-only form, 0
    // from the full one.
    EXPECT_EQ(mitternacht.warte_bis_uhrzeit(), 1);
    EXPECT_EQ(mitternacht.warte_bis(), 0);
}

TEST(Zeitpunkt, WarteBisWartetAufDieUhrzeit)
{
    CZeitpunkt ziel;
    ziel.setze_jetzt();
    if (ziel.fstunde == 23 && ziel.fminute == 59)
        GTEST_SKIP() << "just before midnight";
    ziel.addiere_sekunden(2);
    const auto beginn = std::chrono::steady_clock::now();
    EXPECT_EQ(ziel.warte_bis(), 0);
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    // The target holds whole seconds, so nearly one of the two added seconds may already be gone
    // when the wait starts.
    EXPECT_GE(sekunden, 0.9);
    EXPECT_LT(sekunden, 4.0);
    CZeitpunkt danach;
    danach.setze_jetzt();
    EXPECT_FALSE(ziel.ist_spaeter(danach));
}
