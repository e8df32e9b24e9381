// The time filter rows of the evaluations: a bound typed as date and time
// or as minutes before now, the bounds of a month, and their log lines.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class CBasisAuswertungen;
class CDatumValidator;
class CZeitVDN;
class CKlasse;

// Date and time with seconds, as the filter rows show them.
CQString gib_zeitfilter_text(const CZeitVDN& zeit);

// A whole number N of minutes becomes the time N minutes before now in
// text (minuten set); then true when text is a date and time, which grenze
// receives. jahr is the year of dates typed without one.
bool lies_zeitfiltergrenze(CDatumValidator& pruefer, int jahr, QString& text, CZeitVDN& grenze,
                           bool* minuten = nullptr);

// The first and the last second of the month named monat (1 "Januar" ...)
// in jahr; false, and nothing set, when monat names no month.
bool gib_monatsgrenzen(const CQString& monat, int jahr, CZeitVDN& von, CZeitVDN& bis);

// "Filter Zeit von <von> Filter Zeit bis <bis>" for the log, either part.
QString gib_zeitfilter_zeile(bool von, const CZeitVDN& grenze);

// The time bound of the evaluation's filter row i (a "von" row when von):
// nothing for a row that is not chosen or holds no text; a whole number of
// minutes is written back into the row as the time it stands for. A bound
// read goes into grenze and to the log (true). Otherwise the evaluation's
// error is set ("'text' ist keine gültige Zeitangabe !", translated in
// kontext) and logged for klasse as the input error of "set_stoe_filter".
bool lies_zeitfilterzeile(CBasisAuswertungen& auswertung, int i, bool von, CDatumValidator& pruefer,
                          CZeitVDN& grenze, const CKlasse* klasse, const char* kontext);
