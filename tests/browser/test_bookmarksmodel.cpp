// The bookmarks item model: structure, roles, flags, edits through the
// manager and the drag data.
#include "browser/bookmarknode.h"
#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmodel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace {

// Gives each test a fresh manager, its item model and the same small tree: the menu folder holds
// A, B, C, folder F and a separator, and F holds f1 to f4. Tests keep node pointers and turn them
// into indexes with idx(), so they compare what the model reports with the nodes themselves.
class BookmarksModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removed before the manager is built, so that bookmarks left by an earlier run cannot
        // shift the row numbers the tests rely on.
        QFile::remove(BookmarksManager::bookmarksFile());
        fmanager = std::make_unique<BookmarksManager>();
        fmodel = fmanager->itemModel();
        // In Warning mode the tester logs a broken model rule and lets the test go on, where Fatal
        // mode would abort the process.
        fpruefer = std::make_unique<QAbstractItemModelTester>(fmodel, QAbstractItemModelTester::FailureReportingMode::Warning);
        fmenue = fmanager->menuFolder();
        // The order of insertion fixes the rows: A, B and C take 0 to 2, F takes 3 and the
        // separator 4.
        for (const char* t : {"A", "B", "C"})
            neu(fmenue, BookmarkNode::Bookmark, t);
        fordner = neu(fmenue, BookmarkNode::Folder, "F");
        ftrenner = neu(fmenue, BookmarkNode::Separator, "");
        for (const char* t : {"f1", "f2", "f3", "f4"})
            neu(fordner, BookmarkNode::Bookmark, t);
    }
    void TearDown() override
    {
        // The tester watches a model that was obtained from the manager, so it goes before the
        // manager does. The file is removed last, after the manager can no longer write it.
        fpruefer.reset();
        fmanager.reset();
        QFile::remove(BookmarksManager::bookmarksFile());
    }
    BookmarkNode* neu(BookmarkNode* eltern, BookmarkNode::Type art, const QString& titel)
    {
        // Created without a parent, since the manager puts the node into the tree. Callers keep
        // the returned pointer for lookups and do not delete it.
        auto* k = new BookmarkNode(art);
        k->title = titel;
        if (art == BookmarkNode::Bookmark)
            k->url = "http://" + titel.toLower() + "/";
        fmanager->insertBookmark(eltern, k);
        return k;
    }
    // Lists the direct children in row order. The separator was made with an empty title, which is
    // why expected lists of the menu folder end in "".
    static QStringList titel(const BookmarkNode* knoten)
    {
        QStringList liste;
        for (const BookmarkNode* k : knoten->children())
            liste << k->title;
        return liste;
    }
    // Looked up anew at each call, so a row that moved after an insert or removal still gives the
    // right index. Column 0 is the title, column 1 the address.
    QModelIndex idx(BookmarkNode* k, int spalte = 0) { return fmodel->indexForNode(k).siblingAtColumn(spalte); }

    std::unique_ptr<BookmarksManager> fmanager;
    BookmarksModel* fmodel = nullptr;
    std::unique_ptr<QAbstractItemModelTester> fpruefer;
    BookmarkNode* fmenue = nullptr;
    BookmarkNode* fordner = nullptr;
    BookmarkNode* ftrenner = nullptr;
};

}  // namespace

