// The settings page of the electricity evaluation window: the shared page
// with the electricity captions of the operator and voltage choices.
#pragma once

#include "evaluations/cbasisauswertungeinstellungen.h"

class CAuswertungEinstellungen : public CBasisAuswertungEinstellungen {
    Q_OBJECT
public:
    CAuswertungEinstellungen(QWidget* parent = nullptr, const CQString& name = CQString(),
                             Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAuswertungEinstellungen() override;

    // "BNA BNR-NNR" for the BNetzA methods 25, 26, 31 and 41, else "EVU".
    CQString gib_netzbetreiber_text() override;
    // "Spg."
    CQString gib_spg_text() override;
};
