// The gas evaluation window: the shared window with the gas settings page.
#pragma once

#include "evaluations/cbasisauswertungpresentation.h"

class CGasAuswertungPresentation : public CBasisAuswertungPresentation {
    Q_OBJECT
public:
    // Without a parent there is no settings page and the window is not built.
    CGasAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent = nullptr,
                               const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasAuswertungPresentation() override;
};
