/*
 * Tests the chart of outage stages at three levels: the computed bar plan, the scene drawn from
 * it, and the subwindow that shows the scene. A fixture builds a fault and appends stages;
 * berechne_vu_balken turns these into bars keyed by the stage's place, with times as seconds from
 * the fault's begin and values stacked on each other. CVUCanvas then scales such a plan into
 * rectangles, axis lines and texts for a given pixel size. The last test goes through the
 * registered hook instead, so it covers the path by which the program opens the window. Customer
 * version and hook table outlive a single test, so the fixture sets the one and restores the
 * other.
 */
#include "zevav/entry/cvucanvasview.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/cvu_liste.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/widgets/cqlabel.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

namespace {

using erfassung_test::ErfassungTest;

// Keeps a copy of the service table taken before the test body runs and writes it back in the
// destructor. Without that, the hook registered by the window test would remain set for later
// tests. The constructor also selects customer version 0, because the choice of label depends on
// it.
class VuGrafik : public ErfassungTest {
protected:
    VuGrafik() : fdienste(gib_unterbrechungsdienste()) { kunde(0); }
    ~VuGrafik() override { gib_unterbrechungsdienste() = fdienste; }

    // A medium-voltage fault beginning at 09:00.
    CStoerung* fall(int spgruppe = 6)
    {
        CStoerung* s = stoerung(1, spgruppe, true);
        s->setze_ta(CZeitVDN("05.03.2024 09:00:00"));
        return s;
    }
    // An empty string for begin or end leaves that time unset, which is how a stage without a
    // begin is made. Both station texts are filled with different words, so a test can tell from a
    // label which of the two was chosen.
    static CVersorgungsstufen* stufe(CStoerung* s, const char* beginn, const char* ende, double mw, int typ = 0)
    {
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        if (*beginn) v->setze_beginn_direkt(CZeitVDN(beginn));
        if (*ende) v->setze_ende_direkt(CZeitVDN(ende));
        v->setze_unterbr_wirkleistung_direkt(mw);
        v->setze_vutyp(typ);
        v->setze_sttext(CQString("Text"));
        v->setze_stkennung(CQString("Kennung"));
        return v;
    }
    SUnterbrechungsDienste fdienste;
};

// Left out: no begin, before the fault, no length, no value; they keep
// their place numbers; the bars stack.
TEST_F(VuGrafik, Balkenplan)
{
    CStoerung* s = fall();
    stufe(s, "", "05.03.2024 10:00:00", 5);                      // place 0: no begin
    stufe(s, "05.03.2024 08:00:00", "05.03.2024 10:00:00", 5);   // 1: before the fault
    // Starts exactly at the fault's begin and is still drawn; only an earlier begin, as in place
    // 1, drops a stage.
    stufe(s, "05.03.2024 09:00:00", "05.03.2024 10:00:00", 4);   // 2: drawn
    stufe(s, "05.03.2024 09:30:00", "05.03.2024 09:30:00", 5);   // 3: no length
    // Begin and length are valid here, so the value alone is what keeps this stage out of the
    // plan.
    stufe(s, "05.03.2024 10:00:00", "05.03.2024 12:00:00", 99999999.0);  // 4: no value
    stufe(s, "05.03.2024 11:00:00", "05.03.2024 13:00:00", 2.5, 4);       // 5: drawn
    const SVuBalkenplan plan = berechne_vu_balken(*s);
    EXPECT_EQ(plan.anzahl_stufen, 6u);
    ASSERT_EQ(plan.balken.size(), 2u);
    // The key is the stage's place, not the running number of the bar: two bars exist, yet they
    // sit under 2 and 5. at() throws if the place is missing instead of adding an empty bar.
    const CVUBalken& a = plan.balken.at(2);
    EXPECT_EQ(a.fbeginn_sek, 0);
    EXPECT_EQ(a.fdauer_sek, 3600);
    EXPECT_EQ(a.fbasis, 0);
    EXPECT_EQ(a.fwert, 4);
    const CVUBalken& b = plan.balken.at(5);
    // 11:00 lies two hours after 09:00, hence 7200 s. The base is 4 although the first bar ended
    // at 10:00: bars stack by order, whether or not they overlap in time. The top is therefore 4 +
    // 2.5 = 6.5, and the latest end is 13:00, four hours after the begin.
    EXPECT_EQ(b.fbeginn_sek, 7200);
    EXPECT_EQ(b.fdauer_sek, 7200);
    EXPECT_EQ(b.fbasis, 4);
    EXPECT_EQ(b.fvutyp, 4);
    EXPECT_EQ(plan.groesstes_ende, 4 * 3600);
    EXPECT_EQ(plan.tiefste_basis, 0);
    EXPECT_EQ(plan.hoechste_spitze, 6.5);
}

TEST_F(VuGrafik, UngueltigerStoerungsbeginnZeichnetNichts)
{
    CStoerung* s = fall();
    // The begin is cleared after fall() has set it. The stage has the same times and value as one
    // that is drawn in Balkenplan, so the empty plan can only come from the fault's missing begin.
    s->setze_ta(CZeitVDN());
    stufe(s, "05.03.2024 09:00:00", "05.03.2024 10:00:00", 4);
    EXPECT_TRUE(berechne_vu_balken(*s).balken.empty());
    CVUCanvas szene(s);
    szene.zeichne(400, 300);
    EXPECT_TRUE(szene.items().isEmpty());
}

TEST_F(VuGrafik, RandUndFarbpaar)
{
    // The margin grows by 10 pixels with each decimal digit of the count; the pairs sit on both
    // sides of each step, such as 9 with 10 and 10 with 20.
    for (const auto& [n, rand] : std::vector<std::pair<unsigned, int>>{{1, 10}, {9, 10}, {10, 20}, {99, 20},
                                                                        {100, 30}, {999, 30}, {1000, 40}})
        EXPECT_EQ(gib_vu_rand(n), rand) << n;
    // Types 1 and 4 share pair 1 and type 2 has pair 2. The other values tried, including the
    // negative one, fall back to pair 0.
    for (const auto& [typ, paar] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 0}, {-1, 0}})
        EXPECT_EQ(gib_vu_farbpaar(typ), paar) << typ;
}

