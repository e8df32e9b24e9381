/*
 * Picks the captions of the settings page: the operator caption depends on the method number of
 * the current evaluation, while the voltage caption is fixed.
 */
#include "zevav/evaluations/causwertungeinstellungen.h"

#include "evaluations/cbasisauswertungen.h"

#include <QLabel>

CAuswertungEinstellungen::CAuswertungEinstellungen(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CBasisAuswertungEinstellungen(parent, name, fl)
{
    // The base's constructor could only use its own caption.
    if (fspgLabel) fspgLabel->setText(gib_spg_text());
}

CAuswertungEinstellungen::~CAuswertungEinstellungen() = default;

CQString CAuswertungEinstellungen::gib_netzbetreiber_text()
{
    // A page without an evaluation counts as method 0 and so gets the default caption "EVU".
    const int methode = gib_auswertung() ? gib_auswertung()->gib_aktuelle_auswertung() : 0;
    switch (methode) {
    case 25:
    case 26:
    case 31:
    case 41:
        return CQString(tr("BNA BNR-NNR"));
    default:
        return CQString(tr("EVU"));
    }
}

CQString CAuswertungEinstellungen::gib_spg_text() { return CQString(tr("Spg.")); }
