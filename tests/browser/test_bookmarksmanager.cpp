// The bookmarks manager: loading with its standard folders, saving, undoable
// edits, import and export.
#include "browser/bookmarknode.h"
#include "browser/bookmarksmanager.h"
#include "browser/xbel.h"

#include "tests/support/boxantworten.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include "tests/support/qtry_gtest.h"

namespace {

// Works directly on the bookmarks file. Each test creates its own manager, because loading, the
// delayed save and the save on destruction are themselves under test; inner blocks end a manager's
// life before the file is examined.
class BookmarksManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fdatei = BookmarksManager::bookmarksFile();
        // The folder may not exist yet, and a test that writes its own file before any manager has
        // run would fail to open it.
        QDir().mkpath(QFileInfo(fdatei).absolutePath());
        QFile::remove(fdatei);
        // A backup from an earlier run would otherwise pass for one made by the test that expects
        // it.
        QFile::remove(fdatei + ".bak");
    }
    void TearDown() override
    {
        // The managers are local to the test bodies, so their last save is over by now and cannot
        // recreate the file.
        QFile::remove(fdatei);
        QFile::remove(fdatei + ".bak");
    }
    void schreibe_datei(const QByteArray& text)
    {
        QFile f(fdatei);
        // On failure this leaves the helper but not the calling test, which goes on without a
        // file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray lies_datei()
    {
        QFile f(fdatei);
        // A file that cannot be opened yields empty bytes, so an absent file and an empty one look
        // the same here; tests for absence ask QFile::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList titel(const BookmarkNode* knoten)
    {
        QStringList liste;
        for (const BookmarkNode* k : knoten->children())
            liste << k->title;
        return liste;
    }
    // The node has no parent yet. The caller hands it to insertBookmark, which places it in the
    // tree.
    static BookmarkNode* neues_lesezeichen(const QString& t, const QString& url)
    {
        auto* b = new BookmarkNode(BookmarkNode::Bookmark);
        b->title = t;
        b->url = url;
        return b;
    }

    QString fdatei;
};

}  // namespace

