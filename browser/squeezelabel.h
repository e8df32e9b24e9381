// A label that elides its text in the middle when it does not fit.
#pragma once

#include <QLabel>

class SqueezeLabel : public QLabel {
    Q_OBJECT
public:
    explicit SqueezeLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
