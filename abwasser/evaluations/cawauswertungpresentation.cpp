/*
 * Builds the sewage evaluation window on top of the shared one by placing the sewage settings page
 * in its splitter.
 */
#include "abwasser/evaluations/cawauswertungpresentation.h"

#include "abwasser/evaluations/cawauswertungeinstellungen.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/widgets/ccombobox.h"

CAWAuswertungPresentation::CAWAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                     const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungPresentation(control, parent, name, fl)
{
    if (!parent) return;
    fEinstellungen = new CAWAuswertungEinstellungen(fsplitter, CQString("CAWAuswertungEinstellungen"));
    // The page's selection list is emptied before the window is assembled; the box itself may be
    // missing.
    if (fEinstellungen->fauswertungCombo) fEinstellungen->fauswertungCombo->clear();
    baue_fenster_auf();
}

CAWAuswertungPresentation::~CAWAuswertungPresentation() = default;