// The standard folders created on loading do not count as a change, so a manager that is merely
// read leaves no file. One insertion is enough to have both folders saved.
TEST_F(BookmarksManagerTest, OhneDateiZweiLeereOrdnerUndNichtsGeschrieben)
{
    {
        BookmarksManager m;
        // Asking for the root or for a standard folder loads the bookmarks; constructing the
        // manager does not.
        BookmarkNode* wurzel = m.rootNode();
        EXPECT_EQ(titel(wurzel), (QStringList{"Bookmarks Bar", "Bookmarks Menu"}));
        EXPECT_EQ(m.barFolder(), wurzel->children().at(0));
        EXPECT_EQ(m.menuFolder(), wurzel->children().at(1));
        EXPECT_TRUE(m.menuFolder()->children().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(fdatei));
    {
        BookmarksManager m;
        m.insertBookmark(m.barFolder(), neues_lesezeichen("A", "http://a/"));
    }
    // The destructor carried out the pending save.
    BookmarkFileReader leser;
    // The reader hands over a newly built tree, which the test has to delete.
    std::unique_ptr<BookmarkNode> gelesen(leser.read(fdatei));
    ASSERT_EQ(gelesen->children().count(), 2);
    EXPECT_EQ(titel(gelesen->children().at(0)), QStringList{"A"});
}

// A file with older folder titles and entries outside the standard folders. Both titles are
// recognised, and everything loose is gathered into the menu folder.
TEST_F(BookmarksManagerTest, AlteTitelLoseEintraegeUndWeitereOrdner)
{
    schreibe_datei(R"(<xbel>
 <bookmark href="http://a/"><title>A</title></bookmark>
 <folder><title>Menu</title><bookmark href="http://m/"><title>M</title></bookmark></folder>
 <folder><title>Eigenes</title></folder>
 <bookmark href="http://b/"><title>B</title></bookmark>
 <folder><title>Toolbar Bookmarks</title></folder>
 <separator/>
 <folder><title>Bookmarks Bar</title><bookmark href="http://x/"><title>spaeter</title></bookmark></folder>
 <bookmark href="http://c/"><title>C</title></bookmark>
</xbel>)");
    BookmarksManager m;
    BookmarkNode* wurzel = m.rootNode();
    EXPECT_EQ(titel(wurzel), (QStringList{"Bookmarks Bar", "Bookmarks Menu"}));
    // The bar folder is the later one; the earlier keeps its old title.
    EXPECT_EQ(titel(m.barFolder()), QStringList{"spaeter"});
    const QList<BookmarkNode*> menue = m.menuFolder()->children();
    // "M" was already in the folder. The loose entries follow from the last in the file to the
    // first: "C", the separator, "Toolbar Bookmarks", "B", "Eigenes", "A".
    EXPECT_EQ(titel(m.menuFolder()), (QStringList{"M", "C", "", "Toolbar Bookmarks", "B", "Eigenes", "A"}));
    // Tells the separator apart from an entry that merely has no title.
    EXPECT_EQ(menue.at(2)->type(), BookmarkNode::Separator);
    EXPECT_EQ(menue.at(5)->type(), BookmarkNode::Folder);
    // Loading alone writes nothing.
    EXPECT_TRUE(lies_datei().contains("<title>Menu</title>"));
}

TEST_F(BookmarksManagerTest, UmbenannteOrdnerBeimNaechstenSpeichern)
{
    schreibe_datei("<xbel><folder><title>Menu</title></folder><folder><title>Toolbar Bookmarks</title></folder></xbel>");
    {
        BookmarksManager m;
        EXPECT_EQ(titel(m.rootNode()), (QStringList{"Bookmarks Bar", "Bookmarks Menu"}));
        // The bar already has this name in memory, yet the call still counts as an edit and causes
        // the save that brings both new titles into the file.
        m.setBookmarkName(m.barFolder(), "Bookmarks Bar");
    }
    const QByteArray text = lies_datei();
    EXPECT_TRUE(text.contains("<title>Bookmarks Bar</title>"));
    EXPECT_TRUE(text.contains("<title>Bookmarks Menu</title>"));
    EXPECT_FALSE(text.contains("Toolbar Bookmarks"));
}

// Five commands are recorded, then walked back and forth: insert A, insert B, rename, address,
// remove B. The pointers a and b stay usable while their commands are on the stack.
TEST_F(BookmarksManagerTest, RueckgaengigUndWiederholen)
{
    BookmarksManager m;
    BookmarkNode* menue = m.menuFolder();
    QSignalSpy hinzu(&m, &BookmarksManager::entryAdded);
    QSignalSpy weg(&m, &BookmarksManager::entryRemoved);
    QSignalSpy geaendert(&m, &BookmarksManager::entryChanged);

    BookmarkNode* a = neues_lesezeichen("A", "http://a/");
    BookmarkNode* b = neues_lesezeichen("B", "http://b/");
    m.insertBookmark(menue, a);
    // Row 0 puts B before A; without a row the entry goes to the end.
    m.insertBookmark(menue, b, 0);
    EXPECT_EQ(titel(menue), (QStringList{"B", "A"}));
    EXPECT_EQ(hinzu.count(), 2);
    // The stack's index points behind the last command carried out, so one less names that
    // command.
    EXPECT_EQ(m.undoStack()->text(m.undoStack()->index() - 1), "Insert Bookmark");

    m.setBookmarkName(a, "A2");
    m.setBookmarkAddress(a, "http://a2/");
    EXPECT_EQ(a->title, "A2");
    EXPECT_EQ(a->url, "http://a2/");
    EXPECT_EQ(geaendert.count(), 2);
    EXPECT_EQ(m.undoStack()->undoText(), "Address Change");

    m.removeBookmark(b);
    EXPECT_EQ(titel(menue), QStringList{"A2"});
    ASSERT_EQ(weg.count(), 1);
    // The signal carries the parent and the former row, since the entry itself is no longer in the
    // tree.
    EXPECT_EQ(weg.at(0).at(0).value<BookmarkNode*>(), menue);
    EXPECT_EQ(weg.at(0).at(1).toInt(), 0);
    EXPECT_EQ(m.undoStack()->undoText(), "Remove Bookmark");

    m.undoStack()->undo();  // remove
    EXPECT_EQ(titel(menue), (QStringList{"B", "A2"}));
    m.undoStack()->undo();  // address
    m.undoStack()->undo();  // name
    EXPECT_EQ(a->title, "A");
    EXPECT_EQ(a->url, "http://a/");
    m.undoStack()->undo();  // insert of B at row 0
    EXPECT_EQ(titel(menue), QStringList{"A"});
    // Undoing an insertion reports a removal, with the row the entry had.
    EXPECT_EQ(weg.last().at(1).toInt(), 0);
    m.undoStack()->redo();
    m.undoStack()->redo();
    // Two redos bring back the insertion of B and the rename; the address change and the removal
    // remain undone.
    EXPECT_EQ(titel(menue), (QStringList{"B", "A2"}));
    // A new edit drops the undone commands; the node they held goes with them.
    m.undoStack()->undo();
    m.undoStack()->undo();
    m.setBookmarkName(a, "A3");
    // The two undos left just the insertion of A in effect. The rename discards the four commands
    // behind it and adds itself, which makes two; b must not be used from here on.
    EXPECT_EQ(m.undoStack()->count(), 2);
    EXPECT_EQ(titel(menue), QStringList{"A3"});
}

// Nothing here asks for the root or a folder, so the manager has not loaded. Edits are then
// dropped without a signal or an undo step.
TEST_F(BookmarksManagerTest, AenderungenVorDemLadenBleibenOhneWirkung)
{
    BookmarksManager m;
    QSignalSpy hinzu(&m, &BookmarksManager::entryAdded);
    QSignalSpy geaendert(&m, &BookmarksManager::entryChanged);
    // Both nodes live on the stack, so the manager must not take them over; the checks below
    // confirm that they stay unconnected.
    BookmarkNode ordner(BookmarkNode::Folder);
    BookmarkNode knoten(BookmarkNode::Bookmark);
    m.insertBookmark(&ordner, &knoten);
    m.setBookmarkName(&knoten, "neu");
    EXPECT_EQ(knoten.parent(), nullptr);
    EXPECT_TRUE(knoten.title.isEmpty());
    EXPECT_EQ(hinzu.count(), 0);
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_EQ(m.undoStack()->count(), 0);
}

// The file breaks off inside a tag. What was read up to there is kept, the error is reported, and
// the damaged file is copied aside before the first save replaces it.
TEST_F(BookmarksManagerTest, DefekteDateiWirdGemeldetUndVorDemUeberschreibenGesichert)
{
    const QByteArray defekt = "<xbel>\n<folder><title>Bookmarks Bar</title>\n<bookmark href=\"http://a/\"><title>A</title></bookmark>\n<bookm";
    schreibe_datei(defekt);
    // Has to exist before the manager loads, because the message box appears during loading and
    // would wait for an answer.
    orvesta::test::CBoxAntworten boxen;
    {
        BookmarksManager m;
        m.rootNode();
        ASSERT_EQ(boxen.texte().count(), 1);
        EXPECT_EQ(boxen.titel().first(), "Loading Bookmark");
        EXPECT_TRUE(boxen.texte().first().startsWith("Error when loading bookmarks on line 4, column 6:\n"))
            << boxen.texte().first().toStdString();
        EXPECT_EQ(titel(m.barFolder()), QStringList{"A"});
    }
    // Nothing changed: the file stays as it was.
    EXPECT_EQ(lies_datei(), defekt);
    {
        BookmarksManager m;
        // This manager loads the damaged file again, and its edit leads to the save that must make
        // the backup first.
        m.insertBookmark(m.menuFolder(), neues_lesezeichen("B", "http://b/"));
    }
    QFile kopie(fdatei + ".bak");
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), defekt);
    EXPECT_TRUE(lies_datei().contains("http://b/"));
}

