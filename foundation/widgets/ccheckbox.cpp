#include "foundation/widgets/ccheckbox.h"

CCheckBox::CCheckBox(const QString& text, QWidget* eltern, const char* name)
    : QCheckBox(text, eltern), fname(name != nullptr ? CQString(name) : CQString())
{
    connect(this, &QCheckBox::stateChanged, this, &CCheckBox::slot_stat);
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::slot_stat(int /*astate*/) { emit state_Changed(this); }
