// The store of a sector's registered hooks: one object per type for the
// process, made on first use.
#pragma once

template <typename T>
T& sektor_ablage()
{
    static T wert;
    return wert;
}
