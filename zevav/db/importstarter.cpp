/*
 * Runs each import, export or maintenance job behind a modal window. A starter hands fuehre_aus a
 * lambda that calls one set-up method of CImportThread; fuehre_aus blocks until the window closes
 * and condenses its end state into a bool. The lambdas may capture the parameters by reference
 * because they have run before the starter returns. The XML and Excel imports of networks and
 * faults afterwards call nach_import_ergaenzen, and a database load calls the hook registered by
 * setze_netzaktionen_hook.
 */
#include "zevav/db/importstarter.h"

#include "zevav/db/importthread.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/camisc.h"

#include "foundation/core/fangen.h"

#include <mutex>
#include <utility>

namespace {

// The hook together with the lock that guards it; both the setter and starte_db_einlesen take the
// lock.
struct SNetzaktionen {
    std::mutex sperre;
    std::function<void()> hook;
};

SNetzaktionen& netzaktionen()
{
    // Created on first use and never deleted, so the hook can still be reached while other static
    // objects are being destroyed at program end.
    static SNetzaktionen* n = new SNetzaktionen();
    return *n;
}

// Builds the window, sets the job up and shows it until it is closed; the
// window deletes itself. True when the job ended without an error and was not
// cancelled. Exceptions while building reach the caller.
template <typename Einrichtung>
bool fuehre_aus(Einrichtung einrichtung)
{
    auto* fenster = new CImportThread(gib_hauptwidget(), CQString(), Qt::WindowFlags());
    bool gelungen = false;
    // The state must be read while the window still exists, which is no longer certain once exec
    // has returned. The connection is made before the set-up starts the worker. gelungen may be
    // captured by reference because it outlives exec; without a finished signal it stays false.
    QObject::connect(fenster, &QDialog::finished, fenster, [fenster, &gelungen](int) {
        gelungen = fenster->ist_fehlerfrei() && !fenster->ist_abgebrochen();
    });
    einrichtung(*fenster);
    fenster->exec();
    return gelungen;
}

// A client's import stored its records on the server: what this user may
// read of them comes into memory (records already there stay).
void nach_import_ergaenzen()
{
    // Outside client mode there is no server to fetch from, so nothing is done.
    if (!ist_client_modus(CSessionVars::gib_instanz())) return;
    const CQString fehler = CImport::lade_serverdaten(nullptr, false);
    // A failed reload only produces this warning; the result that the starter returns is not
    // changed by it.
    if (!fehler.isEmpty())
        CQMessageBox::warning(gib_hauptwidget(), CQString("Import"), fehler, QMessageBox::Ok, QMessageBox::NoButton);
}

}  // namespace

void setze_netzaktionen_hook(std::function<void()> hook)
{
    SNetzaktionen& n = netzaktionen();
    std::lock_guard<std::mutex> sperre(n.sperre);
    // Replaces the earlier hook. An empty function switches the call off, since starte_db_einlesen
    // tests the hook before using it.
    n.hook = std::move(hook);
}

bool starte_db_einlesen()
{
    ::setze_wartecursor(true);
    // The wait cursor set above is taken back by CImportThread::thread_beendet, not here.
    fuehre_aus([](CImportThread& f) { f.db_einlesen(); });
    // The bool of fuehre_aus is false for an error as well as for a cancel, so the cancel is read
    // from the flag set by thread_beendet. It is read before the hook runs, because a further job
    // window would reset it.
    const bool abgebrochen = ist_vorgang_abgebrochen();
    std::function<void()> hook;
    {
        SNetzaktionen& n = netzaktionen();
        std::lock_guard<std::mutex> sperre(n.sperre);
        // The hook is copied under the lock and called after its release; called inside, a hook
        // that sets a new hook would lock the same mutex twice and hang. It runs after a cancelled
        // or failed load as well.
        hook = n.hook;
    }
    if (hook) hook();
    return abgebrochen;
}

void starte_db_speichern()
{
    // The result is dropped because the window itself reports errors in its end summary.
    fuehre_aus([](CImportThread& f) { f.db_speichern(); });
}

bool starte_netze_xml_einlesen(const CQString& datei)
{
    const bool ok = fuehre_aus([&datei](CImportThread& f) { f.netze_xml_einlesen(datei); });
    // Runs whatever ok says, since a cancelled or failed import may already have stored some
    // records.
    nach_import_ergaenzen();
    return ok;
}

void starte_strukturen_xml_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.strukturen_xml_einlesen(datei); });
}

bool starte_stoerungen_xml_einlesen(const CQString& datei)
{
    const bool ok = fuehre_aus([&datei](CImportThread& f) { f.stoerungen_xml_einlesen(datei); });
    nach_import_ergaenzen();
    return ok;
}

void starte_stoerungen_excel_einlesen(const CQString& datei)
{
    // The caller learns nothing about the outcome here, yet the reload from the server still
    // follows.
    fuehre_aus([&datei](CImportThread& f) { f.stoerungen_excel_einlesen(datei); });
    nach_import_ergaenzen();
}

