/*
 * Builds the window in a fixed order: the constructor creates the settings page on the fsplitter
 * of the shared window, empties its evaluation combo and then has baue_fenster_auf() assemble the
 * rest.
 */
#include "zevav/evaluations/causwertungpresentation.h"

#include "evaluations/widgets/csplittwidget.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/evaluations/causwertungeinstellungen.h"

CAuswertungPresentation::CAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                 const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungPresentation(control, parent, name, fl)
{
    // The shared window cannot be built without a parent.
    if (!parent) return;
    fEinstellungen = new CAuswertungEinstellungen(fsplitter, CQString("CBasisAuswertungEinstellungen"));
    // Runs before baue_fenster_auf(), so no entry the combo held after construction is present
    // when the window is assembled.
    if (fEinstellungen->fauswertungCombo) fEinstellungen->fauswertungCombo->clear();
    baue_fenster_auf();
}

CAuswertungPresentation::~CAuswertungPresentation() = default;
