/*
 * Checks CZeitVDN, a local date-time value held as separate fields from year to millisecond, which
 * may also hold dates and clock times that do not exist. Values mostly come from zeit() and are
 * compared field by field or through the text of voll(), which shows the milliseconds too.
 * Differences and additions are measured against fixed numbers or against Qt under the same time
 * zone. That zone is process-wide state: the cases set it through local objects or "TZ" and put it
 * back, and several of them switch it on purpose to see that nothing remembered from the former
 * zone is used. The last cases send values through a binary file and a protocol message.
 */
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/czeitvdn_protokoll.h"
#include "foundation/widgets/zonenbindung.h"
#include "tests/foundation/widgets/zeithilfen.h"
#include "tests/support/testhilfen.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// Fills the fields through setze_werte, which keeps milliseconds and impossible dates as given.
// The constructor with the same arguments would not do here, as it drops the milliseconds under
// some time formats (see MillisekundenNurImMillisekundenformat).
CZeitVDN zeit(int tag, int monat, int jahr, int stunde = 0, int minute = 0, int sekunde = 0,
              int milli = 0)
{
    CZeitVDN z;
    z.setze_werte(tag, monat, jahr, stunde, minute, sekunde, milli);
    return z;
}

}  // namespace

// The year constructor adds 2000 below 50 and 1900 from 50 to 99, and leaves 100 and above alone.
// A negative year takes the lower branch too: -1 becomes 2000 - 1 = 1999. Day and month stay 0.
TEST(CZeitVDN, JahrAusZweiZiffern)
{
    const struct {
        int ein, aus;
    } faelle[] = {{49, 2049}, {50, 1950}, {99, 1999}, {100, 100}, {2024, 2024}, {-1, 1999}, {0, 2000}};
    for (const auto& f : faelle) {
        const CZeitVDN z(f.ein);
        EXPECT_EQ(z.gib_jahr(), f.aus) << f.ein;
        EXPECT_EQ(z.gib_monat(), 0);
        EXPECT_EQ(z.gib_tag(), 0);
    }
}

// The fields of a text: digits as they stand, blanks and a sign as the
// number reader takes them, anything else 0.
TEST(CZeitVDN, TextfelderWieDerZahlenleser)
{
    // No range is checked on reading: 31 February and 25:61:99 come back as written. In the last
    // case the two-digit year gets its century, and the time behind it is still found although the
    // text is two characters shorter.
    const struct {
        const char* text;
        std::array<int, 6> werte;  // day, month, year, hour, minute, second
    } faelle[] = {
        {"05.08.2020 08:20:00", {5, 8, 2020, 8, 20, 0}},
        {"31.02.2020 25:61:99", {31, 2, 2020, 25, 61, 99}},
        {" 5.08.2020 08:20:00", {5, 8, 2020, 8, 20, 0}},
        {"+5.08.2020 08:20:-1", {5, 8, 2020, 8, 20, -1}},
        {"0a.08.2020 08:20:00", {0, 8, 2020, 8, 20, 0}},
        {"05.08.2020 08:20:\xef\xbc\x90\xef\xbc\x90", {5, 8, 2020, 8, 20, 0}},
        {"05.08.20 08:20:07", {5, 8, 2020, 8, 20, 7}},
    };
    for (const auto& f : faelle) {
        const CZeitVDN z{CQString(QString::fromUtf8(f.text))};
        // The parentheses around the array are needed: the preprocessor splits macro arguments at
        // commas, and braces do not hold them together.
        EXPECT_EQ((std::array<int, 6>{z.gib_tag(), z.gib_monat(), z.gib_jahr(), z.gib_stunde(), z.gib_minute(),
                                       z.gib_sekunde()}),
                  f.werte)
            << f.text;
    }
}

// Validity looks at the year alone, with 1 and 3000 as the outermost valid years. Code that needs
// a real calendar day must therefore ask the QDateTime as well.
TEST(CZeitVDN, GueltigkeitNurNachJahr)
{
    EXPECT_TRUE(CZeitVDN().ist_ungueltig());
    EXPECT_TRUE(zeit(1, 1, 3001).ist_ungueltig());
    EXPECT_TRUE(zeit(1, 1, -5).ist_ungueltig());
    EXPECT_FALSE(zeit(1, 1, 3000).ist_ungueltig());
    EXPECT_FALSE(zeit(1, 1, 1).ist_ungueltig());
    // 31 February counts as valid but gives no Qt date-time.
    const CZeitVDN feb = zeit(31, 2, 2021);
    EXPECT_FALSE(feb.ist_ungueltig());
    EXPECT_FALSE(feb.gib_qdatetime().isValid());
}

// ausgabe writes hour and minute with two digits; the 9 seconds and the date do not appear.
TEST(CZeitVDN, TypprotokollUndAusgabe)
{
    const CZeitVDN z = zeit(5, 3, 2024, 7, 8, 9);
    EXPECT_EQ(z.gib_klassen_id(), CZeitVDN::klassen_id());
    EXPECT_TRUE(z.ist_typ(CObjekt::klassen_id()));
    std::ostringstream os;
    z.ausgabe(os);
    EXPECT_EQ(os.str(), "07:08");
}

