/*
 * Keeps a local calendar time as separate integer parts and offers arithmetic, comparison and
 * binary storage on them. Differences and added seconds depend on the time zone, so they use a
 * cache per thread, which pruefe_zone checks against "TZ" before gib_mitternacht or gib_msecs
 * reads it. On a day without a change of offset the result is counted from the parts; other days
 * go through the exact instant. A year outside 1 to 3000 marks a value as invalid, while a bad
 * month, day or clock time is found only where a date or time is built.
 */
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zonenbindung.h"

#include "foundation/core/time/ckalender.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QCoreApplication>
#include <QTime>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

ORV_KLASSE_DEF(CZeitVDN, CObjekt)

namespace {

// Returned by gib_differenz_sekunden when a year is out of range; callers have to test for it
// before they calculate with the result.
const int32_t kNichtGesetzt = 99999999;

void wirf_eingabefehler(const char* text)
{
    throw CQFehler(E_EINGABEFEHLER, CZeitVDN::klassen_id(), CQString("CZeitVDN"),
                   CQString(QCoreApplication::translate("", text)));
}

// Instants of local times, remembered per thread: converting a local time
// asks the C library, which looks at the zone file each time. The same
// stage times are compared again and again by the checks.
struct SOrtszeit {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int millisek = 0;
    bool belegt = false;
    // The remembered outcome of the conversion: an invalid local time also fills a place, so it is
    // not converted again.
    bool gueltig = false;
    qint64 msecs = 0;
};
// Each time has exactly one possible place, so two times that collide replace each other, which
// costs a new conversion but never gives a wrong instant.
constexpr std::size_t kOrtszeiten = 64;

// The instant of a day's local midnight; glatt when the next midnight is
// exactly 86 400 s later (no change of offset that day, so a time of the day
// is midnight plus its seconds). One place for each day of almost three
// years.
struct STag {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    bool belegt = false;
    bool glatt = false;
    // Milliseconds since the epoch; to be used only when glatt is true, as it stays 0 for a
    // midnight that could not be converted.
    qint64 mitternacht = 0;
};
constexpr std::size_t kTage = 1024;
constexpr qint64 kMsTag = 86400000;

struct SZeitspeicher {
    SOrtszeit ortszeiten[kOrtszeiten];
    STag tage[kTage];
    // The zone they were taken in ("TZ"); another zone forgets them.
    bool zone_gesetzt = false;
    std::string zone;
    // The zone's reading as gib_zonenstand gives it; 0 not yet numbered.
    uint64_t stand = 0;
    // The environment's entries when "TZ" was last read: while the array and
    // every entry are the same, "TZ" is (setenv, putenv and unsetenv put new
    // entries or move them; setenv never frees the strings it made). A
    // string given to putenv and changed in place afterwards is not seen.
    char** umgebung = nullptr;
    // Pointers only, compared but never followed, so an entry that has since been freed does no
    // harm here.
    std::vector<char*> eintraege;
};
thread_local SZeitspeicher t_speicher;
// Shared by all threads, so no two readings get the same number; the first one is 1, which keeps 0
// free for "not yet numbered".
std::atomic<uint64_t> g_zonenstaende{0};

// Depth of the zone bindings of this thread and whether the zone was read
// within them.
thread_local int t_zonenbindung = 0;
thread_local bool t_zone_gelesen = false;

// Returns this thread's cache after forgetting what was taken in another zone. The cheapest test
// comes first: within a zone binding one reading is enough, then the environment's pointers are
// compared, and only when these differ is "TZ" itself read. It must run before gib_mitternacht and
// gib_msecs, which use the cache as they find it.
SZeitspeicher& pruefe_zone()
{
    SZeitspeicher& sp = t_speicher;
    if (t_zone_gelesen)
        return sp;
    // Stays false outside a binding, so there each call looks at the environment again.
    t_zone_gelesen = t_zonenbindung > 0;
    if (sp.stand != 0 && environ && environ == sp.umgebung) {
        std::size_t n = 0;
        const std::size_t gemerkt = sp.eintraege.size();
        while (n < gemerkt && environ[n] == sp.eintraege[n]) ++n;
        // Both lists must end together. With 30 entries remembered and one added, environ[30] is
        // not null and "TZ" is read again; a shortened array stops the loop at its null, before n
        // reaches the remembered count.
        if (n == gemerkt && !environ[n])
            return sp;
    }
    // The entries are remembered even if "TZ" turns out unchanged, so that the next call can take
    // the short way.
    sp.umgebung = environ;
    sp.eintraege.clear();
    for (char** e = environ; e && *e; ++e)
        sp.eintraege.push_back(*e);
    const char* zone = std::getenv("TZ");
    const bool gesetzt = zone != nullptr;
    // Some other variable changed, or this is the first call with "TZ" unset, which matches the
    // initial state and only lacks a number. The flag is compared as well because an unset "TZ"
    // and an empty one are different settings.
    if (gesetzt == sp.zone_gesetzt && (!gesetzt || sp.zone == zone)) {
        if (sp.stand == 0)
            sp.stand = ++g_zonenstaende;
        return sp;
    }
    // Clearing the marks is enough, since a place without belegt is filled again before it is
    // read.
    for (SOrtszeit& e : sp.ortszeiten)
        e.belegt = false;
    for (STag& t : sp.tage)
        t.belegt = false;
    sp.zone_gesetzt = gesetzt;
    sp.zone = gesetzt ? std::string(zone) : std::string();
    sp.stand = ++g_zonenstaende;
    return sp;
}

// The instant of the local time as QDateTime's toUTC gives it, through the
// C library; false when that is invalid (an invalid date or time).
bool gib_msecs_genau(SZeitspeicher& sp, const CZeitVDN& z, qint64& msecs)
{
    const int jahr = z.gib_jahr(), monat = z.gib_monat(), tag = z.gib_tag(), stunde = z.gib_stunde(),
              minute = z.gib_minute(), sekunde = z.gib_sekunde(), millisek = z.gib_millisek();
    const auto u = [](int x) { return static_cast<std::size_t>(static_cast<unsigned>(x)); };
    // The detour over unsigned lets negative parts give a usable index too. 1 January 2024 00:00
    // falls on place 32 and 00:15 of that day on place 47.
    const std::size_t platz = (((u(jahr) * 13 + u(monat)) * 32 + u(tag)) * 1440 + u(stunde) * 60 + u(minute) +
                               u(sekunde) * 7 + u(millisek)) %
                              kOrtszeiten;
    SOrtszeit& e = sp.ortszeiten[platz];
    // All seven parts are compared because different times share a place.
    if (!e.belegt || e.jahr != jahr || e.monat != monat || e.tag != tag || e.stunde != stunde ||
        e.minute != minute || e.sekunde != sekunde || e.millisek != millisek) {
        // In UTC: a time in the spring gap still gives its instant.
        const QDateTime q = z.gib_qdatetime().toUTC();
        e = SOrtszeit{jahr, monat, tag, stunde, minute, sekunde, millisek, true, q.isValid(),
                      q.isValid() ? q.toMSecsSinceEpoch() : 0};
    }
    // For an invalid time this is 0 and means nothing; the return value decides.
    msecs = e.msecs;
    return e.gueltig;
}

// The remembered midnight of a valid date.
const STag& gib_mitternacht(SZeitspeicher& sp, int jahr, int monat, int tag)
{
    const auto u = [](int x) { return static_cast<std::size_t>(static_cast<unsigned>(x)); };
    // Counting every month as 31 days gives neighbouring days neighbouring places: 31 January 2024
    // has 350, 1 February 351. The returned reference points into this table, so it should be used
    // before the next call, which may put another day there.
    STag& t = sp.tage[((u(jahr) * 12 + u(monat)) * 31 + u(tag)) % kTage];
    if (t.belegt && t.jahr == jahr && t.monat == monat && t.tag == tag)
        return t;
    const QDate datum(jahr, monat, tag);
    const QDateTime von = QDateTime(datum, QTime(0, 0), Qt::LocalTime).toUTC();
    // The next midnight is converted as well, as only the distance shows a change: a day shortened
    // by one hour has 82 800 000 ms and is not glatt.
    const QDateTime bis = QDateTime(datum.addDays(1), QTime(0, 0), Qt::LocalTime).toUTC();
    // Entered as not glatt first, so a day whose midnights cannot be converted is remembered as
    // well and its times take the exact way.
    t = STag{jahr, monat, tag, true, false, 0};
    if (von.isValid() && bis.isValid()) {
        t.mitternacht = von.toMSecsSinceEpoch();
        t.glatt = bis.toMSecsSinceEpoch() - t.mitternacht == kMsTag;
    }
    return t;
}

// As gib_msecs_genau; a valid time of a day without a change of offset is
// counted from that day's midnight. pruefe_zone has been called.
bool gib_msecs(SZeitspeicher& sp, const CZeitVDN& z, qint64& msecs)
{
    const int stunde = z.gib_stunde(), minute = z.gib_minute(), sekunde = z.gib_sekunde(),
              millisek = z.gib_millisek();
    // The shortcut needs a real date and clock time, since 25:00 would otherwise silently count
    // into the next day. Anything else goes to gib_msecs_genau, which reports it as invalid.
    if (stunde >= 0 && stunde < 24 && minute >= 0 && minute < 60 && sekunde >= 0 && sekunde < 60 &&
        millisek >= 0 && millisek < 1000 && QDate::isValid(z.gib_jahr(), z.gib_monat(), z.gib_tag())) {
        const STag& t = gib_mitternacht(sp, z.gib_jahr(), z.gib_monat(), z.gib_tag());
        if (t.glatt) {
            // For 01:02:03.004 this adds 3 723 004 ms to midnight.
            msecs = t.mitternacht + ((stunde * 60 + minute) * 60 + sekunde) * qint64(1000) + millisek;
            return true;
        }
    }
    return gib_msecs_genau(sp, z, msecs);
}

}  // namespace

