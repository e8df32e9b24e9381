// An evaluation computed on the server's data for the calling session.
#include "O2_server_Zevav/auswertungen_fabrik.h"
#include "O2_server_Zevav/cdatapump.h"

#include "evaluations/auswertungsfabrik.h"
#include "foundation/core/sessionvars.h"
#include "users/rechte/caclright.h"

#include <QDebug>

bool CDataPump::erstelleAuswertung(const o2_zevav::MAuswertungAnfrage& anfrage, o2_zevav::MAuswertungAntwort& antwort)
{
    // The kind field must be the class's own: one of the server's kinds
    // carries its message, any other class none. A mismatch is refused
    // before anything is built (CANCELLED).
    if (anfrage.speziell_case() != CAuswertungenFabrik::gib_artfeld(anfrage.class_id())) return false;
    // Framework evaluations first: built, computed and written back by the
    // framework, for the session of the call.
    if (CAuswertungsfabrik::kennt(anfrage.class_id())) {
        const CSessionDaten* session = gib_aktuelle_session();
        if (!session) return false;
        SAuswertungsSitzung sitzung;
        sitzung.anwender = session->fanwender;
        sitzung.anwender_id = session->fanwender_id;
        sitzung.gruppen_id = session->fgruppen_id;
        // The rights of the selected session, decided from the tables at
        // each question; valid during this call.
        sitzung.darf_lesen = [](int32_t netz_id) { return o2_server_bdarf_lesen(netz_id); };
        return CAuswertungsfabrik::rechne(anfrage, sitzung, antwort);
    }
    std::unique_ptr<CServerRechnung> auswertung = CAuswertungenFabrik::erzeuge_auswertung(anfrage);
    if (!auswertung) return false;
    auswertung->auswerten();
    auswertung->rpcSerialize(*antwort.mutable_anfrage());
    return true;
}
