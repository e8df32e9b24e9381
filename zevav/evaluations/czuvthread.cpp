/*
 * Runs the key-figure computation on a worker thread while a log dialog shows its progress and
 * outcome. starte_ermittlung opens the file log and hands it to the worker together with the
 * dialog, which is itself the first log. The worker lets no exception out and leaves its outcome
 * only in the flags of these logs. thread_beendet reads the flags back, writes the summary and
 * emits the signal. Two function-local statics are shared by all dialogs: the replaceable file
 * query and the cancel marker of the job that ended last.
 */
#include "zevav/evaluations/czuvthread.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/model/statistiklauf.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressBar>

#include <atomic>
#include <exception>

namespace {

constexpr unsigned kSchritte = 110;

// Starts as false, so the answer is "not cancelled" until a first job has ended. It is atomic, so
// it may be read from another thread than the one that ends a job.
std::atomic<bool>& letzte_ermittlung_abgebrochen()
{
    static std::atomic<bool> merker{false};
    return merker;
}

FZuvDateiabfrage& dateiabfrage()
{
    static FZuvDateiabfrage abfrage;
    return abfrage;
}

QString tr_zuv(const char* text) { return QCoreApplication::translate("CZuvThread", text); }

}  // namespace

bool ist_ermittlung_abgebrochen() { return letzte_ermittlung_abgebrochen().load(); }

void setze_zvkenn_dateiabfrage(const FZuvDateiabfrage& abfrage) { dateiabfrage() = abfrage; }

bool ist_zvkenn_dateiabfrage_gesetzt()
{
    return static_cast<bool>(dateiabfrage());
}

// ---------------------------------------------------------------------------
// Worker

CZThread::CZThread(CCBaseLog* log, const CQString& datei, int modus, CCDateiLog* dateiprotokoll)
    : flog(log), fdatei(datei), fmodus(modus), fdateiprotokoll(dateiprotokoll)
{
}

void CZThread::run()
{
    CQLogBase* zweites = fdateiprotokoll ? static_cast<CQLogBase*>(fdateiprotokoll) : nullptr;
    // Sets the error flag of the dialog's log. Since run() swallows the exceptions, this flag is
    // the way thread_beendet learns of the failure.
    const auto melde_fehlschlag = [this] {
        if (!flog) return;
        flog->setze_fehler();
        flog->schreibe_zeile(CQString(tr_zuv("Bei der Kenngrößenermittlung sind Fehler aufgetreten")), 2);
    };
    try {
        // Mode 1 takes the network list as it stands and leaves the stored result path alone, so
        // the caller must have prepared the networks beforehand.
        if (fmodus == 1) {
            ermittle_kenngroessen(fdatei, flog, zweites);
        } else {
            // The path is stored before gib_ergebnisdatei() is asked for the file to write; the
            // other order would ask too early.
            setze_einstellung_wert("/VDN-Statistik/Ergebnisdatei", fdatei);
            // All networks, with the dialog's logs so that a cancel stops
            // the run and its errors reach the end summary.
            baue_netzliste();
            ermittle_kenngroessen(gib_ergebnisdatei(), flog, zweites);
        }
        // The statistics must let go of both logs on each way out, because the logs end with the
        // dialog. The three handlers below repeat this for the same reason.
        setze_statistik_protokolle(nullptr, nullptr);
        if (!flog) return;
        flog->schreibe_zeile(CQString(QStringLiteral(" ")), 0);
        // Cancellation is tested before errors, so a cancelled run that also logged errors gets
        // just the cancel line here.
        if (flog->ist_abgebrochen()) {
            flog->schreibe_zeile(CQString(tr_zuv("Kenngrößenermittlung abgebrochen")), 2);
        } else if (!flog->ist_fehlerfrei()) {
            // A computation that logged an error wrote no result.
            melde_fehlschlag();
        } else {
            flog->schreibe_zeile(CQString(tr_zuv("Kenngrößenermittlung beendet")), 0);
            if (fmodus != 1)
                flog->schreibe_zeile(CQString(tr_zuv("Ausgabedatei: %1").arg(fdatei)), 0);
        }
    } catch (CFehlerBasis& fehler) {
        setze_statistik_protokolle(nullptr, nullptr);
        melde_fehlschlag();
        fehler.melde(false);
    } catch (const std::exception& fehler) {
        setze_statistik_protokolle(nullptr, nullptr);
        melde_fehlschlag();
        if (flog) flog->schreibe_zeile(CQString(QString::fromLocal8Bit(fehler.what())), 2);
    } catch (...) {
        setze_statistik_protokolle(nullptr, nullptr);
        melde_fehlschlag();
    }
}

// ---------------------------------------------------------------------------
// Dialog

