/*
 * Builds the shared settings page, then sets the captions of two labels again, each only if the
 * base made that label; the operator caption comes from the override below.
 */
#include "fernwaerme/evaluations/cfwauswertungeinstellungen.h"

#include <QLabel>

CFWAuswertungEinstellungen::CFWAuswertungEinstellungen(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungEinstellungen(parent, name, fl)
{
    // The base's constructor could only use its own captions.
    if (fevuLabel) {
        fevuLabel->setText(gib_netzbetreiber_text());
        fevuLabel->setToolTip(tr("Netzbetreiber"));
    }
    if (fspgLabel) fspgLabel->setText(gib_spg_text());
}

CFWAuswertungEinstellungen::~CFWAuswertungEinstellungen() = default;

CQString CFWAuswertungEinstellungen::gib_netzbetreiber_text() { return CQString(tr("NB")); }