// The constructors from a QDateTime and from single fields depend on the CZeitformat in force: 250
// ms become 0 under format 0 and stay under format 2.
TEST(CZeitVDN, MillisekundenNurImMillisekundenformat)
{
    const QDateTime qt(QDate(2024, 3, 5), QTime(10, 15, 30, 250));
    {
        // The object has a name so that it lives through both constructor calls; the braces end it
        // before the next format is set.
        CZeitformat format(0);
        EXPECT_EQ(CZeitVDN(qt).gib_millisek(), 0);
        EXPECT_EQ(CZeitVDN(5, 3, 2024, 10, 15, 30, 250).gib_millisek(), 0);
    }
    {
        CZeitformat format(2);
        EXPECT_EQ(CZeitVDN(qt).gib_millisek(), 250);
        EXPECT_EQ(CZeitVDN(5, 3, 2024, 10, 15, 30, 250).gib_millisek(), 250);
    }
    // setze_werte never rounds.
    EXPECT_EQ(zeit(5, 3, 2024, 10, 15, 30, 250).gib_millisek(), 250);
}

TEST(CZeitVDN, SetzeQDateTime)
{
    // Starts from a filled value, so that the all-zero text below proves that an invalid QDateTime
    // clears old fields instead of leaving them.
    CZeitVDN z = zeit(5, 3, 2024, 10, 15, 30, 250);
    z.setze_qdatetime(QDateTime());
    EXPECT_EQ(voll(z), "00.00.0000 00:00:00.000");
    EXPECT_TRUE(z.ist_ungueltig());

    // Here the milliseconds are kept, although no millisecond format has been set in this case.
    z.setze_qdatetime(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30, 250)));
    EXPECT_EQ(voll(z), "05.03.2024 10:15:30.250");

    const CZeitVDN datum(QDate(2024, 3, 5));
    EXPECT_EQ(voll(datum), "05.03.2024 00:00:00.000");
}

TEST(CZeitVDN, SetzeJetztIstHeute)
{
    CZeitVDN z;
    z.setze_jetzt();
    // The clock is read a second time after setze_jetzt, so the two may differ a little; the check
    // below allows two seconds either way.
    const QDateTime jetzt = QDateTime::currentDateTime();
    EXPECT_EQ(z.gib_jahr(), jetzt.date().year());
    EXPECT_EQ(z.gib_millisek(), 0);
    EXPECT_LE(std::abs(z.gib_sekunden_bis(CZeitVDN(jetzt))), 2);
}

// The static function gives first minus second, while gib_sekunden_bis counts from the object to
// its argument, so the same pair of days appears in swapped order below.
TEST(CZeitVDN, DifferenzSekunden)
{
    CBerlinerZeit berlin;
    // Milliseconds do not count: 10.900 s minus 10.000 s gives 0.
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(1, 1, 2024, 0, 0, 10, 900),
                                               zeit(1, 1, 2024, 0, 0, 10, 0)),
              0);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(2, 1, 2024), zeit(1, 1, 2024)), 86400);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(1, 1, 2024), zeit(2, 1, 2024)), -86400);
    // 99999999 marks a difference that cannot be formed because one side is invalid. Callers must
    // test for it before calculating on.
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(CZeitVDN(), zeit(1, 1, 2024)), 99999999);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(1, 1, 2024), CZeitVDN()), 99999999);
    // The night of the autumn change has 25 hours.
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(28, 10, 2024), zeit(27, 10, 2024)), 90000);
    EXPECT_EQ(zeit(27, 10, 2024).gib_sekunden_bis(zeit(28, 10, 2024)), 90000);
    // Days are counted by date, not by elapsed time. From 27 October 00:00 to 28 October 23:00
    // pass 25 + 23 = 48 hours, which divided by 86400 seconds would give 2 days; the answer is 1.
    EXPECT_EQ(zeit(27, 10, 2024).gib_tage_bis(zeit(28, 10, 2024, 23)), 1);
    EXPECT_EQ(zeit(27, 10, 2024).gib_tage_bis(QDate(2024, 10, 20)), -7);
}

// The differences of many local times (some in the spring gap), each asked
// twice, against Qt's own; a change of zone is followed.
TEST(CZeitVDN, DifferenzSekundenWieQDateTime)
{
    // secsTo counts from its object to its argument, so b stands first to get a minus b.
    const auto qt = [](const CZeitVDN& a, const CZeitVDN& b) {
        return static_cast<int32_t>(b.gib_qdatetime().toUTC().secsTo(a.gib_qdatetime().toUTC()));
    };
    const auto pruefe_alle = [&](const char* zone) {
        // The second round asks for the same days again, so that remembered values are tested as
        // well as fresh ones.
        for (int runde = 0; runde < 2; ++runde) {
            for (int i = 0; i < 300; ++i) {
                // Around the spring and autumn changes, with milliseconds.
                const CZeitVDN a = zeit(30 + i % 2, i % 3 == 0 ? 3 : 10, 2024, i % 5, (i * 7) % 60, i % 60,
                                        (i * 37) % 1000);
                // The hours are multiples of 3, so b does not fall into the hour from 02:00 to
                // 03:00 that Berlin has twice on 27 October; the answer there would be ambiguous.
                const CZeitVDN b = zeit(27 + i % 5, 10, 2024, (i * 3) % 24, (i * 11) % 60, 0, (i * 91) % 1000);
                EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(a, b), qt(a, b)) << zone << " " << i;
            }
        }
    };
    pruefe_alle("lokal");
    {
        CBerlinerZeit berlin;
        pruefe_alle("Berlin");
        EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(28, 10, 2024), zeit(27, 10, 2024)), 90000);
    }
    // Asked again after Berlin, so that days remembered for Berlin would show up as wrong
    // differences if the local zone is another one.
    pruefe_alle("lokal");
}

