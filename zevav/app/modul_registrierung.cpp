#include "zevav/app/modul_registrierung.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/programm2_version.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/db/importstarter.h"
#include "zevav/evaluations/czevavawinterface.h"

#include "evaluations/auto/cbasisauswertthread.h"
#include "evaluations/cgbrowser.h"
#include "foundation/db/ccdatabase.h"

void registriere_hauptfenster_dienste()
{
    SHauptfensterHaken& haken = gib_hauptfenster_haken();
    // The next file of a series: a modal import job of that file.
    haken.importiere_stoerungen_xml = [](const CQString& datei, int) { starte_stoerungen_xml_einlesen(datei); };
    haken.ist_global_gesperrt = [] { return gib_menue_dienste().ist_global_gesperrt(); };
    // Removes this session's global lock (all three flags false).
    haken.hebe_globale_sperre_auf = [] {
        if (CIDataBase* db = gib_zevav_datenbank()) db->global_lock(false, false, false);
    };
    haken.setze_autoauswertung_fort = [](int schritt) { fuehre_auswertungsschritt_aus(schritt); };
    // The active window treated as newly activated, the toolbar state
    // applied again.
    haken.aktualisiere_aktionen = [](CUX_Zevav* modul) {
        if (modul) modul->aktualisiere_toolbars();
    };

    SVersionsAnbindung& version = gib_versions_anbindung();
    version.erzeuge_berichtsfenster = [](QWidget* eltern, const CQString& titel) -> QDialog* {
        return new CGBrowserDiag(eltern, titel);
    };
    version.schreibe_berichtsseite = [](QDialog* fenster, const CQString& html, const CQString& name) {
        if (auto* diag = qobject_cast<CGBrowserDiag*>(fenster)) diag->schreibe_ausgabedatei(html, name);
    };
    version.setze_berichtsname = [](QDialog* fenster, const CQString& berichtsname) {
        auto* diag = qobject_cast<CGBrowserDiag*>(fenster);
        if (diag && diag->gib_browser()) diag->gib_browser()->setze_titel(berichtsname);
    };
}

void registriere_einstellungs_dienste()
{
    const CModulBezug m(nullptr);
    SZevavEinstellungsDienste& einstellungen = gib_zevav_einstellungsdienste();
    einstellungen.baue_aktionen = [m] {
        if (m) m->passe_menues_an();
    };
    einstellungen.ist_stationsdatenbank_offen = [] {
        CCDataBase* db = gib_vu_verbindung();
        return db && db->ist_offen();
    };
    einstellungen.schliesse_datenbanken = [] {
        schliesse_vu_stationen_datenbank();
        schliesse_maximo_datenbank();
        schliesse_zevav_datenbank();
    };

    // Nothing is written without a database object.
    gib_pruefstatus_dienste().schreibe_protokoll = [](const CQString& art, const CQString& text) {
        if (gib_zevav_datenbank()) insert_record_allg(art, text);
    };

    SZevavAnbindung& a = gib_zevav_anbindung();
    a.gleiche_kundenversion_ab = [](CUX_Zevav*) { pruefe_kundenversion(); };
    a.setze_variantenvorgaben = [](CUX_Zevav*) { setze_kundenversion_vorgaben(); };
    a.aktiviere_auswertungsschnittstelle = [] { aktiviere_zevav_auswertung(); };
}
