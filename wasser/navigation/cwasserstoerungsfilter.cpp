/*
 * Connects the shared fault filter dialog to the water filter settings. Reading and writing go
 * straight to the setting functions with no copy kept here, and the two notifications at the end
 * are passed to the water module if an instance exists.
 */
#include "wasser/navigation/cwasserstoerungsfilter.h"

#include "wasser/cux_wasser.h"
#include "wasser/db/wasser_filtereinstellungen.h"

#include <QDateTime>

CWasserStoerungsfilter::CWasserStoerungsfilter(QWidget* eltern, const QString&)
    : CSektorStoerungsfilter(eltern, {"ui_WasserStoerungsfilter", "ui_WasserStoerungsfilter", "Störungsauswahlfilter",
                                      QString(), true})
{
    // Has to wait for this constructor body: during the base constructor, calls to the reading
    // functions would not reach the overrides below.
    fuelle();
}

CWasserStoerungsfilter::~CWasserStoerungsfilter() = default;

bool CWasserStoerungsfilter::lies_aktiv() const { return gib_wasserfilter_aktiv(); }

unsigned int CWasserStoerungsfilter::lies_auswahlart() const { return gib_wasserfilter_auswahlart(); }

unsigned int CWasserStoerungsfilter::lies_monate() const { return gib_wasserfilter_monate(); }

bool CWasserStoerungsfilter::lies_zukuenftige() const { return gib_wasserfilter_zukuenftige(); }

// The setting holds a CZeitVDN and is converted for the dialog; schreibe takes CZeitVDN and stores
// it without conversion.
QDateTime CWasserStoerungsfilter::lies_von() const { return gib_wasserfilter_von().gib_qdatetime(); }

QDateTime CWasserStoerungsfilter::lies_bis() const { return gib_wasserfilter_bis().gib_qdatetime(); }

void CWasserStoerungsfilter::schreibe_aktiv(bool aktiv) { setze_wasserfilter_aktiv(aktiv); }

// Stores the five values one after the other. The on/off switch is not among them and goes through
// schreibe_aktiv.
void CWasserStoerungsfilter::schreibe(unsigned int art, unsigned int monate, bool zukuenftige, const CZeitVDN& von,
                                      const CZeitVDN& bis)
{
    setze_wasserfilter_auswahlart(art);
    setze_wasserfilter_zukuenftige(zukuenftige);
    setze_wasserfilter_monate(monate);
    setze_wasserfilter_von(von);
    setze_wasserfilter_bis(bis);
}

void CWasserStoerungsfilter::datenabgleich()
{
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz()) modul->SlotDatenabgleich();
}

void CWasserStoerungsfilter::filterstatus()
{
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz()) modul->SlotFilterStatus();
}
