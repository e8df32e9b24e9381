// Job of the evaluation worker: runs the plausibility check of every
// network held in memory and writes a report of the failing ones into the
// log.
#pragma once

class CQLogBase;

namespace auswertungsjob {

// The networks are only read; nothing without a log.
void pruefe_alle_netze(CQLogBase* log);

}  // namespace auswertungsjob
