/*
 * Computes with dates and times held as plain numbers or as compact texts, 8 characters for year,
 * month and day and up to 6 for the time. The weekday calculation is the base: it yields the
 * clock-change days, these give days of 23 or 25 hours, and the second arithmetic and hour indices
 * build on those lengths. On a 25-hour day hour 2 occurs twice, written 2A for the first pass and
 * 2B for the second, with a flag of 1 or 0 in numeric form. The year calendar first creates its
 * days and then marks holidays, partly by counting from Easter.
 */
#include "foundation/core/time/ckalender.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/core/textwert.h"
#include "foundation/core/time/ckalendertag.h"
#include "foundation/core/zahlformat.h"

#include <cmath>
#include <ctime>
#include <cstdlib>

ORV_KLASSE_DEF(CKalender, CObjekt)

namespace {

// Two digits with leading zero.
std::string zwei_stellen(const int& wert)
{
    return itoa_mit_nullen(static_cast<unsigned int>(wert), 2);
}

std::string teil(const std::string& text, std::string::size_type pos, std::string::size_type n)
{
    // A text that is too short yields an empty part instead of an exception from substr;
    // string_zu_int turns that part into 99999999.
    if (pos >= text.size())
        return std::string();
    return text.substr(pos, n);
}

bool monat_gueltig(const int& monat)
{
    return monat >= 1 && monat <= 12;
}

}  // namespace

void CKalender::ausgabe(std::ostream&) const {}

bool CKalender::ist_schaltjahr(const int& jahr)
{
    // 2000 is a leap year through this test; 1900 fails both tests and 2024 passes the second.
    if (jahr > 1582 && jahr % 400 == 0)
        return true;
    return jahr % 100 != 0 && jahr % 4 == 0;
}

// Gives 1 for Sunday up to 7 for Saturday. For 1 January 2000 the day number is 2451545, (2451545
// + 1) % 7 is 6, and the result is 7, a Saturday.
int CKalender::bestimme_wochentag(const int& tag, const int& monat, const int& jahr)
{
    // Year -1 is followed directly by year 1, so 0 is refused, and negative years are moved up by
    // one below to count without a gap.
    if (jahr == 0)
        throw CFehler(E_FATALER_FEHLER, klassen_id(), "bestimme_wochentag",
                      uebersetze(CString("Es gibt kein Jahr Null"), CObjekt::klassen_id()).std_string());

    // Julian day number, Gregorian from 15 October 1582 on.
    int jy = jahr < 0 ? jahr + 1 : jahr;
    int jm;
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of the counted year.
    if (monat > 2) {
        jm = monat + 1;
    } else {
        jy = jy - 1;
        jm = monat + 13;
    }
    long long jd = static_cast<long long>(std::floor(365.25 * jy))
                   + static_cast<long long>(std::floor(30.6001 * jm)) + tag + 1720995;
    const unsigned int grenze = 15 + 31 * (10 + 12 * 1582);
    // With 31 steps for a month and 12 months for a year, a date in a positive year becomes one
    // ordered number that can be compared with the changeover day.
    if (static_cast<unsigned int>(tag + 31 * (monat + 12 * jahr)) >= grenze) {
        const int ja = static_cast<int>(0.01 * jy);
        jd = jd + 2 - ja + static_cast<int>(0.25 * ja);
    }
    long long rest = (jd + 1) % 7;
    // The remainder of a negative day number is negative in C++; adding 7 brings it back to 0 to
    // 6.
    if (rest < 0)
        rest += 7;
    return static_cast<int>(rest) + 1;
}

unsigned int CKalender::gib_tage_im_monat(const int& monat, const int& jahr)
{
    switch (monat) {
    case 2:
        return ist_schaltjahr(jahr) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    // An invalid month has 0 days, which a loop stepping through months can't get past;
    // addiere_tage therefore tests the month first.
    default:
        return 0;
    }
}

