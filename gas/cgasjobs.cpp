/*
 * Runs the gas imports and exports as jobs with a log window. The starte_ functions pass a job
 * number, a file and titles to starte, which creates the CGasImportThread dialog, hands it a
 * CGasIOThread worker and then shows the dialog or calls the hook set in its place. The worker
 * goes through fuehre_aus to the function for the job. XML and Excel imports first read the
 * records into memory; with a connected database and at least one record read, an ExpDB function
 * then writes them row by row through uebertrage_satz. Messages, progress and error marks go to
 * the log, and thread_beendet uses its state to close the window or leave it open.
 */
#include "gas/cgasjobs.h"
#include "gas/db/gas_importbeschreibung.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_verbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>

#include <exception>

// One flag for all dialogs: the constructor clears it and thread_beendet sets it, so it tells how
// the job that ended last went.
bool CGasImportThread::fabgebrochen = false;

namespace {

QString tr_job(const char* text) { return QCoreApplication::translate("CGasImportThread", text); }

// A message without class prefix: to the job window, or with alle to every
// log window.
void melde(int typ, const QString& text, CQLogBase* log, bool alle, const char* methode = "CGasIOThread")
{
    // Null addresses every log window, so a message meant for the job window goes there too if the
    // job has no log.
    protokolliere_meldung(typ, nullptr, CQString(methode), CQString(text), alle ? nullptr : log);
}

// This helper and the next three accept a null log, so the jobs can report without testing for one
// each time.
void zeile(CQLogBase* log, const QString& text, int art)
{
    if (log) log->neue_textzeile(CQString(text), art);
}

void halte_offen(CQLogBase* log)
{
    if (log) log->setze_offen_halten();
}

void fortschritt(CQLogBase* log, unsigned schritt)
{
    if (log) log->setze_fortschritt(schritt);
}

void gesamt(CQLogBase* log, unsigned schritte)
{
    if (log) log->setze_gesamtschritte(schritte);
}

void programmfehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

// As a static inside the function the object exists at the first registration, even if that comes
// from a global initialiser in another file.
FGasSapImport& sap_import()
{
    static FGasSapImport f;
    return f;
}

// An empty function means that starte runs the dialog itself.
std::function<void(CGasImportThread&)>& ausfuehrung()
{
    static std::function<void(CGasImportThread&)> f;
    return f;
}

// Can be null, so beginne_uebertragung and the Excel import test it before use.
CGasDatenbankZugriff* db() { return gib_gas_datenbank_zugriff(); }

// Runs an export step; an error is logged with the label and reported.
template <class Schritt>
void exportiere(const QString& label, Schritt schritt)
{
    // Only CFehlerBasis is handled here, and the caller then carries on after the step. Other
    // exceptions pass through to fuehre_aus and skip the rest of the job.
    try {
        schritt();
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Export in %1").arg(label));
        fehler.melde(true);
    }
}

// Runs an import step and returns its number of records read. After an error it returns 0, which
// keeps uebertrage_gelesene from starting the transfer.
template <class Schritt>
int importiere(const QString& label, Schritt schritt)
{
    try {
        return schritt();
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Import aus %1").arg(label));
        fehler.melde(true);
        return 0;
    }
}

// The pair holds the records read and those skipped, and a single skipped one turns the message
// into a warning. With {12, 1} for nets it reads "gelesen: 12 Netz(e)  - überlesen: 1 Netz(e)".
void melde_import(const QString& label, const QString& mehrzahl, std::pair<int, int> ergebnis, CQLogBase* log)
{
    melde(ergebnis.second == 0 ? E_INFO : E_WARNUNG,
          tr_job("Import aus %1 - gelesen: %2 %4  - überlesen: %3 %4")
              .arg(label)
              .arg(ergebnis.first)
              .arg(ergebnis.second)
              .arg(mehrzahl),
          log, true);
}

// The transfer after an exchange-file import.
void uebertrage_gelesene(int gelesen, CQLogBase* log, void (*uebertragung)(CQLogBase*))
{
    // An import without a connected database is no error; the records then simply stay in memory.
    if (!ist_gas_db_verbunden() || gelesen <= 0) return;
    zeile(log, QStringLiteral(" "), 0);
    uebertragung(log);
}

// Step counter of the net and odorisation transfers: 1 to 101, then again.
void zaehle_schritt(CQLogBase* log, unsigned& schritt)
{
    ++schritt;
    fortschritt(log, schritt);
    // The callers set the total to 100 however many records there are. With 250 records the bar
    // fills twice (2 x 101) and has reached 48 when the caller sets it to 100.
    if (schritt > 100) schritt = 0;
}

// The callers must leave on false, because the functions they build for each record use db()
// without a test.
bool beginne_uebertragung(const QString& titel, CQLogBase* log)
{
    melde(E_INFO, titel, log, false);
    if (!ist_gas_db_verbunden() || !db()) {
        melde(E_SYNTAXFEHLER, tr_job("Datenbank NICHT verbunden !"), log, false);
        return false;
    }
    return true;
}

const QString& label_netze()
{
    static const QString t = QStringLiteral("XML-Netzdatei");
    return t;
}

}  // namespace

