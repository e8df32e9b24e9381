// One node of the bookmark tree. A node owns its children; its parent is
// not owned.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

class BookmarkNode {
public:
    enum Type { Root = 0, Folder = 1, Bookmark = 2, Separator = 3 };

    explicit BookmarkNode(Type type = Root, BookmarkNode* parent = nullptr);
    // Leaves the parent's list first, then destroys every descendant.
    ~BookmarkNode();
    BookmarkNode(const BookmarkNode&) = delete;
    BookmarkNode& operator=(const BookmarkNode&) = delete;

    // Texts, state, kind and children recursively; the parent is not compared.
    bool operator==(const BookmarkNode& other) const;
    bool operator!=(const BookmarkNode& other) const { return !(*this == other); }

    Type type() const { return ftype; }
    void setType(Type type) { ftype = type; }
    // A copy of the list at the time of the call.
    QList<BookmarkNode*> children() const { return fchildren; }
    BookmarkNode* parent() const { return fparent; }

    // Moves child here, at offset (-1 appends).
    void add(BookmarkNode* child, int offset = -1);
    // Detaches child; the caller owns it afterwards.
    void remove(BookmarkNode* child);

    QString url;
    QString title;
    QString desc;
    bool expanded = false;

private:
    BookmarkNode* fparent = nullptr;
    Type ftype;
    QList<BookmarkNode*> fchildren;
};

Q_DECLARE_METATYPE(BookmarkNode*)
