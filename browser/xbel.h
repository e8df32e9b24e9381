// XBEL 1.0 reader and writer of bookmark trees. Callers read the stream's
// own error state, text, line and column after a read.
#pragma once

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

class BookmarkNode;
class QIODevice;

class BookmarkFileReader : public QXmlStreamReader {
    Q_DECLARE_TR_FUNCTIONS(BookmarkFileReader)
public:
    // Folders may nest this deep; a deeper document is refused.
    static constexpr int MAX_TIEFE = 256;

    BookmarkFileReader() = default;
    // A missing file gives an empty root without error. The caller owns the
    // result, which is returned also on an error with what was read so far.
    BookmarkNode* read(const QString& fileName);
    BookmarkNode* read(QIODevice* device);

private:
    void readXBEL(BookmarkNode* parent);
    void readTitle(BookmarkNode* parent);
    void readDescription(BookmarkNode* parent);
    void readSeparator(BookmarkNode* parent);
    void readFolder(BookmarkNode* parent, int tiefe);
    void readBookmarkNode(BookmarkNode* parent);
};

class BookmarkFileWriter : public QXmlStreamWriter {
public:
    BookmarkFileWriter();
    // False when no node is given or the file cannot be opened.
    bool write(const QString& fileName, const BookmarkNode* root);
    // A Root node's children become the top-level items; any other node is
    // the only item.
    bool write(QIODevice* device, const BookmarkNode* root);

private:
    void writeItem(const BookmarkNode* parent);
};
