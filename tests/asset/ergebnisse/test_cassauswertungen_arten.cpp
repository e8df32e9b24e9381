// The kind builders of the evaluation window on small stored results: the
// key-figure table, the yearly charts, the construction-year bars, the
// circle chart with its drill-down, stock, cost and age views, the protocol,
// the run-information cells, the per-simulation lists and the renewal
// candidate table.
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "asset/ergebnisse/cqchartview.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "tests/asset/ergebnisse/ergebnis_testrahmen.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QPieSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

using namespace orvesta::test;
using namespace QtCharts;

namespace {

// Scenario 1 "Lauf A" (2021, three years) with simulation 11 (cables of
// construction years 1990 and 2000), 12 (2000 and 2010) and 13 (no
// result); scenario 2 "Lauf B" (2030, one year) with simulation 21, which
// has a result but no quantities.
class ErgebnisArten : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {
protected:
    void SetUp() override
    {
        // googletest makes a fresh fixture object for each test, so each test works on its own
        // frame and on data it can change freely.
        frahmen = std::make_unique<CErgebnisRahmen>(GetParam());
        if (!frahmen->ist_bereit()) {
            // GTEST_SKIP and FAIL both return from SetUp, and googletest then does not run the
            // test body. A MariaDB that is not ready only skips its tests, while SQLite has to be
            // there and fails them.
            if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << frahmen->gib_fehler().toStdString();
            FAIL() << frahmen->gib_fehler().toStdString();
        }
        CSzenarioWerte a;
        a.fid = 1;
        a.fname = CQString("Lauf A");
        a.fstartjahr = 2021;
        a.fdauer = 3;
        a.fstrategie = 10;
        // The expected-events test relies on this run having no cost model: its renewal cost is
        // then 0 and both curves lie on zero.
        a.fkostenmodell_id = -1;
        ASSERT_TRUE(CErgebnisRahmen::lege_szenario_an(a));
        for (int id : {11, 12, 13}) ASSERT_TRUE(CErgebnisRahmen::lege_simulation_an(id, 1, id == 12 ? 2 : 1));
        // One row per simulated year, so the row count has to match fdauer. As the tests below
        // read a row: damages first, faults second, then from the fourth value on damage cost,
        // fault cost, renewal cost and backlog. The year 2021 of simulation 11 thus has 2 damages,
        // 1 fault, costs of 12.5, 3 and 4 and a backlog of 1.
        const std::vector<SErgebnisJahr> s11 = {{2, 1, 0.5, 12.5, 3, 4, 1}, {3, 0, 1.5, 2, 1, 0, 0.5},
                                                {1, 2, 0, 0.25, 0, 6, 0}};
        const std::vector<SErgebnisJahr> s12 = {{0, 4, 0, 1, 1, 1, 2}, {0, 0, 0, 1, 1, 1, 2}, {0, 0, 0, 1, 1, 1, 2}};
        // The id -1 stands for the total result. It is stored with the rows of simulation 11
        // alone, so a view of the total that adds up the simulations shows other numbers than this
        // row: the circle chart expects 13.5 for 2021, not 12.5. Simulation 13 is left out on
        // purpose of the tests that need one without a result.
        ASSERT_TRUE(CErgebnisRahmen::schreibe_lauf(a, {{11, s11}, {12, s12}, {-1, s11}},
                                                   QStringLiteral("<p>Lauf A gerechnet</p>")));
        // Quantities run one year past the three simulated years, hence 2024. The
        // construction-year chart expects four bar sets from them, the stock chart only three
        // points.
        for (int jahr = 2021; jahr <= 2024; ++jahr) {
            // This quantity grows by 1 a year, from 10 in 2021 to 13 in 2024, while the others
            // stay constant. The stock of simulation 11 is therefore 15, 16 and 17 km in the
            // simulated years, and a value taken from the wrong year shows up.
            ASSERT_TRUE(CErgebnisRahmen::schreibe_menge(1, 11, jahr, 1990, 10.0 + jahr - 2021));
            ASSERT_TRUE(CErgebnisRahmen::schreibe_menge(1, 11, jahr, 2000, 5.0));
            ASSERT_TRUE(CErgebnisRahmen::schreibe_menge(1, 12, jahr, 2000, 10.0));
            ASSERT_TRUE(CErgebnisRahmen::schreibe_menge(1, 12, jahr, 2010, 30.0));
        }
        CSzenarioWerte b;
        b.fid = 2;
        b.fname = CQString("Lauf B");
        b.fstartjahr = 2030;
        b.fdauer = 1;
        b.fstrategie = 31;
        ASSERT_TRUE(CErgebnisRahmen::lege_szenario_an(b));
        ASSERT_TRUE(CErgebnisRahmen::lege_simulation_an(21, 2));
        // Only the result rows are written, with no protocol text and no quantities. Tests on
        // scenario 2 use this for the protocol placeholder, for rates without stock and for charts
        // of a single year.
        ASSERT_TRUE(CErgebnisRahmen::schreibe_lauf(b, {{21, {{1, 1, 0, 7, 2, 3, 0}}}, {-1, {{1, 1, 0, 7, 2, 3, 0}}}}));
    }

