// The result chart view: key zoom and scrolling, the chart following the
// view's size, and the button of the last mouse release.
#include "asset/ergebnisse/cqchartview.h"

#include <QApplication>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

using namespace QtCharts;

namespace {

// Shows a chart with both axes at 0 to 100 in a real view and sends it key, resize and mouse
// events. The tests then read the effect from the axis ranges, the chart geometry or the stored
// button. SetUp() builds a new chart and view for each test, and the loop over the arrow keys
// resets the ranges itself.
class ChartAnsicht : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* reihe = new QLineSeries();
        reihe->append(0, 0);
        reihe->append(100, 100);
        fchart = new QChart();
        fchart->addSeries(reihe);
        // Must follow addSeries(), because the default axes are made from the series present; x()
        // and y() rely on them.
        fchart->createDefaultAxes();
        x()->setRange(0, 100);
        y()->setRange(0, 100);
        fansicht = std::make_unique<CQChartView>(fchart, nullptr);
        fansicht->resize(600, 400);
        fansicht->show();
        // Lets the resize and show events take effect, so that the plot area has its final size
        // before a test reads it.
        QApplication::processEvents();
    }
    QValueAxis* x() const { return qobject_cast<QValueAxis*>(fchart->axes(Qt::Horizontal).first()); }
    QValueAxis* y() const { return qobject_cast<QValueAxis*>(fchart->axes(Qt::Vertical).first()); }

    // A plain pointer, because the view takes ownership of the chart.
    QChart* fchart = nullptr;
    std::unique_ptr<CQChartView> fansicht;
};

TEST_F(ChartAnsicht, PfeiltastenVerschiebenUmZehn)
{
    struct SFall {
        Qt::Key taste;
        int richtung_x;
        int richtung_y;
    };
    for (const SFall& f : {SFall{Qt::Key_Right, 1, 0}, SFall{Qt::Key_Left, -1, 0}, SFall{Qt::Key_Up, 0, 1},
                           SFall{Qt::Key_Down, 0, -1}}) {
        x()->setRange(0, 100);
        y()->setRange(0, 100);
        // Read before the key press as the basis for the expected shift. With a plot area 500
        // pixels wide, Right would move the minimum from 0 to 10 * 100 / 500 = 2.
        const QRectF flaeche = fchart->plotArea();
        QTest::keyClick(fansicht.get(), f.taste);
        // 10 pixels of the plot area in axis units.
        EXPECT_NEAR(x()->min(), f.richtung_x * 10.0 * 100.0 / flaeche.width(), 1e-6) << f.taste;
        EXPECT_NEAR(y()->min(), f.richtung_y * 10.0 * 100.0 / flaeche.height(), 1e-6) << f.taste;
    }
}

TEST_F(ChartAnsicht, PlusUndMinusZoomen)
{
    QTest::keyClick(fansicht.get(), Qt::Key_Plus);
    EXPECT_LT(x()->max() - x()->min(), 100.0);
    // Back to a span of 100, so that Minus is measured from the same start as Plus.
    x()->setRange(0, 100);
    QTest::keyClick(fansicht.get(), Qt::Key_Minus);
    EXPECT_GT(x()->max() - x()->min(), 100.0);
    // Any other key leaves the chart alone.
    x()->setRange(0, 100);
    QTest::keyClick(fansicht.get(), Qt::Key_A);
    EXPECT_DOUBLE_EQ(x()->min(), 0.0);
    EXPECT_DOUBLE_EQ(x()->max(), 100.0);
}

TEST_F(ChartAnsicht, DiagrammFolgtDerGroesse)
{
    fansicht->resize(720, 330);
    QApplication::processEvents();
    EXPECT_EQ(fchart->size(), QSizeF(fansicht->size()));
    // The scene rectangle must match the chart too, otherwise the view could be scrolled away from
    // it.
    EXPECT_EQ(fansicht->sceneRect(), fchart->geometry());
}

TEST_F(ChartAnsicht, LetzteLosgelasseneTaste)
{
    EXPECT_EQ(fansicht->gib_letzte_taste(), Qt::NoButton);
    EXPECT_EQ(fansicht->rubberBand(), QChartView::RectangleRubberBand);
    // Sent to the viewport, which is where a scroll area receives its mouse events. A release
    // without a press is enough to store the button.
    QTest::mouseRelease(fansicht->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(fansicht->gib_letzte_taste(), Qt::MiddleButton);
    // Pins the numeric value for use of the button as an int.
    EXPECT_EQ(static_cast<int>(fansicht->gib_letzte_taste()), 4);
    QTest::mouseRelease(fansicht->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(fansicht->gib_letzte_taste(), Qt::LeftButton);

    // A view made empty gets its chart and rubber band later.
    CQChartView leer(nullptr);
    auto* chart = new QChart();
    leer.setze_diagramm(chart);
    EXPECT_EQ(leer.chart(), chart);
    EXPECT_EQ(leer.rubberBand(), QChartView::RectangleRubberBand);
}

}  // namespace
