// The key-figure determination job: the reliability key-figure computation
// of the equipment statistics on a worker thread under its log dialog. In
// evaluation mode it runs over the networks the evaluation selected and
// writes the file the evaluation reads back; in file mode over all networks
// into the file the user chose.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CCBaseLog;
class CCDateiLog;

class CZuvThread : public CCDiagLog {
    Q_OBJECT
public:
    ORV_NUR_RECORD

    CZuvThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
               Qt::WindowFlags flags = Qt::WindowFlags());
    ~CZuvThread() override;

    // Sets the job up and starts the worker; in file mode the dialog is
    // shown and stays open after the end.
    void starte_ermittlung(const CQString& datei, bool auswertungsmodus);
    void thread_beendet() override;

    // The outcome of the last end: cancelled, and without errors.
    bool ist_beendet() const { return fbeendet; }
    bool ist_ermittlung_abgebrochen_lokal() const { return fabgebrochen; }
    bool ist_erfolgreich() const { return fbeendet && !fabgebrochen && ffehlerfrei; }
    CCDateiLog* gib_dateiprotokoll() const { return fdateiprotokoll; }

    static QString gib_titel();

signals:
    // After the end summary, before the dialog may close itself.
    void ermittlung_beendet(bool abgebrochen, bool fehlerfrei);

private:
    CCDateiLog* fdateiprotokoll = nullptr;
    bool fbeendet = false;
    bool fabgebrochen = false;
    bool ffehlerfrei = false;
};

class CZThread : public CCThread {
public:
    // modus 1: evaluation mode, 0: file mode.
    CZThread(CCBaseLog* log, const CQString& datei, int modus, CCDateiLog* dateiprotokoll);

protected:
    void run() override;

private:
    CCBaseLog* flog;
    CQString fdatei;
    int fmodus;
    CCDateiLog* fdateiprotokoll;
};

// Whether the last finished job was cancelled.
bool ist_ermittlung_abgebrochen();

// Asks for the result file (caption, start file) with the main window as
// parent; empty when cancelled. Tests replace it; an empty function restores
// the file dialog.
using FZuvDateiabfrage = std::function<QString(QWidget* eltern, const QString& titel, const QString& start)>;
void setze_zvkenn_dateiabfrage(const FZuvDateiabfrage& abfrage);
// True while a service is registered.
bool ist_zvkenn_dateiabfrage_gesetzt();

// The file-mode command: asks for the result file, stores it in
// "/VDN-Statistik/Ergebnisdatei" through the job and starts the job shown,
// not modally. The dialog, or null when no file was given.
CZuvThread* starte_zvkenn_auswertung(QWidget* eltern);
