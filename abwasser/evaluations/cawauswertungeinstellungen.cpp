/*
 * Replaces two captions on the shared settings page once the base constructor has built it, since
 * virtual calls made in there cannot reach this class. Either label may be missing and is then
 * skipped.
 */
#include "abwasser/evaluations/cawauswertungeinstellungen.h"

#include <QLabel>

CAWAuswertungEinstellungen::CAWAuswertungEinstellungen(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungEinstellungen(parent, name, fl)
{
    // The base's constructor could only use its own captions.
    if (fevuLabel) {
        fevuLabel->setText(gib_netzbetreiber_text());
        fevuLabel->setToolTip(tr("Netzbetreiber"));
    }
    if (fspgLabel) fspgLabel->setText(gib_spg_text());
}

CAWAuswertungEinstellungen::~CAWAuswertungEinstellungen() = default;

CQString CAWAuswertungEinstellungen::gib_netzbetreiber_text() { return CQString(tr("NB")); }
