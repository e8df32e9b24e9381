/*
 * Keeps three process-wide lists of column ids and finds a column's position in them by linear
 * search. The position functions only pick the list; they search the same vector that
 * gib_spaltenregister hands out by reference, so a refill through that reference takes effect at
 * once.
 */
#include "zevav/db/spaltenregister.h"

#include <algorithm>

namespace CImport {

namespace {

int position(ESpaltenregister welches, unsigned int spalte)
{
    const std::vector<unsigned int>& liste = gib_spaltenregister(welches);
    const auto it = std::find(liste.begin(), liste.end(), spalte);
    return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

}  // namespace

std::vector<unsigned int>& gib_spaltenregister(ESpaltenregister welches)
{
    // Created on the first call and kept until the program ends, so a returned reference stays
    // valid.
    static std::vector<unsigned int> stoerung;
    static std::vector<unsigned int> fehlerort;
    static std::vector<unsigned int> vu;
    switch (welches) {
    case ESpaltenregister::Fehlerort: return fehlerort;
    case ESpaltenregister::Vu: return vu;
    case ESpaltenregister::Stoerung: break;
    }
    return stoerung;
}

int gib_stoe_spaltenposition(unsigned int spalte)
{
    return position(ESpaltenregister::Stoerung, spalte);
}

int gib_fe_spaltenposition(unsigned int spalte)
{
    return position(ESpaltenregister::Fehlerort, spalte);
}

int gib_vu_spaltenposition(unsigned int spalte) { return position(ESpaltenregister::Vu, spalte); }

int gib_anzahl_registrierter_spalten(ESpaltenregister welches)
{
    return static_cast<int>(gib_spaltenregister(welches).size());
}

}  // namespace CImport
