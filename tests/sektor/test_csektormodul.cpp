// The module frame the sectors share: menus before "&Fenster", toolbars
// taken out and put back with their state, the window lookup by the
// widget test, the status label made once.
#include "sektor/csektormodul.h"

#include "foundation/shell/cqmenu.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// "&Hilfe" stands behind "&Fenster" so that a menu merely appended at the end would show up in the
// wrong place. gib_fenstermenue_eintrag hands the frame the action to insert before.
class CTestFenster : public CMainWindowInterface {
public:
    CTestFenster()
    {
        fmdi = new QMdiArea(this);
        setCentralWidget(fmdi);
        ffenster = menuBar()->addMenu(QStringLiteral("&Fenster"));
        menuBar()->addMenu(QStringLiteral("&Hilfe"));
    }
    QAction* gib_fenstermenue_eintrag() override { return ffenster->menuAction(); }
    QMdiArea* fmdi;
    QMenu* ffenster;
};

// Needs Q_OBJECT because SLOT(SlotZeit()) is looked up by name at run time; as the class lives in
// a .cpp file, the moc output is included at its end.
class CTestRahmen : public CSektorModulRahmen {
    Q_OBJECT
public:
    using CSektorModulRahmen::CSektorModulRahmen;
    void schliesse_modus() override {}
    void beim_programmende() override {}
public slots:
    void SlotZeit() { ++ticks; }

public:
    int ticks = 0;
};

class SektorModulTest : public ::testing::Test {
protected:
    void SetUp() override { rahmen = std::make_unique<CTestRahmen>(&fenster, &fenster); }
    // Skips invisible actions: a hidden menu keeps its action in the menu bar and would otherwise
    // still be listed.
    QStringList leiste() const
    {
        QStringList texte;
        for (QAction* a : fenster.menuBar()->actions())
            if (a->isVisible()) texte << a->text();
        return texte;
    }
    // Declared before the frame, so it is destroyed after it; the frame was given its address.
    CTestFenster fenster;
    std::unique_ptr<CTestRahmen> rahmen;
};

TEST_F(SektorModulTest, MenuesStehenInIhrerFolgeVorFensterUndVerschwindenZusammen)
{
    rahmen->fuege_menue_ein(new CQMenu(&fenster), QStringLiteral("Netze"));
    rahmen->fuege_menue_ein(new CQMenu(&fenster), QStringLiteral("Störungen"));
    EXPECT_EQ(leiste(), (QStringList{"Netze", "Störungen", "&Fenster", "&Hilfe"}));
    rahmen->zeige_menues(false);
    EXPECT_EQ(leiste(), (QStringList{"&Fenster", "&Hilfe"}));
    rahmen->zeige_menues(true);
    EXPECT_EQ(leiste(), (QStringList{"Netze", "Störungen", "&Fenster", "&Hilfe"}));
}

TEST_F(SektorModulTest, WerkzeugleistenKommenMitIhremZustandZurueck)
{
    fenster.show();
    auto* a = new CQToolBar(CQString("A"), CQString("leisteA"), 4, CQString(), &fenster);
    auto* b = new CQToolBar(CQString("B"), CQString("leisteB"), 4, CQString(), &fenster);
    rahmen->merke_toolbar(a);
    rahmen->merke_toolbar(b);
    a->show();
    b->hide();
    rahmen->entferne_toolbars();
    // isHidden asks for the toolbar's own hide state, whereas isVisible would also depend on its
    // parents.
    EXPECT_TRUE(a->isHidden());
    EXPECT_FALSE(a->isEnabled());
    const QString zustand = rahmen->gib_toolbar_zustaende();
    // Pairs of name and state in the order of merke_toolbar. leisteA is hidden by now but still
    // reports "1-4", its state from before the removal.
    EXPECT_TRUE(zustand.startsWith(QStringLiteral("leisteA;1-4;leisteB;0;"))) << zustand.toStdString();
    rahmen->fuege_toolbars_ein();
    EXPECT_FALSE(a->isHidden());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(b->isHidden()) << "hidden when taken out, hidden when put back";
    // Swaps the two states, so a call without effect cannot pass.
    rahmen->setze_toolbar_zustaende(CQString("leisteA;0;leisteB;1-4;"));
    EXPECT_TRUE(a->isHidden());
    EXPECT_FALSE(b->isHidden());
}

TEST_F(SektorModulTest, FensterWirdNachDemTestGefundenUndFokussiert)
{
    fenster.show();
    auto* eins = new QLabel(QStringLiteral("eins"));
    auto* zwei = new QLabel(QStringLiteral("zwei"));
    fenster.fmdi->addSubWindow(eins)->show();
    fenster.fmdi->addSubWindow(zwei)->show();
    // "zwei" was opened last, so the search must both find "eins" and make it the active window.
    QWidget* gefunden = rahmen->fokussiere_fenster(
        [](QWidget* w) { return qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->text() == "eins"; });
    EXPECT_EQ(gefunden, eins);
    EXPECT_EQ(rahmen->gib_aktives_fensterwidget(), eins);
    EXPECT_EQ(rahmen->fokussiere_fenster([](QWidget*) { return false; }), nullptr);
    rahmen->schliesse_alle_fenster();
    // Lets closing work still waiting in the event queue finish before the labels are checked.
    QApplication::processEvents();
    EXPECT_TRUE(eins->isHidden());
    EXPECT_TRUE(zwei->isHidden());
}

TEST_F(SektorModulTest, StatuslabelUndZeitgeberEntstehenEinmal)
{
    // One minute is long enough that the timer does not fire during the test.
    EXPECT_TRUE(rahmen->erzeuge_statuslabel_und_zeitgeber(QStringLiteral("Nachrichten"), 60000, SLOT(SlotZeit())));
    QLabel* label = rahmen->gib_statuslabel();
    // The second call returns false and its interval of 10 is dropped: label and 60000 ms stay as
    // they were.
    EXPECT_FALSE(rahmen->erzeuge_statuslabel_und_zeitgeber(QStringLiteral("Nachrichten"), 10, SLOT(SlotZeit())));
    EXPECT_EQ(rahmen->gib_statuslabel(), label);
    EXPECT_EQ(rahmen->gib_zeitgeber()->interval(), 60000);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(rahmen->gib_zeitgeber()->isActive());
    // As a child of the frame the timer is deleted with it and cannot call SlotZeit afterwards.
    EXPECT_EQ(rahmen->gib_zeitgeber()->parent(), rahmen.get());
    rahmen->setze_statustext(QStringLiteral("x"));
    EXPECT_EQ(label->text(), QStringLiteral("x"));
}

}  // namespace

#include "test_csektormodul.moc"
