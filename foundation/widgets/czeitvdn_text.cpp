// Reading and writing the text forms of CZeitVDN.
#include "foundation/widgets/czeitvdn.h"

#include "foundation/core/textwert.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Field of length n from pos, as string_zu_int reads it (a bad field warns
// and gives 0); a field of digits only is read in place.
int feld(const QString& text, int pos, int n)
{
    // The in-place path needs the whole field inside the text, and at most 9 digits so that wert
    // cannot overflow an int (999999999 still fits).
    if (pos >= 0 && n > 0 && n <= 9 && pos + n <= text.size()) {
        const QChar* z = text.constData() + pos;
        int wert = 0;
        int i = 0;
        for (; i < n; ++i) {
            const char16_t c = z[i].unicode();
            if (c < u'0' || c > u'9') break;
            wert = wert * 10 + (c - u'0');
        }
        // A non-digit ends the loop early; the partial number is then dropped and string_zu_int
        // reads the field from the start.
        if (i == n) return wert;
    }
    return string_zu_int(text.mid(pos, n).toStdString());
}

// 49 becomes 2049 and 50 becomes 1950. A field that was read as 0 becomes 2000, so a bad two-digit
// year does not end up as the invalid year 0.
int jahr_zweistellig(int jahr) { return jahr + (jahr < 50 ? 2000 : 1900); }

[[noreturn]] void wirf_laengenfehler(const QString& meldung)
{
    throw CQFehler(E_EINGABEFEHLER, CZeitVDN::klassen_id(), CQString("CZeitVDN"),
                   CQString(meldung));
}

QString tr_global(const char* text) { return QCoreApplication::translate("", text); }

// Number with a leading "0" below 10.
std::string zweistellig(int wert)
{
    return (wert < 10 ? "0" : "") + std::to_string(wert);
}

}  // namespace

void CZeitVDN::setze_text(const std::string& text) { setze_text(CQString(text)); }

// The length picks the layout, and separators are looked at only where one length has two forms.
// The parts are gathered in locals and stored by one setze_werte call, so the exception for an
// unsupported length leaves the value as it was. Nothing here checks ranges: month 13 is stored as
// 13.
void CZeitVDN::setze_text(const CQString& text)
{
    const QString& t = text;
    const int laenge = t.size();
    int tag = 0, monat = 0, jahr = 0, stunde = 0, minute = 0, sekunde = 0, milli = 0;
    bool hat_milli = false;
    bool utc = false;

    // Day, month and year in the German order at 0, 3 and 6.
    auto datum_deutsch = [&](bool zweistellig_jahr) {
        tag = feld(t, 0, 2);
        monat = feld(t, 3, 2);
        jahr = zweistellig_jahr ? jahr_zweistellig(feld(t, 6, 2)) : feld(t, 6, 4);
    };
    // Year, month and day in the ISO order at 0, 5 and 8, time from 11.
    auto iso = [&]() {
        jahr = feld(t, 0, 4);
        monat = feld(t, 5, 2);
        tag = feld(t, 8, 2);
        stunde = feld(t, 11, 2);
        minute = feld(t, 14, 2);
        sekunde = feld(t, 17, 2);
    };

    switch (laenge) {
    case 8:
        datum_deutsch(true);
        break;
    case 10:
        // The dot tells "05.03.2024" from the form without separators, where "0503240915" means 5
        // March 2024, 09:15.
        if (t.at(2) == QLatin1Char('.')) {
            datum_deutsch(false);
        } else {
            tag = feld(t, 0, 2);
            monat = feld(t, 2, 2);
            jahr = jahr_zweistellig(feld(t, 4, 2));
            stunde = feld(t, 6, 2);
            minute = feld(t, 8, 2);
        }
        break;
    case 14:
        // The two-digit year puts the time at 9, two places earlier than in the forms with a
        // four-digit year.
        datum_deutsch(true);
        stunde = feld(t, 9, 2);
        minute = feld(t, 12, 2);
        break;
    case 16:
        datum_deutsch(false);
        stunde = feld(t, 11, 2);
        minute = feld(t, 14, 2);
        break;
    case 17:
        datum_deutsch(true);
        stunde = feld(t, 9, 2);
        minute = feld(t, 12, 2);
        sekunde = feld(t, 15, 2);
        break;
    case 19:
        // An ISO date-time ("2024-04-20 13:45:00" or with "T") is read as such.
        if (t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
            iso();
        } else {
            datum_deutsch(false);
            stunde = feld(t, 11, 2);
            minute = feld(t, 14, 2);
            sekunde = feld(t, 17, 2);
        }
        break;
    case 21:
        datum_deutsch(true);
        stunde = feld(t, 9, 2);
        minute = feld(t, 12, 2);
        sekunde = feld(t, 15, 2);
        hat_milli = true;
        break;
    case 23:
        // Here the "T" decides between the two orders, not the dashes as for 19 characters.
        if (t.at(10) == QLatin1Char('T')) {
            iso();
        } else {
            datum_deutsch(false);
            stunde = feld(t, 11, 2);
            minute = feld(t, 14, 2);
            sekunde = feld(t, 17, 2);
        }
        hat_milli = true;
        break;
    case 24:
        iso();
        hat_milli = true;
        // With another last character the parts are kept as written and count as local time.
        utc = t.at(23) == QLatin1Char('Z');
        break;
    default: {
        const QStringList formen = {
            tr_global("8[dd.MM.yy], 10[ddMMyyhhmm], 14[dd.MM.yy hh:mm], 16[dd.MM.yyyy hh:mm], "
                      "17[dd.MM.yy hh:mm:ss]"),
            tr_global("19[dd.MM.yyyy hh:mm:ss]"),
            tr_global("23[02.01.2004 09:25:56.678]"),
            tr_global("23[yyyy-MM-ddThh:mm:ss.uuu]"),
            tr_global("24[yyyy-MM-ddThh:mm:ss.uuuZ]"),
        };
        // Does not return, so no unsupported length reaches the storing code below.
        wirf_laengenfehler(tr_global("Zeitstring muss %1 Zeichen enthalten")
                               .arg(formen.join(QStringLiteral(", "))));
    }
    }

    // Without the millisecond format the digits are ignored and milli stays 0. They start at 18
    // after a two-digit year ("05.03.24 09:25:56.678") and at 20 after a four-digit one.
    if (hat_milli && ist_zeitformat_millisek())
        milli = feld(t, laenge == 21 ? 18 : 20, 3);
    setze_werte(tag, monat, jahr, stunde, minute, sekunde, milli);
    // Has to follow setze_werte, because it converts the stored parts. Where local time is one
    // hour ahead, "2023-12-31T23:30:00.000Z" becomes 1 January 2024, 00:30. Parts that form no
    // valid date-time stay as read.
    if (utc)
        utc_zu_ortszeit();
}

