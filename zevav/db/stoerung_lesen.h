// Reading one row of the fault-list statement into a fault in memory, and
// the base readers of the evaluation variant (base faults with their base
// fault locations and base interruption stages).
#pragma once

#include "foundation/steuer/cqstring.h"

class CSt_base;
class CStoerung;
class QSqlQuery;

namespace CImport {

// One row of the statement of selectStoerung. A column the statement did
// not select is not read (the member keeps its value). A row with a
// missing key part or fault number, or whose network is not loaded, is
// skipped (gelesen false, empty result); a missing network id is an error
// (customer version 27 reads faults without network). A loaded fault is
// reused only when it is the same database record: two faults with one
// number stay two faults. listenmodus false: also reads fault locations,
// stages, remarks and the force-majeure text ("Fehler" when one of them
// fails; the fault stays read), in capture mode 4 also the voltage dips.
// a and b are set to 0.
CQString leseStoerungPrivat(QSqlQuery& abfrage, bool& gelesen, bool& gelockt, int& a, int& b,
                            CStoerung*& stoerung, bool listenmodus);

// Base fault of the evaluation variant; always the empty text. gelesen is
// set once the row has a number, even when its network is not loaded (no
// base fault then).
CQString leseSt_base(QSqlQuery& abfrage, bool& gelesen, CSt_base*& stoerung);

// A row of the interruption / fault-location statement as a base stage /
// base location of its registered base fault (gefunden false when none).
CQString leseVUBasisZeile(QSqlQuery& abfrage, bool& gefunden);
CQString leseFEBasisZeile(QSqlQuery& abfrage, bool& gefunden);

}  // namespace CImport
