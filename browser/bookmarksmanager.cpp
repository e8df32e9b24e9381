/*
 * Loads the bookmark tree on first demand and passes later edits through an undo stack. An edit
 * method pushes a command; push() runs its redo() at once, which changes the nodes and then emits
 * entryAdded, entryRemoved or entryChanged through the manager. The auto saver and the model both
 * listen to these signals, so undo and redo are handled like fresh edits. Nodes taken out of the
 * tree are kept by their commands, which is why stack and tree have to be torn down in a fixed
 * order.
 */
#include "browser/bookmarksmanager.h"

#include "browser/autosaver.h"
#include "browser/bookmarknode.h"
#include "browser/bookmarksmodel.h"
#include "browser/xbel.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QtDebug>

// A free function at global scope, because Q_INIT_RESOURCE must not be used inside a namespace.
// Without the call, a resource linked in from a static library may not be registered.
static void lade_standard_lesezeichen()
{
    Q_INIT_RESOURCE(bookmarks);
}

BookmarksManager::BookmarksManager(QObject* parent) : QObject(parent), fsaver(new AutoSaver(this))
{
    lade_standard_lesezeichen();
    qRegisterMetaType<BookmarkNode*>();
    connect(this, &BookmarksManager::entryAdded, fsaver, &AutoSaver::changeOccurred);
    connect(this, &BookmarksManager::entryRemoved, fsaver, &AutoSaver::changeOccurred);
    connect(this, &BookmarksManager::entryChanged, fsaver, &AutoSaver::changeOccurred);
    // The program may end without deleting the manager: the last changes
    // are written all the same.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { fsaver->saveNowIfPending(); });
}

BookmarksManager::~BookmarksManager()
{
    // Comes before the teardown, as saving writes from the root node deleted below.
    fsaver->saveNowIfPending();
    // Commands still holding detached nodes delete them with the stack.
    fundo_stack.clear();
    // After the stack: command destructors may ask their node for its parent, so the node must not
    // be freed by then.
    delete fbookmark_root_node;
    fbookmark_root_node = nullptr;
}

QString BookmarksManager::bookmarksFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/bookmarks.xbel");
}

void BookmarksManager::zeige_lesefehler(const BookmarkFileReader& reader)
{
    // The error text is put in last, so a percent sign with a digit in it is not taken for a
    // placeholder.
    QMessageBox::warning(nullptr, QLatin1String("Loading Bookmark"),
                         tr("Error when loading bookmarks on line %1, column %2:\n"
                            "%3")
                             .arg(reader.lineNumber())
                             .arg(reader.columnNumber())
                             .arg(reader.errorString()));
}

void BookmarksManager::loadBookmarks()
{
    if (floaded)
        return;
    // Set before reading, because the error box runs an event loop and a call arriving meanwhile
    // must not start a second load.
    floaded = true;

    QString datei = bookmarksFile();
    const bool eigene_datei = QFile::exists(datei);
    if (!eigene_datei)
        datei = QStringLiteral(":defaultbookmarks.xbel");

    BookmarkFileReader reader;
    fbookmark_root_node = reader.read(datei);
    if (reader.error() != QXmlStreamReader::NoError) {
        fdatei_defekt = eigene_datei;
        zeige_lesefehler(reader);
    }

    const QString leiste = tr("Bookmarks Bar");
    const QString menue = tr("Bookmarks Menu");
    BookmarkNode* toolbar = nullptr;
    BookmarkNode* menu = nullptr;
    QList<BookmarkNode*> others;
    const QList<BookmarkNode*> kinder = fbookmark_root_node->children();
    // Runs backwards, so of several folders with the same title the last one wins, as in
    // ordner_mit_titel(). The list is a copy, so taking nodes out of the root does not disturb the
    // loop.
    for (int i = kinder.count() - 1; i >= 0; --i) {
        BookmarkNode* node = kinder.at(i);
        bool gewaehlt = false;
        if (node->type() == BookmarkNode::Folder) {
            // Both titles are accepted; renaming this one lets the next test, and later
            // barFolder(), find it.
            if (node->title == tr("Toolbar Bookmarks") && !toolbar)
                node->title = leiste;
            if (node->title == leiste && !toolbar) {
                toolbar = node;
                gewaehlt = true;
            }
            if (node->title == tr("Menu") && !menu)
                node->title = menue;
            if (node->title == menue && !menu && !gewaehlt) {
                menu = node;
                gewaehlt = true;
            }
        }
        // Further folders go into the menu folder like loose entries, so
        // that no part of the file is lost at the next save.
        if (!gewaehlt)
            others.append(node);
        fbookmark_root_node->remove(node);
    }
    Q_ASSERT(fbookmark_root_node->children().isEmpty());
    // Bar first, then menu: BookmarksMenu relies on row 0 being the bar and row 1 the menu folder.
    if (!toolbar) {
        toolbar = new BookmarkNode(BookmarkNode::Folder, fbookmark_root_node);
        toolbar->title = leiste;
    } else {
        fbookmark_root_node->add(toolbar);
    }
    if (!menu) {
        menu = new BookmarkNode(BookmarkNode::Folder, fbookmark_root_node);
        menu->title = menue;
    } else {
        fbookmark_root_node->add(menu);
    }
    for (BookmarkNode* node : others)
        menu->add(node);
}