// The instants a local time stands for, by the C library's local times of
// the instants: two in an autumn overlap, none in a spring gap.
std::vector<qint64> instante(const CZeitVDN& z)
{
    const QDateTime lokal = z.gib_qdatetime();
    if (!lokal.isValid())
        return {};
    // Reads the local fields as if they were UTC. This gives a plain number for the clock time,
    // from which an offset can be subtracted.
    const qint64 wie_utc = QDateTime(lokal.date(), lokal.time(), Qt::UTC).toMSecsSinceEpoch();
    std::vector<qint64> r;
    // Takes the offsets in force a day earlier and a day later, so that a change in between is
    // seen from both sides, and keeps an instant if it converts back to the same local time.
    // Berlin, 27 October 2024 02:30: offsets of 2 h and 1 h give 00:30 and 01:30 UTC, and both
    // read 02:30, so two remain. On 31 March 02:30 the candidates read 03:30 and 01:30, so none
    // remains. Without a change both offsets give the same instant, which is stored once.
    for (const qint64 tag : {-86400000LL, 86400000LL}) {
        const qint64 x = wie_utc - QDateTime::fromMSecsSinceEpoch(wie_utc + tag).offsetFromUtc() * 1000LL;
        const QDateTime zurueck = QDateTime::fromMSecsSinceEpoch(x);
        if (zurueck.date() == lokal.date() && zurueck.time() == lokal.time() &&
            std::find(r.begin(), r.end(), x) == r.end())
            r.push_back(x);
    }
    return r;
}

// Every day of a year with changes (and some far days) in zones whose
// changes fall at different hours, by half an hour or at midnight: each time
// of the day against a fixed time and against the day's first moment, as Qt
// gives it; invalid times give 0 as with Qt. A time of an autumn overlap may
// stand for either instant (the C library picks one by what it was asked
// before).
TEST(CZeitVDN, DifferenzSekundenJedesTagesWieQDateTime)
{
    // The far days lie too far off for 32 bits: 1 July 2024 to 15 July 2100 is about 2.4 thousand
    // million seconds, above 2147483647. The cast cuts Qt's result to the width of the tested one.
    const auto qt = [](const CZeitVDN& a, const CZeitVDN& b) {
        return static_cast<int32_t>(b.gib_qdatetime().toUTC().secsTo(a.gib_qdatetime().toUTC()));
    };
    // Without an overlap, or with an invalid side, the result must equal Qt's. If one side has two
    // instants, the difference of any pair of instants is accepted.
    const auto erlaubt = [&](const CZeitVDN& a, const CZeitVDN& b, int32_t ist) {
        const std::vector<qint64> xa = instante(a);
        const std::vector<qint64> xb = instante(b);
        if ((xa.size() < 2 && xb.size() < 2) || !a.gib_qdatetime().isValid() || !b.gib_qdatetime().isValid())
            return ist == qt(a, b);
        for (const qint64 x : xa)
            for (const qint64 y : xb)
                if (ist == static_cast<int32_t>((x - y) / 1000))
                    return true;
        return false;
    };
    // Besides times around the changes, the list holds clock times just out of range (24:00,
    // minute 60, second 60, 1000 ms, hour -1), which make the value invalid for Qt.
    const struct {
        int stunde, minute, sekunde, milli;
    } zeiten[] = {{0, 0, 0, 0},    {0, 30, 0, 0},    {1, 0, 0, 0},    {1, 30, 0, 0},   {1, 59, 59, 999},
                  {2, 0, 0, 0},    {2, 15, 7, 1},    {2, 30, 0, 0},   {2, 59, 59, 999}, {3, 0, 0, 0},
                  {3, 30, 0, 0},   {6, 17, 3, 500},  {12, 0, 0, 0},   {22, 59, 59, 999}, {23, 0, 0, 0},
                  {23, 30, 0, 0},  {23, 59, 59, 999}, {24, 0, 0, 0},   {12, 60, 0, 0},  {12, 0, 60, 0},
                  {12, 0, 0, 1000}, {-1, 0, 0, 0}};
    // These days lie at the edges of time counting: on both sides of the start of 1970, around the
    // end of signed 32-bit seconds on 19 January 2038, and close to year 3000, the last valid one.
    const struct {
        int tag, monat, jahr;
    } ferne_tage[] = {{15, 6, 1900}, {31, 12, 1969}, {1, 1, 1970},  {18, 1, 2038},
                      {19, 1, 2038}, {15, 7, 2100},  {31, 3, 2999}, {31, 12, 2999}};
    std::vector<std::array<int, 3>> tage;
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        tage.push_back({d.day(), d.month(), d.year()});
    for (const auto& t : ferne_tage)
        tage.push_back({t.tag, t.monat, t.jahr});
    // Invalid dates.
    tage.push_back({30, 2, 2024});
    tage.push_back({0, 1, 2024});

    int fehler = 0;
    int ueberlappt = 0;
    for (const char* zone :
         {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "America/Havana", "America/Santiago"}) {
        CZeitzone z(zone);
        const CZeitVDN fest = zeit(1, 7, 2024, 12);
        // The first round meets the days fresh, the second finds them already asked in this zone.
        for (int runde = 0; runde < 2; ++runde) {
            for (const auto& t : tage) {
                // Midnight of the same day as second reference: the difference then spans a change
                // on that very day, while the one to 1 July at noon spans the days between.
                const CZeitVDN erste = zeit(t[0], t[1], t[2]);
                for (const auto& u : zeiten) {
                    const CZeitVDN a = zeit(t[0], t[1], t[2], u.stunde, u.minute, u.sekunde, u.milli);
                    // Counts how often the lenient branch of erlaubt could apply; without this
                    // count the test might pass without having met an overlap.
                    if (instante(a).size() == 2)
                        ++ueberlappt;
                    for (const CZeitVDN* b : {&fest, &erste}) {
                        const int32_t ist = CZeitVDN::gib_differenz_sekunden(a, *b);
                        // The counter stands behind the && so that it rises with each wrong
                        // result, but only the first ten are printed. With 376 dates, 22 times,
                        // two references, two rounds and five zones, there are 165440 comparisons.
                        if (!erlaubt(a, *b, ist) && ++fehler <= 10)
                            ADD_FAILURE() << zone << " " << voll(a) << " - " << voll(*b) << ": " << ist
                                          << " statt " << qt(a, *b);
                    }
                }
            }
        }
    }
    EXPECT_EQ(fehler, 0);
    // The overlaps were met (Berlin, New York, Lord Howe, Havana, Santiago).
    EXPECT_GT(ueberlappt, 10);
}

