/*
 * Holds a point in time or a time span in one set of fields and converts it to and from text, C
 * library times and hours of the year. A calendar value has month and day set, while a span leaves
 * both 0 and counts hours within a fixed 8760-hour year. Subtraction first brings calendar values
 * into that hour form and then borrows from the small units up to the years. Separate functions
 * read single parts out of a text without building an object. Plain calendar questions go to
 * CKalender, and a process-wide start mark serves the run time measurement.
 */
#include "foundation/core/time/czeit.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/textwert.h"
#include "foundation/core/time/ckalender.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/meldung.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>

ORV_KLASSE_DEF(CZeit, CObjekt)

namespace {

// Hours of the months of the fixed 8760-hour year.
const int MONATSSTUNDEN[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
// Must stay the sum of MONATSSTUNDEN (7 * 744 + 672 + 4 * 720), because the hour carry and the
// month search both rely on it.
const int JAHRESSTUNDEN = 8760;

// Gives an empty text when pos lies at or behind the end, where substr would throw for a pos
// beyond the size. A part cut off by the end comes back shorter than n.
std::string teil(const std::string& text, std::string::size_type pos, std::string::size_type n)
{
    if (pos >= text.size())
        return std::string();
    return text.substr(pos, n);
}

std::string uebersetzt(const char* text)
{
    return uebersetze(CString(text), CObjekt::klassen_id()).std_string();
}

// Never returns, so callers may use the positions they searched for right after their check
// without another branch. methode names the caller in the error.
[[noreturn]] void wirf_umwandlungsfehler(const char* methode, const std::string& text)
{
    CString meldungstext = uebersetze(CString("Datumsumwandlung von %1 nicht möglich"),
                                      CObjekt::klassen_id());
    meldungstext.arg(CString(text));
    throw CFehler(E_FATALER_FEHLER, CZeit::klassen_id(), methode, meldungstext.std_string());
}

// Replaces a value outside 0 to max by zeros of the same width, so the columns of the text stay
// fixed: month 13 with max 12 gives "00".
std::string feld(const int& wert, const int& max, const int& breite)
{
    if (wert < 0 || wert > max)
        return std::string(static_cast<std::string::size_type>(breite), '0');
    return itoa_mit_nullen(static_cast<unsigned int>(wert), breite);
}

// Milliseconds of the monotonic clock at the last starte_zeitmessung.
std::atomic<long long>& zeitmessung_start()
{
    static std::atomic<long long> start{0};
    return start;
}

// Uses the steady clock, which does not jump when the system time is changed, so differences
// between two readings are never negative.
long long monotone_millisekunden()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CZeit::CZeit()
    : fjahr(0), fmonat(0), ftag(0), fstunde(0), fminute(0), fsekunde(0), fwochentag(0),
      ftag_im_jahr(0), fmikrosekunden(0.0)
{
}

// Takes the parts as they are, without carry or range check; 75 seconds stay 75 here, unlike in
// the setze_zeit that takes numbers.
CZeit::CZeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int mikrosekunden)
    : fjahr(jahr), fmonat(monat), ftag(tag), fstunde(stunde), fminute(minute), fsekunde(sekunde),
      fwochentag(0), ftag_im_jahr(0), fmikrosekunden(mikrosekunden)
{
}

CZeit::CZeit(const CZeit& andere) = default;
CZeit& CZeit::operator=(const CZeit& andere) = default;
CZeit::~CZeit() = default;

// Leaves out a year of 0 and microseconds of 0, which keeps short spans readable. Month and day
// are not written, even for a calendar value.
void CZeit::ausgabe(std::ostream& os) const
{
    if (fjahr != 0)
        os << uebersetzt("Jahr: ") << fjahr << "   ";
    os << uebersetzt("Zeit: ") << fstunde << " : " << fminute << " : " << fsekunde;
    if (fmikrosekunden != 0)
        os << "   " << fmikrosekunden << uebersetzt(" Mikrosek.");
}

int CZeit::gib_jahr() const { return fjahr; }

// A calendar value returns its month from 1 to 12. With month 0 the hours decide, and the result
// is the number of full months passed, from 0 to 11: 800 hours give 1.
int CZeit::gib_monat() const
{
    if (fmonat != 0)
        return fmonat;
    return conv_stunden_in_monat(fstunde);
}

int CZeit::gib_tag() const { return ftag; }
int CZeit::gib_stunde() const { return fstunde; }
int CZeit::gib_minute() const { return fminute; }
int CZeit::gib_sekunde() const { return fsekunde; }
int CZeit::gib_wochentag() const { return fwochentag; }
int CZeit::gib_tag_im_jahr() const { return ftag_im_jahr; }
double CZeit::gib_mikrosekunden() const { return fmikrosekunden; }

// Form 0 is the date, 1 the time, 4 the year-first form with checked fields; other numbers join
// date and time with " - ". That joined text, with a four-digit year, has its parts where form 2
// of setze_zeit looks for them.
std::string CZeit::gib_text(const int& form) const
{
    char puffer[64];
    switch (form) {
    case 0:
        std::snprintf(puffer, sizeof puffer, "%02d.%02d.%4d", ftag, fmonat, fjahr);
        return puffer;
    case 1:
        std::snprintf(puffer, sizeof puffer, "%02d:%02d:%02d", fstunde, fminute, fsekunde);
        return puffer;
    case 4:
        return feld(fjahr, 9999, 4) + "-" + feld(fmonat, 12, 2) + "-" + feld(ftag, 31, 2) + " "
               + feld(fstunde, 23, 2) + ":" + feld(fminute, 59, 2) + ":" + feld(fsekunde, 59, 2);
    default:
        return gib_text(0) + " - " + gib_text(1);
    }
}

// The C structure counts months from 0 and years from 1900, so March 2024 becomes tm_mon 2 and
// tm_year 124. Weekday and day of the year are left at 0, not computed.
struct tm CZeit::gib_tm() const
{
    struct tm t {};
    t.tm_sec = fsekunde;
    t.tm_min = fminute;
    t.tm_hour = fstunde;
    t.tm_mday = ftag;
    t.tm_mon = fmonat - 1;
    t.tm_year = fjahr - 1900;
    t.tm_wday = 0;
    t.tm_yday = 0;
    t.tm_isdst = 0;
    return t;
}

// Reads the fields as local time. mktime may normalise the structure it gets, but that is a local
// copy, so this object stays unchanged; it returns -1 for a time it cannot represent.
time_t CZeit::gib_time_t() const
{
    struct tm t = gib_tm();
    t.tm_isdst = -1;  // the C library decides on daylight saving time
    return mktime(&t);
}

void CZeit::setze_jetzt()
{
    const time_t jetzt = time(nullptr);
    struct tm lokal {};
    localtime_r(&jetzt, &lokal);
    fjahr = lokal.tm_year + 1900;
    fmonat = lokal.tm_mon + 1;
    ftag = lokal.tm_mday;
    fstunde = lokal.tm_hour;
    fminute = lokal.tm_min;
    fsekunde = lokal.tm_sec;
    // The C library counts weekdays from 0 = Sunday and days of the year from 0; adding 1 gives
    // the numbering CKalender uses for weekdays and makes January 1 day 1.
    fwochentag = lokal.tm_wday + 1;
    ftag_im_jahr = lokal.tm_yday + 1;
}

// Everything is cleared before the checks, so an unknown form or a text that is too short leaves
// an all-zero value behind after the warning, not the old time.
void CZeit::setze_zeit(const std::string& text, const int& form)
{
    fjahr = fmonat = ftag = fstunde = fminute = fsekunde = 0;
    fwochentag = ftag_im_jahr = 0;
    fmikrosekunden = 0.0;

    struct Stelle {
        int pos;
        int laenge;
    };
    struct Form {
        std::string::size_type mindestlaenge;
        Stelle jahr, monat, tag, stunde, minute, sekunde;
    };
    // A position of -1 marks a part the form does not contain; lies skips it and the field keeps
    // the 0 from the reset.
    static const Stelle KEINE = {-1, 0};
    // The index is the form number, so the order of the rows is fixed. Each row gives the minimum
    // length, then start and length of year, month, day, hour, minute and second.
    static const Form FORMEN[5] = {
        {10, {6, 4}, {3, 2}, {0, 2}, KEINE, KEINE, KEINE},
        {8, KEINE, KEINE, KEINE, {0, 2}, {3, 2}, {6, 2}},
        {19, {6, 4}, {3, 2}, {0, 2}, {13, 2}, {16, 2}, {19, 2}},
        {19, {6, 4}, {3, 2}, {0, 2}, {11, 2}, {14, 2}, {17, 2}},
        {19, {0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}},
    };

    if (form < 0 || form > 4) {
        meldung(E_WARNUNG, klassen_id(), "setze_zeit", uebersetzt("unbekanntes Zeit-Format"), 0);
        return;
    }
    const Form& f = FORMEN[form];
    if (text.size() < f.mindestlaenge) {
        CString meldungstext = uebersetze(CString("%1 ist keine Zeit oder im falschen Format"),
                                          CObjekt::klassen_id());
        meldungstext.arg(CString(text));
        meldung(E_WARNUNG, klassen_id(), "setze_zeit", meldungstext.std_string(), 0);
        return;
    }
    auto lies = [&text](const Stelle& s, int& ziel) {
        if (s.pos >= 0)
            ziel = string_zu_int(teil(text, static_cast<std::string::size_type>(s.pos),
                                      static_cast<std::string::size_type>(s.laenge)),
                                 nullptr);
    };
    lies(f.jahr, fjahr);
    lies(f.monat, fmonat);
    lies(f.tag, ftag);
    lies(f.stunde, fstunde);
    lies(f.minute, fminute);
    lies(f.sekunde, fsekunde);
}

// Builds a span and carries overflow upwards, so the order from microseconds to years matters.
// 3,700,000,000 microseconds become 3700 seconds, then 61 minutes and 40 seconds, and finally 1
// hour, 1 minute, 40 seconds. Negative parts are stored without any borrow.
void CZeit::setze_zeit(int jahre, int stunden, int minuten, int sekunden, double mikrosekunden)
{
    if (mikrosekunden < 1000000.0) {
        fmikrosekunden = mikrosekunden;
    } else {
        // The detour over long long cuts off the fraction, leaving whole seconds; 2,500,000 gives
        // 2 and a remainder of 500,000.
        const double millionen = static_cast<double>(static_cast<long long>(mikrosekunden / 1000000.0));
        fmikrosekunden = mikrosekunden - 1000000.0 * millionen;
        sekunden += static_cast<int>(millionen);
    }
    if (sekunden >= 60) {
        fsekunde = sekunden % 60;
        minuten += sekunden / 60;
    } else {
        fsekunde = sekunden;
    }
    if (minuten >= 60) {
        fminute = minuten % 60;
        stunden += minuten / 60;
    } else {
        fminute = minuten;
    }
    // 8760 hours already make a full year: they end up as 1 year and 0 hours, while 8759 stay as
    // hours.
    if (stunden > JAHRESSTUNDEN - 1) {
        fstunde = stunden % JAHRESSTUNDEN;
        jahre += stunden / JAHRESSTUNDEN;
    } else {
        fstunde = stunden;
    }
    fjahr = jahre;
    fmonat = ftag = fwochentag = ftag_im_jahr = 0;
}

void CZeit::aus_mikrosekunden(CZeit& ziel, const double& mikrosekunden)
{
    CZeit spanne;
    spanne.setze_zeit(0, 0, 0, 0, mikrosekunden);
    ziel = spanne;
}

// Like its siblings, replaces ziel completely, including any date it held. Larger units are filled
// by the carry, so 90 seconds become 1 minute and 30 seconds.
void CZeit::aus_sekunden(CZeit& ziel, const int& sekunden)
{
    CZeit spanne;
    spanne.setze_zeit(0, 0, 0, sekunden, 0.0);
    ziel = spanne;
}

void CZeit::aus_minuten(CZeit& ziel, const int& minuten)
{
    CZeit spanne;
    spanne.setze_zeit(0, 0, minuten, 0, 0.0);
    ziel = spanne;
}

void CZeit::aus_stunden(CZeit& ziel, const int& stunden)
{
    CZeit spanne;
    spanne.setze_zeit(0, stunden, 0, 0, 0.0);
    ziel = spanne;
}

void CZeit::aus_jahren(CZeit& ziel, const int& jahre)
{
    CZeit spanne;
    spanne.setze_zeit(jahre, 0, 0, 0, 0.0);
    ziel = spanne;
}

// Weekday and day of the year do not count, since setze_jetzt fills them but reading a text leaves
// them 0. The fields are compared as stored: a calendar date and the same moment as hour of the
// year are not equal.
bool CZeit::operator==(const CZeit& andere) const
{
    return fjahr == andere.fjahr && fmonat == andere.fmonat && ftag == andere.ftag
           && fstunde == andere.fstunde && fminute == andere.fminute
           && fsekunde == andere.fsekunde && fmikrosekunden == andere.fmikrosekunden;
}

bool CZeit::operator<(const CZeit& andere) const
{
    if (*this == andere)
        return false;
    // Ordered from the largest unit to the smallest; the first difference decides, and
    // microseconds count only when all six agree.
    const int a[] = {fjahr, fmonat, ftag, fstunde, fminute, fsekunde};
    const int b[] = {andere.fjahr, andere.fmonat, andere.ftag,
                     andere.fstunde, andere.fminute, andere.fsekunde};
    for (int i = 0; i < 6; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i];
    }
    return fmikrosekunden < andere.fmikrosekunden;
}

