// Customer occurrence page (customer version 36, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_PLONDREK : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_PLONDREK(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    // After a change of the fault cause.
    virtual void aktualisiere_anzeige();
    virtual void aktualisiere_nach_anlass();

protected:
    CStoerung* fstoerung = nullptr;
};
