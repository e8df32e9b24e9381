#pragma once

#include <string>

// One day of the year calendar (see CKalender::erzeuge_jahreskalender).
class CKalenderTag {
public:
    CKalenderTag(const int& tag, const int& monat, const int& jahr);

    // Replaces name and kind of the day.
    void setze_feiertag(const std::string& name, const int& art);

    int ftag;
    int fmonat;
    int fjahr;
    int fiso_wochentag;  // 1 = Monday ... 7 = Sunday
    int fkalenderwoche;  // 0 to 53
    int fart;            // 0 working day, 1 free day, 2 half holiday, 3 bridge day
    std::string fname;   // names of the day, each beginning with a blank
};
