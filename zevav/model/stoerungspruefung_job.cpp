/*
 * Checks all faults on a worker thread, with a dialog that is itself the log the thread writes to.
 */
#include "zevav/model/stoerungspruefung_job.h"

#include "zevav/model/stoerungsliste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"

#include <exception>

void CStoerungsPruefungThread::run()
{
    // Both exception kinds caught here end as an error mark in the log, which is where an aborted
    // check shows.
    try {
        pruefe_alle_stoerungen(flog);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        if (flog) flog->setze_fehler();
    } catch (const std::exception&) {
        if (flog) flog->setze_fehler();
    }
}

CStoerungsPruefungDialog::CStoerungsPruefungDialog(QWidget* eltern) : CCDiagLog(eltern) {}

CStoerungsPruefungDialog::~CStoerungsPruefungDialog() = default;

void CStoerungsPruefungDialog::starte_pruefung()
{
    setWindowTitle(tr("Prüfe alle Störungen"));
    schreibe_titelzeile(CQString(tr("Prüfe alle Störungen")));
    starte_thread(new CStoerungsPruefungThread(this));
}

void CStoerungsPruefungDialog::thread_beendet()
{
    ::setze_wartecursor(false);
    // A log with errors stays open to be read; the closing line is written either way.
    if (ist_fehlerfrei() && !ist_offen_halten()) close();
    neue_textzeile(CQString(tr("- Vorgang beendet -")), 0);
}
