// The window menu, the arrangement of the sub-windows, the theme flag and
// the background picture of the MDI area.

#include "hauptfenster_testhilfen.h"

#include "foundation/shell/cqworkspace.h"

#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace orvesta::test;

namespace {

// Drives the window menu, the arranging commands, the theme flag and the background picture
// through the main window's own slots and members, then compares the state they leave. The fixture
// empties the MDI area and switches tab mode off before each of its tests, so the menu shows only
// the sub-windows that the test adds. A menu is built by SlotwindowsMenuAboutToShow and shows the
// state at that moment, so a test must call it after changing sub-windows and before looking up an
// entry by its text. The last three tests need no window menu and use the plain HauptfensterTest
// fixture.
class FenstermenueTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // A menu that already exists is kept; replacing the pointer would leave the old menu
        // object beside the new one.
        if (!fenster->ffenstermenue) fenster->ffenstermenue = new CQMenu(fenster);
        fenster->fmdi->closeAllSubWindows();
        fenster->fmdi->setze_tabmodus(false);
    }
    void TearDown() override
    {
        // subWindowList() returns a copy of the list, so deleting while looping is sound. Deleting
        // removes a sub-window at once, whereas closing may only hide it. This has to run before
        // the base TearDown, while the window is still there.
        for (QMdiSubWindow* f : fenster->fmdi->subWindowList()) delete f;
        fenster->fmdi->setze_tabmodus(false);
        HauptfensterTest::TearDown();
    }
    QMdiSubWindow* neues_fenster(const QString& titel)
    {
        auto* inhalt = new QLabel(titel);
        // Set before addSubWindow, because the sub-window takes its title from the inner widget,
        // and the tests look for that title as the text of a menu entry.
        inhalt->setWindowTitle(titel);
        QMdiSubWindow* f = fenster->fmdi->addSubWindow(inhalt);
        f->show();
        return f;
    }
    // Compares the full text and returns the first match, or null if there is none. Callers use
    // the result unchecked, so they may only ask for entries of the last build.
    QAction* eintrag(const QString& text)
    {
        for (QAction* a : fenster->ffenstermenue->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
};

}  // namespace

TEST_F(FenstermenueTest, OhneUnterfensterFesteEintraege)
{
    fenster->SlotwindowsMenuAboutToShow();
    // An empty string stands for a separator and a leading "-" for a disabled entry: the three
    // arranging entries are off as long as there is nothing to arrange.
    EXPECT_EQ(menue_texte(fenster->ffenstermenue),
              (QStringList{"Protokollfenster", "", "-Überlappend", "-Übereinander", "-Nebeneinander", "in Tabs",
                           "Alle schliessen", ""}));
    EXPECT_EQ(eintrag(QStringLiteral("Protokollfenster"))->statusTip(),
              QStringLiteral("Ein-/Ausblenden des Protokollfensters"));
    EXPECT_TRUE(eintrag(QStringLiteral("in Tabs"))->isCheckable());
    EXPECT_FALSE(eintrag(QStringLiteral("in Tabs"))->isChecked());
}

TEST_F(FenstermenueTest, UnterfensterInErstellungsfolge)
{
    QMdiSubWindow* a = neues_fenster(QStringLiteral("Netz A"));
    QMdiSubWindow* b = neues_fenster(QStringLiteral("Störung B"));
    QMdiSubWindow* c = neues_fenster(QStringLiteral("Liste C"));
    fenster->fmdi->setActiveSubWindow(c);
    c->showMaximized();
    // Twice: the second build replaces the first.
    fenster->SlotwindowsMenuAboutToShow();
    fenster->SlotwindowsMenuAboutToShow();
    const QStringList texte = menue_texte(fenster->ffenstermenue);
    // Eight fixed places, separators included, plus three sub-windows make 11. A second build that
    // appended instead of replacing would give more.
    ASSERT_EQ(texte.size(), 11);
    EXPECT_EQ(texte.mid(8), (QStringList{"Netz A", "Störung B", "Liste C"}));
    EXPECT_EQ(texte[2], QStringLiteral("Überlappend"));
    EXPECT_FALSE(eintrag(QStringLiteral("Netz A"))->isChecked());
    EXPECT_TRUE(eintrag(QStringLiteral("Liste C"))->isChecked());
    // The entry carries the position of its sub-window in creation order, counted from 0, so the
    // second one holds 1.
    EXPECT_EQ(eintrag(QStringLiteral("Störung B"))->data().toInt(), 1);

    eintrag(QStringLiteral("Störung B"))->trigger();
    EXPECT_EQ(fenster->fmdi->activeSubWindow(), b);
    // Only c was maximised; b takes that state over when the menu activates it.
    EXPECT_TRUE(b->isMaximized());
    (void)a;
}

TEST_F(FenstermenueTest, GeschlossenesFensterUndFesteEintraegeTunNichts)
{
    QMdiSubWindow* a = neues_fenster(QStringLiteral("Eins"));
    QMdiSubWindow* b = neues_fenster(QStringLiteral("Zwei"));
    fenster->fmdi->setActiveSubWindow(a);
    fenster->SlotwindowsMenuAboutToShow();
    QAction* zweites = eintrag(QStringLiteral("Zwei"));
    // The entry still holds position 1, but the list now has just one sub-window, at position 0.
    // The slot has to cope with such a stale entry and leave a active.
    delete b;
    fenster->SlotwindowsMenuActivated(zweites);
    EXPECT_EQ(fenster->fmdi->activeSubWindow(), a);
    // Passed to this slot, a fixed entry must not be taken for a sub-window, so the remaining one
    // stays open.
    fenster->SlotwindowsMenuActivated(eintrag(QStringLiteral("Alle schliessen")));
    EXPECT_EQ(fenster->fmdi->subWindowList().size(), 1);
}

