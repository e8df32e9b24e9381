#include "foundation/widgets/cdialog.h"

#include "foundation/widgets/textplatz.h"

CDialog::CDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : QDialog(eltern, flags), fname(name)
{
    lass_texte_wachsen(this);
}

CDialog::CDialog(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags)
    : QDialog(eltern, flags), fname(name)
{
    setModal(modal);
    lass_texte_wachsen(this);
}

CDialog::~CDialog() = default;
