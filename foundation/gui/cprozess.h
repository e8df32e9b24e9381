// Runs one external program for a job: CProzess (the caller's object)
// collects program, arguments and options and starts the run; the worker
// CPBThread starts the program, hands its output to the log window
// (CProzessThread, cprozessthread.h), waits for its end within the time
// limit and marks the run as failed.
#pragma once

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cobjekt.h"

#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

class CCBaseLog;
class CProzess;
class CProzessThread;

// Handle through which the worker reaches its CProzess.
class CPPRInterface : public CObjekt {
public:
    ORV_KLASSE
    explicit CPPRInterface(QObject* prozess) : fprozess(prozess) {}
    QObject* gib_prozess() const { return fprozess; }
    void ausgabe(std::ostream&) const override {}

private:
    QObject* fprozess;
};

class CProzess : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE
    CProzess(QObject* eltern, const QString& fenstertitel, const QString& titelzeile);
    ~CProzess() override;
    void ausgabe(std::ostream&) const override {}

    void setze_programm(const QString& programm) { fprogramm = programm; }
    void haenge_argument_an(const QString& argument) { fargumente.append(argument); }
    // Seconds; negative: no limit.
    void setze_zeitlimit(int sekunden);
    int gib_zeitlimit_ms() const { return fzeitlimit; }
    void setze_fenstermodus(int modus) { ffenstermodus = modus; }
    void setze_befehl_zeigen(bool zeigen) { fbefehl_zeigen = zeigen; }
    void setze_modal(bool modal) { fmodal = modal; }
    // Written to the program's standard input after its start, then the
    // input is closed (for secrets that must not be on the command line).
    void setze_eingabe(const QByteArray& daten) { feingabe = daten; }
    const QString& gib_programm() const { return fprogramm; }
    const QStringList& gib_argumente() const { return fargumente; }

    // Runs the program; true when the run is not marked as failed when
    // work returns (a non-modal run returns at once).
    bool work();
    // A normal line in the window (nothing once the window is gone).
    void schreibe_zeile(const QString& text);
    void setze_fehler() { ffehler = true; }
    bool ist_fehler() const { return ffehler; }
    // Null once the window has closed.
    CProzessThread* gib_fenster() const { return ffenster.data(); }

signals:
    void prozessfertig_signal();

public slots:
    void prozessfertig_slot();
    void fensterclose_slot();

private:
    CPPRInterface* fhandle;
    QString ffenstertitel;
    QString ftitelzeile;
    std::atomic<bool> ffehler{false};
    bool fmodal = true;
    int32_t ffenstermodus = 0;
    bool fbefehl_zeigen = true;
    QPointer<CProzessThread> ffenster;
    CCBaseLog* ffensterlog = nullptr;
    QIODevice::OpenMode foeffnungsmodus = QIODevice::ReadOnly;
    QString fprogramm;
    QStringList fargumente;
    QByteArray feingabe;
    int32_t fzeitlimit = 30000;
};

// The worker. The object belongs to the GUI thread; run starts, watches and
// evaluates the program in the worker thread and reads all its output there.
class CPBThread : public CCThread {
    Q_OBJECT
public:
    CPBThread(CCBaseLog* log, CPPRInterface* handle, const QString& programm,
              const QStringList& argumente, int oeffnungsmodus, int zeitlimit_ms,
              const QByteArray& eingabe = QByteArray());
    ~CPBThread() override;

    void setze_befehl_zeigen(bool zeigen) { fbefehl_zeigen = zeigen; }
    void trenne_protokoll();
    bool ist_fehler() const { return ffehler; }

signals:
    void fensterzeigen_signal();

public slots:
    void slot_process_fertig(int exitCode);
    void slot_process_error(QProcess::ProcessError aerror);
    void slot_process_errorready();
    void slot_process_stdready();

protected:
    void run() override;

private:
    bool starte_programm();
    // Waits for the end within the time limit, passing output on; false on
    // time-out.
    bool warte_auf_ende();
    // Ends a program that outlived its time limit: terminate, then kill.
    void beende_prozess();
    void schreibe(const QString& text, int typ);
    CCBaseLog* gib_log() const { return flog.load(); }

    std::atomic<CCBaseLog*> flog;
    CPPRInterface* fhandle;
    QProcess* fprozess = nullptr;
    std::atomic<bool> fende_behandelt{false};
    std::atomic<bool> ffehler{false};
    bool fbefehl_zeigen = true;
    int foeffnungsmodus;
    QString fprogramm;
    QStringList fargumente;
    QByteArray feingabe;
    int32_t fzeitlimit;
    CProzess* fbesitzer = nullptr;
};
