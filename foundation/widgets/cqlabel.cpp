/*
 * Builds either an unnamed text label or an empty one that findChild can locate.
 */
#include "foundation/widgets/cqlabel.h"

CQLabel::CQLabel(const QString& text, QWidget* eltern) : QLabel(text, eltern) {}

CQLabel::CQLabel(QWidget* eltern, const CQString& name) : QLabel(eltern), fname(name)
{
    setObjectName(name);
}

CQLabel::~CQLabel() = default;