void BookmarksManager::save()
{
    if (!floaded)
        return;
    const QString datei = bookmarksFile();
    QDir().mkpath(QFileInfo(datei).absolutePath());
    if (fdatei_defekt) {
        // The tree read from a broken file is partial: keep the original.
        const QString kopie = datei + QLatin1String(".bak");
        // QFile::copy() does not overwrite, so an earlier copy has to go first.
        QFile::remove(kopie);
        QFile::copy(datei, kopie);
        fdatei_defekt = false;
    }
    BookmarkFileWriter writer;
    if (!writer.write(datei, fbookmark_root_node))
        qWarning() << "BookmarkManager: error saving to" << datei;
}

void BookmarksManager::insertBookmark(BookmarkNode* parent, BookmarkNode* node, int row)
{
    if (!floaded || !parent || !node)
        return;
    // The command takes over the node, which stays detached until push() runs redo().
    fundo_stack.push(new InsertBookmarksCommand(this, parent, node, row));
}

void BookmarksManager::removeBookmark(BookmarkNode* node)
{
    // The root has no parent and so cannot be removed.
    if (!floaded || !node || !node->parent())
        return;
    BookmarkNode* parent = node->parent();
    const int row = parent->children().indexOf(node);
    fundo_stack.push(new RemoveBookmarksCommand(this, parent, row));
}

void BookmarksManager::setBookmarkName(BookmarkNode* node, const QString& newName)
{
    if (!floaded || !node)
        return;
    fundo_stack.push(new ChangeBookmarkCommand(this, node, newName, true));
}

void BookmarksManager::setBookmarkAddress(BookmarkNode* node, const QString& newAddress)
{
    if (!floaded || !node)
        return;
    fundo_stack.push(new ChangeBookmarkCommand(this, node, newAddress, false));
}

BookmarkNode* BookmarksManager::rootNode()
{
    loadBookmarks();
    return fbookmark_root_node;
}

BookmarkNode* BookmarksManager::ordner_mit_titel(const QString& titel)
{
    const QList<BookmarkNode*> kinder = rootNode()->children();
    for (int i = kinder.count() - 1; i >= 0; --i) {
        if (kinder.at(i)->title == titel)
            return kinder.at(i);
    }
    return nullptr;
}

BookmarkNode* BookmarksManager::menuFolder()
{
    return ordner_mit_titel(tr("Bookmarks Menu"));
}

BookmarkNode* BookmarksManager::barFolder()
{
    return ordner_mit_titel(tr("Bookmarks Bar"));
}

BookmarksModel* BookmarksManager::itemModel()
{
    // Creating the model reads nothing; the file is loaded when the model first asks for the root
    // node.
    if (!fbookmark_model)
        fbookmark_model = new BookmarksModel(this, this);
    return fbookmark_model;
}

