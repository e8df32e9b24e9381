// What the low- and high-voltage rows add to the shared row rules: reading
// a value back from an edit, the rule for a changed begin or end (the stored
// outage minutes reset) and the display text of a label setting.
#pragma once

#include "zevav/entry/unterbrechung_regeln.h"

#include <QString>

#include <cstdint>

class CVu_base;
class CZeitVDN;

namespace vu_zeile {

constexpr uint32_t NG = 99999999;
constexpr double NGD = 99999999.0;

using unterbrechung_regeln::anzahl_text;
using unterbrechung_regeln::dauer_stunden;
using unterbrechung_regeln::lies_anzahl;
using unterbrechung_regeln::lies_schaltauftrag;
using unterbrechung_regeln::schaltauftrag_text;
using unterbrechung_regeln::wert_text;

// A real number with point or comma; 99999999 when the edit reports it
// invalid or the text is no number.
double lies_wert(const QString& text, bool gueltig);

// A begin entered in a row: with the automatic end on, or when a set end
// would lie before it, the end keeps the stage's duration (to the second);
// otherwise only the begin moves. The fault's check runs; the stored
// minutes are reset.
void setze_neuen_beginn(CVu_base& stufe, const CZeitVDN& beginn, bool auto_ende);
// An end entered in a row; the fault's check runs, the stored minutes are
// reset.
void setze_neues_ende(CVu_base& stufe, const CZeitVDN& ende);

// The display text of a label setting: "n.a." for an empty value; a value
// that begins with "<" loses every "<" and ">".
QString anzeigetext(const QString& wert);

// The fault's plausibility check with its messages discarded.
void pruefe(CVu_base& stufe);

}  // namespace vu_zeile
