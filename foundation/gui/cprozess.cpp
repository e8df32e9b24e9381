#include "foundation/gui/cprozess.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>

#include <algorithm>

ORV_KLASSE_DEF(CPPRInterface, CObjekt)
ORV_KLASSE_DEF(CProzess, CObjekt)

namespace {

constexpr int START_WARTEZEIT_MS = 30000;
constexpr int TAKT_MS = 100;
constexpr int BEENDEN_WARTEZEIT_MS = 5000;

void melde_zentral(int typ, const char* methode, const QString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text));
}

QString ohne_zeilenende(QString text)
{
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
    return text;
}

// Program names of the Windows installation name the same program here.
QString plattform_programm(const QString& programm)
{
    if (programm.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) return programm.left(programm.size() - 4);
    return programm;
}

}  // namespace

// ---------------------------------------------------------------------------
// CProzess

CProzess::CProzess(QObject* eltern, const QString& fenstertitel, const QString& titelzeile)
    : QObject(eltern),
      fhandle(new CPPRInterface(this)),
      ffenstertitel(fenstertitel),
      ftitelzeile(titelzeile)
{
    ffenster = new CProzessThread(gib_hauptwidget(), CQString(), Qt::WindowFlags());
    ffensterlog = ffenster.data();
    connect(ffenster.data(), &CProzessThread::prozessfertig_signal, this, &CProzess::prozessfertig_slot);
    connect(ffenster.data(), &CProzessThread::fensterclose_signal, this, &CProzess::fensterclose_slot);
}

CProzess::~CProzess() { delete fhandle; }

void CProzess::setze_zeitlimit(int sekunden) { fzeitlimit = sekunden < 0 ? -1 : sekunden * 1000; }

bool CProzess::work()
{
    try {
        CProzessThread* fenster = ffenster.data();
        // Without its window (closed after an earlier run) nothing can run.
        if (!fenster) ffehler = true;
        if (fenster) {
            fenster->setze_befehl_zeigen(fbefehl_zeigen);
            fenster->setze_fenstermodus(ffenstermodus);
            fenster->starte(ffenstertitel, ftitelzeile, fhandle, fprogramm, fargumente,
                            foeffnungsmodus, fzeitlimit, feingabe);
            feingabe.fill('\0');
            feingabe.clear();
            fenster->show();
            if (ffenstermodus == 2) fenster->hide();
            if (fmodal && ffenstermodus == 2) {
                // exec() would show the hidden window: wait for the end
                // with the user's input held back instead.
                QEventLoop schleife;
                connect(fenster, &CProzessThread::prozessfertig_signal, &schleife, &QEventLoop::quit);
                connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
                if (fenster->gib_worker()) schleife.exec(QEventLoop::ExcludeUserInputEvents);
            } else if (fmodal) {
                fenster->exec();
            } else if (ffenstermodus == 0) {
                fenster->hide();
            }
        }
        ::setze_wartecursor(false);
        return !ffehler;
    } catch (CFehlerBasis&) {
        melde_zentral(E_PROGRAMMIERFEHLER, "CProzess::work", QStringLiteral("Fehler bei ") + ftitelzeile);
        zeige_protokollfenster();
        ::setze_wartecursor(false);
        return false;
    }
}

void CProzess::schreibe_zeile(const QString& text)
{
    if (ffensterlog) ffensterlog->schreibe_zeile(CQString(QStringLiteral("%1").arg(text)), 0);
}

void CProzess::prozessfertig_slot() { emit prozessfertig_signal(); }

void CProzess::fensterclose_slot()
{
    ffensterlog = nullptr;
    ffenster = nullptr;
}

// ---------------------------------------------------------------------------
// CPBThread

CPBThread::CPBThread(CCBaseLog* log, CPPRInterface* handle, const QString& programm,
                     const QStringList& argumente, int oeffnungsmodus, int zeitlimit_ms,
                     const QByteArray& eingabe)
    : flog(log),
      fhandle(handle),
      foeffnungsmodus(oeffnungsmodus),
      fprogramm(programm),
      fargumente(argumente),
      feingabe(eingabe),
      fzeitlimit(zeitlimit_ms)
{
    // A deep copy, so that wiping it reaches the only other copy.
    feingabe.detach();
}

CPBThread::~CPBThread()
{
    feingabe.fill('\0');
}

void CPBThread::trenne_protokoll() { flog.store(nullptr); }

void CPBThread::schreibe(const QString& text, int typ)
{
    if (CCBaseLog* log = gib_log()) log->schreibe_zeile(CQString(text), typ);
}

