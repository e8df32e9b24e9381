#pragma once

#include "foundation/steuer/cobjekt.h"

#include <ctime>
#include <string>

// Time value: a calendar date and time of day with microseconds, or a span
// (whole years, hour of a 8760-hour year, minutes, seconds, microseconds;
// month and day 0).
class CZeit : public CObjekt {
public:
    ORV_KLASSE

    CZeit();
    CZeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int mikrosekunden);
    CZeit(const CZeit& andere);
    CZeit& operator=(const CZeit& andere);
    ~CZeit() override;

    // "Jahr: <j>   Zeit: <h> : <m> : <s>   <us> Mikrosek." (parts as set).
    void ausgabe(std::ostream& os) const override;

    int gib_jahr() const;
    // fmonat, or in the span form the whole months in the hour of the year.
    int gib_monat() const;
    int gib_tag() const;
    int gib_stunde() const;
    int gib_minute() const;
    int gib_sekunde() const;
    int gib_wochentag() const;
    int gib_tag_im_jahr() const;
    double gib_mikrosekunden() const;

    // 0 "DD.MM.YYYY", 1 "HH:MM:SS", 4 "YYYY-MM-DD HH:MM:SS",
    // any other (2) "DD.MM.YYYY - HH:MM:SS".
    std::string gib_text(const int& form) const;
    struct tm gib_tm() const;
    // Seconds since the epoch of the calendar fields taken as local time.
    time_t gib_time_t() const;

    // Current local time; also sets day of week and day of year.
    void setze_jetzt();
    // Reads a text of form 0 to 4 (see gib_text; 3: date, one separator,
    // time); warns and leaves the value zero when it cannot.
    void setze_zeit(const std::string& text, const int& form);
    // Span, normalised upwards (no borrowing for negative parts).
    void setze_zeit(int jahre, int stunden, int minuten, int sekunden, double mikrosekunden);

    static void aus_mikrosekunden(CZeit& ziel, const double& mikrosekunden);
    static void aus_sekunden(CZeit& ziel, const int& sekunden);
    static void aus_minuten(CZeit& ziel, const int& minuten);
    static void aus_stunden(CZeit& ziel, const int& stunden);
    static void aus_jahren(CZeit& ziel, const int& jahre);

    bool operator==(const CZeit& andere) const;
    bool operator<(const CZeit& andere) const;
    // Turns this value into the span from andere to this one; throws CFehler
    // "Negative Zeiten aufgetreten!" when andere is later.
    CZeit& operator-=(const CZeit& andere);
    CZeit operator-(const CZeit& andere) const;

    // Parsers of texts such as "05.03.2025 - 07:08:09"; throw CFehler
    // "Datumsumwandlung von %1 nicht möglich" when the separator is missing.
    static int gib_tag(std::string text);
    static int gib_monat(std::string text);
    static int gib_jahr(std::string text);
    static int gib_stunde(std::string text);
    static int gib_minute(std::string text);
    static int gib_sekunde(std::string text);
    static void conv_string_in_datum(std::string text, int& jahr, int& monat, int& tag);
    static int gib_stunde_im_jahr(std::string text);
    static int gib_minute_im_jahr(std::string text);

    // Hour-of-year conversions in the fixed 8760-hour year.
    static int conv_stunden_in_monat(const int& stunden);
    static int gib_stunden_bis_monat(const int& monate);
    static int gib_stunden_bis_monat(const int& monate, const int& jahr);
    static std::string conv_stunden_in_datum(const int& stunden);

    // Process-wide stopwatch (monotonic clock, milliseconds).
    static int starte_zeitmessung();
    // Seconds since the last starte_zeitmessung.
    static double gib_laufzeit();

    // Calendar operations of CKalender.
    static bool ist_schaltjahr(const int& jahr);
    static int bestimme_wochentag(const int& tag, const int& monat, const int& jahr);
    static bool ist_sommerzeitbeginn(const int& tag, const int& monat, const int& jahr);
    static bool ist_winterzeitbeginn(const int& tag, const int& monat, const int& jahr);
    static std::string gib_wochentag_name(const int& wochentag);
    static std::string gib_wochentag_ziffer(const int& wochentag);
    static std::string gib_monatsname(const int& monat, const bool& mit_umlaut);
    static unsigned int gib_tage_im_monat(const int& monat, const int& jahr);
    static std::string normiere_datum(const std::string& text);
    static void zerlege_datum(const std::string& text, int& tag, int& monat, int& jahr);
    static std::string normiere_zeit(const std::string& text);
    static void zerlege_zeit(const std::string& text, int& stunde, int& minute, int& sekunde);
    static std::string iso_datum_kompakt(const std::string& text);
    static std::string iso_zeit_kompakt(const std::string& text);
    static void addiere_tage(const int& tage, int& tag, int& monat, int& jahr);
    static void gib_heute(int& tag, int& monat, int& jahr);
    static void bestimme_ostern(int& tag, int& monat, const int& jahr);

private:
    int fjahr;
    int fmonat;
    int ftag;
    int fstunde;
    int fminute;
    int fsekunde;
    int fwochentag;
    int ftag_im_jahr;
    double fmikrosekunden;
};
