// Holds the local zone for a stretch of work on one thread.
#pragma once

#include <cstdint>

// While one lives on this thread, the time computations of CZeitVDN read
// the zone ("TZ") once, at their first use, instead of at every call. Only
// for work that does not change "TZ" itself; nested ones share the first
// reading. Another thread's change of "TZ" meanwhile is a data race anyway.
class CZonenbindung {
public:
    CZonenbindung();
    ~CZonenbindung();
    CZonenbindung(const CZonenbindung&) = delete;
    CZonenbindung& operator=(const CZonenbindung&) = delete;
};

// The zone the time computations of this thread now use, as a number: equal
// numbers mean the same zone (unequal ones need not differ).
uint64_t gib_zonenstand();
