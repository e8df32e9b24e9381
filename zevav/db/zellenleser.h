// One cell of the current sheet of an open workbook as a number or a text,
// with a success flag; a cell that cannot be read or converted gives one
// ERROR line in the log and success false.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQExcel;

namespace CImport {

// Base 10; 0 on failure.
int lese_zelle_int(CQExcel& excel, unsigned int zeile, int spalte, bool& ok);
// C number format first, then the system locale; 0.0 on failure.
double lese_zelle_double(CQExcel& excel, unsigned int zeile, int spalte, bool& ok);
// The cell text as read; empty when the cell could not be read.
CQString lese_zelle_text(CQExcel& excel, unsigned int zeile, int spalte, bool& ok);

}  // namespace CImport
