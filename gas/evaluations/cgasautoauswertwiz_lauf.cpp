/*
 * Turns one evaluation definition into a running gas evaluation. It creates the evaluation, gives
 * it the definition, connects it with a new control and copies over name, year, network and mode;
 * registration and start come last, when all of this is in place.
 */
#include "gas/evaluations/cgasautoauswertwiz.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/fangen.h"
#include "gas/evaluations/cgasauswertungcontrol.h"
#include "gas/evaluations/cgasauswertungen.h"

bool fuehre_auto_auswertung_aus(CBasisAuswertKonf* konfiguration, int jahr, const CQString& netzauswahl,
                                bool interaktiv, const bool& mit_einstellungen, const bool& berechnen,
                                const int& modus)
{
    if (!konfiguration) return false;
    const CQString name = konfiguration->gib_name();
    const int methode = konfiguration->gib_nummer();

    CGasAuswertungen* auswertung = erzeuge_gas_auswertung(konfiguration);
    if (!auswertung) return false;
    // The evaluation's previous definition is freed, unless it is the very one passed in, which is
    // still needed below.
    if (auswertung->fkonfiguration != konfiguration) delete auswertung->fkonfiguration;
    auswertung->fkonfiguration = konfiguration;

    // Without a window the control keeps its end-of-run messages to itself
    // and exports the table under the definition's title when done.
    const bool automatisch = !interaktiv;
    auto* control =
        new CGasAuswertungControl(gib_hauptwidget(), CQString("CGasAuswertungControl"), automatisch);
    control->setObjectName(QStringLiteral("CGasAuswertungControl"));
    auswertung->setze_steuerung(control);
    control->setze_auswertung(auswertung, methode);

    auswertung->setze_auswertungsname(name);
    auswertung->uebernehme_konfiguration(konfiguration);
    // A negative year becomes 0, since the cast alone would make a huge number of it.
    auswertung->setze_jahr(static_cast<unsigned>(jahr < 0 ? 0 : jahr));
    auswertung->setze_netzbetreiber(netzauswahl);
    auswertung->setze_modus(konfiguration->gib_awmode());

    auswertung->registriere();
    if (interaktiv) return control->starte_mit_optionen(mit_einstellungen, berechnen);
    // In a job run the control is entered in the run's list before it starts.
    if (modus != 3 && gib_autoauswertlauf().faktives_log.load()) gib_autoauswertlauf().fsteuerungen.append(control);
    // Without a user the table is computed whatever berechnen says.
    return control->starte_mit_optionen(mit_einstellungen, true);
}
