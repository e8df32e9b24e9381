/*
 * Carries the file and database jobs of a sector from their start to the end of their window. A
 * file job runs a reader or writer passed in as a function and reports its counts; a database
 * export walks the records one by one and returns totals for a closing line. Failures become log
 * lines and error marks instead of stopping the program, and the error mark later decides how the
 * job window ends. Most functions accept a null log and then leave out the progress and the marks.
 */
#include "sektor/sektor_jobs.h"

#include "sektor/csektorverbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QWidget>

#include <exception>

void melde_sektor_jobzeile(int typ, const QString& text, CQLogBase* log, bool alle, const char* methode)
{
    // A null log stands for all log windows here, so a caller that passes a null log gets the same
    // reach even with alle false.
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text), alle ? nullptr : log);
}

void melde_sektor_jobfehler(CQLogBase* log, const QString& text, const char* methode)
{
    // The mark is what makes beende_sektor_jobfenster take its error branch; the line alone would
    // let the window end as a success.
    if (log) log->setze_fehler();
    melde_sektor_jobzeile(E_SYNTAXFEHLER, text, log, false, methode);
}

void beende_sektor_jobfenster(CCBaseLog& log, QWidget& fenster, unsigned maximum, const QString& beendet,
                              const QString& fehler)
{
    setze_wartecursor(false);
    log.setze_gesamtschritte(maximum);
    log.setze_fortschritt(maximum);
    if (log.ist_fehlerfrei()) {
        // The window closes by itself only if nothing called setze_offen_halten, as halte_offen
        // does for the file jobs.
        if (!log.ist_offen_halten()) fenster.close();
        log.neue_textzeile(CQString(beendet), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("thread_beendet"), CQString(fehler));
        signalton();
    }
}

SSektorDbExportErgebnis exportiere_sektor_in_db(const SSektorDbExport& auftrag, CQLogBase* log,
                                                const char* methode)
{
    SSektorDbExportErgebnis ergebnis;
    if (log) {
        log->setze_gesamtschritte(100);
        log->setze_fortschritt(0u);
    }
    unsigned schritt = 0;
    for (int i = 0; i < auftrag.anzahl; ++i) {
        // Records that are not new are passed over before anything else, so they move no progress
        // and count neither as stored nor as errors.
        if (!auftrag.ist_neu(i)) continue;
        // The request is looked at only between records: one already begun is finished, and those
        // stored earlier stay stored and counted.
        if (log && log->ist_abgebrochen()) {
            ergebnis.abgebrochen = true;
            melde_sektor_jobzeile(E_WARNUNG, auftrag.text_abgebrochen, log, false, methode);
            break;
        }
        ++schritt;
        if (log) log->setze_fortschritt(schritt);
        // The reset comes after the display, so 101 is shown once and the next record shows 1.
        // With 150 new records the walk ends at 49 before the final 100.
        if (schritt > 100) schritt = 0;
        const QString name = auftrag.name(i);
        bool abfragefehler = false;
        const bool da = auftrag.vorhanden(i, &abfragefehler);
        // A failed look-up counts as an error just like a twin, because creating a row without
        // knowing could store the record twice. Only the message differs.
        if (abfragefehler || da) {
            ++ergebnis.fehler;
            melde_sektor_jobfehler(log, (abfragefehler ? auftrag.text_nicht_pruefbar : auftrag.text_vorhanden).arg(name),
                                   methode);
            continue;
        }
        // The row must exist before its values are saved, so a failed creation skips sichere for
        // this record and the walk goes on with the next.
        const CQString erzeugt = auftrag.erzeuge(i);
        if (!erzeugt.isEmpty()) {
            ++ergebnis.fehler;
            melde_sektor_jobfehler(log, erzeugt, methode);
            continue;
        }
        const CQString gesichert = auftrag.sichere(i);
        if (!gesichert.isEmpty()) {
            // A row without its values is no stored record.
            ++ergebnis.fehler;
            // This message goes to the program log and not through melde_sektor_jobfehler, so the
            // mark has to be set here.
            if (log) log->setze_fehler();
            // Both placeholders are filled in one call, so a "%2" inside the record's name is not
            // mistaken for the place of the error text.
            CQCat::gib_instanz()->error(CQString(QString(auftrag.text_sichern).arg(name, gesichert)));
            zeige_protokollfenster();
            continue;
        }
        ++ergebnis.gespeichert;
    }
    // Reached after a cancel too, so a full bar does not mean that all records were handled;
    // abgebrochen tells that.
    if (log) log->setze_fortschritt(100u);
    return ergebnis;
}

QString SSektorJobtexte::tr(const char* text) const { return QCoreApplication::translate(kontext, text); }

