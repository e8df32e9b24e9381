#include "asset/cspinbox.h"

#include <QTimerEvent>

CSpinBox::CSpinBox(QWidget* eltern) : QSpinBox(eltern) {}

CSpinBox::~CSpinBox() = default;

void CSpinBox::timerEvent(QTimerEvent* ereignis)
{
    if (ftimer_aktiv)
        QAbstractSpinBox::timerEvent(ereignis);
    else
        QObject::timerEvent(ereignis);
}
