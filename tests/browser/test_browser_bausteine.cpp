// The browser's small shared pieces: auto-saver, framed line edit, eliding
// label, edit views and the download forms.
#include "browser/autosaver.h"
#include "browser/downloadformen.h"
#include "browser/editviews.h"
#include "browser/exlineedit.h"
#include "browser/squeezelabel.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include "tests/support/qtry_gtest.h"

namespace {

// Stands in for an owner that can save, and counts the calls. AutoSaver knows its parent just as a
// QObject, so save() has to be a slot that can be found by name.
class Speicherer : public QObject {
    Q_OBJECT
public:
    int gespeichert = 0;
public slots:
    void save() { ++gespeichert; }
};

// An owner without a save slot, for the failing case.
class OhneSave : public QObject {
    Q_OBJECT
};

}  // namespace

TEST(AutoSaver, EineAenderungSpeichertNachDreiSekundenEinmal)
{
    Speicherer besitzer;
    // A child of besitzer, which deletes it at the end of the test.
    auto* speicher = new AutoSaver(&besitzer);
    speicher->changeOccurred();
    speicher->changeOccurred();
    // Two seconds lie below the delay of three, so nothing may have been saved yet. The wait after
    // it covers the remaining second with room to spare.
    QTest::qWait(2000);
    EXPECT_EQ(besitzer.gespeichert, 0);
    QTRY_COMPARE_WITH_TIMEOUT(besitzer.gespeichert, 1, 3000);
    // Longer than one full delay, so a second save caused by the second change would show up here.
    QTest::qWait(3500);
    EXPECT_EQ(besitzer.gespeichert, 1);
    EXPECT_FALSE(speicher->saveNowIfPending());
}

TEST(AutoSaver, SofortSpeichernNurWennEtwasAnsteht)
{
    Speicherer besitzer;
    // Declared after its parent and so destroyed first, which takes it off the parent's child list
    // before that deletes its children.
    AutoSaver speicher(&besitzer);
    EXPECT_FALSE(speicher.saveNowIfPending());
    speicher.changeOccurred();
    EXPECT_TRUE(speicher.saveNowIfPending());
    EXPECT_EQ(besitzer.gespeichert, 1);
    EXPECT_FALSE(speicher.saveNowIfPending());
}

TEST(AutoSaver, ElternOhneSaveMeldetFehlerUndGibtDenStandFrei)
{
    OhneSave besitzer;
    AutoSaver speicher(&besitzer);
    speicher.changeOccurred();
    // A change is pending here, but the call to save fails, so the result is the same false as
    // with nothing pending.
    EXPECT_FALSE(speicher.saveNowIfPending());
    // Nothing pending any more: the next change waits anew.
    EXPECT_FALSE(speicher.saveNowIfPending());
}

TEST(ExLineEdit, LoeschknopfFolgtDemTextUndLeertDasFeld)
{
    ExLineEdit feld;
    auto* links = new QLabel(QStringLiteral("L"));
    links->resize(16, 16);
    // The field becomes the label's parent and deletes it, so the test does not.
    feld.setze_linkes_widget(links);
    feld.resize(200, 24);
    feld.show();
    // Visibility and geometry mean something only in a shown window, as a child of a hidden widget
    // reports itself as not visible.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    EXPECT_EQ(feld.gib_linkes_widget(), links);
    EXPECT_EQ(links->parentWidget(), &feld);
    EXPECT_FALSE(feld.gib_clearbutton()->isVisible());
    feld.gib_lineedit()->setText(QStringLiteral("abc"));
    EXPECT_TRUE(feld.gib_clearbutton()->isVisible());
    // Square at the right end; the inner edit between the two.
    EXPECT_EQ(feld.gib_clearbutton()->geometry(), QRect(200 - 24, 0, 24, 24));
    EXPECT_EQ(feld.gib_lineedit()->x(), links->x() + links->width());
    EXPECT_LE(feld.gib_lineedit()->geometry().right(), feld.gib_clearbutton()->x());
    // Clearing the text hides the button again, by the same rule that showed it.
    QTest::mouseClick(feld.gib_clearbutton(), Qt::LeftButton);
    EXPECT_TRUE(feld.gib_lineedit()->text().isEmpty());
    EXPECT_FALSE(feld.gib_clearbutton()->isVisible());
}

TEST(ExLineEdit, TastenGehenAnDasInnereFeld)
{
    ExLineEdit feld;
    feld.setze_linkes_widget(new QLabel);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    feld.setFocus();
    // The keys go to the outer widget, which has to pass them on to the inner edit.
    QTest::keyClicks(&feld, QStringLiteral("xy"));
    EXPECT_EQ(feld.gib_lineedit()->text(), QStringLiteral("xy"));
}

