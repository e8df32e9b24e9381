// Damage-location page "Schadenort" for damages in low-voltage plants:
// year of construction (of erection and last renovation for location 6),
// construction, drive and function type, switch-fuse combination, daily
// peak load, exact damage location, rated power in kVA, manufacturer and
// its designation. Rows by location number 6 to 9.
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_ort_ns;
}

class COrtNSWidget : public CWidget {
    Q_OBJECT
public:
    COrtNSWidget(QWidget* eltern = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~COrtNSWidget() override;

    void blockiere_signale(bool an);
    CSchaden* gib_schaden() const { return fschaden; }

signals:
    void pruefe_daten_signal();

public slots:
    void setze_schaden(CSchaden* aschaden);
    virtual void jahrtext_slot();
    virtual void herstellerauswahl_slot();
    virtual void addhersteller_slot();
    virtual void bezeichnungtext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    virtual void sr_slot();
    virtual void sanierung_slot();

private:
    // The pick lists by the role they edit, in the order they are handed over.
    schadenseite::CSchnittstellenRollen rollen() const;
    std::unique_ptr<Ui::ui_ort_ns> form;
    CSchaden* fschaden = nullptr;
    bool fblockiert = false;
};
