#include "zevav/master/imports/imports_registrierung.h"

#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"

void registriere_zevav_imports()
{
    CImport::registriere_vorgang(VORGANG_VADRO_STROMKREISE,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroStromkreis(a.log, a.datei); });
    CImport::registriere_vorgang(VORGANG_VADRO_MS_TRAFOS,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroMSTrafo(a.log, a.datei); });
    CImport::registriere_vorgang(VORGANG_VADRO_HS_TRAFOS,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroHSTrafo(a.log, a.datei); });
    CImport::registriere_vorgang(VORGANG_VADRO_GEBIETSSERVICE,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroMitarbeiter(a.log, a.datei); });
    SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    a.importiere_vadro_stromkreisdaten = starte_vadro_stromkreise_importieren;
    a.importiere_vadro_ms_trafodaten = starte_vadro_ms_trafos_importieren;
    a.importiere_vadro_hs_trafodaten = starte_vadro_hs_trafos_importieren;
    a.importiere_vadro_gebietsservice_mitarbeiter = starte_vadro_gebietsservice_importieren;
}
