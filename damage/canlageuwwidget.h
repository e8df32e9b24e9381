// Plant page of a substation damage: plant name, manufacturer,
// construction type (preset from the damage's fault location) and the
// numbers of busbars, line bays and other bays.
#pragma once

#include "damage/canlagebasiswidget.h"

#include <memory>

class CPopupAuswahl;
class QIntValidator;
namespace Ui {
class ui_anlage_uw;
}

class CAnlageUWWidget : public CAnlageBasisWidget {
    Q_OBJECT
public:
    // The damage must not be null; the flag is not used.
    CAnlageUWWidget(CSchaden* aschaden, QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                    Qt::WindowFlags f = Qt::WindowFlags());
    ~CAnlageUWWidget() override;

public slots:
    virtual void herstellerauswahl_slot();
    virtual void anlagennamentext_slot();
    virtual void sstext_slot();
    virtual void ltgfeldtext_slot();
    virtual void sonstfeldtext_slot();
    virtual void addhersteller_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void zeige_anlagen_slot();

private:
    void fuelle_aus_schaden(CSchaden* aschaden);

    std::unique_ptr<Ui::ui_anlage_uw> fform;
    QIntValidator* fzahlvalidator = nullptr;
};
