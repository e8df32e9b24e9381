#pragma once

#include "foundation/steuer/cobjekt.h"

#include <map>
#include <string>

class CKalenderTag;

// Calendar of one year: month -> day -> entry (entries made with new, the
// owner of the map deletes them).
typedef std::map<unsigned int, std::map<unsigned int, CKalenderTag*>> TJahreskalender;

// Static calendar operations on plain day, month and year variables.
// Weekdays: 1 = Sunday ... 7 = Saturday. Compact texts: date "YYYYMMDD",
// time "HHMMSS" (hour "2A"/"2B" for the two passes of the repeated hour).
class CKalender : public CObjekt {
public:
    ORV_KLASSE

    // Writes nothing (the class is never instantiated).
    void ausgabe(std::ostream& os) const override;

    static bool ist_schaltjahr(const int& jahr);
    static int bestimme_wochentag(const int& tag, const int& monat, const int& jahr);
    static unsigned int gib_tage_im_monat(const int& monat, const int& jahr);

    static std::string gib_wochentag_name(const int& wochentag);
    static std::string gib_wochentag_kurz(const int& wochentag);
    static std::string gib_wochentag_ziffer(const int& wochentag);
    static std::string gib_monatsname(const int& monat, const bool& mit_umlaut);
    static unsigned int gib_wochentag_nummer(const std::string& text);

    static bool ist_sommerzeitbeginn(const int& tag, const int& monat, const int& jahr);
    static bool ist_winterzeitbeginn(const int& tag, const int& monat, const int& jahr);
    static int gib_stunden_des_tages(const int& tag, const int& monat, const int& jahr);

    static std::string normiere_datum(const std::string& text);
    static void zerlege_datum(const std::string& text, int& tag, int& monat, int& jahr);
    static std::string bilde_datum(const int& tag, const int& monat, const int& jahr);
    static std::string iso_datum_kompakt(const std::string& text);

    static std::string normiere_zeit(const std::string& text);
    static void zerlege_zeit(const std::string& text, int& stunde, int& minute, int& sekunde);
    static std::string iso_zeit_kompakt(const std::string& text);

    static void addiere_tage(const int& tage, int& tag, int& monat, int& jahr);
    static void naechster_tag(int& tag, int& monat, int& jahr);
    static void vorheriger_tag(int& tag, int& monat, int& jahr);

    static void gib_heute(int& tag, int& monat, int& jahr);
    static void bestimme_ostern(int& tag, int& monat, const int& jahr);

    // Times with the repeated hour (sommerzeit: 1 first pass, 0 second pass,
    // 99999999 not set).
    static void zerlege_zeit_sz(const std::string& text, int& stunde, int& minute, int& sekunde,
                                int& sommerzeit);
    static std::string bilde_zeit_sz(const int& stunde, const int& minute, const int& sekunde,
                                     const int& sommerzeit);
    // 1 when the first is earlier, 0 when it is later, 99999999 when equal.
    static int vergleiche_zeitpunkte(const int& tag1, const int& monat1, const int& jahr1,
                                     const int& stunde1, const int& minute1, const int& sekunde1,
                                     const int& sommerzeit1, const int& tag2, const int& monat2,
                                     const int& jahr2, const int& stunde2, const int& minute2,
                                     const int& sekunde2, const int& sommerzeit2);
    static int vergleiche_zeitpunkte(const std::string& datum1, const std::string& zeit1,
                                     const std::string& datum2, const std::string& zeit2);
    static bool ist_frueher(const std::string& datum1, const std::string& zeit1,
                            const std::string& datum2, const std::string& zeit2);
    static bool ist_spaeter(const std::string& datum1, const std::string& zeit1,
                            const std::string& datum2, const std::string& zeit2);
    static void addiere_sekunden(const int& sekunden, int& tag, int& monat, int& jahr, int& stunde,
                                 int& minute, int& sekunde, int& sommerzeit);
    static int gib_viertelstundenindex(const std::string& datum, const std::string& zeit,
                                       const bool& beachte_sommerzeitbeginn,
                                       const bool& beachte_winterzeitbeginn);
    static int gib_stundenindex(const std::string& datum, const std::string& zeit,
                                const bool& beachte_sommerzeitbeginn,
                                const bool& beachte_winterzeitbeginn);

    // Fills the empty map with one entry per day of the year.
    static void erzeuge_jahreskalender(TJahreskalender& kalender, const int& jahr);

private:
    CKalender() = delete;
};
