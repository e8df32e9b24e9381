/*
 * Checks that holding down the up button of the spin box steps once without its timer and
 * repeatedly with it, using simulated mouse events and counting value changes.
 */
#include "asset/cspinbox.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace {

class CTestSpinBox : public CSpinBox {
public:
    // initStyleOption is protected in QSpinBox, hence the subclass. Asking the style finds the
    // button under any widget style.
    QPoint hoch_knopf() const
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this).center();
    }
};

// Holds the up button for a while: with the timer the step repeats.
int schritte_beim_halten(bool timer_aktiv)
{
    CTestSpinBox box;
    box.setRange(0, 1000);
    box.resize(120, 30);
    box.setze_timer_aktiv(timer_aktiv);
    box.show();
    QSignalSpy spy(&box, qOverload<int>(&QSpinBox::valueChanged));
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, box.hoch_knopf());
    QTest::qWait(1000);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, box.hoch_knopf());
    return spy.count();
}

}  // namespace

TEST(SpinBox, OhneTimerEinSchrittBeimHalten)
{
    EXPECT_EQ(schritte_beim_halten(false), 1);
    EXPECT_GT(schritte_beim_halten(true), 1);
}
