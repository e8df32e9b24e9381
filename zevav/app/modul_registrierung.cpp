/*
 * Fills the shared service structs of the main window, the version report, the settings and the
 * control-system import with lambdas and function pointers. The three registration functions only
 * store these callables; the work happens later, when a hook is called. Hooks that need the
 * database, the station connection or the module test for it at each call, so registration can
 * come before any of them exists. Two of the functions write into the same SZevavAnbindung object
 * but set different members, so neither overwrites the other's entries.
 */
#include "zevav/app/modul_registrierung.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/modul_leitsystem.h"
#include "zevav/app/programm2_version.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/czevavawinterface.h"

#include "evaluations/auto/cbasisauswertthread.h"
#include "evaluations/causwahltabelle.h"
#include "evaluations/cgbrowser.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/shell/cqtableview.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/rechte/cmitarbeiter.h"

#include <QPushButton>
#include <QVariant>
#include <QVector>

#include <algorithm>

namespace {

// Multiple choice in the selection table. A hidden last column holds each
// row's number, so the marked rows come back as numbers however the user
// sorted the table.
bool waehle_tabellenzeilen(QWidget* eltern, const QStringList& spalten, const std::vector<QStringList>& zeilen,
                           const CQString& knopf, const CQString& titel, int max_markiert, std::vector<int>& markiert)
{
    // Cleared before the dialog opens, so a cancelled choice leaves the caller with an empty list
    // and not with the result of an earlier call.
    markiert.clear();
    // Column indexes start at 0, so the count of visible columns is also the index of the extra
    // one: with 3 headings the table gets 4 columns and the row number goes into column 3.
    const int nummernspalte = spalten.size();
    CAuswahlTabelle tabelle(nummernspalte + 1, eltern);
    tabelle.setze_mehrfachauswahl();
    tabelle.setze_max_markierbar(max_markiert);
    tabelle.setze_rueckgabespalte(nummernspalte);
    tabelle.setWindowTitle(titel);
    tabelle.OkButton->setText(knopf);
    for (int i = 0; i < nummernspalte; ++i) tabelle.setze_eintrag(i, CQString(spalten.at(i)), -1);
    tabelle.setze_eintrag(nummernspalte, CQString(), -1);
    for (size_t z = 0; z < zeilen.size(); ++z) {
        QVector<QVariant> werte;
        // value(i) yields an empty string past the end of a row, so a row shorter than the
        // headings still fills its cells and the row number stays in its own column.
        for (int i = 0; i < nummernspalte; ++i) werte << zeilen[z].value(i);
        werte << QString::number(z);
        tabelle.fuege_zeile_an(werte, false);
    }
    tabelle.tableView->setColumnHidden(nummernspalte, true);
    if (!tabelle.zeige_modal()) return false;
    // The table hands the choice back as text. Anything that is not a number, or lies outside the
    // rows passed in, is dropped, so the caller can index its list with each result unchecked.
    for (const CQString& wert : tabelle.fwerte) {
        bool ok = false;
        const int z = wert.toInt(&ok);
        if (ok && z >= 0 && z < static_cast<int>(zeilen.size())) markiert.push_back(z);
    }
    // unique removes only neighbouring duplicates and therefore needs the sorted order: 4, 1, 4
    // becomes 1, 4, 4 and then 1, 4. The result follows the order of the passed rows, not that of
    // the display. It may be empty although the function returns true.
    std::sort(markiert.begin(), markiert.end());
    markiert.erase(std::unique(markiert.begin(), markiert.end()), markiert.end());
    return true;
}

}  // namespace

void registriere_hauptfenster_dienste()
{
    // A reference to the shared object: each assignment below takes effect at once, and members
    // not named here keep their value.
    SHauptfensterHaken& haken = gib_hauptfenster_haken();
    // The next file of a series: a modal import job of that file.
    haken.importiere_stoerungen_xml = [](const CQString& datei, int) { starte_stoerungen_xml_einlesen(datei); };
    // The menu service is fetched at call time, so one that is exchanged later is still the one
    // asked.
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
    // The window comes back as a plain QDialog. The cast gives null for a null pointer or another
    // kind of dialog, and then nothing is written.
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
    // Built without a particular module and copied into the lambda, which tests it at each call;
    // the menu rebuild is skipped while there is no module.
    const CModulBezug m(nullptr);
    SZevavEinstellungsDienste& einstellungen = gib_zevav_einstellungsdienste();
    einstellungen.baue_aktionen = [m] {
        if (m) m->passe_menues_an();
    };
    // False both when there is no connection object and when it exists but is closed.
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
    // The slots pass the module along, but these two checks take no argument and ignore it.
    a.gleiche_kundenversion_ab = [](CUX_Zevav*) { pruefe_kundenversion(); };
    a.setze_variantenvorgaben = [](CUX_Zevav*) { setze_kundenversion_vorgaben(); };
    a.aktiviere_auswertungsschnittstelle = [] { aktiviere_zevav_auswertung(); };
    a.lese_kunden_mitarbeiter = [] { CMitarbeiter::lese(); };
}

void registriere_leitsystem_dienste()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.waehle_tabellenzeilen = waehle_tabellenzeilen;
    a.gib_gruppen_fuer_gebiet = [](const CQString& gebiet) {
        // The list is kept in a named variable because begin() and end() must come from the same
        // container; two separate calls would give iterators of two different lists.
        const QList<int> gruppen = gib_gruppen_ids_zu_kc(gebiet);
        return std::vector<int>(gruppen.begin(), gruppen.end());
    };
    // Sets this one service only; the reading, id, discarding and storing services stay as they
    // are.
    gib_leitsystem_dienste().gib_benutzername = &gib_benutzername_aus_bv;
}
