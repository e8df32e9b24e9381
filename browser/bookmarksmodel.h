// The bookmark tree as a two-column item model (title, address). Every
// change goes through the manager's commands and comes back as its signals.
// Drag data: "application/bookmarks.xbel", a data stream of one XBEL
// document (byte array) per dragged node.
#pragma once

#include <QAbstractItemModel>

class BookmarkNode;
class BookmarksManager;

class BookmarksModel : public QAbstractItemModel {
    Q_OBJECT

public slots:
    void entryAdded(BookmarkNode* item);
    void entryRemoved(BookmarkNode* parent, int row, BookmarkNode* item);
    void entryChanged(BookmarkNode* item);

public:
    enum Roles { KindRole = Qt::UserRole + 1, UrlRole, UrlTextRole, SeparatorRole };

    static const char* const MIME_TYP;

    BookmarksModel(BookmarksManager* bookmarkManager, QObject* parent = nullptr);
    BookmarksManager* bookmarksManager() const { return fbookmarks_manager; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The root for an index without a node (this loads the tree).
    BookmarkNode* nodeForIndex(const QModelIndex& index) const;
    // Column 0; invalid for the root.
    QModelIndex indexForNode(BookmarkNode* node) const;

private:
    // Closes the undo group a move drop opened.
    void schliesse_verschiebung();

    bool fend_macro = false;
    BookmarksManager* fbookmarks_manager;
};
