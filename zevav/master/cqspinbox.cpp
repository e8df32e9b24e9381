/*
 * Stores the constructor's name twice, in fname and as Qt's object name.
 */
#include "zevav/master/cqspinbox.h"

CQSpinBox::CQSpinBox(QWidget* eltern, const CQString& name) : QSpinBox(eltern), fname(name)
{
    setObjectName(name);
}

CQSpinBox::~CQSpinBox() = default;
