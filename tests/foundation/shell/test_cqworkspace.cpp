/*
 * Checks the window area of the main window: files dropped on it, its tab mode and the arranging
 * of its subwindows. A drop is simulated by sending the events directly to the target widget. The
 * signal with the file names comes later from the event loop, so each drop test waits on a spy
 * created before the drop. File names are taken from a temporary folder.
 */
#include "foundation/shell/cqworkspace.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

using orvesta::test::ImTempVerzeichnis;

namespace {

// Sends the drag enter and then the drop, as Qt does for a real drag. The mime data dies when this
// function returns, while the file signals come later, so the receiver has to take out the paths
// during the drop.
void lasse_fallen(QWidget* ziel, const QList<QUrl>& urls)
{
    QMimeData daten;
    daten.setUrls(urls);
    QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &betreten);
    QDropEvent fallen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &fallen);
}

} // namespace

class CQWorkspaceDrop : public ImTempVerzeichnis {};

TEST_F(CQWorkspaceDrop, XmlDateienNachVerzoegerung)
{
    orvesta::test::schreibe_datei(fverz.pfad("a.xml"), "<a/>");
    // The capital extension checks that matching ignores case.
    orvesta::test::schreibe_datei(fverz.pfad("b.XML"), "<b/>");
    CQWorkspace bereich;
    bereich.erlaube_xml_drop(true);
    QSignalSpy xml(&bereich, &CQWorkspace::dropXMLFile);
    QSignalSpy geaendert(&bereich, SIGNAL(dropChanged(const QMimeData*)));
    // The events go to the viewport, because that is the widget which receives drops in a Qt
    // scroll area.
    lasse_fallen(bereich.viewport(),
                 {QUrl::fromLocalFile(fverz.qpfad("a.xml")), QUrl::fromLocalFile(fverz.qpfad("b.XML"))});
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(xml.count(), 0); // delivered later
    ASSERT_TRUE(xml.wait(3000));
    const QStringList namen = xml.at(0).at(0).toStringList();
    // Both files arrive together in one signal, in the order of the drop.
    ASSERT_EQ(namen.size(), 2);
    EXPECT_TRUE(namen.at(0).endsWith("a.xml"));
    EXPECT_TRUE(namen.at(1).endsWith("b.XML"));
}

TEST_F(CQWorkspaceDrop, AndereDateienUndDokumentWidget)
{
    orvesta::test::schreibe_datei(fverz.pfad("t.csv"), "x");
    CQWorkspace bereich;
    bereich.erlaube_datei_drop(true, {"csv", "xls", "xlsx"});
    QSignalSpy datei(&bereich, &CQWorkspace::dropFile);
    lasse_fallen(bereich.viewport(), {QUrl::fromLocalFile(fverz.qpfad("t.csv"))});
    ASSERT_TRUE(datei.wait(3000));
    EXPECT_TRUE(datei.at(0).at(0).toStringList().value(0).endsWith("t.csv"));

    CMWidget dokument(nullptr, CQString("doc"));
    dokument.setze_drop_aktiv(true); // drops never switched on: nothing
    EXPECT_FALSE(dokument.acceptDrops());
    dokument.erlaube_datei_drop(false);
    // Forbidding drops on a widget that never allowed them creates no drop object.
    EXPECT_EQ(dokument.gib_drop_objekt(), nullptr);
    dokument.erlaube_datei_drop(true);
    QSignalSpy doc(&dokument, &CMWidget::dropFile);
    lasse_fallen(&dokument, {QUrl::fromLocalFile(fverz.qpfad("t.csv"))});
    ASSERT_TRUE(doc.wait(3000));
    // Once drops have been allowed, the same switch that did nothing above takes effect.
    dokument.setze_drop_aktiv(false);
    EXPECT_FALSE(dokument.acceptDrops());
}

TEST(CQWorkspace, TabmodusNimmtImmerObenWeg)
{
    CQWorkspace bereich;
    bereich.resize(400, 300);
    auto* fenster = bereich.addSubWindow(new QWidget);
    fenster->setWindowFlags(fenster->windowFlags() | Qt::WindowStaysOnTopHint);
    QAction* oben = nullptr;
    // The action is found by the start of its English text in Qt's system menu, so this search
    // needs the untranslated menu.
    for (QAction* a : fenster->systemMenu()->actions())
        if (a->text().startsWith("Stay"))
            oben = a;
    ASSERT_NE(oben, nullptr);
    // setChecked does not emit triggered, so the check mark and the window flag are set
    // separately, and both must be cleared by tab mode.
    oben->setChecked(true);
    bereich.show();
    ASSERT_TRUE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
    bereich.setze_tabmodus(true);
    EXPECT_TRUE(bereich.ist_tabmodus());
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(oben->isChecked());
    EXPECT_TRUE(bereich.tabsClosable());
    // Arranging the windows needs free subwindows and therefore leaves tab mode.
    bereich.ordne_fenster_an(0);
    EXPECT_FALSE(bereich.ist_tabmodus());
}

TEST(CQWorkspace, UntereinanderAnordnen)
{
    // With a minimum of 100 each window gets 600 / 3 = 200 and they start at 0, 200 and 400. With
    // 300 the minimum wins: they start at 0, 300 and 600, and the last one lies below the visible
    // area.
    for (const int minimum : {100, 300}) {
        CQWorkspace bereich;
        bereich.resize(500, 600);
        QList<QMdiSubWindow*> fenster;
        for (int i = 0; i < 3; ++i) {
            fenster << bereich.addSubWindow(new QWidget);
            fenster.last()->setMinimumHeight(minimum);
        }
        bereich.show();
        bereich.ordne_fenster_an(2);
        const int hoehe = qMax(600 / 3, minimum);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fenster[i]->geometry().y(), i * hoehe) << minimum;
            EXPECT_EQ(fenster[i]->height(), hoehe) << minimum;
        }
    }
}
