// Damage-details page "Schaden" of the classic capture scheme: occasion,
// required measure, cause, follow-up event, potential, last and next
// measure with their dates, estimated time to a fault, costs, damaged bays
// (substations) and line height (overhead lines). The first damage of a
// fault location gets keys derived from the fault location and its fault.
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_schaden;
}

class CSchadenWidget : public CWidget {
    Q_OBJECT
public:
    CSchadenWidget(QWidget* eltern = nullptr, const char* name = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    // Takes the interfaces it handed over back from the damage.
    ~CSchadenWidget() override;

    void blockiere_signale(bool an);
    CSchaden* gib_schaden() const { return fschaden; }

signals:
    void pruefe_daten_signal();

public slots:
    void setze_schaden(CSchaden* aschaden);
    virtual void folgeereignistext_slot();
    virtual void anzahlfeldertext_slot();
    virtual void massnahmenkostentext_slot();
    virtual void folgekostentext_slot();
    virtual void hoeheFLtext_slot();
    virtual void letztemassnahmedate_slot();
    virtual void naechstemassnahmedate_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void clearlmdSlot();
    void clearnmdSlot();

private:
    void leite_schluessel_ab();
    // The pick lists by the role they edit, in the order they are handed over.
    schadenseite::CSchnittstellenRollen rollen() const;

    std::unique_ptr<Ui::ui_schaden> form;
    bool fblockiert = false;
    CSchaden* fschaden = nullptr;
};
