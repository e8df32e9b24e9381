/*
 * Hands the rules of a record to one selection field; each rule first asks darf_weiterreichen, so
 * nothing happens without a field or while updates are off.
 */
#include "evaluations/cpopupauswahlinterface.h"

#include "evaluations/cpopupauswahl.h"

CPopupAuswahlInterface::CPopupAuswahlInterface(CPopupAuswahl* feld) : ffeld(feld) {}

CPopupAuswahlInterface::~CPopupAuswahlInterface() = default;

bool CPopupAuswahlInterface::darf_weiterreichen() const
{
    return ffeld && !ist_feldaktualisierung_aus();
}

void CPopupAuswahlInterface::sperre_feld(const bool& gesperrt)
{
    // A lock by rule also hides the value, unlike the read-only lock below, which leaves it
    // visible.
    if (darf_weiterreichen()) ffeld->setze_gesperrt(gesperrt, true);
}

void CPopupAuswahlInterface::setze_eingabemodus(const bool& pflicht)
{
    if (darf_weiterreichen()) ffeld->setze_eingabemodus(pflicht);
}

void CPopupAuswahlInterface::uebernimm_pflichteintrag(const CQString& eintrag)
{
    if (darf_weiterreichen()) ffeld->Pflichteintrag(eintrag);
}

void CPopupAuswahlInterface::beschraenke_auswahl(const CEingabeAuswahl& erlaubt)
{
    // The field is reset first, so an earlier mandate or lock does not outlive the new
    // restriction.
    if (darf_weiterreichen()) ffeld->schraenke_ein(erlaubt, true);
}

void CPopupAuswahlInterface::setze_schreibschutz(const bool& fest)
{
    if (!darf_weiterreichen()) return;
    ffeld->setze_fest(fest);
    // A read-only record's field is locked; lifting the mark brings back the
    // state the rules ask for.
    if (fest)
        ffeld->setze_gesperrt(true, false);
    else
        aktualisiere();
}
