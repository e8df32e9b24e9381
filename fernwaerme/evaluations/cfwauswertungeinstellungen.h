// The settings page of the district-heating evaluation window: the shared
// page with the district-heating caption of the operator choice.
#pragma once

#include "evaluations/cbasisauswertungeinstellungen.h"

class CFWAuswertungEinstellungen : public CBasisAuswertungEinstellungen {
    Q_OBJECT
public:
    CFWAuswertungEinstellungen(QWidget* parent = nullptr, const CQString& name = CQString(),
                               Qt::WindowFlags fl = Qt::WindowFlags());
    ~CFWAuswertungEinstellungen() override;
    // "NB"
    CQString gib_netzbetreiber_text() override;
};
