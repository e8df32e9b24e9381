// Customer occurrence page (customer version 3, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "zevav/entry/stoerungseintritt_droenmel_form.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_DROENMEL : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_DROENMEL(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }
    // Hides the three rows (a fault without any of the values).
    void verberge_felder();

    CStoerungseintritt_DROENMELForm form;

public slots:
    virtual void fortimpedanzSlot();
    virtual void anzahl_aweSlot();
    virtual void anzahl_ausloesungenSlot();

protected:
    void richte_ein();
    void zeige_felder(bool sichtbar);

    CStoerung* fstoerung = nullptr;
    // True while setze_stoerung fills the widgets: the slots write nothing.
    bool fladend = false;
};
