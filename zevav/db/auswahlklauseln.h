// WHERE-clause pieces from the selection lists of the fault filter: texts
// of codes, each followed by ";". The text is handed on as it is, so the
// values are literals: texts quoted (gib_sql_textliteral), unquoted values
// parsed and written as numbers.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

namespace CImport {

// The entries of a selection list in order, leading blanks skipped; the
// piece after the last ";" counts when it is not empty.
QStringList gib_auswahl_eintraege(const QString& auswahl);

// "(col op v1 OR col op v2 ...)"; leading blanks of an entry are skipped and
// a last entry without its ";" is kept. With unquoted, an entry that is no
// number is left out. "(1=0)" when no entry is usable.
CQString erzeuge_auswahl_klausel(const CQString& spalte, const CQString& auswahl, const CQString& operator_text,
                                 bool unquoted);
// Three-character codes and patterns with "_" for one open position: whole
// codes are alternatives, so are the patterns of one position ("1__", "_2_",
// "__3"); the patterns of different positions must all hold. An entry of no
// kind (such as "1_") is ignored; "(1=0)" when nothing is left.
CQString erzeuge_codemuster_klausel(const CQString& spalte, const CQString& auswahl);

}  // namespace CImport
