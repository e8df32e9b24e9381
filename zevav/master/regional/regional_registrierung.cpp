#include "zevav/master/regional/regional_registrierung.h"

#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/master/regional/cgebietsservice.h"
#include "zevav/master/regional/regional_seite.h"
#include "zevav/master/regional/regionale_datensaetze.h"

void registriere_zevav_regional()
{
    SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    a.aktualisiere_seite = [](QWidget* seite) {
        if (auto* s = qobject_cast<CRegionalListenSeite*>(seite))
            s->aktualisiere_liste();
        else if (auto* g = qobject_cast<CGebietsservice*>(seite))
            g->aktualisiere_liste();
    };
    a.lese_gebietsservice = [] { CGebietsservice::lese_gebietsservice(); };

    SDatenbankLadeDienste d = gib_datenbank_lade_dienste();
    d.lese_gebietsservice = &CGebietsservice::lese_gebietsservice;
    d.pruefe_nc_in_service = &CVADRO_NCs::verknuepfe_services;
    setze_datenbank_lade_dienste(d);
}
