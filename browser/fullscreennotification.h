// The notice over a page in full screen: "Press ESC to quit!", fading out
// after five seconds.
#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;

class FullScreenNotification : public QWidget {
    Q_OBJECT
public:
    // parent: the full-screen view; the notice is its own window over it.
    explicit FullScreenNotification(QWidget* parent);

    void showNotice();

public slots:
    void fadeOut();
    void fadeOutFinished();

private:
    int berechne_x() const;

    QLabel* fmessage = nullptr;
    QPropertyAnimation* fanimation = nullptr;
    int fbreite = 400;
    int fhoehe = 80;
    int fx = 0;
    int fy = 80;
};
