/*
 * Turns durations, dates and times into display texts and reads import cells back into Qt date and
 * time values. The duration formatters answer the not-set value first and round only after
 * splitting into units. The year functions share one cached answer about the Thai calendar. The
 * import functions choose how to read a cell by the marks in it, such as a T, a point or a colon.
 */
#include "foundation/widgets/zeittexte.h"

#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdint>

namespace {

const unsigned int kNichtGesetzt = 99999999u;

QString tr_global(const char* text) { return QCoreApplication::translate("", text); }

QString zwei_ziffern(int64_t wert) { return QString::number(wert).rightJustified(2, QLatin1Char('0')); }

}  // namespace

int sekunden_zu_minuten(unsigned int sekunden)
{
    if (sekunden == kNichtGesetzt)
        return 0;
    return runde_int(sekunden / 60.0);
}

CQString formatiere_dauer_hhmm(unsigned int sekunden, bool mit_sekunden)
{
    if (sekunden == kNichtGesetzt)
        return CQString();
    int64_t stunden = sekunden / 3600;
    const int64_t rest = sekunden - stunden * 3600;
    int64_t minuten = rest / 60;
    const int64_t sek = rest - minuten * 60;
    // ++minuten runs only when seconds are hidden and at least 30 are left over, and it then
    // counts even if the minute does not reach 60. 90 s give 0:02; 3599 s split into 59 minutes
    // and 59 s, so the minute reaches 60 and the text is 1:00.
    if (!mit_sekunden && sek >= 30 && ++minuten == 60) {
        minuten = 0;
        ++stunden;
    }
    QString text = QString::number(stunden) + ':' + zwei_ziffern(minuten);
    if (mit_sekunden)
        text += ':' + zwei_ziffern(sek);
    return CQString(text);
}

CQString formatiere_dauer_sekunden(double sekunden, bool mit_sekunden, bool mit_millisek)
{
    if (sekunden == 99999999.0)
        return CQString();
    int64_t stunden = static_cast<int64_t>(sekunden / 3600.0);
    const int64_t ganz = static_cast<int64_t>(sekunden);
    const int64_t rest = ganz - stunden * 3600;
    int64_t minuten = rest / 60;
    const int64_t sek = rest - minuten * 60;
    // Asking for milliseconds turns the rounding off even when seconds are hidden: 3599 s then
    // read 0:59.
    if (!mit_sekunden && !mit_millisek && sek >= 30 && ++minuten == 60) {
        minuten = 0;
        ++stunden;
    }
    QString text = QString::number(stunden) + ':' + zwei_ziffern(minuten);
    if (mit_sekunden) {
        text += ':' + zwei_ziffern(sek);
        if (mit_millisek) {
            // Cut, not rounded, so the value stays below 1000 and needs no carry into the seconds:
            // 1.9996 s ends in 01.999.
            const int64_t milli =
                static_cast<int64_t>((sekunden - static_cast<double>(ganz)) * 1000.0);
            text += '.' + QString::number(milli).rightJustified(3, QLatin1Char('0'));
        }
    }
    return CQString(text);
}

CQString formatiere_dauer_minuten(unsigned int minuten, bool mit_minuten)
{
    if (minuten == kNichtGesetzt)
        return CQString();
    const unsigned int stunden = minuten / 60;
    const unsigned int rest = minuten % 60;
    if (mit_minuten)
        return CQString(QString::number(stunden) + ':' + zwei_ziffern(rest));
    // 89 minutes give 1, 90 give 2.
    return CQString(QString::number(stunden + (rest >= 30 ? 1 : 0)));
}

QString gib_dauer_format_text()
{
    switch (gib_zeitformat()) {
    case 0:
        return tr_global("[h:mm]");
    case 1:
        return tr_global("[h:mm:ss]");
    case 2:
        return tr_global("[h:mm:ss.zzz]");
    default:
        return QStringLiteral("[h:mm]");
    }
}

QString gib_wochentag(const CZeitVDN& zeit)
{
    // dayOfWeek gives 7 for a Sunday and 0 for an invalid date; both end in the default branch.
    switch (QDate(zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag()).dayOfWeek()) {
    case 1:
        return tr_global("Montag");
    case 2:
        return tr_global("Dienstag");
    case 3:
        return tr_global("Mittwoch");
    case 4:
        return tr_global("Donnerstag");
    case 5:
        return tr_global("Freitag");
    case 6:
        return tr_global("Samstag");
    default:
        return tr_global("Sonntag");
    }
}

