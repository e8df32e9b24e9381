/*
 * Maps class ids to makers of evaluation objects and carries one evaluation from request to
 * answer. rechne gets the object from erzeuge, lets it read the request, compute and write itself
 * into the answer, so the class id must be registered beforehand. The register is shared by all
 * threads under a mutex, while the running session is kept per thread.
 */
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
    // Created at first use, so makers can be registered from static initialisers in whatever order
    // those run.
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
        // The maker is copied and called after the lock is released. Called under the lock, a
        // maker that itself uses registriere or kennt would block on the non-recursive mutex.
        erzeuger = it->second;
    }
    return erzeuger(sitzung);
}

bool rechne(const o2_zevav::MAuswertungAnfrage& anfrage, const SAuswertungsSitzung& sitzung,
            o2_zevav::MAuswertungAntwort& antwort)
{
    std::unique_ptr<CBasisAuswertungen> auswertung = erzeuge(anfrage.class_id(), sitzung);
    if (!auswertung) return false;
    {
        // The request read in place, not copied (it can hold a whole table).
        o2_zevav::MAuswertungAntwort eingang;
        // eingang would delete the caller's request on destruction. freigabe is declared after it
        // and so destroyed before it, which detaches the pointer in time, also on an exception.
        eingang.unsafe_arena_set_allocated_anfrage(const_cast<o2_zevav::MAuswertungAnfrage*>(&anfrage));
        struct SFreigabe {
            o2_zevav::MAuswertungAntwort& antwort;
            ~SFreigabe() { antwort.unsafe_arena_release_anfrage(); }
        } freigabe{eingang};
        auswertung->rpcDeserialize(eingang);
    }

    struct SLauf {
        // The previous session is restored instead of null, so a run started within another on the
        // same thread returns to the outer one. While the maker and rpcDeserialize run, the new
        // session is not yet set.
        explicit SLauf(const SAuswertungsSitzung& s) : vorher(laufende_sitzung) { laufende_sitzung = &s; }
        ~SLauf() { laufende_sitzung = vorher; }
        const SAuswertungsSitzung* vorher;
    } lauf(sitzung);
    auswertung->werte_aus(false);

    o2_zevav::MAuswertungAnfrage& ergebnis = *antwort.mutable_anfrage();
    // Removes what the caller's answer may already hold, so class_id has to be set after it.
    ergebnis.Clear();
    ergebnis.set_class_id(anfrage.class_id());
    auswertung->rpcSerialize(&ergebnis);
    return true;
}

const SAuswertungsSitzung* gib_laufende_sitzung() { return laufende_sitzung; }

}  // namespace CAuswertungsfabrik