namespace {

// Calendar form (month, day and a year above 1900) into hour of the year.
bool in_jahresstunden(int& jahr, int& monat, int& tag, int& stunde)
{
    if (monat == 0 || tag == 0 || jahr <= 1900)
        return false;
    for (int m = 1; m < monat; ++m)
        tag += static_cast<int>(CKalender::gib_tage_im_monat(m, jahr));
    stunde += tag * 24 - 24;
    monat = 0;
    tag = 0;
    return true;
}

}  // namespace

// The result is a span: month and day of a calendar value are already 0 after the conversion. 1
// January 2024, 0 o'clock, minus 31 December 2023, 23 o'clock, gives -8759 hours; borrowing the
// 8760 hours of 2023 leaves 1 hour and 0 years.
CZeit& CZeit::operator-=(const CZeit& andere)
{
    const bool kalenderform = in_jahresstunden(fjahr, fmonat, ftag, fstunde);
    // Copies, because the conversion writes to its arguments and andere must stay as it is.
    int b_jahr = andere.fjahr;
    int b_monat = andere.fmonat;
    int b_tag = andere.ftag;
    int b_stunde = andere.fstunde;
    in_jahresstunden(b_jahr, b_monat, b_tag, b_stunde);

    if (fmikrosekunden >= andere.fmikrosekunden) {
        fmikrosekunden -= andere.fmikrosekunden;
    } else {
        fsekunde -= 1;
        // Adds the borrowed second: 200,000 minus 700,000 gives 500,000 microseconds and one
        // second less.
        fmikrosekunden = fmikrosekunden + (1000000.0 - andere.fmikrosekunden);
    }

    fsekunde -= andere.fsekunde;
    if (fsekunde < 0) {
        fminute -= 1;
        fsekunde += 60;
    }
    fminute -= andere.fminute;
    if (fminute < 0) {
        fstunde -= 1;
        fminute += 60;
    }
    fstunde -= b_stunde;
    // A borrowed year is the one before this value's year, with its own
    // length (a span's years have 8760 hours).
    while (fstunde < 0) {
        fjahr -= 1;
        const bool schaltjahr = kalenderform && CKalender::ist_schaltjahr(fjahr);
        fstunde += schaltjahr ? JAHRESSTUNDEN + 24 : JAHRESSTUNDEN;
    }

    // Checked last, when all borrows have reached the year. The fields are already changed at this
    // point, so the object no longer holds its former value after the exception.
    if (fjahr - b_jahr < 0)
        throw CFehler(E_FATALER_FEHLER, klassen_id(), "operator",
                      uebersetzt("Negative Zeiten aufgetreten!"));
    fjahr -= b_jahr;
    return *this;
}

