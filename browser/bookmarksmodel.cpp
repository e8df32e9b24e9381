/*
 * Presents the manager's bookmark nodes as a two-column tree, title and address, and turns edits,
 * removals and drops from views into manager calls. An index carries its node's pointer, and the
 * invalid index stands for the root, which is itself not shown. Edits come back in a circle: the
 * manager's command changes the nodes and signals, and only then do the entry slots here announce
 * the change to the views. A move is a drop followed by a removal, held together as one undo step
 * by fend_macro.
 */
#include "browser/bookmarksmodel.h"

#include "browser/bookmarknode.h"
#include "browser/bookmarksmanager.h"
#include "browser/xbel.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QIcon>
#include <QMimeData>
#include <QStyle>
#include <QUrl>

#include <memory>

const char* const BookmarksModel::MIME_TYP = "application/bookmarks.xbel";

BookmarksModel::BookmarksModel(BookmarksManager* bookmarkManager, QObject* parent)
    : QAbstractItemModel(parent), fbookmarks_manager(bookmarkManager)
{
    connect(bookmarkManager, &BookmarksManager::entryAdded, this, &BookmarksModel::entryAdded);
    connect(bookmarkManager, &BookmarksManager::entryRemoved, this, &BookmarksModel::entryRemoved);
    connect(bookmarkManager, &BookmarksManager::entryChanged, this, &BookmarksModel::entryChanged);
}

QModelIndex BookmarksModel::indexForNode(BookmarkNode* node) const
{
    BookmarkNode* parent = node ? node->parent() : nullptr;
    if (!parent)
        return QModelIndex();
    return createIndex(parent->children().indexOf(node), 0, node);
}

BookmarkNode* BookmarksModel::nodeForIndex(const QModelIndex& index) const
{
    auto* node = static_cast<BookmarkNode*>(index.internalPointer());
    if (!node)
        return fbookmarks_manager->rootNode();
    return node;
}

// The command has already added the node, say at row 2: it is taken out, row 2 is announced, and
// it goes back to row 2. Working on the nodes directly emits no manager signal and adds no undo
// step.
void BookmarksModel::entryAdded(BookmarkNode* item)
{
    Q_ASSERT(item && item->parent());
    BookmarkNode* parent = item->parent();
    const int row = parent->children().indexOf(item);
    // The views expect the tree without the row until the insertion is
    // announced.
    parent->remove(item);
    beginInsertRows(indexForNode(parent), row, row);
    parent->add(item, row);
    endInsertRows();
}

void BookmarksModel::entryRemoved(BookmarkNode* parent, int row, BookmarkNode* item)
{
    // Put back for a moment, because beginRemoveRows() has to come while the row still exists.
    parent->add(item, row);
    beginRemoveRows(indexForNode(parent), row, row);
    parent->remove(item);
    endRemoveRows();
}

void BookmarksModel::entryChanged(BookmarkNode* item)
{
    const QModelIndex idx = indexForNode(item);
    emit dataChanged(idx, idx);
}

bool BookmarksModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || count <= 0 || row + count > rowCount(parent))
        return false;
    BookmarkNode* bookmarkNode = nodeForIndex(parent);
    BookmarkNode* menu = fbookmarks_manager->menuFolder();
    BookmarkNode* bar = fbookmarks_manager->barFolder();
    // From the bottom up, so the rows still to come keep their numbers: row 2 and count 3 removes
    // 4, 3 and 2.
    for (int i = row + count - 1; i >= row; --i) {
        BookmarkNode* node = bookmarkNode->children().at(i);
        // BookmarksMenu counts on both folders being there.
        if (node == menu || node == bar)
            continue;
        fbookmarks_manager->removeBookmark(node);
    }
    // The removal after a drop completes the move, so one undo takes back both.
    if (fend_macro)
        schliesse_verschiebung();
    return true;
}

// To be called only with fend_macro set, as endMacro() needs an open group. While the group is
// open the stack refuses undo and redo.
void BookmarksModel::schliesse_verschiebung()
{
    fbookmarks_manager->undoStack()->endMacro();
    fend_macro = false;
}

QVariant BookmarksModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case 0:
            return tr("Title");
        case 1:
            return tr("Address");
        }
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

QVariant BookmarksModel::data(const QModelIndex& index, int role) const
{
    // The pointer in another model's index, such as the filter's, is not a node and must not reach
    // nodeForIndex().
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const BookmarkNode* bookmarkNode = nodeForIndex(index);
    switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole:
        if (bookmarkNode->type() == BookmarkNode::Separator) {
            switch (index.column()) {
            case 0:
                // A row of 50 middle dots stands in for the title and draws the line.
                return QString(50, QChar(0x00B7));
            case 1:
                return QString();
            }
        }
        switch (index.column()) {
        case 0:
            return bookmarkNode->title;
        case 1:
            return bookmarkNode->url;
        }
        break;
    case KindRole:
        return static_cast<int>(bookmarkNode->type());
    // The URL roles ignore the column, so BookmarksMenu can ask a column 0 index and the dialog a
    // column 1 index.
    case UrlRole:
        return QUrl(bookmarkNode->url);
    case UrlTextRole:
        return bookmarkNode->url;
    case SeparatorRole:
        return bookmarkNode->type() == BookmarkNode::Separator;
    case Qt::DecorationRole:
        if (index.column() == 0) {
            if (bookmarkNode->type() == BookmarkNode::Folder)
                return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
            // The browser's page icon, the same for every address.
            return QIcon(QStringLiteral(":defaulticon.png"));
        }
        break;
    }
    return QVariant();
}

