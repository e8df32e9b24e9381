// The fault filter as the tail of the fault-list statement: further tables,
// the WHERE clause of every active criterion of the filter settings
// ("/Privat/Filter/..."), UNION branches for customer version 5 and the
// closing ";". Every value is a placeholder "?" (times on Oracle inside
// TO_DATE); the values are appended to a CSqlFelder in text order, and the
// caller binds them.
#pragma once

#include "foundation/steuer/cqstring.h"

class CSqlFelder;
class QDateTime;

namespace CImport {

// netzid -1: all networks. zweig 0 the main text (ends with ";"), 1 and 2
// the UNION branches (no ";"). Settings are read at every call. Without any
// condition the clause is "WHERE ( (1=1))", every fault.
CQString whereStoerungsfilter(int netzid, int zweig, CSqlFelder& werte);
// datenbankart 99999999: the kind of the open connection; jetzt: the time
// the window of months ends at.
CQString whereStoerungsfilter(int netzid, int zweig, int datenbankart, const QDateTime& jetzt,
                              CSqlFelder& werte);

// "(col op ? OR col op ? ...)" for the values of auswahl, each followed by
// ";" (text after the last ";" counts as well), the values bound as texts;
// with bare only whole numbers, bound as numbers (others are left out). A
// selection without usable value gives "(1=0)".
CQString gib_listenbedingung(const CQString& spalte, const CQString& auswahl,
                             const CQString& operator_text, bool bare, CSqlFelder& werte);
// LIKE terms for codes in which "_" stands for any single character; a "%"
// in a code is no wildcard of the selection, such a code is left out. A
// backslash matches itself on every database kind.
CQString gib_musterbedingung(const CQString& spalte, const CQString& auswahl, CSqlFelder& werte,
                             int datenbankart = 99999999);
// A text as SQL string literal of the database kind.
CQString gib_sql_textliteral(const CQString& text, int datenbankart = 99999999);

}  // namespace CImport

// True when the fault filter of the settings filters nothing.
bool ist_kein_stoerungsfilter_aktiv();
