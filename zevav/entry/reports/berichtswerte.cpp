/*
 * Turns fault values into the texts the reports print: numbers, catalogue codes, times, weekdays
 * and multi-line text. The functions keep no state and use one another only for translation. An
 * unset number or an unknown catalogue ends as an empty text, not as a sentinel in the report.
 */
#include "zevav/entry/reports/berichtsvariablen.h"

#include "zevav/model/cinfobasis.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDate>

namespace berichtswerte {

namespace {
constexpr int NICHT_GESETZT = 99999999;
}

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

CQString ja_nein(bool ja) { return ja ? tr("Ja") : tr("Nein"); }

CQString ganz(int wert, const QString& form)
{
    return wert == NICHT_GESETZT ? CQString() : CQString(form.arg(wert));
}

CQString dezimal(double wert, const QString& form)
{
    return wert == NICHT_GESETZT ? CQString() : CQString(form.arg(wert));
}

CQString katalogtext(const char* katalog, const QString& code)
{
    const CInfoBasis* k = finde_infobasis(CQString(katalog));
    return k ? k->gib_kurztext(CQString(code)) : CQString();
}

CQString lang(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_zeit_text(true, true, false)); }

CQString kurz(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_zeit_text(false, false, false)); }

CQString datum(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_text(false, true)); }

CQString tageszeit(const CZeitVDN& zeit)
{
    return CQString(zeit.gib_text_format(gib_zeitformat() != 0, false, false));
}

CQString wochentag(const CZeitVDN& zeit)
{
    static const char* const TAGE[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                       "Freitag", "Samstag",  "Sonntag"};
    const QDate d(zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag());
    // dayOfWeek counts from 1 for Monday to 7 for Sunday, hence the minus 1: a Wednesday is 3 and
    // picks TAGE[2]. An invalid date gives 0 there, so it must not reach the index; it yields
    // "Sonntag".
    return tr(d.isValid() ? TAGE[d.dayOfWeek() - 1] : "Sonntag");
}

QString mit_umbruechen(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    text.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return text;
}

}  // namespace berichtswerte