// Replaces an earlier function; an empty one removes the import again, and
// ist_gas_sap_import_gesetzt then returns false.
void registriere_gas_sap_import(FGasSapImport funktion) { sap_import() = std::move(funktion); }

bool ist_gas_sap_import_gesetzt() { return static_cast<bool>(sap_import()); }

// With a function set, starte calls it instead of dialog->exec(); an empty one brings the normal
// dialog back.
void setze_gasjob_ausfuehrung(std::function<void(CGasImportThread&)> f) { ausfuehrung() = std::move(f); }

bool ist_global_gelockt() { return false; }

// Writes one record, reaching both record and database only through the functions in satz, so
// nets, odorisations and faults share the same rules. A known key is overwritten if that is
// allowed and the row is not locked, an unknown key gets a new row first, and both then go to
// speichere. Each call raises exactly one of the two counters by one, so their sum is the number
// of records handled.
void uebertrage_satz(SGasUebertragung& satz, bool ueberschreiben, const SGasUebertragungsTexte& texte,
                     CQLogBase* log, SGasUebertragungsErgebnis& ergebnis)
{
    auto fehler = [&](const QString& text, bool alle) {
        ++ergebnis.fehler;
        if (log) log->setze_fehler();
        melde(E_SYNTAXFEHLER, text, log, alle);
    };
    const int id = satz.suche_id();
    // suche_id has two values for "no row", and both have to be tested; otherwise one of them
    // would be taken for a real id.
    const bool gefunden = id != 99999999 && id != -1;
    if (gefunden && ueberschreiben) {
        // The record keeps the row's id also when the row is locked.
        satz.setze_id(id);
        // Asked before anything is written. An empty holder means the row is free; otherwise the
        // text names who has it.
        const QString halter = satz.gelockt_von(id);
        if (!halter.isEmpty()) {
            // Not overwritten: the job must not end as if it were.
            fehler(QString(texte.gelockt).arg(satz.name, halter), true);
            return;
        }
    } else if (gefunden) {
        // Without permission to overwrite, the existing row stays untouched and the record counts
        // as an error.
        fehler(tr_job("Fehler beim Export - %1 '%2' bereits in DB!").arg(texte.art, satz.name), false);
        return;
    } else {
        // Like speichere, lege_an returns the error text, and an empty text means success. The row
        // has to be created first, since the save below is the same for new and existing rows.
        const QString text = satz.lege_an();
        if (!text.isEmpty()) {
            fehler(text, false);
            return;
        }
    }
    // Reached with an existing row that is not locked or with one just created.
    const QString text = satz.speichere();
    if (!text.isEmpty()) {
        // A record that was not saved is an error, not an exported record.
        programmfehler(tr_job("Fehler beim Sichern von %1 %2 in Datenbank: %3").arg(texte.art, satz.name, text));
        zeige_protokollfenster();
        ++ergebnis.fehler;
        if (log) log->setze_fehler();
        return;
    }
    ++ergebnis.exportiert;
}

