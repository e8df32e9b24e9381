#include "zevav/master/lookups/lookups_registrierung.h"

#include "zevav/master/lookups/kalvendra_funktionen.h"
#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/master/lookups/ruskel_auswahl_ortsangabe.h"

#include "zevav/app/filter_kundenauswahl.h"

void registriere_zevav_lookups()
{
    registriere_ruskel_ortsauswahl();
    CKalvendra_Funktionen::registriere();
    // The fault filter offers the pick lists of customer version 36; the
    // other services of the filter stay as registered.
    SFilterauswahlDienste dienste = gib_filterauswahl_dienste();
    dienste.gib_spaltenwerte = [](int typ) {
        QStringList werte;
        for (const CQString& text : CPLONDREK_FUNKTIONEN::gib_liste(typ)) werte << text;
        return werte;
    };
    setze_filterauswahl_dienste(dienste);
}
