/*
 * Ties the general fault filter dialog to the sewage module's fault filter settings. Each reading
 * override fetches one setting, the switch is written separately from the selection, and the two
 * notification methods pass on to the module if there is one.
 */
#include "abwasser/navigation/cawstoerungsfilter.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/aw_filtereinstellungen.h"

#include <QDateTime>

CAWStoerungsfilter::CAWStoerungsfilter(QWidget* eltern, const char*)
    : CSektorStoerungsfilter(eltern, {"ui_AWStoerungsfilter", "ui_AWStoerungsfilter", "Störungsauswahlfilter",
                                      QString(), false})
{
    // The reading overrides take effect only once the base part is constructed, so filling belongs
    // in this body.
    fuelle();
}

CAWStoerungsfilter::~CAWStoerungsfilter() = default;

bool CAWStoerungsfilter::lies_aktiv() const { return gib_aw_stoerungsfilter_aktiv(); }

unsigned int CAWStoerungsfilter::lies_auswahlart() const { return gib_aw_stoerungsfilter_auswahlart(); }

unsigned int CAWStoerungsfilter::lies_monate() const { return gib_aw_stoerungsfilter_monate(); }

bool CAWStoerungsfilter::lies_zukuenftige() const { return gib_aw_stoerungsfilter_zukuenftige(); }

QDateTime CAWStoerungsfilter::lies_von() const { return gib_aw_stoerungsfilter_von().gib_qdatetime(); }

QDateTime CAWStoerungsfilter::lies_bis() const { return gib_aw_stoerungsfilter_bis().gib_qdatetime(); }

void CAWStoerungsfilter::schreibe_aktiv(bool aktiv) { setze_aw_stoerungsfilter_aktiv(aktiv); }

// All five values are stored whatever art selects, so the months and the time range of a kind that
// is not chosen are kept as well.
void CAWStoerungsfilter::schreibe(unsigned int art, unsigned int monate, bool zukuenftige, const CZeitVDN& von,
                                  const CZeitVDN& bis)
{
    setze_aw_stoerungsfilter_auswahlart(art);
    setze_aw_stoerungsfilter_monate(monate);
    setze_aw_stoerungsfilter_zukuenftige(zukuenftige);
    setze_aw_stoerungsfilter_von(von);
    setze_aw_stoerungsfilter_bis(bis);
}

void CAWStoerungsfilter::datenabgleich()
{
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotDatenabgleich();
}

void CAWStoerungsfilter::filterstatus()
{
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotFilterStatus();
}
