/*
 * Adds the water record lists to the evaluation dispatch by tying each list's method number to a
 * factory; a list is created only when its factory is called, without parent or name, and then
 * belongs to the caller.
 */
#include "wasser/evaluations/wasser_listen_registrierung.h"

#include "wasser/evaluations/cwasserauswertschadenliste.h"
#include "wasser/evaluations/cwasserauswertvuliste.h"

void registriere_wasser_listenauswertungen()
{
    registriere_wasser_auswertungsmethode(CWasserAuswertVUliste::kMethode,
                                          [] { return new CWasserAuswertVUliste(nullptr, CQString()); });
    registriere_wasser_auswertungsmethode(CWasserAuswertSchadenliste::kMethode,
                                          [] { return new CWasserAuswertSchadenliste(nullptr, CQString()); });
    registriere_wasser_auswertungsmethode(CWasserAuswertSchadenliste_13::kMethode,
                                          [] { return new CWasserAuswertSchadenliste_13(nullptr, CQString()); });
}
