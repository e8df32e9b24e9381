/*
 * Fills the dialog that TSektorUnterbr_Einzel provides: the constructor places a container of its
 * own for the fault in the frame, and SchliessenSlot brings the calling page up to date before it
 * closes.
 */
#include "wasser/entry/cwasserunterbr_einzel.h"

#include "wasser/entry/cwasserunterbr_widget.h"
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"
#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/entry/cwasservu_liste.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"

CWasserUnterbr_Einzel::CWasserUnterbr_Einzel(QWidget* parent, const CQString&, bool, Qt::WindowFlags,
                                             CWasserVersorgungsstufen* astufe,
                                             CWasserUnterbrechContainerWidget* acontainer, QWidget* aform)
    : TSektorUnterbr_Einzel(parent, 6, astufe, acontainer, aform)
{
    zeige_stufe(new CWasserUnterbrechContainerWidget(frame, CQString("CWasserUnterbrechcontainerwidget"),
                                                     Qt::WindowFlags(), fstoerung, true));
    // The form's size is a minimum under the platform font.
    passe_groesse_an(808, 227);
}

void CWasserUnterbr_Einzel::SchliessenSlot()
{
    if (fstoerung && !fstoerung->ist_schreibgeschuetzt() && faufrufer) {
        // Only a page in this mode has the two parts to refresh. With another mode, or none, the
        // cast gives null and the dialog just closes; each part may also be missing by itself.
        if (auto* modus = dynamic_cast<CWasserUnterbrechungModusStd*>(faufrufer->gib_modus())) {
            if (modus->gib_summenblock()) modus->gib_summenblock()->aktualisiere();
            if (modus->gib_vu_liste()) modus->gib_vu_liste()->fuelle_tabelle();
        }
    }
    close();
}
