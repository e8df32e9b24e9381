// What the supply-interruption rows share without widgets: the texts of
// counts and values (99999999 shown empty), reading them back from an edit,
// the rule for a changed begin, the stored outage minutes reset, the
// duration in hours, the display text of a label setting and the text of a
// switching-order number.
#pragma once

#include <QString>

#include <cstdint>

class CVu_base;
class CZeitVDN;

namespace vu_zeile {

constexpr uint32_t NG = 99999999;
constexpr double NGD = 99999999.0;

// Decimal text; 99999999 gives the empty text.
QString anzahl_text(uint32_t anzahl);
// Six significant digits ('g'); 99999999 gives the empty text.
QString wert_text(double wert);

// A count from 1 on as typed; 99999999 when the edit reports it invalid,
// the text is empty or no decimal integer, or below 1.
uint32_t lies_anzahl(const QString& text, bool gueltig);
// A real number with point or comma; 99999999 when the edit reports it
// invalid or the text is no number.
double lies_wert(const QString& text, bool gueltig);

// Sets the stored MW-, MVA-, customer- and station-minutes to 99999999 so
// that the stage derives them again from duration and counts.
void loesche_ausfallminuten(CVu_base& stufe);

// A begin entered in a row: with the automatic end on, or when a set end
// would lie before it, the end keeps the stage's duration (to the second);
// otherwise only the begin moves. The fault's check runs; the stored
// minutes are reset.
void setze_neuen_beginn(CVu_base& stufe, const CZeitVDN& beginn, bool auto_ende);
// An end entered in a row; the fault's check runs, the stored minutes are
// reset.
void setze_neues_ende(CVu_base& stufe, const CZeitVDN& ende);

// Hours from begin to end when both are set and the end is later; else
// 99999999. Seconds are counted in UTC, so a change of daylight-saving time
// inside the stage counts as it passed.
double dauer_stunden(const CVu_base& stufe);

// The display text of a label setting: "n.a." for an empty value; a value
// that begins with "<" loses every "<" and ">".
QString anzeigetext(const QString& wert);

// The fault's plausibility check with its messages discarded.
void pruefe(CVu_base& stufe);

// Text of a stage's switching-order number: 0 to 9 as they are, anything
// else (99999999 included) "0".
QString schaltauftrag_text(int32_t nummer);
// Number of a chosen switching-order text; the empty entry gives 0.
int32_t lies_schaltauftrag(const QString& text);

}  // namespace vu_zeile