TEST(SqueezeLabel, BehaeltDenGanzenTextBeimGekuerztenZeichnen)
{
    SqueezeLabel label;
    // 200 wide letters cannot fit into 60 pixels, so painting has to shorten the text.
    const QString lang(200, QLatin1Char('w'));
    label.setText(lang);
    label.resize(60, 20);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    // Paints at once instead of waiting for the event loop, so text() is asked after the shortened
    // drawing.
    label.repaint();
    EXPECT_EQ(label.text(), lang);
}

namespace {

// The rows are numbered from 0, and the model belongs to eltern, so it goes away with the view in
// the tests.
QStandardItemModel* liste(int zeilen, QObject* eltern)
{
    auto* modell = new QStandardItemModel(eltern);
    for (int i = 0; i < zeilen; ++i) modell->appendRow(new QStandardItem(QString::number(i)));
    return modell;
}

}  // namespace

TEST(EditTableView, EntfernenWaehltDenNachbarn)
{
    struct Fall {
        int zeilen;
        int aktuell;  // -1: none
        int uebrig;
        int gewaehlt;  // row selected afterwards, -1: none
    };
    // With three rows, removing row 1 moves the old row 2 up to 1, which becomes current. Removing
    // row 2 leaves rows 0 and 1, so the choice falls back to 1.
    const Fall faelle[] = {
        {3, 1, 2, 1},   // the row now at its place
        {3, 2, 2, 1},   // the last one: the row before it
        {0, -1, 0, -1}, // empty table
        {2, -1, 2, -1}, // no current row
    };
    for (const Fall& f : faelle) {
        EditTableView ansicht;
        auto* modell = liste(f.zeilen, &ansicht);
        ansicht.setModel(modell);
        // Skipped for -1, so that the view has no current row when the key arrives.
        if (f.aktuell >= 0) ansicht.setCurrentIndex(modell->index(f.aktuell, 0));
        QTest::keyClick(&ansicht, Qt::Key_Delete);
        EXPECT_EQ(modell->rowCount(), f.uebrig) << f.zeilen << " " << f.aktuell;
        EXPECT_EQ(ansicht.currentIndex().row(), f.gewaehlt) << f.zeilen << " " << f.aktuell;
    }
}

TEST(EditTableView, AllesEntfernenUndOhneModellNormaleTasten)
{
    EditTableView ansicht;
    QTest::keyClick(&ansicht, Qt::Key_Backspace);  // no model: base handling
    auto* modell = liste(4, &ansicht);
    ansicht.setModel(modell);
    ansicht.removeAll();
    EXPECT_EQ(modell->rowCount(), 0);
}

TEST(EditTreeView, EntfernenImOrdner)
{
    EditTreeView baum;
    auto* modell = new QStandardItemModel(&baum);
    auto* ordner = new QStandardItem(QStringLiteral("Ordner"));
    ordner->appendRow(new QStandardItem(QStringLiteral("a")));
    ordner->appendRow(new QStandardItem(QStringLiteral("b")));
    modell->appendRow(ordner);
    baum.setModel(modell);
    // Points at "b", row 1 inside the folder and not at the top level.
    baum.setCurrentIndex(modell->index(1, 0, modell->index(0, 0)));
    QTest::keyClick(&baum, Qt::Key_Delete);
    ASSERT_EQ(ordner->rowCount(), 1);
    EXPECT_EQ(ordner->child(0)->text(), QStringLiteral("a"));
    // The new current index must have the folder as parent; a top-level row 0 would be the folder
    // itself.
    EXPECT_EQ(baum.currentIndex(), modell->index(0, 0, modell->index(0, 0)));
}

TEST(Downloadformen, FensterUndZeileMitIhrenNamenUndTexten)
{
    QDialog fenster;
    Ui_DownloadDialog form;
    form.setupUi(&fenster);
    EXPECT_EQ(fenster.objectName(), QStringLiteral("DownloadDialog"));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Downloads"));
    EXPECT_EQ(form.itemCount->text(), QStringLiteral("0 Items"));
    EXPECT_FALSE(form.cleanupButton->isEnabled());
    // Finds the view by object name and type, so both have to match the form.
    EXPECT_EQ(fenster.findChild<EditTableView*>(QStringLiteral("downloadsView")), form.downloadsView);

    QWidget zeile;
    zeile.setObjectName(QStringLiteral("eigener"));
    Ui_DownloadItem zform;
    zform.setupUi(&zeile);
    // A name set before setupUi() is kept, whereas the unnamed dialog above took the form's name.
    EXPECT_EQ(zeile.objectName(), QStringLiteral("eigener"));
    EXPECT_EQ(zform.fileNameLabel->text(), QStringLiteral("Filename"));
    EXPECT_TRUE(zform.downloadInfoLabel->text().isEmpty());
    EXPECT_EQ(zform.stopButton->text(), QStringLiteral("Stop"));
    EXPECT_EQ(zform.openButton->text(), QStringLiteral("Open"));
    EXPECT_EQ(zform.progressBar->value(), 0);
}

#include "test_browser_bausteine.moc"
