/*
 * Builds the water evaluation window by placing the water settings page in the splitter of the
 * shared window before that window is assembled.
 */
#include "wasser/evaluations/cwasserauswertungpresentation.h"

#include "evaluations/widgets/csplittwidget.h"
#include "foundation/widgets/ccombobox.h"
#include "wasser/evaluations/cwasserauswertungeinstellungen.h"

CWasserAuswertungPresentation::CWasserAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                             const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungPresentation(control, parent, name, fl)
{
    if (!parent) return;
    fEinstellungen = new CWasserAuswertungEinstellungen(fsplitter, CQString("CWasserAuswertungEinstellungen"));
    // Drops entries the page may already hold; the combo can be missing, hence the check.
    if (fEinstellungen->fauswertungCombo) fEinstellungen->fauswertungCombo->clear();
    baue_fenster_auf();
}

CWasserAuswertungPresentation::~CWasserAuswertungPresentation() = default;