// Edits start a delayed save instead of writing at once. The manager is still alive when the file
// appears, so the delay and not the destructor has written it.
TEST_F(BookmarksManagerTest, VieleAenderungenWerdenNachDreiSekundenGeschrieben)
{
    BookmarksManager m;
    m.insertBookmark(m.menuFolder(), neues_lesezeichen("A", "http://a/"));
    m.insertBookmark(m.menuFolder(), neues_lesezeichen("B", "http://b/"));
    QTest::qWait(1500);
    // Half of the three seconds have passed, so nothing may be written yet; the wait below leaves
    // room for a slow machine.
    EXPECT_FALSE(QFile::exists(fdatei));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fdatei), 5000);
    EXPECT_TRUE(lies_datei().contains("http://b/"));
}

// An export is imported into the same manager. It arrives as a dated folder holding the exported
// tree, not merged into the existing folders.
TEST_F(BookmarksManagerTest, ExportUndImportDesExports)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("export.xbel");
    BookmarksManager m;
    m.insertBookmark(m.barFolder(), neues_lesezeichen("A", "http://a/"));
    // Registered beforehand, since the file dialog runs inside exportBookmarks and returns only
    // once it has been answered.
    orvesta::test::beim_zeigen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Save File");
        d.selectFile(ziel);
        // QFileDialog declares accept as protected. Through the base class it can be called, and
        // as a virtual function it still runs the file dialog's version.
        static_cast<QDialog&>(d).accept();
    });
    m.exportBookmarks();
    ASSERT_TRUE(QFile::exists(ziel));

    orvesta::test::beim_zeigen<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Open File");
        d.selectFile(ziel);
        static_cast<QDialog&>(d).accept();
    });
    m.importBookmarks();
    const QList<BookmarkNode*> menue = m.menuFolder()->children();
    ASSERT_EQ(menue.count(), 1);
    EXPECT_EQ(menue.first()->type(), BookmarkNode::Folder);
    EXPECT_EQ(menue.first()->title,
              "Imported " + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The exported standard folders stay ordinary subfolders of the import.
    EXPECT_EQ(titel(menue.first()), (QStringList{"Bookmarks Bar", "Bookmarks Menu"}));
    EXPECT_EQ(titel(menue.first()->children().first()), QStringList{"A"});
    // The whole import is a single undo step, whatever number of entries it brought.
    m.undoStack()->undo();
    EXPECT_TRUE(m.menuFolder()->children().isEmpty());
}

