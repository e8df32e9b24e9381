/*
 * Keeps a local date and time of day as plain integer fields and leaves the calendar rules to
 * CKalender. The setters parse text or the system clock into the fields, and the formatters read
 * them back out. Comparisons go through one CKalender function whose three-way result the
 * predicates test for 1 or 0. For waiting, warte_bis sleeps day by day until the target date is
 * reached, corrects the target hour for a clock change and passes a copy to warte_bis_uhrzeit.
 */
#include "foundation/core/time/czeitpunkt.h"

#include "foundation/core/io/csystemallg.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/core/time/ckalender.h"
#include "foundation/core/zahlformat.h"

#include <ctime>

namespace {

std::string zwei_stellen(const int& wert)
{
    // The cast turns a negative value into a huge number, so fields must be zero or more before
    // they are formatted.
    return itoa_mit_nullen(static_cast<unsigned int>(wert), 2);
}

}  // namespace

CZeitpunkt::CZeitpunkt()
    : ftag(1), fmonat(1), fjahr(1900), fstunde(0), fminute(0), fsekunde(0),
      fsommerzeit(NICHT_GESETZT)
{
}

void CZeitpunkt::setze_jetzt()
{
    // The clock is read once, so all fields belong to the same second even when midnight passes
    // meanwhile.
    const time_t jetzt = time(nullptr);
    struct tm lokal {};
    localtime_r(&jetzt, &lokal);
    ftag = lokal.tm_mday;
    // struct tm counts months from 0 and years from 1900: March 2025 arrives as 2 and 125.
    fmonat = lokal.tm_mon + 1;
    fjahr = lokal.tm_year + 1900;
    fstunde = lokal.tm_hour;
    fminute = lokal.tm_min;
    fsekunde = lokal.tm_sec;
}

void CZeitpunkt::setze_datum(const std::string& datum_kompakt)
{
    CKalender::zerlege_datum(datum_kompakt, ftag, fmonat, fjahr);
}

void CZeitpunkt::setze_uhrzeit(const std::string& zeit_kompakt)
{
    CKalender::zerlege_zeit_sz(zeit_kompakt, fstunde, fminute, fsekunde, fsommerzeit);
}

void CZeitpunkt::setze_datum_uhrzeit(const std::string& text)
{
    setze_datum(text.substr(0, 8));
    // The character at position 8 is skipped as a separator. Text of 9 characters or fewer hands
    // an empty time on; without the size test, substr(9) would throw on a bare 8-character date.
    setze_uhrzeit(text.size() > 9 ? text.substr(9) : std::string());
}

void CZeitpunkt::setze_datum_frei(const std::string& datum)
{
    setze_datum(CKalender::normiere_datum(datum));
}

void CZeitpunkt::setze_uhrzeit_frei(const std::string& zeit)
{
    setze_uhrzeit(CKalender::normiere_zeit(zeit));
}

int CZeitpunkt::gib_wochentag() const
{
    return CKalender::bestimme_wochentag(ftag, fmonat, fjahr);
}

void CZeitpunkt::addiere_sekunden(const int& sekunden)
{
    // The date goes along with the time because a sum that passes midnight has to carry into the
    // day, month and year.
    CKalender::addiere_sekunden(sekunden, ftag, fmonat, fjahr, fstunde, fminute, fsekunde,
                                fsommerzeit);
}

void CZeitpunkt::addiere_tage(const int& tage)
{
    CKalender::addiere_tage(tage, ftag, fmonat, fjahr);
}

std::string CZeitpunkt::gib_uhrzeit_kompakt() const
{
    return CKalender::bilde_zeit_sz(fstunde, fminute, fsekunde, fsommerzeit);
}

std::string CZeitpunkt::gib_datum_kompakt() const
{
    return CKalender::bilde_datum(ftag, fmonat, fjahr);
}

std::string CZeitpunkt::gib_datum_text() const
{
    return zwei_stellen(ftag) + "." + zwei_stellen(fmonat) + "."
           + itoa_mit_nullen(static_cast<unsigned int>(fjahr), 4);
}

std::string CZeitpunkt::gib_uhrzeit_hhmm() const
{
    return zwei_stellen(fstunde) + ":" + zwei_stellen(fminute);
}

std::string CZeitpunkt::gib_uhrzeit_text() const
{
    return zwei_stellen(fstunde) + ":" + zwei_stellen(fminute) + ":" + zwei_stellen(fsekunde);
}

int CZeitpunkt::vergleiche(const CZeitpunkt& a, const CZeitpunkt& b)
{
    // Equal points give neither 0 nor 1, so the result must be compared with a number and not used
    // as a bool.
    return CKalender::vergleiche_zeitpunkte(a.ftag, a.fmonat, a.fjahr, a.fstunde, a.fminute,
                                            a.fsekunde, a.fsommerzeit, b.ftag, b.fmonat,
                                            b.fjahr, b.fstunde, b.fminute, b.fsekunde,
                                            b.fsommerzeit);
}