// Five nets written and two failed give "Export in DB: 5 Netz(e) Fehler: 2"; without errors the
// last part is left out. It stays an info message either way, because uebertrage_satz has already
// reported each error.
void melde_uebertragung(const SGasUebertragungsErgebnis& ergebnis, const SGasUebertragungsTexte& texte,
                        CQLogBase* log)
{
    const QString text = ergebnis.fehler == 0
                             ? tr_job("Export in DB: %1 %2").arg(ergebnis.exportiert).arg(texte.mehrzahl)
                             : tr_job("Export in DB: %1 %3 Fehler: %2")
                                   .arg(ergebnis.exportiert)
                                   .arg(ergebnis.fehler)
                                   .arg(texte.mehrzahl);
    melde(E_INFO, text, log, false);
}

// ---------------------------------------------------------------------------
// Worker

CGasIOThread::CGasIOThread(CCBaseLog* log, int vorgang, const QString& datei)
    : flog(log), fvorgang(vorgang), fdatei(datei)
{
}

void CGasIOThread::run() { fuehre_aus(fvorgang, fdatei, flog); }

// Picks the function for the job; an unknown number does nothing. Errors are caught here because
// Qt does not allow an exception to leave a thread's run.
void CGasIOThread::fuehre_aus(int vorgang, const QString& datei, CQLogBase* log)
{
    try {
        switch (vorgang) {
        case GASVORGANG_EXP_NETZ: ExpNetz(datei, log); break;
        case GASVORGANG_EXP_STOERUNG: ExpStoerung(datei, log); break;
        case GASVORGANG_IMP_NETZ_VDN: ImpNetzVDN(datei, log); break;
        case GASVORGANG_IMP_STOERUNG_VDN: ImpStoerungVDN(datei, log); break;
        case GASVORGANG_IMP_STOERUNG_SAP: ImpStoerungSAP(datei, log); break;
        case GASVORGANG_EXP_ODORIERUNG: ExpOdorierung(datei, log); break;
        case GASVORGANG_IMP_ODORIERUNG: ImpOdorierung(datei, log); break;
        case GASVORGANG_IMP_STOERUNG_EXCEL: ImpStoerungExcel(datei, log); break;
        default: break;
        }
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Import/Export"));
        fehler.melde(true);
    } catch (const std::exception&) {
        programmfehler(tr_job("Fehler beim Import/Export"));
        // A CFehlerBasis reports itself through melde, but a standard exception cannot, so the job
        // is marked as failed by hand.
        if (log) log->setze_fehler();
    }
}

void CGasIOThread::ExpNetz(const QString& datei, CQLogBase* log)
{
    // Keeps the window open after a job without errors, so that the counts can be read;
    // thread_beendet would close it otherwise.
    halte_offen(log);
    gesamt(log, 100);
    exportiere(label_netze(), [&] {
        const int n = CGasNetze::exportiere_xml(CQString(datei), 0, true, log);
        melde(E_INFO, tr_job("Export in %1: %2 Netz(e)").arg(label_netze()).arg(n), log, true);
    });
    // Also reached when the export failed with a CFehlerBasis, because exportiere has caught it. A
    // full bar therefore does not mean success.
    fortschritt(log, 100);
}

void CGasIOThread::ExpStoerung(const QString& datei, CQLogBase* log)
{
    const QString label = tr_job("XML-Störungsdatei");
    halte_offen(log);
    gesamt(log, 100);
    exportiere(label, [&] {
        // This export is not given the log, and its result goes to the job window only, unlike
        // that of the nets.
        const int n = CGasStoerungen::exportiere_xml(datei, 0, true);
        melde(E_INFO, tr_job("Export in %1: %2 Störung(en)").arg(label).arg(n), log, false);
    });
    fortschritt(log, 100);
}

void CGasIOThread::ExpOdorierung(const QString& datei, CQLogBase* log)
{
    const QString label = QStringLiteral("XML-Odorierungsdatensatz");
    halte_offen(log);
    gesamt(log, 100);
    exportiere(label, [&] {
        const int n = COdorierungen::exportiere_xml(CQString(datei), 0, 0, true);
        melde(E_INFO, tr_job("Export in %1: %2 Odorierung(en)").arg(label).arg(n), log, true);
    });
    fortschritt(log, 100);
}

