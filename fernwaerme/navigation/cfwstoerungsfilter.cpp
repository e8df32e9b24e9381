/*
 * Connects the shared sector fault filter dialog to the district-heating settings. The lies_
 * overrides supply the stored values, the schreibe overrides put them back, and the last two pass
 * changes on to the CUX_FW module. No filter value is held in this class.
 */
#include "fernwaerme/navigation/cfwstoerungsfilter.h"

#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/fw_filtereinstellungen.h"

#include <QDateTime>

CFWStoerungsfilter::CFWStoerungsfilter(QWidget* eltern, const QString&)
    : CSektorStoerungsfilter(eltern, {"ui_FWStoerungsfilter", "ui_FWStoerungsfilter", "FWstörungsauswahlfilter",
                                      QString(), false})
{
    // Runs here and not in the base constructor, where the overrides below could not yet be
    // reached by virtual calls.
    fuelle();
}

CFWStoerungsfilter::~CFWStoerungsfilter() = default;

// Answers from the stored settings, so it needs no dialog and does not see entries that have not
// been written yet.
bool CFWStoerungsfilter::ist_inaktiv() { return ist_fw_zeitfilter_aus(); }

bool CFWStoerungsfilter::lies_aktiv() const { return gib_fw_filter_aktiv(); }

unsigned int CFWStoerungsfilter::lies_auswahlart() const { return gib_fw_filter_auswahlart(); }

unsigned int CFWStoerungsfilter::lies_monate() const { return gib_fw_filter_monate(); }

bool CFWStoerungsfilter::lies_zukuenftige() const { return gib_fw_filter_zukuenftige(); }

QDateTime CFWStoerungsfilter::lies_von() const { return gib_fw_filter_zeit_von().gib_qdatetime(); }

QDateTime CFWStoerungsfilter::lies_bis() const { return gib_fw_filter_zeit_bis().gib_qdatetime(); }

void CFWStoerungsfilter::schreibe_aktiv(bool aktiv) { setze_fw_filter_aktiv(aktiv); }

// Stores all five values whatever art is, so the range and the month count are both written
// whichever selection is chosen. The switch is stored separately by schreibe_aktiv().
void CFWStoerungsfilter::schreibe(unsigned int art, unsigned int monate, bool zukuenftige, const CZeitVDN& von,
                                  const CZeitVDN& bis)
{
    setze_fw_filter_auswahlart(art);
    setze_fw_filter_monate(monate);
    setze_fw_filter_zukuenftige(zukuenftige);
    setze_fw_filter_zeit_von(von);
    setze_fw_filter_zeit_bis(bis);
}

void CFWStoerungsfilter::datenabgleich()
{
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->SlotDatenabgleich();
}

void CFWStoerungsfilter::filterstatus()
{
    // Without a module instance the notification is dropped; the stored settings are not affected.
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->SlotFilterStatus();
}
