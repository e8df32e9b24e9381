// The handle through which the later result of a begin or end notification
// mail reaches the status label of the page that sent it. The widget is
// guarded: a page closed before the answer arrives gets no text.
#pragma once

#include "foundation/core/cbasis.h"

#include <QPointer>
#include <QWidget>

class CSSGasInterface : public CObjekt {
public:
    explicit CSSGasInterface(QWidget* statuswidget) : fstatuswidget(statuswidget) {}
    ~CSSGasInterface() override;
    ORV_KLASSE

    // Null once the widget is gone.
    QWidget* gib_statuswidget() const { return fstatuswidget.data(); }
    void ausgabe(std::ostream& os) const override;

private:
    QPointer<QWidget> fstatuswidget;
};
