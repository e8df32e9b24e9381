/*
 * Keeps the name, sets it as object name unless empty, and calls lass_texte_wachsen on itself.
 */
#include "foundation/widgets/cwidget.h"

#include "foundation/widgets/textplatz.h"

CWidget::CWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : QWidget(eltern, flags), fname(name)
{
    if (!name.isEmpty()) setObjectName(name);
    lass_texte_wachsen(this);
}

CWidget::~CWidget() = default;
