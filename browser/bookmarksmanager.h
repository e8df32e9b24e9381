// The browser's bookmark store: the tree read from "bookmarks.xbel" in the
// application data folder, edited through undoable commands and written
// back a few seconds after changes (and when the manager goes).
#pragma once

#include <QObject>
#include <QUndoCommand>
#include <QUndoStack>

class AutoSaver;
class BookmarkNode;
class BookmarksModel;
class BookmarkFileReader;

class BookmarksManager : public QObject {
    Q_OBJECT

signals:
    void entryAdded(BookmarkNode* item);
    void entryRemoved(BookmarkNode* parent, int row, BookmarkNode* item);
    void entryChanged(BookmarkNode* item);

public:
    explicit BookmarksManager(QObject* parent = nullptr);
    // Carries out a pending save first.
    ~BookmarksManager() override;

    // Edits are dropped while the tree is not loaded; a node handed in then
    // stays with the caller.
    void insertBookmark(BookmarkNode* parent, BookmarkNode* node, int row = -1);
    void removeBookmark(BookmarkNode* node);
    void setBookmarkName(BookmarkNode* node, const QString& newName);
    void setBookmarkAddress(BookmarkNode* node, const QString& newAddress);

    // These load the tree on first use.
    BookmarkNode* rootNode();
    BookmarkNode* menuFolder();
    BookmarkNode* barFolder();
    BookmarksModel* itemModel();
    QUndoStack* undoStack() { return &fundo_stack; }

    // The user's bookmarks file.
    static QString bookmarksFile();

public slots:
    void importBookmarks();
    void exportBookmarks();

private slots:
    void save();

private:
    void loadBookmarks();
    // The last top-level node with that title.
    BookmarkNode* ordner_mit_titel(const QString& titel);
    static void zeige_lesefehler(const BookmarkFileReader& reader);

    bool floaded = false;
    // True while the file on disk could not be read completely and has not
    // been put aside yet: the first save keeps a copy of it.
    bool fdatei_defekt = false;
    AutoSaver* fsaver = nullptr;
    BookmarkNode* fbookmark_root_node = nullptr;
    BookmarksModel* fbookmark_model = nullptr;
    QUndoStack fundo_stack;
};

class RemoveBookmarksCommand : public QUndoCommand {
public:
    RemoveBookmarksCommand(BookmarksManager* manager, BookmarkNode* parent, int row);
    // Destroys the node while this command holds it detached.
    ~RemoveBookmarksCommand() override;
    void undo() override;
    void redo() override;

protected:
    int frow;
    BookmarksManager* fbookmark_manager;
    BookmarkNode* fnode;
    BookmarkNode* fparent;
    bool fdone = false;
};

class InsertBookmarksCommand : public RemoveBookmarksCommand {
public:
    InsertBookmarksCommand(BookmarksManager* manager, BookmarkNode* parent, BookmarkNode* node, int row);
    void undo() override { RemoveBookmarksCommand::redo(); }
    void redo() override { RemoveBookmarksCommand::undo(); }
};

class ChangeBookmarkCommand : public QUndoCommand {
public:
    ChangeBookmarkCommand(BookmarksManager* manager, BookmarkNode* node, const QString& newValue, bool title);
    void undo() override;
    void redo() override;

private:
    BookmarksManager* fbookmark_manager;
    bool ftitle;
    QString foldValue;
    QString fnewValue;
    BookmarkNode* fnode;
};