void starte_netze_excel_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.netze_excel_einlesen(datei); });
    nach_import_ergaenzen();
}

void starte_schaeden_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.schaeden_einlesen(datei); });
}

void starte_anwenderverwaltung_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.anwenderverwaltung_einlesen(datei); });
}

void starte_sap_ns_stoerungen_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.sap_ns_stoerungen_einlesen(datei); });
}

void starte_psi_stoerungen_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.psi_stoerungen_einlesen(datei); });
}

void starte_netze_stoerungen_fnn_exportieren(const CQString& datei, int jahr, const CQString& auswahl)
{
    fuehre_aus([&datei, &jahr, &auswahl](CImportThread& f) { f.netze_stoerungen_fnn_exportieren(datei, jahr, auswahl); });
}

void starte_netze_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl)
{
    // format passes through unchanged; the window derives both its label and the operation from
    // it.
    fuehre_aus([&datei, &jahr, &format, &auswahl](CImportThread& f) { f.netze_exportieren(datei, jahr, format, auswahl); });
}

void starte_strukturen_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl)
{
    fuehre_aus([&datei, &jahr, &format, &auswahl](CImportThread& f) { f.strukturen_exportieren(datei, jahr, format, auswahl); });
}

void starte_stoerungen_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl)
{
    fuehre_aus([&datei, &jahr, &format, &auswahl](CImportThread& f) { f.stoerungen_exportieren(datei, jahr, format, auswahl); });
}

void starte_schaeden_exportieren(const CQString& datei, int jahr, bool tauschformat, const CQString& auswahl)
{
    // tauschformat reaches the worker as format 1 or 0.
    fuehre_aus([&datei, &jahr, &tauschformat, &auswahl](CImportThread& f) { f.schaeden_exportieren(datei, jahr, tauschformat, auswahl); });
}

void starte_anwenderverwaltung_exportieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.anwenderverwaltung_exportieren(datei); });
}

void starte_schaltversager_csv_exportieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.schaltversager_csv_exportieren(datei); });
}

void starte_csv_exportieren(const CQString& datei, int schema)
{
    // Shares its window title with starte_stoerungen_csv_exportieren but starts a different
    // operation.
    fuehre_aus([&datei, &schema](CImportThread& f) { f.csv_exportieren(datei, schema); });
}

void starte_stoerungen_csv_exportieren(const CQString& datei, int schema)
{
    fuehre_aus([&datei, &schema](CImportThread& f) { f.stoerungen_csv_exportieren(datei, schema); });
}

void starte_fehlerorte_csv_exportieren(const CQString& datei, int schema)
{
    fuehre_aus([&datei, &schema](CImportThread& f) { f.fehlerorte_csv_exportieren(datei, schema); });
}

void starte_versorgungsstufen_csv_exportieren(const CQString& datei, int schema)
{
    fuehre_aus([&datei, &schema](CImportThread& f) { f.versorgungsstufen_csv_exportieren(datei, schema); });
}

void starte_vadro_stromkreise_importieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.vadro_stromkreise_importieren(datei); });
}

void starte_vadro_ms_trafos_importieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.vadro_ms_trafos_importieren(datei); });
}

void starte_vadro_hs_trafos_importieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.vadro_hs_trafos_importieren(datei); });
}

void starte_vadro_stationen_importieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.vadro_stationen_importieren(datei); });
}

void starte_vadro_gebietsservice_importieren(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.vadro_gebietsservice_importieren(datei); });
}

void starte_netze_kopieren(int jahr, bool ueberschreiben)
{
    // jahr is the target year, the source is the year before: 2024 gives the heading "Kopiere
    // Netze von 2023 nach 2024".
    fuehre_aus([&jahr, &ueberschreiben](CImportThread& f) { f.netze_kopieren(jahr, ueberschreiben); });
}

void starte_anonymisieren(const CQString& datei, unsigned jahr, int art)
{
    fuehre_aus([&datei, &jahr, &art](CImportThread& f) { f.anonymisieren(datei, jahr, art); });
}

void starte_stoerungen_jahr_loeschen(int jahr)
{
    // The worker starts as soon as the window is set up, with no question in between, so the
    // user's confirmation has to come before this call.
    fuehre_aus([&jahr](CImportThread& f) { f.stoerungen_jahr_loeschen(jahr); });
}

void starte_netze_binaer_einlesen(const CQString& datei)
{
    // This job writes a protocol file. Outside a batch run, errors or warnings in it keep the
    // window open until the user closes it.
    fuehre_aus([&datei](CImportThread& f) { f.netze_binaer_einlesen(datei); });
}

void starte_stoerungen_binaer_einlesen(const CQString& datei)
{
    fuehre_aus([&datei](CImportThread& f) { f.stoerungen_binaer_einlesen(datei); });
}