// Results that depend on the zone can be kept together with this number and dropped when it
// changes. It belongs to the calling thread: two threads in the same zone have different numbers.
uint64_t gib_zonenstand() { return pruefe_zone().stand; }

// Until the outermost binding ends, the thread reads the zone once, at the first use; a later
// change of "TZ" within the binding is not noticed.
CZonenbindung::CZonenbindung() { ++t_zonenbindung; }

CZonenbindung::~CZonenbindung()
{
    // Bindings may be nested, so only the end of the last one makes the next pruefe_zone look
    // again.
    if (--t_zonenbindung == 0)
        t_zone_gelesen = false;
}

CVariableSteuer<unsigned int>& gib_sv_zeitformat()
{
    // Created at the first call and never deleted, so the reference stays usable while static
    // objects are being destroyed at exit.
    static CVariableSteuer<unsigned int>* variable =
        new CVariableSteuer<unsigned int>("/Orvesta/Zeitformat", 0u, "", "");
    return *variable;
}

unsigned int gib_zeitformat() { return gib_sv_zeitformat().gib_wert(); }
bool ist_zeitformat_standard() { return gib_zeitformat() == 0; }
bool ist_zeitformat_sekunden() { return gib_zeitformat() == 1; }
bool ist_zeitformat_millisek() { return gib_zeitformat() == 2; }

