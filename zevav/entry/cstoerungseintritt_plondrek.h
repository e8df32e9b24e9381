// Customer occurrence page (customer version 36, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "zevav/entry/stoerungseintritt_plondrek_form.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CStoerungseintritt_PLONDREK : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_PLONDREK(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    // Mode, visibility and values from the fault shown; again after each
    // change of the fault cause (aktualisiere_nach_anlass does the same).
    virtual void aktualisiere_anzeige();
    virtual void aktualisiere_nach_anlass();
    CStoerung* gib_stoerung() const { return fstoerung; }
    // The first cause is of category P: announcement instead of report.
    bool ist_bekanntgabe() const;

    CStoerungseintritt_PLONDREKForm form;

public slots:
    virtual void meldung_amSlot(bool avalid);
    virtual void meldung_durchSlot();
    virtual void KontaktinfoSlot();
    virtual void SchaltkommandostelleSlot();
    virtual void VerantwortlicherSlot();

protected:
    void richte_ein();

    CStoerung* fstoerung = nullptr;
    // True while the widgets are filled from the fault: the slots write
    // nothing.
    bool fladend = false;
};
