// Page "Schadensbeschreibung" of capture scheme C: position in the station
// (third character of the location code), exact damage location,
// occasion, cause, rated power, construction, function and drive type,
// year of construction and whether it is estimated. Which fields show and
// which group each list offers follows from the location and position.
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/widgets/cwidget.h"

#include <memory>

class CPopupAuswahl;
class CSchaden;
namespace Ui {
class ui_schemac;
}

class CSchemaCWidget : public CWidget {
    Q_OBJECT
public:
    CSchemaCWidget(QWidget* eltern = nullptr, const char* name = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSchemaCWidget() override;

    void setze_schaden(CSchaden* aschaden);
    // Empties construction, drive and function type; with mit_ort also the
    // exact damage location and the position. Emits pruefe_daten_signal.
    void loesche_auswahlen(bool mit_ort);
    // Shows the fields and groups of the damage's location and position.
    void aktualisiere_felder();
    void blockiere_signale(bool an);
    CSchaden* gib_schaden() const { return fschaden; }

signals:
    void pruefe_daten_signal();

public slots:
    void jahrtext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void sr_slot();
    void schaetzung_slot(bool aw);

private:
    // The pick lists by the role they edit, in the order they are handed over.
    schadenseite::CSchnittstellenRollen rollen() const;
    std::unique_ptr<Ui::ui_schemac> form;
    bool fblockiert = false;
    CSchaden* fschaden = nullptr;
};