TEST_F(BookmarksModelTest, StrukturUndRollen)
{
    EXPECT_EQ(fmodel->columnCount(), 2);
    // The two rows are the bookmarks bar and the menu folder; the root node itself has no row.
    EXPECT_EQ(fmodel->rowCount(), 2);
    EXPECT_TRUE(fmodel->hasChildren());
    const QModelIndex menue = fmodel->index(1, 0);
    EXPECT_EQ(fmodel->nodeForIndex(menue), fmenue);
    EXPECT_EQ(fmodel->rowCount(menue), 5);
    EXPECT_FALSE(fmodel->parent(menue).isValid());
    const QModelIndex a = fmodel->index(0, 0, menue);
    EXPECT_EQ(fmodel->parent(a), menue);
    EXPECT_EQ(fmodel->rowCount(a), 0);
    EXPECT_FALSE(fmodel->hasChildren(a));
    EXPECT_TRUE(fmodel->hasChildren(fmodel->index(0, 0)));  // empty folder
    // With five rows and two columns, row 5 and column 2 are the first values out of range.
    EXPECT_FALSE(fmodel->index(5, 0, menue).isValid());
    EXPECT_FALSE(fmodel->index(0, 2, menue).isValid());
    // Goes one level deeper than the check above, where the parent's own row, 3, has to be found
    // as well.
    EXPECT_EQ(fmodel->parent(fmodel->index(0, 0, idx(fordner))), idx(fordner));

    // Pins the role numbers, which follow directly on Qt::UserRole, 256.
    EXPECT_EQ(BookmarksModel::KindRole, 257);
    EXPECT_EQ(BookmarksModel::UrlRole, 258);
    EXPECT_EQ(BookmarksModel::UrlTextRole, 259);
    EXPECT_EQ(BookmarksModel::SeparatorRole, 260);
    EXPECT_EQ(a.data().toString(), "A");
    EXPECT_EQ(a.siblingAtColumn(1).data().toString(), "http://a/");
    EXPECT_EQ(a.data(BookmarksModel::KindRole).toInt(), 2);
    EXPECT_EQ(a.siblingAtColumn(1).data(BookmarksModel::UrlRole).toUrl(), QUrl("http://a/"));
    EXPECT_EQ(a.data(BookmarksModel::UrlTextRole).toString(), "http://a/");
    EXPECT_FALSE(a.data(BookmarksModel::SeparatorRole).toBool());
    const QModelIndex t = idx(ftrenner);
    // The dots come from the model, as the separator's node has an empty title.
    EXPECT_EQ(t.data().toString(), QString(50, QChar(0x00B7)));
    EXPECT_EQ(t.siblingAtColumn(1).data().toString(), QString());
    EXPECT_TRUE(t.data(BookmarksModel::SeparatorRole).toBool());
    EXPECT_EQ(fmodel->headerData(0, Qt::Horizontal).toString(), "Title");
    EXPECT_EQ(fmodel->headerData(1, Qt::Horizontal).toString(), "Address");
    EXPECT_FALSE(fmodel->data(QModelIndex()).isValid());
    EXPECT_FALSE(a.data(Qt::ToolTipRole).isValid());
}

