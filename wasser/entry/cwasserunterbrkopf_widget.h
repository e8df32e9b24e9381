// The column header above the stage rows of a water fault.
#pragma once

#include <QWidget>

class CWasserUnterbrkopf_widget : public QWidget {
    Q_OBJECT
public:
    explicit CWasserUnterbrkopf_widget(QWidget* eltern = nullptr, const char* name = nullptr,
                                       Qt::WindowFlags flags = Qt::WindowFlags());
};
