/*
 * Draws a ring of dots that turns while spinning is on and rests in palette colours otherwise.
 * Switching it on starts a timer whose ticks advance a step counter and request a repaint;
 * painting derives the dots' greys from that counter. An enabled, non-null pixmap replaces the
 * ring.
 */
#include "browser/chasewidget.h"

#include <QApplication>
#include <QPainter>
#include <QTimerEvent>

ChaseWidget::ChaseWidget(QWidget* parent, const QPixmap& pixmap, bool pixmapEnabled)
    : QWidget(parent), fpixmap(pixmap), fpixmap_an(pixmapEnabled)
{
}

void ChaseWidget::setSpinning(bool spinning)
{
    // A repeated call with the same state must not restart the animation at step 0.
    if (spinning == fdreht) return;
    fdreht = spinning;
    if (ftimer_id != -1) {
        killTimer(ftimer_id);
        ftimer_id = -1;
    }
    if (fdreht) {
        fschritt = 0;
        ftimer_id = startTimer(fverzoegerung, Qt::CoarseTimer);
    }
    update();
}

void ChaseWidget::setPixmapEnabled(bool enabled)
{
    fpixmap_an = enabled;
}

QSize ChaseWidget::sizeHint() const
{
    return QSize(32, 32);
}

int ChaseWidget::dotCount() const
{
    return 360 / fwinkelschritt;
}

QColor ChaseWidget::dotShade(int dot) const
{
    const int anzahl = dotCount();
    const int n = (dot + fschritt) % anzahl;
    // With nine dots the shades fall by 28, from 255 at n = 0 to 31 at n = 8.
    const int grau = qMax(0, 255 - (255 / anzahl) * n);
    return QColor(grau, grau, grau, 255);
}

void ChaseWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fpixmap_an && !fpixmap.isNull()) {
        painter.drawPixmap(0, 0, fpixmap);
        return;
    }
    const int ausdehnung = qMin(width() - 8, height() - 8);
    const int abstand = ausdehnung / 4;
    const int punkt = ausdehnung / 4 - 1;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(fdreht ? QPen(Qt::gray) : QPen(palette().dark().color()));
    painter.translate(width() / 2, height() / 2);
    for (int i = 0; i < dotCount(); ++i) {
        // Rotations add up, so each dot sits 40 degrees beyond the last; right-to-left layouts
        // mirror the direction.
        painter.rotate(QApplication::isRightToLeft() ? fwinkelschritt : -fwinkelschritt);
        painter.setBrush(fdreht ? QBrush(dotShade(i)) : palette().window());
        painter.drawEllipse(QRect(abstand, -punkt / 2, punkt, punkt));
    }
}

void ChaseWidget::timerEvent(QTimerEvent* event)
{
    // After a stop the id is -1, which matches no running timer.
    if (event->timerId() == ftimer_id) {
        ++fschritt;
        update();
    }
    QWidget::timerEvent(event);
}