CZeit CZeit::operator-(const CZeit& andere) const
{
    CZeit ergebnis(*this);
    ergebnis -= andere;
    return ergebnis;
}

int CZeit::gib_tag(std::string text)
{
    const std::string::size_type p = text.find('.');
    if (p == std::string::npos)
        wirf_umwandlungsfehler("gib_tag", text);
    return std::atoi(text.substr(0, p).c_str());
}

int CZeit::gib_monat(std::string text)
{
    const std::string::size_type p1 = text.find('.');
    const std::string::size_type p2 =
        p1 == std::string::npos ? std::string::npos : text.find('.', p1 + 1);
    if (p2 == std::string::npos)
        wirf_umwandlungsfehler("gib_monat", text);
    return std::atoi(text.substr(p1 + 1, p2 - p1 - 1).c_str());
}

int CZeit::gib_jahr(std::string text)
{
    const std::string::size_type p1 = text.find('.');
    const std::string::size_type p2 =
        p1 == std::string::npos ? std::string::npos : text.find('.', p1 + 1);
    if (p2 == std::string::npos)
        wirf_umwandlungsfehler("gib_jahr", text);
    std::string rest = text.substr(p2 + 1);
    const std::string::size_type strich = rest.find('-');
    if (strich != std::string::npos)
        rest = rest.substr(0, strich);
    return std::atoi(rest.c_str());
}