// Adding seconds on every day of a year with changes (and some far days) in
// zones with changes at different hours, as Qt's addSecs of the local time
// gives it (milliseconds dropped), also for invalid clock times; a start in
// an autumn overlap is left out (the C library picks its instant by what it
// was asked before).
TEST(CZeitVDN, AddiereSekundenJedesTagesWieQDateTime)
{
    // The steps reach just over a day in both directions (90000 s are 25 hours), so that a start
    // on the day before or after a change also crosses it.
    const int sekunden[] = {-90000, -86400, -3601, -1, 0, 1, 59, 1800, 3600, 7199, 86399, 90000};
    const struct {
        int stunde, minute, sekunde, milli;
    } zeiten[] = {{0, 0, 0, 0}, {0, 59, 59, 0}, {1, 30, 0, 250}, {2, 30, 0, 0}, {3, 0, 0, 0},
                  {12, 0, 0, 999}, {22, 30, 0, 0}, {23, 59, 59, 0}, {24, 0, 0, 0}, {12, 60, 0, 0}};
    std::vector<QDate> tage;
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        tage.push_back(d);
    for (const QDate& d : {QDate(1900, 6, 15), QDate(1969, 12, 31), QDate(1970, 1, 1), QDate(2038, 1, 19),
                           QDate(2100, 7, 15), QDate(2999, 12, 31)})
        tage.push_back(d);

    int fehler = 0;
    for (const char* zone :
         {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "America/Havana", "America/Santiago"}) {
        CZeitzone z(zone);
        for (const QDate& d : tage) {
            for (const auto& u : zeiten) {
                const CZeitVDN start = zeit(d.day(), d.month(), d.year(), u.stunde, u.minute, u.sekunde, u.milli);
                // Qt takes an invalid clock time as midnight.
                const bool uhr_gueltig = QTime::isValid(u.stunde, u.minute, u.sekunde, 0);
                // For an invalid clock time it is the day's midnight that counts, so that is the
                // time tested for an overlap. This matters in zones that change at midnight.
                if (instante(uhr_gueltig ? start : zeit(d.day(), d.month(), d.year())).size() == 2)
                    continue;
                for (const int n : sekunden) {
                    CZeitVDN soll = start;
                    // The milliseconds are left out before Qt adds, because addiere_sekunden drops
                    // them: 01:30:00.250 plus 1 s must give 01:30:01.000.
                    const QTime uhr(u.stunde, u.minute, u.sekunde, 0);
                    soll.setze_qdatetime(QDateTime(d, uhr, Qt::LocalTime).addSecs(n));
                    soll.setze_millisek(0);
                    CZeitVDN ist = start;
                    ist.addiere_sekunden(n);
                    // Compares texts, not values, since == takes two invalid values as equal
                    // whatever their fields (see VergleicheMitUngueltigen).
                    if (voll(ist) != voll(soll) && ++fehler <= 10)
                        ADD_FAILURE() << zone << " " << voll(start) << " + " << n << ": " << voll(ist) << " statt "
                                      << voll(soll);
                }
            }
        }
    }
    EXPECT_EQ(fehler, 0);
}