// Works in two stages: the file is read into memory, then ExpDBNetz writes to the database. The
// transfer goes through the loaded nets, not just those of this file, and picks the ones with id
// -1.
void CGasIOThread::ImpNetzVDN(const QString& datei, CQLogBase* log)
{
    halte_offen(log);
    const int gelesen = importiere(label_netze(), [&] {
        const auto e = CGasNetze::importiere_xml(CQString(datei), log, true);
        melde_import(label_netze(), tr_job("Netz(e)"), e, log);
        return e.first;
    });
    uebertrage_gelesene(gelesen, log, &ExpDBNetz);
}

void CGasIOThread::ImpStoerungVDN(const QString& datei, CQLogBase* log)
{
    const QString label = tr_job("XML-Störungsdatei");
    halte_offen(log);
    const int gelesen = importiere(label, [&] {
        const auto e = CGasStoerungen::importiere_xml(CQString(datei), log, true);
        melde_import(label, tr_job("Störung(en)"), e, log);
        return e.first;
    });
    // The same transfer follows the Excel import, so both kinds of file obey the same import mode.
    uebertrage_gelesene(gelesen, log, &ExpDBStoerung);
}

void CGasIOThread::ImpOdorierung(const QString& datei, CQLogBase* log)
{
    const QString label = QStringLiteral("XML-Odorierungsdatei");
    halte_offen(log);
    const int gelesen = importiere(label, [&] {
        const auto e = COdorierungen::importiere_xml(CQString(datei), log, true);
        melde_import(label, tr_job("Odorierung(en)"), e, log);
        return e.first;
    });
    uebertrage_gelesene(gelesen, log, &ExpDBOdorierung);
}

// Relies on a function registered from outside. Its count is only reported; no transfer to the
// database is started from here.
void CGasIOThread::ImpStoerungSAP(const QString& datei, CQLogBase* log)
{
    halte_offen(log);
    // Calling an empty std::function would throw, so its absence is reported here as an error of
    // the job.
    if (!sap_import()) {
        melde(E_SYNTAXFEHLER, QString(gib_text_gas_funktion_nicht_verfuegbar()), log, true);
        if (log) log->setze_fehler();
        return;
    }
    importiere(datei, [&] {
        const int n = sap_import()(datei, log);
        melde(E_INFO, tr_job("Import aus %1 - gelesen: %2 Störung(en)").arg(datei).arg(n), log, true);
        return n;
    });
}

// Reads faults from a table file. The description file has to be loaded first, as it tells which
// fields the table provides; after that four fields are required, and only then does the import
// start.
void CGasIOThread::ImpStoerungExcel(const QString& datei, CQLogBase* log)
{
    const QString label = tr_job("CSV/Excel-Störungsdatei");
    halte_offen(log);
    if (!lade_gas_importbeschreibung(datei, log)) {
        melde(E_EINGABEFEHLER, tr_job("Fehler : Beschreibungsdatei fehlt"), log, true);
        melde(E_EINGABEFEHLER, tr_job("Ohne diese Datei ist ein Import aus einer Excel/CSV-Datei nicht möglich!"), log,
              true);
        return;
    }
    // The description is closed when the job ends, whatever its outcome.
    struct SBeschreibungSchliessen {
        ~SBeschreibungSchliessen() { setze_gas_importbeschreibung(nullptr); }
    } schliessen;
    // The first field missing ends the job with its messages, so if two are missing the second
    // shows up only in the next run.
    for (const char* spalte : {"e_gn_i_jahr", "e_gn_s_evunr", "e_gn_s_netz_nr", "e_gs_s_nummer"}) {
        if (gib_gas_importbeschreibung()->ist_feld_vorhanden(CQString(spalte))) continue;
        melde(E_EINGABEFEHLER, tr_job("Fehler : Definition von %1 fehlt").arg(spalte), log, true);
        melde(E_EINGABEFEHLER, tr_job("Ohne diese Spalte ist ein Erzeugen einer Störung nicht möglich!"), log, true);
        melde(E_EINGABEFEHLER, tr_job("Entweder fehlt die Definition von %1 in der Konfigurationsdatei").arg(spalte),
              log, true);
        melde(E_EINGABEFEHLER, tr_job("oder es Fehlt die entsprechende Spalte in der Excel-Datei"), log, true);
        return;
    }
    const int gelesen = importiere(label, [&] {
        // The Excel import is a method of the database access, so unlike the XML imports it cannot
        // even read the file without one. Returning 0 also prevents the transfer.
        if (!db()) {
            melde(E_SYNTAXFEHLER, tr_job("Datenbank NICHT verbunden !"), log, false);
            return 0;
        }
        const auto e = db()->importiere_excel(CQString(datei), log, CQString(label));
        zeile(log, QStringLiteral(" "), 0);
        melde_import(label, tr_job("Störung(en)"), e, log);
        return e.first;
    });
    uebertrage_gelesene(gelesen, log, &ExpDBStoerung);
}