void BookmarksManager::importBookmarks()
{
    const QString fileName = QFileDialog::getOpenFileName(nullptr, tr("Open File"), QString(), tr("XBEL (*.xbel *.xml)"));
    if (fileName.isEmpty())
        return;
    BookmarkFileReader reader;
    BookmarkNode* importRootNode = reader.read(fileName);
    if (reader.error() != QXmlStreamReader::NoError)
        zeige_lesefehler(reader);
    importRootNode->setType(BookmarkNode::Folder);
    importRootNode->title = tr("Imported %1").arg(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // Also loads the tree, without which insertBookmark() would drop the node.
    BookmarkNode* menu = menuFolder();
    if (!menu) {
        delete importRootNode;
        return;
    }
    insertBookmark(menu, importRootNode);
}

void BookmarksManager::exportBookmarks()
{
    const QString fileName =
        QFileDialog::getSaveFileName(nullptr, tr("Save File"), tr("%1 Bookmarks.xbel").arg(QCoreApplication::applicationName()),
                                     tr("XBEL (*.xbel *.xml)"));
    if (fileName.isEmpty())
        return;
    BookmarkFileWriter writer;
    if (!writer.write(fileName, rootNode()))
        QMessageBox::critical(nullptr, tr("Export error"), tr("error saving bookmarks"));
}

// value() gives null for a row out of range, and undo() and redo() then do nothing.
RemoveBookmarksCommand::RemoveBookmarksCommand(BookmarksManager* manager, BookmarkNode* parent, int row)
    : QUndoCommand(BookmarksManager::tr("Remove Bookmark")),
      frow(row),
      fbookmark_manager(manager),
      fnode(parent->children().value(row)),
      fparent(parent)
{
}

RemoveBookmarksCommand::~RemoveBookmarksCommand()
{
    // The order of the tests matters: after an insert and a removal of the same node, the remove
    // command may already have deleted it, and the insert command, with fdone false, must not
    // touch the pointer.
    if (fdone && fnode && !fnode->parent())
        delete fnode;
}

void RemoveBookmarksCommand::undo()
{
    if (!fnode)
        return;
    fparent->add(fnode, frow);
    emit fbookmark_manager->entryAdded(fnode);
    fdone = false;
}

void RemoveBookmarksCommand::redo()
{
    if (!fnode)
        return;
    // Looked up before the node leaves the parent, as the signal needs the row; frow will not do,
    // since an insert may carry -1.
    const int row = fparent->children().indexOf(fnode);
    fparent->remove(fnode);
    emit fbookmark_manager->entryRemoved(fparent, row, fnode);
    fdone = true;
}

// An insert is a removal run backwards: the class swaps undo() and redo(). The base constructor
// picks whatever node sits at the row, so fnode is replaced here.
InsertBookmarksCommand::InsertBookmarksCommand(BookmarksManager* manager, BookmarkNode* parent, BookmarkNode* node, int row)
    : RemoveBookmarksCommand(manager, parent, row)
{
    setText(BookmarksManager::tr("Insert Bookmark"));
    fnode = node;
    // Held detached until the first redo.
    fdone = true;
}

// Reads the old value now, so it has to be built before the node changes. It does not own the
// node; a removed node lives on in its remove command.
ChangeBookmarkCommand::ChangeBookmarkCommand(BookmarksManager* manager, BookmarkNode* node, const QString& newValue,
                                             bool title)
    : fbookmark_manager(manager), ftitle(title), fnewValue(newValue), fnode(node)
{
    if (ftitle) {
        foldValue = fnode->title;
        setText(BookmarksManager::tr("Name Change"));
    } else {
        foldValue = fnode->url;
        setText(BookmarksManager::tr("Address Change"));
    }
}

void ChangeBookmarkCommand::undo()
{
    if (ftitle)
        fnode->title = foldValue;
    else
        fnode->url = foldValue;
    emit fbookmark_manager->entryChanged(fnode);
}

void ChangeBookmarkCommand::redo()
{
    if (ftitle)
        fnode->title = fnewValue;
    else
        fnode->url = fnewValue;
    emit fbookmark_manager->entryChanged(fnode);
}
