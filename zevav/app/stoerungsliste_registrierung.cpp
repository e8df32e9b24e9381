/*
 * Connects the fault-list windows and the module through function hooks, so that neither calls the
 * other directly. Lists travel as QWidget pointers and are cast back to CStoerungsliste where
 * needed.
 */
#include "zevav/app/stoerungsliste_registrierung.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/evaluations/stoerungsliste_anbindung.h"

#include <QMdiArea>
#include <QPointer>

void registriere_stoerungslisten(CUX_Zevav* modul)
{
    SDatenbefehlAnbindung& befehle = gib_datenbefehl_anbindung();
    befehle.erzeuge_stoerungsliste = [](QMdiArea* mdi, int modus) -> QWidget* {
        return new CStoerungsliste(mdi, modus);
    };
    befehle.zeige_stoerungsliste = [](QWidget* liste) {
        // qobject_cast gives null for a null pointer or a widget of another class, so such a call
        // does nothing.
        if (auto* l = qobject_cast<CStoerungsliste*>(liste)) l->zeige_listenfenster();
    };
    gib_zevav_anbindung().baue_stoerungsliste_neu = [](QWidget* liste) {
        if (auto* l = qobject_cast<CStoerungsliste*>(liste)) l->aktualisiere();
    };

    // The module may go before the process does: every hook asks first.
    const CModulBezug m(modul);
    SStoerungslisteAnbindung& a = gib_stoerungsliste_anbindung();
    a.liste_geschlossen = [](int modus) { vergiss_listenfenster(modus); };
    a.oeffne_stoerungsmaske = [m](CStoerung* st, bool neu, bool bearbeiten) {
        if (m && st) m->oeffne_stoerungsfenster(st, neu ? 1 : 0, bearbeiten);
    };
    // The module reference is copied into the closure and tested on each call, as is the fault
    // itself; the list windows are refreshed after the tree.
    a.fuege_stoerung_in_baum_ein = [m](CStoerung* st) {
        if (!m || !st) return;
        m->zeige_im_datenbaum(st);
        aktualisiere_listenfenster();
    };
}
