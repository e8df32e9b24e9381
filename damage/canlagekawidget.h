// Plant page of a cable damage: plant name and type of the cable
// installation, and the list of cable installations of earlier damages.
#pragma once

#include "damage/canlagebasiswidget.h"

#include <memory>

class CPopupAuswahl;
namespace Ui {
class ui_anlage_ka;
}

class CAnlageKAWidget : public CAnlageBasisWidget {
    Q_OBJECT
public:
    // The damage must not be null; the flag is not used.
    CAnlageKAWidget(CSchaden* aschaden, QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                    Qt::WindowFlags f = Qt::WindowFlags());
    ~CAnlageKAWidget() override;

public slots:
    virtual void anlagennamentext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void zeige_anlagen_slot();

private:
    void fuelle_aus_schaden(CSchaden* aschaden);

    std::unique_ptr<Ui::ui_anlage_ka> fform;
};
