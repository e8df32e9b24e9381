// The automatic evaluation run: its dialog and the operations that drive it.
// The worker posts step 1 to the main widget; each step starts one stored
// configuration on the GUI thread; the dialog's tick posts the next step
// once the framework has asked for it (fweiter of the run state).
#pragma once

#include "foundation/gui/ccdiaglog.h"

#include <QList>

class CBasisAuswertKonf;

class CBasisAuswertThread : public CCDiagLog {
    Q_OBJECT
public:
    // The flag is not used.
    CBasisAuswertThread(QWidget* eltern = nullptr, const CQString& name = CQString(), bool flag = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    // Ends the run's worker first, should the dialog go while it waits.
    ~CBasisAuswertThread() override;

    void thread_beendet() override;

public slots:
    // The 500 ms tick: posts a requested step, then the log's own tick.
    virtual void zeittakt();
};

// Runs the configurations in order (the run owns them from here on) and
// returns when the run's dialog has closed.
void starte_auto_auswertung(int jahr, const CQString& evu, const QList<CBasisAuswertKonf*>& konfigurationen);
// Starts one configuration through the installed sector start, which takes
// it; false (and the configuration deleted) when none is installed.
bool starte_konfiguration(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu, bool zeigen,
                          const bool& erstes, const bool& zweites, const int& modus);
// One step of the running run (GUI thread); nothing when no run is active.
void fuehre_auswertungsschritt_aus(int schritt);
void richte_dialog_ein(CBasisAuswertThread* dialog, int jahr, const CQString& evu,
                       const QList<CBasisAuswertKonf*>& konfigurationen);