    // The window of the result with the kind built.
    static std::unique_ptr<CAssAuswertungen> zeige(int szenario, int simulation, int art)
    {
        auto f = std::make_unique<CAssAuswertungen>(nullptr, CQString(),
                                                    CErgebnisRahmen::positioniert(szenario, simulation));
        // The kind has to be set before the build: baue picks the builder by it, and kinds that
        // share a builder are told apart only by this field.
        f->fart = art;
        baue(*f);
        return f;
    }
    // Maps a kind to its builder. Several kinds share one, for example 2, 3 and 4, which differ
    // only in the lines they draw. A number without a case of its own ends in the protocol, which
    // is how 99 gets there.
    static void baue(CAssAuswertungen& f)
    {
        switch (f.fart) {
        case 0: f.auswertung0(); break;
        case 1: case 14: f.auswertung1(); break;
        case 2: case 3: case 4: f.auswertung2(); break;
        case 5: case 6: f.auswertung5(); break;
        case 7: f.auswertung7(); break;
        case 9: case 11: case 15: case 16: f.auswertung9(); break;
        case 10: f.auswertung10(); break;
        case 12: case 13: f.auswertung12(); break;
        case 17: case 18: f.auswertung17(); break;
        case 19: case 20: f.auswertung19(); break;
        case 21: f.auswertung21(); break;
        case 22: f.auswertung22(); break;
        case 23: case 24: case 25: f.auswertung23(); break;
        case 26: case 27: f.auswertung26(); break;
        default: f.auswertung99(); break;
        }
    }
    static QString kopf(const QTableWidget& t, int spalte)
    {
        // A column without a header item gives an empty text, so a comparison fails with a
        // readable message instead of a crash.
        const QTableWidgetItem* z = t.horizontalHeaderItem(spalte);
        return z ? z->text() : QString();
    }
    static QString zelle(const QTableWidget& t, int zeile, int spalte)
    {
        // A missing item and an empty cell both read as an empty text here. Tests that must tell
        // them apart ask the table for the item itself.
        const QTableWidgetItem* z = t.item(zeile, spalte);
        return z ? z->text() : QString();
    }
    static QList<QPointF> punkte(QAbstractSeries* s)
    {
        // Line series derive from QXYSeries. For a series of another type the cast gives null and
        // the list stays empty, so a comparison with expected points fails.
        auto* xy = qobject_cast<QXYSeries*>(s);
        return xy ? QList<QPointF>::fromVector(xy->pointsVector()) : QList<QPointF>();
    }
    static QStringList namen(const QList<QAbstractSeries*>& serien)
    {
        QStringList n;
        for (QAbstractSeries* s : serien) n << s->name();
        return n;
    }
    static QStringList satznamen(const DrilldownChart& chart)
    {
        QStringList n;
        // Keeps the order of the records, so the tests check the order of the bar sets along with
        // their names.
        for (CBalkenDaten* d : chart.gib_balkendaten()) n << d->gib_name();
        return n;
    }
    static void bild(CAssAuswertungen& f, const char* name)
    {
        // Size and show come first, because the chart needs a laid-out window before it can be
        // grabbed. The window must hold a chart view, so this is for chart kinds only.
        f.resize(900, 600);
        f.show();
        // Animated charts are drawn once their animation has run.
        QTest::qWait(1500);
        // Saving a pixmap does not create folders, so the target folder has to exist beforehand.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(f.fchartview->grab().save(CErgebnisRahmen::artefakt(name)));
    }

