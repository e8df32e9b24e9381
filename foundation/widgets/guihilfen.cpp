/*
 * Sounds a beep through a replaceable function and recolours widgets by style sheet or palette.
 * The switch and the sound function are function-local statics, created on first use, so start-up
 * order does not matter. Only the switch is atomic; the sound function is exchanged without a
 * lock.
 */
#include "foundation/widgets/guihilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <atomic>
#include <functional>
#include <utility>

namespace {
std::atomic<bool>& signalton_schalter()
{
    static std::atomic<bool> an{true};
    return an;
}

std::function<void()>& signalton_ausgabe()
{
    static std::function<void()> ausgabe;
    return ausgabe;
}
}  // namespace

void signalton()
{
    if (!signalton_schalter().load()) return;
    if (signalton_ausgabe()) signalton_ausgabe()();
    else QApplication::beep();
}

std::function<void()> setze_signalton_ausgabe(std::function<void()> ausgabe)
{
    std::function<void()> vorher = signalton_ausgabe();
    signalton_ausgabe() = std::move(ausgabe);
    return vorher;
}

void setze_signalton_an(bool an)
{
    signalton_schalter().store(an);
}

bool ist_signalton_an()
{
    return signalton_schalter().load();
}

void setze_hintergrundfarbe(QWidget* widget, const QColor& farbe)
{
    if (!widget) return;
    if (qobject_cast<QAbstractButton*>(widget)) {
        widget->setStyleSheet(QStringLiteral("background-color: %1").arg(farbe.name()));
        return;
    }
    // Starting from the widget's own palette keeps the colours set for its other roles.
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), farbe);
    widget->setPalette(palette);
}

void setze_basisfarbe(QWidget* widget, const QColor& farbe)
{
    if (!widget) return;
    // Starting from a default palette drops colours set on the widget earlier, so call this before
    // adding others.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, farbe);
    widget->setPalette(palette);
}

void setze_standardhintergrund(QWidget* widget, int rolle)
{
    if (!widget) return;
    QPalette palette;
    // The number is cast unchecked, so callers must pass a valid QPalette::ColorRole.
    palette.setColor(widget->backgroundRole(), palette.color(static_cast<QPalette::ColorRole>(rolle)));
    widget->setPalette(palette);
}
