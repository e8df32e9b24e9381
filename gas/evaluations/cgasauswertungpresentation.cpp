/*
 * Sets up the gas evaluation window on the shared base: given a parent, it puts a gas settings
 * page into the base's splitter, empties that page's evaluation combo box and only then has the
 * window built.
 */
#include "gas/evaluations/cgasauswertungpresentation.h"

#include "evaluations/widgets/csplittwidget.h"
#include "foundation/widgets/ccombobox.h"
#include "gas/evaluations/cgasauswertungeinstellungen.h"

CGasAuswertungPresentation::CGasAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                       const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungPresentation(control, parent, name, fl)
{
    if (!parent) return;
    fEinstellungen = new CGasAuswertungEinstellungen(fsplitter, CQString("CGasAuswertungEinstellungen"));
    if (fEinstellungen->fauswertungCombo) fEinstellungen->fauswertungCombo->clear();
    baue_fenster_auf();
}

CGasAuswertungPresentation::~CGasAuswertungPresentation() = default;
