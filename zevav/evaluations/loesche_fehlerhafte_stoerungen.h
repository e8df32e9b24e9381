// Job of the evaluation worker: deletes, from the store and from memory,
// every fault whose stored check status is faulty and that fails the VDN
// check again.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CQLogBase;
class CStoerung;

namespace auswertungsjob {

// Deletes one fault from the store; empty text on success, else the
// reason. The default runs the program's fault deletion with its lock
// check.
using FStoerungLoeschen = std::function<CQString(CStoerung& stoerung)>;

// Nothing without a log. A fault this user may not write is not deleted
// (reported as a failure).
void loesche_fehlerhafte_stoerungen(CQLogBase* log);
void loesche_fehlerhafte_stoerungen(CQLogBase* log, const FStoerungLoeschen& loesche);

}  // namespace auswertungsjob