TEST_F(FenstermenueTest, TabsUndAnordnen)
{
    neues_fenster(QStringLiteral("Eins"));
    neues_fenster(QStringLiteral("Zwei"));
    fenster->SlotTabbedView(true);
    EXPECT_EQ(fenster->fmdi->viewMode(), QMdiArea::TabbedView);
    EXPECT_TRUE(fenster->fmdi->ist_tabmodus());
    fenster->SlotwindowsMenuAboutToShow();
    EXPECT_TRUE(eintrag(QStringLiteral("in Tabs"))->isChecked());
    EXPECT_TRUE(eintrag(QStringLiteral("Überlappend"))->isEnabled());
    OrvestaQtMainWindow* f = fenster;
    const std::function<void()> befehle[] = {[f] { f->SlotCascade(); }, [f] { f->SlotVertical(); },
                                             [f] { f->SlotTileVertical(); }};
    for (const auto& befehl : befehle) {
        // Each command leaves tab mode, so it is switched on again every time; otherwise the
        // second and third command would have nothing to show.
        fenster->SlotTabbedView(true);
        befehl();
        EXPECT_EQ(fenster->fmdi->viewMode(), QMdiArea::SubWindowView);
        EXPECT_FALSE(fenster->fmdi->ist_tabmodus());
    }
}

TEST_F(FenstermenueTest, AlleSchliessenSchliesstAlleModule)
{
    CTestModul gas, asset;
    fenster->fgas = &gas;
    fenster->fasset = &asset;
    fenster->SlotwindowsMenuAboutToShow();
    eintrag(QStringLiteral("Alle schliessen"))->trigger();
    // Exactly one element means that the module was told once, and its value true is the argument
    // it got.
    EXPECT_EQ(gas.fenster_geschlossen, (std::vector<bool>{true}));
    EXPECT_EQ(asset.fenster_geschlossen, (std::vector<bool>{true}));
}

TEST_F(HauptfensterTest, OhneWindowsxpStilKeinTheme)
{
    fenster->pruefe_windows_theme();
    EXPECT_FALSE(ist_windows_theme());
}

TEST_F(HauptfensterTest, HintergrundbildWirdAufDenBereichGestreckt)
{
    QTemporaryDir ordner;
    fenster->show();
    fenster->resize(700, 500);
    // Lets the resize reach the central widget before its size is taken as the measure for all
    // cases.
    QApplication::processEvents();
    const QSize bereich = fenster->gib_arbeitsbereich_groesse();
    ASSERT_EQ(bereich, fenster->centralWidget()->size());
    ASSERT_FALSE(bereich.isEmpty());

    // One picture in the usual proportions, one exactly as large as the area and one narrow and
    // tall. Kept in proportion, 40 x 900 would shrink to about 22 x 500, so the check for the full
    // area size proves that the picture is stretched.
    const struct {
        QSize bild;
    } faelle[] = {{QSize(800, 600)}, {QSize(bereich)}, {QSize(40, 900)}};
    for (const auto& f : faelle) {
        const QString pfad = ordner.filePath(QStringLiteral("bild.png"));
        QImage bild(f.bild, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        ASSERT_TRUE(bild.save(pfad));
        EXPECT_TRUE(fenster->setze_hintergrundbild(CQString(pfad)));
        EXPECT_EQ(fenster->fhintergrund_quelle.size(), f.bild);
        EXPECT_EQ(fenster->fhintergrund_skaliert.size(), bereich);
        EXPECT_EQ(fenster->fbild_konvertierung, static_cast<int>(Qt::PreferDither));
        EXPECT_EQ(fenster->fmdi->background().texture().size(), bereich);
        // Equal cache keys mean that both pixmaps share the same data: a picture that already fits
        // is taken over without scaling.
        if (f.bild == bereich)
            EXPECT_EQ(fenster->fhintergrund_skaliert.cacheKey(), fenster->fhintergrund_quelle.cacheKey());
    }
    EXPECT_FALSE(fenster->setze_hintergrundbild(CQString()));
    EXPECT_FALSE(fenster->setze_hintergrundbild(CQString(ordner.filePath(QStringLiteral("fehlt.png")))));
}

TEST_F(HauptfensterTest, GroessenaenderungenSkalierenEinmalNachEinerSekunde)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bild.png"));
    QImage bild(QSize(300, 200), QImage::Format_RGB32);
    bild.fill(Qt::gray);
    ASSERT_TRUE(bild.save(pfad));
    fenster->show();
    fenster->resize(600, 400);
    QApplication::processEvents();
    ASSERT_TRUE(fenster->setze_hintergrundbild(CQString(pfad)));

    fenster->resize(640, 420);
    QApplication::processEvents();
    fenster->SlotWSSizeChanged();
    QTimer* timer = fenster->fresize_timer;
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    fenster->resize(660, 430);
    QApplication::processEvents();
    fenster->SlotWSSizeChanged();
    fenster->SlotWSSizeChanged();
    // Further size changes keep the timer that is already waiting, so a series of them ends in a
    // single scaling.
    EXPECT_EQ(fenster->fresize_timer, timer);
    EXPECT_NE(fenster->fhintergrund_skaliert.size(), fenster->gib_arbeitsbereich_groesse());

    // Called directly to spare the test the wait of 1000 ms. Only now does the picture follow the
    // new size, and the timer pointer goes back to null.
    fenster->resize_timer_signal();
    EXPECT_EQ(fenster->fresize_timer, nullptr);
    EXPECT_EQ(fenster->fhintergrund_skaliert.size(), fenster->gib_arbeitsbereich_groesse());
}
