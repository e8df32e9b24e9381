#include "foundation/widgets/cwidget.h"

CWidget::CWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : QWidget(eltern, flags), fname(name)
{
    if (!name.isEmpty()) setObjectName(name);
}

CWidget::~CWidget() = default;
