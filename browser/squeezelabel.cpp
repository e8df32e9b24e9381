/*
 * Draws text that is too wide with an ellipsis in its middle, swapping it in just for the paint.
 */
#include "browser/squeezelabel.h"

#include <QFontMetrics>

SqueezeLabel::SqueezeLabel(QWidget* parent) : QLabel(parent) {}

void SqueezeLabel::paintEvent(QPaintEvent* event)
{
    const QFontMetrics masse = fontMetrics();
    if (masse.horizontalAdvance(text()) <= contentsRect().width()) {
        QLabel::paintEvent(event);
        return;
    }
    // Painted elided; the label keeps its whole text.
    const QString ganz = text();
    // Remembered so that a block set by someone else outlasts this paint.
    const bool gesperrt = signalsBlocked();
    blockSignals(true);
    setText(masse.elidedText(ganz, Qt::ElideMiddle, width()));
    QLabel::paintEvent(event);
    setText(ganz);
    blockSignals(gesperrt);
}
