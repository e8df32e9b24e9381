// The result evaluation window on stored results: its header row and
// chooser, the kind handler's buttons, zoom and hover texts, the
// simulation list and cost rows, the CSV, PDF and image files, the
// calculation info and the result selection menu.
#include "asset/ergebnisse/cassauswertungen.h"

#include "asset/engine/csimulation.h"
#include "asset/ergebnisse/cqchartview.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "asset/asset_infobasen.h"
#include "evaluations/cdyninfobasis.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/cpushbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include "tests/asset/ergebnisse/ergebnis_testrahmen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMdiArea>
#include <QMenu>
#include <QTextBrowser>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <set>

using namespace orvesta::test;
using namespace QtCharts;

namespace {

// Scenario 1 "Lauf A" (strategy 10, 2021 for three years) with the
// simulations 11 and 12 (results) and 13 (none); scenario 2 "Lauf B"
// (strategy 31) with simulation 21.
class ErgebnisFenster : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {
protected:
    // Builds the frame and stores both scenarios before each test. The ASSERT macros end the
    // set-up at the first failed write, and the test body then does not run.
    void SetUp() override
    {
        frahmen = std::make_unique<CErgebnisRahmen>(GetParam());
        if (!frahmen->ist_bereit()) {
            // A MariaDB that is not ready skips the test, while SQLite has to work and fails it.
            if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << frahmen->gib_fehler().toStdString();
            FAIL() << frahmen->gib_fehler().toStdString();
        }
        fa.fid = 1;
        fa.fname = CQString("Lauf A");
        fa.fstartjahr = 2021;
        fa.fdauer = 3;
        fa.fstrategie = 10;
        fa.fkostenmodell_id = -1;
        ASSERT_TRUE(CErgebnisRahmen::lege_szenario_an(fa));
        // Simulation 12 gets subclass 2 and the others subclass 1, so 11 and 12 differ in their
        // object key.
        for (int id : {11, 12, 13}) ASSERT_TRUE(CErgebnisRahmen::lege_simulation_an(id, 1, id == 12 ? 2 : 1));
        // Each year has different values, so a mixed-up column or year shows in the expected
        // texts. The zeros and halves are there for the number formats of the CSV tests.
        const std::vector<SErgebnisJahr> s11 = {{2, 1, 0.5, 12.5, 3, 4, 1}, {3, 0, 1.5, 2, 1, 0, 0.5},
                                                {1, 2, 0, 0.25, 0, 6, 0}};
        const std::vector<SErgebnisJahr> s12 = {{0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 1, 1, 0}, {0, 0, 0, 1, 1, 1, 0}};
        // The total (-1) is given the values of simulation 11, not the sum of 11 and 12; the tests
        // must not expect a real sum. Simulation 13 is left out on purpose of the results but has
        // its simulation row.
        ASSERT_TRUE(CErgebnisRahmen::schreibe_lauf(fa, {{11, s11}, {12, s12}, {-1, s11}},
                                                   QStringLiteral("<p>Lauf A gerechnet</p>")));
        // Quantities run one year longer than the results, 2021 to 2024. Construction year 1990
        // rises from 10 to 13, and 2000 stays at 5.
        for (int jahr = 2021; jahr <= 2024; ++jahr) {
            ASSERT_TRUE(CErgebnisRahmen::schreibe_menge(1, 11, jahr, 1990, 10.0 + jahr - 2021));
            ASSERT_TRUE(CErgebnisRahmen::schreibe_menge(1, 11, jahr, 2000, 5.0));
        }
        fb.fid = 2;
        fb.fname = CQString("Lauf B");
        fb.fstartjahr = 2030;
        fb.fdauer = 1;
        // Strategy 31 shows an option and a budget, so both are set here and come back in the menu
        // text as "ja" and 12.5.
        fb.fstrategie = 31;
        fb.fbudget = 12.5;
        fb.foption1 = true;
        ASSERT_TRUE(CErgebnisRahmen::lege_szenario_an(fb));
        ASSERT_TRUE(CErgebnisRahmen::lege_simulation_an(21, 2));
        ASSERT_TRUE(CErgebnisRahmen::schreibe_lauf(fb, {{21, {{1, 1, 0, 7, 2, 3, 0}}}, {-1, {{1, 1, 0, 7, 2, 3, 0}}}}));
    }

