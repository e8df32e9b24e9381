// Damage-location page "Schadenort" for substation damages: year of
// construction, construction, drive, truck-switchgear and function type,
// rated power in MVA, daily peak load, mean annual utilisation time,
// exact damage location, manufacturer and its designation. Rows by
// location number 1 to 5 (2 and 3 share one page).
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_ort_uw;
}

class COrtUWWidget : public CWidget {
    Q_OBJECT
public:
    COrtUWWidget(QWidget* eltern = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~COrtUWWidget() override;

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
    virtual void jdauer_slot();

private:
    // The pick lists by the role they edit, in the order they are handed over.
    schadenseite::CSchnittstellenRollen rollen() const;
    std::unique_ptr<Ui::ui_ort_uw> form;
    CSchaden* fschaden = nullptr;
    bool fblockiert = false;
};
