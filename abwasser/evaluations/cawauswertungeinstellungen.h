// The settings page of the sewage evaluation window: the shared page with
// the sewage caption of the operator choice.
#pragma once

#include "evaluations/cbasisauswertungeinstellungen.h"

class CAWAuswertungEinstellungen : public CBasisAuswertungEinstellungen {
    Q_OBJECT
public:
    CAWAuswertungEinstellungen(QWidget* parent = nullptr, const CQString& name = CQString(),
                               Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAWAuswertungEinstellungen() override;
    // "NB"
    CQString gib_netzbetreiber_text() override;
};