// The remembered days belong to the zone they were taken in: a day asked in
// the zone before counts from this zone's midnight, and a day without a
// change in one zone may have one in the next.
TEST(CZeitVDN, DifferenzSekundenFolgtDemZonenwechsel)
{
    // maerz is the time from noon on 9 March to noon on 10 March. New York goes to summer time
    // that night, which leaves 23 hours or 82800 s; the others have a full day. Berlin stands
    // before and after New York, so that a difference remembered from either zone would be caught.
    const struct {
        const char* zone;
        int32_t maerz;
        const char* plus_stunde;
    } faelle[] = {{"Europe/Berlin", 86400, "10.03.2024 02:30:00.000"},
                  {"America/New_York", 82800, "10.03.2024 03:30:00.000"},
                  {"Europe/Berlin", 86400, "10.03.2024 02:30:00.000"},
                  {"UTC", 86400, "10.03.2024 02:30:00.000"}};
    int neu = 0;
    for (const auto& f : faelle) {
        CZeitzone z(f.zone);
        // 15 January was asked in the zone before, the February day never.
        ++neu;
        // From 15 January to 31 January are 16 days, and neu days of February follow: the first
        // pass expects -17 days. The growing neu makes the February day a new one in each pass,
        // against a January day asked before.
        EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(15, 1, 2024, 12), zeit(neu, 2, 2024, 12)),
                  -(16 + neu) * 86400)
            << f.zone;
        EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(10, 3, 2024, 12), zeit(9, 3, 2024, 12)), f.maerz)
            << f.zone;
        // At 01:00 on 10 March New York has not changed yet, at 01:00 on 11 March it has, so the
        // missing hour lies between them here too.
        EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(zeit(11, 3, 2024, 1), zeit(10, 3, 2024, 1)), f.maerz) << f.zone;
        // One hour after 01:30 is 02:30, except in New York, where the hour from 02:00 is skipped
        // and the clock shows 03:30.
        CZeitVDN nacht = zeit(10, 3, 2024, 1, 30);
        nacht.addiere_sekunden(3600);
        EXPECT_EQ(voll(nacht), f.plus_stunde) << f.zone;
    }
}

// Within a zone binding the times give what they give without one; once
// the last binding ends, a change of the zone is taken.
TEST(CZeitVDN, ZonenbindungFolgtDemZonenwechselDanach)
{
    const auto tag = [] { return CZeitVDN::gib_differenz_sekunden(zeit(10, 3, 2024, 12), zeit(9, 3, 2024, 12)); };
    const struct {
        const char* zone;
        int32_t maerz;
    } faelle[] = {{"Europe/Berlin", 86400}, {"America/New_York", 82800}, {"Europe/Berlin", 86400}};
    for (const auto& f : faelle) {
        CZeitzone z(f.zone);
        // The binding needs a name, or it would end at once. Declared after z, it is destroyed
        // before z, so the zone is not switched back while a binding still holds.
        const CZonenbindung aussen;
        EXPECT_EQ(tag(), f.maerz) << f.zone;
        {
            const CZonenbindung innen;
            EXPECT_EQ(tag(), f.maerz) << f.zone;
        }
        // Asked once more because the inner binding has ended while the outer one still stands;
        // the end of a nested binding must not disturb the outer one.
        EXPECT_EQ(tag(), f.maerz) << f.zone;
    }
}

// The zone is read again only when the environment changed; each way of
// changing "TZ" is seen, also one that leaves the environment as long as it
// was (another variable removed, then "TZ" added).
TEST(CZeitVDN, ZonenwechselJederArtWirdGesehen)
{
    const auto tag = [] { return CZeitVDN::gib_differenz_sekunden(zeit(10, 3, 2024, 12), zeit(9, 3, 2024, 12)); };
    // The optional keeps an unset variable apart from an empty one. The text is copied, since the
    // pointer from getenv may no longer hold once the environment is changed.
    std::optional<std::string> vorher;
    if (const char* alt = std::getenv("TZ")) vorher = std::string(alt);
    // Undoes the placeholder as well as "TZ" and calls tzset, so that the C library takes the old
    // zone again for the tests that follow.
    const auto wiederherstellen = [&vorher] {
        if (vorher)
            setenv("TZ", vorher->c_str(), 1);
        else
            unsetenv("TZ");
        unsetenv("ORVESTA_TEST_PLATZHALTER");
        tzset();
    };
    // The steps build on each other and must stay in this order. putenv puts the given string
    // itself into the environment instead of a copy; a string literal fits, as it lives as long as
    // the program.
    const struct {
        const char* schritt;
        std::function<void()> aendere;
        int32_t maerz;
    } schritte[] = {
        {"setenv New York", [] { setenv("TZ", "America/New_York", 1); }, 82800},
        {"setenv Berlin", [] { setenv("TZ", "Europe/Berlin", 1); }, 86400},
        {"putenv New York", [] { putenv(const_cast<char*>("TZ=America/New_York")); }, 82800},
        {"unsetenv", [] { unsetenv("TZ"); setenv("ORVESTA_TEST_PLATZHALTER", "1", 1); }, 0},
        {"anderes weg, TZ dazu",
         [] {
             // One variable goes and another comes, so the number of entries is as before.
             // Comparing that number alone would miss the change.
             unsetenv("ORVESTA_TEST_PLATZHALTER");
             setenv("TZ", "America/New_York", 1);
         },
         82800},
    };
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_EQ(tag(), 86400);
    // gib_zonenstand gives a number that stays the same while the environment does, as the next
    // line checks, and differs after a change of "TZ".
    uint64_t stand = gib_zonenstand();
    EXPECT_EQ(gib_zonenstand(), stand);
    for (const auto& s : schritte) {
        s.aendere();
        tzset();
        EXPECT_NE(gib_zonenstand(), stand) << s.schritt;
        stand = gib_zonenstand();
        // 0: the system's own zone, whatever it is.
        if (s.maerz != 0) EXPECT_EQ(tag(), s.maerz) << s.schritt;
    }
    // Reached even after failed checks, because EXPECT does not leave the function. An ASSERT
    // above would return early and leave the changed zone to later tests.
    wiederherstellen();
}

