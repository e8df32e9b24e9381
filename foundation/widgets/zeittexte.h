// Text forms around the date and time value: durations, weekday and month
// names, years under a Thai calendar, and dates and times of import cells.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class CZeitVDN;

// Durations; 99999999 (99999999.0) means not set.

// 0 when not set, else the minutes rounded half away from zero.
int sekunden_zu_minuten(unsigned int sekunden);
// "h:mm" or "h:mm:ss"; without seconds 30 s or more round up a minute.
CQString formatiere_dauer_hhmm(unsigned int sekunden, bool mit_sekunden);
// "h:mm", "h:mm:ss" or "h:mm:ss.zzz" (both switches).
CQString formatiere_dauer_sekunden(double sekunden, bool mit_sekunden, bool mit_millisek);
// "h:mm", or without minutes the hours rounded.
CQString formatiere_dauer_minuten(unsigned int minuten, bool mit_minuten);
// "[h:mm]", "[h:mm:ss]" or "[h:mm:ss.zzz]" by the time format setting.
QString gib_dauer_format_text();

// "Montag" ... "Sonntag" (translated); an invalid date gives "Sonntag".
QString gib_wochentag(const CZeitVDN& zeit);
// "Januar" ... "Dezember" (March "März", untranslated); otherwise "?".
CQString gib_monatsname(unsigned int monat);

// True when the user's calendar type is 7 (Thai); read once.
bool ist_thai_kalender();
// Year + 543 under the Thai calendar.
int gib_anzeigejahr(int jahr);
int gib_anzeigejahr(const QDate& datum);
// Year - 543 under the Thai calendar.
int gib_gregorianisches_jahr(int jahr);

// Import cells; never throw, give null or invalid values.
QDate gib_qdate_aus_text(const CQString& text);
QTime gib_qtime_aus_text(const CQString& text);
QDateTime gib_qdatetime_aus_text(const CQString& text);