// Writes the loaded nets with id -1 to the database. For each net it builds the functions that
// uebertrage_satz calls; they are used only within the same turn of the loop, so holding the plain
// pointer is enough.
void CGasIOThread::ExpDBNetz(CQLogBase* log)
{
    if (!beginne_uebertragung(tr_job("Export Netze in DB ..."), log)) return;
    gesamt(log, 100);
    fortschritt(log, 0);
    const SGasUebertragungsTexte texte{tr_job("Netz"), tr_job("Netz(e)"),
                                       tr_job("ExpNetz003: Netz %1 ist gelockt von %2")};
    // Import mode 2 overwrites existing rows; in any other mode a net whose key is already in the
    // database is an error.
    const bool ueberschreiben = gib_netz_importmodus() == 2;
    SGasUebertragungsErgebnis ergebnis;
    unsigned schritt = 0;
    for (CGasNetz* netz : CGasNetze::gib_netze_sortiert()) {
        // Any other id means the net already belongs to a row, so it is passed over without
        // counting as exported or as an error.
        if (netz->gib_id() != -1) continue;
        zaehle_schritt(log, schritt);
        SGasUebertragung satz;
        satz.name = netz->gib_name(ueberschreiben ? 4 : 3);
        satz.suche_id = [netz] { return static_cast<int>(db()->gib_netzid(netz->gib_schluessel())); };
        satz.setze_id = [netz](int id) { netz->setze_id(id); };
        satz.gelockt_von = [](int id) { return QString(db()->ist_netz_gelockt(id)); };
        satz.lege_an = [netz] { return QString(db()->create_in_db(*netz)); };
        satz.speichere = [netz] {
            netz->setze_gespeichert(false);
            return QString(db()->save_in_db(*netz, true));
        };
        uebertrage_satz(satz, ueberschreiben, texte, log, ergebnis);
    }
    fortschritt(log, 100);
    melde_uebertragung(ergebnis, texte, log);
}

// Differs from the nets in that it does not overwrite. uebertrage_satz is therefore called with
// false and uses neither setze_id nor gelockt_von, which is why the lock text can be empty.
void CGasIOThread::ExpDBOdorierung(CQLogBase* log)
{
    if (!beginne_uebertragung(tr_job("Export Odorierungen in DB ..."), log)) return;
    gesamt(log, 100);
    fortschritt(log, 0);
    const SGasUebertragungsTexte texte{tr_job("Odorierung"), tr_job("Odorierung(en)"), QString()};
    SGasUebertragungsErgebnis ergebnis;
    unsigned schritt = 0;
    for (COdorierung* o : COdorierungen::gib_odorierungen_sortiert()) {
        if (o->gib_id() != -1) continue;
        zaehle_schritt(log, schritt);
        SGasUebertragung satz;
        satz.name = COdorierung::gib_anzeigename(o->gib_schluessel(), CQString());
        satz.suche_id = [o] { return static_cast<int>(db()->gib_odorierungid(o->gib_schluessel())); };
        satz.setze_id = [o](int id) { o->setze_id(id); };
        satz.gelockt_von = [](int) { return QString(); };
        satz.lege_an = [o] { return QString(db()->create_in_db(*o)); };
        satz.speichere = [o] {
            o->setze_gespeichert(false);
            const QString fehler = db()->save_in_db(*o);
            // The record counts as saved only after a save without error text; after a failure it
            // stays marked as unsaved.
            if (fehler.isEmpty()) o->setze_gespeichert(true);
            return fehler;
        };
        // A record whose key has a row is always an error.
        uebertrage_satz(satz, false, texte, log, ergebnis);
    }
    fortschritt(log, 100);
    melde_uebertragung(ergebnis, texte, log);
}