    // The window has no parent and belongs to the test through the returned pointer, so it is gone
    // before the fixture gives up its databases and catalogues.
    std::unique_ptr<CAssAuswertungen> fenster(int szenario, int simulation)
    {
        return std::make_unique<CAssAuswertungen>(nullptr, CQString(),
                                                  CErgebnisRahmen::positioniert(szenario, simulation));
    }
    // An empty text stands for a missing header item as well as for an empty one.
    static QString kopf(CAssAuswertungen& f, int spalte)
    {
        QTableWidgetItem* z = f.gib_kopftabelle()->horizontalHeaderItem(spalte);
        return z ? z->text() : QString();
    }
    // Reads row 0, which holds the shown result. A missing item gives an empty text too, so tests
    // for "no item" ask item() directly.
    static QString zelle(CAssAuswertungen& f, int spalte)
    {
        QTableWidgetItem* z = f.gib_kopftabelle()->item(0, spalte);
        return z ? z->text() : QString();
    }
    // Finds a child by its object name in the form. A missing child is recorded as a failure with
    // its name, and null is returned.
    template <class T>
    static T* teil(QWidget& f, const char* name)
    {
        T* w = f.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QLabel* info(QWidget& f) { return teil<QLabel>(f, "posInfo"); }
    // The six buttons that the kind handler switches on and off, looked up afresh on each call.
    static std::vector<QPushButton*> knoepfe(QWidget& f)
    {
        std::vector<QPushButton*> k;
        for (const char* n : {"zoomPButton", "zoomMButton", "speichernButton", "pushSpeichernCSV",
                              "RechnungsinfoButton", "resetButton"})
            k.push_back(teil<QPushButton>(f, n));
        return k;
    }
    // A chart view holding a chart of its own, as a chart builder leaves it.
    static QChart* zeige_diagramm(CAssAuswertungen& f)
    {
        // Sets chart and view together, because the zoom and image slots look at the view while
        // other code looks at the chart. The fixed size of 400 by 300 gives the zoom test a known
        // width.
        f.fchart = new QChart();
        f.fchartview = new CQChartView(f.fchart, teil<QWidget>(f, "scrollAreaWidgetContents"));
        f.fchartview->resize(400, 300);
        return f.fchart;
    }
    // The proposed name of the next file dialog; it is answered with pfad.
    static void beantworte_dateidialog(const QString& pfad, QString* vorschlag)
    {
        // Has to be called before the action that opens the dialog, since that action does not
        // return until the dialog is closed. The variable behind vorschlag must still exist at
        // that time.
        beim_zeigen<QFileDialog>([pfad, vorschlag](QFileDialog& d) {
            // The proposal has to be read first, as selectFile() below replaces the selection.
            if (vorschlag) *vorschlag = QFileInfo(d.selectedFiles().value(0)).fileName();
            d.selectFile(pfad);
            // accept() is protected in QFileDialog, so it is called by name; the direct connection
            // runs it at once, inside this handler.
            QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
        });
    }

    // Every kind code in the chooser (the shipped catalogue offers a part).
    CPopupAuswahl* alle_arten(CAssAuswertungen& f)
    {
        // Built on the first call and kept in the fixture, because the chooser is handed a bare
        // pointer and has to find the catalogue for as long as the window lives.
        if (!farten) {
            farten = std::make_unique<CDynInfoBasis>(CQString("SimuAuswertungen"));
            CInfoEintraege eintraege;
            for (int code = 0; code <= 99; ++code) {
                // Keeps the codes 0 to 27 and 99 and skips 28 to 98. Code 8 is included, although
                // the shipped catalogue does not offer it.
                if (code > 27 && code != 99) continue;
                CInfoEintrag e;
                e.fcode = CQString(QString::number(code));
                // Short and long text are the same "Art n", which makes the window title
                // predictable: code 2 gives "Auswertung - Art 2".
                e.fkurztext = CQString(QStringLiteral("Art %1").arg(code));
                e.flangtext = e.fkurztext;
                eintraege.push_back(e);
            }
            farten->setze_eintraege(eintraege);
        }
        CPopupAuswahl* wahl = teil<CPopupAuswahl>(f, "cAuswertungAuswahl");
        wahl->setze_infobasis(farten.get());
        return wahl;
    }

    // Declared before frahmen, so the catalogue is destroyed after it.
    std::unique_ptr<CDynInfoBasis> farten;
    std::unique_ptr<CErgebnisRahmen> frahmen;
    CSzenarioWerte fa;
    CSzenarioWerte fb;
};

// Opens the overall result (simulation -1) and checks the state before a kind has been chosen.
TEST_P(ErgebnisFenster, KopfzeileDesGesamtergebnisses)
{
    auto f = fenster(1, -1);
    EXPECT_TRUE(f->ist_gesamtergebnis());
    const QStringList erwartet = {"Name",      "Netzbetreiber", "Spg.gruppe", "Objekttyp", "Komponente",
                                  "Typ1",      "Typ2",          "Startzeit",  "User",      "Variante",
                                  "Startjahr", "Sim. Jahre",    "Kurve Alter"};
    // The count is asserted first, so a wrong number of columns ends the test instead of giving a
    // row of follow-up failures.
    ASSERT_EQ(f->gib_kopftabelle()->columnCount(), erwartet.size());
    for (int s = 0; s < erwartet.size(); ++s) EXPECT_EQ(kopf(*f, s), erwartet.at(s)) << s;
    EXPECT_EQ(zelle(*f, 0), QStringLiteral("Lauf A"));
    EXPECT_EQ(zelle(*f, 3), QStringLiteral("Gesamtergebnis"));
    // An overall result has no single object, so the cells that describe one get no item at all
    // rather than an empty one.
    for (int s : {1, 2, 4, 5, 6}) EXPECT_EQ(f->gib_kopftabelle()->item(0, s), nullptr) << s;
    EXPECT_FALSE(f->gib_kopftabelle()->item(0, 0)->flags() & Qt::ItemIsEditable);
    // The form's placeholder gave way to the header table.
    EXPECT_EQ(f->findChild<QTableWidget*>(QStringLiteral("tableWidget")), nullptr);

    CPopupAuswahl* wahl = teil<CPopupAuswahl>(*f, "cAuswertungAuswahl");
    // The catalogue depends on the result: the overall result gets info_simu_auswertungen_2, a
    // single simulation info_simu_auswertungen_1.
    EXPECT_EQ(wahl->gib_infobasis(), info_simu_auswertungen_2);
    // isVisibleTo() asks whether the field would be visible if the window were, so the check works
    // although the window is never shown here.
    EXPECT_FALSE(wahl->gib_edit()->isVisibleTo(f.get()));
    EXPECT_EQ(wahl->gib_knopf()->text(), QStringLiteral("Auswahl Art der Auswertung"));
    // -1 stands for "no kind chosen"; in this state all six buttons are off.
    EXPECT_EQ(f->gib_art(), -1);
    for (QPushButton* k : knoepfe(*f)) EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_FALSE(teil<QPushButton>(*f, "zoomPButton")->icon().isNull());
    EXPECT_TRUE(teil<QPushButton>(*f, "zoomPButton")->text().isEmpty());
    EXPECT_TRUE(info(*f)->text().isEmpty());
}

TEST_P(ErgebnisFenster, KopfzeileEinerSimulation)
{
    auto f = fenster(1, 11);
    EXPECT_FALSE(f->ist_gesamtergebnis());
    EXPECT_EQ(zelle(*f, 0), QStringLiteral("Lauf A"));
    EXPECT_EQ(zelle(*f, 1), QStringLiteral("111"));
    // The header shows texts, not codes: lege_simulation_an() stored voltage group 2 and class 3,
    // which appear as "20 kV" and "Kabel".
    EXPECT_EQ(zelle(*f, 2), QStringLiteral("20 kV"));
    EXPECT_EQ(zelle(*f, 3), QStringLiteral("Kabel"));
    EXPECT_EQ(teil<CPopupAuswahl>(*f, "cAuswertungAuswahl")->gib_infobasis(), info_simu_auswertungen_1);
    EXPECT_EQ(f->fsimulation->fid, 11);
}

// Each strategy adds its own columns behind the fixed ones, and customer 38 changes the fixed
// ones. A case lists just the added columns.
TEST_P(ErgebnisFenster, KopfspaltenJeStrategieUndKundenversion)
{
    struct SFall {
        int strategie;
        unsigned kunde;
        QStringList zusatz;
    };
    const SFall faelle[] = {
        {1, 0, {}},
        {10, 0, {}},
        {20, 0, {"Gesamtbudget [t€]"}},
        {30, 0, {"Gesamtbudget [t€]"}},
        {31, 0, {"nur Nutz.dauer übersch.", "Budget [t€]"}},
        {32, 0, {"nur Nutz.dauer übersch.", "Budget [t€]"}},
        {40, 0, {"1:1 Ersatz", "Abbau Rückstau [Jahre]"}},
        {10, 38, {}},
    };
    for (const SFall& fall : faelle) {
        // Created before the window, because the headings are chosen for the customer while the
        // header is built; it lives for one round of the loop.
        CMengeKunde kunde(fall.kunde);
        CSimuErgebnis e = CErgebnisRahmen::positioniert(1, 11);
        // The strategy is changed in the loaded result and not in the database, so one stored run
        // serves all the cases.
        e.fstrategie = fall.strategie;
        CAssAuswertungen f(nullptr, CQString(), e);
        const bool vadro = fall.kunde == 38;
        EXPECT_EQ(kopf(f, 2), vadro ? QStringLiteral("Spg.ebene") : QStringLiteral("Spg.gruppe"));
        EXPECT_EQ(kopf(f, 5), vadro ? QStringLiteral("Typ") : QStringLiteral("Typ1"));
        // Customer 38 has one fixed column less. "Kurve Alter" is the last fixed column either
        // way, and the added ones start at index basis: strategy 31 gives 13 + 2 = 15 columns.
        const int basis = vadro ? 12 : 13;
        ASSERT_EQ(f.gib_kopftabelle()->columnCount(), basis + fall.zusatz.size()) << fall.strategie;
        EXPECT_EQ(kopf(f, basis - 1), QStringLiteral("Kurve Alter"));
        for (int i = 0; i < fall.zusatz.size(); ++i)
            EXPECT_EQ(kopf(f, basis + i), fall.zusatz.at(i)) << fall.strategie;
    }
}

// A colour setting is taken over when it begins with "#"; otherwise the default stays. The rest of
// the text is not checked, so "#xyz" passes while "blau" does not.
TEST_P(ErgebnisFenster, FarbenNurMitRaute)
{
    {
        auto f = fenster(1, -1);
        EXPECT_EQ(f->ffarbe_schaden, QStringLiteral("#6D5FD5"));
        EXPECT_EQ(f->ffarbe_stoerung, QStringLiteral("#BF593E"));
        EXPECT_EQ(f->ffarbe_erneuerung, QStringLiteral("#F6A625"));
    }
    // Written before the next window is built, which is where the colours are read.
    ASSERT_TRUE(setze_einstellung_wert("/Privat/AssetSimulation/Farbe_AnzahlSchaden", "blau"));
    ASSERT_TRUE(setze_einstellung_wert("/Privat/AssetSimulation/Farbe_AnzahlStoerung", "#123456"));
    ASSERT_TRUE(setze_einstellung_wert("/Privat/AssetSimulation/Farbe_Erneuerung", "#xyz"));
    auto f = fenster(1, -1);
    EXPECT_EQ(f->ffarbe_schaden, QStringLiteral("#6D5FD5"));
    EXPECT_EQ(f->ffarbe_stoerung, QStringLiteral("#123456"));
    EXPECT_EQ(f->ffarbe_erneuerung, QStringLiteral("#xyz"));
    // The settings outlive the window, so the default colours are put back for the tests that
    // follow.
    setze_einstellung_wert("/Privat/AssetSimulation/Farbe_AnzahlSchaden", "#6D5FD5");
    setze_einstellung_wert("/Privat/AssetSimulation/Farbe_AnzahlStoerung", "#BF593E");
    setze_einstellung_wert("/Privat/AssetSimulation/Farbe_Erneuerung", "#F6A625");
}

TEST_P(ErgebnisFenster, ZeigenImMdiBereich)
{
    // Created with plain new because the sub-window takes the window over and deletes it when
    // closed; a unique_ptr would delete it a second time.
    auto* f = new CAssAuswertungen(nullptr, CQString(), CErgebnisRahmen::positioniert(1, -1));
    f->zeige_fenster();
    ASSERT_NE(f->gib_mdi_fenster(), nullptr);
    EXPECT_EQ(f->gib_mdi_fenster()->widget(), f);
    EXPECT_TRUE(frahmen->mdi()->subWindowList().contains(f->gib_mdi_fenster()));
    EXPECT_TRUE(f->gib_mdi_fenster()->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(f->isVisibleTo(f->gib_mdi_fenster()));
    // Closing the sub-window takes the window with it.
    QPointer<CAssAuswertungen> wache(f);
    f->gib_mdi_fenster()->close();
    // Deletion on close is only posted as an event. No event loop runs here, so the deferred
    // deletes are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wache.isNull());
}

// The slots do not scale the chart; they move the view's minimum width in steps of 100 pixels from
// its current width.
TEST_P(ErgebnisFenster, ZoomJeHundertPixel)
{
    auto f = fenster(1, -1);
    // Without a chart view nothing happens.
    f->zoomin_slot();
    f->zoomout_slot();
    f->reset_slot();
    zeige_diagramm(*f);
    // The width is taken from the view itself; at 400 pixels, zooming in makes the minimum 500.
    const int breite = f->fchartview->width();
    f->zoomin_slot();
    EXPECT_EQ(f->fchartview->minimumWidth(), breite + 100);
    // The minimum set by zooming in has to go first, or the view could not be made as small as 80
    // pixels.
    f->fchartview->setMinimumWidth(0);
    f->fchartview->resize(80, 300);
    // 80 - 100 would be negative, so zooming out leaves the minimum at 0.
    f->zoomout_slot();
    EXPECT_EQ(f->fchartview->minimumWidth(), 0);
    f->fchartview->resize(400, 300);
    // From 400 pixels the step is possible and gives a minimum of 300.
    f->zoomout_slot();
    EXPECT_EQ(f->fchartview->minimumWidth(), 300);
    f->reset_slot();
    EXPECT_EQ(f->fchartview->minimumWidth(), 0);
}

TEST_P(ErgebnisFenster, HovertexteVonBalkenUndKurven)
{
    auto f = fenster(1, 11);
    QLabel* text = info(*f);
    // The bar slot receives an index and no year; this list turns index 0 into 2021 and index 1
    // into 2022.
    f->fkategorien = QStringList{"2021", "2022"};
    QBarSet satz(QStringLiteral("Schäden"));
    satz << 12.5 << 3.0;
    f->fart = 1;
    f->info_slot(true, 0, &satz);
    EXPECT_EQ(text->text(), QStringLiteral("Schäden: Jahr 2021 Wert 12.5"));
    f->info_slot(true, 1, &satz);
    EXPECT_EQ(text->text(), QStringLiteral("Schäden: Jahr 2022 Wert 3"));
    // The first argument tells whether the pointer is over the bar; leaving it clears the text.
    f->info_slot(false, 1, &satz);
    EXPECT_TRUE(text->text().isEmpty());
    // Kind 2 has no text for single bars, so hovering one leaves the label empty.
    f->fart = 2;
    f->info_slot(true, 0, &satz);
    EXPECT_TRUE(text->text().isEmpty());

    QChart* chart = zeige_diagramm(*f);
    auto* linie = new QLineSeries();
    linie->setName(QStringLiteral("Kabel"));
    linie->append(2021, 0.125);
    chart->addSeries(linie);
    chart->createDefaultAxes();
    // The title of the vertical axis becomes part of the hover text in some kinds, so the chart
    // needs axes before the signal is sent.
    chart->axes(Qt::Vertical).first()->setTitleText(QStringLiteral("Schadensrate [hs]"));
    // A real connection is needed because line_slot() takes the curve and its name from the sender
    // of the signal.
    QObject::connect(linie, &QLineSeries::hovered, f.get(), &CAssAuswertungen::line_slot);
    struct SFall {
        int art;
        const char* text;
    };
    // The kind decides the wording: 5 speaks of a year, 8 of a construction year, and 11 writes
    // "Anzahl" in place of the axis title.
    for (const SFall& fall : {SFall{5, "Kabel: Jahr 2021 Schadensrate [hs] 0.125"},
                              SFall{8, "Kabel: Baujahr 2021 Schadensrate [hs] 0.125"},
                              SFall{11, "Kabel: Baujahr 2021 Anzahl 0.125"}}) {
        f->fart = fall.art;
        // The x value is cut and not rounded: 2021.7 is still the year 2021.
        emit linie->hovered(QPointF(2021.7, 0.125), true);
        EXPECT_EQ(text->text(), QString::fromUtf8(fall.text)) << fall.art;
    }
    emit linie->hovered(QPointF(2021, 0.125), false);
    EXPECT_TRUE(text->text().isEmpty());
    // Called without a line series as sender: only cleared.
    text->setText(QStringLiteral("alt"));
    f->line_slot(QPointF(2021, 1), true);
    EXPECT_TRUE(text->text().isEmpty());
}

// The first click on a legend entry highlights its curve with a pen 4 wide, and the next one takes
// the highlight off again.
TEST_P(ErgebnisFenster, LegendenklickHebtDieKurveHervor)
{
    auto f = fenster(1, -1);
    QChart* chart = zeige_diagramm(*f);
    auto* linie = new FQLineSeries();
    linie->append(2021, 1);
    linie->append(2022, 2);
    chart->addSeries(linie);
    linie->setze_breite(-1);
    const QList<QLegendMarker*> marker = chart->legend()->markers(linie);
    // One marker must exist before first() may be called on the list.
    ASSERT_EQ(marker.size(), 1);
    // The slot finds the clicked marker through its sender, so the click has to arrive over a
    // connection.
    QObject::connect(marker.first(), SIGNAL(clicked()), f.get(), SLOT(handleMarkerClicked_slot()));
    emit marker.first()->clicked();
    EXPECT_TRUE(linie->ist_hervorgehoben());
    EXPECT_EQ(linie->pen().width(), 4);
    emit marker.first()->clicked();
    EXPECT_FALSE(linie->ist_hervorgehoben());
    // Called directly (no marker as sender): nothing happens.
    f->handleMarkerClicked_slot();
    EXPECT_FALSE(linie->ist_hervorgehoben());
}

TEST_P(ErgebnisFenster, SimulationenDesSzenarios)
{
    auto f = fenster(1, -1);
    // The list comes from the simulation rows and not from the results, so 13 is in it although
    // nothing was stored for it.
    EXPECT_EQ(f->gib_simidliste(), QList<int>({11, 12, 13}));
    CSimuErgebnis leer = CErgebnisRahmen::positioniert(2, -1);
    // No simulation row belongs to scenario 7, which has to give an empty list and no error.
    leer.fszenario_id = 7;
    CAssAuswertungen ohne(nullptr, CQString(), leer);
    EXPECT_TRUE(ohne.gib_simidliste().isEmpty());
}

TEST_P(ErgebnisFenster, KostenzeileSummiertDieJahre)
{
    auto f = fenster(1, -1);
    // The row is tested without the table's builder, so the test creates the table with the four
    // columns the row fills: object and three costs.
    f->ftabelle = new CTableWidget(f.get());
    f->ftabelle->setColumnCount(4);
    // The first cell describes the object held in fsimulation, so that simulation must be read
    // before the row is added.
    f->fsimulation->db_lese(11);
    CSimuErgebnis e = CErgebnisRahmen::speicher(1, 11);
    f->fuege_kostenzeile_ein(0, e);
    ASSERT_EQ(f->ftabelle->rowCount(), 1);
    EXPECT_TRUE(f->ftabelle->item(0, 0)->text().startsWith(QStringLiteral("111 ")));
    // The costs of simulation 11 over its three years: damages 12.5 + 2 + 0.25 = 14.75,
    // disturbances 3 + 1 + 0 = 4, renewal 4 + 0 + 6 = 10.
    EXPECT_DOUBLE_EQ(f->ftabelle->item(0, 1)->data(Qt::DisplayRole).toDouble(), 14.75);
    EXPECT_DOUBLE_EQ(f->ftabelle->item(0, 2)->data(Qt::DisplayRole).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(f->ftabelle->item(0, 3)->data(Qt::DisplayRole).toDouble(), 10.0);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(f->ftabelle->item(0, s)->flags() & Qt::ItemIsEditable);

    // One simulated year: its costs once, not twice.
    auto g = fenster(2, -1);
    g->ftabelle = new CTableWidget(g.get());
    g->ftabelle->setColumnCount(4);
    // Simulation 21 has the single year 2030, where first and last year are the same row.
    CSimuErgebnis b = CErgebnisRahmen::speicher(2, 21);
    g->fuege_kostenzeile_ein(0, b);
    EXPECT_DOUBLE_EQ(g->ftabelle->item(0, 1)->data(Qt::DisplayRole).toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(g->ftabelle->item(0, 3)->data(Qt::DisplayRole).toDouble(), 3.0);
}

TEST_P(ErgebnisFenster, CsvDerJahresreihen)
{
    auto f = fenster(1, 11);
    struct SFall {
        int art;
        const char* text;
    };
    // Costs are written with three decimals, numbers and quantities with none. A half is rounded
    // up, so the renewed quantities 0.5, 1.5 and 0 of kind 1 become 1, 2 and 0.
    const SFall faelle[] = {
        {4, "Simulationsjahr;Kosten Erneuerung\n2021;4.000\n2022;0.000\n2023;6.000\n"},
        {3, "Simulationsjahr;Kosten Schäden;Kosten Störungen\n2021;12.500;3.000\n2022;2.000;1.000\n2023;0.250;0.000\n"},
        {1, "Simulationsjahr;Anzahl Schäden;Anzahl Störungen;Menge Erneuerung\n2021;2;1;1\n2022;3;0;2\n2023;1;2;0\n"},
        // No layout of its own: the empty heading line.
        {9, "\n"},
    };
    for (const SFall& fall : faelle) {
        f->fart = fall.art;
        const QString datei = QDir::current().absoluteFilePath(QStringLiteral("art%1.csv").arg(fall.art));
        // schreibe_csv() returns an error text, so empty means success.
        EXPECT_TRUE(QString(f->schreibe_csv(datei)).isEmpty()) << fall.art;
        std::string text = lese_csv(datei);
        // The system's decimal separator.
        if (QLocale::system().decimalPoint() != QLatin1Char('.'))
            for (char& c : text)
                if (c == ',') c = '.';
        EXPECT_EQ(text, fall.text) << fall.art;
        // Lines must end in a plain line feed on every platform.
        EXPECT_EQ(text.find('\r'), std::string::npos);
    }
}

// Follows the file name from gib_dateivorschlag() into the dialog, for an overall result and for a
// simulation.
TEST_P(ErgebnisFenster, CsvUeberDenDialogMitDateivorschlag)
{
    CSimuErgebnis e = CErgebnisRahmen::positioniert(1, -1);
    e.fname = CQString("A/B");
    CAssAuswertungen f(nullptr, CQString(), e);
    f.fart = 4;
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("dialog.csv"));
    // A file left by an earlier run would satisfy the check for existence below.
    QFile::remove(datei);
    QString vorschlag;
    beantworte_dateidialog(datei, &vorschlag);
    f.Slot_CSV();
    EXPECT_TRUE(QFile::exists(datei));
    // The name holds a "/", and the dialog's answer is read as a path, so only the part after the
    // slash is left: "B Gesamt Art4 Kurve0.csv". The expected text is cut in the same way.
    EXPECT_EQ(vorschlag, QStringLiteral("Ergebnis A/B Gesamt Art4 Kurve0.csv").section(QLatin1Char('/'), -1));
    EXPECT_EQ(f.gib_dateivorschlag(), QStringLiteral("Ergebnis A/B Gesamt Art4 Kurve0"));
    EXPECT_EQ(info(f)->text(), QStringLiteral("CSV Export beendet"));

    // An object's description has its "/" replaced, the result's name not.
    CSimuErgebnis s = CErgebnisRahmen::positioniert(1, 11);
    s.fname = CQString("A/B");
    CAssAuswertungen g(nullptr, CQString(), s);
    g.fart = 2;
    // Changed in the window's own simulation, so the description holds a slash without a further
    // row in the database.
    g.fsimulation->fmengenobjekt.fschluessel.fnetzschluessel.evunummer = CQString("1/1");
    const QString name = g.gib_dateivorschlag();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Ergebnis A/B "))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("1_1"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(" Art2 Kurve0"))) << name.toStdString();

    // No kind chosen: nothing is asked.
    f.fart = -1;
    // Emptied first, because the label still shows the message of the export above and would hide
    // a new one.
    info(f)->clear();
    f.Slot_CSV();
    EXPECT_TRUE(info(f)->text().isEmpty());
}

// Two kinds whose layout does not come from the yearly rows: the table of quantities and the pie.
TEST_P(ErgebnisFenster, CsvDerMengenUndDerTorte)
{
    auto f = fenster(1, 11);
    f->fart = 10;
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("mengen.csv"));
    ASSERT_TRUE(QString(f->schreibe_csv(datei)).isEmpty());
    std::string text = lese_csv(datei);
    std::vector<std::string> zeilen;
    // Collects the text before each line feed; a rest without one would not be counted as a line.
    for (size_t a = 0, e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) zeilen.push_back(text.substr(a, e - a));
    // 1990 to 2000, the simulation years 2021 to 2024.
    ASSERT_EQ(zeilen.size(), 12u) << text;
    EXPECT_NE(zeilen[0].find("Simulationsjahr/Baujahr;2021;2022;2023;2024"), std::string::npos) << zeilen[0];
    EXPECT_EQ(zeilen[1].substr(0, 5), "1990;");
    EXPECT_EQ(zeilen[11].substr(0, 5), "2000;");

    // A single simulation shows no pie: four empty headings.
    f->fart = 12;
    // The same file is written again and has to hold just the new content. Four empty headings
    // leave three semicolons.
    ASSERT_TRUE(QString(f->schreibe_csv(datei)).isEmpty());
    EXPECT_EQ(lese_csv(datei), ";;;\n");
}

// The bar layouts read their numbers from the chart and not from the database, so a chart with
// known values is enough for this test.
TEST_P(ErgebnisFenster, CsvDerBalkensaetze)
{
    auto f = fenster(1, -1);
    auto* chart = new DrilldownChart(nullptr, Qt::WindowFlags(), 1);
    chart->fuege_balkendaten_an(new CBalkenDaten(QStringLiteral("Kabel"), 0, {1.0, 2.5}));
    chart->fuege_balkendaten_an(new CBalkenDaten(QStringLiteral("Trafo"), 1, {3.0, 4.0}));
    chart->setze_kategorien({QStringLiteral("2021"), QStringLiteral("2022")});
    chart->setze_y_titel(QStringLiteral("Kosten [T€]"));
    chart->setTitle(QStringLiteral("Kosten"));
    // The window keeps the chart under two pointers, the general one and the one for bar records;
    // both are set, as the export needs the records.
    f->fchart = chart;
    f->fdrilldown = chart;
    f->fkategorien = chart->gib_kategorien();
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("balken.csv"));
    // Writes the file for one kind and returns its text with "." as decimal separator, whatever
    // the system uses.
    auto text = [&](int art) {
        f->fart = art;
        EXPECT_TRUE(QString(f->schreibe_csv(datei)).isEmpty()) << art;
        std::string t = lese_csv(datei);
        if (QLocale::system().decimalPoint() != QLatin1Char('.'))
            for (char& c : t)
                if (c == ',') c = '.';
        return t;
    };
    // Stacked bars: one row per record and a last empty line.
    EXPECT_EQ(text(23), "Kosten -- Betriebsmittel  Kosten [T€];2021;2022\nKabel;1.000;2.500\nTrafo;3.000;4.000\n;;\n");
    // Construction-year bars: one row per value.
    EXPECT_EQ(text(17), "Betriebsmittel;Baujahr;Reparaturkosten [T€]\nKabel;2021;1.000\nKabel;2022;2.500\n"
                        "Trafo;2021;3.000\nTrafo;2022;4.000\n");
    // Without a chart only the empty model.
    f->fchart = nullptr;
    f->fdrilldown = nullptr;
    // The chart was never put into a view and has no parent, so the test deletes it, after the
    // window's pointers to it were cleared.
    delete chart;
    EXPECT_EQ(text(25), "\n");
}

// Kind 99 is the protocol. The CSV button then offers a PDF, and no CSV export follows.
TEST_P(ErgebnisFenster, ProtokollAlsPdfOhneCsvDialog)
{
    auto f = fenster(1, -1);
    f->fart = 99;
    // The protocol is printed from this browser widget, which the test supplies in place of the
    // protocol's builder.
    f->fprotokoll = new QTextBrowser(f.get());
    f->fprotokoll->setHtml(QStringLiteral("<p>Lauf A gerechnet</p>"));
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("protokoll.pdf"));
    QFile::remove(datei);
    int dialoge = 0;
    beim_zeigen<QFileDialog>([&](QFileDialog& d) {
        ++dialoge;
        EXPECT_TRUE(d.nameFilters().join(QString()).contains(QStringLiteral("*.pdf")));
        d.selectFile(datei);
        QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    });
    f->Slot_CSV();
    // The counter proves that the dialog was asked for once; without it a slot that did nothing
    // would be noticed only through the missing file.
    EXPECT_EQ(dialoge, 1);
    ASSERT_TRUE(QFile::exists(datei));
    QFile pdf(datei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Every PDF file begins with these five characters, so an empty file or one of another type
    // fails here.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_NE(info(*f)->text(), QStringLiteral("CSV Export beendet"));
}

TEST_P(ErgebnisFenster, DiagrammAlsJpeg)
{
    auto f = fenster(1, -1);
    f->fart = 2;
    // Without a chart view nothing is asked.
    f->KurveSpeichern();
    zeige_diagramm(*f);
    f->show();
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("grafik.jpg"));
    QFile::remove(datei);
    QString vorschlag;
    beantworte_dateidialog(datei, &vorschlag);
    f->KurveSpeichern();
    // The image takes the same proposal as the CSV file, with its own ending.
    EXPECT_EQ(vorschlag, QStringLiteral("Ergebnis Lauf A Gesamt Art2 Kurve0.jpg"));
    // The reader names no format for a missing or unreadable file, so this also checks that the
    // image was written.
    EXPECT_EQ(QImageReader(datei).format(), QByteArray("jpeg"));
}

// The info repeats the stored inputs as table rows. Which option and budget rows appear depends on
// the strategy, so each case lists texts that must be there and texts that must not.
TEST_P(ErgebnisFenster, RechnungsinfoJeStrategie)
{
    struct SFall {
        int strategie;
        QStringList mit;
        QStringList ohne;
    };
    // With strategy 10 there is no extra row. 40 adds the replacement option and the backlog, 31
    // the option on service life and a budget, 20 a total budget.
    const SFall faelle[] = {
        {10, {}, {"1:1 Ersatz", "Abbau Rückstau", "nur Nutzungsdauer", "Budget"}},
        {40, {"<tr><td>1:1 Ersatz</td><td>nein</td></tr>", "<tr><td>Abbau Rückstau[Jahre]</td><td>0</td></tr>"},
         {"Budget"}},
        {31, {"<tr><td>nur Nutzungsdauer überschitten</td><td>nein</td></tr>",
              "<tr><td>Budget [t€]</td><td>2.5</td></tr>"},
         {"Gesamtbudget", "1:1 Ersatz"}},
        {20, {"<tr><td>Kurve Alter</td><td>Rate</td></tr>\n<tr><td>Gesamtbudget [t€]</td><td>2.5</td></tr>"},
         {"nur Nutzungsdauer", "1:1 Ersatz", "<td>Budget"}},
    };
    for (const SFall& fall : faelle) {
        CSimuErgebnis e = CErgebnisRahmen::positioniert(1, 11);
        // Strategy and budget are changed in the loaded result, so the stored row keeps strategy
        // 10 and all cases share it.
        e.fstrategie = fall.strategie;
        e.fbudget = 2.5;
        CAssAuswertungen f(nullptr, CQString(), e);
        const QString text = f.gib_rechnungsinfo();
        EXPECT_TRUE(text.startsWith(QStringLiteral("<html><table><tr><td>Simulation</td><td>Lauf A</td></tr>\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>Netzbetreiber</td><td>111</td></tr>")));
        // The cost model's id is -1, which has no name to show. The backslashes keep the question
        // marks from being read as a trigraph.
        EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>Kostenmodell</td><td>?\?\?</td></tr>")));
        EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>Startjahr</td><td>2021</td></tr>\n"
                                                 "<tr><td>Simulierte Jahre</td><td>3</td></tr>")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("</table></html>")));
        for (const QString& m : fall.mit) EXPECT_TRUE(text.contains(m)) << fall.strategie << " " << m.toStdString();
        for (const QString& o : fall.ohne) EXPECT_FALSE(text.contains(o)) << fall.strategie << " " << o.toStdString();
    }
}

