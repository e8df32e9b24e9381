// The district-heating evaluation window: the shared window with the
// district-heating settings page.
#pragma once

#include "evaluations/cbasisauswertungpresentation.h"

class CFWAuswertungPresentation : public CBasisAuswertungPresentation {
    Q_OBJECT
public:
    // Without a parent there is no settings page and the window is not built.
    CFWAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent = nullptr,
                              const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CFWAuswertungPresentation() override;
};
