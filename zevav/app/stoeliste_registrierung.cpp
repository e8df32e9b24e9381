/*
 * Connects the fault list with the module by filling two sets of hooks, so that the list can open,
 * delete, move and change faults without knowing the module. Each hook holds its own copy of the
 * module reference and, once the module has gone, does nothing or reports false. Registering again
 * overwrites the hooks and ties them to the module given last.
 */
#include "zevav/app/stoeliste_registrierung.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"

#include "foundation/steuer/cqcat.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stromglobal.h"

#include <QMdiSubWindow>
#include <QPointer>

void registriere_stoeliste(CUX_Zevav* modul)
{
    SDatenbefehlAnbindung& befehle = gib_datenbefehl_anbindung();
    befehle.standard_konfiguration_stoerungsliste = &CAuswertStoeliste::gib_konf_stoerungsliste;
    befehle.standard_konfiguration_stoerungssuche = &CAuswertStoeliste::gib_konf_stoerung_suchen;
    befehle.starte_listenauswertung = [](const SDatenbefehlAnbindung::SListenauswertung& w) {
        starte_stoerungsliste(w.konfiguration, w.modus, w.eigene_auswahl, w.start1, w.start2);
    };

    // The module may go before the process does: every hook asks first.
    const CModulBezug m(modul);
    SStoelisteAnbindung& a = gib_stoeliste_anbindung();
    a.oeffne_stoerung = [m](CStoerung* st) {
        if (m) m->oeffne_stoerungsfenster(st, 0, false);
    };
    // Inside an MDI window the form is its child, so deleting the window deletes the form with it;
    // deleting just the form would leave an empty frame. The deletion is immediate, so pointers to
    // the form are invalid afterwards.
    a.schliesse_erfassungsfenster = [m](CStoerung* st) {
        QWidget* form = m ? m->suche_stoerungsfenster(st, false) : nullptr;
        if (!form) return;
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            delete fenster;
        else
            delete form;
    };
    a.loesche_stoerung = [m](CStoerung* st, bool mitlock) { return m && m->loesche_stoerung(st, mitlock); };
    // The hook takes over the copy: it goes on to the module, or is deleted here when there is no
    // module left to take it.
    a.verschiebe_stoerung = [m](CStoerung* alt, CStoerung* kopie) {
        if (m) return m->verschiebe_stoerung(alt, kopie);
        delete kopie;
        return false;
    };
    a.setze_hoehere_gewalt = [m](CStoerung* st, const CQString& kennziffer, const CQString& text) {
        if (!m || !st) return false;
        // The edit lock first: a fault another user holds or changed is
        // refused before anything is changed. The write releases the lock.
        const bool beim_server = mit_datenbank() && CImport::gib_zugriffsweg() == CImport::EZugriffsweg::client;
        // Only the client access path takes a lock; on the others the change goes straight to the
        // module.
        if (beim_server) {
            bool gelockt = false;
            bool modifiziert = false;
            const CQString fehler = CImport::o2_client_lockStoerung(*st, gelockt, modifiziert);
            // Any one of the three refuses the change: an empty error text with modifiziert set to
            // true is still a refusal. The error text gets its own log line only when there is
            // one.
            if (!fehler.isEmpty() || gelockt || modifiziert) {
                CQCat::gib_instanz()->error(
                    CQString(QObject::tr("Modifizieren Störung '%1': wird gerade bearbeitet").arg(st->gib_schluessel_text())));
                if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
                return false;
            }
        }
        const std::pair<CQString, int> hg(kennziffer, gib_vdn_hg(kennziffer.toStdString(), false));
        // Success returns without touching the lock.
        if (m->setzeHGStoerung(st, hg, text)) return true;
        // Not written: the lock taken here goes again.
        if (beim_server) CImport::o2_client_loescheLockStoerung(*st);
        return false;
    };
    a.setze_abgeschlossen = [m](CStoerung* st) { return m && m->setze_bearbeitung_abgeschlossen(st); };
    a.baue_stoerungsbaum = [m] {
        if (m) m->aktualisiere_datenbaum();
    };
}