// Expects a blank after the hyphen, as in "01.03.2024 - 10:15:00", and skips both characters. If
// the text ends there, the hour is 0.
int CZeit::gib_stunde(std::string text)
{
    const std::string::size_type p = text.find('-');
    if (p == std::string::npos)
        wirf_umwandlungsfehler("gib_stunde", text);
    return std::atoi(teil(text, p + 2, 2).c_str());
}

int CZeit::gib_minute(std::string text)
{
    const std::string::size_type p = text.find(':');
    if (p == std::string::npos)
        wirf_umwandlungsfehler("gib_minute", text);
    return std::atoi(teil(text, p + 1, 2).c_str());
}

int CZeit::gib_sekunde(std::string text)
{
    const std::string::size_type p = text.find(':');
    if (p == std::string::npos)
        wirf_umwandlungsfehler("gib_sekunde", text);
    // A colon at the start yields -1. Past this check the text has at least two characters, so
    // size() - 2 cannot wrap around.
    if (p == 0)
        return -1;
    return std::atoi(text.substr(text.size() - 2).c_str());
}

void CZeit::conv_string_in_datum(std::string text, int& jahr, int& monat, int& tag)
{
    const std::string::size_type p1 = text.find('.');
    const std::string::size_type p2 =
        p1 == std::string::npos ? std::string::npos : text.find('.', p1 + 1);
    if (p2 == std::string::npos)
        wirf_umwandlungsfehler("conv_string_in_datum", text);
    tag = string_zu_int(text.substr(0, p1), nullptr);
    monat = string_zu_int(text.substr(p1 + 1, p2 - p1 - 1), nullptr);
    const std::string rest = text.substr(p2 + 1);
    // A text ending with the second dot, such as "3.4.", is accepted and gives year 0.
    jahr = rest.empty() ? 0 : string_zu_int(rest, nullptr);
}

