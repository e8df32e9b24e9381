#include "asset/ergebnisse/cqchartview.h"

#include <QMouseEvent>
#include <QtCharts/QChart>

using namespace QtCharts;

CQChartView::CQChartView(QChart* chart, QWidget* parent) : CQChartView1(chart, parent) {}

CQChartView::CQChartView(QWidget* parent) : CQChartView1(parent) {}

void CQChartView::setze_diagramm(QChart* chart) { setze_chart(chart); }

void CQChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // Before the release is handled: a legend click asks for the button.
    fletzte_taste = event->button();
    QChartView::mouseReleaseEvent(event);
}