TEST(CZeitVDN, AddiereSekunden)
{
    CBerlinerZeit berlin;
    // The 250 ms are given on purpose: adding seconds sets them to 000.
    CZeitVDN z = zeit(5, 3, 2024, 10, 15, 30, 250);
    z.addiere_sekunden(3600);
    EXPECT_EQ(voll(z), "05.03.2024 11:15:30.000");

    // Across the spring change: 01:30 + 1 h is 03:30 local time.
    CZeitVDN fruehling = zeit(31, 3, 2024, 1, 30);
    fruehling += 3600;
    EXPECT_EQ(voll(fruehling), "31.03.2024 03:30:00.000");

    // With year 0 the value is invalid, and the addition leaves it untouched: still 10:00, not
    // 10:01.
    CZeitVDN ungueltig = zeit(5, 3, 0, 10);
    ungueltig.addiere_sekunden(60);
    EXPECT_EQ(voll(ungueltig), "05.03.0000 10:00:00.000");
}

TEST(CZeitVDN, UtcZuOrtszeit)
{
    CBerlinerZeit berlin;
    // Winter adds one hour and keeps the milliseconds, unlike addiere_sekunden. In summer it is
    // two hours, which carries 23:30 into the next day.
    CZeitVDN winter = zeit(2, 1, 2004, 9, 25, 56, 678);
    ASSERT_TRUE(winter.utc_zu_ortszeit());
    EXPECT_EQ(voll(winter), "02.01.2004 10:25:56.678");
    CZeitVDN sommer = zeit(1, 7, 2024, 23, 30);
    ASSERT_TRUE(sommer.utc_zu_ortszeit());
    EXPECT_EQ(voll(sommer), "02.07.2024 01:30:00.000");

    // 31 February has no instant to convert: the call returns false and the fields stay as they
    // were. The result must be checked, since ist_ungueltig does not report such a date.
    CZeitVDN falsch = zeit(31, 2, 2021, 10);
    EXPECT_FALSE(falsch.utc_zu_ortszeit());
    EXPECT_EQ(voll(falsch), "31.02.2021 10:00:00.000");
}

// Googletest wants the same fixture class for a whole suite, so cases that need the temporary
// directory cannot share the suite name CZeitVDN used with TEST.
class CZeitVDNBezugsjahr : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CZeitVDNBezugsjahr, TageMinutenSekunden)
{
    // A reference year of 0 stands for the value's own year. Before 1 March 2024 lie 31 + 29 = 60
    // full days; counted from 2023, another 365 come on top, which makes 425. The minutes add 2 *
    // 60 + 3 = 123 for the time of day.
    const CZeitVDN z = zeit(1, 3, 2024, 2, 3, 4);
    EXPECT_EQ(z.gib_tage_seit_bezugsjahr(0), 60);
    EXPECT_EQ(z.gib_tage_seit_bezugsjahr(2023), 425);
    EXPECT_EQ(z.gib_tage_seit_bezugsjahr(2020), 4 * 365 + 1 + 60);
    EXPECT_EQ(z.gib_minuten_seit_bezugsjahr(0), 60 * 1440 + 123);
    EXPECT_EQ(z.gib_sekunden_seit_bezugsjahr(0), (60 * 1440 + 123) * 60 + 4);
    // An invalid value counts only its time of day.
    EXPECT_EQ(zeit(0, 0, 0, 1, 2, 3).gib_tage_seit_bezugsjahr(0), 0);
    EXPECT_EQ(zeit(0, 0, 0, 1, 2, 3).gib_sekunden_seit_bezugsjahr(0), 3723);
}

