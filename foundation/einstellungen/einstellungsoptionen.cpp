#include "foundation/einstellungen/einstellungsoptionen.h"

#include "foundation/steuer/cvariablesteuer.h"

#include <atomic>

namespace {

CVariableSteuer<EBool>& auto_vu_ende_einstellung()
{
    static CVariableSteuer<EBool> v("/Orvesta/Auto_VUEnde", E_JA, "", "");
    return v;
}

std::atomic<bool>& auto_vu_ende()
{
    static std::atomic<bool> an(auto_vu_ende_einstellung().gib_wert() != E_NEIN);
    return an;
}

}  // namespace

void setze_auto_vu_ende(bool an)
{
    auto_vu_ende_einstellung().setze_wert(an ? E_JA : E_NEIN);
    auto_vu_ende() = an;
}

bool ist_auto_vu_ende() { return auto_vu_ende(); }

void lade_auto_vu_ende() { auto_vu_ende() = auto_vu_ende_einstellung().gib_wert() != E_NEIN; }

void erzeuge_auto_vu_ende_einstellung() { auto_vu_ende_einstellung(); }

void setze_auto_vu_ende_schalter(bool an) { auto_vu_ende() = an; }
