/*
 * Compares and checks quantity keys. Matching treats an unset code as fitting anything, while the
 * map order compares the codes as plain numbers. Completeness follows the required-flags carried
 * by the key itself.
 */
#include "asset/cbasismengekey.h"

namespace {

constexpr uint32_t NICHT_GESETZT = 99999999;

// 3 and 99999999 fit, 3 and 4 do not; 0 and 999 are compared like ordinary codes.
bool gleich_oder_offen(uint32_t a, uint32_t b)
{
    return a == b || a == NICHT_GESETZT || b == NICHT_GESETZT;
}

}  // namespace

CBasisMengeKey::CBasisMengeKey()
{
    // 0 counts as set, since ist_vollstaendig rejects only 99999999 here.
    fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(0);
}

CBasisMengeKey::CBasisMengeKey(const CBasisMengeKey& other) = default;
CBasisMengeKey& CBasisMengeKey::operator=(const CBasisMengeKey& other) = default;

bool CBasisMengeKey::passt_zu(const CBasisMengeKey& k) const
{
    return k.fnetzschluessel.passt_zu(fnetzschluessel) && gleich_oder_offen(fclass, k.fclass) &&
           gleich_oder_offen(fsubclass, k.fsubclass) && gleich_oder_offen(ftyp1, k.ftyp1) &&
           gleich_oder_offen(ftyp2, k.ftyp2) && gleich_oder_offen(fbjahr, k.fbjahr);
}

bool CBasisMengeKey::operator<(const CBasisMengeKey& k) const
{
    const CSchluessel& a = fnetzschluessel;
    const CSchluessel& b = k.fnetzschluessel;
    // Matching networks skip this block and leave the order to the codes, where class 3 comes
    // before class 1 and an unset class before both.
    if (!b.passt_zu(a)) {
        if (a.spgruppe != b.spgruppe) return static_cast<int>(a.spgruppe) < static_cast<int>(b.spgruppe);
        if (a.evunummer != b.evunummer) return a.evunummer < b.evunummer;
        if (a.netz_nr != b.netz_nr) return a.netz_nr < b.netz_nr;
        return a.jahr < b.jahr;
    }
    // One network: the larger code first.
    if (fclass != k.fclass) return fclass > k.fclass;
    if (fsubclass != k.fsubclass) return fsubclass > k.fsubclass;
    if (ftyp1 != k.ftyp1) return ftyp1 > k.ftyp1;
    if (ftyp2 != k.ftyp2) return ftyp2 > k.ftyp2;
    return fbjahr > k.fbjahr;
}

bool CBasisMengeKey::ist_vollstaendig() const
{
    const CSchluessel& s = fnetzschluessel;
    if (fpflicht_evunr && s.evunummer.isEmpty()) return false;
    if (static_cast<uint32_t>(s.spgruppe) == NICHT_GESETZT) return false;
    if (fpflicht_sternpunkt && static_cast<uint32_t>(s.sternpunkt) == NICHT_GESETZT) return false;
    if (fpflicht_netznr && s.netz_nr.isEmpty()) return false;
    // 0 passes, so a kind without a second type can still be complete.
    if (fclass == NICHT_GESETZT || fsubclass == NICHT_GESETZT || ftyp1 == NICHT_GESETZT ||
        ftyp2 == NICHT_GESETZT)
        return false;
    if (fpflicht_bjahr && fbjahr == NICHT_GESETZT) return false;
    return true;
}
