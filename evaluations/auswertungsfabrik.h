// The evaluations the server computes through the framework: every sector
// registers a maker of its evaluation objects per class id (the evaluation
// type number). The server builds the object from the request, computes it
// and writes it back into the answer.
#pragma once

#include "o2_zevav_auswertung.pb.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CBasisAuswertungen;

// The calling session of one server run. Sector evaluations restrict their
// data to the networks the session may read.
struct SAuswertungsSitzung {
    QString anwender;
    int32_t anwender_id = -1;
    int32_t gruppen_id = -1;
    // The read right of the session on a network (database id); unset: none.
    std::function<bool(int32_t netz_id)> darf_lesen;

    bool darf_netz_lesen(int32_t netz_id) const { return darf_lesen && darf_lesen(netz_id); }
};

// Makes an unnamed evaluation object of its class for a run of the session.
using FBasisAuswertungErzeuger =
    std::function<std::unique_ptr<CBasisAuswertungen>(const SAuswertungsSitzung& sitzung)>;

namespace CAuswertungsfabrik {

// Registers the maker of a class id; an empty maker removes it.
void registriere(uint32_t class_id, FBasisAuswertungErzeuger erzeuger);
bool kennt(uint32_t class_id);
// A new object of the class, or null (no maker, or the maker gave none).
std::unique_ptr<CBasisAuswertungen> erzeuge(uint32_t class_id, const SAuswertungsSitzung& sitzung);

// One server run: the object of the request's class id is built, reads the
// request (rpcDeserialize), computes with werte_aus(false) and writes itself
// back into the answer (rpcSerialize; class_id kept). False when the class
// id has no maker.
bool rechne(const o2_zevav::MAuswertungAnfrage& anfrage, const SAuswertungsSitzung& sitzung,
            o2_zevav::MAuswertungAntwort& antwort);

// The session of the run in progress on this thread, null outside a run.
const SAuswertungsSitzung* gib_laufende_sitzung();

}  // namespace CAuswertungsfabrik