TEST_F(CZeitVDNBezugsjahr, Eingabefehler)
{
    // The second row has neither day nor month and reports the month, so the month is checked
    // before the day. The errors arise for a valid year; year 0 gives 0 days without one, as seen
    // above.
    const struct {
        CZeitVDN z;
        unsigned int bezug;
        const char* meldung;
    } faelle[] = {
        {zeit(1, 3, 2024), 2025, "Das Bezugsjahr darf nicht nach dem Ist-Jahr sein."},
        {zeit(0, 0, 2024), 0, "Der Monat darf nicht 0 sein."},
        {zeit(0, 5, 2024), 0, "Der Tag darf nicht 0 sein."},
    };
    for (const auto& f : faelle) {
        try {
            f.z.gib_tage_seit_bezugsjahr(f.bezug);
            ADD_FAILURE() << "kein Fehler: " << f.meldung;
        } catch (const CQFehler& fehler) {
            EXPECT_EQ(fehler.gib_text().toStdString(), f.meldung);
            EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
            // The error names the class CZeitVDN as its method too, not the function that was
            // called.
            EXPECT_EQ(fehler.gib_klasse(), CZeitVDN::klassen_id());
            EXPECT_EQ(fehler.gib_methode().toStdString(), "CZeitVDN");
        }
    }
}

TEST(CZeitVDN, SchaltjahrUndMonatstage)
{
    // With an argument, ist_schaltjahr judges that year and not its own. Full centuries need to be
    // divisible by 400: 2000 and 1200 are leap years, 1900 is not.
    EXPECT_TRUE(zeit(1, 1, 2024).ist_schaltjahr());
    EXPECT_FALSE(zeit(1, 1, 2023).ist_schaltjahr());
    EXPECT_TRUE(zeit(1, 1, 2023).ist_schaltjahr(2000));
    EXPECT_FALSE(zeit(1, 1, 2023).ist_schaltjahr(1900));
    EXPECT_TRUE(zeit(1, 1, 2023).ist_schaltjahr(1200));
    EXPECT_EQ(zeit(1, 1, 2024).gib_tage_im_monat(2), 29);
    EXPECT_EQ(zeit(1, 1, 2023).gib_tage_im_monat(2), 28);
    EXPECT_EQ(zeit(1, 1, 2023).gib_tage_im_monat(4), 30);
    EXPECT_EQ(zeit(1, 1, 2023).gib_tage_im_monat(12), 31);
    // A month outside 1 to 12 gives 0 days instead of an error, so callers that divide or loop by
    // the result must expect 0.
    EXPECT_EQ(zeit(1, 1, 2023).gib_tage_im_monat(13), 0);
    EXPECT_EQ(zeit(1, 1, 2023).gib_tage_im_monat(0), 0);
}

// The operators are not each other's opposites once a value is invalid. Two invalid values are
// equal, yet != still sees their different hours. An invalid value sorts before a valid one with <
// and >. <= and >= are false if the left side is invalid, and true if just the right side is.
// Replacing one operator by the negation of another would change results.
TEST(CZeitVDN, VergleicheMitUngueltigen)
{
    const CZeitVDN leer;
    const CZeitVDN mittag = zeit(0, 0, 0, 12);
    const CZeitVDN z2020 = zeit(1, 1, 2020);
    EXPECT_TRUE(leer == CZeitVDN());
    EXPECT_TRUE(leer == mittag);
    EXPECT_TRUE(leer != mittag);
    EXPECT_FALSE(leer == z2020);
    EXPECT_FALSE(z2020 == leer);
    EXPECT_TRUE(leer < z2020);
    EXPECT_FALSE(z2020 < leer);
    EXPECT_FALSE(leer < mittag);
    EXPECT_TRUE(z2020 > leer);
    EXPECT_FALSE(leer > z2020);
    EXPECT_FALSE(leer > mittag);
    EXPECT_TRUE(z2020 <= leer);
    EXPECT_TRUE(z2020 >= leer);
    EXPECT_FALSE(leer <= z2020);
    EXPECT_FALSE(leer >= z2020);
    EXPECT_FALSE(leer <= mittag);
}

TEST(CZeitVDN, VergleicheGueltige)
{
    // The two differ by 800 ms within one second: < and > see it, <= and >= do not, so frueh <
    // spaet and frueh >= spaet hold together.
    const CZeitVDN frueh = zeit(1, 1, 2020, 10, 0, 0, 100);
    const CZeitVDN spaet = zeit(1, 1, 2020, 10, 0, 0, 900);
    EXPECT_TRUE(frueh < spaet);
    EXPECT_TRUE(spaet > frueh);
    EXPECT_FALSE(frueh == spaet);
    // Within a second, <= and >= see no difference.
    EXPECT_TRUE(frueh >= spaet);
    EXPECT_TRUE(spaet <= frueh);

    const CZeitVDN dez = zeit(31, 12, 2019, 23, 59, 59);
    EXPECT_TRUE(dez < frueh);
    EXPECT_TRUE(dez <= frueh);
    EXPECT_FALSE(dez >= frueh);
    // Chosen so that a smaller field pulls the other way: the year outweighs a later month and
    // hour, and in the next line the month outweighs a later day.
    EXPECT_TRUE(zeit(2, 1, 2020) > zeit(1, 2, 2019, 23));
    EXPECT_TRUE(zeit(1, 2, 2020) > zeit(2, 1, 2020));
    EXPECT_TRUE(zeit(1, 2, 2020) >= zeit(2, 1, 2020));
    EXPECT_FALSE(zeit(1, 2, 2020) <= zeit(2, 1, 2020));
    EXPECT_TRUE(zeit(5, 3, 2024, 1, 2, 3, 4) == zeit(5, 3, 2024, 1, 2, 3, 4));
}

