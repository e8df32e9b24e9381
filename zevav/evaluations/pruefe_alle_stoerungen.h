// Job of the evaluation worker: runs the plausibility checks of every fault
// held in memory and writes a report of the failing ones into the log.
#pragma once

class CQLogBase;

namespace auswertungsjob {

// Lines of the report after which failing faults are only counted.
constexpr unsigned kPruefberichtGrenze = 5000;

// The faults are only read; nothing without a log.
void pruefe_alle_stoerungen(CQLogBase* log);

}  // namespace auswertungsjob