    std::unique_ptr<CErgebnisRahmen> frahmen;
};

TEST_P(ErgebnisArten, KennzahlenEinerSimulation)
{
    auto f = zeige(1, 11, 0);
    ASSERT_NE(f->ftabelle, nullptr);
    const QTableWidget& t = *f->ftabelle;
    const QStringList spalten = {"Simulationsjahr", "Bestes Alter Schäden", "Bestes Alter Störungen",
                                 "Anzahl Schäden", "Anzahl Störungen", "Gesamtlänge [km]",
                                 "Schadensrate [1/km]", "Störungsrate [1/km]"};
    ASSERT_EQ(t.columnCount(), spalten.size());
    for (int s = 0; s < spalten.size(); ++s) EXPECT_EQ(kopf(t, s), spalten.at(s));
    // The type list runs parallel to the headers: years, ages and counts have 1, the length and
    // the two rates have 2. A new column needs an entry at the same position.
    EXPECT_EQ(f->fspaltentypen, QList<int>({1, 1, 1, 1, 1, 2, 2, 2}));
    ASSERT_EQ(t.rowCount(), 3);
    // A single simulation gives one row per simulated year, in ascending order: row 1 is 2022 with
    // its 3 damages, row 2 is 2023 with its 2 faults.
    EXPECT_EQ(zelle(t, 0, 0), QStringLiteral("2021"));
    EXPECT_EQ(zelle(t, 1, 3), QStringLiteral("3"));
    EXPECT_EQ(zelle(t, 2, 4), QStringLiteral("2"));
    EXPECT_EQ(zelle(t, 0, 5), QStringLiteral("15"));
    // Read as a number, so that the formatting of the cell plays no part. 2 damages over 10 + 5 =
    // 15 km give the rate, and the exact comparison holds because the same division is done on
    // both sides.
    EXPECT_EQ(t.item(0, 6)->data(Qt::DisplayRole).toDouble(), 2.0 / 15.0);
    EXPECT_EQ(zelle(t, 2, 5), QStringLiteral("17"));
    EXPECT_FALSE(t.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(f->fchart, nullptr);

    // A year without stock: counts, no rates.
    auto g = zeige(2, 21, 0);
    ASSERT_EQ(g->ftabelle->rowCount(), 1);
    EXPECT_EQ(zelle(*g->ftabelle, 0, 3), QStringLiteral("1"));
    // Dividing by a stock of 0 has no result, so the rate cells are not filled at all; a 0 would
    // look like a real rate.
    EXPECT_EQ(g->ftabelle->item(0, 6), nullptr);
    EXPECT_EQ(g->ftabelle->item(0, 7), nullptr);
}

TEST_P(ErgebnisArten, KennzahlenDesGesamtergebnisses)
{
    // For the total result the same kind builds another table: 15 columns and one row per
    // simulation with a result, holding the values of the start year.
    auto f = zeige(1, -1, 0);
    const QTableWidget& t = *f->ftabelle;
    ASSERT_EQ(t.columnCount(), 15);
    EXPECT_EQ(kopf(t, 2), QStringLiteral("Spannungsgruppe"));
    EXPECT_EQ(kopf(t, 12), QStringLiteral("Anzahl Objekte\nbzw. Gesamtlänge"));
    EXPECT_EQ(f->fspaltentypen.size(), 15);
    EXPECT_EQ(f->fspaltentypen.at(11), 3);
    // 13 has no stored result.
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(zelle(t, 0, 0), QStringLiteral("2021"));
    EXPECT_EQ(zelle(t, 0, 1), QStringLiteral("111"));
    EXPECT_EQ(zelle(t, 0, 3), QStringLiteral("Kabel"));
    // Row 0 is simulation 11 with its 2 damages of 2021; the sum over all three years would be 6.
    EXPECT_EQ(zelle(t, 0, 9), QStringLiteral("2"));
    EXPECT_EQ(zelle(t, 1, 10), QStringLiteral("4"));
    EXPECT_EQ(zelle(t, 0, 11), QStringLiteral("km"));
    // Start-year quantities of the construction years up to the start year.
    EXPECT_EQ(zelle(t, 0, 12), QStringLiteral("15"));
    EXPECT_EQ(zelle(t, 1, 12), QStringLiteral("40"));
    // 4 faults over a quantity of 40.
    EXPECT_EQ(t.item(1, 14)->data(Qt::DisplayRole).toDouble(), 0.1);
}

TEST_P(ErgebnisArten, JaehrlicheKostenAlsLinien)
{
    struct SFall {
        int art;
        QStringList linien;
    };
    for (const SFall& fall : {SFall{2, {"Schäden", "Störungen", "Erneuerung"}}, SFall{3, {"Schäden", "Störungen"}},
                              SFall{4, {"Erneuerung"}}}) {
        auto f = zeige(1, 11, fall.art);
        ASSERT_NE(f->fchart, nullptr);
        // Names are compared in drawing order: kind 2 shows all three costs, 3 only the repair
        // costs, 4 only the renewal.
        EXPECT_EQ(namen(f->fchart->series()), fall.linien) << fall.art;
        EXPECT_EQ(f->fkategorien, QStringList({"2021", "2022", "2023"}));
    }
    auto f = zeige(1, 11, 3);
    EXPECT_EQ(punkte(f->fchart->series().first()),
              QList<QPointF>({{2021, 12.5}, {2022, 2}, {2023, 0.25}}));
    auto* x = qobject_cast<QValueAxis*>(f->fchart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->min(), 2021);
    EXPECT_EQ(x->max(), 2023);
    // Three ticks from 2021 to 2023 make a step of exactly one year, so no fractions of a year
    // appear on the axis.
    EXPECT_EQ(x->tickCount(), 3);
    EXPECT_EQ(f->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Jährliche Kosten [T€]"));

    // One simulated year: two points of the same value over two years.
    auto g = zeige(2, 21, 4);
    // A single point would draw no line, so the value 3 of 2030 is repeated at 2031. The axis then
    // has two ticks.
    EXPECT_EQ(punkte(g->fchart->series().first()), QList<QPointF>({{2030, 3}, {2031, 3}}));
    auto* gx = qobject_cast<QValueAxis*>(g->fchart->axes(Qt::Horizontal).value(0));
    EXPECT_EQ(gx->tickCount(), 2);
}

TEST_P(ErgebnisArten, EreignisseAlsBalken)
{
    auto f = zeige(1, 11, 1);
    auto* balken = qobject_cast<QAbstractBarSeries*>(f->fchart->series().value(0));
    ASSERT_NE(balken, nullptr);
    ASSERT_EQ(balken->count(), 2);
    EXPECT_EQ(balken->barSets().at(0)->label(), QStringLiteral("Schäden"));
    // The second set holds the faults, and index 2 is 2023 with its 2 faults.
    EXPECT_EQ(balken->barSets().at(1)->at(2), 2.0);
    EXPECT_EQ(f->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Anzahl Ereignisse"));
    EXPECT_TRUE(f->fchart->legend()->isVisible());

    auto e = zeige(1, 11, 14);
    EXPECT_EQ(e->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Erneuerte Länge [km]"));
    // The renewed length needs no legend, unlike the chart above with its two kinds of event.
    EXPECT_FALSE(e->fchart->legend()->isVisible());
    // One value per year even when one stored year comes twice.
    auto b = zeige(2, 21, 1);
    EXPECT_EQ(qobject_cast<QAbstractBarSeries*>(b->fchart->series().first())->barSets().first()->count(), 1);

    // A kind that does not exist for the total result still builds a chart, but an empty one whose
    // title gives the reason. The window thus always has something to show, and the tests
    // recognise the case by title and missing series.
    auto g = zeige(1, -1, 14);
    EXPECT_TRUE(g->fchart->series().isEmpty());
    EXPECT_EQ(g->fchart->title(), QStringLiteral("Diese Auswertung steht für das Gesamtergebnis nicht zur Verfügung"));
}

TEST_P(ErgebnisArten, RatenUndRueckstauJeSimulation)
{
    auto f = zeige(1, 11, 5);
    ASSERT_NE(f->fdrilldown, nullptr);
    // The drill-down chart is itself the chart of the window: both pointers name the same object,
    // and the view has to show that object.
    EXPECT_EQ(f->fchart, f->fdrilldown);
    ASSERT_EQ(f->fchart->series().size(), 1);
    const QList<QPointF> p = punkte(f->fchart->series().first());
    ASSERT_EQ(p.size(), 3);
    EXPECT_DOUBLE_EQ(p.at(0).y(), 2.0 / 15.0);
    // 2022: 3 damages over 11 + 5 = 16 km.
    EXPECT_DOUBLE_EQ(p.at(1).y(), 3.0 / 16.0);
    EXPECT_EQ(f->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Schadensrate [hs]"));
    EXPECT_EQ(f->fchartview->chart(), f->fchart);

    auto g = zeige(1, -1, 6);
    // One line per simulation with a result; 13 gives none. The second line is simulation 12,
    // whose 4 faults over 40 make 0.1.
    ASSERT_EQ(g->fchart->series().size(), 2);
    EXPECT_EQ(punkte(g->fchart->series().at(1)).first().y(), 0.1);
    bild(*g, "asset_ergebnis_raten.png");

    auto r = zeige(1, -1, 7);
    EXPECT_EQ(r->fchart->series().size(), 2);
    // The total can mix objects counted in pieces with others measured in km, so its title names
    // both units. The title for a single cable simulation below names only km.
    EXPECT_EQ(r->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Rückstau [Stück bzw. km]"));
    auto s = zeige(1, 11, 7);
    EXPECT_EQ(s->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Rückstau [km]"));
    EXPECT_EQ(punkte(s->fchart->series().first()), QList<QPointF>({{2021, 1}, {2022, 0.5}, {2023, 0}}));

    // A simulation without results gives no line; the chart says so.
    CSimuErgebnis ohne = CErgebnisRahmen::positioniert(1, 11);
    // Simulation 13 has no stored result to position on, so a result of the same scenario is taken
    // and only its simulation id is changed.
    ohne.fsimulation_id = 13;
    CAssAuswertungen leer(nullptr, CQString(), ohne);
    leer.fart = 5;
    leer.auswertung5();
    EXPECT_TRUE(leer.fchart->series().isEmpty());
    EXPECT_EQ(leer.fchart->title(), QStringLiteral("Es stehen keine Werte zur Verfügung (Es sind Fehler aufgetreten)"));
}

TEST_P(ErgebnisArten, MengenJeBaujahr)
{
    auto f = zeige(1, 11, 10);
    ASSERT_NE(f->fdrilldown, nullptr);
    EXPECT_EQ(f->fdrilldown->gib_kategorien(), QStringList({"1990", "2000"}));
    // Simulation years 2021 .. 2024: N + 1 bar sets.
    EXPECT_EQ(satznamen(*f->fdrilldown), QStringList({"2021", "2022", "2023", "2024"}));
    // Index 1 is the year 2022: 11 km from 1990 and 5 km from 2000, in the order of the
    // categories.
    EXPECT_EQ(f->fdrilldown->gib_balkendaten().at(1)->gib_werte(), QList<double>({11, 5}));
    EXPECT_EQ(f->fdrilldown->gib_y_titel(), QStringLiteral("Stromkreislänge [km]"));

    // Builds again in the same window. The result must replace the first one, not add to it.
    f->fzeige_nullwerte = true;
    f->auswertung10();
    // With zero values shown, the gaps are filled: 1990 to 2000 inclusive are 11 categories, and
    // 1991 at index 1 has the value 0.
    EXPECT_EQ(f->fdrilldown->gib_kategorien().size(), 11);
    EXPECT_EQ(f->fdrilldown->gib_balkendaten().first()->gib_werte().at(1), 0.0);

    auto g = zeige(1, -1, 10);
    EXPECT_EQ(g->fchart->title(), QStringLiteral("Diese Auswertung steht für das Gesamtergebnis nicht zur Verfügung"));
    // Without quantities no construction year appears, zero values or not.
    auto h = zeige(2, 21, 10);
    h->fzeige_nullwerte = true;
    h->auswertung10();
    EXPECT_TRUE(h->fdrilldown->gib_kategorien().isEmpty());
    EXPECT_TRUE(h->fdrilldown->gib_balkendaten().isEmpty());
}

TEST_P(ErgebnisArten, KreisdiagrammMitDrilldown)
{
    auto f = zeige(1, -1, 12);
    ASSERT_NE(f->fdrilldown, nullptr);
    ASSERT_NE(f->fgesamtserie, nullptr);
    // Comparing the whole list proves that the chart holds this one series and nothing beside it.
    EXPECT_EQ(f->fchart->series(), QList<QAbstractSeries*>({f->fgesamtserie}));
    EXPECT_EQ(f->fchart->title(), QStringLiteral("Gesamt Reparaturkosten"));
    ASSERT_EQ(f->fgesamtserie->count(), 3);
    auto* jahr = qobject_cast<DrilldownSlice*>(f->fgesamtserie->slices().first());
    ASSERT_NE(jahr, nullptr);
    // The repair cost of the year comes from the damage costs of the simulations: 12.5 of
    // simulation 11 plus 1 of simulation 12. Fault costs are not part of it.
    EXPECT_DOUBLE_EQ(jahr->value(), 13.5);
    auto* jahresserie = qobject_cast<QPieSeries*>(jahr->gib_serie());
    ASSERT_NE(jahresserie, nullptr);
    EXPECT_EQ(jahresserie->name(), QStringLiteral("Reparaturkosten im Jahr 2021  Gesamt 13.5 T€"));
    // One slice each for simulations 11 and 12.
    EXPECT_EQ(jahresserie->count(), 2);
    bild(*f, "asset_ergebnis_kreis.png");

    // The signal is emitted by hand in place of a mouse click. The handler exchanges the series of
    // the chart for the one that the slice carries.
    emit f->fgesamtserie->clicked(jahr);
    EXPECT_EQ(f->fchart->series(), QList<QAbstractSeries*>({jahresserie}));
    EXPECT_EQ(f->fchart->title(), jahresserie->name());
    // Any slice of the year's circle leads back to the total. The exchanged series must stay alive
    // while outside the chart, since the very same objects are shown again.
    emit jahresserie->clicked(jahresserie->slices().first());
    EXPECT_EQ(f->fchart->series(), QList<QAbstractSeries*>({f->fgesamtserie}));

    auto e = zeige(1, -1, 13);
    EXPECT_EQ(e->fgesamtserie->name(), QStringLiteral("Gesamt Erneuerungskosten"));
    // Renewal costs of 0 (2022 of simulation 11) give no slice.
    auto* e2022 = qobject_cast<QPieSeries*>(
        qobject_cast<DrilldownSlice*>(e->fgesamtserie->slices().at(1))->gib_serie());
    // The remaining slice is simulation 12 with its renewal cost of 1.
    EXPECT_EQ(e2022->count(), 1);

    // One simulated year: the year's circle directly, a click changes nothing.
    auto g = zeige(2, -1, 12);
    // With only one year there is no level above it, so no total series is made and code that uses
    // it must expect null.
    EXPECT_EQ(g->fgesamtserie, nullptr);
    ASSERT_EQ(g->fchart->series().size(), 1);
    auto* einzig = qobject_cast<QPieSeries*>(g->fchart->series().first());
    emit einzig->clicked(einzig->slices().first());
    EXPECT_EQ(g->fchart->series(), QList<QAbstractSeries*>({einzig}));

    auto h = zeige(1, 11, 12);
    EXPECT_EQ(h->fchart->title(), QStringLiteral("Diese Auswertung steht nur für das Gesamtergebnis zur Verfügung"));
}

TEST_P(ErgebnisArten, KostenJeBaujahrUndSimulation)
{
    auto f = zeige(1, -1, 18);
    ASSERT_NE(f->fdrilldown, nullptr);
    const QStringList kategorien = f->fdrilldown->gib_kategorien();
    // The categories have no gaps from the oldest construction year to the start year, which makes
    // 32 of them.
    ASSERT_EQ(kategorien.size(), 2021 - 1990 + 1);
    EXPECT_EQ(kategorien.first(), QStringLiteral("1990"));
    EXPECT_EQ(kategorien.last(), QStringLiteral("2021"));
    // One record per simulation, numbered by position; the lists once each.
    ASSERT_EQ(f->fdrilldown->gib_balkendaten().size(), 3);
    // The id here is the position 0, 1 or 2 and not the simulation id; the cost bars of kinds 23
    // to 25 carry the simulation id instead. Simulation 13 counts here although it has no result.
    EXPECT_EQ(f->fdrilldown->gib_balkendaten().at(2)->gib_id(), 2);
    EXPECT_EQ(f->fdrilldown->gib_balkendaten().at(0)->gib_anzahl(), kategorien.size());
    EXPECT_EQ(f->fanzeigenamen.size(), 3);
    EXPECT_EQ(f->fdrilldown->gib_y_titel(), QStringLiteral("Erneuerungskosten [T€]"));
    f->fart = 17;
    f->auswertung17();
    // The second build in the same window must not append to the lists of names and damage curves:
    // they stay at 3 instead of growing to 6.
    EXPECT_EQ(f->fanzeigenamen.size(), 3);
    EXPECT_EQ(f->fschadenskurven.size(), 3u);
    EXPECT_EQ(f->fdrilldown->gib_y_titel(), QStringLiteral("Reparaturkosten [T€]"));

    // No quantity at all: the categories begin at the start year, not at -1.
    auto g = zeige(2, -1, 17);
    EXPECT_EQ(g->fdrilldown->gib_kategorien(), QStringList({"2030"}));
    ASSERT_EQ(g->fdrilldown->gib_balkendaten().size(), 1);
    EXPECT_EQ(g->fdrilldown->gib_balkendaten().first()->gib_werte(), QList<double>({0.0}));

    auto h = zeige(1, 11, 17);
    EXPECT_EQ(h->fchart->title(), QStringLiteral("Diese Auswertung steht nur für das Gesamtergebnis zur Verfügung"));
}

TEST_P(ErgebnisArten, BestandUeberSimulationsjahre)
{
    auto f = zeige(1, 11, 21);
    ASSERT_EQ(f->fchart->series().size(), 1);
    // The sums over both construction years: 10 + 5, 11 + 5 and 12 + 5. The quantity of 2024 is
    // not drawn.
    EXPECT_EQ(punkte(f->fchart->series().first()), QList<QPointF>({{2021, 15}, {2022, 16}, {2023, 17}}));
    EXPECT_EQ(f->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Bestand [km]"));

    auto g = zeige(1, -1, 21);
    EXPECT_EQ(g->fchart->series().size(), 2);
    EXPECT_EQ(g->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Bestand [Stück bzw. km]"));

    // One simulated year spans two years.
    auto h = zeige(2, 21, 21);
    auto* x = qobject_cast<QValueAxis*>(h->fchart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->min(), 2030);
    EXPECT_EQ(x->max(), 2031);
    EXPECT_EQ(punkte(h->fchart->series().first()).size(), 2);
}

TEST_P(ErgebnisArten, KostenJeBetriebsmittel)
{
    auto f = zeige(1, -1, 22);
    const QTableWidget& t = *f->ftabelle;
    ASSERT_EQ(t.columnCount(), 4);
    EXPECT_EQ(kopf(t, 3), QStringLiteral("Kosten Erneuerung [T€]"));
    EXPECT_EQ(f->fspaltentypen, QList<int>({3, 2, 2, 2}));
    ASSERT_EQ(t.rowCount(), 2);
    // Costs are summed over the simulated years: 12.5 + 2 + 0.25 for the damages of simulation 11.
    // The next line adds 1 + 1 + 1 for the renewal of simulation 12.
    EXPECT_DOUBLE_EQ(t.item(0, 1)->data(Qt::DisplayRole).toDouble(), 14.75);
    EXPECT_DOUBLE_EQ(t.item(1, 3)->data(Qt::DisplayRole).toDouble(), 3.0);

    auto g = zeige(1, 11, 22);
    ASSERT_EQ(g->ftabelle->rowCount(), 1);
    // Renewal of simulation 11: 4 + 0 + 6.
    EXPECT_DOUBLE_EQ(g->ftabelle->item(0, 3)->data(Qt::DisplayRole).toDouble(), 10.0);
}

TEST_P(ErgebnisArten, KostenBalkenUeberSimulationszeitraum)
{
    auto f = zeige(1, -1, 24);
    ASSERT_NE(f->fdrilldown, nullptr);
    EXPECT_EQ(f->fdrilldown->gib_kategorien(), QStringList({"2021", "2022", "2023"}));
    ASSERT_EQ(f->fdrilldown->gib_balkendaten().size(), 2);
    // The fault costs of simulation 11 by year. The 0 of 2023 stays in the list, so that each
    // value keeps its place under its category.
    EXPECT_EQ(f->fdrilldown->gib_balkendaten().first()->gib_werte(), QList<double>({3, 1, 0}));
    EXPECT_EQ(f->fdrilldown->gib_balkendaten().first()->gib_id(), 11);
    // The bars of the simulations are stacked, so the height of a column is the cost of all
    // simulations in that year.
    EXPECT_NE(qobject_cast<QStackedBarSeries*>(f->fchart->series().value(0)), nullptr);
    EXPECT_EQ(f->fchart->title(), QStringLiteral("Reparaturkosten Störungen über Simulationszeitraum"));
    EXPECT_TRUE(f->fchart->titleFont().bold());
    EXPECT_EQ(f->fdrilldown->gib_y_titel(), QStringLiteral("Kosten [T€]"));
    EXPECT_EQ(f->fchart->axes(Qt::Horizontal).value(0)->titleText(), QStringLiteral("Simulationsjahr"));
    EXPECT_TRUE(f->fdrilldown->fhover);
    bild(*f, "asset_ergebnis_kostenbalken.png");

    auto g = zeige(1, 11, 25);
    ASSERT_EQ(g->fdrilldown->gib_balkendaten().size(), 1);
    EXPECT_EQ(g->fdrilldown->gib_balkendaten().first()->gib_werte(), QList<double>({4, 0, 6}));
    // Hovering is on for the total with its several simulations and off for the single record
    // here.
    EXPECT_FALSE(g->fdrilldown->fhover);
}

TEST_P(ErgebnisArten, MittleresAlter)
{
    // 2021: (21 x 10 + 11 x 30) / 40.
    auto f = zeige(1, 12, 26);
    ASSERT_EQ(f->fdrilldown->gib_balkendaten().size(), 1);
    const QList<double> alter = f->fdrilldown->gib_balkendaten().first()->gib_werte();
    ASSERT_EQ(alter.size(), 3);
    EXPECT_DOUBLE_EQ(alter.at(0), 13.5);
    // Two years later each construction year is two years older and the quantities are unchanged:
    // (23 x 10 + 13 x 30) / 40.
    EXPECT_DOUBLE_EQ(alter.at(2), 15.5);
    EXPECT_EQ(f->fdrilldown->gib_y_titel(), QStringLiteral("Alter [Jahre]"));

    auto g = zeige(1, -1, 27);
    ASSERT_EQ(g->fchart->series().size(), 2);
    // The second line is simulation 12, so the line chart must give the same mean age as the bars
    // above.
    EXPECT_DOUBLE_EQ(punkte(g->fchart->series().at(1)).first().y(), 13.5);
    EXPECT_EQ(g->fchart->title(), QStringLiteral("Mittleres Betriebsmittelalter über Simulationszeitraum"));
    // Without quantities a year has no mean age: a bar of 0.
    auto h = zeige(2, 21, 26);
    EXPECT_EQ(h->fdrilldown->gib_balkendaten().first()->gib_werte(), QList<double>({0.0}));
}

TEST_P(ErgebnisArten, ProtokollUndZurueck)
{
    // Starts with a chart kind, so that the change to the protocol has a chart and a chart view to
    // clear away. Both pointers must be null afterwards.
    auto f = zeige(1, -1, 2);
    f->fart = 99;
    f->auswertung99();
    ASSERT_NE(f->fprotokoll, nullptr);
    EXPECT_TRUE(f->fprotokoll->toPlainText().contains(QStringLiteral("Lauf A gerechnet")));
    EXPECT_EQ(f->ftabelle, nullptr);
    EXPECT_EQ(f->fchartview, nullptr);
    EXPECT_EQ(f->fchart, nullptr);
    // The button is shared by tables and protocol, so each builder has to set its text anew.
    EXPECT_EQ(f->gib_form()->pushSpeichernCSV->text(), QStringLiteral("Protokoll speichern"));
    f->fart = 22;
    f->auswertung22();
    EXPECT_EQ(f->gib_form()->pushSpeichernCSV->text(), QStringLiteral("Tabelle speichern"));
    // The protocol widget is hidden and not deleted when a table follows, and it is shown again
    // later. The window itself is never shown in this test, so isVisible would be false either
    // way; isVisibleTo asks only about the state below the window.
    EXPECT_FALSE(f->fprotokoll->isVisibleTo(f.get()));
    f->fart = 99;
    f->auswertung99();
    EXPECT_TRUE(f->fprotokoll->isVisibleTo(f.get()));

    auto g = zeige(2, -1, 99);
    EXPECT_EQ(g->fprotokoll->toPlainText(), QStringLiteral("- kein Protokoll vorhanden -"));
}

TEST_P(ErgebnisArten, ErwarteteEreignisseNurFuerEineSimulation)
{
    auto g = zeige(1, -1, 9);
    EXPECT_TRUE(g->fchart->series().isEmpty());
    EXPECT_EQ(g->fchart->title(), QStringLiteral("Diese Auswertung steht für das Gesamtergebnis nicht zur Verfügung"));
    auto f = zeige(1, 11, 16);
    EXPECT_EQ(namen(f->fchart->series()), QStringList({" Schäden", " Störungen"}));
    // The categories are construction years here, not simulated years as in the cost charts.
    EXPECT_EQ(f->fkategorien, QStringList({"1990", "2000"}));
    // Without a cost model the renewal cost is 0: both curves at 0.
    for (QAbstractSeries* s : f->fchart->series())
        for (const QPointF& p : punkte(s)) EXPECT_EQ(p.y(), 0.0);
    auto n = zeige(1, 11, 9);
    EXPECT_EQ(n->fchart->axes(Qt::Vertical).value(0)->titleText(),
              QStringLiteral("Anzahl Schäden bzw. Störungen (2021)"));
    auto k = zeige(1, 11, 15);
    EXPECT_EQ(namen(k->fchart->series()), QStringList({"Erneuerungskosten"}));
    EXPECT_EQ(k->fchart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Erneuerungskosten (T€)"));
}

TEST_P(ErgebnisArten, SimulationenDesSzenarios)
{
    auto f = zeige(1, -1, 2);
    // The list names all simulations of the scenario, including 13 without a result.
    EXPECT_EQ(f->gib_simuIDliste(), QList<int>({11, 12, 13}));
    // A scenario without simulations: an empty list, and the stock chart
    // says that there are no values.
    CSzenarioWerte leer;
    leer.fid = 4;
    leer.fname = CQString("Leer");
    leer.fstartjahr = 2040;
    leer.fdauer = 2;
    ASSERT_TRUE(CErgebnisRahmen::lege_szenario_an(leer));
    // Only the total result is stored, with two rows of zeros for the two years. The window can
    // thus be positioned although no simulation exists.
    ASSERT_TRUE(CErgebnisRahmen::schreibe_lauf(leer, {{-1, {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}}}));
    auto g = zeige(4, -1, 21);
    EXPECT_TRUE(g->gib_simuIDliste().isEmpty());
    EXPECT_TRUE(g->fchart->series().isEmpty());
    EXPECT_EQ(g->fchart->title(), QStringLiteral("Es stehen keine Werte zur Verfügung (Es sind Fehler aufgetreten)"));
    g->fart = 22;
    g->auswertung22();
    // The table kind has no title to carry a message; without simulations it just has no rows.
    EXPECT_EQ(g->ftabelle->rowCount(), 0);
}

TEST_P(ErgebnisArten, LaufinformationJeStrategie)
{
    struct SFall {
        int strategie;
        int zellen;
        QString letzte;
    };
    // The cells grow with the strategy: 10 has six, 20 and 30 add the budget, 31 and 32 put the
    // option before the budget, and 40 ends with the time window in its place. For 31 that means
    // "ja" in column 6 and 12.5 in column 7.
    for (const SFall& fall : {SFall{10, 6, ""}, SFall{20, 7, "12.5"}, SFall{30, 7, "12.5"}, SFall{31, 8, "12.5"},
                              SFall{32, 8, "12.5"}, SFall{40, 8, "4"}}) {
        CSimuErgebnis e = CErgebnisRahmen::positioniert(1, 11);
        e.fstrategie = fall.strategie;
        e.fbudget = 12.5;
        e.fzeitfenster = 4;
        e.foption1 = true;
        CAssAuswertungen f(nullptr, CQString(), e);
        CTableWidget* t = f.gib_kopftabelle();
        // The table starts with a single column, so setze_simulationsinfo has to widen it itself.
        // It fills row 1, which must already exist.
        t->setColumnCount(1);
        t->setRowCount(2);
        f.setze_simulationsinfo(0, 1);
        int zellen = 0;
        for (int s = 0; s < t->columnCount(); ++s)
            if (t->item(1, s)) ++zellen;
        EXPECT_EQ(zellen, fall.zellen) << fall.strategie;
        EXPECT_EQ(zelle(*t, 1, 3), QStringLiteral("2021"));
        EXPECT_EQ(zelle(*t, 1, 4), QStringLiteral("3"));
        if (!fall.letzte.isEmpty()) {
            // The filled cells follow each other from column 0, so the last one lies at the count
            // minus one.
            EXPECT_EQ(zelle(*t, 1, fall.zellen - 1), fall.letzte) << fall.strategie;
        }
        if (fall.strategie >= 31) {
            EXPECT_EQ(zelle(*t, 1, 6), QStringLiteral("ja"));
        }
        EXPECT_FALSE(t->item(1, 0)->flags() & Qt::ItemIsEditable);
    }
}

TEST_P(ErgebnisArten, ErneuerungskandidatenSpaltenJeStrategie)
{
    auto f = zeige(1, -1, 20);
    ASSERT_NE(f->ftabelle, nullptr);
    ASSERT_EQ(f->ftabelle->columnCount(), 16);
    EXPECT_EQ(kopf(*f->ftabelle, 9), QStringLiteral("Rate Störung"));
    EXPECT_EQ(kopf(*f->ftabelle, 14), QStringLiteral("Delta/Erneuerungskosten"));
    EXPECT_EQ(f->fspaltentypen.size(), 16);
    // The kind decides, not the stored run: scenario 1 was stored with strategy 10, and the
    // builder sets 31 for kind 20 and 32 for kind 19. Code that reads the strategy after this
    // build sees the changed value.
    EXPECT_EQ(f->fszenario->fstrategie, 31);
    f->fart = 19;
    f->auswertung19();
    // Kind 19 has three columns more than kind 20, at positions 16 to 18. The rebuild has to
    // replace the earlier 16 columns.
    ASSERT_EQ(f->ftabelle->columnCount(), 19);
    EXPECT_EQ(kopf(*f->ftabelle, 16), QStringLiteral("Delta Rep.-Kosten Schaden"));
    EXPECT_EQ(kopf(*f->ftabelle, 18), QStringLiteral("Budget"));
    EXPECT_EQ(f->fszenario->fstrategie, 32);

    auto g = zeige(1, 11, 19);
    // Where the kind is not available, no table is made; the message stands in the title of an
    // empty chart.
    EXPECT_EQ(g->ftabelle, nullptr);
    EXPECT_EQ(g->fchart->title(), QStringLiteral("Diese Auswertung steht nur für das Gesamtergebnis zur Verfügung"));
}

// Runs each test once per database, with the same expected numbers for both, so the two storage
// paths cannot drift apart unnoticed.
INSTANTIATE_TEST_SUITE_P(Datenbanken, ErgebnisArten,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB), ergebnis_art_name);

}  // namespace
