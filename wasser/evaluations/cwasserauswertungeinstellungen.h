// The settings page of the water evaluation window: the shared page with the
// water captions of the operator and the pressure-level choice.
#pragma once

#include "evaluations/cbasisauswertungeinstellungen.h"

class CWasserAuswertungEinstellungen : public CBasisAuswertungEinstellungen {
    Q_OBJECT
public:
    CWasserAuswertungEinstellungen(QWidget* parent = nullptr, const CQString& name = CQString(),
                                   Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserAuswertungEinstellungen() override;

    // "NB"
    CQString gib_netzbetreiber_text() override;
    // "Druck"
    CQString gib_spg_text() override;
};
