// The settings page of the gas evaluation window: the shared page with the
// gas captions of the operator and pressure-stage choices.
#pragma once

#include "evaluations/cbasisauswertungeinstellungen.h"

class CGasAuswertungEinstellungen : public CBasisAuswertungEinstellungen {
    Q_OBJECT
public:
    CGasAuswertungEinstellungen(QWidget* parent = nullptr, const CQString& name = CQString(),
                                Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasAuswertungEinstellungen() override;
    // "NB"
    CQString gib_netzbetreiber_text() override;
    // "Druck"
    CQString gib_spg_text() override;
};
