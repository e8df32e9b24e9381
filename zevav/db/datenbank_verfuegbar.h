// What the master-data operations answer and log when there is no
// electricity database, and whether its driver reports result sizes.
#pragma once

#include "foundation/steuer/cqstring.h"

namespace CImport {

// "Datenbank NICHT verbunden !", translated when a translation is loaded.
CQString gib_text_nicht_verbunden();
// The same text as an error in the log category (no log window).
void melde_nicht_verbunden();
// The electricity connection's driver (Qt's default connection when that
// one is not valid) reports the size of a query result; false without a
// driver.
bool hat_abfragegroesse();

}  // namespace CImport