// Geometry of a drawing at 420 x 315: margin 10, axes, the first bar in
// the second shade, the label one pixel right of the axis.
TEST_F(VuGrafik, Zeichnung)
{
    CStoerung* s = fall();
    stufe(s, "05.03.2024 09:00:00", "05.03.2024 10:00:00", 4, 0);
    stufe(s, "05.03.2024 10:00:00", "05.03.2024 13:00:00", 2, 1);
    CVUCanvas szene(s);
    szene.zeichne(420, 315);
    std::vector<QGraphicsRectItem*> rechtecke;
    int linien = 0;
    QStringList texte;
    // The casts match the exact item type, so each item is counted in one group at most.
    for (QGraphicsItem* e : szene.items(Qt::AscendingOrder)) {
        if (auto* r = qgraphicsitem_cast<QGraphicsRectItem*>(e)) rechtecke.push_back(r);
        if (qgraphicsitem_cast<QGraphicsLineItem*>(e)) ++linien;
        if (auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(e)) texte << t->toPlainText();
    }
    EXPECT_EQ(linien, 2);
    ASSERT_EQ(rechtecke.size(), 2u);
    // Sorting by x makes index 0 the earlier bar, whatever stacking order the scene returns.
    std::sort(rechtecke.begin(), rechtecke.end(), [](auto* a, auto* b) { return a->pos().x() < b->pos().x(); });
    // xs = 400 / 14400 s, ys = 300 / 6.
    EXPECT_DOUBLE_EQ(rechtecke[0]->pos().x(), 10);
    // With 50 pixels per unit the first bar is 4 * 50 = 200 high and spans y 5 to 205. The second
    // stands on its value, so it begins at 205 and reaches 305, which is the height 315 less the
    // margin 10.
    EXPECT_DOUBLE_EQ(rechtecke[0]->pos().y(), 5);
    EXPECT_DOUBLE_EQ(rechtecke[0]->rect().width(), 100);
    EXPECT_DOUBLE_EQ(rechtecke[0]->rect().height(), 200);
    EXPECT_DOUBLE_EQ(rechtecke[1]->pos().x(), 110);
    EXPECT_DOUBLE_EQ(rechtecke[1]->pos().y(), 205);
    EXPECT_DOUBLE_EQ(rechtecke[1]->rect().width(), 300);
    EXPECT_EQ(rechtecke[0]->brush().color(), QColor(gib_vu_farbtext("Netz2")));
    EXPECT_EQ(rechtecke[1]->brush().color(), QColor(gib_vu_farbtext("KTrafo1")));
    EXPECT_TRUE(texte.contains(QStringLiteral("1")));
    EXPECT_TRUE(texte.contains(QStringLiteral("2")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Text"))) << "high voltage: the station text";
}

TEST_F(VuGrafik, BeschriftungJeKundenversion)
{
    struct Fall {
        unsigned kv;
        int spgruppe;
        const char* text;
    };
    // Only version 0 with group 2 takes the short identifier. Changing either the version or the
    // group gives the station text.
    for (const Fall f : {Fall{0, 2, "Kennung"}, Fall{5, 2, "Text"}, Fall{41, 2, "Text"}, Fall{0, 6, "Text"}}) {
        SCOPED_TRACE(testing::Message() << f.kv << "/" << f.spgruppe);
        kunde(f.kv);
        CStoerung* s = fall(f.spgruppe);
        CVersorgungsstufen* v = stufe(s, "05.03.2024 09:00:00", "05.03.2024 10:00:00", 4);
        v->setze_unterbr_scheinleistung_direkt(3);
        const SVuBalkenplan plan = berechne_vu_balken(*s);
        ASSERT_EQ(plan.balken.size(), 1u);
        EXPECT_EQ(QString(plan.balken.begin()->second.ftext), QString::fromLatin1(f.text));
    }
}

TEST_F(VuGrafik, FensterTexteUndHook)
{
    // Must run before the hook is called below, since the test opens the window only through the
    // service table.
    registriere_vu_liste();
    CStoerung* s = stoerung(1, 0, true);
    s->setze_ta(CZeitVDN("05.03.2024 09:00:00"));
    CVersorgungsstufen* v = stufe(s, "05.03.2024 09:00:00", "05.03.2024 10:00:00", 4);
    v->setze_anz_unterbr_kunden_direkt(120);
    CVersorgungsstufen* w = stufe(s, "05.03.2024 09:30:00", "05.03.2024 11:00:00", 4, 1);
    w->setze_anz_unterbr_kunden_direkt(80);
    QMdiArea bereich;
    bereich.resize(800, 560);
    bereich.show();
    gib_unterbrechungsdienste().zeige_stufengrafik(s, &bereich);
    ASSERT_EQ(bereich.subWindowList().size(), 1);
    auto* fenster = qobject_cast<CVUCanvasView*>(bereich.subWindowList().front()->widget());
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("VU Störung ")));
    const QString kopf = fenster->gib_ueberschrift()->text();
    EXPECT_TRUE(kopf.startsWith(QStringLiteral("Graphische Darstellung der VU-Stufen\nHorzontale Achse: Zeitachse\t")));
    EXPECT_TRUE(kopf.endsWith(QStringLiteral("Vertikale Achse: Ausfall Letztverbraucher\n")));
    const QString legende = fenster->gib_ueberschrift()->toolTip();
    EXPECT_TRUE(legende.contains(QStringLiteral("Letzverbraucher")));
    EXPECT_TRUE(legende.contains(QStringLiteral("Weiterverteiler")));
    EXPECT_FALSE(legende.contains(QStringLiteral("LV-Trafo")));
    // The subwindow gets a definite size and the pending events are delivered before the scene is
    // examined, so that layout and drawing have happened by then.
    bereich.subWindowList().front()->setGeometry(0, 0, 780, 520);
    QApplication::processEvents();
    EXPECT_FALSE(fenster->gib_canvas()->items().isEmpty());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(bereich.grab().save(ablage + QStringLiteral("/vu_grafik.png")));
    QPointer<CVUCanvasView> bewacht(fenster);
    fenster->findChild<QPushButton*>(QStringLiteral("fbuttonok"))->click();
    // No event loop is running here, so a deferred deletion has to be delivered explicitly. The
    // guarded pointer turns null only once the window is really destroyed, not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(bewacht.isNull());
    EXPECT_TRUE(bereich.subWindowList().isEmpty());
}

}  // namespace