namespace {

void halte_offen(CQLogBase* log)
{
    if (log) log->setze_offen_halten();
}

void melde_programmfehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

}  // namespace

// Only a CFehlerBasis is caught here. Any other exception leaves the function before the final
// progress step and is left to the caller, such as fuehre_sektorjob_aus when the job runs inside
// it.
void exportiere_sektordatei(const SSektorJobtexte& texte, CQLogBase* log, const QString& label,
                            const QString& mehrzahl, bool alle, const char* methode,
                            const std::function<int()>& schreibe)
{
    halte_offen(log);
    if (log) log->setze_gesamtschritte(100);
    try {
        const int n = schreibe();
        melde_sektor_jobzeile(E_INFO, texte.tr("Export in %1: %2 %3").arg(label).arg(n).arg(mehrzahl), log, alle,
                              methode);
    } catch (CFehlerBasis& fehler) {
        melde_programmfehler(texte.tr("Fehler beim Export in %1").arg(label));
        fehler.melde(true);
    }
    if (log) log->setze_fortschritt(100u);
}

int importiere_sektordatei(const SSektorJobtexte& texte, CQLogBase* log, const QString& label,
                           const QString& mehrzahl, const char* methode,
                           const std::function<std::pair<int, int>()>& lies)
{
    halte_offen(log);
    try {
        const std::pair<int, int> r = lies();
        // A single skipped record turns the line into a warning. A reader result of (12, 3) gives
        // 12 read and 3 skipped, and one argument fills both places of %4.
        melde_sektor_jobzeile(r.second == 0 ? E_INFO : E_WARNUNG,
                              texte.tr("Import aus %1 - gelesen: %2 %4  - überlesen: %3 %4")
                                  .arg(label)
                                  .arg(r.first)
                                  .arg(r.second)
                                  .arg(mehrzahl),
                              log, true, methode);
        return r.first;
    } catch (CFehlerBasis& fehler) {
        melde_programmfehler(texte.tr("Fehler beim Import aus %1").arg(label));
        fehler.melde(true);
    }
    // The 0 after an error keeps speichere_gelesene_sektordaten from storing anything, just as for
    // a file without records.
    return 0;
}

void speichere_gelesene_sektordaten(bool verbunden, int gelesen, CQLogBase* log,
                                    const std::function<void(CQLogBase*)>& speichere)
{
    if (!verbunden || gelesen <= 0) return;
    if (log) log->neue_textzeile(CQString(" "), 0);
    speichere(log);
}

bool beginne_sektor_dbexport(const SSektorJobtexte& texte, bool verbunden, const QString& titel, CQLogBase* log,
                             const char* methode)
{
    melde_sektor_jobzeile(E_INFO, titel, log, false, methode);
    if (!verbunden) {
        melde_sektor_jobfehler(log, texte.tr("Datenbank NICHT verbunden !"), methode);
        return false;
    }
    return true;
}

void melde_sektor_dbexport(const SSektorJobtexte& texte, const SSektorDbExportErgebnis& ergebnis,
                           const QString& mehrzahl, CQLogBase* log, const char* methode)
{
    // The arguments fill the placeholders by number, not by position: the error count goes to %2
    // at the end of the text, the plural to %3 in the middle. The line stays an information line
    // even with errors, as those were reported one by one during the walk.
    const QString text = ergebnis.fehler == 0
                             ? texte.tr("Export in DB: %1 %2").arg(ergebnis.gespeichert).arg(mehrzahl)
                             : texte.tr("Export in DB: %1 %3 Fehler: %2")
                                   .arg(ergebnis.gespeichert)
                                   .arg(ergebnis.fehler)
                                   .arg(mehrzahl);
    melde_sektor_jobzeile(E_INFO, text, log, false, methode);
}

void fuehre_sektorjob_aus(const SSektorJobtexte& texte, CSektorVerbindung& verbindung, CQLogBase* log,
                          const std::function<void()>& job)
{
    const auto melde_programmfehler = [&] {
        CQCat::gib_instanz()->error(CQString(texte.tr("Fehler beim Import/Export")));
        if (log) log->setze_fehler();
    };
    try {
        // The connection lives in the try block: it stays open for the whole job and is already
        // released when a catch block below runs.
        const CSektorThreadVerbindung eigene(verbindung);
        if (!eigene.gib_fehler().isEmpty()) {
            melde_sektor_jobfehler(log, eigene.gib_fehler(), "run");
            return;
        }
        job();
    } catch (CFehlerBasis& fehler) {
        melde_programmfehler();
        fehler.melde(true);
    } catch (const std::exception&) {
        melde_programmfehler();
    }
}