TEST_F(BookmarksModelTest, FlagsUndBearbeiten)
{
    const Qt::ItemFlags basis = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    struct Fall {
        BookmarkNode* knoten;
        Qt::ItemFlags flags;
    };
    // The two standard folders take drops but can be neither dragged nor renamed, an ordinary
    // folder allows all three, a bookmark takes no drops, and a separator can just be dragged.
    const Fall faelle[] = {
        {fmenue, basis | Qt::ItemIsDropEnabled},
        {fmanager->barFolder(), basis | Qt::ItemIsDropEnabled},
        {fordner, basis | Qt::ItemIsDropEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsEditable},
        {fmenue->children().at(0), basis | Qt::ItemIsDragEnabled | Qt::ItemIsEditable},
        {ftrenner, basis | Qt::ItemIsDragEnabled},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(fmodel->flags(idx(f.knoten)), f.flags) << f.knoten->title.toStdString();
    EXPECT_EQ(fmodel->flags(QModelIndex()), Qt::NoItemFlags);

    // Building the tree also goes through the manager, so the checks compare with this count and
    // not with zero.
    const int befehle = fmanager->undoStack()->count();
    // A refused edit returns false, leaves the title alone and adds no undo command.
    EXPECT_FALSE(fmodel->setData(idx(ftrenner), "x"));
    EXPECT_FALSE(fmodel->setData(idx(fmenue), "x"));
    EXPECT_EQ(fmenue->title, "Bookmarks Menu");
    EXPECT_EQ(fmanager->undoStack()->count(), befehle);

    BookmarkNode* a = fmenue->children().at(0);
    EXPECT_TRUE(fmodel->setData(idx(a), "A neu"));
    EXPECT_TRUE(fmodel->setData(idx(a, 1), "http://neu/"));
    EXPECT_EQ(a->title, "A neu");
    EXPECT_EQ(a->url, "http://neu/");
    // The two address roles write the url although the index is in column 0; one takes a QUrl, the
    // other plain text.
    EXPECT_TRUE(fmodel->setData(idx(a), QUrl("http://url/pfad"), BookmarksModel::UrlRole));
    EXPECT_EQ(a->url, "http://url/pfad");
    EXPECT_TRUE(fmodel->setData(idx(a), "text", BookmarksModel::UrlTextRole));
    EXPECT_EQ(a->url, "text");
    // Four accepted edits make four commands, so successive changes to the same bookmark are not
    // merged.
    EXPECT_EQ(fmanager->undoStack()->count(), befehle + 4);
    // Takes back just the last edit, so the address set through UrlRole shows again.
    fmanager->undoStack()->undo();
    EXPECT_EQ(idx(a, 1).data().toString(), "http://url/pfad");
}

TEST_F(BookmarksModelTest, RemoveRowsBehaeltStandardordner)
{
    EXPECT_FALSE(fmodel->removeRows(-1, 1));
    EXPECT_FALSE(fmodel->removeRows(0, 0));
    // The top level has two rows, so row 1 with a count of 2 reaches past the end and is refused
    // as a whole.
    EXPECT_FALSE(fmodel->removeRows(1, 2));
    const QModelIndex menue = idx(fmenue);
    EXPECT_TRUE(fmodel->removeRows(1, 2, menue));
    EXPECT_EQ(titel(fmenue), (QStringList{"A", "F", ""}));
    // A third top-level folder makes the range 0 to 2 valid. The call then succeeds, though it
    // removes that folder alone and leaves the standard ones.
    fmanager->insertBookmark(fmanager->rootNode(), new BookmarkNode(BookmarkNode::Folder));
    EXPECT_TRUE(fmodel->removeRows(0, 3));
    EXPECT_EQ(titel(fmanager->rootNode()), (QStringList{"Bookmarks Bar", "Bookmarks Menu"}));
}

TEST_F(BookmarksModelTest, ZiehenUndAblegen)
{
    // Bookmark A appears with both of its columns, as in a view that selects whole rows. It must
    // still be carried once, which the single A after the drop shows.
    const QModelIndexList gezogen = {idx(fmenue->children().at(0)), idx(fmenue->children().at(0), 1),
                                     idx(fmenue->children().at(1))};
    std::unique_ptr<QMimeData> daten(fmodel->mimeData(gezogen));
    EXPECT_EQ(fmodel->mimeTypes(), QStringList{"application/bookmarks.xbel"});
    ASSERT_TRUE(daten->hasFormat("application/bookmarks.xbel"));

    // Two bookmarks to row 3 of a folder: rows 3 and 4, in reverse order.
    EXPECT_TRUE(fmodel->dropMimeData(daten.get(), Qt::MoveAction, 3, 0, idx(fordner)));
    EXPECT_EQ(titel(fordner), (QStringList{"f1", "f2", "f3", "B", "A", "f4"}));
    EXPECT_EQ(fordner->children().at(4)->url, "http://a/");
    // The view removes the sources; the move is one undo step.
    EXPECT_TRUE(fmodel->removeRows(0, 2, idx(fmenue)));
    EXPECT_EQ(titel(fmenue), (QStringList{"C", "F", ""}));
    EXPECT_EQ(fmanager->undoStack()->undoText(), "Move Bookmarks");
    // One undo takes back both the inserted copies and the removal of the sources.
    fmanager->undoStack()->undo();
    EXPECT_EQ(titel(fmenue), (QStringList{"A", "B", "C", "F", ""}));
    EXPECT_EQ(titel(fordner), (QStringList{"f1", "f2", "f3", "f4"}));

    // Onto a folder: its first child. A copy closes its group at once.
    std::unique_ptr<QMimeData> ordner(fmodel->mimeData({idx(fordner)}));
    // Row and column -1 are what Qt passes for a drop directly on an item.
    EXPECT_TRUE(fmodel->dropMimeData(ordner.get(), Qt::CopyAction, -1, -1, idx(fmanager->barFolder())));
    ASSERT_EQ(fmanager->barFolder()->children().count(), 1);
    // The copy is a separate node that equals the original by value, with its four children.
    EXPECT_TRUE(*fmanager->barFolder()->children().first() == *fordner);
    EXPECT_EQ(fmanager->undoStack()->undoText(), "Move Bookmarks");
    fmanager->undoStack()->undo();
    EXPECT_TRUE(fmanager->barFolder()->children().isEmpty());
}

TEST_F(BookmarksModelTest, FremdeDatenWerdenAbgewiesen)
{
    QMimeData text;
    text.setText("http://a/");
    EXPECT_FALSE(fmodel->dropMimeData(&text, Qt::CopyAction, 0, 0, idx(fordner)));
    std::unique_ptr<QMimeData> daten(fmodel->mimeData({idx(fmenue->children().at(0))}));
    // The data is valid here; column 1 is the reason for the refusal.
    EXPECT_FALSE(fmodel->dropMimeData(daten.get(), Qt::CopyAction, 0, 1, idx(fordner)));
    QMimeData leer;
    leer.setData("application/bookmarks.xbel", QByteArray());
    EXPECT_FALSE(fmodel->dropMimeData(&leer, Qt::CopyAction, 0, 0, idx(fordner)));
    QMimeData kaputt;
    // The literal is split because "abc" would otherwise be read as more hex digits of the last
    // escape. Data that is present but unreadable counts as handled and inserts nothing, unlike
    // the empty data above.
    kaputt.setData("application/bookmarks.xbel", QByteArray("\xff\xff\xff\x7f" "abc", 7));
    EXPECT_TRUE(fmodel->dropMimeData(&kaputt, Qt::CopyAction, 0, 0, idx(fordner)));
    EXPECT_EQ(titel(fordner), (QStringList{"f1", "f2", "f3", "f4"}));
    // IgnoreAction reports success even for a foreign format and changes nothing.
    EXPECT_TRUE(fmodel->dropMimeData(&text, Qt::IgnoreAction, 0, 0, idx(fordner)));
    EXPECT_EQ(fordner->children().count(), 4);
}
