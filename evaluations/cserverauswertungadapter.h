// Lets the evaluation service client run an evaluation object on the server.
#pragma once

#include "zevav/db/auswertung_fassade.h"

class CBasisAuswertungen;

class CServerAuswertungAdapter : public CServerAuswertung {
public:
    // The evaluation is not owned and must outlive the adapter.
    explicit CServerAuswertungAdapter(CBasisAuswertungen& auswertung);
    ~CServerAuswertungAdapter() override;

    // The evaluation type number (aktuelle_auswertung).
    uint32_t gib_auswertungs_klassen_id() const override;
    // The evaluation's request without the rows of its last result.
    void rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const override;
    // An answer of another class changes nothing.
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

private:
    CBasisAuswertungen* fauswertung;
};
