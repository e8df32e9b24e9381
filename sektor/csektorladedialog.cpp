#include "sektor/csektorladedialog.h"

#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/ccthread.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QProgressBar>

namespace {

constexpr int FORTSCHRITT_MAX = 110;
// Type of the central log's error entries.
constexpr int LOG_FEHLER = 2;

}  // namespace

CSektorLadedialog::CSektorLadedialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                     const char* klasse)
    : CCDiagLog(eltern, name, flags), fklasse(klasse)
{
}

CSektorLadedialog::~CSektorLadedialog() { verlasse_loggruppen(); }

void CSektorLadedialog::starte_job(int modus, CCThread* job)
{
    fmodus = modus;
    QString titel = gib_programmname() + QStringLiteral(" - ");
    titel += modus == 0 ? QCoreApplication::translate(fklasse, "Initialisierung")
                        : QCoreApplication::translate(fklasse, "Datenbank einlesen");
    setWindowTitle(titel);
    schreibe_titelzeile(CQString(titel));
    if (fprogressbar) {
        fprogressbar->setMaximum(FORTSCHRITT_MAX);
        fprogressbar->hide();
    }
    starte_thread(job);
}

void CSektorLadedialog::thread_beendet()
{
    aktualisiere_sektor();
    setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(FORTSCHRITT_MAX);
    setze_fortschritt(static_cast<unsigned>(FORTSCHRITT_MAX));
    if (ist_fehlerfrei()) {
        if (!ist_offen_halten()) close();
        schreibe_zeile(CQString(QCoreApplication::translate(fklasse, "- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(LOG_FEHLER, kurzausgabe_klasse(), CQString(fklasse),
                              CQString(QCoreApplication::translate(fklasse, "ACHTUNG - Es sind Fehler aufgetreten !")),
                              this);
        signalton();
    }
    if (gib_fensteranordnung() == 1)
        if (QMdiArea* mdi = gib_mdi_bereich()) mdi->setViewMode(QMdiArea::TabbedView);
}
