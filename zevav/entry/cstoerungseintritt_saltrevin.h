// Customer occurrence page (customer version 11, pages A and B): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "zevav/entry/stoerungseintritt_saltrevin_form.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_Saltrevin : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_Saltrevin(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }

    CStoerungseintritt_SaltrevinForm form;

public slots:
    virtual void time_changedSlot(bool avalid);
    virtual void eintreffen_changedSlot(bool avalid);
    virtual void orteSlot();
    virtual void betroffeneorteSlot();
    virtual void fehlertypSlot();

protected:
    void richte_ein();

    CStoerung* fstoerung = nullptr;
    // True while setze_stoerung fills the widgets: the slots write nothing.
    bool fladend = false;
};