bool CZeitpunkt::ist_frueher(const CZeitpunkt& a, const CZeitpunkt& b)
{
    return vergleiche(a, b) == 1;
}

bool CZeitpunkt::ist_spaeter(const CZeitpunkt& andere) const
{
    return vergleiche(*this, andere) == 0;
}

bool CZeitpunkt::ist_gleicher_tag(const CZeitpunkt& andere) const
{
    return ftag == andere.ftag && fmonat == andere.fmonat && fjahr == andere.fjahr;
}

int CZeitpunkt::vergleiche_datum(const CZeitpunkt& a, const CZeitpunkt& b)
{
    // Both sides get midnight and an unset marker, so the date alone decides.
    return CKalender::vergleiche_zeitpunkte(a.ftag, a.fmonat, a.fjahr, 0, 0, 0, NICHT_GESETZT,
                                            b.ftag, b.fmonat, b.fjahr, 0, 0, 0, NICHT_GESETZT);
}

bool CZeitpunkt::ist_datum_frueher(const CZeitpunkt& a, const CZeitpunkt& b)
{
    return vergleiche_datum(a, b) == 1;
}

bool CZeitpunkt::ist_datum_spaeter(const CZeitpunkt& a, const CZeitpunkt& b)
{
    return vergleiche_datum(a, b) == 0;
}

int CZeitpunkt::vergleiche_uhrzeit(const CZeitpunkt& a, const CZeitpunkt& b)
{
    // Both sides get the same zero date, so only the time of day and the marker can differ.
    return CKalender::vergleiche_zeitpunkte(0, 0, 0, a.fstunde, a.fminute, a.fsekunde,
                                            a.fsommerzeit, 0, 0, 0, b.fstunde, b.fminute,
                                            b.fsekunde, b.fsommerzeit);
}

bool CZeitpunkt::ist_uhrzeit_frueher(const CZeitpunkt& andere) const
{
    return vergleiche_uhrzeit(*this, andere) == 1;
}

bool CZeitpunkt::ist_uhrzeit_spaeter(const CZeitpunkt& a, const CZeitpunkt& b)
{
    return vergleiche_uhrzeit(a, b) == 0;
}

int CZeitpunkt::warte_bis() const
{
    CZeitpunkt jetzt;
    int laenge = 24;
    for (;;) {
        jetzt = CZeitpunkt();
        jetzt.setze_jetzt();
        // An equal point is not later either, so it also ends the wait at once.
        if (!ist_spaeter(jetzt))
            return 0;
        laenge = CKalender::gib_stunden_des_tages(jetzt.ftag, jetzt.fmonat, jetzt.fjahr);
        if (ist_gleicher_tag(jetzt))
            break;
        // Hours left of the day on the clock: the short or long hour may
        // already be behind.
        if ((laenge == 23 && jetzt.fstunde > 1)
            || (laenge == 25
                && (jetzt.fstunde > 2 || (jetzt.fstunde == 2 && jetzt.fsommerzeit == 0))))
            laenge = 24;
        // Sleeps in seconds to one second past midnight, then the loop reads the clock again. At
        // 22:30:15 on a 24-hour day this is ((24 - 22) * 60 - 30) * 60 - 15 + 1 = 5386, which ends
        // at 00:00:01.
        CSystemAllg::warte(((laenge - jetzt.fstunde) * 60 - jetzt.fminute) * 60
                           - jetzt.fsekunde + 1);
    }

    CZeitpunkt ziel(*this);
    if (laenge == 23 && jetzt.fstunde <= 2 && fstunde >= 2) {
        // The clock skips an hour on this day: from 01:00 to 05:00 only three hours pass, so the
        // target hour becomes 4 for the plain subtraction in warte_bis_uhrzeit.
        ziel.fstunde = fstunde - 1;
    } else if (laenge == 25 && jetzt.fstunde <= 2 && fstunde >= 2) {
        const bool vor_zweitem_durchlauf =
            jetzt.fstunde < 2 || (jetzt.fstunde == 2 && jetzt.fsommerzeit == 1);
        if (fstunde > 2 || (fsommerzeit == 0 && vor_zweitem_durchlauf))
            ziel.fstunde = fstunde + 1;
    }
    // The clock is read again there, so 1 can come back when the time of day has passed in the
    // meantime.
    return ziel.warte_bis_uhrzeit();
}

int CZeitpunkt::warte_bis_uhrzeit() const
{
    CZeitpunkt jetzt;
    jetzt.setze_jetzt();
    if (ist_uhrzeit_frueher(jetzt))
        return 1;
    // Differences may be negative in single parts, as the sum evens them out: from 10:20:50 to
    // 12:05:10 it is (120 - 20 + 5) * 60 - 50 + 10 = 6260 seconds.
    CSystemAllg::warte(((fstunde - jetzt.fstunde) * 60 - jetzt.fminute + fminute) * 60
                       - jetzt.fsekunde + fsekunde);
    return 0;
}
