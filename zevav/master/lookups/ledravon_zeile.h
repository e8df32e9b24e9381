// The value rules of the customer-version-33 fault import, apart from the
// import itself (tests and the fuzz target use them).
#pragma once

#include "zevav/model/cschluessel.h"

#include <QString>

#include <string>

namespace ledravon {

// A field identifier: "name+" appends; "name+F", "name+F+F", ... address
// the second, third, ... fault location (1: the first).
struct SFeld {
    QString name;
    bool anhaengen = false;
    bool mit_f = false;
    int fehlerort = 1;
};
SFeld zerlege_feld(const QString& bezeichner);

// "X", "x", "Ja", "ja" and "1".
bool ist_ja(const QString& text);
// 202, 204 and 232 become 209; 930 becomes 900.
std::string fehlerort_code(const QString& text);
// "Ltg. - " cut off at the front, else every " - " made "/".
QString stationsname(const QString& text);
// The location codes whose outage type is "F".
bool ist_f_code(const std::string& code);
// The five key columns of the import description.
bool ist_schluesselfeld(const QString& feld);
// Year from the leading digits, operator "7229"; a network text ending in
// "220kV-niederohmig" gives network "00002" of voltage code 6, any other
// "00001" of code 7.
CSchluessel netzschluessel(const QString& jahr, const QString& netz);

}  // namespace ledravon
