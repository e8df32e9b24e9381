/*
 * A QTableWidget that emits a signal for a released right button before Qt's own handling runs.
 */
#include "foundation/steuer/gui/ctablewidget.h"

#include <QMouseEvent>

CTableWidget::CTableWidget(QWidget* eltern) : QTableWidget(eltern) {}

CTableWidget::~CTableWidget() = default;

void CTableWidget::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::RightButton) emit mouseRelease_signal();
    QTableWidget::mouseReleaseEvent(ereignis);
}
