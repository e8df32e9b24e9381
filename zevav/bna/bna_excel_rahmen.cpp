/*
 * Ends a workbook run and routes its status texts: the status display is used only from the GUI
 * thread, while other threads write the text to the log.
 */
#include "zevav/bna/bna_excel.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_excel_gemeinsam.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

int g_letzte_vorlagenzeile_abweichung = 0;
int g_letzte_vergebene_nummer = 0;

namespace {

bool im_gui_thread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void statusBar_message(const CQString& text, int timeout_ms)
{
    if (im_gui_thread())
        zeige_statusmeldung(text, timeout_ms);
    else
        protokolliere_meldung(E_INFO, nullptr, CQString("statusBar_message"), text);
}

double ersetze_nicht_gesetzt(double wert) { return wert == 99999999.0 ? -1.0 : wert; }

CQString excel_schliessen(CQExcel*& excel, const CQString& meldung)
{
    CQString fehler;
    // An error from saving or releasing takes precedence over the caller's meldung, and no closing
    // line is written then.
    if (!gib_bna_mappe_frei(excel, fehler)) return fehler;
    const CQString fertig(QObject::tr("Excelausgabe beendet"));
    if (g_bna_excel_protokoll) {
        protokolliere_meldung(E_INFO, nullptr, CQString("excel_schliessen"), fertig, g_bna_excel_protokoll);
        // Cleared only after the closing line is logged, since melde_bna_fortschritt chooses
        // between log and status bar by this pointer.
        g_bna_excel_protokoll = nullptr;
    } else {
        statusBar_message(fertig, 5000);
    }
    return meldung;
}