QString gib_zeitformat_einheit()
{
    // A setting above 2 is possible here and shows the unit of 0; for it none of the three
    // ist_zeitformat tests is true.
    switch (gib_zeitformat()) {
    case 0: return QCoreApplication::translate("QObject", "[h:mm]");
    case 1: return QCoreApplication::translate("QObject", "[h:mm:ss]");
    case 2: return QCoreApplication::translate("QObject", "[h:mm:ss.zzz]");
    default: return QStringLiteral("[h:mm]");
    }
}

CZeitVDN::CZeitVDN() = default;

CZeitVDN::CZeitVDN(const std::string& text) { setze_text(text); }

CZeitVDN::CZeitVDN(const CQString& text) { setze_text(text); }

CZeitVDN::CZeitVDN(const QString& text) { setze_text(CQString(text)); }

// A null pointer counts as empty text, because std::string must not be built from null.
CZeitVDN::CZeitVDN(const char* text) { setze_text(std::string(text ? text : "")); }

// Years below 100 are completed around 50: 49 becomes 2049, 50 becomes 1950. From 100 on the year
// is taken as given.
CZeitVDN::CZeitVDN(int jahr)
{
    if (jahr < 100)
        jahr += jahr < 50 ? 2000 : 1900;
    fjahr = jahr;
}

// The parts are taken over unchecked. Milliseconds survive only in time format 2; since operator==
// compares them, dropping them here keeps times equal that agree to the second.
CZeitVDN::CZeitVDN(int tag, int monat, int jahr, int stunde, int minute, int sekunde,
                   int millisekunde)
    : ftag(tag), fmonat(monat), fjahr(jahr), fstunde(stunde), fminute(minute), fsek(sekunde),
      fmillisek(ist_zeitformat_millisek() ? millisekunde : 0)
{
}

