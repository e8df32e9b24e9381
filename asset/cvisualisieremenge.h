// Bar chart of one quantity record per construction year, with a one-row
// table naming the record, a context menu (report year, operator, object
// type) switching to another record, horizontal zoom, and output of the
// chart as an image and of its values as CSV.
#pragma once

#include "asset/cbasismengekey.h"
#include "asset/cmengeobject.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>
#include <QtCharts/QChartView>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class CQMdiSubWindow;
class CTableWidget;
class QAction;
class QHBoxLayout;

namespace QtCharts {
class QBarSet;
class QChart;
}  // namespace QtCharts

namespace Ui {
class ui_MengeVisualisieren;
}

// Chart view with key zoom and scrolling and a rubber band.
class CQChartView1 : public QtCharts::QChartView {
    Q_OBJECT
public:
    CQChartView1(QtCharts::QChart* chart, QWidget* parent);
    explicit CQChartView1(QWidget* parent);
    void setze_chart(QtCharts::QChart* chart);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class CVisualisiereMenge : public CWidget {
    Q_OBJECT
public:
    CVisualisiereMenge(QWidget* parent, const CQString& name, int id);
    ~CVisualisiereMenge() override;

    void zeige_fenster();
    // Renders the chart view into an image file (format by extension).
    bool schreibe_bild(const QString& datei);
    // The charted values as CSV; empty on success, else the error text.
    CQString schreibe_csv(const QString& datei);

    const QStringList& gib_kategorien() const { return fkategorien; }
    QList<double> gib_werte() const;
    QtCharts::QChart* gib_chart() const { return fchart; }
    CQChartView1* gib_ansicht() const { return fansicht; }
    CTableWidget* gib_tabelle() const { return ftabelle; }
    const CMengeObject& gib_objekt() const { return fobjekt; }
    CQMdiSubWindow* gib_mdi_fenster() const { return fmdi_fenster; }

public slots:
    void SlotmouseReleaseEvent();
    void Slot_Hover(QAction* action);
    void Slot_Zeige(QAction* action);
    void zoomin_slot();
    void zoomout_slot();
    void reset_slot();
    void info_slot(bool status, int index, QtCharts::QBarSet* barset);
    void line_slot(QPointF point, bool status);
    void KurveSpeichern();
    void Slot_CSV();

private slots:
    void display1();

private:
    void blockiere_signale(bool an);
    void einrichten();
    void fuelle_tabelle();
    void baue_diagramm();
    void baue_ansicht();
    void neues_diagramm();
    // The values above 0 per construction year, read anew.
    std::map<uint32_t, double> positive_werte();

    std::unique_ptr<Ui::ui_MengeVisualisieren> form;
    CQMdiSubWindow* fmdi_fenster = nullptr;
    CTableWidget* ftabelle = nullptr;
    QStringList fspalten;
    bool fspannungsebene = false;
    QHBoxLayout* flayout = nullptr;
    CQChartView1* fansicht = nullptr;
    QtCharts::QChart* fchart = nullptr;
    QStringList fkategorien;
    int fid = -1;
    CMengeObject fobjekt;
    std::map<QAction*, CBasisMengeKey> fobjekteintraege;
    std::map<QAction*, std::pair<uint32_t, CQString>> fmenueeintraege;
};
