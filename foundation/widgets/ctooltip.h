// Small yellow popup with a message next to an input field.
#pragma once

#include "foundation/widgets/cwidget.h"

class QGridLayout;
class QLabel;

class CToolTip : public CWidget {
    Q_OBJECT
public:
    // The flags are ignored: always a popup.
    explicit CToolTip(QWidget* eltern = nullptr, const CQString& name = CQString(),
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CToolTip() override;

    void setze_text(const CQString& text);
    QString gib_text() const;

private:
    QGridLayout* flayout;
    QLabel* flabel;
};
