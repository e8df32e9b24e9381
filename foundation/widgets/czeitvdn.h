// Date and time value of records, forms, databases and protocol messages.
//
// Seven plain integer parts; a value is invalid when its year is 0, negative
// or above 3000, and the empty value (all parts 0) means "no date".
// Arithmetic and comparison go through QDateTime in local time.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <string>

namespace o2_zevav {
class MCZeitVDN;
}

template <class T>
class CVariableSteuer;

// "/Orvesta/Zeitformat": 0 minutes, 1 seconds, 2 milliseconds.
CVariableSteuer<unsigned int>& gib_sv_zeitformat();
unsigned int gib_zeitformat();
bool ist_zeitformat_standard();
bool ist_zeitformat_sekunden();
bool ist_zeitformat_millisek();
// Unit of durations for the setting: "[h:mm]", "[h:mm:ss]", "[h:mm:ss.zzz]"
// (translated); "[h:mm]" untranslated for any other value.
QString gib_zeitformat_einheit();

class CZeitVDN : public CObjekt {
public:
    ORV_KLASSE

    // The empty value.
    CZeitVDN();
    // Read by setze_text; an unsupported length throws CQFehler.
    explicit CZeitVDN(const std::string& text);
    explicit CZeitVDN(const CQString& text);
    explicit CZeitVDN(const QString& text);
    explicit CZeitVDN(const char* text);
    // Year only; below 100: +2000 when below 50, else +1900.
    explicit CZeitVDN(int jahr);
    // Milliseconds are kept only with the millisecond time format.
    CZeitVDN(int tag, int monat, int jahr, int stunde, int minute, int sekunde,
             int millisekunde);
    explicit CZeitVDN(const QDateTime& zeit);
    // Time 00:00:00.000.
    explicit CZeitVDN(const QDate& datum);
    CZeitVDN(const CZeitVDN& andere);
    CZeitVDN& operator=(const CZeitVDN& andere);
    ~CZeitVDN() override;

    // The time "hh:mm".
    void ausgabe(std::ostream& os) const override;

    void kopiere(const CZeitVDN& andere);
    // No checks, no rounding by the time format.
    void setze_werte(const int& tag, const int& monat, const int& jahr, const int& stunde,
                     const int& minute, const int& sekunde, const int& millisekunde);
    // A null or invalid date-time gives year 0 and 00:00:00.000.
    void setze_qdatetime(const QDateTime& zeit);
    // Local time of the system clock, milliseconds 0.
    void setze_jetzt();
    void setze_millisek(int millisekunde);

    int gib_tag() const { return ftag; }
    int gib_monat() const { return fmonat; }
    int gib_jahr() const { return fjahr; }
    int gib_stunde() const { return fstunde; }
    int gib_minute() const { return fminute; }
    int gib_sekunde() const { return fsek; }
    int gib_millisek() const { return fmillisek; }

    bool ist_ungueltig() const;

    // True when the date and time are valid and the day has no change of
    // the local offset: the local time then exists once, as written (and
    // gib_qdatetime keeps its parts).
    bool ist_eindeutige_ortszeit() const;
    // Local time; invalid parts give an invalid date-time.
    QDateTime gib_qdatetime() const;
    // Parts taken as UTC and replaced by local time; false (unchanged) when
    // they form no valid date-time.
    bool utc_zu_ortszeit();

    // Protocol message (defined in czeitvdn_protokoll.cpp).
    void schreibe_message(o2_zevav::MCZeitVDN& message) const;
    void lese_message(const o2_zevav::MCZeitVDN& message);

    // Adds seconds through local time (milliseconds become 0); nothing for an
    // invalid value.
    void addiere_sekunden(int sekunden);
    CZeitVDN& operator+=(int sekunden);
    // Whole seconds a - b; 99999999 when either is invalid.
    static int32_t gib_differenz_sekunden(const CZeitVDN& a, const CZeitVDN& b);
    // Seconds andere - this; 99999999 when either is invalid.
    int32_t gib_sekunden_bis(const CZeitVDN& andere) const;
    // Days from this date to the other (times ignored).
    int gib_tage_bis(const CZeitVDN& andere) const;
    int gib_tage_bis(const QDate& datum) const;

    // Calendar distance from 1 January 00:00:00 of the reference year (0:
    // own year); throws CQFehler for month 0, day 0 or a later reference
    // year. An invalid value counts 0 days.
    int gib_tage_seit_bezugsjahr(const unsigned int& bezugsjahr) const;
    int32_t gib_minuten_seit_bezugsjahr(const unsigned int& bezugsjahr) const;
    int32_t gib_sekunden_seit_bezugsjahr(const unsigned int& bezugsjahr) const;

    // Year 0 means the value's own year.
    bool ist_schaltjahr(const int& jahr = 0) const;
    // Days of the month in the value's own year; 0 outside 1..12.
    int gib_tage_im_monat(const int& monat) const;

