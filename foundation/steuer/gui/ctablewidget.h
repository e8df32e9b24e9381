// Table widget of the control-data dialogs and of list views: reports the
// release of the right mouse button.
#pragma once

#include <QTableWidget>

class CTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit CTableWidget(QWidget* eltern = nullptr);
    ~CTableWidget() override;

signals:
    void mouseRelease_signal();

protected:
    // Right button: the signal first; then the standard handling.
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};