namespace {

// The three tables start with Sunday to match the weekday numbers 1 to 7 of bestimme_wochentag.
// The digit table translates to the count from Monday, in which Sunday is 7.
const char* const WOCHENTAG_NAME[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                      "Donnerstag", "Freitag", "Samstag"};
const char* const WOCHENTAG_KURZ[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const WOCHENTAG_ZIFFER[] = {"7", "1", "2", "3", "4", "5", "6"};

}  // namespace

std::string CKalender::gib_wochentag_name(const int& wochentag)
{
    if (wochentag < 1 || wochentag > 7)
        return "???";
    return WOCHENTAG_NAME[wochentag - 1];
}

std::string CKalender::gib_wochentag_kurz(const int& wochentag)
{
    if (wochentag < 1 || wochentag > 7)
        return "??";
    return WOCHENTAG_KURZ[wochentag - 1];
}

std::string CKalender::gib_wochentag_ziffer(const int& wochentag)
{
    if (wochentag < 1 || wochentag > 7)
        return "?";
    return WOCHENTAG_ZIFFER[wochentag - 1];
}

std::string CKalender::gib_monatsname(const int& monat, const bool& mit_umlaut)
{
    static const char* const NAME[] = {"Januar", "Februar", "",         "April",
                                       "Mai",    "Juni",    "Juli",     "August",
                                       "September", "Oktober", "November", "Dezember"};
    if (monat < 1 || monat > 12)
        return "???";
    // March has an empty slot in the table because its spelling depends on mit_umlaut.
    if (monat == 3)
        return mit_umlaut ? "März" : "Maerz";
    return NAME[monat - 1];
}

// Accepts any beginning of a weekday name from two letters on, in either case: "do" and "Donners"
// both give 5. Two letters are enough to tell the seven names apart.
unsigned int CKalender::gib_wochentag_nummer(const std::string& text)
{
    if (text.size() < 2)
        return NICHT_GESETZT;
    const std::string gross = in_grossbuchstaben(text);
    static const int REIHENFOLGE[] = {2, 3, 4, 5, 6, 7, 1};
    for (int nummer : REIHENFOLGE) {
        const std::string name = WOCHENTAG_NAME[nummer - 1];
        if (text.size() > name.size())
            continue;
        if (gross == in_grossbuchstaben(name.substr(0, text.size())))
            return static_cast<unsigned int>(nummer);
    }
    return NICHT_GESETZT;
}

bool CKalender::ist_sommerzeitbeginn(const int& tag, const int& monat, const int& jahr)
{
    if (jahr <= 1980)
        return false;
    // Finds the last Sunday in March. If the 31st is a Sunday (1), 32 - 1 gives the 31st; if it is
    // a Saturday (7), the 25th. In 2023 it is a Friday (6), so the change is on the 26th. The test
    // tag > 24 spares the weekday calculation on earlier days.
    return monat == 3 && tag > 24 && tag == 32 - bestimme_wochentag(31, 3, jahr);
}

bool CKalender::ist_winterzeitbeginn(const int& tag, const int& monat, const int& jahr)
{
    if (jahr <= 1980)
        return false;
    // Up to 1995 the change back is on the last Sunday in September, counted from the 30th and so
    // between the 24th and the 30th. Later years use the last Sunday in October.
    if (jahr <= 1995)
        return monat == 9 && tag > 23 && tag == 31 - bestimme_wochentag(30, 9, jahr);
    return monat == 10 && tag > 24 && tag == 32 - bestimme_wochentag(31, 10, jahr);
}

int CKalender::gib_stunden_des_tages(const int& tag, const int& monat, const int& jahr)
{
    if (ist_sommerzeitbeginn(tag, monat, jahr))
        return 23;
    if (ist_winterzeitbeginn(tag, monat, jahr))
        return 25;
    return 24;
}

// Turns day.month.year into the compact form and fills missing parts from the defaults: "3.4.24"
// gives "20240403", "2024" gives "20240101" and an empty text "00010101".
std::string CKalender::normiere_datum(const std::string& text)
{
    std::string tag = "01";
    std::string monat = "01";
    std::string jahr = "0001";
    std::string rest = text;

    // The search starts at the second character, so the part before the dot is never empty.
    std::string::size_type pos = rest.find('.', 1);
    if (!rest.empty() && pos != std::string::npos) {
        tag = rest.substr(0, pos);
        if (tag.size() < 2)
            tag = "0" + tag;
        rest = rest.substr(pos + 1);
        pos = rest.empty() ? std::string::npos : rest.find('.', 1);
        if (pos != std::string::npos) {
            monat = rest.substr(0, pos);
            if (monat.size() < 2)
                monat = "0" + monat;
            rest = rest.substr(pos + 1);
        }
    }
    if (!rest.empty()) {
        jahr = rest;
        if (jahr.size() < 2)
            jahr = "0" + jahr;
        // A year of one or two digits is placed in the 2000s; "5" has already become "05" and ends
        // as "2005".
        if (jahr.size() < 4)
            jahr = "20" + jahr;
    }
    return jahr + monat + tag;
}

void CKalender::zerlege_datum(const std::string& text, int& tag, int& monat, int& jahr)
{
    // Missing parts come back as 99999999: "202404" yields year 2024 and month 4, but no set day.
    jahr = string_zu_int(teil(text, 0, 4), nullptr);
    monat = string_zu_int(teil(text, 4, 2), nullptr);
    tag = string_zu_int(teil(text, 6, 2), nullptr);
}

std::string CKalender::bilde_datum(const int& tag, const int& monat, const int& jahr)
{
    return itoa_mit_nullen(static_cast<unsigned int>(jahr), 4) + zwei_stellen(monat)
           + zwei_stellen(tag);
}

std::string CKalender::iso_datum_kompakt(const std::string& text)
{
    // The separators at positions 4 and 7 are skipped without being tested: "2024-03-31" gives
    // "20240331".
    if (text.size() < 10)
        return std::string();
    return text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2);
}

