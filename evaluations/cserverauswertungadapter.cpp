#include "evaluations/cserverauswertungadapter.h"

#include "evaluations/cbasisauswertungen.h"

CServerAuswertungAdapter::CServerAuswertungAdapter(CBasisAuswertungen& auswertung) : fauswertung(&auswertung) {}

CServerAuswertungAdapter::~CServerAuswertungAdapter() = default;

uint32_t CServerAuswertungAdapter::gib_auswertungs_klassen_id() const
{
    return static_cast<uint32_t>(fauswertung->gib_aktuelle_auswertung());
}

void CServerAuswertungAdapter::rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const
{
    fauswertung->rpcSerialize(&anfrage);
}

void CServerAuswertungAdapter::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().class_id() != gib_auswertungs_klassen_id()) return;
    fauswertung->rpcDeserialize(antwort);
}