CQString gib_monatsname(unsigned int monat)
{
    // The null entry keeps index monat - 1 right for the months after March. March has to return
    // before the table is read, or the translation would get a null pointer.
    static const char* const namen[] = {"Januar", "Februar", nullptr,     "April",
                                        "Mai",    "Juni",    "Juli",      "August",
                                        "September", "Oktober", "November", "Dezember"};
    if (monat == 3)
        return umlaute_aus_kuerzeln(CQString("M#aerz"));
    if (monat < 1 || monat > 12)
        return CQString("?");
    return CQString(tr_global(namen[monat - 1]));
}

bool ist_thai_kalender()
{
    // Evaluated at the first call only, so a changed setting takes effect after a restart. The
    // second lookup runs only when the first gives an empty text.
    static const bool thai = [] {
        const QString schluessel = QStringLiteral("Control Panel\\International");
        const QString wert = QStringLiteral("iCalendarType");
        QString typ = lese_registry_wert(false, schluessel, wert);
        if (typ.isEmpty())
            typ = lese_registry_wert(true, schluessel, wert);
        return typ == QLatin1String("7");
    }();
    return thai;
}

int gib_anzeigejahr(int jahr) { return ist_thai_kalender() ? jahr + 543 : jahr; }

int gib_anzeigejahr(const QDate& datum) { return gib_anzeigejahr(datum.year()); }

// Undoes gib_anzeigejahr: 2024 is shown as 2567 and 2567 reads as 2024.
int gib_gregorianisches_jahr(int jahr) { return ist_thai_kalender() ? jahr - 543 : jahr; }

QDate gib_qdate_aus_text(const CQString& text)
{
    if (text.contains(QLatin1Char('T')) && text.size() == 19)
        return QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddThh:mm:ss")).date();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    if (!t.contains(QLatin1Char('.'))) {
        bool ok = false;
        int tage = t.toInt(&ok, 10);
        if (!ok)
            tage = 0;
        return QDate(1990, 1, 1).addDays(tage);
    }
    // Missing or unreadable parts stay 0. "5.3." becomes 5 March 2000, while a day without a month
    // gives an invalid date.
    int teile[3] = {0, 0, 0};
    const QStringList stuecke = t.split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < stuecke.size(); ++i) {
        bool ok = false;
        const int wert = stuecke.at(i).toInt(&ok, 10);
        if (ok)
            teile[i] = wert;
    }
    int jahr = teile[2];
    // Two-digit years fall between 1960 and 2059: 59 means 2059, 60 means 1960.
    if (jahr < 60)
        jahr += 2000;
    else if (jahr < 100)
        jahr += 1900;
    return QDate(jahr, teile[1], teile[0]);
}

QTime gib_qtime_aus_text(const CQString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return QTime();
    // Without a colon the text is a fraction of a day: 0.5 is 720 minutes, 12:00:00. From 1 on the
    // hour is 24 or more, and the QTime is invalid.
    if (!t.contains(QLatin1Char(':'))) {
        bool ok = false;
        const double anteil = CQString(t).toDouble(&ok);
        if (!ok)
            return QTime();
        const int minuten_ges = static_cast<int>(anteil * 1440.0);
        int stunden = minuten_ges / 60;
        int minuten = minuten_ges - stunden * 60;
        // Minutes are cut but the total seconds are rounded, so 60 can be left over. 0.499999
        // gives 11:59 and 43200 s, hence 60 s, which the carries below turn into 12:00:00.
        int sekunden = runde_int(anteil * 86400.0) - minuten * 60 - stunden * 3600;
        if (sekunden < 0)
            sekunden = 0;
        if (sekunden == 60) {
            sekunden = 0;
            ++minuten;
        }
        if (minuten == 60) {
            minuten = 0;
            ++stunden;
        }
        return QTime(stunden, minuten, sekunden, 0);
    }
    if (!t.startsWith(QLatin1Char('.'))) {
        // Drops a date in front of the time: "01.02.2020 7:05" leaves "7:05".
        const int blank = t.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            t = t.mid(blank + 1);
    }
    // Four or seven characters mean a one-digit hour, as in 7:05 or 7:05:30; the text parser gets
    // two digits.
    if (t.size() == 4 || t.size() == 7)
        t.prepend(QLatin1Char('0'));
    return QTime::fromString(t, Qt::TextDate);
}

QDateTime gib_qdatetime_aus_text(const CQString& text)
{
    if (text.contains(QLatin1Char('T')) && text.size() == 19)
        return QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    CZeitVDN zeit;
    // An error while parsing is swallowed, and the result is what zeit holds at that point.
    try {
        zeit.setze_text(text.simplified());
    } catch (const CFehlerBasis&) {
    } catch (...) {
    }
    return zeit.gib_qdatetime();
}