CZeitVDN::CZeitVDN(const QDateTime& zeit)
{
    // setze_qdatetime keeps the milliseconds in every time format, so they are dropped here
    // afterwards.
    setze_qdatetime(zeit);
    if (!ist_zeitformat_millisek())
        fmillisek = 0;
}

// An invalid QDate reports 0 for its parts, so the result has year 0 and is ist_ungueltig.
CZeitVDN::CZeitVDN(const QDate& datum)
    : ftag(datum.day()), fmonat(datum.month()), fjahr(datum.year())
{
}

CZeitVDN::CZeitVDN(const CZeitVDN& andere) : CObjekt(andere) { kopiere(andere); }

CZeitVDN& CZeitVDN::operator=(const CZeitVDN& andere)
{
    kopiere(andere);
    return *this;
}

CZeitVDN::~CZeitVDN() = default;

void CZeitVDN::ausgabe(std::ostream& os) const { os << gib_zeit_text_std(false, false, false); }

void CZeitVDN::kopiere(const CZeitVDN& andere)
{
    ftag = andere.ftag;
    fmonat = andere.fmonat;
    fjahr = andere.fjahr;
    fstunde = andere.fstunde;
    fminute = andere.fminute;
    fsek = andere.fsek;
    fmillisek = andere.fmillisek;
}

// Takes the parts as they are: no range check, and milliseconds are kept whatever the time format.
void CZeitVDN::setze_werte(const int& tag, const int& monat, const int& jahr, const int& stunde,
                           const int& minute, const int& sekunde, const int& millisekunde)
{
    ftag = tag;
    fmonat = monat;
    fjahr = jahr;
    fstunde = stunde;
    fminute = minute;
    fsek = sekunde;
    fmillisek = millisekunde;
}

void CZeitVDN::setze_qdatetime(const QDateTime& zeit)
{
    const QDate datum = zeit.date();
    ftag = datum.day();
    fmonat = datum.month();
    fjahr = datum.year();

    const QTime uhrzeit = zeit.time();
    fstunde = uhrzeit.hour();
    fminute = uhrzeit.minute();
    fsek = uhrzeit.second();
    fmillisek = uhrzeit.msec();
    // An invalid QTime reports -1 for its parts, which would spoil later calculations; it becomes
    // midnight. An invalid date still shows by its year 0.
    if (fstunde < 0 || fstunde > 23 || fminute < 0 || fminute > 59 || fsek < 0 || fsek > 59) {
        fstunde = 0;
        fminute = 0;
        fsek = 0;
    }
    if (fmillisek == -1)
        fmillisek = 0;
}

// Takes the C library's local time in whole seconds, so the milliseconds are 0 even in time format
// 2.
void CZeitVDN::setze_jetzt()
{
    const time_t jetzt = time(nullptr);
    struct tm teile {};
    localtime_r(&jetzt, &teile);
    ftag = teile.tm_mday;
    // struct tm counts months from 0 and years from 1900: March 2024 arrives as 2 and 124.
    fmonat = teile.tm_mon + 1;
    fjahr = teile.tm_year + 1900;
    fstunde = teile.tm_hour;
    fminute = teile.tm_min;
    fsek = teile.tm_sec;
    fmillisek = 0;
}

void CZeitVDN::setze_millisek(int millisekunde) { fmillisek = millisekunde; }

// Looks at the year alone: 31 February 2024 passes here and only fails where a QDate is made of
// it.
bool CZeitVDN::ist_ungueltig() const { return fjahr <= 0 || fjahr > 3000; }

QDateTime CZeitVDN::gib_qdatetime() const
{
    const QDate datum(fjahr, fmonat, ftag);
    const QTime uhrzeit(fstunde, fminute, fsek, fmillisek);
    // Qt would take midnight for an invalid time of a valid date.
    if (!datum.isValid() || !uhrzeit.isValid())
        return QDateTime();
    return QDateTime(datum, uhrzeit, Qt::LocalTime);
}

bool CZeitVDN::ist_eindeutige_ortszeit() const
{
    if (!QDate::isValid(fjahr, fmonat, ftag) || !QTime::isValid(fstunde, fminute, fsek, fmillisek))
        return false;
    // The answer holds for the whole day: on a day with a change of offset even noon gives false,
    // although it occurs just once.
    return gib_mitternacht(pruefe_zone(), fjahr, fmonat, ftag).glatt;
}