void CPBThread::run()
{
    QProcess* prozess = nullptr;
    try {
        fbesitzer = fhandle ? qobject_cast<CProzess*>(fhandle->gib_prozess()) : nullptr;
        fende_behandelt.store(false);
        // Created here, so that only this thread touches the process.
        prozess = new QProcess();
        prozess->setProcessChannelMode(QProcess::SeparateChannels);
        if (CCBaseLog* log = gib_log()) log->setze_gesamtschritte(999);
        qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
        connect(prozess, &QProcess::errorOccurred, this, &CPBThread::slot_process_error,
                Qt::DirectConnection);
        fprozess = prozess;
    } catch (CFehlerBasis&) {
        melde_zentral(E_PROGRAMMIERFEHLER, "CPBThread::run", QStringLiteral("Fehler bei Vorgang"));
        if (fbesitzer) fbesitzer->setze_fehler();
        delete prozess;
        fprozess = nullptr;
        return;
    }

    try {
        ffehler.store(false);
        if (!starte_programm()) {
            ffehler.store(true);
        } else {
            if (!warte_auf_ende()) {
                schreibe(QStringLiteral("Zeitablauf -- der Prozess wurde noch nicht beendet"), 2);
                ffehler.store(true);
                beende_prozess();
            }
            // The result follows from exit status and exit code only.
            int code = 1;
            if (!ffehler.load() && prozess->exitStatus() == QProcess::NormalExit) {
                code = prozess->exitCode();
                if (code != 0) ffehler.store(true);
            } else if (prozess->exitStatus() != QProcess::NormalExit) {
                ffehler.store(true);
            }
            slot_process_fertig(code);
        }
        if (ffehler.load()) {
            if (CCBaseLog* log = gib_log()) log->setze_fehler();
            if (fbesitzer) fbesitzer->setze_fehler();
        }
    } catch (...) {
    }
    fprozess = nullptr;
    delete prozess;
}

bool CPBThread::starte_programm()
{
    QString befehl = QStringLiteral("Starte: '%1'").arg(fprogramm);
    if (!fbefehl_zeigen) CQCat::gib_instanz()->info(CQString(befehl));
    for (const QString& argument : fargumente) befehl += QStringLiteral(" '%1'").arg(argument);
    if (fbefehl_zeigen) {
        CQCat::gib_instanz()->info(CQString(befehl));
        schreibe(befehl, 1);
    }

    // Program and argument vector, never a shell: a whole command line is
    // split at blanks (double quotes keep parts together).
    QString programm = fprogramm;
    QStringList argumente = fargumente;
    if (argumente.isEmpty()) {
        argumente = QProcess::splitCommand(fprogramm);
        programm = argumente.isEmpty() ? QString() : argumente.takeFirst();
    }
    QIODevice::OpenMode modus(foeffnungsmodus);
    if (!feingabe.isEmpty()) modus |= QIODevice::WriteOnly;
    fprozess->start(plattform_programm(programm), argumente, modus);
    if (!fprozess->waitForStarted(START_WARTEZEIT_MS)) {
        feingabe.fill('\0');
        schreibe(QStringLiteral("Der Prozess konnte nicht gestartet werden!"), 2);
        slot_process_errorready();
        return false;
    }
    if (!feingabe.isEmpty()) {
        fprozess->write(feingabe);
        fprozess->waitForBytesWritten(START_WARTEZEIT_MS);
        feingabe.fill('\0');
        fprozess->closeWriteChannel();
    }
    return true;
}

bool CPBThread::warte_auf_ende()
{
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        int takt = TAKT_MS;
        if (fzeitlimit >= 0) {
            const qint64 rest = fzeitlimit - uhr.elapsed();
            if (rest <= 0) return fprozess->state() == QProcess::NotRunning;
            takt = static_cast<int>(std::min<qint64>(rest, TAKT_MS));
        }
        const bool fertig =
            fprozess->state() == QProcess::NotRunning || fprozess->waitForFinished(takt);
        slot_process_stdready();
        slot_process_errorready();
        if (fertig) return true;
    }
}

void CPBThread::beende_prozess()
{
    if (fprozess->state() == QProcess::NotRunning) return;
    fprozess->terminate();
    if (fprozess->waitForFinished(BEENDEN_WARTEZEIT_MS)) return;
    fprozess->kill();
    fprozess->waitForFinished(BEENDEN_WARTEZEIT_MS);
}

