// A small window of the asset module that plots draws of the program-wide
// random generator: uniform draws, or normal draws with their frequency
// curve over 100 classes.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "asset/ergebnisse/zufall_ergebnisse.h"
#include "foundation/widgets/cwidget.h"

#include <cstdint>
#include <memory>

class CDynInfoBasis;
class COVmisc;
class CPopupAuswahl;
class CQChartView;
class CQMdiSubWindow;
class CVDNmisc;
class QHBoxLayout;
class QSpinBox;

namespace QtCharts {
class QChart;
}

namespace Ui {
class ui_ErgebnisAuswertung;
}


class CTesteZufall : public CWidget {
    Q_OBJECT
public:
    // The asset module passes the name "zufall".
    CTesteZufall(COVmisc* amisc, CVDNmisc* avdnmisc, QWidget* parent, const CQString& name);
    ~CTesteZufall() override;

    void zeige_im_fenster();
    void initialisiere();

    QtCharts::QChart* gib_chart() const { return fchart; }
    QSpinBox* gib_anzahl_box() const { return fanzahlbox; }
    Ui::ui_ErgebnisAuswertung& gib_form() { return *form; }

public slots:
    void reset_slot();
    void anzahl_geandert_slot(int aanzahl);
    void auswertung_geandert_slot(CPopupAuswahl* aauswahl);
    void display1();

private:
    void gleichverteilung();
    void normalverteilung();
    void zeige_chart(QtCharts::QChart* neu);

    std::unique_ptr<Ui::ui_ErgebnisAuswertung> form;
    int32_t fanzahl = 1000;
    CQMdiSubWindow* ffenster = nullptr;
    QHBoxLayout* flayout = nullptr;
    CQChartView* fchartansicht = nullptr;
    QtCharts::QChart* fchart = nullptr;
    QSpinBox* fanzahlbox = nullptr;
    std::unique_ptr<CDynInfoBasis> fkatalog;
};