// Turns hour:minute:second into six characters, with "00" for missing parts: "8:5" gives "080500".
// Letters pass unchanged, so "2A:15" keeps its mark as "2A1500".
std::string CKalender::normiere_zeit(const std::string& text)
{
    std::string teile[3] = {"00", "00", "00"};
    std::string rest = text;
    for (int i = 0; i < 2; ++i) {
        if (rest.empty())
            break;
        // A colon at the front means an empty part, which keeps "00" and still uses up its turn:
        // ":30" becomes "003000".
        if (rest[0] == ':') {
            rest = rest.substr(1);
            continue;
        }
        const std::string::size_type pos = rest.find(':');
        if (pos == std::string::npos) {
            teile[i] = rest;
            rest.clear();
        } else {
            teile[i] = rest.substr(0, pos);
            rest = rest.substr(pos + 1);
        }
        if (teile[i].size() < 2)
            teile[i] = "0" + teile[i];
    }
    if (!rest.empty()) {
        teile[2] = rest;
        if (teile[2].size() < 2)
            teile[2] = "0" + teile[2];
    }
    return teile[0] + teile[1] + teile[2];
}

void CKalender::zerlege_zeit(const std::string& text, int& stunde, int& minute, int& sekunde)
{
    stunde = string_zu_int(teil(text, 0, 2), nullptr);
    minute = string_zu_int(teil(text, 2, 2), nullptr);
    // Seconds may be absent and then count as 0, while a missing hour or minute comes back as
    // 99999999.
    sekunde = text.size() > 4 ? string_zu_int(teil(text, 4, 2), nullptr) : 0;
}

std::string CKalender::iso_zeit_kompakt(const std::string& text)
{
    const std::string::size_type n = text.size();
    // The fixed positions follow an ISO date, one separator and the time. The three lengths are
    // those of a text that ends after the seconds, the minutes or the hour.
    if (n >= 19)
        return text.substr(11, 2) + text.substr(14, 2) + text.substr(17, 2);
    if (n >= 16)
        return text.substr(11, 2) + text.substr(14, 2) + "00";
    if (n >= 13)
        return text.substr(11, 2) + "0000";
    return std::string();
}

