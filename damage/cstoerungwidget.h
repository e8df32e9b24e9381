// Fault page ("Störung") of the damage form: operating condition at the
// failure, the measure that could detect the damage, the kind of outage and
// the outage duration, typed or worked out in the duration calculator.
// Taken over from the fault location for its first damage.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_stoerung;
}

class CStoerungWidget : public CWidget {
    Q_OBJECT
public:
    // The int is not used.
    explicit CStoerungWidget(QWidget* parent = nullptr, const char* name = nullptr, int = 0,
                             Qt::WindowFlags f = Qt::WindowFlags());
    ~CStoerungWidget() override;

    void blockiere_signale(bool blockieren);

signals:
    void pruefe_daten_signal();

public slots:
    // Shows the damage and takes over from its fault location; emits
    // nothing.
    void setze_schaden(CSchaden* aschaden);
    virtual void dauerChanged_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void DauerBerechnenSlot();

private:
    void uebernimm_vom_fehlerort();

    std::unique_ptr<Ui::ui_stoerung> fform;
    bool fsignale_blockiert = false;
    CSchaden* fschaden = nullptr;
};
