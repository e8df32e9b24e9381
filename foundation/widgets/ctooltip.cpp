/*
 * Builds a popup around a single yellow label and fits its size anew whenever the text changes.
 */
#include "foundation/widgets/ctooltip.h"

#include "foundation/widgets/guihilfen.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>

CToolTip::CToolTip(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, Qt::Popup)
{
    (void)flags;
    flayout = new QGridLayout(this);
    flabel = new QLabel(this);
    flabel->setAutoFillBackground(true);
    setze_hintergrundfarbe(flabel, QColor(255, 255, 127));
    flayout->addWidget(flabel, 0, 0);
    resize(minimumSizeHint());
}

CToolTip::~CToolTip() = default;

void CToolTip::setze_text(const CQString& text)
{
    flabel->setText(text);
    // Final size before the owner places the popup by its height.
    ensurePolished();
    // A layout normally recalculates in a later pass of the event loop; activating it now makes
    // minimumSizeHint reflect the new text.
    flayout->activate();
    resize(minimumSizeHint());
}

QString CToolTip::gib_text() const
{
    return flabel->text();
}
