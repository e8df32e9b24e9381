#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>

namespace {
// A form that may refuse its close.
class Formular : public QWidget {
public:
    bool verweigern = false;
    int schliessversuche = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++schliessversuche;
        if (verweigern) e->ignore();
        else e->accept();
    }
};

class MdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bereich = new QMdiArea();
        bereich->resize(800, 600);
        setze_mdi_bereich(bereich);
    }
    void TearDown() override
    {
        setze_mdi_bereich(nullptr);
        delete bereich;
    }
    QMdiArea* bereich = nullptr;
};
}  // namespace

TEST_F(MdiTest, Modus1OhneFormularLeererRahmenMitDeleteOnClose)
{
    auto* rahmen = new CQMdiSubWindow(1, nullptr);
    EXPECT_EQ(rahmen->mdiArea(), bereich);
    EXPECT_TRUE(rahmen->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(bereich->subWindowList().size(), 1);
}

TEST_F(MdiTest, Modus0HaengtNichtsAn)
{
    QPointer<CQMdiSubWindow> rahmen = new CQMdiSubWindow(0, nullptr);
    EXPECT_EQ(rahmen->mdiArea(), nullptr);
    EXPECT_FALSE(rahmen->testAttribute(Qt::WA_DeleteOnClose));
    auto* formular = new Formular();
    rahmen->setWidget(formular);
    QSignalSpy spion(rahmen.data(), SIGNAL(closeEvent_signal(CQMdiSubWindow*)));
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(spion.count(), 1);
    EXPECT_EQ(formular->schliessversuche, 0);
    EXPECT_EQ(formular->parentWidget(), rahmen.data());
    delete rahmen;
}

TEST_F(MdiTest, SchliessenLoestFormularUndSchliesstEs)
{
    auto* formular = new Formular();
    QPointer<CQMdiSubWindow> rahmen = new CQMdiSubWindow(1, formular);
    QSignalSpy spion(rahmen.data(), SIGNAL(closeEvent_signal(CQMdiSubWindow*)));
    rahmen->zeige();
    rahmen->schliesse();
    EXPECT_EQ(spion.count(), 1);
    EXPECT_EQ(formular->schliessversuche, 1);
    EXPECT_EQ(formular->parentWidget(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rahmen.isNull());
    delete formular;
}

TEST_F(MdiTest, VerweigerndesFormularBleibtImRahmen)
{
    auto* formular = new Formular();
    formular->verweigern = true;
    QPointer<CQMdiSubWindow> rahmen = new CQMdiSubWindow(1, formular);
    QSignalSpy spion(rahmen.data(), SIGNAL(closeEvent_signal(CQMdiSubWindow*)));
    rahmen->zeige();
    rahmen->schliesse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(rahmen.isNull());
    EXPECT_EQ(spion.count(), 0);
    EXPECT_EQ(rahmen->widget(), formular);
    EXPECT_FALSE(rahmen->isHidden());
    formular->verweigern = false;
    rahmen->schliesse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rahmen.isNull());
    delete formular;
}

TEST_F(MdiTest, NichtSchliessbarBleibtOffenUndGibtFormularTrotzdemFrei)
{
    auto* formular = new Formular();
    QPointer<CQMdiSubWindow> rahmen = new CQMdiSubWindow(1, formular);
    rahmen->setze_schliessbar(false);
    EXPECT_FALSE(rahmen->testAttribute(Qt::WA_DeleteOnClose));
    rahmen->zeige();
    rahmen->schliesse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(rahmen.isNull());
    EXPECT_FALSE(rahmen->isHidden());
    EXPECT_EQ(formular->schliessversuche, 0);
    EXPECT_EQ(rahmen->widget(), nullptr);
    rahmen->setze_schliessbar(true);
    EXPECT_TRUE(rahmen->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rahmen.isNull());
    delete formular;
}

TEST_F(MdiTest, Modus2LoestFormularInSchliesseNichtAusDemBereich)
{
    auto* formular = new Formular();
    QPointer<CQMdiSubWindow> rahmen = new CQMdiSubWindow(2, formular);
    rahmen->setze_schliessbar(false);
    rahmen->schliesse();
    ASSERT_FALSE(rahmen.isNull());
    EXPECT_EQ(rahmen->widget(), formular);
    delete rahmen;
}

TEST_F(MdiTest, WiederherstellenVerlaesstRegisteransicht)
{
    auto* rahmen = new CQMdiSubWindow(1, new Formular());
    rahmen->zeige();
    bereich->setActiveSubWindow(rahmen);
    const QList<QAction*> eintraege = rahmen->actions();
    ASSERT_GE(eintraege.size(), 2);
    rahmen->SlotWinSysMenuTriggered(eintraege.at(1));
    EXPECT_EQ(bereich->viewMode(), QMdiArea::SubWindowView);
    bereich->setViewMode(QMdiArea::TabbedView);
    rahmen->SlotWinSysMenuTriggered(eintraege.at(1));
    EXPECT_EQ(bereich->viewMode(), QMdiArea::TabbedView);
    rahmen->SlotWinSysMenuTriggered(eintraege.first());
    EXPECT_EQ(bereich->viewMode(), QMdiArea::SubWindowView);
}

TEST_F(MdiTest, ZeigeMaximiertWennAktivesFensterMaximiertIst)
{
    bereich->show();
    auto* erstes = new CQMdiSubWindow(1, new Formular());
    erstes->zeige();
    auto* zweites = new CQMdiSubWindow(1, new Formular());
    zweites->zeige();
    EXPECT_FALSE(zweites->isMaximized());
    bereich->setActiveSubWindow(erstes);
    erstes->showMaximized();
    auto* drittes = new CQMdiSubWindow(1, new Formular());
    drittes->zeige();
    EXPECT_TRUE(drittes->isMaximized());
}
