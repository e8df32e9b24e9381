#include "zevav/app/pruefbericht_registrierung.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/evaluations/causwthread.h"

#include <QPointer>

void registriere_pruefberichte()
{
    auto& anbindung = gib_datenbefehl_anbindung();
    if (anbindung.pruefbericht) return;
    anbindung.pruefbericht = [](QWidget* eltern, int art) {
        // Job kinds 0, 2 and 4 only: the others change data or need an
        // evaluation.
        if (art != AUSWJOB_PRUEFE_STOERUNGEN && art != AUSWJOB_PRUEFE_NETZE && art != AUSWJOB_PRUEFE_FEHLERORTE)
            return;
        // The dialog deletes itself when it is closed; one left open by
        // the end of exec() goes here.
        QPointer<CAuswThread> dialog = new CAuswThread(eltern, CQString(), false, Qt::WindowFlags());
        int typ = art;
        dialog->starte_arbeit(typ);
        dialog->exec();
        delete dialog.data();
    };
}