void CKalender::addiere_tage(const int& tage, int& tag, int& monat, int& jahr)
{
    // A month outside 1 to 12 has no days: stepping could never end.
    if (!monat_gueltig(monat))
        return;
    if (tage > 0) {
        tag += tage;
        int laenge;
        // The length is fetched anew in each round because month and year have moved on. 31
        // December plus 1 is day 32; taking off 31 leaves 1 January of the next year.
        while (tag > (laenge = static_cast<int>(gib_tage_im_monat(monat, jahr)))) {
            tag -= laenge;
            if (monat == 12) {
                monat = 1;
                ++jahr;
            } else {
                ++monat;
            }
        }
    } else {
        int a = tag + tage;
        // Going back, the month changes before its length is added, since the missing days belong
        // to the earlier month: 1 March 2024 minus 1 gives 0, and 0 + 29 is 29 February.
        while (a <= 0) {
            if (monat == 1) {
                monat = 12;
                --jahr;
            } else {
                --monat;
            }
            a += static_cast<int>(gib_tage_im_monat(monat, jahr));
        }
        tag = a;
    }
}

void CKalender::naechster_tag(int& tag, int& monat, int& jahr)
{
    addiere_tage(1, tag, monat, jahr);
}

void CKalender::vorheriger_tag(int& tag, int& monat, int& jahr)
{
    addiere_tage(-1, tag, monat, jahr);
}

void CKalender::gib_heute(int& tag, int& monat, int& jahr)
{
    const time_t jetzt = time(nullptr);
    struct tm lokal {};
    localtime_r(&jetzt, &lokal);
    tag = lokal.tm_mday;
    // tm_mon counts from 0 and tm_year from 1900.
    monat = lokal.tm_mon + 1;
    jahr = lokal.tm_year + 1900;
}

void CKalender::bestimme_ostern(int& tag, int& monat, const int& jahr)
{
    // Gauss's formula (Lichtenberg); S may be negative, so signed arithmetic.
    const long long y = static_cast<unsigned int>(jahr);
    const long long k = y / 100;
    const long long m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;
    const long long s = 2 - (3 * k + 3) / 4;
    const long long a = y % 19;
    const long long d = (19 * a + m) % 30;
    // r moves the full moon back by one day when d is 29, or when d is 28 and a is at least 11.
    const long long r = d / 29 + (d / 28 - d / 29) * (a / 11);
    const long long og = 21 + d - r;
    const long long sz = 7 - (y + y / 4 + s) % 7;
    // og is the full moon limit and sz the first Sunday in March, both as days of March. oe lies
    // between 1 and 7, so Easter falls strictly after the limit.
    const long long oe = 7 - (og - sz) % 7;
    const long long os = og + oe;
    // os counts on beyond the end of March. For 2024 og is 25, sz 3 and oe 6, so os is 31 and
    // Easter is 31 March; for 2025 os is 51, which is 20 April.
    if (os <= 31) {
        tag = static_cast<int>(os);
        monat = 3;
    } else {
        tag = static_cast<int>(os - 31);
        monat = 4;
    }
}

// ---------------------------------------------------------------------------
// Times with the repeated hour

void CKalender::zerlege_zeit_sz(const std::string& text, int& stunde, int& minute, int& sekunde,
                                int& sommerzeit)
{
    // Upper case makes "2a" and "2A" equal. An hour without a letter leaves the flag not set, even
    // when it is 2, because the text doesn't tell which pass is meant.
    const std::string kopf = in_grossbuchstaben(teil(text, 0, 2));
    if (kopf == "2A") {
        stunde = 2;
        sommerzeit = 1;
    } else if (kopf == "2B") {
        stunde = 2;
        sommerzeit = 0;
    } else {
        sommerzeit = NICHT_GESETZT;
        stunde = string_zu_int(teil(text, 0, 2), nullptr);
    }
    minute = string_zu_int(teil(text, 2, 2), nullptr);
    sekunde = text.size() > 4 ? string_zu_int(teil(text, 4, 2), nullptr) : 0;
}

std::string CKalender::bilde_zeit_sz(const int& stunde, const int& minute, const int& sekunde,
                                     const int& sommerzeit)
{
    std::string text;
    // The letter is written only for hour 2 with a set flag, so zerlege_zeit_sz can read the
    // result back.
    if (sommerzeit == NICHT_GESETZT || stunde != 2)
        text = zwei_stellen(stunde);
    else
        text = sommerzeit == 1 ? "2A" : "2B";
    return text + zwei_stellen(minute) + zwei_stellen(sekunde);
}

