// The sewage evaluation window: the shared window with the sewage settings
// page.
#pragma once

#include "evaluations/cbasisauswertungpresentation.h"

class CAWAuswertungPresentation : public CBasisAuswertungPresentation {
    Q_OBJECT
public:
    // Without a parent there is no settings page and the window is not built.
    CAWAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent = nullptr,
                              const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAWAuswertungPresentation() override;
};
