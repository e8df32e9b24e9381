#include "zevav/master/lookups/lookups_registrierung.h"

#include "zevav/master/lookups/ledravon_funktionen.h"
#include "zevav/master/lookups/vadro_fe.h"

#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_excel_import.h"

void registriere_zevav_lookups()
{
    CImport::registriere_vorgang(VORGANG_VADRO_STATIONEN,
                                 [](SVorgangsAufruf& a) { CVADRO_fe::ImpVadroStat(a.log, a.datei); });
    gib_zevav_verwaltung_anbindung().importiere_vadro_stationsdaten = starte_vadro_stationen_importieren;

    CImport::SExcelImportDienste dienste = CImport::gib_excel_import_dienste();
    dienste.importiere_excel_kunde33 = CLEDRAVON_FUNKTIONEN::importiere_excel;
    CImport::setze_excel_import_dienste(dienste);
}
