// Calendar periods of the year of a CZeitVDN: days, weeks, months,
// two-month periods, quarters and half-years.
#include "foundation/widgets/czeitvdn.h"

#include <algorithm>

namespace {

// Pulls wert into unten..oben. The empty value has month 0, for which gib_doppelmonat computes (0
// + 1) / 2 = 0 and so returns 1.
int begrenze(int wert, int unten, int oben) { return std::min(std::max(wert, unten), oben); }

}  // namespace

int CZeitVDN::gib_tag_im_jahr() const
{
    // Both ends count: 1 January is 0 days from itself and thus day 1; 1 March 2024 is 60 days
    // later and thus day 61. daysTo yields 0 for an invalid date, which also ends up as 1.
    return static_cast<int>(QDate(fjahr, 1, 1).daysTo(QDate(fjahr, fmonat, ftag))) + 1;
}

// Converts ISO week numbers, where week 1 holds the first Thursday, into weeks counted from 1
// January. ISO can assign late December to the next year and early January to the year before, so
// both cases are settled before the plain shift.
int CZeitVDN::gib_woche() const
{
    const int erste = QDate(fjahr, 1, 1).weekNumber();
    const int iso = QDate(fjahr, fmonat, ftag).weekNumber();
    // 30 December 2024 has ISO week 1 (of 2025) but lies in week 53 here.
    if (fmonat == 12 && iso == 1)
        return gib_wochen_im_jahr();
    // 1 January is a Monday to Thursday, so both counts agree.
    if (erste == 1)
        return iso;
    // 1 January lies in the last ISO week of the year before.
    if (fmonat == 1 && iso > 51)
        return 1;
    // ISO week 1 begins after the short first week: in 2021, 1 January is a Friday, and Monday 4
    // January, ISO week 1, is in week 2.
    return iso + 1;
}

int CZeitVDN::gib_doppelmonat() const { return begrenze((fmonat + 1) / 2, 1, 6); }

int CZeitVDN::gib_quartal() const { return begrenze((fmonat + 2) / 3, 1, 4); }

int CZeitVDN::gib_halbjahr() const { return fmonat < 7 ? 1 : 2; }

int CZeitVDN::gib_tage_im_jahr() const { return gib_tage_im_jahr(fjahr); }

int CZeitVDN::gib_tage_im_jahr(int jahr)
{
    // Must come before the call below, since ist_schaltjahr takes 0 as "own year" and not as a
    // year number.
    if (jahr == 0)
        return 0;
    return CZeitVDN().ist_schaltjahr(jahr) ? 366 : 365;
}

int CZeitVDN::gib_wochen_im_jahr() const { return gib_wochen_im_jahr(fjahr); }

int CZeitVDN::gib_wochen_im_jahr(int jahr)
{
    // Both conditions hold together only when 1 January is a Sunday and 31 December a Monday, as
    // in 2012: weeks 1 and 54 then have one day each.
    return QDate(jahr, 12, 31).weekNumber() == 1 && QDate(jahr, 1, 1).weekNumber() == 52 ? 54
                                                                                         : 53;
}

int CZeitVDN::gib_tage_der_woche(int woche) const
{
    const int wochen = gib_wochen_im_jahr();
    if (woche > 1 && woche < wochen)
        return 7;
    // Monday (1) gives a full 7 days, Sunday (7) just 1.
    if (woche == 1)
        return 8 - QDate(fjahr, 1, 1).dayOfWeek();
    return QDate(fjahr, 12, 31).dayOfWeek();
}

int CZeitVDN::gib_tage_im_doppelmonat(int periode) const
{
    // Period 1 adds January and February. Periods outside 1..6 give 0, because gib_tage_im_monat
    // returns 0 for months outside 1..12.
    return gib_tage_im_monat(2 * periode - 1) + gib_tage_im_monat(2 * periode);
}

int CZeitVDN::gib_tage_im_quartal(int periode) const
{
    int tage = 0;
    // Quarter 2 runs over months 4 to 6: 30 + 31 + 30 = 91 days.
    for (int monat = 3 * periode - 2; monat <= 3 * periode; ++monat)
        tage += gib_tage_im_monat(monat);
    return tage;
}

int CZeitVDN::gib_tage_im_halbjahr(int periode) const
{
    int tage = 0;
    for (int monat = 6 * periode - 5; monat <= 6 * periode; ++monat)
        tage += gib_tage_im_monat(monat);
    return tage;
}

namespace {

// Restores day, month, year and time of a value at scope end; milliseconds
// become 0.
class CWiederherstellung {
public:
    explicit CWiederherstellung(CZeitVDN& zeit) : fzeit(zeit), falt(zeit) {}
    ~CWiederherstellung()
    {
        fzeit.setze_werte(falt.gib_tag(), falt.gib_monat(), falt.gib_jahr(), falt.gib_stunde(),
                          falt.gib_minute(), falt.gib_sekunde(), 0);
    }

private:
    // A reference to the caller's value, which must outlive this object; falt is the copy taken
    // before the caller changes it.
    CZeitVDN& fzeit;
    const CZeitVDN falt;
};

}  // namespace

