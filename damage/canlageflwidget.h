// Plant page of an overhead-line damage: plant name, year of construction
// and pole material, and the list of overhead lines of earlier damages.
#pragma once

#include "damage/canlagebasiswidget.h"

#include <memory>

class CPopupAuswahl;
class QIntValidator;
namespace Ui {
class ui_anlage_fl;
}

class CAnlageFLWidget : public CAnlageBasisWidget {
    Q_OBJECT
public:
    // The damage must not be null; the flag is not used.
    CAnlageFLWidget(CSchaden* aschaden, QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                    Qt::WindowFlags f = Qt::WindowFlags());
    ~CAnlageFLWidget() override;

public slots:
    virtual void anlagennamentext_slot();
    virtual void jahrtext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void zeige_anlagen_slot();

private:
    void fuelle_aus_schaden(CSchaden* aschaden);

    std::unique_ptr<Ui::ui_anlage_fl> fform;
    QIntValidator* fjahrvalidator = nullptr;
};
