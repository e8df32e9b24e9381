// The drill-down chart: bars from records with switching through the legend
// and its menu, pies leading from slice to series, curves switched between
// all and one with their y range and highlight, and the hover texts.
#include "asset/ergebnisse/drilldownchart.h"

#include "asset/ergebnisse/cqchartview.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace QtCharts;

namespace {

// Labels of the bar sets the chart shows now, in order.
QStringList gezeigte_saetze(const QChart& chart)
{
    QStringList namen;
    for (QAbstractSeries* s : chart.series()) {
        if (auto* b = qobject_cast<QAbstractBarSeries*>(s)) {
            for (QBarSet* set : b->barSets())
                namen << set->label();
        }
    }
    return namen;
}

// Gives the first marker whose label is exactly text, or null when there is none; a later marker
// with the same label cannot be reached this way. Qt drops the markers of a series that leaves the
// chart, so look the marker up again after a switch instead of keeping the pointer.
QLegendMarker* marker_mit_text(const QChart& chart, const QString& text)
{
    for (QLegendMarker* m : chart.legend()->markers()) {
        if (m->label() == text)
            return m;
    }
    return nullptr;
}

// Clicks the marker as the legend does and lets the deferred drill-down run.
void klicke(const QChart& chart, const QString& text)
{
    QLegendMarker* m = marker_mit_text(chart, text);
    ASSERT_NE(m, nullptr) << text.toStdString();
    emit m->clicked();
    QCoreApplication::processEvents();
}

// Clicks the marker, reads the entries of the pop-up menu it opens and
// chooses wahl (nothing when empty).
QStringList klicke_und_waehle(const QChart& chart, const QString& text, const QString& wahl)
{
    QStringList eintraege;
    // The menu opens once the deferred click runs: look for it until then.
    QTimer suche;
    // Counts the timeouts that found no menu. The search gives up at the 201st, after about one
    // second at 5 ms each.
    int versuche = 0;
    QObject::connect(&suche, &QTimer::timeout, [&]() {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) {
            if (++versuche > 200) suche.stop();
            return;
        }
        // Stopped before anything else, so that no further timeout reads the same menu again while
        // the chosen action and the closing run.
        suche.stop();
        QAction* gewaehlt = nullptr;
        for (QAction* a : menue->actions()) {
            eintraege << a->text();
            if (a->text() == wahl) gewaehlt = a;
        }
        if (gewaehlt) gewaehlt->trigger();
        menue->close();
    });
    // Started before the click, because the timer has to be running already when the menu takes
    // over the event handling.
    suche.start(5);
    QLegendMarker* m = marker_mit_text(chart, text);
    // A text that no menu has, so that a comparison with the expected entries shows at once that
    // the click never happened.
    if (!m) return {QStringLiteral("kein Marker")};
    emit m->clicked();
    for (int i = 0; i < 100 && suche.isActive(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return eintraege;
}

// Builds a bar chart with one record per name. The ids count up from 0 in the order of the names
// and the first value is 2.0 + id, so a set can be told by its id even when names repeat. Records,
// categories and titles go in before the chart is shown.
std::unique_ptr<DrilldownChart> balkenchart(const QList<QString>& namen)
{
    auto chart = std::make_unique<DrilldownChart>(nullptr, Qt::WindowFlags(), DrilldownChart::e_balken);
    int id = 0;
    for (const QString& name : namen) {
        chart->fuege_balkendaten_an(new CBalkenDaten(name, id, {2.0 + id, 2.0, 3.0}));
        ++id;
    }
    chart->setze_kategorien({"1960", "1970", "1980"});
    chart->setze_x_titel(QStringLiteral("Betriebsmittel"));
    chart->setze_y_titel(QStringLiteral("Kosten [T€]"));
    // Two nulls name no series to go to; the bar chart then builds its one series from the records
    // added above.
    chart->zeige_serie(nullptr, nullptr);
    return chart;
}

TEST(DrilldownBalken, AufbauMitAchsenUndKategorien)
{
    auto chart = balkenchart({"A", "B", "C"});
    ASSERT_EQ(chart->series().size(), 1);
    // QBarSeries and QStackedBarSeries are siblings under QAbstractBarSeries, so this cast also
    // rules out stacked bars.
    EXPECT_NE(qobject_cast<QBarSeries*>(chart->series().first()), nullptr);
    EXPECT_EQ(gezeigte_saetze(*chart), QStringList({"A", "B", "C"}));
    // Index 1 is "B", with id 1 and the first value 2.0 + 1 = 3.0. The cast also checks that the
    // chart uses the bar sets that carry the id of their record.
    auto* set = qobject_cast<FQBarSet*>(qobject_cast<QBarSeries*>(chart->series().first())->barSets().at(1));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->fid, 1);
    EXPECT_EQ(set->at(0), 3.0);
    auto* x = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(chart->axes(Qt::Horizontal).size(), 1);
    EXPECT_EQ(x->categories(), QStringList({"1960", "1970", "1980"}));
    EXPECT_EQ(x->titleText(), QStringLiteral("Betriebsmittel"));
    EXPECT_FALSE(x->titleFont().bold());
    EXPECT_EQ(chart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Kosten [T€]"));
    EXPECT_TRUE(chart->ist_bereit());

    DrilldownChart gestapelt(nullptr, Qt::WindowFlags(), DrilldownChart::e_balken);
    gestapelt.setze_gestapelt(true);
    gestapelt.setze_titel_fett(true);
    gestapelt.fuege_balkendaten_an(new CBalkenDaten("A", 0, {1.0}));
    gestapelt.zeige_serie(nullptr, nullptr);
    EXPECT_NE(qobject_cast<QStackedBarSeries*>(gestapelt.series().value(0)), nullptr);
    EXPECT_TRUE(gestapelt.axes(Qt::Horizontal).value(0)->titleFont().bold());
}

TEST(DrilldownBalken, LegendeUndMenueSchaltenDieSaetze)
{
    auto chart = balkenchart({"A", "B", "C"});
    // While several sets are shown, a click narrows the chart to the clicked one at once, without
    // a menu.
    klicke(*chart, "B");
    EXPECT_EQ(gezeigte_saetze(*chart), QStringList({"B"}));

    // The single set's marker opens the menu: "Alle", the others, "Quit".
    EXPECT_EQ(klicke_und_waehle(*chart, "B", "Quit"), QStringList({"Alle", "A", "C", "Quit"}));
    EXPECT_EQ(gezeigte_saetze(*chart), QStringList({"B"}));
    klicke_und_waehle(*chart, "B", "C");
    EXPECT_EQ(gezeigte_saetze(*chart), QStringList({"C"}));
    klicke_und_waehle(*chart, "C", "Alle");
    EXPECT_EQ(gezeigte_saetze(*chart), QStringList({"A", "B", "C"}));
    // Still one series after the switching, so the replaced ones were taken out of the chart and
    // did not pile up.
    EXPECT_EQ(chart->series().size(), 1);
}

TEST(DrilldownBalken, GleicherNameZeigtDenErsten)
{
    auto chart = balkenchart({"X", "Y", "X"});
    QAction wahl(QStringLiteral("X"));
    chart->triggered_bar_slot(&wahl);
    ASSERT_EQ(gezeigte_saetze(*chart), QStringList({"X"}));
    auto* set = qobject_cast<FQBarSet*>(qobject_cast<QAbstractBarSeries*>(chart->series().first())->barSets().first());
    // The two "X" have the ids 0 and 2, so 0 shows that the first was taken.
    EXPECT_EQ(set->fid, 0);
    QAction quit(QStringLiteral("Quit"));
    chart->triggered_bar_slot(&quit);
    EXPECT_EQ(gezeigte_saetze(*chart), QStringList({"X"}));
}

TEST(DrilldownBalken, HoverTextDesBalkens)
{
    // Declared before the chart, so that the label outlives the chart that is given its address.
    QLabel info;
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_balken);
    chart.setze_infolabel(&info);
    chart.setze_kategorien({"1960", "1970", "1980"});
    chart.setze_kategorietext(QStringLiteral("Baujahr"));
    QBarSet set(QStringLiteral("Erneuerung"));
    // Four values against three categories: index 3 has a value but no category, which later
    // leaves two blanks between "Baujahr" and "Wert" in the text.
    set << 1.0 << 2.0 << 12.5 << 4.0;
    chart.info_bar_slot(true, 2, &set);
    EXPECT_EQ(info.text(), QStringLiteral("Erneuerung: Baujahr 1980 Wert 12.5"));
    chart.info_bar_slot(false, 2, &set);
    EXPECT_TRUE(info.text().isEmpty());
    chart.info_bar_slot(true, 3, &set);
    EXPECT_EQ(info.text(), QStringLiteral("Erneuerung: Baujahr  Wert 4"));
}

TEST(DrilldownTorte, ScheibeFuehrtZurSerie)
{
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_torte);
    auto* gesamt = new QPieSeries();
    gesamt->setName(QStringLiteral("Gesamt"));
    auto* jahr = new QPieSeries();
    jahr->setName(QStringLiteral("Jahr 2020"));
    // The third argument is the series that a click leads to: "2020" leads to jahr, while "2021"
    // has null and leads nowhere.
    auto* zum_jahr = new DrilldownSlice(5.0, QStringLiteral("2020"), jahr, QStringLiteral("T€"), false);
    auto* ohne = new DrilldownSlice(3.0, QStringLiteral("2021"), nullptr, QStringLiteral("T€"), false);
    gesamt->append(zum_jahr);
    gesamt->append(ohne);
    jahr->append(new DrilldownSlice(5.0, QStringLiteral("Kabel"), gesamt, QStringLiteral("T€"), true));
    QObject::connect(gesamt, &QPieSeries::clicked, &chart, &DrilldownChart::handleSliceClicked);
    QObject::connect(jahr, &QPieSeries::clicked, &chart, &DrilldownChart::handleSliceClicked);
    chart.zeige_serie(gesamt, nullptr);
    EXPECT_EQ(chart.title(), QStringLiteral("Gesamt"));