// Gives 1 when the first time is earlier, 0 when it is later and NICHT_GESETZT when both are
// equal; the result can't be used as a plain yes/no value.
int CKalender::vergleiche_zeitpunkte(const int& tag1, const int& monat1, const int& jahr1,
                                     const int& stunde1, const int& minute1, const int& sekunde1,
                                     const int& sommerzeit1, const int& tag2, const int& monat2,
                                     const int& jahr2, const int& stunde2, const int& minute2,
                                     const int& sekunde2, const int& sommerzeit2)
{
    const int a[] = {jahr1, monat1, tag1, stunde1, minute1, sekunde1};
    const int b[] = {jahr2, monat2, tag2, stunde2, minute2, sekunde2};
    for (int i = 0; i < 6; ++i) {
        // At index 4 date and hour are known to be equal, so the pass must decide before the
        // minutes do: 2A50 is earlier than 2B10. If either flag is not set, the minutes alone
        // decide.
        if (i == 4 && stunde1 == 2 && stunde2 == 2 && sommerzeit1 != NICHT_GESETZT
            && sommerzeit2 != NICHT_GESETZT && sommerzeit1 != sommerzeit2) {
            if (sommerzeit1 == 1)
                return 1;
            if (sommerzeit2 == 1)
                return 0;
        }
        // As unsigned numbers, negative values sort after all valid ones.
        const unsigned int ua = static_cast<unsigned int>(a[i]);
        const unsigned int ub = static_cast<unsigned int>(b[i]);
        if (ua < ub)
            return 1;
        if (ua > ub)
            return 0;
    }
    return NICHT_GESETZT;
}

int CKalender::vergleiche_zeitpunkte(const std::string& datum1, const std::string& zeit1,
                                     const std::string& datum2, const std::string& zeit2)
{
    int t1, m1, j1, h1, mi1, s1, f1;
    int t2, m2, j2, h2, mi2, s2, f2;
    zerlege_datum(datum1, t1, m1, j1);
    zerlege_zeit_sz(zeit1, h1, mi1, s1, f1);
    zerlege_datum(datum2, t2, m2, j2);
    zerlege_zeit_sz(zeit2, h2, mi2, s2, f2);
    return vergleiche_zeitpunkte(t1, m1, j1, h1, mi1, s1, f1, t2, m2, j2, h2, mi2, s2, f2);
}

bool CKalender::ist_frueher(const std::string& datum1, const std::string& zeit1,
                            const std::string& datum2, const std::string& zeit2)
{
    // The comparison with 1 matters: for equal times the result is NICHT_GESETZT, which would
    // count as true in a plain test.
    return vergleiche_zeitpunkte(datum1, zeit1, datum2, zeit2) == 1;
}

bool CKalender::ist_spaeter(const std::string& datum1, const std::string& zeit1,
                            const std::string& datum2, const std::string& zeit2)
{
    return vergleiche_zeitpunkte(datum1, zeit1, datum2, zeit2) == 0;
}

