/*
 * Keeps the name and sets it as Qt object name.
 */
#include "zevav/app/cqtabwidget.h"

CQTabWidget::CQTabWidget(QWidget* eltern, const CQString& name) : QTabWidget(eltern), fname(name)
{
    setObjectName(name);
}

CQTabWidget::~CQTabWidget() = default;
