#include "evaluations/auswertungsfabrik.h"

#include "evaluations/cbasisauswertungen.h"

#include <map>
#include <mutex>

namespace CAuswertungsfabrik {

namespace {

struct SRegister {
    std::mutex sperre;
    std::map<uint32_t, FBasisAuswertungErzeuger> erzeuger;
};
SRegister& reg()
{
    static SRegister r;
    return r;
}

thread_local const SAuswertungsSitzung* laufende_sitzung = nullptr;

}  // namespace

void registriere(uint32_t class_id, FBasisAuswertungErzeuger erzeuger)
{
    std::lock_guard<std::mutex> l(reg().sperre);
    if (erzeuger)
        reg().erzeuger[class_id] = std::move(erzeuger);
    else
        reg().erzeuger.erase(class_id);
}

bool kennt(uint32_t class_id)
{
    std::lock_guard<std::mutex> l(reg().sperre);
    return reg().erzeuger.count(class_id) > 0;
}

std::unique_ptr<CBasisAuswertungen> erzeuge(uint32_t class_id, const SAuswertungsSitzung& sitzung)
{
    FBasisAuswertungErzeuger erzeuger;
    {
        std::lock_guard<std::mutex> l(reg().sperre);
        const auto it = reg().erzeuger.find(class_id);
        if (it == reg().erzeuger.end()) return nullptr;
        erzeuger = it->second;
    }
    return erzeuger(sitzung);
}

bool rechne(const o2_zevav::MAuswertungAnfrage&, const SAuswertungsSitzung&, o2_zevav::MAuswertungAntwort&)
{
    return false;
}

const SAuswertungsSitzung* gib_laufende_sitzung() { return laufende_sitzung; }

}  // namespace CAuswertungsfabrik
