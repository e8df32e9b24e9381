// Customer occurrence page (customer version 3, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_DROENMEL : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_DROENMEL(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);

protected:
    CStoerung* fstoerung = nullptr;
};
