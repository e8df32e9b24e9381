#include "evaluations/auto/causwertungsstart.h"

#include <atomic>

namespace {
std::atomic<CAuswertungsStart*> g_start{nullptr};
}  // namespace

CAuswertungsStart::~CAuswertungsStart() = default;

bool CAuswertungsStart::starte_auswertung(CBasisAuswertKonf*, int, CQString, bool, const bool&, const bool&,
                                          const int&)
{
    return false;
}

int CAuswertungsStart::gib_spg_vorgabe() { return 99999999; }

CAuswertungsStart* gib_auswertungsstart() { return g_start.load(); }
void setze_auswertungsstart(CAuswertungsStart* start) { g_start.store(start); }