ORV_NUR_RECORD_DEF(CZuvThread, "CZuvThread")

CZuvThread::CZuvThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    setze_abbruch_knopf(true);
}

CZuvThread::~CZuvThread()
{
    // The worker writes into the file log: it must be gone first.
    verlasse_loggruppen();
    delete fdateiprotokoll;
    fdateiprotokoll = nullptr;
}

QString CZuvThread::gib_titel() { return tr_zuv("Ermittlung von Zuverlässigskenngrößen"); }

// Resets the outcome, opens a new file log and starts the worker. The worker of an earlier start
// must have ended, since the file log it writes into is deleted here.
void CZuvThread::starte_ermittlung(const CQString& datei, bool auswertungsmodus)
{
    fbeendet = false;
    fabgebrochen = false;
    ffehlerfrei = false;
    const QString titel = gib_titel();
    setWindowTitle(QStringLiteral("Orvesta - ") + titel);
    schreibe_titelzeile(CQString(titel));
    setze_gesamtschritte(kSchritte);
    if (fprogressbar) fprogressbar->hide();

    delete fdateiprotokoll;
    fdateiprotokoll = new CCDateiLog();
    const CQString protokoll = fdateiprotokoll->oeffne();
    // An empty name from oeffne() only leaves the log button unset; the job starts all the same.
    if (!protokoll.isEmpty()) setze_protokoll_knopf(true, protokoll);

    auto* worker = new CZThread(this, datei, auswertungsmodus ? 1 : 0, fdateiprotokoll);
    // In evaluation mode the dialog is neither shown here nor held open, so showing it is up to
    // the caller.
    if (!auswertungsmodus) {
        setze_offen_halten();
        show();
    }
    starte_thread(worker);
}

void CZuvThread::thread_beendet()
{
    if (ist_wartecursor_an()) ::setze_wartecursor(false);
    setze_gesamtschritte(kSchritte);
    setze_fortschritt(kSchritte);

    CQString protokollname;
    // The file log is closed before its flags are evaluated, and closing it yields the name
    // printed in the summary.
    if (fdateiprotokoll) protokollname = fdateiprotokoll->schliesse_datei();

    const bool abgebrochen = ist_abgebrochen();
    letzte_ermittlung_abgebrochen() = abgebrochen;
    bool ok = ist_fehlerfrei();
    bool sauber = ist_warnungsfrei();
    // The file log is consulted only when the dialog's own log has no error, and its two flags
    // then replace the dialog's. Example: no errors in the dialog and one warning in the file give
    // ok true and sauber false, so the warning line and the file name are written and the dialog
    // stays open.
    if (ok && fdateiprotokoll) {
        ok = fdateiprotokoll->ist_fehlerfrei();
        sauber = fdateiprotokoll->ist_warnungsfrei();
        if (!ok)
            schreibe_zeile(CQString(tr_zuv("- Achtung Fehler siehe Vorgangsprotokoll -")), 2);
        else if (!sauber)
            schreibe_zeile(CQString(tr_zuv("- Achtung Warnungen siehe Vorgangsprotokoll -")), 1);
        if (!ok || !sauber) schreibe_zeile(CQString(QStringLiteral("(%1)").arg(protokollname)), 0);
    }
    if (!ok) {
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("thread_beendet"),
                              CQString(tr_zuv("ACHTUNG - Es sind Fehler aufgetreten !")), kein_logger());
        signalton();
    } else if (!abgebrochen) {
        schreibe_zeile(CQString(tr_zuv("- Vorgang beendet -")), 0);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr_zuv("- Vorgang wurde abgebrochen !! -")), 2);

    // The outcome fields are set before the signal, so a receiver can already rely on
    // ist_erfolgreich().
    fbeendet = true;
    fabgebrochen = abgebrochen;
    ffehlerfrei = ok;
    emit ermittlung_beendet(abgebrochen, ok);
    // Closes by itself only when there is nothing left to read: no error, no warning, no cancel
    // and no request to stay open.
    if (ok && sauber && !abgebrochen && !ist_offen_halten()) close();
}

// ---------------------------------------------------------------------------
// File-mode command

CZuvThread* starte_zvkenn_auswertung(QWidget* eltern)
{
    const QString titel = tr_zuv("Dateiname zum Speichern vorgeben");
    const QString start = gib_ergebnisdatei();
    const QString datei = dateiabfrage() ? dateiabfrage()(eltern, titel, start)
                                         : QFileDialog::getSaveFileName(eltern, titel, start);
    if (datei.isEmpty()) return nullptr;
    auto* dialog = new CZuvThread(eltern, CQString("IMPORT"));
    // The dialog deletes itself when closed, so the caller must not delete the returned pointer
    // nor use it after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->starte_ermittlung(CQString(datei), false);
    return dialog;
}