// Moves a time by real elapsed seconds, forward or back, and corrects date, hour and pass across
// clock changes. Minutes and seconds must come in between 0 and 59, since each carry is applied
// once.
void CKalender::addiere_sekunden(const int& sekunden, int& tag, int& monat, int& jahr,
                                 int& stunde, int& minute, int& sekunde, int& sommerzeit)
{
    int& h = stunde;
    int& f = sommerzeit;
    int laenge = gib_stunden_des_tages(tag, monat, jahr);

    // The flag has a meaning only in hour 2 of a 25-hour day. It is cleared elsewhere, even when
    // nothing is added.
    if (h != 2 || laenge != 25)
        f = NICHT_GESETZT;
    // Hour 2 doesn't exist on the 23-hour day and is read as 3.
    if (h == 2 && laenge == 23)
        h = 3;
    if (sekunden == 0)
        return;

    // Widening before the negation matters for the smallest int, whose positive value doesn't fit
    // into int. 5400 seconds split into 0 seconds, 30 minutes and 1 hour.
    const long long betrag = sekunden < 0 ? -static_cast<long long>(sekunden) : sekunden;
    const int s = static_cast<int>(betrag % 60);
    int m = static_cast<int>((betrag / 60) % 60);
    long long stunden = betrag / 3600;

    if (sekunden > 0) {
        sekunde += s;
        if (sekunde > 59) {
            sekunde -= 60;
            m += 1;
        }
        minute += m;
        if (minute > 59) {
            minute -= 60;
            stunden += 1;
        }
        // Without a full hour to add, the clock stays in the same pass, so hour and flag remain as
        // they are.
        if (stunden == 0)
            return;
        const int hh = static_cast<int>(stunden);

        if (laenge == 25) {
            // From here the sum first counts real hours, in which 2 is 2A, 3 is 2B and 4 is three
            // o'clock. 01:30 plus 2 hours gives 3 and becomes 2B30; plus 3 hours gives 4 and
            // becomes 03:30. A start after the first pass has the extra hour behind it and adds
            // directly.
            if (h < 2 || (h == 2 && f == 1)) {
                h += hh;
                if (h == 2) {
                    f = 1;
                } else if (h == 3) {
                    h = 2;
                    f = 0;
                } else if (h > 3) {
                    h -= 1;
                    f = NICHT_GESETZT;
                }
            } else {
                h += hh;
            }
            if (h != 2)
                f = NICHT_GESETZT;
        } else if (laenge == 23) {
            // Only a start before the gap can cross it: 1 + 1 gives 2, which is moved to 3.
            if (h < 3) {
                h += hh;
                if (h > 1)
                    h += 1;
            } else {
                h += hh;
            }
            f = NICHT_GESETZT;
        } else {
            h += hh;
            f = NICHT_GESETZT;
        }

        // h is a clock hour here, so midnight is 24 whatever the day's length. The rest is then a
        // count of real hours into the next day and must be adapted to that day's own clock
        // change, which can take it past 23 again.
        while (h > 23) {
            h -= 24;
            naechster_tag(tag, monat, jahr);
            f = NICHT_GESETZT;
            laenge = gib_stunden_des_tages(tag, monat, jahr);
            if (laenge == 25) {
                if (h == 2) {
                    f = 1;
                } else if (h == 3) {
                    h = 2;
                    f = 0;
                } else if (h > 3) {
                    h -= 1;
                }
            } else if (laenge == 23) {
                if (h > 1)
                    h += 1;
            }
        }
    } else {
        if (sekunde < s) {
            // Borrowing a minute can raise m to 60; the minute step below then adds 0 and borrows
            // an hour, which is still right.
            sekunde += 60 - s;
            m += 1;
        } else {
            sekunde -= s;
        }
        if (minute < m) {
            minute += 60 - m;
            stunden += 1;
        } else {
            minute -= m;
        }
        if (stunden == 0)
            return;
        int g = h - static_cast<int>(stunden);

        if (laenge == 25) {
            if (h < 2 || (h == 2 && f == 1)) {
                // Before or in the first pass: the hours count as usual.
                if (g != 2)
                    f = NICHT_GESETZT;
            } else {
                // A start in the second pass or later has the extra hour in its way. From 3
                // o'clock, one hour back is 2B, two hours give g = 1 and become 2A, and three
                // hours give g = 0 and become 1.
                if (g < 1) {
                    g += 1;
                } else if (g == 1) {
                    g = 2;
                    f = 1;
                } else {
                    f = 0;
                }
                if (g != 2)
                    f = NICHT_GESETZT;
            }
        } else if (laenge == 23) {
            // Crossing the gap backwards skips hour 2: 3 - 1 gives 2, which becomes 1.
            if (h >= 3 && g < 3)
                g -= 1;
            f = NICHT_GESETZT;
        } else {
            f = NICHT_GESETZT;
        }

        // g is now a number of real hours before midnight, so the previous day's true length is
        // added, unlike the fixed 24 going forward. With g = -1 a 25-hour day gives 24 and then
        // 23, and a 23-hour day gives 22 and then 23. While g stays negative, none of the
        // corrections applies.
        while (g < 0) {
            vorheriger_tag(tag, monat, jahr);
            laenge = gib_stunden_des_tages(tag, monat, jahr);
            g += laenge;
            f = NICHT_GESETZT;
            if (laenge == 25) {
                if (g == 2) {
                    f = 1;
                } else if (g == 3) {
                    g = 2;
                    f = 0;
                } else if (g > 3) {
                    g -= 1;
                }
            } else if (laenge == 23) {
                if (g > 1)
                    g += 1;
            }
        }
        h = g;
    }
}

