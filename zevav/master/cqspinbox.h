// The named spin box of the inventory pages. Its class name is what the
// form's input switch looks for.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QSpinBox>

class CQSpinBox : public QSpinBox {
    Q_OBJECT
public:
    // The name is also the object name.
    CQSpinBox(QWidget* eltern, const CQString& name);
    ~CQSpinBox() override;

    const CQString& gib_name() const { return fname; }

private:
    CQString fname;
};
