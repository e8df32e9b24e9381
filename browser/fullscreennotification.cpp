/*
 * Shows a short notice centred over the parent view and fades it out again. showNotice starts two
 * timers at once, one placing and raising the window after 300 ms, the other starting fadeOut
 * after 5000 ms; the end of the animation then leads to fadeOutFinished, which hides the window.
 */
#include "browser/fullscreennotification.h"

#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

FullScreenNotification::FullScreenNotification(QWidget* parent)
    : QWidget(parent), fmessage(new QLabel(this)), fanimation(new QPropertyAnimation(this, "windowOpacity", this))
{
    fx = berechne_x();
    setVisible(false);
    setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    auto* layout = new QGridLayout(this);
    fmessage->setText(tr("You are now in fullscreen mode. Press ESC to quit!"));
    layout->addWidget(fmessage, 0, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    setGeometry(fx, fy, fbreite, fhoehe);
    setStyleSheet(QStringLiteral("background-color: white;        color: black;"));
    connect(fanimation, &QPropertyAnimation::finished, this, &FullScreenNotification::fadeOutFinished);
}

int FullScreenNotification::berechne_x() const
{
    const int breite = parentWidget() ? parentWidget()->geometry().width() : 0;
    // A parent 1920 wide gives (1920 - 400) / 2 = 760; without a parent the result is -200.
    return (breite - fbreite) / 2;
}

void FullScreenNotification::showNotice()
{
    setWindowOpacity(1.0);
    QTimer::singleShot(300, this, [this] {
        fx = berechne_x();
        // The ToolTip flag makes this a top-level window, so its position must be in global
        // coordinates.
        move(parentWidget() ? parentWidget()->mapToGlobal(QPoint(fx, fy)) : QPoint(fx, fy));
        show();
        raise();
    });
    QTimer::singleShot(5000, this, &FullScreenNotification::fadeOut);
}

void FullScreenNotification::fadeOut()
{
    fanimation->setDuration(800);
    fanimation->setStartValue(1.0);
    fanimation->setEndValue(0.0);
    fanimation->setEasingCurve(QEasingCurve::OutQuad);
    fanimation->start();
}

void FullScreenNotification::fadeOutFinished()
{
    hide();
    fanimation->stop();
    setWindowOpacity(1.0);
}
