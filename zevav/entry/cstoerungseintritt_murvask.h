// Customer occurrence page (customer version 2, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "zevav/entry/stoerungseintritt_murvask_form.h"

#include "foundation/widgets/cwidget.h"

#include <functional>

class CStoerung;
class QCheckBox;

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
    CStoerung* gib_stoerung() const { return fstoerung; }

    CStoerungseintritt_MurvaskForm form;

public slots:
    virtual void MeldungHoldingJaSlot();
    virtual void MeldungHoldingNeinSlot();
    virtual void ZwangslageHoldingJaSlot();
    virtual void ZwangslageHoldingNeinSlot();
    virtual void Fehlbedienung_LeitstelleSlot();
    virtual void Fehlbedienung_OrtSlot();
    virtual void Fehlbedienung_KundeSlot();
    virtual void Fehlbedienung_MurvaskSlot();
    virtual void Fehlbedienung_TextSlot();

protected:
    void richte_ein();
    // One box of a yes/no pair changed: stores the answer (1 yes, 0 no) and
    // gives the other box the opposite state.
    void beantworte(QCheckBox* eigene, QCheckBox* andere, bool ist_ja, const std::function<void(int)>& speichere);
    void pruefe();

    CStoerung* fstoerung = nullptr;
    // True while setze_stoerung fills the widgets: the slots write nothing.
    bool fladend = false;
};
