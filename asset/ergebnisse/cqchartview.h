// The chart view of the asset result windows: key zoom and scrolling, the
// chart filling the view, rectangle rubber-band zoom, and the button of the
// last mouse release over it (the drill-down chart reads it).
#pragma once

#include "asset/cvisualisieremenge.h"

#include <Qt>

class QMouseEvent;

namespace QtCharts {
class QChart;
}

class CQChartView : public CQChartView1 {
    Q_OBJECT
public:
    CQChartView(QtCharts::QChart* chart, QWidget* parent);
    explicit CQChartView(QWidget* parent);

    // Shows the chart with the rectangle rubber band.
    void setze_diagramm(QtCharts::QChart* chart);

    // 0 until the first release.
    Qt::MouseButton gib_letzte_taste() const { return fletzte_taste; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::MouseButton fletzte_taste = Qt::NoButton;
};
