// Detail form of a gas fault at a pressure regulating and metering plant:
// the components that caused the fault, each ticked straight into the
// fault record.
#pragma once

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/forms/gas_seiten.h"

#include "foundation/widgets/cwidget.h"

class QCheckBox;

class CGasDruckregelMess_widget : public CWidget, public CGasAnlagendetail {
    Q_OBJECT
public:
    // The bool is not used.
    CGasDruckregelMess_widget(QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                              Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasDruckregelMess_widget() override;

    QWidget* gib_widget() override { return this; }
    // Shows the record; the code "21", "22" or "23" shows the regulator or
    // the metering line or both.
    void setze_stoerung(CGasStoerung* stoerung) override;
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QCheckBox *fdruckregekgeraetcB = nullptr, *fmessstreckecB = nullptr, *ffiltercB = nullptr,
              *fvorwaermercB = nullptr, *fsicherheitcB = nullptr, *fabsperrcB = nullptr, *felektrikcB = nullptr,
              *fausblaesercB = nullptr;

public slots:
    virtual void regel_slot(bool wert);
    virtual void mess_slot(bool wert);
    virtual void filter_slot(bool wert);
    virtual void vorw_slot(bool wert);
    virtual void sicher_slot(bool wert);
    virtual void absperr_slot(bool wert);
    virtual void elektrik_slot(bool wert);
    virtual void ausbl_slot(bool wert);

private:
    void blockiere_signale(bool ablockSignals);

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    std::vector<SGasKomponente> fboxen;
};
