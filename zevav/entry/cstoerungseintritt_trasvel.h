// Customer occurrence page (customer version 10, pages A and B): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "zevav/entry/stoerungseintritt_trasvel_form.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_Trasvel : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_Trasvel(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }

    CStoerungseintritt_TrasvelForm form;

public slots:
    virtual void ausgefmwSlot();
    virtual void auftragstextSlot();
    virtual void auftragsartSlot();

protected:
    void richte_ein();

    CStoerung* fstoerung = nullptr;
    // True while setze_stoerung fills the widgets: the slots write nothing.
    bool fladend = false;
};