// Counts from 0 at the start of January 1, with the leap day: "01.03.2024 - 10:15:00" gives 1440 +
// 10 + 0 = 1450.
int CZeit::gib_stunde_im_jahr(std::string text)
{
    return gib_stunden_bis_monat(gib_monat(text) - 1, gib_jahr(text)) + gib_stunde(text)
           + (gib_tag(text) - 1) * 24;
}

int CZeit::gib_minute_im_jahr(std::string text)
{
    return gib_stunde_im_jahr(text) * 60 + gib_minute(text);
}

// Returns full months passed, 0 to 11: 743 hours give 0, 744 give 1. Whole years are dropped
// first, and the limit of 11 keeps the index inside the table.
int CZeit::conv_stunden_in_monat(const int& stunden)
{
    int rest = stunden >= JAHRESSTUNDEN ? stunden % JAHRESSTUNDEN : stunden;
    int monate = 0;
    while (monate < 11 && rest >= MONATSSTUNDEN[monate]) {
        rest -= MONATSSTUNDEN[monate];
        ++monate;
    }
    return monate;
}

int CZeit::gib_stunden_bis_monat(const int& monate)
{
    int summe = 0;
    for (int m = 0; m < monate && m < 12; ++m)
        summe += MONATSSTUNDEN[m];
    return summe;
}