TEST_P(ErgebnisFenster, RechnungsinfoDesGesamtergebnisses)
{
    auto f = fenster(1, -1);
    const QString text = f->gib_rechnungsinfo();
    const int gesamt = text.indexOf(QStringLiteral("<tr><td>Gesamtergebnis</td></tr>\n"));
    ASSERT_GE(gesamt, 0);
    // Counted from the overall heading on: three rows, as many as the scenario has simulations.
    EXPECT_EQ(text.mid(gesamt).count(QStringLiteral("<td>&nbsp;</td></tr>")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>Ergebnis-Art</td>")));
    // The last read is the overall result's id: no object.
    EXPECT_EQ(f->fsimulation->fid, -1);

    // The dialog: program name as title, the title line, the text.
    beim_zeigen<CCMessageBox>([](CCMessageBox& box) {
        EXPECT_TRUE(box.ftextview && box.ftextview->toPlainText().contains(QStringLiteral("Gesamtergebnis")));
        box.reject();
    });
    f->Slot_Rechnungsinfo();
}

TEST_P(ErgebnisFenster, MenueOhneGespeicherteErgebnisse)
{
    auto f = fenster(1, -1);
    // Deleted after the window was built, since positioniert() needs stored results. The window
    // goes on with the result it has already loaded.
    ASSERT_TRUE(CErgebnisRahmen::sql(
        QStringLiteral("DELETE FROM %1").arg(CSimulationsTestDb::tabelle(e_t_sceneergebnisse))));
    // baue_ergebnismenue() hands the menu over to the caller, who deletes it.
    std::unique_ptr<QMenu> menue(f->baue_ergebnismenue());
    ASSERT_EQ(menue->actions().size(), 1);
    EXPECT_EQ(menue->actions().first()->text(), QStringLiteral("Quit"));
    // "Quit" changes nothing.
    f->Slot_Zeige(menue->actions().first());
    EXPECT_EQ(f->gib_ergebnis().fszenario_id, 1);
}

// Walks through the result menu as a user would: the scenarios, the entries below one, and the
// choice of another result.
TEST_P(ErgebnisFenster, MenueListetSzenarienUndSimulationen)
{
    auto f = fenster(1, 11);
    std::unique_ptr<QMenu> menue(f->baue_ergebnismenue());
    QStringList namen;
    for (QAction* a : menue->actions()) namen << a->text();
    // The order of the scenarios is not laid down, so they are looked up by their text; the test
    // fixes just the place of "Quit" at the end.
    ASSERT_EQ(namen.size(), 3);
    EXPECT_TRUE(namen.contains(QStringLiteral("Lauf A")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Lauf B")));
    EXPECT_EQ(namen.last(), QStringLiteral("Quit"));
    QAction* a = nullptr;
    QAction* b = nullptr;
    for (QAction* x : menue->actions()) {
        if (x->text() == QStringLiteral("Lauf A")) a = x;
        if (x->text() == QStringLiteral("Lauf B")) b = x;
    }
    // Bold marks the scenario of the result now shown in the window.
    EXPECT_TRUE(a->font().bold());
    EXPECT_FALSE(b->font().bold());

    // The entries below a scenario are filled when it is hovered, so they are read after this
    // call.
    f->Slot_Hover(a);
    const QList<QAction*> eintraege = a->menu()->actions();
    // The total and the simulations 11 and 12; 13 has no results.
    ASSERT_EQ(eintraege.size(), 3);
    EXPECT_TRUE(eintraege[0]->text().startsWith(QStringLiteral("Gesamtergebnis ")));
    // The window shows simulation 11, so the total is not bold even though its scenario is.
    EXPECT_FALSE(eintraege[0]->font().bold());
    EXPECT_TRUE(eintraege[1]->text().startsWith(QStringLiteral("111 20 kV Kabel ")));
    EXPECT_TRUE(eintraege[1]->font().bold());
    EXPECT_FALSE(eintraege[2]->font().bold());
    // Strategy 10: option and backlog "--", no budget.
    EXPECT_TRUE(eintraege[0]->text().endsWith(QStringLiteral(" 2021 3 Rate -- -- "))) << eintraege[0]->text().toStdString();

    // The total entry loads the overall result.
    f->Slot_Zeige(eintraege[0]);
    EXPECT_TRUE(f->ist_gesamtergebnis());
    EXPECT_EQ(f->gib_ergebnis().fsimulation_id, -1);
    EXPECT_EQ(zelle(*f, 3), QStringLiteral("Gesamtergebnis"));

    // Another scenario's simulation, through its result id.
    f->Slot_Hover(b);
    // Scenario 2 has the total and simulation 21, in this order.
    const QList<QAction*> zweite = b->menu()->actions();
    ASSERT_EQ(zweite.size(), 2);
    // Strategy 31 has an option and a budget but no backlog, which gives "ja", "--" and 12.5 at
    // the end of the text.
    EXPECT_TRUE(zweite[0]->text().endsWith(QStringLiteral(" 2030 1 Rate ja -- 12.5"))) << zweite[0]->text().toStdString();
    f->Slot_Zeige(zweite[1]);
    EXPECT_EQ(f->gib_ergebnis().fszenario_id, 2);
    EXPECT_EQ(f->gib_ergebnis().fsimulation_id, 21);
    EXPECT_EQ(f->gib_ergebnis().fname, CQString("Lauf B"));
    EXPECT_FALSE(f->ist_gesamtergebnis());
    // The header is rebuilt for the new strategy: 13 fixed columns and the two of strategy 31.
    EXPECT_EQ(f->gib_kopftabelle()->columnCount(), 15);
}

// Compares the menu text of one simulation with and without customer 38, and the check that
// decides which entry is bold.
TEST_P(ErgebnisFenster, MenueEintragOhneTyp2BeiVadro)
{
    auto f = fenster(1, 11);
    // The menu texts take their scenario values from fergebnis2 and not from the shown result, so
    // it must be read before the texts are built.
    ASSERT_TRUE(f->fergebnis2.db_gib_scenario(1));
    CSimulation s;
    ASSERT_TRUE(s.db_lese(11));
    const QString sonst = f->gib_ergebnistext(false, s);
    QString vadro;
    {
        // Lives in its own block so that the customer number applies to this one text and not to
        // the checks below.
        CMengeKunde kunde(38);
        vadro = f->gib_ergebnistext(false, s);
    }
    // The type-2 text and its blank are left out.
    EXPECT_GT(sonst.size(), vadro.size());
    EXPECT_TRUE(sonst.startsWith(QStringLiteral("111 20 kV Kabel ")));
    // The same simulation is the shown one, another key is not.
    EXPECT_TRUE(f->ist_angezeigtes_ergebnis(false, s));
    // Changed in memory only: the comparison goes by the object's key, so a different subclass
    // makes it another result.
    s.fmengenobjekt.fschluessel.fsubclass = 2;
    EXPECT_FALSE(f->ist_angezeigtes_ergebnis(false, s));
    EXPECT_FALSE(f->ist_angezeigtes_ergebnis(true, s));
}

// The shipped catalogue offers every built kind, each only for the results
// its builder serves: no entry ends in a refusal.
TEST_P(ErgebnisFenster, KatalogBietetJedeArtFuerIhreErgebnisse)
{
    // Gathers the kinds offered for the overall result and for a simulation; neither catalogue has
    // to hold all of them alone.
    std::set<int> angeboten;
    for (const int simulation : {-1, 11}) {
        auto f = fenster(1, simulation);
        CPopupAuswahl* wahl = teil<CPopupAuswahl>(*f, "cAuswertungAuswahl");
        const CDynInfoBasis* katalog = simulation < 0 ? info_simu_auswertungen_2 : info_simu_auswertungen_1;
        ASSERT_NE(katalog, nullptr);
        for (const CInfoEintrag& e : katalog->gib_eintraege()) {
            wahl->setze_text(e.fcode);
            // The slot is called directly with the chooser, which runs the builder of the kind
            // just set.
            f->auswertung_geandert_slot(wahl);
            ASSERT_EQ(f->gib_art(), e.fcode.toInt()) << e.fcode.toStdString();
            angeboten.insert(f->gib_art());
            // Some kinds show a table or the protocol and leave no chart, so there is no title to
            // check.
            if (!f->fchart) continue;
            const QString titel = f->fchart->title();
            EXPECT_NE(titel, QStringLiteral("Diese Auswertung steht für das Gesamtergebnis nicht zur Verfügung"))
                << e.fcode.toStdString();
            EXPECT_NE(titel, QStringLiteral("Diese Auswertung steht nur für das Gesamtergebnis zur Verfügung"))
                << e.fcode.toStdString();
            EXPECT_NE(titel, QStringLiteral("Bitte Auswertungsart auswählen.")) << e.fcode.toStdString();
        }
    }
    // The expected set is 0 to 27 without 8, and 99. A kind added to the window or to the
    // catalogue has to be added here as well.
    std::set<int> gebaut{99};
    for (int art = 0; art <= 27; ++art)
        if (art != 8) gebaut.insert(art);
    EXPECT_EQ(angeboten, gebaut);
}

TEST_P(ErgebnisFenster, ArtwahlOhneArtUndArtAcht)
{
    auto f = fenster(1, -1);
    CPopupAuswahl* wahl = alle_arten(*f);
    // With nothing selected the handler falls back to -1 and shows a chart that carries just the
    // request to choose.
    wahl->leere_auswahl();
    f->auswertung_geandert_slot(wahl);
    EXPECT_EQ(f->gib_art(), -1);
    ASSERT_NE(f->fchart, nullptr);
    EXPECT_EQ(f->fchart->title(), QStringLiteral("Bitte Auswertungsart auswählen."));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auswertung - "));
    // A chart exists now: all six buttons.
    for (QPushButton* k : knoepfe(*f)) EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();

    // Kind 8 builds nothing: the chart stays.
    QChart* vorher = f->fchart;
    wahl->setze_text(CQString("8"));
    f->auswertung_geandert_slot(wahl);
    // The kind is still noted as 8, although the chart shown belongs to the choice before it.
    EXPECT_EQ(f->gib_art(), 8);
    EXPECT_EQ(f->fchart, vorher);
    EXPECT_EQ(f->fchart->title(), QStringLiteral("Bitte Auswertungsart auswählen."));
    for (QPushButton* k : knoepfe(*f)) EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
}

TEST_P(ErgebnisFenster, ArtwahlRuftDenBauerDerArt)
{
    auto f = fenster(1, -1);
    CPopupAuswahl* wahl = teil<CPopupAuswahl>(*f, "cAuswertungAuswahl");
    // The shipped catalogue names the kind in the title.
    wahl->setze_text(CQString("2"));
    f->auswertung_geandert_slot(wahl);
    EXPECT_EQ(f->windowTitle().toStdString(), "Auswertung - Kosten je Jahr (gesamt)");
    // Replaces the catalogue of the same chooser, so wahl stays valid and the titles below read
    // "Art n".
    alle_arten(*f);
    // Sets the code and calls the handler itself, so each choice takes effect before the next
    // line.
    auto waehle = [&](const char* code) {
        wahl->setze_text(CQString(code));
        f->auswertung_geandert_slot(wahl);
    };
    waehle("2");
    EXPECT_EQ(f->gib_art(), 2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auswertung - Art 2"));
    ASSERT_NE(f->fchart, nullptr);
    EXPECT_FALSE(f->fchart->series().isEmpty());
    for (QPushButton* k : knoepfe(*f)) EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();

    waehle("99");
    ASSERT_NE(f->fprotokoll, nullptr);
    // The text is the protocol that schreibe_lauf() stored for scenario 1, so it has made the way
    // through the database.
    EXPECT_TRUE(f->fprotokoll->toPlainText().contains(QStringLiteral("Lauf A gerechnet")));

    waehle("22");
    ASSERT_NE(f->ftabelle, nullptr);
    EXPECT_EQ(f->ftabelle->horizontalHeaderItem(0)->text(), QStringLiteral("Betriebsmittel"));

    // Kind 0 keeps the buttons as the kind handler set them first.
    waehle("0");
    // No chart view is built for kind 0, so zoom and image stay off, while CSV and calculation
    // info are on.
    EXPECT_EQ(f->gib_art(), 0);
    EXPECT_FALSE(teil<QPushButton>(*f, "zoomPButton")->isEnabled());
    EXPECT_FALSE(teil<QPushButton>(*f, "speichernButton")->isEnabled());
    EXPECT_TRUE(teil<QPushButton>(*f, "pushSpeichernCSV")->isEnabled());
    EXPECT_TRUE(teil<QPushButton>(*f, "RechnungsinfoButton")->isEnabled());

    // The chosen kind stays when the header is filled again.
    waehle("2");
    // Filling the header also sets up the chooser, which must not lose the current choice.
    f->fuelle_kopftabelle();
    EXPECT_EQ(wahl->gib_text(), CQString("2"));
}

TEST_P(ErgebnisFenster, FormPasstUndBildEinesDiagramms)
{
    auto f = fenster(1, 11);
    CPopupAuswahl* wahl = teil<CPopupAuswahl>(*f, "cAuswertungAuswahl");
    wahl->setze_text(CQString("2"));
    f->auswertung_geandert_slot(wahl);
    // A fixed size comes before the text check, because whether a text fits depends on the width
    // of its widget.
    f->resize(900, 650);
    pruefe_texte_passen(f.get());
    f->show();
    // Lets the pending show and layout events run, so the picture shows the finished window.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grab().save(CErgebnisRahmen::artefakt("ergebnis_kosten_je_jahr.png")));
}

// Every test above runs once per database; without a MariaDB those runs are skipped in SetUp().
INSTANTIATE_TEST_SUITE_P(Datenbanken, ErgebnisFenster,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB), ergebnis_art_name);

}  // namespace
