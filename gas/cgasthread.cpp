/*
 * Loads the gas data in a worker thread while a log dialog shows the progress. starte_einlesen
 * notes the mode and starts a CGasThreadWork, whose run picks the load function; thread_beendet
 * then completes the dialog on the outcome. run drops the return values of the load functions, so
 * a failure reaches the dialog through the error mark set on the log. The cancelled flag lives
 * outside the dialog objects and can still be asked when the dialog is gone.
 */
#include "gas/cgasthread.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"
#include "sektor/sektor_dienste.h"

#include "users/rechte/caclright.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QProgressBar>

#include <atomic>
#include <chrono>
#include <functional>

namespace {

// Serves as the bar's maximum at the start and as the final step in thread_beendet, so a run that
// was not cancelled ends on a full bar.
constexpr int FORTSCHRITT_MAX = 110;
// Type of the central log's error entries of the gas jobs.
constexpr int GAS_LOG_FEHLER = 2;

// One flag for the whole process, built on the first call; being atomic, it can be read from
// another thread without a lock.
std::atomic<bool>& abgebrochen_flag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

// The context must stay equal to the one in the QT_TRANSLATE_NOOP entries below, otherwise the
// lookup falls back to the German source text.
QString tr_thread(const char* text) { return QCoreApplication::translate("CGasThread", text); }

void zeile(CCBaseLog* log, const QString& text, int typ = 0)
{
    if (log) log->schreibe_zeile(CQString(text), typ);
}

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }

CQString support_pfad(const char* name)
{
    return CQString(suche_support_datei(QString::fromLatin1(name), true, true));
}

// Decimal comma, two places, right-aligned in seven characters.
QString sekunden_text(double sekunden)
{
    // The number is formatted with a point, hence the replacement: 3.456 becomes "   3,46". Seven
    // is a minimum width, so 12345.678 gives the eight characters "12345,68".
    return QStringLiteral("%1").arg(sekunden, 7, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The texts are untranslated literals, translated when they are shown. A step has no result value:
// laden reports failure by throwing.
struct SLadeschritt {
    const char* vorher;
    const char* nachher;
    const char* fehler;
    std::function<void(CCBaseLog*)> laden;
};

}  // namespace

CGasThread::CGasThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags) : CCDiagLog(eltern, name, flags)
{
    abgebrochen_flag() = false;
    setze_abbruch_knopf(true);
}

CGasThread::~CGasThread() { verlasse_loggruppen(); }

bool CGasThread::ist_letzter_lauf_abgebrochen() { return abgebrochen_flag().load(); }

void CGasThread::starte_einlesen(int modus)
{
    fmodus = modus;
    const QString titel = gib_programmname() + QStringLiteral(" - ")
                          + (modus == GAS_LADEN_INITIALISIERUNG ? tr_thread("Initialisierung")
                                                                : tr_thread("Datenbank einlesen"));
    setWindowTitle(titel);
    schreibe_titelzeile(CQString(titel));
    if (fprogressbar) fprogressbar->setMaximum(FORTSCHRITT_MAX);
    // The worker writes to this dialog as its log, so the dialog has to outlive the thread, and
    // title and bar are set up before the start.
    starte_thread(new CGasThreadWork(this, modus, CQString(titel)));
}

