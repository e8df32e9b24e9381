// Plant page of a low-voltage (network station) damage: plant name,
// manufacturer, function and construction type; the construction type is
// preset from the damage's fault location.
#pragma once

#include "damage/canlagebasiswidget.h"

#include <memory>

class CPopupAuswahl;
namespace Ui {
class ui_anlage_ns;
}

class CAnlageNSWidget : public CAnlageBasisWidget {
    Q_OBJECT
public:
    // The damage must not be null; the flag is not used.
    CAnlageNSWidget(CSchaden* aschaden, QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                    Qt::WindowFlags f = Qt::WindowFlags());
    ~CAnlageNSWidget() override;

public slots:
    virtual void herstellerauswahl_slot();
    virtual void anlagennamentext_slot();
    virtual void addhersteller_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void zeige_anlagen_slot();

private:
    void fuelle_aus_schaden(CSchaden* aschaden);

    std::unique_ptr<Ui::ui_anlage_ns> fform;
};
