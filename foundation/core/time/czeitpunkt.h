#pragma once

#include <string>

// Date and time of day that can name both passes of the repeated hour on the
// day daylight saving time ends (fsommerzeit 1 = first pass "2A", 0 = second
// pass "2B", 99999999 = not set).
class CZeitpunkt {
public:
    CZeitpunkt();

    // Current local date and time; fsommerzeit stays as it is.
    void setze_jetzt();
    void setze_datum(const std::string& datum_kompakt);
    void setze_uhrzeit(const std::string& zeit_kompakt);
    // Date in the first 8 characters, time from position 9 on.
    void setze_datum_uhrzeit(const std::string& text);
    void setze_datum_frei(const std::string& datum);
    void setze_uhrzeit_frei(const std::string& zeit);

    // 1 = Sunday ... 7 = Saturday.
    int gib_wochentag() const;

    void addiere_sekunden(const int& sekunden);
    void addiere_tage(const int& tage);

    std::string gib_uhrzeit_kompakt() const;
    std::string gib_datum_kompakt() const;
    std::string gib_datum_text() const;
    std::string gib_uhrzeit_hhmm() const;
    std::string gib_uhrzeit_text() const;

    // 1 when a is earlier, 0 when later, 99999999 when equal.
    static int vergleiche(const CZeitpunkt& a, const CZeitpunkt& b);
    static bool ist_frueher(const CZeitpunkt& a, const CZeitpunkt& b);
    bool ist_spaeter(const CZeitpunkt& andere) const;
    bool ist_gleicher_tag(const CZeitpunkt& andere) const;
    static int vergleiche_datum(const CZeitpunkt& a, const CZeitpunkt& b);
    static bool ist_datum_frueher(const CZeitpunkt& a, const CZeitpunkt& b);
    static bool ist_datum_spaeter(const CZeitpunkt& a, const CZeitpunkt& b);
    static int vergleiche_uhrzeit(const CZeitpunkt& a, const CZeitpunkt& b);
    bool ist_uhrzeit_frueher(const CZeitpunkt& andere) const;
    static bool ist_uhrzeit_spaeter(const CZeitpunkt& a, const CZeitpunkt& b);

    // Block the calling thread until this date and time (never on the GUI
    // thread). warte_bis returns 0 when the point has already passed;
    // warte_bis_uhrzeit returns 1 when the time of day has already passed
    // today, else waits and returns 0.
    int warte_bis() const;
    int warte_bis_uhrzeit() const;

    int ftag;
    int fmonat;
    int fjahr;
    int fstunde;
    int fminute;
    int fsekunde;
    int fsommerzeit;
};
