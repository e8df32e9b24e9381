#include "sektor/sektor_zeitfenster.h"

void gib_sektor_fenster_startmonat(int jahr, int monat, unsigned int monate, int& start_jahr, int& start_monat)
{
    // Months counted from year 0 so that any number of months wraps fully.
    const long long gesamt = static_cast<long long>(jahr) * 12 + (monat - 1) - static_cast<long long>(monate);
    long long j = gesamt / 12;
    long long m = gesamt % 12;
    if (m < 0) {
        m += 12;
        --j;
    }
    start_jahr = static_cast<int>(j);
    start_monat = static_cast<int>(m) + 1;
}
