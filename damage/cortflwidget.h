// Damage-location page "Schadenort" for overhead-line damages: year of
// construction, function, drive, pole, suspension and insulator type, the
// exact damage location and the manufacturer. Rows by location number
// 13, 15 and 16; every change goes straight into the damage.
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_ort_fl;
}

class COrtFLWidget : public CWidget {
    Q_OBJECT
public:
    COrtFLWidget(QWidget* eltern = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~COrtFLWidget() override;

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

private:
    // The pick lists by the role they edit, in the order they are handed over.
    schadenseite::CSchnittstellenRollen rollen() const;
    std::unique_ptr<Ui::ui_ort_fl> form;
    CSchaden* fschaden = nullptr;
    bool fblockiert = false;
};
