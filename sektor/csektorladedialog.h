// The modal log dialog of a sector's loading job: mode 0 the start-up load
// ("Initialisierung"), mode 1 the full re-read ("Datenbank einlesen"). At
// the end the sector's windows are refreshed; free of failures the dialog
// closes (unless it is to stay open), otherwise the failure is reported
// with a signal tone; the tabbed window arrangement is applied again.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CCThread;

class CSektorLadedialog : public CCDiagLog {
    Q_OBJECT
public:
    // klasse names the dialog in the central log.
    CSektorLadedialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, const char* klasse);
    ~CSektorLadedialog() override;

    int gib_modus() const { return fmodus; }
    // On the GUI thread once the worker has finished.
    void thread_beendet() override;

protected:
    // Title from the mode, progress maximum 110 (bar hidden), then the job
    // is started; the caller runs the dialog modally afterwards.
    void starte_job(int modus, CCThread* job);
    // The sector's windows and actions after the load.
    virtual void aktualisiere_sektor() = 0;

private:
    int fmodus = -1;
    const char* fklasse;
};
