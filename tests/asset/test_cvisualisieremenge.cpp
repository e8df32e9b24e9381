// The quantity chart: bars per construction year from the stored values,
// the record table, the horizontal zoom, and the image and CSV files.
#include "asset/cvisualisieremenge.h"

#include "foundation/steuer/gui/ctablewidget.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>

namespace {

using orvesta::test::CMengenFensterRahmen;

// frahmen is built before SetUp runs. If it is not ready, the assertion keeps the test body from
// running.
class MengeDiagramm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frahmen.ist_bereit()) << frahmen.gib_fehler().toStdString(); }
    CMengenFensterRahmen frahmen;
};

TEST_F(MengeDiagramm, BalkenJeBaujahrUndDateien)
{
    // Values of 0 give no bar; construction years come in ascending order.
    const int id = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1990), 2.5);
    // Stored after 1990, so the ascending order of the bars cannot come from the order of
    // insertion.
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1970), 1.25);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1980), 0);
    // Another type is not charted.
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 2, 1975), 9);
    // The id names one record only. The window adds the other construction years whose key is
    // otherwise the same.
    CVisualisiereMenge fenster(nullptr, CQString(), id);
    EXPECT_EQ(fenster.gib_kategorien(), QStringList({"1970", "1990"}));
    EXPECT_EQ(fenster.gib_werte(), QList<double>({1.25, 2.5}));
    ASSERT_EQ(fenster.gib_tabelle()->columnCount(), 6);
    EXPECT_EQ(fenster.gib_tabelle()->item(0, 0)->text(), QStringLiteral("111"));
    EXPECT_EQ(fenster.gib_tabelle()->item(0, 2)->text(), QStringLiteral("Kabel"));
    // The axis title depends on the kind of object: a length for cables, a plain count for the
    // terminations in the next test. The list is checked first because first() must not be called
    // on an empty one.
    const auto y = fenster.gib_chart()->axes(Qt::Vertical);
    ASSERT_FALSE(y.isEmpty());
    EXPECT_EQ(y.first()->titleText(), QStringLiteral("Stromkreislänge [km]"));
    EXPECT_EQ(fenster.gib_chart()->axes(Qt::Horizontal).first()->titleText(), QStringLiteral("Baujahr"));

    fenster.resize(900, 560);
    fenster.show();
    const QString bild = QDir::current().absoluteFilePath(QStringLiteral("diagramm.jpg"));
    ASSERT_TRUE(fenster.schreibe_bild(bild));
    EXPECT_EQ(QImageReader(bild).format(), QByteArray("jpeg"));
    EXPECT_FALSE(QImage(bild).isNull());

    const QString csv = QDir::current().absoluteFilePath(QStringLiteral("diagramm.csv"));
    // schreibe_csv returns an error text, so empty means success.
    EXPECT_TRUE(QString(fenster.schreibe_csv(csv)).isEmpty());
    std::string text = orvesta::test::lese_datei(csv.toStdString());
    // Drops the UTF-8 byte order mark if there is one, so the text compares equal either way.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // The decimal sign depends on a setting, so point and comma are both accepted. Lengths get
    // three decimals: 1.25 becomes 1.250.
    EXPECT_TRUE(text == "Baujahr;Menge [km]\n1970;1.250\n1990;2.500\n" ||
                text == "Baujahr;Menge [km]\n1970;1,250\n1990;2,500\n")
        << text;
    QFile::remove(bild);
    QFile::remove(csv);
}

TEST_F(MengeDiagramm, AnzahlOhneWertUndLeererSatz)
{
    // End terminations are counted.
    const int id = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 3, 1, 1985), 4);
    CVisualisiereMenge fenster(nullptr, CQString(), id);
    EXPECT_EQ(fenster.gib_werte(), QList<double>({4.0}));
    EXPECT_EQ(fenster.gib_chart()->axes(Qt::Vertical).first()->titleText(), QStringLiteral("Anzahl"));
    const QString csv = QDir::current().absoluteFilePath(QStringLiteral("anzahl.csv"));
    EXPECT_TRUE(QString(fenster.schreibe_csv(csv)).isEmpty());
    std::string text = orvesta::test::lese_datei(csv.toStdString());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Counts are written as whole numbers and the heading has no unit.
    EXPECT_EQ(text, "Baujahr;Anzahl\n1985;4\n");
    QFile::remove(csv);

    // No record: an empty row and a chart without bars.
    CVisualisiereMenge leer(nullptr, CQString(), -1);
    EXPECT_EQ(leer.gib_tabelle()->rowCount(), 1);
    // The row exists but holds no cell items, so item() returns null.
    EXPECT_EQ(leer.gib_tabelle()->item(0, 0), nullptr);
    EXPECT_TRUE(leer.gib_werte().isEmpty());
}

