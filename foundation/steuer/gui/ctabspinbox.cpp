/*
 * Ties a spin box to its table cell and fills number cells, turning the marker 99999999 into an
 * empty text or 0.
 */
#include "foundation/steuer/gui/ctabspinbox.h"

#include <QLabel>
#include <QSignalBlocker>

CTabSpinBox::CTabSpinBox(QWidget* eltern, int zeile, int spalte)
    : QSpinBox(eltern), fzeile(zeile), fspalte(spalte)
{
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int wert) { emit wertGeaendert(fzeile, fspalte, wert); });
}

CTabSpinBox::~CTabSpinBox() = default;

void setze_label_zahl(QLabel* label, unsigned int zahl)
{
    if (!label) return;
    label->setText(zahl == 99999999u ? QString() : QString::number(zahl));
}

void setze_spinbox_zahl(QSpinBox* spinbox, int zahl)
{
    if (!spinbox) return;
    // Without the blocker, loading a CTabSpinBox would emit wertGeaendert as if the value had been
    // edited.
    const QSignalBlocker sperre(spinbox);
    spinbox->setValue(zahl == 99999999 ? 0 : zahl);
}
