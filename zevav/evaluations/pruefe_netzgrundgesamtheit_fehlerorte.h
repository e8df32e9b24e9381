// The check of every fault location in memory against its network's
// population, first for the networks of capture scheme A, then scheme B.
#pragma once

class CQLogBase;

// Writes the faulty locations and the counts of both passes to the log.
void pruefe_netzgrundgesamtheit_fehlerorte(CQLogBase& log);
