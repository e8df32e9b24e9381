/*
 * Builds the named button; while it is fixed, setze_aktiv changes nothing, though a direct call of
 * setEnabled still works.
 */
#include "foundation/widgets/cpushbutton.h"

CPushButton::CPushButton(const QString& text, QWidget* eltern, const CQString& name)
    : QPushButton(text, eltern), fname(name)
{
}

CPushButton::CPushButton(QWidget* eltern, const CQString& name) : QPushButton(eltern), fname(name) {}

CPushButton::~CPushButton() = default;

void CPushButton::setze_aktiv(bool an)
{
    if (!ffest) setEnabled(an);
}