// Reads the parts as UTC and replaces them by the local time; on false they are unchanged. The
// value does not record which of the two it holds, so a second call would shift it again.
bool CZeitVDN::utc_zu_ortszeit()
{
    const QDate datum(fjahr, fmonat, ftag);
    const QTime uhrzeit(fstunde, fminute, fsek, fmillisek);
    if (!datum.isValid() || !uhrzeit.isValid())
        return false;
    const QDateTime ortszeit = QDateTime(datum, uhrzeit, Qt::UTC).toLocalTime();
    if (!ortszeit.isValid())
        return false;
    const QDate odatum = ortszeit.date();
    const QTime ouhrzeit = ortszeit.time();
    // The date is set too, as the shift can cross midnight: 1 July 23:30 UTC is 2 July 01:30 in a
    // zone two hours ahead.
    setze_werte(odatum.day(), odatum.month(), odatum.year(), ouhrzeit.hour(), ouhrzeit.minute(),
                ouhrzeit.second(), ouhrzeit.msec());
    return true;
}

// Moves the time forward or, with negative seconds, back. Milliseconds are set to 0 on both ways,
// and a value with an invalid year stays as it is.
void CZeitVDN::addiere_sekunden(int sekunden)
{
    if (ist_ungueltig())
        return;
    // Within a day without a change of offset the clock time moves by the
    // seconds; otherwise through the instant.
    if (fstunde >= 0 && fstunde < 24 && fminute >= 0 && fminute < 60 && fsek >= 0 && fsek < 60 &&
        QDate::isValid(fjahr, fmonat, ftag)) {
        // Widened to 64 bits so that a large number of seconds cannot overflow. 10:00:00 plus 90
        // gives 36 090, split below into 10, 1 and 30; 23:59:50 plus 15 gives 86 405, which leaves
        // the day and goes through QDateTime.
        const qint64 neu = (fstunde * 60 + fminute) * 60 + fsek + static_cast<qint64>(sekunden);
        if (neu >= 0 && neu < 86400 && gib_mitternacht(pruefe_zone(), fjahr, fmonat, ftag).glatt) {
            fstunde = static_cast<int>(neu / 3600);
            fminute = static_cast<int>(neu / 60 % 60);
            fsek = static_cast<int>(neu % 60);
            fmillisek = 0;
            return;
        }
    }
    const QDateTime start(QDate(fjahr, fmonat, ftag), QTime(fstunde, fminute, fsek, 0),
                          Qt::LocalTime);
    setze_qdatetime(start.addSecs(sekunden));
    fmillisek = 0;
}

CZeitVDN& CZeitVDN::operator+=(int sekunden)
{
    addiere_sekunden(sekunden);
    return *this;
}

// Seconds from b to a, positive when a is later: 10:00 and 09:00 of one day give 3600. Parts of a
// second are cut off toward zero, so 1500 ms give 1 and -1500 ms give -1.
int32_t CZeitVDN::gib_differenz_sekunden(const CZeitVDN& a, const CZeitVDN& b)
{
    if (a.ist_ungueltig() || b.ist_ungueltig())
        return kNichtGesetzt;
    // As QDateTime's secsTo of the two local times: 0 when one is invalid.
    qint64 ma = 0;
    qint64 mb = 0;
    SZeitspeicher& sp = pruefe_zone();
    // Two times of one day without a change of offset: one midnight for both.
    if (a.fjahr == b.fjahr && a.fmonat == b.fmonat && a.ftag == b.ftag) {
        const auto ms_des_tages = [](const CZeitVDN& z, qint64& ms) {
            if (z.fstunde < 0 || z.fstunde >= 24 || z.fminute < 0 || z.fminute >= 60 || z.fsek < 0 ||
                z.fsek >= 60 || z.fmillisek < 0 || z.fmillisek >= 1000)
                return false;
            ms = ((z.fstunde * 60 + z.fminute) * 60 + z.fsek) * qint64(1000) + z.fmillisek;
            return true;
        };
        // The date is checked before gib_mitternacht, which expects a valid one.
        if (ms_des_tages(a, ma) && ms_des_tages(b, mb) && QDate::isValid(a.fjahr, a.fmonat, a.ftag) &&
            gib_mitternacht(sp, a.fjahr, a.fmonat, a.ftag).glatt)
            return static_cast<int32_t>((ma - mb) / 1000);
    }
    // ma and mb may still hold milliseconds of the day from the attempt above; gib_msecs replaces
    // them by full instants, so the two kinds never mix.
    if (!gib_msecs(sp, a, ma) || !gib_msecs(sp, b, mb))
        return 0;
    return static_cast<int32_t>((ma - mb) / 1000);
}

