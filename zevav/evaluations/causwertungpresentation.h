// The electricity evaluation window: the shared window with the electricity
// settings page.
#pragma once

#include "evaluations/cbasisauswertungpresentation.h"

class CAuswertungPresentation : public CBasisAuswertungPresentation {
    Q_OBJECT
public:
    // Without a parent there is no settings page and the window is not built.
    CAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent = nullptr,
                            const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAuswertungPresentation() override;
};
