// Customer occurrence page (customer version 29, page B only): the customer's
// extra occurrence fields, written straight into the fault.
#pragma once

#include "zevav/entry/stoerungseintritt_energiequessa_form.h"

#include "foundation/widgets/cwidget.h"

#include <QDateTime>

class CDatumLineEdit2;
class CStoerung;
class CZeitVDN;

class CStoerungseintritt_EnergieQuessa : public CWidget {
    Q_OBJECT
public:
    CStoerungseintritt_EnergieQuessa(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned); null changes nothing.
    virtual void setze_stoerung(CStoerung* astoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }

    CStoerungseintritt_EnergieQuessaForm form;

public slots:
    virtual void teilnetzeSlot();
    virtual void netztrennungenSlot();
    virtual void personenbeteidigungSlot();
    virtual void erdschlussortungSlot();
    virtual void dauerSlot(const QDateTime& azeit);
    virtual void erdschlussdauerSlot(const QDateTime& azeit);
    virtual void KE1Slot();
    virtual void KE2Slot();
    virtual void KE3Slot();
    virtual void KE4Slot();

protected:
    void richte_ein();
    // The editor's time of day on the date of the fault begin (or of its
    // first entry when the begin is no valid time).
    CZeitVDN zeit_am_stoerungstag(const CDatumLineEdit2* feld) const;

    CStoerung* fstoerung = nullptr;
    // True while setze_stoerung fills the widgets: the slots write nothing.
    bool fladend = false;
};