namespace {

// Numbers the hours of a day by elapsed time, from 0. With herbst set on a 25-hour day, 2A is 2,
// 2B is 3 and 3 o'clock is 4; with fruehjahr set on a 23-hour day, 3 o'clock is 2. Otherwise the
// clock hour is the index. The minute is handed back for the quarter-hour index.
int stundenindex(const std::string& datum, const std::string& zeit, const bool& fruehjahr,
                 const bool& herbst, int& minute)
{
    int laenge = 24;
    if (fruehjahr || herbst) {
        int tag, monat, jahr;
        CKalender::zerlege_datum(datum, tag, monat, jahr);
        laenge = CKalender::gib_stunden_des_tages(tag, monat, jahr);
    }
    int stunde, sekunde, sommerzeit;
    CKalender::zerlege_zeit_sz(zeit, stunde, minute, sekunde, sommerzeit);
    if (laenge == 25 && herbst)
        return (stunde > 2 || sommerzeit == 0) ? stunde + 1 : stunde;
    if (laenge == 23 && fruehjahr)
        return stunde > 2 ? stunde - 1 : stunde;
    return stunde;
}

}  // namespace

int CKalender::gib_viertelstundenindex(const std::string& datum, const std::string& zeit,
                                       const bool& beachte_sommerzeitbeginn,
                                       const bool& beachte_winterzeitbeginn)
{
    int minute = 0;
    const int index = stundenindex(datum, zeit, beachte_sommerzeitbeginn,
                                   beachte_winterzeitbeginn, minute);
    // 23:45 gives 4 * 23 + 3 = 95 on a normal day, 99 on a 25-hour day and 91 on a 23-hour day, if
    // the matching switch is on.
    return 4 * index + minute / 15;
}

int CKalender::gib_stundenindex(const std::string& datum, const std::string& zeit,
                                const bool& beachte_sommerzeitbeginn,
                                const bool& beachte_winterzeitbeginn)
{
    int minute = 0;
    return stundenindex(datum, zeit, beachte_sommerzeitbeginn, beachte_winterzeitbeginn,
                        minute);
}

// ---------------------------------------------------------------------------
// Year calendar

