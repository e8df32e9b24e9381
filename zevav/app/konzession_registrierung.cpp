/*
 * Runs the concession wizard, writes one report for each chosen municipality, and enters this as a
 * command service unless one is already set.
 */
#include "zevav/app/konzession_registrierung.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/evaluations/cvadro_konzessionwiz.h"
#include "zevav/evaluations/konzessionsbericht.h"

namespace {

void fuehre_konzession_aus(QWidget* eltern)
{
    // The wizard stays, hidden, with its parent after the run.
    auto* wizard = new CVADRO_KonzessionWiz(eltern, CQString("CVADRO_KonzessionWiz"), true);
    if (!wizard->initialisiere()) {
        delete wizard;
        return;
    }
    const int ergebnis = wizard->exec();
    if (ergebnis != 0)
        for (const disqual_regional::SRegionalsatz& gemeinde : wizard->gib_gewaehlte_gemeinden())
            erstelle_konzessionsbericht(*wizard, gemeinde);
    // With a parent the wizard is freed along with it; without one it has to be released here.
    if (!eltern) wizard->deleteLater();
}

}  // namespace

void registriere_konzession(CUX_Zevav* modul)
{
    Q_UNUSED(modul)
    if (gib_befehlsdienste().fuehre_konzession_aus) return;
    // The whole set is copied and written back, so the other services keep their values.
    SBefehlsDienste dienste = gib_befehlsdienste();
    dienste.fuehre_konzession_aus = &fuehre_konzession_aus;
    setze_befehlsdienste(dienste);
}
