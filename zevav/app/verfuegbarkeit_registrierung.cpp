/*
 * Registers the availability evaluation and the choice of the anonymised year as hooks. The first
 * two are set only if still empty, whereas those for clearing and loading data are replaced on
 * every call.
 */
#include "zevav/app/verfuegbarkeit_registrierung.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_workthread.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/causfallwprokundetabelle.h"
#include "zevav/evaluations/causwahl_anonym.h"
#include "zevav/evaluations/causwahl_anonym_anbindung.h"
#include "zevav/evaluations/cdversorgungausfallwiz.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QMdiArea>
#include <QPointer>

namespace {

// Runs the wizard; on Finish the table computes the choices. The wizard
// stays, hidden, with its parent.
QWidget* fuehre_disqual_aus(QWidget* eltern)
{
    auto* wizard = new CdVersorgungausfallWiz(eltern, "CdVersorgungausfallWiz", true, Qt::WindowFlags());
    // If the preparation fails, the wizard is deleted at once and null tells the caller that there
    // is no table.
    if (!wizard->initialisiere()) {
        delete wizard;
        return nullptr;
    }
    // exec blocks until the wizard closes; 0 means it was cancelled, and no table is created.
    if (wizard->exec() == 0) return nullptr;
    auto* tabelle = new CAusfallwproKundeTabelle(gib_mdi_bereich());
    // The choices can still be read, since closing the wizard only hides it.
    const bool original = wizard->gib_disqual_original();
    const bool hoehere_gewalt = wizard->gib_hoehere_gewalt();
    const CQString methode = wizard->gib_methode();
    const QDateTime bis = wizard->gib_bis_datum();
    const QDateTime von = wizard->gib_von_datum();
    tabelle->setze_daten(wizard->gib_gewaehlte_netze(), von, bis, methode, hoehere_gewalt, original);
    return tabelle;
}

}  // namespace

void registriere_verfuegbarkeit(CUX_Zevav* modul)
{
    if (!gib_befehlsdienste().fuehre_disqual_aus) {
        SBefehlsDienste dienste = gib_befehlsdienste();
        dienste.fuehre_disqual_aus = &fuehre_disqual_aus;
        setze_befehlsdienste(dienste);
    }
    SZevavAnbindung& zevav = gib_zevav_anbindung();
    if (!zevav.waehle_anonymes_jahr)
        zevav.waehle_anonymes_jahr = [](QWidget*) {
            // Without a parent, as the module's commands ask.
            CAuswahl_anonym dialog(nullptr);
            // The answer is read after exec has returned and before the dialog, a local object, is
            // destroyed.
            dialog.exec();
            return dialog.ist_uebernommen();
        };
    const CModulBezug m(modul);
    SAuswahlAnonymAnbindung& anonym = gib_auswahl_anonym_anbindung();
    // Does nothing once the module is gone.
    anonym.leere_daten = [m] {
        if (m) m->verwerfe_alle_daten();
    };
    anonym.lade_daten = [] {
        // The dialog deletes itself when it closes.
        auto* dialog = new CWorkThread(gib_hauptwidget(), CQString());
        // Has to come before exec, which returns only when the dialog closes.
        dialog->starte(0);
        dialog->exec();
    };
}
