// A tab widget that carries its name as Qt object name.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QTabWidget>

class CQTabWidget : public QTabWidget {
    Q_OBJECT
public:
    CQTabWidget(QWidget* eltern, const CQString& name);
    ~CQTabWidget() override;

    const CQString& gib_name() const { return fname; }

private:
    CQString fname;
};
