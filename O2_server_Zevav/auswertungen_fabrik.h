// The evaluations that kora_server computes for a client: the factory that
// makes an evaluation object of the requested kind from the request. The
// evaluation classes register their kinds; a kind without a class is
// refused like an unknown one.
#pragma once

#include "o2_zevav_auswertung.pb.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

// An evaluation as the server runs it: filled from the request by its
// maker, then computed and written back.
class CServerRechnung {
public:
    virtual ~CServerRechnung();
    virtual void auswerten() = 0;
    // The computed evaluation, its kind field included.
    virtual void rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const = 0;
};

// Makes the object and fills it from the request (base data, evaluation
// state and the kind's own fields).
using FAuswertungErzeuger =
    std::function<std::unique_ptr<CServerRechnung>(const o2_zevav::MAuswertungAnfrage& anfrage)>;

namespace CAuswertungenFabrik {

// The kind field that belongs to a class id; SPEZIELL_NOT_SET for an id
// the server does not compute.
o2_zevav::MAuswertungAnfrage::SpeziellCase gib_artfeld(uint32_t class_id);
// Registers the maker of a kind; false for an id the server does not
// compute. An empty maker removes it.
bool registriere(uint32_t class_id, FAuswertungErzeuger erzeuger);
// The evaluation of the request, or null (unknown id, kind field not the
// id's, no class for the kind).
std::unique_ptr<CServerRechnung> erzeuge_auswertung(const o2_zevav::MAuswertungAnfrage& anfrage);

// A protocol value as a value of the program; false (and an empty value)
// for a timestamp and an unset value.
bool mvariant_nach_variant(const o2_zevav::MVariant& nachricht, QVariant& wert);

}  // namespace CAuswertungenFabrik