    chart.handleSliceClicked(ohne);
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({gesamt}));
    klicke(chart, ohne->label());
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({gesamt}));

    emit gesamt->clicked(zum_jahr);
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({jahr}));
    EXPECT_EQ(chart.title(), QStringLiteral("Jahr 2020"));
    // The label is read from the slice, since it is a composed text with value, unit and
    // percentage and not just "Kabel".
    klicke(chart, jahr->slices().first()->label());
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({gesamt}));

    // Without the title flag the title stays.
    chart.setze_titel_aus_serie(false);
    chart.zeige_serie(jahr, nullptr);
    EXPECT_EQ(chart.title(), QStringLiteral("Gesamt"));
    // In a pie chart two nulls change nothing and the series on show stays, whereas a bar chart
    // goes back to its sets.
    chart.zeige_serie(nullptr, nullptr);
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({jahr}));
}

TEST(DrilldownTorte, BeschriftungDerScheibe)
{
    QPieSeries serie;
    auto* s = new DrilldownSlice(1234.5678, QStringLiteral("Kabel"), nullptr, QStringLiteral("T€"), true);
    serie.append(s);
    // Three times the value makes the total four times it, hence the 25.0%. Before this append the
    // slice was alone with 100%, so its label has to follow slices that are added later.
    serie.append(new QPieSlice(QStringLiteral("Rest"), 1234.5678 * 3));
    EXPECT_EQ(s->label(), QStringLiteral("Kabel 1234.57 T€, 25.0%"));
    EXPECT_EQ(s->labelFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(s->labelFont().pointSize(), 8);
    DrilldownSlice schlicht(1234.5678, QStringLiteral("Kabel"), nullptr, QString(), false);
    EXPECT_EQ(schlicht.label(), QStringLiteral("Kabel 1234.57"));
    s->showHighlight(true);
    EXPECT_TRUE(s->isExploded());
    EXPECT_TRUE(s->isLabelVisible());
    s->showHighlight(false);
    EXPECT_FALSE(s->isExploded());
}

// Makes a curve and gives it to the chart, which owns it from addSeries on, so callers must not
// delete it. With an empty achsentitel the y axis keeps the general title from setze_achsen.
FQLineSeries* kurve(DrilldownChart& chart, const QString& name, const QList<QPointF>& punkte,
                    const QString& achsentitel = QString())
{
    auto* k = new FQLineSeries();
    k->setName(name);
    k->setze_achsentitel(achsentitel);
    for (const QPointF& p : punkte)
        k->append(p);
    chart.addSeries(k);
    // Comes after addSeries, because the chart's theme can set the pen of a series on adding and
    // would replace a width set earlier.
    k->setze_breite(-1);
    return k;
}

TEST(DrilldownKurven, LinksklickZeigtEineUndWiederAlle)
{
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
    QList<FQLineSeries*> k;
    for (int i = 0; i < 4; ++i)
        k << kurve(chart, QStringLiteral("K%1").arg(i), {{2020, 1.0 + i}, {2021, 5.0 + i}},
                   i == 2 ? QStringLiteral("Rückstau [km]") : QString());
    // The range is given as 2020 to 2022, yet the axis is expected to end at 2021, with 2 ticks
    // for the two years.
    chart.setze_achsen(QStringLiteral("Simulationsjahr"), QStringLiteral("%i"), 2020, 2022, QStringLiteral("Bestand"));
    chart.zeige_serie(nullptr, nullptr);
    EXPECT_EQ(chart.series().size(), 4);
    auto* x = qobject_cast<QValueAxis*>(chart.axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->min(), 2020);
    EXPECT_EQ(x->max(), 2021);
    EXPECT_EQ(x->tickCount(), 2);
    EXPECT_EQ(x->labelFormat(), QStringLiteral("%i"));
    EXPECT_EQ(x->titleText(), QStringLiteral("Simulationsjahr"));
    EXPECT_EQ(chart.axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Bestand"));

    // Of the four curves K2 alone has an axis title of its own, so drilling to it must swap the y
    // title and going back must restore "Bestand".
    klicke(chart, "K2");
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({k[2]}));
    EXPECT_EQ(chart.axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Rückstau [km]"));
    EXPECT_EQ(chart.title(), QStringLiteral("K2"));
    klicke(chart, "K2");
    EXPECT_EQ(chart.series().size(), 4);
    EXPECT_EQ(chart.axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Bestand"));
}

TEST(DrilldownKurven, HervorhebungSchaltetBreiteUndSchrift)
{
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
    FQLineSeries* k = kurve(chart, QStringLiteral("K"), {{2020, 1.0}, {2021, 2.0}});
    kurve(chart, QStringLiteral("L"), {{2020, 1.0}, {2021, 2.0}});
    chart.setze_achsen(QString(), QString(), 2020, 2022, QString());
    chart.zeige_serie(nullptr, nullptr);
    // Read after the display is built instead of written as a number; the second toggle has to
    // return to exactly this width.
    const int normal = k->pen().width();
    QLegendMarker* m = marker_mit_text(chart, "K");
    ASSERT_NE(m, nullptr);
    k->umschalten_hervorhebung(m);
    EXPECT_EQ(k->pen().width(), 4);
    EXPECT_TRUE(m->font().bold());
    EXPECT_TRUE(k->ist_hervorgehoben());
    k->umschalten_hervorhebung(m);
    EXPECT_EQ(k->pen().width(), normal);
    EXPECT_FALSE(m->font().bold());
    EXPECT_EQ(chart.series().size(), 2);
    k->setze_breite(3);
    EXPECT_EQ(k->fbreite, 3);
}

TEST(DrilldownKurven, MittelklickHebtHervorOhneUmzuschalten)
{
    // On the heap, because a Qt chart view takes ownership of its chart; a local chart would be
    // deleted twice.
    auto* chart = new DrilldownChart(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
    CQChartView ansicht(chart, nullptr);
    ansicht.resize(400, 300);
    // A marker's clicked signal does not say which button was used, so the chart needs the view to
    // ask for the last one.
    chart->setze_chartview(&ansicht);
    FQLineSeries* k = kurve(*chart, QStringLiteral("K"), {{2020, 1.0}, {2021, 2.0}});
    kurve(*chart, QStringLiteral("L"), {{2020, 1.0}, {2021, 3.0}});
    chart->setze_achsen(QString(), QString(), 2020, 2022, QString());
    chart->zeige_serie(nullptr, nullptr);
    // Sent to the viewport, since a graphics view gets its mouse events there. The release has to
    // come before the marker click, which is emitted without any button.
    QTest::mouseRelease(ansicht.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(ansicht.gib_letzte_taste(), Qt::MiddleButton);
    klicke(*chart, "K");
    EXPECT_TRUE(k->ist_hervorgehoben());
    EXPECT_EQ(k->pen().width(), 4);
    EXPECT_TRUE(marker_mit_text(*chart, "K")->font().bold());
    EXPECT_EQ(chart->series().size(), 2);
    // A left click drills down again.
    QTest::mouseRelease(ansicht.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    klicke(*chart, "K");
    EXPECT_EQ(chart->series(), QList<QAbstractSeries*>({k}));
}

TEST(DrilldownKurven, EineKurveAllein)
{
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
    FQLineSeries* k = kurve(chart, QStringLiteral("K"), {{2020, 0.4}, {2021, 0.0}}, QStringLiteral("eigen"));
    chart.setze_achsen(QString(), QString(), 2020, 2022, QStringLiteral("allgemein"));
    chart.zeige_serie(nullptr, nullptr);
    // With a single curve its own title applies at once, ahead of the general one and without a
    // click.
    EXPECT_EQ(chart.axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("eigen"));
    klicke(chart, "K");
    EXPECT_EQ(chart.series(), QList<QAbstractSeries*>({k}));
    EXPECT_TRUE(chart.ist_bereit());
}

TEST(DrilldownKurven, OhneGemerkteSerienNichts)
{
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
    // Neither curves nor axis settings were given; the call must cope with that and add nothing,
    // not even empty axes.
    chart.zeige_serie(nullptr, nullptr);
    EXPECT_TRUE(chart.series().isEmpty());
    EXPECT_TRUE(chart.axes().isEmpty());
}

struct YBereichFall {
    double lo, hi;
    bool einzeln;
    double groesster;
    double lo_neu, hi_neu;
};

class DrilldownYBereich : public ::testing::TestWithParam<YBereichFall> {};

TEST_P(DrilldownYBereich, Regeln)
{
    const YBereichFall f = GetParam();
    double lo = f.lo, hi = f.hi;
    DrilldownChart::passe_y_bereich(lo, hi, f.einzeln, f.groesster);
    EXPECT_DOUBLE_EQ(lo, f.lo_neu);
    EXPECT_DOUBLE_EQ(hi, f.hi_neu);
}

// Worked cases: several curves up to 0.5 get 1.5 as the upper bound; a single one with the maximum
// 0.4 gets twice that, 0.8; 0 to 0 opens downwards to -0.01; 2 to 10 stays; 1 to 1.05 is widened
// by 0.1 on both sides; -5 to -4.999 becomes -5.01 to 0.
INSTANTIATE_TEST_SUITE_P(Faelle, DrilldownYBereich,
                         ::testing::Values(YBereichFall{0, 0.5, false, 0, 0, 1.5},
                                           YBereichFall{0, 0.5, true, 0.4, 0, 0.8},
                                           YBereichFall{0, 0, true, 0, -0.01, 0},
                                           YBereichFall{2, 10, false, 0, 2, 10},
                                           YBereichFall{1, 1.05, false, 0, 0.9, 1.15},
                                           YBereichFall{-5, -4.999, true, -4.999, -5.01, 0}),
                         [](const ::testing::TestParamInfo<YBereichFall>& info) {
                             // gtest accepts just letters, digits and underscores here and the
                             // names must differ, so the index is used: Fall0 to Fall5.
                             return "Fall" + std::to_string(info.index);
                         });

TEST(DrilldownKurven, YBereichAmChart)
{
    DrilldownChart chart(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
    kurve(chart, QStringLiteral("A"), {{2020, 0.0}, {2021, 0.5}});
    kurve(chart, QStringLiteral("B"), {{2020, 0.1}, {2021, 0.3}});
    chart.setze_achsen(QString(), QString(), 2020, 2022, QString());
    chart.zeige_serie(nullptr, nullptr);
    auto* y = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    // The range first spans both curves, 0.0 to 0.5, and then follows the first case above to 0
    // and 1.5.
    EXPECT_DOUBLE_EQ(y->min(), 0.0);
    EXPECT_DOUBLE_EQ(y->max(), 1.5);
}

TEST(DrilldownHover, MarkerTextUndTransparenz)
{
    QLabel info;
    auto chart = balkenchart({"A", "B"});
    chart->setze_infolabel(&info);
    QLegendMarker* m = marker_mit_text(*chart, "A");
    ASSERT_NE(m, nullptr);
    // Off by default: nothing happens.
    emit m->hovered(true);
    EXPECT_TRUE(info.text().isEmpty());
    chart->setze_hover(true);
    emit m->hovered(true);
    EXPECT_EQ(info.text(), QStringLiteral("Reihe A  Zum Umschalten der Darstellung in Legende Klicken"));
    // QColor keeps alpha as an integer, so one half is not met exactly; hence the tolerance.
    EXPECT_NEAR(m->brush().color().alphaF(), 0.5, 0.01);
    emit m->hovered(false);
    EXPECT_TRUE(info.text().isEmpty());
    EXPECT_NEAR(m->brush().color().alphaF(), 1.0, 0.01);
}

TEST(DrilldownChart, NimmtAbgelegteSerienMit)
{
    // Series drilled away or reached only through slices go with the chart.
    QPointer<QAbstractSeries> jahr;
    QPointer<QAbstractSeries> weg;
    {
        DrilldownChart torte(nullptr, Qt::WindowFlags(), DrilldownChart::e_torte);
        auto* gesamt = new QPieSeries();
        auto* j = new QPieSeries();
        jahr = j;
        gesamt->append(new DrilldownSlice(1.0, "2020", j, "T€", false));
        // The two series now refer to each other, so a clean-up that follows the slice targets
        // must come to an end and delete each just once.
        j->append(new DrilldownSlice(1.0, "K", gesamt, "T€", true));
        torte.zeige_serie(gesamt, nullptr);

        DrilldownChart kurven(nullptr, Qt::WindowFlags(), DrilldownChart::e_kurven);
        weg = kurve(kurven, "A", {{1, 1}});
        FQLineSeries* b = kurve(kurven, "B", {{1, 2}});
        kurven.setze_achsen(QString(), QString(), 1, 2, QString());
        kurven.zeige_serie(nullptr, nullptr);
        // Takes A off the chart. Qt gives up the ownership of a removed series, so the chart class
        // itself has to see to its deletion.
        kurven.zeige_serie(b, nullptr);
        // Still alive at this point, because A is needed again when all curves are shown.
        EXPECT_FALSE(weg.isNull());
        EXPECT_FALSE(jahr.isNull());
    }
    EXPECT_TRUE(jahr.isNull());
    EXPECT_TRUE(weg.isNull());
}

}  // namespace