int CZeit::gib_stunden_bis_monat(const int& monate, const int& jahr)
{
    int summe = gib_stunden_bis_monat(monate);
    // The extra day counts only once February is complete, hence from two months on.
    if (monate >= 2 && CKalender::ist_schaltjahr(jahr))
        summe += 24;
    return summe;
}

// Uses the fixed year without leap day. 10210 hours are 1 year and 1450 hours; two months take
// 1416, the remaining 34 make it day 2 of month 3 in year 1.
std::string CZeit::conv_stunden_in_datum(const int& stunden)
{
    const int jahre = stunden / JAHRESSTUNDEN;
    const int rest = stunden % JAHRESSTUNDEN;
    const int monate = conv_stunden_in_monat(rest);
    const int tag = (rest - gib_stunden_bis_monat(monate)) / 24 + 1;
    return itoa(tag, 0) + "." + itoa(monate + 1, 0) + "." + itoa(jahre, 0);
}

// One start mark serves the whole process, so a new call from any thread restarts the measurement
// for all. The returned number keeps only the low 32 bits and can be negative; gib_laufzeit works
// with the full value.
int CZeit::starte_zeitmessung()
{
    const long long jetzt = monotone_millisekunden();
    zeitmessung_start().store(jetzt);
    return static_cast<int>(static_cast<int32_t>(jetzt));
}

// Seconds since the last start. Without a start the mark is 0, and the result is the reading of
// the clock itself.
double CZeit::gib_laufzeit()
{
    return static_cast<double>(monotone_millisekunden() - zeitmessung_start().load()) / 1000.0;
}

// This and the functions below pass straight to CKalender, so calendar rules are changed there and
// both classes keep giving the same answers.
bool CZeit::ist_schaltjahr(const int& jahr) { return CKalender::ist_schaltjahr(jahr); }

int CZeit::bestimme_wochentag(const int& tag, const int& monat, const int& jahr)
{
    return CKalender::bestimme_wochentag(tag, monat, jahr);
}

bool CZeit::ist_sommerzeitbeginn(const int& tag, const int& monat, const int& jahr)
{
    return CKalender::ist_sommerzeitbeginn(tag, monat, jahr);
}

bool CZeit::ist_winterzeitbeginn(const int& tag, const int& monat, const int& jahr)
{
    return CKalender::ist_winterzeitbeginn(tag, monat, jahr);
}

std::string CZeit::gib_wochentag_name(const int& wochentag)
{
    return CKalender::gib_wochentag_name(wochentag);
}

std::string CZeit::gib_wochentag_ziffer(const int& wochentag)
{
    return CKalender::gib_wochentag_ziffer(wochentag);
}

std::string CZeit::gib_monatsname(const int& monat, const bool& mit_umlaut)
{
    return CKalender::gib_monatsname(monat, mit_umlaut);
}

unsigned int CZeit::gib_tage_im_monat(const int& monat, const int& jahr)
{
    return CKalender::gib_tage_im_monat(monat, jahr);
}

std::string CZeit::normiere_datum(const std::string& text) { return CKalender::normiere_datum(text); }

void CZeit::zerlege_datum(const std::string& text, int& tag, int& monat, int& jahr)
{
    CKalender::zerlege_datum(text, tag, monat, jahr);
}

std::string CZeit::normiere_zeit(const std::string& text) { return CKalender::normiere_zeit(text); }

void CZeit::zerlege_zeit(const std::string& text, int& stunde, int& minute, int& sekunde)
{
    CKalender::zerlege_zeit(text, stunde, minute, sekunde);
}

std::string CZeit::iso_datum_kompakt(const std::string& text)
{
    return CKalender::iso_datum_kompakt(text);
}

std::string CZeit::iso_zeit_kompakt(const std::string& text)
{
    return CKalender::iso_zeit_kompakt(text);
}

void CZeit::addiere_tage(const int& tage, int& tag, int& monat, int& jahr)
{
    CKalender::addiere_tage(tage, tag, monat, jahr);
}

void CZeit::gib_heute(int& tag, int& monat, int& jahr) { CKalender::gib_heute(tag, monat, jahr); }

void CZeit::bestimme_ostern(int& tag, int& monat, const int& jahr)
{
    CKalender::bestimme_ostern(tag, monat, jahr);
}