// Writes the loaded faults to the database. Unlike the other two transfers it sets the total to
// the number of records, so the bar shows the real position, and which records take part depends
// on the import mode.
void CGasIOThread::ExpDBStoerung(CQLogBase* log)
{
    if (!beginne_uebertragung(tr_job("Export Störungen in DB ..."), log)) return;
    const int modus = gib_stoerungs_importmodus();
    // A copy of the list, so the total and the loop agree even if the list of loaded faults
    // changes meanwhile. The faults themselves are not copied and must stay alive until the end.
    const std::vector<CGasStoerung*> stoerungen = CGasStoerung::geladene_stoerungen();
    gesamt(log, static_cast<unsigned>(stoerungen.size()));
    fortschritt(log, 0);
    const SGasUebertragungsTexte texte{tr_job("Störung"), tr_job("Störung(en)"),
                                       tr_job("ExpStoe003: Stoerung %1 ist gelockt von %2")};
    const bool ueberschreiben = modus >= 2 && modus <= 4;
    SGasUebertragungsErgebnis ergebnis;
    unsigned position = 0;
    for (CGasStoerung* st : stoerungen) {
        // Counted before the skip below, so passed-over faults move the position too: if the first
        // three of ten are skipped, the bar starts at 4.
        ++position;
        // Modes 0 and 1 take only faults without a row. With id 17 a fault is skipped in mode 0,
        // while in mode 2 it is looked up by key and number and its row overwritten unless locked.
        if ((modus == 0 || modus == 1) && st->gib_id() != -1 && st->gib_id() != 99999999) continue;
        fortschritt(log, position);
        // Set by setze_id, which uebertrage_satz calls only on the way to overwriting; this tells
        // speichere whether the row existed before.
        bool ueberschrieben = false;
        SGasUebertragung satz;
        satz.name = st->gib_name();
        satz.suche_id = [st] {
            return static_cast<int>(db()->gib_stoerungsid(st->gib_schluessel(), st->gib_nummer()));
        };
        satz.setze_id = [st, &ueberschrieben](int id) {
            st->setze_id(id);
            ueberschrieben = true;
        };
        satz.gelockt_von = [](int id) { return QString(db()->ist_stoerung_gelockt(static_cast<unsigned>(id))); };
        satz.lege_an = [st] { return QString(db()->create_in_db(*st)); };
        satz.speichere = [st, &ueberschrieben] {
            // Write protection is lifted for the save. A fault with an existing row gets it back
            // afterwards, even if the save failed, while a new one stays unprotected.
            st->setze_schreibschutz(false);
            const QString fehler = db()->save_in_db(*st, true);
            if (ueberschrieben) st->setze_schreibschutz(true);
            return fehler;
        };
        uebertrage_satz(satz, ueberschreiben, texte, log, ergebnis);
    }
    fortschritt(log, static_cast<unsigned>(stoerungen.size()));
    melde_uebertragung(ergebnis, texte, log);
}

// ---------------------------------------------------------------------------
// Dialog

CGasImportThread::CGasImportThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    CQCat::gib_instanz()->debug(CQString("CImportThread geöffnet"));
    // Clears the result of an earlier job, which would otherwise still show while this one runs.
    fabgebrochen = false;
    setze_abbruch_knopf(true);
}

CGasImportThread::~CGasImportThread() = default;