QString CZeitVDN::gib_tag_text(int tag)
{
    // The returned text is built before the destructor runs, so it shows the computed day and not
    // the restored one.
    CWiederherstellung zurueck(*this);
    setze_werte(1, 1, fjahr, 1, 0, 0, 0);
    // Day 1 adds nothing; day 60 of 2024 adds 59 days and gives "29.02.".
    addiere_sekunden((tag - 1) * 86400);
    return gib_datum_text(true, true);
}

QString CZeitVDN::gib_wochen_text(int woche)
{
    CWiederherstellung zurueck(*this);
    const int jahr = fjahr;
    const int wochen = gib_wochen_im_jahr();
    const int tage_erste = gib_tage_der_woche(1);

    // The dates are computed at 01:00 so that a change of daylight-saving
    // time never moves them to the day before.
    QString von;
    QString bis;
    if (woche == 1) {
        setze_werte(1, 1, jahr, 1, 0, 0, 0);
        von = gib_datum_text(true, true);
        setze_werte(tage_erste, 1, jahr, 1, 0, 0, 0);
        bis = gib_datum_text(true, true);
    } else if (woche >= wochen) {
        // In 2024 the last week has 2 days, so it begins on 32 - 2 = 30 December.
        setze_werte(32 - gib_tage_der_woche(wochen), 12, jahr, 1, 0, 0, 0);
        von = gib_datum_text(true, true);
        setze_werte(31, 12, jahr, 1, 0, 0, 0);
        bis = gib_datum_text(true, true);
    } else {
        setze_werte(1, 1, jahr, 1, 0, 0, 0);
        // Skips the first week and the full weeks before this one. In 2021 week 1 has 3 days, so
        // week 3 starts 3 + 7 = 10 days after 1 January, on the 11th.
        addiere_sekunden((tage_erste + 7 * (woche - 2)) * 86400);
        von = gib_datum_text(true, true);
        addiere_sekunden(6 * 86400);
        bis = gib_datum_text(true, true);
    }
    return von + QStringLiteral(" - ") + bis;
}

namespace {

// "dd.MM. - dd.MM." from the first day of erster to the last of letzter.
QString monatsspanne(CZeitVDN& zeit, int erster, int letzter)
{
    CWiederherstellung zurueck(zeit);
    const int jahr = zeit.gib_jahr();
    zeit.setze_werte(1, erster, jahr, 0, 0, 0, 0);
    const QString von = zeit.gib_datum_text(true, true);
    // The year set above is still in place here, so February ends on the 29th in a leap year.
    zeit.setze_werte(zeit.gib_tage_im_monat(letzter), letzter, jahr, 0, 0, 0, 0);
    return von + QStringLiteral(" - ") + zeit.gib_datum_text(true, true);
}

}  // namespace

QString CZeitVDN::gib_monats_text(int monat) { return monatsspanne(*this, monat, monat); }

QString CZeitVDN::gib_doppelmonats_text(int periode)
{
    return monatsspanne(*this, 2 * periode - 1, 2 * periode);
}

QString CZeitVDN::gib_quartals_text(int periode)
{
    return monatsspanne(*this, 3 * periode - 2, 3 * periode);
}

QString CZeitVDN::gib_halbjahres_text(int periode)
{
    return monatsspanne(*this, 6 * periode - 5, 6 * periode);
}

namespace {

// Elapsed seconds from 1 January 00:00:00 to the last day of monat 23:59:59.
int sekunden_bis_ende(const CZeitVDN& zeit, int monat)
{
    const int jahr = zeit.gib_jahr();
    CZeitVDN start;
    start.setze_werte(1, 1, jahr, 0, 0, 0, 0);
    CZeitVDN ende;
    ende.setze_werte(zeit.gib_tage_im_monat(monat), monat, jahr, 23, 59, 59, 0);
    // The difference is taken in local time, so a clock change counts: where clocks go forward an
    // hour in March, the end of March in a 365-day year gives 90 * 86400 - 1 - 3600 = 7772399.
    return CZeitVDN::gib_differenz_sekunden(ende, start);
}

}  // namespace

int CZeitVDN::gib_sekunden_bis_monatsende(int monat) const
{
    // Without the limit, a month outside 1..12 would have 0 days and form no valid end date.
    return sekunden_bis_ende(*this, begrenze(monat, 1, 12));
}

int CZeitVDN::gib_sekunden_bis_doppelmonatsende(int periode) const
{
    return sekunden_bis_ende(*this, 2 * begrenze(periode, 1, 6));
}

int CZeitVDN::gib_sekunden_bis_quartalsende(int periode) const
{
    return sekunden_bis_ende(*this, 3 * begrenze(periode, 1, 4));
}

int CZeitVDN::gib_sekunden_bis_halbjahresende(int periode) const
{
    return sekunden_bis_ende(*this, periode < 2 ? 6 : 12);
}

int CZeitVDN::gib_sekunden_bis_jahresende() const
{
    if (ist_ungueltig())
        return 99999999;
    CZeitVDN ende;
    ende.setze_werte(31, 12, fjahr, 23, 59, 59, 0);
    // The 0 selects the year of ende as reference. Calendar seconds ignore clock changes, unlike
    // the sums above: 2024 gives 366 * 86400 - 1 = 31622399.
    return ende.gib_sekunden_seit_bezugsjahr(0);
}
