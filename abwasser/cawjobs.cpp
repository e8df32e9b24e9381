/*
 * Runs the sewage imports and exports as jobs that report to a log window. The dialog functions at
 * the end call starte, which opens a CAWImportThread and hands it a CAWIOThread; its run passes
 * through fuehre_aus to the job for the operation number. An import first reads the file into the
 * records in memory and then, if the database is connected and something was taken, ExpDBNetz or
 * ExpDBStoerung stores the records whose id is -1. The jobs return nothing: progress, errors and
 * the wish to keep the window open travel through the log, and thread_beendet acts on them when
 * the work is over.
 */
#include "abwasser/cawjobs.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawstoerungen.h"
#include "abwasser/model/cawxml.h"
#include "abwasser/model/cawxmlparser.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/csektorimport.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>

namespace {

// Sector number of sewage.
constexpr int AW_SEKTOR = 4;

QString tr_job(const char* text) { return QCoreApplication::translate("CAWImportThread", text); }

// A line without class prefix: to the job's window, or with alle to every
// log window.
void melde(int typ, const QString& text, CQLogBase* log, bool alle, const char* quelle)
{
    protokolliere_meldung(typ, nullptr, CQString(quelle), CQString(text), alle ? nullptr : log);
}

void zeile(CQLogBase* log, const QString& text)
{
    // A null log is allowed here and in the helpers that follow, so a job can run without a
    // window.
    if (log) log->neue_textzeile(CQString(text), 0);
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

void fehlerzeile(CQLogBase* log, const QString& text, const char* quelle)
{
    // Besides writing the line this marks the log as failed; a line written through melde alone
    // leaves the mark unset. With a null log the text takes the same way as a message for all
    // windows.
    if (log) log->setze_fehler();
    melde(E_SYNTAXFEHLER, text, log, false, quelle);
}

void programmfehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

std::function<void(CAWImportThread&)>& ausfuehrung()
{
    // Empty until setze_awjob_ausfuehrung fills it; starte tests for that before calling it.
    static std::function<void(CAWImportThread&)> f;
    return f;
}

const QString& label_netze()
{
    static const QString t = QStringLiteral("XML-Netzdatei");
    return t;
}

QString label_stoerungen() { return tr_job("XML-Störungsdatei"); }
QString label_excel() { return tr_job("CSV/Excel-Störungsdatei"); }

// (taken, rejected); an error of the reader counts as nothing taken.
template <class Schritt>
std::pair<int, int> importiere(const QString& label, Schritt schritt)
{
    // The returned (0, 0) also stops the job's second half, because uebertrage_gelesene does
    // nothing for a count of 0. Exceptions of other types pass through to fuehre_aus.
    try {
        return schritt();
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Import aus %1").arg(label));
        fehler.melde(true);
        return {0, 0};
    }
}

void melde_import(const QString& label, const QString& mehrzahl, std::pair<int, int> ergebnis, CQLogBase* log,
                  const char* quelle)
{
    // A single rejected record turns the message into a warning. The plural is inserted twice: 12
    // taken and 3 rejected networks give "gelesen: 12 Netz(e)  - überlesen: 3 Netz(e)".
    melde(ergebnis.second == 0 ? E_INFO : E_WARNUNG,
          tr_job("Import aus %1 - gelesen: %2 %4  - überlesen: %3 %4")
              .arg(label)
              .arg(ergebnis.first)
              .arg(ergebnis.second)
              .arg(mehrzahl),
          log, true, quelle);
}

void uebertrage_gelesene(int gelesen, CQLogBase* log, void (*uebertragung)(CQLogBase*))
{
    // Without a connection the records just stay in memory, which is not an error: reading a file
    // is allowed offline.
    if (!ist_aw_db_verbunden() || gelesen <= 0) return;
    zeile(log, QStringLiteral(" "));
    uebertragung(log);
}

// Steps 1 to 101, then again from 1.
void zaehle_schritt(CQLogBase* log, unsigned& schritt)
{
    ++schritt;
    fortschritt(log, schritt);
    // The total is unknown to the bar, so it starts over in long runs: record 101 shows 101,
    // record 102 shows 1 again, and record 250 shows 48. The callers set 100 at the end whatever
    // was reached.
    if (schritt > 100) schritt = 0;
}

// The reader's test for twins stored in the sewage database; none while it
// is not connected.
class CJobDatenbankPruefung : public CAWXmlDatenbankPruefung {
public:
    bool ist_netz_vorhanden(const CAWNetz& netz, bool* fehler) override
    {
        // The result says whether the network is there; a failed query is reported separately
        // through fehler, so the two cases can be told apart.
        return gib_aw_datenbank()->istNetzVorhanden(netz, fehler);
    }
    bool ist_stoerung_vorhanden(const CAWStoerung& stoerung, bool* fehler) override
    {
        return gib_aw_datenbank()->istStoerungVorhanden(stoerung, fehler);
    }
};

CAWXmlDatenbankPruefung* db_pruefung()
{
    // Static because the reader gets a pointer to it. The connection is tested once, when the
    // import starts, and null switches the database test off for that whole file.
    static CJobDatenbankPruefung pruefung;
    return ist_aw_db_verbunden() && gib_aw_datenbank() ? &pruefung : nullptr;
}

// Each record handled by uebertrage raises exactly one of the two counts, so their sum is the
// number of records tried.
struct SUebertragung {
    int exportiert = 0;
    int fehler = 0;
};

// One record not yet stored: its row created and the record saved. A record
// found in the database, a failed look-up, a failed creation and a failed
// save are errors.
template <class Satz>
void uebertrage(Satz& satz, const QString& name, const QString& art, CQLogBase* log, SUebertragung& ergebnis,
                bool (CAWDataBase::*vorhanden)(const Satz&, bool*), const char* quelle)
{
    CAWDataBase* db = gib_aw_datenbank();
    bool abfragefehler = false;
    const bool da = (db->*vorhanden)(satz, &abfragefehler);
    // Tested before the result is used: after a failed query, da says nothing about the record,
    // and creating it could produce a twin.
    if (abfragefehler) {
        ++ergebnis.fehler;
        fehlerzeile(log, tr_job("Fehler beim Export - %1 '%2' nicht in DB prüfbar!").arg(art, name), quelle);
        return;
    }
    if (da) {
        ++ergebnis.fehler;
        fehlerzeile(log, tr_job("Fehler beim Export - %1 '%2' bereits in DB!").arg(art, name), quelle);
        return;
    }
    // Both database calls return an error text, and an empty one means success. The row has to be
    // created before save_in_db can put the values into it.
    const CQString text = db->create_in_db(satz);
    if (!text.isEmpty()) {
        ++ergebnis.fehler;
        fehlerzeile(log, text, quelle);
        return;
    }
    // Lifted before saving and not set again here, whatever the outcome of the save.
    satz.setze_schreibgeschuetzt(false);
    const CQString gesichert = db->save_in_db(satz, true);
    if (!gesichert.isEmpty()) {
        // A record whose values were not saved is not an exported one.
        programmfehler(tr_job("Fehler beim Sichern von %1 %2 in Datenbank: %3").arg(art, name, gesichert));
        // The reason for a failed save goes to the program's log and not to the job's window, so
        // that log is brought up for the user.
        zeige_protokollfenster();
        ++ergebnis.fehler;
        if (log) log->setze_fehler();
        return;
    }
    ++ergebnis.exportiert;
}

void melde_uebertragung(const SUebertragung& e, const QString& mehrzahl, CQLogBase* log, const char* quelle)
{
    // The placeholders are filled by number and not by position: 5 exported networks with 2 errors
    // give "Export in DB: 5 Netz(e) Fehler: 2". The type stays E_INFO because each failure has
    // already been reported on its own.
    const QString text = e.fehler == 0 ? tr_job("Export in DB: %1 %2").arg(e.exportiert).arg(mehrzahl)
                                       : tr_job("Export in DB: %1 %3 Fehler: %2")
                                             .arg(e.exportiert)
                                             .arg(e.fehler)
                                             .arg(mehrzahl);
    melde(E_INFO, text, log, false, quelle);
}

bool beginne_uebertragung(const QString& titel, CQLogBase* log, const char* quelle)
{
    melde(E_INFO, titel, log, false, quelle);
    // Tests the connection itself instead of relying on uebertrage_gelesene, because the callers
    // use the database pointer without a further check. After false they must stop at once.
    if (!ist_aw_db_verbunden() || !gib_aw_datenbank()) {
        fehlerzeile(log, tr_job("Datenbank NICHT verbunden !"), quelle);
        return false;
    }
    return true;
}

}  // namespace

// Replaces the modal exec in starte for the jobs that follow; passing an empty function brings
// exec back.
void setze_awjob_ausfuehrung(std::function<void(CAWImportThread&)> f) { ausfuehrung() = std::move(f); }

bool erzeuge_importkonfiguration(bool abbrechen, const QString& datei, CQLogBase* log)
{
    // A cancelled call returns false just like a failed load, so the caller cannot tell them
    // apart.
    if (abbrechen) return false;
    return lade_sektor_importbeschreibung(AW_SEKTOR, "/Orvesta/KonfigAWimport", datei, log);
}

// ---------------------------------------------------------------------------
// Worker

CAWIOThread::CAWIOThread(CCBaseLog* log, int vorgang, const QString& datei, int jahr, const CQString& text)
    : flog(log), fvorgang(vorgang), fdatei(datei), fjahr(jahr), ftext(text)
{
}

// The stored values are passed as arguments and fuehre_aus works without the thread object, so a
// job can also be run directly, with or without a log.
void CAWIOThread::run() { fuehre_aus(fvorgang, fdatei, fjahr, ftext, flog); }

void CAWIOThread::fuehre_aus(int vorgang, const QString& datei, int jahr, const CQString& text, CQLogBase* log)
{
    // Last stop for errors, so that a CFehlerBasis or a standard exception does not leave the
    // thread's run. A CFehlerBasis reports itself through melde; a standard exception cannot, so
    // the log is marked as failed here.
    try {
        switch (vorgang) {
        case AWVORGANG_EXP_NETZ: ExpNetz(log, datei, jahr, text, false); break;
        // The exchange format takes neither year nor text, so both are passed as neutral values
        // here whatever the caller gave.
        case AWVORGANG_EXP_NETZ_ZEL: ExpNetz(log, datei, 0, CQString(), true); break;
        case AWVORGANG_EXP_STOERUNG: ExpStoerung(log, datei, jahr, text, false); break;
        case AWVORGANG_EXP_STOERUNG_ZEL: ExpStoerung(log, datei, 0, CQString(), true); break;
        case AWVORGANG_IMP_NETZ: ImpNetzVDN(log, datei); break;
        case AWVORGANG_IMP_STOERUNG: ImpStoerungVDN(log, datei); break;
        case AWVORGANG_IMP_STOERUNG_EXCEL: ImpStoerungExcel(log, datei); break;
        // An unknown operation number does nothing and is not reported.
        default: break;
        }
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Import/Export"));
        fehler.melde(true);
    } catch (const std::exception&) {
        programmfehler(tr_job("Fehler beim Import/Export"));
        if (log) log->setze_fehler();
    }
}

void CAWIOThread::ExpNetz(CQLogBase* log, const QString& datei, int jahr, const CQString& text, bool tauschformat)
{
    // Asks for the window to stay open after success as well, since the number of exported
    // networks is shown there.
    halte_offen(log);
    gesamt(log, 100);
    try {
        (void)text;
        const int n = exportiere_aw_netze_xml(CQString(datei), jahr, 0, tauschformat);
        melde(E_INFO, tr_job("Export in %1: %2 Netz(e)").arg(label_netze()).arg(n), log, true, "ExpNetz");
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Export in %1").arg(label_netze()));
        fehler.melde(true);
    }
    // Stands after the catch block, so the bar fills up after a failed export too.
    fortschritt(log, 100);
}

void CAWIOThread::ExpStoerung(CQLogBase* log, const QString& datei, int jahr, const CQString& text, bool tauschformat)
{
    // Fetched once so that the success and the error message carry the same translated label.
    const QString label = label_stoerungen();
    halte_offen(log);
    gesamt(log, 100);
    try {
        (void)text;
        const int n = exportiere_aw_stoerungen_xml(CQString(datei), jahr, 0, tauschformat);
        melde(E_INFO, tr_job("Export in %1: %2 Störung(en)").arg(label).arg(n), log, false, "ExpStoerung");
    } catch (CFehlerBasis& fehler) {
        programmfehler(tr_job("Fehler beim Export in %1").arg(label));
        fehler.melde(true);
    }
    fortschritt(log, 100);
}

void CAWIOThread::ImpNetzVDN(CQLogBase* log, const QString& datei)
{
    halte_offen(log);
    // The count message is written inside the step, so an error in the reader yields its error
    // message and no counts. A file with 12 networks taken gives e.first = 12 and leads on to
    // ExpDBNetz; with none taken the job ends here.
    const auto e = importiere(label_netze(), [&] {
        const std::pair<int, int> r = importiere_aw_netze_xml(CQString(datei), log, db_pruefung());
        melde_import(label_netze(), tr_job("Netz(e)"), r, log, "ImpNetzVDN");
        return r;
    });
    uebertrage_gelesene(e.first, log, &ExpDBNetz);
}

void CAWIOThread::ImpStoerungVDN(CQLogBase* log, const QString& datei)
{
    const QString label = label_stoerungen();
    halte_offen(log);
    // Same sequence as in ImpNetzVDN: read and check for twins, report the counts, then store what
    // was taken.
    const auto e = importiere(label, [&] {
        const std::pair<int, int> r = importiere_aw_stoerungen_xml(CQString(datei), log, db_pruefung());
        melde_import(label, tr_job("Störung(en)"), r, log, "ImpStoerungVDN");
        return r;
    });
    uebertrage_gelesene(e.first, log, &ExpDBStoerung);
}

void CAWIOThread::ImpStoerungExcel(CQLogBase* log, const QString& datei)
{
    const char* quelle = "ImpStoerungExcel";
    const QString label = label_excel();
    halte_offen(log);
    // The column description has to be loaded first, because the check below and the reading of
    // the file depend on it. Failure ends the job before a record is created.
    if (!erzeuge_importkonfiguration(false, datei, log)) {
        melde(E_EINGABEFEHLER, tr_job("Fehler : Beschreibungsdatei fehlt"), log, true, quelle);
        melde(E_EINGABEFEHLER, tr_job("Ohne diese Datei ist ein Import aus einer Excel/CSV-Datei nicht möglich!"), log,
              true, quelle);
        if (log) log->setze_fehler();
        return;
    }
    // A fault record cannot be created without these fields. The first one missing ends the job,
    // so further missing ones show up at the next attempt.
    for (const char* spalte : {"e_as_i_jahr", "e_as_s_evunr", "e_as_s_netz_nr", "e_as_s_nummer"}) {
        if (gib_sektor_importbeschreibung(AW_SEKTOR)->ist_feld_vorhanden(CQString(spalte))) continue;
        melde(E_EINGABEFEHLER, tr_job("Fehler : Definition von %1 fehlt").arg(QLatin1String(spalte)), log, true, quelle);
        melde(E_EINGABEFEHLER, tr_job("Ohne diese Spalte ist ein Erzeugen einer Störung nicht möglich!"), log, true,
              quelle);
        melde(E_EINGABEFEHLER,
              tr_job("Entweder fehlt die Definition von %1 in der Konfigurationsdatei").arg(QLatin1String(spalte)), log,
              true, quelle);
        melde(E_EINGABEFEHLER, tr_job("oder es Fehlt die entsprechende Spalte in der Excel-Datei"), log, true, quelle);
        if (log) log->setze_fehler();
        return;
    }
    // The return type is written out because a lambda cannot deduce it from the braced {0, 0}.
    const auto e = importiere(label, [&]() -> std::pair<int, int> {
        CAWDataBase* db = gib_aw_datenbank();
        // The Excel reader is a method of the database object, so the object is needed even for
        // reading, unlike in the XML imports.
        if (!db) {
            fehlerzeile(log, tr_job("Datenbank NICHT verbunden !"), quelle);
            return {0, 0};
        }
        // The reader wants a CCBaseLog; a log of another kind turns into a null pointer here,
        // while the other messages of this job still use it.
        const std::pair<int, int> r =
            db->importiere_excel(CQString(datei), nullptr, dynamic_cast<CCBaseLog*>(log));
        zeile(log, QStringLiteral(" "));
        melde_import(label, tr_job("Störung(en)"), r, log, quelle);
        return r;
    });
    uebertrage_gelesene(e.first, log, &ExpDBStoerung);
}

void CAWIOThread::ExpDBNetz(CQLogBase* log)
{
    const char* quelle = "ExpDBNetz";
    if (!beginne_uebertragung(tr_job("Export Netze in DB ..."), log, quelle)) return;
    gesamt(log, 100);
    fortschritt(log, 0);
    SUebertragung ergebnis;
    unsigned schritt = 0;
    for (CAWNetz* netz : CAWNetze::gib_netze_sortiert()) {
        // An id of -1 marks a network not yet stored. The loop covers the whole collection, so
        // networks left over from an earlier import without a connection are stored as well, and
        // the counts can exceed those of the file just read.
        if (!netz || netz->gib_id() != -1) continue;
        zaehle_schritt(log, schritt);
        const QString name = schluessel_text(netz->gib_schluessel(), CQString(), 3);
        uebertrage<CAWNetz>(*netz, name, tr_job("Netz"), log, ergebnis, &CAWDataBase::istNetzVorhanden, quelle);
    }
    fortschritt(log, 100);
    melde_uebertragung(ergebnis, tr_job("Netz(e)"), log, quelle);
}

void CAWIOThread::ExpDBStoerung(CQLogBase* log)
{
    const char* quelle = "ExpDBStoerung";
    if (!beginne_uebertragung(tr_job("Export Störungen in DB ..."), log, quelle)) return;
    gesamt(log, 100);
    fortschritt(log, 0);
    SUebertragung ergebnis;
    unsigned schritt = 0;
    // The loop walks its own copy of the list, so a change of the record list during the database
    // calls does not disturb it. The pointers are borrowed and must stay valid until the end.
    const std::vector<CAWStoerung*> stoerungen = CAWStoerung::gib_stoerungsliste();
    for (CAWStoerung* st : stoerungen) {
        // The same choice as for the networks: stored records are passed over and count neither as
        // exported nor as an error.
        if (!st || st->gib_id() != -1) continue;
        zaehle_schritt(log, schritt);
        uebertrage<CAWStoerung>(*st, st->gib_bezeichnung(), tr_job("Störung"), log, ergebnis,
                                &CAWDataBase::istStoerungVorhanden, quelle);
    }
    fortschritt(log, 100);
    melde_uebertragung(ergebnis, tr_job("Störung(en)"), log, quelle);
}

// ---------------------------------------------------------------------------
// Window

CAWImportThread::CAWImportThread(QWidget* eltern, Qt::WindowFlags flags) : CCDiagLog(eltern, CQString(), flags)
{
    qDebug() << "CImportThread geöffnet";
    setze_abbruch_knopf(true);
}

CAWImportThread::~CAWImportThread() = default;

void CAWImportThread::thread_beendet()
{
    setze_wartecursor(false);
    // The jobs work with a total of 100, so total and progress are both set to 110 here to show a
    // full bar wherever the job stopped.
    setze_gesamtschritte(110);
    setze_fortschritt(110u);
    if (ist_fehlerfrei()) {
        // The jobs started by fuehre_aus ask for the window to stay open, so it does not close by
        // itself after them; the user can read the counts first.
        if (!ist_offen_halten()) close();
        neue_textzeile(CQString(tr_job("- Vorgang beendet -")), 0);
    } else {
        // After an error the window stays open without the closing line, and a sound calls the
        // user back, since such a job may have run for a while.
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("thread_beendet"),
                              CQString(tr_job("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

namespace {

void starte(int vorgang, const QString& datei, int jahr, const CQString& text, const QString& fenstertitel,
            const QString& titelzeile)
{
    // Title and step count are set before the thread starts, because the worker writes to this
    // window from its first line on. The worker holds a plain pointer to it, so the window has to
    // outlive the thread.
    auto* fenster = new CAWImportThread(gib_hauptwidget());
    fenster->setWindowTitle(fenstertitel);
    fenster->neue_titelzeile(CQString(titelzeile));
    fenster->setze_gesamtschritte(110);
    fenster->starte_thread(new CAWIOThread(fenster, vorgang, datei, jahr, text));
    // Normally exec blocks until the window is closed, so the dialog functions return after that.
    // With a function set, it receives the window whose thread has already been started.
    if (ausfuehrung())
        ausfuehrung()(*fenster);
    else
        fenster->exec();
}

}  // namespace

void exp_netz_dialog(const QString& datei, int jahr, bool tauschformat, const CQString& text)
{
    // With tauschformat the year and text given are dropped: a call with 2020 still exports with
    // year 0.
    if (tauschformat)
        starte(AWVORGANG_EXP_NETZ_ZEL, datei, 0, CQString(), tr_job("Orvesta - Netze exportieren (ZEL-Tauschformat)"),
               tr_job("Netze exportieren (ZEL-Tauschformat)"));
    else
        starte(AWVORGANG_EXP_NETZ, datei, jahr, text, tr_job("Orvesta - Netze exportieren (DVGW-Format)"),
               tr_job("Netze exportieren (DVGW-Format)"));
}

void exp_stoerung_dialog(const QString& datei, int jahr, bool tauschformat, const CQString& text)
{
    // The same split as for the networks, with year and text used by the DVGW format alone.
    if (tauschformat)
        starte(AWVORGANG_EXP_STOERUNG_ZEL, datei, 0, CQString(),
               tr_job("Orvesta - Störungen exportieren (ZEL-Tauschformat)"),
               tr_job("Störungen exportieren (ZEL-Tauschformat)"));
    else
        starte(AWVORGANG_EXP_STOERUNG, datei, jahr, text, tr_job("Orvesta - Störungen exportieren (DVGW-Format)"),
               tr_job("Störungen exportieren (DVGW-Format)"));
}

void imp_netz_xml_dialog(const QString& datei)
{
    // Year and text are just placeholders for the imports; fuehre_aus does not pass them on to the
    // import jobs.
    starte(AWVORGANG_IMP_NETZ, datei, 0, CQString(), tr_job("Orvesta - XML Netze einlesen"), tr_job("XML Netze einlesen"));
}

void imp_stoerung_xml_dialog(const QString& datei)
{
    starte(AWVORGANG_IMP_STOERUNG, datei, 0, CQString(), tr_job("Orvesta - XML Störungen einlesen"), QString());
}

void imp_stoerung_excel_dialog(const QString& datei)
{
    // The title line is left empty here, as in the XML import of faults; the window title alone
    // names the job.
    starte(AWVORGANG_IMP_STOERUNG_EXCEL, datei, 0, CQString(), tr_job("Orvesta Abwasser - Excel Störungen einlesen"),
           QString());
}