int BookmarksModel::columnCount(const QModelIndex& parent) const
{
    return (parent.column() > 0) ? 0 : 2;
}

int BookmarksModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return fbookmarks_manager->rootNode()->children().count();
    return nodeForIndex(parent)->children().count();
}

QModelIndex BookmarksModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return QModelIndex();
    BookmarkNode* parentNode = nodeForIndex(parent);
    return createIndex(row, column, parentNode->children().at(row));
}

QModelIndex BookmarksModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    BookmarkNode* itemNode = nodeForIndex(index);
    BookmarkNode* parentNode = itemNode ? itemNode->parent() : nullptr;
    // Top-level nodes report no parent, since the root has no index of its own.
    if (!parentNode || parentNode == fbookmarks_manager->rootNode())
        return QModelIndex();
    BookmarkNode* grandParentNode = parentNode->parent();
    // The parent's row has to be its place among its own siblings, in column 0, so that this index
    // equals the one index() made.
    const int parentRow = grandParentNode ? grandParentNode->children().indexOf(parentNode) : 0;
    return createIndex(parentRow, 0, parentNode);
}

// The bar and the menu folder can be neither dragged nor renamed, because they are found again by
// title. A separator can be dragged but not edited. The invalid index gets no drop flag, so a view
// refuses drops at the top level, which keeps rows 0 and 1 for the two folders.
Qt::ItemFlags BookmarksModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    BookmarkNode* bookmarkNode = nodeForIndex(index);
    if (bookmarkNode != fbookmarks_manager->menuFolder() && bookmarkNode != fbookmarks_manager->barFolder()) {
        flags |= Qt::ItemIsDragEnabled;
        if (bookmarkNode->type() != BookmarkNode::Separator)
            flags |= Qt::ItemIsEditable;
    }
    if (hasChildren(index))
        flags |= Qt::ItemIsDropEnabled;
    return flags;
}

Qt::DropActions BookmarksModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QStringList BookmarksModel::mimeTypes() const
{
    return QStringList(QLatin1String(MIME_TYP));
}

QMimeData* BookmarksModel::mimeData(const QModelIndexList& indexes) const
{
    auto* mimeData = new QMimeData();
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    for (const QModelIndex& index : indexes) {
        // A selected row arrives as one index per column; taking column 0 alone keeps a bookmark
        // from being packed twice.
        if (index.column() != 0 || !index.isValid())
            continue;
        QByteArray encodedData;
        QBuffer buffer(&encodedData);
        buffer.open(QBuffer::ReadWrite);
        BookmarkFileWriter writer;
        writer.write(&buffer, nodeForIndex(index));
        // Each node is its own XBEL document, so dropMimeData() can read them back one by one
        // until the stream ends.
        stream << encodedData;
    }
    mimeData->setData(QLatin1String(MIME_TYP), data);
    return mimeData;
}

bool BookmarksModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data->hasFormat(QLatin1String(MIME_TYP)) || column > 0)
        return false;
    QByteArray ba = data->data(QLatin1String(MIME_TYP));
    QDataStream stream(&ba, QIODevice::ReadOnly);
    // Checked before the macro begins, so an empty payload leaves no empty undo step.
    if (stream.atEnd())
        return false;

    // A move whose removal never came leaves its group open: close it first.
    if (fend_macro)
        schliesse_verschiebung();
    QUndoStack* undoStack = fbookmarks_manager->undoStack();
    undoStack->beginMacro(QLatin1String("Move Bookmarks"));
    BookmarkNode* parentNode = nodeForIndex(parent);
    while (!stream.atEnd()) {
        QByteArray encodedData;
        stream >> encodedData;
        if (stream.status() != QDataStream::Ok)
            break;
        QBuffer buffer(&encodedData);
        buffer.open(QBuffer::ReadOnly);
        BookmarkFileReader reader;
        // Frees the reader's root; the children are taken out of it first, so they survive.
        std::unique_ptr<BookmarkNode> rootNode(reader.read(&buffer));
        const QList<BookmarkNode*> children = rootNode->children();
        for (BookmarkNode* bookmarkNode : children) {
            rootNode->remove(bookmarkNode);
            // Qt passes -1 for a drop on the folder itself; that puts the node at the top.
            row = qMax(0, row);
            fbookmarks_manager->insertBookmark(parentNode, bookmarkNode, row);
        }
    }
    // A copy is complete now; a move ends with the removal the view asks for.
    if (action == Qt::MoveAction)
        fend_macro = true;
    else
        undoStack->endMacro();
    return true;
}

// Edits only push commands; dataChanged() follows from entryChanged() when the command signals.
bool BookmarksModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (flags(index) & Qt::ItemIsEditable) == 0)
        return false;
    BookmarkNode* item = nodeForIndex(index);
    switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole:
        if (index.column() == 0) {
            fbookmarks_manager->setBookmarkName(item, value.toString());
            break;
        }
        if (index.column() == 1) {
            fbookmarks_manager->setBookmarkAddress(item, value.toString());
            break;
        }
        return false;
    case UrlRole:
        fbookmarks_manager->setBookmarkAddress(item, value.toUrl().toString());
        break;
    case UrlTextRole:
        fbookmarks_manager->setBookmarkAddress(item, value.toString());
        break;
    default:
        break;
    }
    return true;
}

bool BookmarksModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return true;
    const BookmarkNode* parentNode = nodeForIndex(parent);
    // An empty folder still counts as having children, which is what makes it a drop target in
    // flags().
    return parentNode->type() == BookmarkNode::Folder;
}