int32_t CZeitVDN::gib_sekunden_bis(const CZeitVDN& andere) const
{
    // The arguments are swapped so that the result is positive when andere is later.
    return gib_differenz_sekunden(andere, *this);
}

int CZeitVDN::gib_tage_bis(const CZeitVDN& andere) const
{
    return gib_tage_bis(QDate(andere.fjahr, andere.fmonat, andere.ftag));
}

// Counts calendar days and ignores the clock: from 23:59 to 00:01 of the next day is 1. QDate
// gives 0 when one of the dates is invalid.
int CZeitVDN::gib_tage_bis(const QDate& datum) const
{
    return static_cast<int>(QDate(fjahr, fmonat, ftag).daysTo(datum));
}

// Days since 1 January of bezugsjahr, which itself counts as 0; a bezugsjahr of 0 stands for the
// value's own year. 1 March 2024 from 2023 gives 365 + 31 + 29 = 425, from 0 it gives 60.
int CZeitVDN::gib_tage_seit_bezugsjahr(const unsigned int& bezugsjahr) const
{
    if (ist_ungueltig())
        return 0;
    // ist_ungueltig tests only the year, so a date with an empty month or day gets this far and is
    // refused by an exception.
    if (fmonat == 0)
        wirf_eingabefehler("Der Monat darf nicht 0 sein.");
    if (ftag == 0)
        wirf_eingabefehler("Der Tag darf nicht 0 sein.");
    const int jahr0 = bezugsjahr == 0 ? fjahr : static_cast<int>(bezugsjahr);
    if (fjahr < jahr0)
        wirf_eingabefehler("Das Bezugsjahr darf nicht nach dem Ist-Jahr sein.");

    int tage = (fjahr - jahr0) * 365;
    // Adds the leap days of the full years passed; the value's own year is left out because its
    // February is counted in the month loop.
    for (int jahr = jahr0; jahr < fjahr; ++jahr)
        if (ist_schaltjahr(jahr))
            ++tage;
    for (int monat = 1; monat < fmonat; ++monat)
        tage += gib_tage_im_monat(monat);
    return tage + ftag - 1;
}

// Calendar minutes at 1440 a day, without regard to changes of offset, so not always the time
// elapsed. The exceptions of the day count pass through.
int32_t CZeitVDN::gib_minuten_seit_bezugsjahr(const unsigned int& bezugsjahr) const
{
    return gib_tage_seit_bezugsjahr(bezugsjahr) * 1440 + fstunde * 60 + fminute;
}

int32_t CZeitVDN::gib_sekunden_seit_bezugsjahr(const unsigned int& bezugsjahr) const
{
    // 32 bits hold about 68 years of seconds, so bezugsjahr has to lie within that distance.
    return gib_minuten_seit_bezugsjahr(bezugsjahr) * 60 + fsek;
}

bool CZeitVDN::ist_schaltjahr(const int& jahr) const
{
    // 0 stands for the value's own year. By the rule below 2000 and 2024 are leap years, 1900 is
    // not.
    const int j = jahr == 0 ? fjahr : jahr;
    return j % 4 == 0 && (j % 100 != 0 || j % 400 == 0);
}

int CZeitVDN::gib_tage_im_monat(const int& monat) const
{
    // February follows ist_schaltjahr for the value's own year, also when the month asked for is
    // not the value's month.
    if (monat == 2)
        return ist_schaltjahr() ? 29 : 28;
    return static_cast<int>(CKalender::gib_tage_im_monat(monat, fjahr));
}

bool CZeitVDN::operator==(const CZeitVDN& andere) const
{
    const bool ungueltig = ist_ungueltig();
    // Two invalid values are equal whatever their parts contain; an invalid and a valid one never
    // are.
    if (ungueltig || andere.ist_ungueltig())
        return ungueltig && andere.ist_ungueltig();
    return !(*this != andere);
}

