/*
 * Sets size, colour, font and text of labels that several form pages share. The functions keep no
 * state and change just the widget passed in, which must not be null.
 */
#include "zevav/master/bestandsseiten_hilfen.h"

#include "zevav/app/hauptfenster_haken.h"

#include "foundation/widgets/guihilfen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace bestandsseiten {

void richte_vorjahresfeld_ein(QLabel* label)
{
    label->setMinimumSize(60, 20);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(0);
    label->setAlignment(Qt::AlignCenter);
    // the read-only colour is its background
    label->setAutoFillBackground(true);
}

void setze_vorjahresaussehen(QWidget* label)
{
    setze_standardhintergrund(label, QPalette::Button);
    if (ist_windows_theme()) label->setEnabled(false);
}

void setze_mehrzeilig(QLabel* label, const QString& text)
{
    label->setText(text);
    const int zeilen = text.count(QLatin1Char('\n')) + 1;
    // Three lines at a font height of 15 give 45. A single line resets the minimum to 0, which
    // also drops the 20 from richte_vorjahresfeld_ein.
    label->setMinimumHeight(zeilen > 1 ? label->fontMetrics().height() * zeilen : 0);
}

void mache_fett(QWidget* widget)
{
    QFont schrift = widget->font();
    schrift.setBold(true);
    widget->setFont(schrift);
}

}  // namespace bestandsseiten