void CZeitVDN::setze_text_iso(const CQString& text)
{
    const QString& t = text;
    // Nineteen characters are read year first without looking at the separators, whereas
    // setze_text would test for dashes and may choose the German order.
    if (t.size() != 19) {
        setze_text(text);
        return;
    }
    setze_werte(feld(t, 8, 2), feld(t, 5, 2), feld(t, 0, 4), feld(t, 11, 2), feld(t, 14, 2),
                feld(t, 17, 2), 0);
}

void CZeitVDN::setze_ttmmhhmm(const std::string& text) { setze_ttmmhhmm(CQString(text)); }

void CZeitVDN::setze_ttmmhhmm(const CQString& text)
{
    const QString& t = text;
    // Checked before any part is written, so the exception leaves the value unchanged.
    if (t.size() != 8)
        wirf_laengenfehler(tr_global("String muss 8 Zeichen enthalten"));
    // "20041345" gives 20 April, 13:45, in whatever year the value already holds.
    const int tag = feld(t, 0, 2);
    const int monat = feld(t, 2, 2);
    const int stunde = feld(t, 4, 2);
    const int minute = feld(t, 6, 2);
    ftag = tag;
    fmonat = monat;
    fstunde = stunde;
    fminute = minute;
}

std::string CZeitVDN::gib_datum_text_std(bool ohne_jahr, bool zweistellig_tm) const
{
    // The parameter is called zweistellig_tm because the name zweistellig would hide the helper
    // function used here.
    auto teil = [zweistellig_tm](int wert) {
        return (zweistellig_tm ? zweistellig(wert) : std::to_string(wert)) + ".";
    };
    std::string text = teil(ftag) + teil(fmonat);
    // Year 0 is padded so that the empty value reads "00.00.0000" with two-digit parts; that has
    // 10 characters, and setze_text turns it back into the empty value. Other years are not
    // padded.
    if (!ohne_jahr)
        text += fjahr == 0 ? std::string("0000") : std::to_string(fjahr);
    return text;
}

QString CZeitVDN::gib_datum_text(bool ohne_jahr, bool zweistellig_tm) const
{
    return QString::fromStdString(gib_datum_text_std(ohne_jahr, zweistellig_tm));
}

std::string CZeitVDN::gib_zeit_text_std(bool mit_sekunden, bool tage_als_stunden,
                                        bool mit_millisek) const
{
    // Treats the day as a number of days in a duration: day 2 with hour 3 gives 2 * 24 + 3 = 51
    // hours. zweistellig sets only a minimum width, so 100 hours and more keep all their digits.
    const int stunden = tage_als_stunden && ftag > 0 ? ftag * 24 + fstunde : fstunde;
    std::string text = zweistellig(stunden) + ":" + zweistellig(fminute);
    if (mit_sekunden)
        text += ":" + zweistellig(fsek);
    if (mit_millisek) {
        // Fills up to three places: 7 becomes ".007" and 45 becomes ".045".
        const char* fuellung = fmillisek < 10 ? "00" : (fmillisek < 100 ? "0" : "");
        text += "." + std::string(fuellung) + std::to_string(fmillisek);
    }
    return text;
}

QString CZeitVDN::gib_text_format(bool mit_sekunden, bool tage_als_stunden,
                                  bool mit_millisek) const
{
    return QString::fromStdString(gib_zeit_text_std(mit_sekunden, tage_als_stunden, mit_millisek));
}

std::string CZeitVDN::gib_datum_zeit_text(bool mit_sekunden, bool zweistellig_tm,
                                          bool mit_millisek) const
{
    // The days are not added to the hours, since the date in front already shows them.
    return gib_datum_text_std(false, zweistellig_tm) + " " +
           gib_zeit_text_std(mit_sekunden, false, mit_millisek);
}

std::string CZeitVDN::gib_datum_zeit_kurz(bool mit_jahr) const
{
    // The flag is turned round because gib_datum_text_std asks whether to leave the year out: true
    // gives "05.03.2024 09:25", false "05.03. 09:25".
    return gib_datum_text_std(!mit_jahr, true) + " " + gib_zeit_text_std(false, false, false);
}

// The "::" is required: inside the class the plain name finds this member, which takes no
// argument, and the call would not compile.
int CZeitVDN::gib_anzeigejahr() const { return ::gib_anzeigejahr(fjahr); }
