/*
 * Brings a record's row in the gas dock up to date after a change. Without selection the row
 * repaints itself; with selection the dock is looked up and its tree for the record's kind is
 * handed the record.
 */
#include "gas/forms/gas_baumeintrag.h"

#include "gas/model/cgasnetz.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "gas/navigation/cgaskomponentenbaum.h"
#include "gas/navigation/cgaslistviewitem.h"

#include "foundation/core/fangen.h"

#include <QApplication>
#include <QWidget>

namespace {

CGasDockAuswahl* finde_dock()
{
    if (QWidget* haupt = gib_hauptwidget())
        if (auto* dock = haupt->findChild<CGasDockAuswahl*>())
            return dock;
    // Reached when there is no main widget or no dock inside it; the first top-level window
    // holding one wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dock = w->findChild<CGasDockAuswahl*>())
            return dock;
    return nullptr;
}

}  // namespace

void aktualisiere_gas_baumeintrag(CGasItemInterface* datensatz, bool waehlen)
{
    if (!datensatz || !datensatz->flistitem)
        return;
    if (!waehlen) {
        if (auto* zeile = dynamic_cast<CGasListViewItem*>(datensatz->flistitem))
            zeile->aktualisiere_anzeige();
        return;
    }
    CGasDockAuswahl* dock = finde_dock();
    // Nets 0, odorisation records 2.
    const int art = dynamic_cast<CGasNetz*>(datensatz) ? 0 : 2;
    // No dock gives a null tree, and the call is skipped.
    if (CGasKomponentenbaum* baum = dock ? dock->gib_baum(art) : nullptr)
        baum->aktualisiere_eintrag(datensatz);
}
