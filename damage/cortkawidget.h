// Damage-location page "Schadenort" for cable damages: year of
// installation, installation place, function, construction, connector and
// cable type, designation, cable marking and manufacturer. Rows by location
// number 10, 11 and 12; the first damage of a fault location has its cable
// and construction types restricted by the fault location's code.
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_ort_ka;
}

class COrtKAWidget : public CWidget {
    Q_OBJECT
public:
    COrtKAWidget(QWidget* eltern = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~COrtKAWidget() override;

    void blockiere_signale(bool an);
    CSchaden* gib_schaden() const { return fschaden; }

signals:
    void pruefe_daten_signal();

public slots:
    void setze_schaden(CSchaden* aschaden);
    virtual void jahrtext_slot();
    virtual void herstellerauswahl_slot();
    virtual void addhersteller_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    virtual void bezeichnungtext_slot();
    virtual void typtext_slot();

private:
    // The pick lists by the role they edit, in the order they are handed over.
    schadenseite::CSchnittstellenRollen rollen() const;
    // The first damage of a fault location: cable and construction types
    // by the location's code.
    void beschraenke_nach_fehlerort(int nummer);

    std::unique_ptr<Ui::ui_ort_ka> form;
    CSchaden* fschaden = nullptr;
    bool fblockiert = false;
};