TEST_F(BookmarksManagerTest, ImportAbgebrochenerDateiUndFehlgeschlagenerExport)
{
    QTemporaryDir ordner;
    const QString quelle = ordner.filePath("halb.xbel");
    {
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Ends in the middle of a folder title. The block closes the file, so the text is on disk
        // before the import reads it.
        f.write("<xbel><bookmark href=\"http://a/\"><title>A</title></bookmark><folder><title>x");
    }
    BookmarksManager m;
    orvesta::test::CBoxAntworten boxen;
    orvesta::test::beim_zeigen<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(quelle);
        static_cast<QDialog&>(d).accept();
    });
    m.importBookmarks();
    ASSERT_EQ(boxen.titel(), QStringList{"Loading Bookmark"});
    ASSERT_EQ(m.menuFolder()->children().count(), 1);
    // The bookmark before the break survives, and so does the unfinished folder, with an empty
    // title because its title element was never closed.
    EXPECT_EQ(titel(m.menuFolder()->children().first()), (QStringList{"A", ""}));

    // Drops the message from the import, so the checks below see the export's alone.
    boxen.leere();
    orvesta::test::beim_zeigen<QFileDialog>([&](QFileDialog& d) {
        // Lets the dialog accept a name that does not exist yet.
        d.setFileMode(QFileDialog::AnyFile);
        // The folder "fehlt" is not there, so the file cannot be created and the export has to
        // fail.
        d.selectFile(ordner.filePath("fehlt/export.xbel"));
        static_cast<QDialog&>(d).accept();
    });
    m.exportBookmarks();
    QTRY_COMPARE_WITH_TIMEOUT(boxen.texte(), QStringList{"error saving bookmarks"}, 3000);
    EXPECT_EQ(boxen.titel(), QStringList{"Export error"});
}
