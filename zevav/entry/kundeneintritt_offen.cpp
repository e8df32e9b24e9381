// Placeholder bodies until the customer occurrence pages are built.
#include "zevav/entry/cstoerungseintritt_energiequessa.h"
#include "zevav/entry/cstoerungseintritt_saltrevin.h"
#include "zevav/entry/cstoerungseintritt_trasvel.h"
#include "zevav/entry/cstoerungseintritt_droenmel.h"
#include "zevav/entry/cstoerungseintritt_plondrek.h"
#include "zevav/entry/cstoerungseintritt_murvask.h"

CStoerungseintritt_EnergieQuessa::CStoerungseintritt_EnergieQuessa(QWidget* eltern, const CQString& name) : CWidget(eltern, name) {}
// A null argument is ignored, so the page keeps the fault it had before; passing null does not
// detach it.
void CStoerungseintritt_EnergieQuessa::setze_stoerung(CStoerung* astoerung)
{
    if (astoerung) fstoerung = astoerung;
}

CStoerungseintritt_Saltrevin::CStoerungseintritt_Saltrevin(QWidget* eltern, const CQString& name) : CWidget(eltern, name) {}
// Stores the pointer alone and refreshes no display, so a repeated call with the same fault
// changes nothing.
void CStoerungseintritt_Saltrevin::setze_stoerung(CStoerung* astoerung)
{
    if (astoerung) fstoerung = astoerung;
}

CStoerungseintritt_Trasvel::CStoerungseintritt_Trasvel(QWidget* eltern, const CQString& name) : CWidget(eltern, name) {}
// The previous pointer is simply replaced by a non-null one; the old fault is neither saved nor
// deleted here.
void CStoerungseintritt_Trasvel::setze_stoerung(CStoerung* astoerung)
{
    if (astoerung) fstoerung = astoerung;
}

CStoerungseintritt_DROENMEL::CStoerungseintritt_DROENMEL(QWidget* eltern, const CQString& name) : CWidget(eltern, name) {}
// Follows the same rule as the other pages: null leaves fstoerung untouched.
void CStoerungseintritt_DROENMEL::setze_stoerung(CStoerung* astoerung)
{
    if (astoerung) fstoerung = astoerung;
}

CStoerungseintritt_PLONDREK::CStoerungseintritt_PLONDREK(QWidget* eltern, const CQString& name) : CWidget(eltern, name) {}
// Takes over the fault without calling aktualisiere_anzeige, which has an empty body as well.
void CStoerungseintritt_PLONDREK::setze_stoerung(CStoerung* astoerung)
{
    if (astoerung) fstoerung = astoerung;
}
// Callable at any time without effect, as it reads neither the fault nor a widget.
void CStoerungseintritt_PLONDREK::aktualisiere_anzeige() {}
void CStoerungseintritt_PLONDREK::aktualisiere_nach_anlass() {}

CStoerungseintritt_Murvask::CStoerungseintritt_Murvask(QWidget* eltern, const CQString& name) : CWidget(eltern, name) {}
// Shows or hides none of the holding and misoperation parts; it just remembers a non-null fault.
void CStoerungseintritt_Murvask::setze_stoerung(CStoerung* astoerung)
{
    if (astoerung) fstoerung = astoerung;
}
// This and the three methods after it have empty bodies, so their order and number of calls do not
// matter.
void CStoerungseintritt_Murvask::zeige_holding() {}
void CStoerungseintritt_Murvask::verberge_holding() {}
void CStoerungseintritt_Murvask::zeige_fehlbedienung() {}
void CStoerungseintritt_Murvask::verberge_fehlbedienung() {}