// Evaluates the job once the worker is done. A job without errors closes the window unless it was
// asked to stay open. Errors give a message and a sound, and an abort adds its own line, so a job
// that failed and was aborted shows both. "Vorgang beendet" appears only with neither.
void CGasImportThread::thread_beendet()
{
    setze_wartecursor(false);
    fabgebrochen = ist_abgebrochen();
    // Fills the bar whatever total the job had set; starte provides 110 for this.
    if (fabschluss_schritte > 0) {
        setze_gesamtschritte(static_cast<unsigned>(fabschluss_schritte));
        setze_fortschritt(static_cast<unsigned>(fabschluss_schritte));
    }
    const bool fehlerfrei = ist_fehlerfrei();
    // close() does not leave the function, so the lines below still run.
    if (fehlerfrei && !ist_offen_halten()) close();
    if (!fehlerfrei) {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("thread_beendet"),
                              CQString(tr_job("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    } else if (!fabgebrochen) {
        neue_textzeile(CQString(tr_job("- Vorgang beendet -")), 0);
    }
    if (fabgebrochen) neue_textzeile(CQString(tr_job("- Vorgang wurde abgebrochen !! -")), 2);
}

namespace {

// Creates the window, sets titles and steps, starts the worker and then waits in exec or passes
// control to the hook. The dialog is not deleted here; it has the main widget as parent.
void starte(int vorgang, const QString& datei, const QString& fenstertitel, const QString& titelzeile)
{
    auto* dialog = new CGasImportThread(gib_hauptwidget());
    dialog->setWindowTitle(fenstertitel);
    dialog->neue_titelzeile(CQString(titelzeile));
    dialog->setze_abschluss_schritte(110);
    // Has to come before the worker starts, as the jobs set totals of their own, and a later call
    // here could overwrite them.
    dialog->setze_gesamtschritte(110);
    // The dialog is also the worker's log, so it must outlive the worker.
    dialog->starte_thread(new CGasIOThread(dialog, vorgang, datei));
    if (ausfuehrung())
        ausfuehrung()(*dialog);
    else
        dialog->exec();
}

}  // namespace

// Like the seven functions below, it returns only when exec or the hook has returned. Results and
// errors appear in the log window, not as a return value.
void starte_export_netze(const QString& datei)
{
    starte(GASVORGANG_EXP_NETZ, datei, tr_job("Orvesta - Netze exportieren (Zel-Tauschformat)"),
           tr_job("Netze exportieren (Zel-Tauschformat)"));
}

void starte_export_stoerungen(const QString& datei)
{
    starte(GASVORGANG_EXP_STOERUNG, datei, tr_job("Orvesta - Störungen exportieren (Zel-Tauschformat)"),
           tr_job("Störungen exportieren (Zel-Tauschformat)"));
}

void starte_export_odorierungen(const QString& datei)
{
    starte(GASVORGANG_EXP_ODORIERUNG, datei, tr_job("Orvesta - Odorierungen exportieren (Zel-Tauschformat)"),
           tr_job("Odorierungen exportieren (Zel-Tauschformat)"));
}

void starte_import_netze(const QString& datei)
{
    starte(GASVORGANG_IMP_NETZ_VDN, datei, tr_job("Orvesta - XML Netze einlesen"), tr_job("XML Netze einlesen"));
}

// Passes an empty title line, as do the SAP and Excel imports below, so the name of the job
// appears only in the window title.
void starte_import_stoerungen(const QString& datei)
{
    starte(GASVORGANG_IMP_STOERUNG_VDN, datei, tr_job("Orvesta - VDN Störungen einlesen"), QString());
}

void starte_import_odorierungen(const QString& datei)
{
    starte(GASVORGANG_IMP_ODORIERUNG, datei, tr_job("Orvesta - XML Odorierungsdatensätze einlesen"),
           tr_job("XML Odorierungsdatensätze einlesen"));
}

// The window opens even if no SAP import is registered; the job then ends with a message in it.
void starte_import_stoerungen_sap(const QString& datei)
{
    starte(GASVORGANG_IMP_STOERUNG_SAP, datei, tr_job("Orvesta - SAP Störungen einlesen"), QString());
}

// Needs a description file for the table and a database; if either is missing, the job says so in
// its window and reads nothing.
void starte_import_stoerungen_excel(const QString& datei)
{
    starte(GASVORGANG_IMP_STOERUNG_EXCEL, datei, tr_job("Orvesta Gas - Excel Störungen einlesen"), QString());
}
