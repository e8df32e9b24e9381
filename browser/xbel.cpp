/*
 * Reads and writes bookmark trees by recursion over the element structure. Each element reader is
 * entered on its start element and, when no error occurs, returns with the end element consumed,
 * so the caller's loop goes on with the next sibling. An error raised at some depth makes
 * readNextStartElement return false, which ends the enclosing loops and hands back the partial
 * tree. The writer walks the nodes in the same nesting.
 */
#include "browser/xbel.h"

#include "browser/bookmarknode.h"

#include <QFile>

BookmarkNode* BookmarkFileReader::read(const QString& fileName)
{
    if (!QFile::exists(fileName))
        return new BookmarkNode(BookmarkNode::Root);
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly)) {
        auto* root = new BookmarkNode(BookmarkNode::Root);
        raiseError(tr("The file could not be opened: %1").arg(file.errorString()));
        return root;
    }
    return read(&file);
}

BookmarkNode* BookmarkFileReader::read(QIODevice* device)
{
    auto* root = new BookmarkNode(BookmarkNode::Root);
    setDevice(device);
    if (readNextStartElement()) {
        // A missing version is accepted like "1.0"; "1.1", for example, is refused.
        const QString version = attributes().value(QLatin1String("version")).toString();
        if (name() == QLatin1String("xbel") && (version.isEmpty() || version == QLatin1String("1.0")))
            readXBEL(root);
        else
            raiseError(tr("The file is not an XBEL version 1.0 file."));
    }
    return root;
}

void BookmarkFileReader::readXBEL(BookmarkNode* parent)
{
    while (readNextStartElement()) {
        if (name() == QLatin1String("folder"))
            readFolder(parent, 1);
        else if (name() == QLatin1String("bookmark"))
            readBookmarkNode(parent);
        else if (name() == QLatin1String("separator"))
            readSeparator(parent);
        else
            skipCurrentElement();
    }
}

void BookmarkFileReader::readFolder(BookmarkNode* parent, int tiefe)
{
    // Bounds the recursion. Top-level folders have depth 1, so with a limit of 256 the 256th
    // nested folder is still read and the 257th raises the error.
    if (tiefe > MAX_TIEFE) {
        raiseError(tr("The folders are nested too deeply."));
        return;
    }
    auto* folder = new BookmarkNode(BookmarkNode::Folder, parent);
    // A folder without the attribute is taken as collapsed, as is one with a value other than
    // "no".
    folder->expanded = attributes().value(QLatin1String("folded")) == QLatin1String("no");
    while (readNextStartElement()) {
        if (name() == QLatin1String("title"))
            readTitle(folder);
        else if (name() == QLatin1String("desc"))
            readDescription(folder);
        else if (name() == QLatin1String("folder"))
            readFolder(folder, tiefe + 1);
        else if (name() == QLatin1String("bookmark"))
            readBookmarkNode(folder);
        else if (name() == QLatin1String("separator"))
            readSeparator(folder);
        else
            skipCurrentElement();
    }
}

void BookmarkFileReader::readTitle(BookmarkNode* parent)
{
    // Reads up to the end tag; a child element inside raises a stream error. If the title occurs
    // twice, the later one stays.
    parent->title = readElementText();
}

void BookmarkFileReader::readDescription(BookmarkNode* parent)
{
    parent->desc = readElementText();
}

void BookmarkFileReader::readSeparator(BookmarkNode* parent)
{
    new BookmarkNode(BookmarkNode::Separator, parent);
    // Written empty; content a foreign writer put in is passed over.
    skipCurrentElement();
}

void BookmarkFileReader::readBookmarkNode(BookmarkNode* parent)
{
    auto* bookmark = new BookmarkNode(BookmarkNode::Bookmark, parent);
    bookmark->url = attributes().value(QLatin1String("href")).toString();
    while (readNextStartElement()) {
        if (name() == QLatin1String("title"))
            readTitle(bookmark);
        else if (name() == QLatin1String("desc"))
            readDescription(bookmark);
        else
            skipCurrentElement();
    }
    // Checked after the children, because the title may stand anywhere among them. A missing and
    // an empty title both get the placeholder, which a later write stores like an ordinary title.
    if (bookmark->title.isEmpty())
        bookmark->title = tr("Unknown title");
}

BookmarkFileWriter::BookmarkFileWriter()
{
    // The added line breaks and indentation do no harm on reading, as readNextStartElement passes
    // over text between elements.
    setAutoFormatting(true);
}

bool BookmarkFileWriter::write(const QString& fileName, const BookmarkNode* root)
{
    // Tested before the file is opened, since opening for writing empties an existing file.
    if (!root)
        return false;
    QFile file(fileName);
    if (!file.open(QFile::WriteOnly))
        return false;
    return write(&file, root);
}

bool BookmarkFileWriter::write(QIODevice* device, const BookmarkNode* root)
{
    if (!root)
        return false;
    setDevice(device);
    writeStartDocument();
    // The document type has to come before the root element.
    writeDTD(QStringLiteral("<!DOCTYPE xbel>"));
    writeStartElement(QStringLiteral("xbel"));
    writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (root->type() == BookmarkNode::Root) {
        for (const BookmarkNode* child : root->children())
            writeItem(child);
    } else {
        writeItem(root);
    }
    // Also closes the xbel element, which is still open here.
    writeEndDocument();
    return true;
}

void BookmarkFileWriter::writeItem(const BookmarkNode* parent)
{
    switch (parent->type()) {
    case BookmarkNode::Folder:
        writeStartElement(QStringLiteral("folder"));
        // The attribute is the inverse of the flag: an expanded folder is written as "no", which
        // readFolder turns back into expanded.
        writeAttribute(QStringLiteral("folded"), parent->expanded ? QStringLiteral("no") : QStringLiteral("yes"));
        writeTextElement(QStringLiteral("title"), parent->title);
        for (const BookmarkNode* child : parent->children())
            writeItem(child);
        writeEndElement();
        break;
    case BookmarkNode::Bookmark:
        writeStartElement(QStringLiteral("bookmark"));
        // Without the attribute the reader yields an empty address again, so nothing is lost.
        if (!parent->url.isEmpty())
            writeAttribute(QStringLiteral("href"), parent->url);
        writeTextElement(QStringLiteral("title"), parent->title);
        if (!parent->desc.isEmpty())
            writeTextElement(QStringLiteral("desc"), parent->desc);
        writeEndElement();
        break;
    case BookmarkNode::Separator:
        writeEmptyElement(QStringLiteral("separator"));
        break;
    // write() unwraps a Root at the top itself; one met deeper in the tree is left out together
    // with its children.
    case BookmarkNode::Root:
        break;
    }
}
