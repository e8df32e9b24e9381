// Label of a table cell.
#pragma once

#include <QLabel>

class CTabLabel : public QLabel {
    Q_OBJECT
public:
    explicit CTabLabel(QWidget* eltern = nullptr);
    ~CTabLabel() override;
};
