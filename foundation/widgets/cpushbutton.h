// Push button that carries a name text and can be fixed in its enabled
// state.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QPushButton>

class CPushButton : public QPushButton {
public:
    CPushButton(const QString& text, QWidget* eltern, const CQString& name);
    CPushButton(QWidget* eltern, const CQString& name);
    ~CPushButton() override;

    // Enables or disables the button unless it is fixed.
    void setze_aktiv(bool an);
    void setze_fest(bool fest) { ffest = fest; }
    bool ist_fest() const { return ffest; }

    CQString fname;

private:
    bool ffest = false;
};