// Zooming moves the minimum width of the view in steps of 100 pixels, starting from its current
// width. Reset sets the minimum back to 0, so the layout alone decides again.
TEST_F(MengeDiagramm, ZoomUndReset)
{
    const int id = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1990), 2.5);
    CVisualisiereMenge fenster(nullptr, CQString(), id);
    fenster.resize(900, 560);
    fenster.show();
    const int breite = fenster.gib_ansicht()->width();
    fenster.zoomin_slot();
    EXPECT_EQ(fenster.gib_ansicht()->minimumWidth(), breite + 100);
    // The new minimum width reaches the real width only once the pending layout events are
    // handled. Zooming out then starts from that width, so the expected minimum is breiter - 100.
    QCoreApplication::processEvents();
    const int breiter = fenster.gib_ansicht()->width();
    EXPECT_GE(breiter, breite + 100);
    fenster.zoomout_slot();
    EXPECT_EQ(fenster.gib_ansicht()->minimumWidth(), breiter - 100);
    fenster.reset_slot();
    EXPECT_EQ(fenster.gib_ansicht()->minimumWidth(), 0);
}

TEST_F(MengeDiagramm, FormPasstUndBild)
{
    const int id = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1990), 2.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1970), 1.25);
    CVisualisiereMenge fenster(nullptr, CQString(), id);
    fenster.resize(900, 560);
    orvesta::test::pruefe_texte_passen(&fenster);
    EXPECT_TRUE(fenster.grab().save(CMengenFensterRahmen::artefakt("menge_diagramm.png")));
}

}  // namespace

namespace {

// Walks the context menu from year to operator to object type. The three records give a second
// type for the same operator and a second year with another operator.
TEST_F(MengeDiagramm, KontextmenueWechseltDenSatz)
{
    const int id = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1990), 2.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 2, 1975), 9);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("222", 2021, 3, 1, 1, 1990), 1);
    CVisualisiereMenge fenster(nullptr, CQString(), id);
    // The slot returns while the menu is still open, so the test can look at its entries.
    fenster.SlotmouseReleaseEvent();
    QMenu* menue = nullptr;
    // Only direct children of the window are searched, which keeps menus nested deeper out of the
    // result.
    for (QMenu* m : fenster.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) menue = m;
    ASSERT_NE(menue, nullptr);
    QStringList jahre;
    for (QAction* a : menue->actions()) jahre << a->text();
    EXPECT_EQ(jahre, QStringList({"2020", "2021", "Quit"}));
    // Bold marks the path to the record on display, here the year 2020.
    EXPECT_TRUE(menue->actions().at(0)->font().bold());
    QMenu* jahr2020 = menue->actions().at(0)->menu();
    ASSERT_NE(jahr2020, nullptr);
    // Only 111 has a record in 2020; 222 belongs to 2021.
    ASSERT_EQ(jahr2020->actions().size(), 1);
    QAction* betreiber = jahr2020->actions().at(0);
    EXPECT_EQ(betreiber->text(), QStringLiteral("111"));

    // Hovering a year does nothing; the operator lists its object types.
    fenster.Slot_Hover(menue->actions().at(0));
    fenster.Slot_Hover(betreiber);
    const QList<QAction*> arten = betreiber->menu()->actions();
    ASSERT_EQ(arten.size(), 2);
    // Exactly one type may be bold, the one being shown. The other entry is kept to be chosen
    // below.
    int fett = 0;
    QAction* andere = nullptr;
    for (QAction* a : arten) {
        if (a->font().bold())
            ++fett;
        else
            andere = a;
    }
    EXPECT_EQ(fett, 1);
    ASSERT_NE(andere, nullptr);
    // Choosing the entry replaces the record and rebuilds chart and table: type 2 has a single
    // construction year, 1975.
    fenster.Slot_Zeige(andere);
    EXPECT_EQ(fenster.gib_objekt().fschluessel.ftyp1, 2u);
    EXPECT_EQ(fenster.gib_kategorien(), QStringList({"1975"}));
    ASSERT_NE(fenster.gib_tabelle()->item(0, 4), nullptr);
    EXPECT_EQ(fenster.gib_tabelle()->item(0, 4)->text(), fenster.gib_objekt().gib_typ1text());
    menue->close();
}

}  // namespace
