#include "zevav/master/lookups/lookups_registrierung.h"

#include "zevav/master/lookups/energie_quessa.h"
#include "zevav/master/lookups/kalvendra_funktionen.h"
#include "zevav/master/lookups/ledravon_funktionen.h"
#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/master/lookups/ruskel_auswahl_ortsangabe.h"
#include "zevav/master/lookups/vadro_fe.h"

#include "zevav/app/filter_kundenauswahl.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/evaluations/causwertmittlanzahlvu_anbindung.h"

void registriere_stationsfilter()
{
    // Filter kinds 25 and 26: the substations of the medium-voltage feeder
    // table (10 kV level), and its feeders of every substation that
    // contains the filter text.
    SAuswahllistenAnbindung& auswahl = gib_auswahllisten_anbindung();
    auswahl.uw_namen = [] { return CEnergie_Quessa::gib_uw_liste(1); };
    auswahl.abzweig_namen = [](const QString& filter) {
        return CEnergie_Quessa::gib_abzweig_liste(1, CQString(filter));
    };
}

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

    CImport::registriere_vorgang(VORGANG_VADRO_STATIONEN,
                                 [](SVorgangsAufruf& a) { CVADRO_fe::ImpVadroStat(a.log, a.datei); });
    gib_zevav_verwaltung_anbindung().importiere_vadro_stationsdaten = starte_vadro_stationen_importieren;

    // The feeders of the mean interruption count's filter action.
    gib_mittlanzahlvu_anbindung().abzweige = [] {
        QList<CStufenEintrag> eintraege;
        for (const CAbzweigSatz& s : CEnergie_Quessa::gib_abzweig_liste())
            eintraege.append({s.spannungsebene, s.uw, s.abzweig});
        return eintraege;
    };

    registriere_stationsfilter();

    CImport::SExcelImportDienste excel = CImport::gib_excel_import_dienste();
    excel.importiere_excel_kunde33 = CLEDRAVON_FUNKTIONEN::importiere_excel;
    CImport::setze_excel_import_dienste(excel);
}