void CPBThread::slot_process_fertig(int exitCode)
{
    if (fende_behandelt.exchange(true)) return;
    if (exitCode != 0) ffehler.store(true);
    if (CCBaseLog* log = gib_log()) {
        log->neue_titelzeile(CQString());
        if (fprozess) {
            // Only output shows a hidden window; its end shows it anyway.
            const QString text = QString::fromUtf8(fprozess->readAllStandardOutput());
            if (text.length() > 1) {
                emit fensterzeigen_signal();
                schreibe(text, 0);
            }
        }
    }
    if (fprozess) {
        // A last error text without line end: shown, but the exit code
        // decides the result.
        const QString text = QString::fromUtf8(fprozess->readAllStandardError());
        if (text.length() > 1) {
            if (gib_log())
                schreibe(text, 2);
            else
                melde_zentral(E_INFO, "slot_process_fertig", text);
        }
    }
    if (!ffehler.load()) return;
    if (gib_log()) {
        schreibe(QStringLiteral("\n"), 0);
        gib_log()->setze_fehler();
    } else {
        melde_zentral(E_PROGRAMMIERFEHLER, "slot_process_fertig",
                      QStringLiteral("Der Prozess wurde fehlerhaft beendet !"));
    }
    if (fbesitzer) fbesitzer->setze_fehler();
}

void CPBThread::slot_process_error(QProcess::ProcessError aerror)
{
    // Timedout only reports the end of one wait of the polling loop.
    if (aerror == QProcess::Timedout) return;
    ffehler.store(true);
}

void CPBThread::slot_process_errorready()
{
    if (!fprozess) return;
    fprozess->setReadChannel(QProcess::StandardError);
    while (fprozess->canReadLine()) {
        char puffer[1024];
        const qint64 n = fprozess->readLine(puffer, 1024);
        if (n <= 0) break;
        if (gib_log()) emit fensterzeigen_signal();
        melde_zentral(E_PROGRAMMIERFEHLER, "slot_process_errorready",
                      ohne_zeilenende(QString::fromUtf8(puffer, static_cast<int>(n))));
    }
    fprozess->setReadChannel(QProcess::StandardOutput);
}

void CPBThread::slot_process_stdready()
{
    if (!fprozess) return;
    fprozess->setReadChannel(QProcess::StandardOutput);
    if (!gib_log()) {
        // Nobody shows it: not kept either.
        while (fprozess->canReadLine()) fprozess->readLine();
        return;
    }
    if (!fprozess->canReadLine()) return;
    emit fensterzeigen_signal();
    while (fprozess->canReadLine()) {
        char puffer[1024];
        const qint64 n = fprozess->readLine(puffer, 1024);
        if (n <= 0) break;
        schreibe(ohne_zeilenende(QString::fromUtf8(puffer, static_cast<int>(n))), 0);
    }
}

// ---------------------------------------------------------------------------
// CProzessThread

CProzessThread::CProzessThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CProzessThread::~CProzessThread()
{
    if (fworker) fworker->trenne_protokoll();
    emit fensterclose_signal();
}

void CProzessThread::starte(const QString& fenstertitel, const QString& titelzeile,
                            CPPRInterface* handle, const QString& programm,
                            const QStringList& argumente, QIODevice::OpenMode oeffnungsmodus,
                            int zeitlimit_ms, const QByteArray& eingabe)
{
    ffenstertitel = fenstertitel;
    ftitelzeile = titelzeile;
    setWindowTitle(fenstertitel);
    neue_titelzeile(CQString(titelzeile));
    fmaximum = 110;
    if (fprogressbar) fprogressbar->setMaximum(fmaximum);
    fworker = new CPBThread(this, handle, programm, argumente, static_cast<int>(oeffnungsmodus),
                            zeitlimit_ms, eingabe);
    fworker->setze_befehl_zeigen(fbefehl_zeigen);
    connect(fworker, &CPBThread::fensterzeigen_signal, this, &CProzessThread::fensterzeigen_slot);
    starte_thread(fworker);
}

void CProzessThread::thread_beendet()
{
    fworker = nullptr;
    ::setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(fmaximum);
    setze_fortschritt(static_cast<unsigned int>(fmaximum));
    const bool ok = ist_fehlerfrei();
    show();
    if (ffenstermodus == 2 || (ok && ffenstermodus == 0)) close();
    if (ok) {
        schreibe_zeile(CQString("<br/>&nbsp;\n"), 0);
        schreibe_zeile(CQString("- Prozess beendet -"), 0);
    } else {
        // Also in mode 2, where the window is gone already.
        melde_zentral(E_PROGRAMMIERFEHLER, "thread_beendet",
                      QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !"));
        signalton();
    }
    neue_titelzeile(CQString());
    emit prozessfertig_signal();
}

void CProzessThread::fensterzeigen_slot()
{
    try {
        show();
    } catch (...) {
    }
}
