// An evaluation computed on the server's data for the calling session.
#include "O2_server_Zevav/auswertungen_fabrik.h"
#include "O2_server_Zevav/cdatapump.h"

#include <QDebug>

bool CDataPump::erstelleAuswertung(const o2_zevav::MAuswertungAnfrage& anfrage, o2_zevav::MAuswertungAntwort& antwort)
{
    std::unique_ptr<CServerRechnung> auswertung = CAuswertungenFabrik::erzeuge_auswertung(anfrage);
    if (!auswertung) return false;
    auswertung->auswerten();
    auswertung->rpcSerialize(*antwort.mutable_anfrage());
    return true;
}
