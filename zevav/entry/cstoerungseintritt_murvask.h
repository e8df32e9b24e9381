// Customer occurrence page (customer version 2, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_Murvask : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_Murvask(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    // The groups "Meldung an Holding" and "Fehlbedienung".
    virtual void zeige_holding();
    virtual void verberge_holding();
    virtual void zeige_fehlbedienung();
    virtual void verberge_fehlbedienung();

protected:
    CStoerung* fstoerung = nullptr;
};
