/*
 * Completes the evaluation window with the district-heating settings page, which goes into the
 * base's splitter; without a parent the constructor stops before that and builds no page.
 */
#include "fernwaerme/evaluations/cfwauswertungpresentation.h"

#include "evaluations/widgets/csplittwidget.h"
#include "fernwaerme/evaluations/cfwauswertungeinstellungen.h"
#include "foundation/widgets/ccombobox.h"

CFWAuswertungPresentation::CFWAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                     const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungPresentation(control, parent, name, fl)
{
    if (!parent) return;
    fEinstellungen = new CFWAuswertungEinstellungen(fsplitter, CQString("CFWAuswertungEinstellungen"));
    if (fEinstellungen->fauswertungCombo) fEinstellungen->fauswertungCombo->clear();
    // Comes last, so that the settings page already exists when the window is put together.
    baue_fenster_auf();
}

CFWAuswertungPresentation::~CFWAuswertungPresentation() = default;
