#include "foundation/shell/cqlistview.h"

#include <QMouseEvent>

CQListView::CQListView(QWidget* parent) : QListView(parent)
{
    connect(this, &QAbstractItemView::pressed, this, &CQListView::PitemPressed);
}

void CQListView::PitemPressed(const QModelIndex& index)
{
    if (index.isValid())
        fletzter_index = index;
}

void CQListView::mousePressEvent(QMouseEvent* ereignis)
{
    frechte_maustaste = ereignis->button() == Qt::RightButton;
    QAbstractItemView::mousePressEvent(ereignis);
}

void CQListView::mouseReleaseEvent(QMouseEvent* ereignis)
{
    frechte_maustaste = ereignis->button() == Qt::RightButton;
    QListView::mouseReleaseEvent(ereignis);
    if (frechtsklick_klickt && fletzter_index.isValid() && frechte_maustaste)
        emit clicked(fletzter_index);
}