TEST(CZeitVDN, KopieUndZuweisung)
{
    const CZeitVDN a = zeit(5, 3, 2024, 1, 2, 3, 4);
    CZeitVDN b(a);
    CZeitVDN c;
    c = a;
    // Copy constructor, assignment and kopiere must all carry the seven fields, milliseconds
    // included.
    CZeitVDN d;
    d.kopiere(a);
    for (const CZeitVDN* z : {&b, &c, &d})
        EXPECT_EQ(voll(*z), "05.03.2024 01:02:03.004");
    c.setze_millisek(7);
    EXPECT_EQ(c.gib_millisek(), 7);
}

class CZeitVDNBinaer : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CZeitVDNBinaer, SchreibenUndLesenOhneMillisekunden)
{
    const std::string pfad = fverz.pfad("zeit.bin");
    FILE* datei = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    zeit(5, 3, 2024, 7, 8, 9, 123).schreibe_binaer(datei);
    std::fclose(datei);

    const std::string inhalt = orvesta::test::lese_datei(pfad);
    // Six 32-bit numbers of 4 bytes each: year, month, day, then the time of day down to the
    // second. Milliseconds are not stored, and a change of order or size would make existing files
    // unreadable.
    ASSERT_EQ(inhalt.size(), 24u);
    int32_t teile[6];
    std::memcpy(teile, inhalt.data(), sizeof(teile));
    EXPECT_EQ(teile[0], 2024);
    EXPECT_EQ(teile[1], 3);
    EXPECT_EQ(teile[2], 5);
    EXPECT_EQ(teile[5], 9);

    datei = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(datei, nullptr);
    // Starts with 555 ms, which are still there after reading: lese_binaer replaces the six stored
    // fields and leaves the milliseconds alone.
    CZeitVDN gelesen = zeit(1, 1, 1, 1, 1, 1, 555);
    EXPECT_TRUE(gelesen.lese_binaer(datei));
    // Nothing left: the value stays.
    EXPECT_FALSE(gelesen.lese_binaer(datei));
    std::fclose(datei);
    EXPECT_EQ(voll(gelesen), "05.03.2024 07:08:09.555");
    EXPECT_EQ(CZeitVDN::gib_binaergroesse(), static_cast<int>(inhalt.size()));
}

// A file that ends inside a value never gives a half-filled date.
TEST_F(CZeitVDNBinaer, KurzesLesenLaesstDenWert)
{
    const std::string pfad = fverz.pfad("kurz.bin");
    FILE* datei = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    zeit(5, 3, 2024, 7, 8, 9, 0).schreibe_binaer(datei);
    std::fclose(datei);
    // The cuts fall before the first field, after the year, after the complete date, and one byte
    // before the end. At 12 bytes the date could be read in full, yet the old value must stay, so
    // nothing may be taken over before the last field has arrived.
    for (const std::size_t laenge : {std::size_t(0), std::size_t(4), std::size_t(12), std::size_t(23)}) {
        const std::string inhalt = orvesta::test::lese_datei(pfad).substr(0, laenge);
        orvesta::test::schreibe_datei(fverz.pfad("teil.bin"), inhalt);
        datei = std::fopen(fverz.pfad("teil.bin").c_str(), "rb");
        ASSERT_NE(datei, nullptr);
        CZeitVDN gelesen = zeit(1, 2, 2000, 3, 4, 5, 6);
        EXPECT_FALSE(gelesen.lese_binaer(datei)) << laenge;
        std::fclose(datei);
        EXPECT_EQ(voll(gelesen), "01.02.2000 03:04:05.006") << laenge;
    }
}

TEST(CZeitVDN, ProtokollNachricht)
{
    o2_zevav::MCZeitVDN nachricht;
    // Unlike the binary form, the message carries the milliseconds.
    zeit(5, 3, 2024, 7, 8, 9, 123).schreibe_message(nachricht);
    EXPECT_EQ(nachricht.ftag(), 5);
    EXPECT_EQ(nachricht.fmonat(), 3);
    EXPECT_EQ(nachricht.fjahr(), 2024);
    EXPECT_EQ(nachricht.fmillisek(), 123);

    o2_zevav::MCZeitVDN kopie;
    ASSERT_TRUE(kopie.ParseFromString(nachricht.SerializeAsString()));
    CZeitVDN gelesen = zeit(1, 1, 1, 1, 1, 1, 1);
    gelesen.lese_message(kopie);
    EXPECT_EQ(voll(gelesen), "05.03.2024 07:08:09.123");

    // Fields never set read 0.
    gelesen.lese_message(o2_zevav::MCZeitVDN());
    EXPECT_TRUE(gelesen == CZeitVDN());
    EXPECT_FALSE(gelesen != CZeitVDN());
}
