// The log dialog of the electricity sector's long jobs and its worker: the
// load of the electricity data (mode 0) and the BNetzA Excel survey
// (mode 2). The dialog starts the worker, shows its lines, offers
// cancellation and does the job's follow-up when the worker has finished.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/umgebung.h"

class CWorkThread;

class CLoadThread : public CCThread {
public:
    CLoadThread(CWorkThread* dialog, int modus, int jahr, const CQString& text1, const CQString& text2,
                const CQString& text3);

protected:
    void run() override;

private:
    CWorkThread* fdialog;
    int fmodus;
    int fjahr;
    CQString ftext1;
    CQString ftext2;
    CQString ftext3;
};

class CWorkThread : public CCDiagLog {
    Q_OBJECT
public:
    ORV_NUR_RECORD

    CWorkThread(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWorkThread() override;

    // The values of mode 2: start year, output file, network key, selection.
    void setze_parameter(int jahr, const CQString& text1, const CQString& text2, const CQString& text3);
    // Titles by mode, then the worker; the caller runs the dialog modally.
    void starte(int modus);
    void thread_beendet() override;
    // The job of the last dialog was cancelled.
    static bool wurde_abgebrochen();

    int gib_modus() const { return fmodus; }

private:
    int fmodus = 0;
    int fjahr = 0;
    CQString ftext1;
    CQString ftext2;
    CQString ftext3;
};

// The load of the electricity data, run by CLoadThread on the worker
// thread; it reports through the dialog only.
void loadTasksInThread(CWorkThread* dialog);