void CGasThread::thread_beendet()
{
    const bool abbruch = gib_abbruch();
    abgebrochen_flag() = abbruch;
    // A run with errors fills the bar as well; only a cancelled one leaves it where it stopped.
    if (!abbruch) {
        setze_gesamtschritte(FORTSCHRITT_MAX);
        setze_fortschritt(static_cast<unsigned>(FORTSCHRITT_MAX));
    }
    setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(FORTSCHRITT_MAX);
    // Errors decide this branch, not the cancel: a cancelled run without errors gets the closing
    // line here and the cancel line below.
    if (ist_fehlerfrei()) {
        if (!ist_offen_halten()) close();
        schreibe_zeile(CQString(tr_thread("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(GAS_LOG_FEHLER, kurzausgabe_klasse(), CQString("CGasThread"),
                              CQString(tr_thread("ACHTUNG - Es sind Fehler aufgetreten !")), this);
        signalton();
    }
    if (abbruch) schreibe_zeile(CQString(tr_thread("- Vorgang wurde abgebrochen !! -")), 2);
    if (gib_fensteranordnung() == 1)
        if (QMdiArea* mdi = gib_mdi_bereich()) mdi->setViewMode(QMdiArea::TabbedView);
}

CGasThreadWork::CGasThreadWork(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), ftitel(titel), fmodus(modus)
{
}

// A mode other than the two known ones, such as the initial -1, loads nothing and the thread ends
// at once.
void CGasThreadWork::run()
{
    if (fmodus == GAS_LADEN_INITIALISIERUNG) (void)lade_regelwerke_im_thread(flog);
    else if (fmodus == GAS_LADEN_DATENBANK) (void)loadTasksInThread(flog);
}

int gib_gas_lademodus_neu_einlesen()
{
    // The fault rules are imported last, so a failure in the net rules leaves them as they were;
    // if they are still empty, the next read-in tries the files again.
    return CGasStoerungen::gib_regeln_a().empty() ? GAS_LADEN_INITIALISIERUNG : GAS_LADEN_DATENBANK;
}

bool lade_regelwerke_im_thread(CCBaseLog* log)
{
    // One try block covers both imports: if the net rules fail, the fault rules are skipped. The
    // database step still follows, so the function can return true although the log carries an
    // error mark.
    try {
        zeile(log, tr_thread("Einlesen Regelwerk Netzdaten (Gas)..."));
        CGasNetze::importiere_netzregel(support_pfad("vdn_regelwerk_gasnetzdaten_a.inf"),
                                        support_pfad("vdn_regelwerk_gasnetzdaten_b.inf"));
        info(tr_thread("Regelwerk Netzdaten (Gas) eingelesen"));
        zeile(log, tr_thread("Einlesen Regelwerk Störungsdaten (Gas)..."));
        CGasStoerungen::importiere_regeln(support_pfad("vdn_regelwerk_gasstoerdaten_a.inf"),
                                          support_pfad("vdn_regelwerk_gasstoerdaten_b.inf"));
        info(tr_thread("Regelwerk Störungsdaten (Gas) eingelesen"));
    } catch (CFehlerBasis& fehler) {
        zeile(log, tr_thread("Fehler beim Lesen der Regelwerk Dateien Netz-/Störungsdaten (Gas)"), 2);
        fehler.melde(true);
        if (log) log->markiere_fehler();
    }
    // In the desktop the server answers every rights question of the
    // session; the list read here exists only inside the server. The data
    // are loaded either way, each record's rights coming from those answers.
    (void)CAclRight::netz_rechte_einlesen(log);
    return loadTasksInThread(log);
}

bool loadTasksInThread(CCBaseLog* log)
{
    const auto start = std::chrono::steady_clock::now();
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    if (!db) return false;

    bool ok = true;
    {
    // The inner block ends the life of this connection object before the elapsed time is taken.
    CSektorThreadVerbindung verbindung(gib_gas_sektorverbindung());
    if (!verbindung.gib_fehler().isEmpty()) {
        zeile(log, verbindung.gib_fehler(), 2);
        if (log) log->markiere_fehler();
        return false;
    }

    // The steps run in this order, and the first failure ends the sequence; what earlier steps
    // have loaded is not taken back.
    const SLadeschritt schritte[] = {
        {QT_TRANSLATE_NOOP("CGasThread", "Netzdaten (Gas) einlesen..."),
         QT_TRANSLATE_NOOP("CGasThread", "Netzdaten (Gas) eingelesen"),
         QT_TRANSLATE_NOOP("CGasThread", "Fehler beim Lesen der Netzdaten (Gas)"),
         [](CCBaseLog* l) { CGasNetze::lese_netze(l, nullptr); }},
        {QT_TRANSLATE_NOOP("CGasThread", "Odorierungsdaten (Gas) einlesen..."),
         QT_TRANSLATE_NOOP("CGasThread", "Odorierungsdaten (Gas) eingelesen"),
         QT_TRANSLATE_NOOP("CGasThread", "Fehler beim Lesen der Odorierungsdaten (Gas)"),
         [](CCBaseLog* l) { COdorierungen::lese_aus_db(l, nullptr); }},
        {QT_TRANSLATE_NOOP("CGasThread", "Störungsdaten (Gas) einlesen..."),
         QT_TRANSLATE_NOOP("CGasThread", "Störungsdaten (Gas) eingelesen"),
         QT_TRANSLATE_NOOP("CGasThread", "Fehler beim Lesen der Störungsdaten (Gas)"),
         [](CCBaseLog* l) { CGasStoerungen::lese_stoerungen(l, nullptr); }},
        {QT_TRANSLATE_NOOP("CGasThread", "Netzbetreiberdaten (Gas) einlesen..."),
         QT_TRANSLATE_NOOP("CGasThread", "Netzbetreiberdaten (Gas) eingelesen"),
         QT_TRANSLATE_NOOP("CGasThread", "Fehler beim Lesen der Netzbetreiberdaten (Gas)"),
         [db](CCBaseLog* l) {
             // This reader returns its error as text, so it is turned into an exception to reach
             // the same handler as the other steps.
             const CQString fehler = db->lese_gasnetzbetreiber(l);
             if (!fehler.isEmpty()) throw CFehler(E_EINGABEFEHLER, fehler.toStdString());
         }},
    };

    for (const SLadeschritt& s : schritte) {
        zeile(log, tr_thread(s.vorher));
        try {
            s.laden(log);
            info(tr_thread(s.nachher));
        } catch (CFehlerBasis& fehler) {
            protokolliere_meldung(GAS_LOG_FEHLER, kurzausgabe_klasse(), CQString("loadTasksInThread"),
                                  CQString(tr_thread(s.fehler)), log);
            if (log) log->markiere_fehler();
            fehler.melde(true);
            ok = false;
            break;
        }
    }
    }

    // Reached after a failed step too, so the time is reported in both cases; the early returns
    // above skip it.
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    info(tr_thread("Einlesen nach %1 s abgeschlossen").arg(sekunden_text(sekunden)));
    return ok;
}