void CKalender::erzeuge_jahreskalender(TJahreskalender& kalender, const int& jahr)
{
    // Changes the count from Sunday = 1 to Monday = 1 and Sunday = 7.
    int w = bestimme_wochentag(1, 1, jahr) - 1;
    if (w == 0)
        w = 7;
    // Week 1 is the one holding the year's first Thursday. If 1 January is a Friday or later, the
    // days before the first Monday get week 0.
    int k = w <= 4 ? 1 : 0;

    int tag = 1;
    int monat = 1;
    int j = jahr;
    while (j == jahr) {
        CKalenderTag* eintrag = new CKalenderTag(tag, monat, j);
        eintrag->fiso_wochentag = w;
        eintrag->fkalenderwoche = k;
        eintrag->fart = (w == 6 || w == 7) ? 1 : 0;
        kalender[static_cast<unsigned int>(monat)][static_cast<unsigned int>(tag)] = eintrag;

        addiere_tage(1, tag, monat, j);
        ++w;
        if (w > 7) {
            w = 1;
            ++k;
            // tag is already the new Monday. From 29 December on, its week has most of its days in
            // the next year and is week 1, as on 30 December 2024; Monday 28 December 2020 stays
            // in week 53.
            if (k > 52 && tag > 28)
                k = 1;
        }
    }

    // Takes day before month, the reverse of the calendar's own indexing. The loop above must have
    // created the entries, because the result is used without a test.
    auto eintrag = [&kalender](int t, int m) -> CKalenderTag* {
        return kalender[static_cast<unsigned int>(m)][static_cast<unsigned int>(t)];
    };

    eintrag(1, 1)->setze_feiertag(" Neujahr", 1);
    eintrag(6, 1)->setze_feiertag(" Heilige Drei Könige", 1);
    eintrag(1, 5)->setze_feiertag(" Maifeiertag", 1);
    eintrag(3, 10)->setze_feiertag(" Tag der dt. Einheit", 1);
    eintrag(1, 11)->setze_feiertag(" Allerheiligen", 1);
    eintrag(24, 12)->setze_feiertag(" Heiligabend", 2);
    eintrag(25, 12)->setze_feiertag(" 1. Weihnachtsfeiertag", 1);
    eintrag(26, 12)->setze_feiertag(" 2. Weihnachtsfeiertag", 1);
    eintrag(31, 12)->setze_feiertag(" Silvester", 2);

    int ostertag, ostermonat;
    bestimme_ostern(ostertag, ostermonat, jahr);
    struct Schritt {
        int tage;
        const char* name;
        int art;
    };
    // Each step counts from the day before it in the table, not from Easter: Ascension Day is -2 +
    // 3 + 38 = 39 days after Easter and Whit Sunday 39 + 1 + 9 = 49. Inserting or removing an
    // entry shifts those behind it.
    static const Schritt VON_OSTERN[] = {
        {-2, " Karfreitag", 1},         {3, " Ostermontag", 1},
        {38, " Christi Himmelfahrt", 1}, {1, " Brückentag", 3},
        {9, " Pfingstsonntag", 1},      {1, " Pfingstmontag", 1},
        {10, " Fronleichnam", 1},       {1, " Brückentag", 3},
    };
    static const Schritt VOR_OSTERN[] = {
        {-48, " Rosenmontag", 0}, {1, " Fastnacht", 0}, {1, " Aschermittwoch", 0}};
    for (const Schritt* folge : {VON_OSTERN, VOR_OSTERN}) {
        // In the list the tables are mere pointers without a length, so these counts must be kept
        // in step with the tables.
        const int anzahl = folge == VON_OSTERN ? 8 : 3;
        // Each table starts again from Easter. For 2024 the second one goes from 31 March back 48
        // days to 12 February.
        int t = ostertag, m = ostermonat, jj = jahr;
        for (int i = 0; i < anzahl; ++i) {
            addiere_tage(folge[i].tage, t, m, jj);
            eintrag(t, m)->setze_feiertag(folge[i].name, folge[i].art);
        }
    }

    // Day of Repentance and Prayer: the Wednesday before 23 November.
    for (int t = 16; t <= 22; ++t) {
        CKalenderTag* e = eintrag(t, 11);
        // Seven consecutive days hold exactly one Wednesday. Only the name is extended, so fart
        // keeps its value.
        if (e->fiso_wochentag == 3) {
            e->fname += " Buss- und Bettag";
            break;
        }
    }

    int sonntage = 0;
    for (int t = 1; t <= 31; ++t) {
        CKalenderTag* e = eintrag(t, 5);
        // The order of the conditions matters: sonntage must rise on Sundays only, so that the
        // second one is found.
        if (e->fiso_wochentag == 7 && ++sonntage == 2) {
            e->fname += " Muttertag";
            break;
        }
    }

    // The first Advent Sunday lies between 27 November and 3 December. If November has none, the
    // count starts at 0 and the first Sunday in December becomes number 1, as in 2024.
    int advent = 0;
    for (int t = 27; t <= 30; ++t) {
        CKalenderTag* e = eintrag(t, 11);
        if (e->fiso_wochentag == 7) {
            advent = 1;
            e->fname += " 1. Advent";
            break;
        }
    }
    for (int t = 1; t <= 31 && advent < 4; ++t) {
        CKalenderTag* e = eintrag(t, 12);
        if (e->fiso_wochentag == 7) {
            ++advent;
            // Appending keeps a name the day already has, which matters when the fourth Sunday is
            // 24 December.
            e->fname += " " + itoa(advent, 0) + ". Advent";
        }
    }

    // Has to follow the holiday entries: only days still at 0 become 3, the value also given to
    // the days named "Brückentag", while weekends keep their 1.
    for (int t = 27; t <= 31; ++t) {
        CKalenderTag* e = eintrag(t, 12);
        if (e->fart == 0)
            e->fart = 3;
    }
}
