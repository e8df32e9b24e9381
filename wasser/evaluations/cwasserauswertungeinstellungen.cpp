/*
 * Replaces the operator and pressure captions set by the base constructor, using the overrides
 * below, which virtual calls reach once the base is built.
 */
#include "wasser/evaluations/cwasserauswertungeinstellungen.h"

#include <QLabel>

CWasserAuswertungEinstellungen::CWasserAuswertungEinstellungen(QWidget* parent, const CQString& name,
                                                               Qt::WindowFlags fl)
    : CBasisAuswertungEinstellungen(parent, name, fl)
{
    // The base's constructor could only use its own captions.
    if (fevuLabel) {
        // A missing label is skipped; the short caption gets the full word as its tooltip.
        fevuLabel->setText(gib_netzbetreiber_text());
        fevuLabel->setToolTip(tr("Netzbetreiber"));
    }
    if (fspgLabel) fspgLabel->setText(gib_spg_text());
}

CWasserAuswertungEinstellungen::~CWasserAuswertungEinstellungen() = default;

CQString CWasserAuswertungEinstellungen::gib_netzbetreiber_text() { return CQString(tr("NB")); }

CQString CWasserAuswertungEinstellungen::gib_spg_text() { return CQString(tr("Druck")); }
