#include "foundation/widgets/cdialog.h"

CDialog::CDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : QDialog(eltern, flags), fname(name)
{
}

CDialog::CDialog(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags)
    : QDialog(eltern, flags), fname(name)
{
    setModal(modal);
}

CDialog::~CDialog() = default;
