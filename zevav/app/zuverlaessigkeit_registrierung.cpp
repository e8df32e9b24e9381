/*
 * Fills one entry in a copy of the command services and sets it back, so the other hooks survive.
 */
#include "zevav/app/zuverlaessigkeit_registrierung.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/evaluations/czuvthread.h"

void registriere_zuverlaessigkeit()
{
    if (gib_befehlsdienste().fuehre_zuverlaessigkeit_aus) return;
    SBefehlsDienste dienste = gib_befehlsdienste();
    dienste.fuehre_zuverlaessigkeit_aus = [](QWidget* eltern) { starte_zvkenn_auswertung(eltern); };
    setze_befehlsdienste(dienste);
}
