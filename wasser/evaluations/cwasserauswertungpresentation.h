// The water evaluation window: the shared window with the water settings
// page.
#pragma once

#include "evaluations/cbasisauswertungpresentation.h"

class CWasserAuswertungPresentation : public CBasisAuswertungPresentation {
    Q_OBJECT
public:
    // Without a parent there is no settings page and the window is not built.
    CWasserAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent = nullptr,
                                  const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserAuswertungPresentation() override;
};
