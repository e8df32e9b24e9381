// Form helpers of the regional pages that are not members of the page frame.
#pragma once

#include <QLineEdit>
#include <QString>

namespace regional {

// The pixel limits are minimums: a field keeps room for its widest value.
inline void begrenze(QLineEdit* f, int breite, int hoehe, const QString& muster)
{
    const int text = f->fontMetrics().horizontalAdvance(muster) + 14;
    f->setMaximumSize(qMax(breite, text), qMax(hoehe, f->sizeHint().height()));
    f->setMinimumWidth(text);
}

}  // namespace regional
