/*
 * Adds the daily-report factory to the command services by changing a copy of the set and writing
 * it back; a factory already present is kept.
 */
#include "zevav/app/tagesbericht_registrierung.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/evaluations/ctagesbericht.h"

#include <QMdiSubWindow>

void registriere_tagesbericht(CUX_Zevav* modul)
{
    Q_UNUSED(modul)
    if (gib_befehlsdienste().erzeuge_tagesbericht) return;
    SBefehlsDienste dienste = gib_befehlsdienste();
    dienste.erzeuge_tagesbericht = [](QWidget* eltern, const QString& name) -> QWidget* {
        return new CTagesBericht(eltern, CQString(name));
    };
    setze_befehlsdienste(dienste);
}
