#include "wasser/evaluations/wasser_listen_registrierung.h"

#include "wasser/evaluations/cwasserauswertvuliste.h"

void registriere_wasser_listenauswertungen()
{
    registriere_wasser_auswertungsmethode(CWasserAuswertVUliste::kMethode,
                                          [] { return new CWasserAuswertVUliste(nullptr, CQString()); });
}