    bool operator==(const CZeitVDN& andere) const;
    // Compares the seven parts only, whatever their validity.
    bool operator!=(const CZeitVDN& andere) const;
    // Invalid counts as earlier than every valid value.
    bool operator<(const CZeitVDN& andere) const;
    bool operator>(const CZeitVDN& andere) const;
    // Same year: by whole seconds; other years: by the year.
    bool operator<=(const CZeitVDN& andere) const;
    bool operator>=(const CZeitVDN& andere) const;

    // Binary form: year, month, day, hour, minute, second as six 32-bit
    // integers (no milliseconds), 24 bytes.
    void schreibe_binaer(FILE* datei) const;
    // false when fewer than 24 bytes remain: the value stays unchanged.
    bool lese_binaer(FILE* datei);
    static int gib_binaergroesse() { return 6 * static_cast<int>(sizeof(int32_t)); }

    // Text forms (czeitvdn_text.cpp).

    // Reads a text chosen by its length: 8 dd.MM.yy, 10 dd.MM.yyyy or
    // ddMMyyhhmm, 14 dd.MM.yy hh:mm, 16 dd.MM.yyyy hh:mm, 17 dd.MM.yy
    // hh:mm:ss, 19 dd.MM.yyyy hh:mm:ss or yyyy-MM-dd?hh:mm:ss, 21 dd.MM.yy
    // hh:mm:ss.zzz, 23 dd.MM.yyyy hh:mm:ss.zzz or yyyy-MM-ddThh:mm:ss.zzz,
    // 24 yyyy-MM-ddThh:mm:ss.zzzZ (UTC when it ends in "Z"). Another length
    // throws CQFehler (EINGABEFEHLER) and leaves the value unchanged.
    void setze_text(const std::string& text);
    void setze_text(const CQString& text);
    // 19 characters: yyyy-MM-ddThh:mm:ss; any other length as setze_text.
    void setze_text_iso(const CQString& text);
    // ddMMhhmm; year, second and millisecond stay. Another length throws.
    void setze_ttmmhhmm(const std::string& text);
    void setze_ttmmhhmm(const CQString& text);

    // "05.03.2024", "5.3.2024" or "05.03." (ohne_jahr).
    std::string gib_datum_text_std(bool ohne_jahr, bool zweistellig) const;
    QString gib_datum_text(bool ohne_jahr, bool zweistellig) const;
    // "hh:mm[:ss[.zzz]]"; tage_als_stunden adds ftag * 24 to the hours.
    std::string gib_zeit_text_std(bool mit_sekunden, bool tage_als_stunden,
                                  bool mit_millisek) const;
    QString gib_text_format(bool mit_sekunden, bool tage_als_stunden, bool mit_millisek) const;
    // Date with year, blank, time.
    std::string gib_datum_zeit_text(bool mit_sekunden, bool zweistellig, bool mit_millisek) const;
    // Two-digit date, blank, "hh:mm".
    std::string gib_datum_zeit_kurz(bool mit_jahr) const;
    // The own year as shown under the user's calendar.
    int gib_anzeigejahr() const;

    // Calendar periods of the value's year (czeitvdn_perioden.cpp).

    int gib_tag_im_jahr() const;
    // Weeks Monday to Sunday; week 1 holds 1 January, the last 31 December.
    int gib_woche() const;
    int gib_doppelmonat() const;
    int gib_quartal() const;
    int gib_halbjahr() const;

    int gib_tage_im_jahr() const;
    static int gib_tage_im_jahr(int jahr);
    // 53, or 54 for a leap year beginning on a Sunday.
    int gib_wochen_im_jahr() const;
    static int gib_wochen_im_jahr(int jahr);
    int gib_tage_der_woche(int woche) const;
    int gib_tage_im_doppelmonat(int periode) const;
    int gib_tage_im_quartal(int periode) const;
    int gib_tage_im_halbjahr(int periode) const;

    // "dd.MM." and "dd.MM. - dd.MM."; the value is restored afterwards with
    // milliseconds 0.
    QString gib_tag_text(int tag);
    QString gib_wochen_text(int woche);
    QString gib_monats_text(int monat);
    QString gib_doppelmonats_text(int periode);
    QString gib_quartals_text(int periode);
    QString gib_halbjahres_text(int periode);

    // Elapsed seconds from 1 January 00:00:00 to the period's last day
    // 23:59:59.
    int gib_sekunden_bis_monatsende(int monat) const;
    int gib_sekunden_bis_doppelmonatsende(int periode) const;
    int gib_sekunden_bis_quartalsende(int periode) const;
    int gib_sekunden_bis_halbjahresende(int periode) const;
    // Calendar seconds to 31 December 23:59:59; 99999999 when invalid.
    int gib_sekunden_bis_jahresende() const;

private:
    int32_t ftag = 0;
    int32_t fmonat = 0;
    int32_t fjahr = 0;
    int32_t fstunde = 0;
    int32_t fminute = 0;
    int32_t fsek = 0;
    int32_t fmillisek = 0;
};