// Compares the bare parts without asking ist_ungueltig; operator== relies on this after it has
// dealt with invalid values.
bool CZeitVDN::operator!=(const CZeitVDN& andere) const
{
    return ftag != andere.ftag || fmonat != andere.fmonat || fjahr != andere.fjahr ||
           fstunde != andere.fstunde || fminute != andere.fminute || fsek != andere.fsek ||
           fmillisek != andere.fmillisek;
}

namespace {

// -1, 0, 1 on year, month, day, hour, minute, second, millisecond.
int vergleiche_teile(const CZeitVDN& a, const CZeitVDN& b)
{
    const auto teil = [](int x, int y) { return x == y ? 0 : x < y ? -1 : 1; };
    if (const int r = teil(a.gib_jahr(), b.gib_jahr())) return r;
    if (const int r = teil(a.gib_monat(), b.gib_monat())) return r;
    if (const int r = teil(a.gib_tag(), b.gib_tag())) return r;
    if (const int r = teil(a.gib_stunde(), b.gib_stunde())) return r;
    if (const int r = teil(a.gib_minute(), b.gib_minute())) return r;
    if (const int r = teil(a.gib_sekunde(), b.gib_sekunde())) return r;
    return teil(a.gib_millisek(), b.gib_millisek());
}

}  // namespace

bool CZeitVDN::operator<(const CZeitVDN& andere) const
{
    // The most used comparison: the parts in place.
    const bool ungueltig = fjahr <= 0 || fjahr > 3000;
    const bool andere_ungueltig = andere.fjahr <= 0 || andere.fjahr > 3000;
    // Invalid values sort before all valid ones and are equivalent among themselves, which keeps
    // the order strict, as sorted containers and std::sort require.
    if (ungueltig || andere_ungueltig)
        return ungueltig && !andere_ungueltig;
    // Compares the clock parts as written, from year down to millisecond, without a zone
    // conversion; the order of the members in std::tie is what makes it chronological.
    return std::tie(fjahr, fmonat, ftag, fstunde, fminute, fsek, fmillisek) <
           std::tie(andere.fjahr, andere.fmonat, andere.ftag, andere.fstunde, andere.fminute, andere.fsek,
                    andere.fmillisek);
}

// Mirrors operator<, with the same place for invalid values; a change to one has to be made in the
// other.
bool CZeitVDN::operator>(const CZeitVDN& andere) const
{
    const bool ungueltig = ist_ungueltig();
    const bool andere_ungueltig = andere.ist_ungueltig();
    if (ungueltig || andere_ungueltig)
        return !ungueltig && andere_ungueltig;
    return vergleiche_teile(*this, andere) > 0;
}

bool CZeitVDN::operator<=(const CZeitVDN& andere) const
{
    if (ist_ungueltig())
        return false;
    if (andere.ist_ungueltig())
        return true;
    // Different years are decided without a conversion, which also keeps the difference below
    // within one year and far from the limits of 32 bits.
    if (fjahr != andere.fjahr)
        return fjahr < andere.fjahr;
    // Compares instants, not parts, in whole seconds: times less than a second apart count as
    // equal here.
    return gib_differenz_sekunden(*this, andere) <= 0;
}

bool CZeitVDN::operator>=(const CZeitVDN& andere) const
{
    if (ist_ungueltig())
        return false;
    if (andere.ist_ungueltig())
        return true;
    // Same steps as in operator<=, so both take times less than a second apart as equal.
    if (fjahr != andere.fjahr)
        return fjahr > andere.fjahr;
    return gib_differenz_sekunden(*this, andere) >= 0;
}

void CZeitVDN::schreibe_binaer(FILE* datei) const
{
    // The record is 24 bytes, year first, in the machine's byte order and without milliseconds.
    // lese_binaer depends on this order and size, so both have to change together.
    const int32_t teile[6] = {fjahr, fmonat, ftag, fstunde, fminute, fsek};
    fwrite(teile, sizeof(int32_t), 6, datei);
}

bool CZeitVDN::lese_binaer(FILE* datei)
{
    // All six parts or none: a short read leaves the value as it was.
    int32_t teile[6];
    if (!datei || fread(teile, sizeof(int32_t), 6, datei) != 6)
        return false;
    // Same order as in schreibe_binaer. The record has no milliseconds, so fmillisek keeps the
    // value it had before.
    fjahr = teile[0];
    fmonat = teile[1];
    ftag = teile[2];
    fstunde = teile[3];
    fminute = teile[4];
    fsek = teile[5];
    return true;
}
