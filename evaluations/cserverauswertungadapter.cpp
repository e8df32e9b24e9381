#include "evaluations/cserverauswertungadapter.h"

#include "evaluations/cbasisauswertungen.h"

#include "o2_zevav_auswertung.pb.h"

CServerAuswertungAdapter::CServerAuswertungAdapter(CBasisAuswertungen& auswertung) : fauswertung(&auswertung) {}

CServerAuswertungAdapter::~CServerAuswertungAdapter() = default;

uint32_t CServerAuswertungAdapter::gib_auswertungs_klassen_id() const
{
    return static_cast<uint32_t>(fauswertung->gib_aktuelle_auswertung());
}

void CServerAuswertungAdapter::rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const
{
    fauswertung->rpcSerialize(&anfrage);
    // The rows of the last result are no input of the computation. After a
    // new column choice they have the old width, and the server refuses
    // the whole request for them.
    if (anfrage.has_auswertung()) {
        o2_zevav::MAuswertungen& a = *anfrage.mutable_auswertung();
        a.clear_erg();
        a.clear_farb();
        a.clear_ergv();
    }
}

void CServerAuswertungAdapter::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().class_id() != gib_auswertungs_klassen_id()) return;
    fauswertung->rpcDeserialize(antwort);
}
