// The browser's busy indicator: nine dots turning while a page loads.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class ChaseWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChaseWidget(QWidget* parent = nullptr, const QPixmap& pixmap = QPixmap(), bool pixmapEnabled = false);

    void setSpinning(bool spinning);
    void setPixmapEnabled(bool enabled);
    QSize sizeHint() const override;

    int dotCount() const;
    // Grey of dot i at the current step: the brightest dot moves one place per tick.
    QColor dotShade(int dot) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int fschritt = 0;
    int fverzoegerung = 100;
    int fwinkelschritt = 40;
    int ftimer_id = -1;
    bool fdreht = false;
    QPixmap fpixmap;
    bool fpixmap_an;
};
