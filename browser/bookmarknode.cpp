/*
 * Keeps a tree of nodes in which parent pointer and child list change together. Construction under
 * a parent, destruction and moves go through add and remove.
 */
#include "browser/bookmarknode.h"

BookmarkNode::BookmarkNode(Type type, BookmarkNode* parent) : ftype(type)
{
    if (parent)
        parent->add(this);
}

BookmarkNode::~BookmarkNode()
{
    if (fparent)
        fparent->remove(this);
    // Each child leaves the list before it goes, so it is destroyed once.
    while (!fchildren.isEmpty())
        delete fchildren.first();
}

bool BookmarkNode::operator==(const BookmarkNode& other) const
{
    // Cheap comparisons and equal child counts come first, so the loop can index both lists.
    if (url != other.url || title != other.title || desc != other.desc || expanded != other.expanded
        || ftype != other.ftype || fchildren.count() != other.fchildren.count())
        return false;
    for (int i = 0; i < fchildren.count(); ++i) {
        if (!(*fchildren.at(i) == *other.fchildren.at(i)))
            return false;
    }
    return true;
}

void BookmarkNode::add(BookmarkNode* child, int offset)
{
    if (!child || child == this)
        return;
    // Leaves the old parent first, so offset counts without the child: in A, B, C, moving A to 2
    // gives B, C, A.
    if (child->fparent)
        child->fparent->remove(child);
    child->fparent = this;
    if (offset < 0 || offset > fchildren.count())
        offset = fchildren.count();
    fchildren.insert(offset, child);
}

void BookmarkNode::remove(BookmarkNode* child)
{
    if (!child)
        return;
    child->fparent = nullptr;
    fchildren.removeAll(child);
}
