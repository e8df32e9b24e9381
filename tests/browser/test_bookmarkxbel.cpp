// Bookmark nodes and the XBEL reader and writer.
#include "browser/bookmarknode.h"
#include "browser/xbel.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Reads from memory and takes ownership of the returned tree. The reader belongs to the caller,
// who can ask it for the error and its position afterwards.
std::unique_ptr<BookmarkNode> lies(const QByteArray& text, BookmarkFileReader& leser)
{
    QBuffer puffer;
    puffer.setData(text);
    puffer.open(QIODevice::ReadOnly);
    return std::unique_ptr<BookmarkNode>(leser.read(&puffer));
}

// EXPECT is used because a fatal ASSERT returns without a value and so does not compile in a
// function with a result.
QByteArray schreibe(const BookmarkNode* knoten)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    BookmarkFileWriter schreiber;
    EXPECT_TRUE(schreiber.write(&puffer, knoten));
    return puffer.data();
}

// The constructor hooks the node into its parent, which then deletes it; the returned pointer is
// for changes and comparisons.
BookmarkNode* lesezeichen(BookmarkNode* eltern, const QString& titel, const QString& url, const QString& desc = {})
{
    auto* b = new BookmarkNode(BookmarkNode::Bookmark, eltern);
    b->title = titel;
    b->url = url;
    b->desc = desc;
    return b;
}

}  // namespace

TEST(BookmarkNode, AddVerschiebtUndRemoveLoestNur)
{
    BookmarkNode a(BookmarkNode::Folder);
    BookmarkNode b(BookmarkNode::Folder);
    auto* k1 = new BookmarkNode(BookmarkNode::Bookmark, &a);
    auto* k2 = new BookmarkNode(BookmarkNode::Bookmark, &a);
    // Adding a node that already has a parent takes it out of the old one first, so a is left with
    // k2 alone.
    b.add(k1);
    EXPECT_EQ(a.children(), QList<BookmarkNode*>{k2});
    EXPECT_EQ(b.children(), QList<BookmarkNode*>{k1});
    EXPECT_EQ(k1->parent(), &b);
    // The second argument is the position: 0 puts k2 in front of k1.
    b.add(k2, 0);
    EXPECT_TRUE(a.children().isEmpty());
    EXPECT_EQ(b.children(), (QList<BookmarkNode*>{k2, k1}));

    BookmarkNode fremd(BookmarkNode::Bookmark);
    a.add(&fremd);
    // Detaches without deleting, as it must for an object on the stack that is used again below.
    a.remove(&fremd);
    b.remove(&fremd);  // not a child: only the parent is cleared
    EXPECT_EQ(fremd.parent(), nullptr);
    EXPECT_EQ(b.children().count(), 2);
}

TEST(BookmarkNode, ZerstoertJedenNachfahrenEinmal)
{
    // Builds 50 folders of 20 bookmarks each, 1050 nodes below the root.
    auto* wurzel = new BookmarkNode;
    for (int i = 0; i < 50; ++i) {
        auto* ordner = new BookmarkNode(BookmarkNode::Folder, wurzel);
        for (int j = 0; j < 20; ++j)
            new BookmarkNode(BookmarkNode::Bookmark, ordner);
    }
    // Under ASan a double delete would fail here.
    delete wurzel->children().at(3);
    // A deleted node leaves its parent's list, so the root no longer reaches it when it is
    // destroyed itself.
    EXPECT_EQ(wurzel->children().count(), 49);
    delete wurzel;
}

TEST(BookmarkNode, GleichheitVergleichtBaumNichtEltern)
{
    BookmarkNode a(BookmarkNode::Folder), b(BookmarkNode::Folder);
    lesezeichen(&a, "x", "http://x/");
    lesezeichen(&b, "x", "http://x/");
    EXPECT_TRUE(a == b);
    BookmarkNode eltern;
    eltern.add(&b);
    EXPECT_TRUE(a == b);
    // b lives on the stack and eltern is destroyed before it, so b has to leave before eltern
    // deletes its children.
    eltern.remove(&b);
    b.children().first()->desc = "d";
    EXPECT_FALSE(a == b);
    // Restores the description, so that the expanded flag is the one difference left for the last
    // check.
    b.children().first()->desc.clear();
    b.expanded = true;
    EXPECT_FALSE(a == b);
}

TEST(BookmarkFileReader, FehlendeDateiIstLeerUndKeinFehler)
{
    BookmarkFileReader leser;
    std::unique_ptr<BookmarkNode> wurzel(leser.read(QStringLiteral("gibt_es_nicht.xbel")));
    // A missing file still yields a root node and not null, so the result can be used like that of
    // an empty file.
    EXPECT_EQ(wurzel->type(), BookmarkNode::Root);
    EXPECT_TRUE(wurzel->children().isEmpty());
    EXPECT_FALSE(leser.hasError());
}

TEST(BookmarkFileReader, AbgewieseneDokumente)
{
    // fehler says whether reading fails at all, xbel_fehler whether the message is the reader's
    // own one about the format. Empty input fails as well, but with a different message.
    struct Fall {
        const char* text;
        bool fehler;
        bool xbel_fehler;
    };
    // The version must match exactly, so "1.0 " with a trailing blank is refused, while a missing
    // version is accepted.
    const Fall faelle[] = {
        {"", true, false},
        {"<?xml version=\"1.0\"?><html/>", true, true},
        {"<xbel version=\"1.1\"><bookmark href=\"a\"/></xbel>", true, true},
        {"<xbel version=\"1.0 \"/>", true, true},
        {"<xbel/>", false, false},
        {"<xbel version=\"1.0\"/>", false, false},
    };
    for (const Fall& f : faelle) {
        BookmarkFileReader leser;
        auto wurzel = lies(f.text, leser);
        EXPECT_TRUE(wurzel->children().isEmpty()) << f.text;
        EXPECT_EQ(leser.hasError(), f.fehler) << f.text;
        EXPECT_EQ(leser.errorString() == "The file is not an XBEL version 1.0 file.", f.xbel_fehler) << f.text;
    }
}

TEST(BookmarkFileReader, FalscheVersionMitZeileUndSpalte)
{
    BookmarkFileReader leser;
    lies("<?xml version=\"1.0\"?>\n<!DOCTYPE xbel>\n  <xbel version=\"2\">\n</xbel>", leser);
    ASSERT_TRUE(leser.hasError());
    // The xbel tag stands on the third line behind two blanks. The column is checked as a lower
    // bound, so it does not depend on where in the tag the parser stops.
    EXPECT_EQ(leser.lineNumber(), 3);
    EXPECT_GT(leser.columnNumber(), 2);
}

TEST(BookmarkFileReader, LiestOrdnerLesezeichenUndUeberspringtFremdes)
{
    BookmarkFileReader leser;
    // The folder inside the metadata must be skipped with everything around it, or it would turn
    // up as a child or overwrite a title. The folder after the closing xbel tag lies beyond the
    // point where reading ends, so it adds neither a node nor an error.
    auto wurzel = lies(R"(<?xml version="1.0"?>
<xbel version="1.0">
 <title>Dokument</title>
 <folder><title>Zu</title><desc>Ordnertext</desc>
  <info><metadata owner="x"><folder><title>falsch</title></folder></metadata></info>
  <bookmark href="http://a/" id="7"><title>A</title><desc>Text A</desc><info/></bookmark>
  <separator/>
  <bookmark><desc>ohne</desc></bookmark>
  <folder folded="no"><title>Auf</title></folder>
  <folder folded="No"><title>Gross</title></folder>
 </folder>
 <alias ref="x"/>
 <bookmark href="http://b/"><title>B</title><title>B2</title></bookmark>
</xbel>
<folder><title>dahinter</title></folder>)",
                       leser);
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    // The folder "Zu" and the bookmark B; the document title and the alias make no nodes.
    ASSERT_EQ(wurzel->children().count(), 2);
    BookmarkNode* zu = wurzel->children().at(0);
    EXPECT_EQ(zu->type(), BookmarkNode::Folder);
    EXPECT_EQ(zu->title, "Zu");
    EXPECT_EQ(zu->desc, "Ordnertext");
    // Without a folded attribute a folder counts as closed.
    EXPECT_FALSE(zu->expanded);
    ASSERT_EQ(zu->children().count(), 5);
    EXPECT_EQ(zu->children().at(0)->url, "http://a/");
    EXPECT_EQ(zu->children().at(0)->desc, "Text A");
    EXPECT_EQ(zu->children().at(1)->type(), BookmarkNode::Separator);
    // A bookmark without a title gets this placeholder, while a missing href leaves the address
    // empty.
    EXPECT_EQ(zu->children().at(2)->title, "Unknown title");
    EXPECT_TRUE(zu->children().at(2)->url.isEmpty());
    EXPECT_TRUE(zu->children().at(3)->expanded);
    // "No" is not "no": the comparison is case-sensitive, so this folder stays closed.
    EXPECT_FALSE(zu->children().at(4)->expanded);
    // With two title elements the later one wins.
    EXPECT_EQ(wurzel->children().at(1)->title, "B2");
}

TEST(BookmarkFileReader, AbbruchBehaeltGelesenes)
{
    struct Fall {
        const char* text;
        int gelesen;
    };
    // A node joins the tree before its content is complete. In the first text the bookmark and the
    // unfinished folder make 2, and in the third the separator and the open bookmark do. In the
    // second an element inside the title stops reading, so the bookmark after it is not reached
    // and 1 remains.
    const Fall faelle[] = {
        {"<xbel><bookmark href=\"a\"><title>A</title></bookmark><folder><title>F", 2},
        {"<xbel><bookmark href=\"a\"><title>A<b/></title></bookmark><bookmark/></xbel>", 1},
        {"<xbel><separator/><bookmark href=\"a\">", 2},
    };
    for (const Fall& f : faelle) {
        BookmarkFileReader leser;
        auto wurzel = lies(f.text, leser);
        EXPECT_TRUE(leser.hasError()) << f.text;
        EXPECT_EQ(wurzel->children().count(), f.gelesen) << f.text;
    }
}

TEST(BookmarkFileReader, ZuTiefeVerschachtelungIstEinFehler)
{
    QByteArray text("<xbel>");
    // Opens five folders more than the limit, each inside the one before.
    for (int i = 0; i < BookmarkFileReader::MAX_TIEFE + 5; ++i)
        text += "<folder>";
    BookmarkFileReader leser;
    auto wurzel = lies(text, leser);
    EXPECT_TRUE(leser.hasError());
    // Since the folders nest, the root has one child however deep reading got.
    EXPECT_EQ(wurzel->children().count(), 1);
}

TEST(BookmarkFileWriter, SchreibtFormat)
{
    BookmarkNode wurzel;
    auto* ordner = new BookmarkNode(BookmarkNode::Folder, &wurzel);
    // The description of a folder is not written, unlike that of a bookmark, which the round trip
    // below needs back.
    ordner->desc = "geht verloren";
    new BookmarkNode(BookmarkNode::Separator, ordner);
    auto* ohne = lesezeichen(&wurzel, "", "");
    const QString text = QString::fromUtf8(schreibe(&wurzel));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel version=\"1.0\">"));
    // A closed folder is marked folded="yes", and its title element is written even when empty.
    EXPECT_TRUE(text.contains("<folder folded=\"yes\">\n        <title></title>\n        <separator/>"));
    EXPECT_TRUE(text.contains("<bookmark>\n        <title></title>\n    </bookmark>"));
    EXPECT_FALSE(text.contains("geht verloren"));
    // An empty address leaves out the attribute altogether instead of writing an empty one.
    EXPECT_FALSE(text.contains("href"));

    BookmarkFileReader leser;
    // A node that is not a root is wrapped in an xbel element, so reading gives a new root with
    // that node as its one child.
    auto einzeln = lies(schreibe(ohne), leser);
    ASSERT_EQ(einzeln->children().count(), 1);
    EXPECT_EQ(einzeln->children().first()->type(), BookmarkNode::Bookmark);

    BookmarkNode leer;
    EXPECT_TRUE(QString::fromUtf8(schreibe(&leer)).contains("<xbel version=\"1.0\"/>"));
    BookmarkNode trenner(BookmarkNode::Separator);
    auto nur_trenner = lies(schreibe(&trenner), leser);
    ASSERT_EQ(nur_trenner->children().count(), 1);
    EXPECT_EQ(nur_trenner->children().first()->type(), BookmarkNode::Separator);
}

TEST(BookmarkFileWriter, RundreiseUeberDatei)
{
    BookmarkNode wurzel;
    auto* leiste = new BookmarkNode(BookmarkNode::Folder, &wurzel);
    leiste->title = "Bookmarks Bar";
    // Has to survive by way of the folded attribute, as a closed folder is what the reader assumes
    // by default.
    leiste->expanded = true;
    // Contains an umlaut, ampersands, angle brackets and quotes, so the round trip fails if
    // encoding or escaping does.
    lesezeichen(leiste, "Ä & <b>", "http://x/?a=1&b=2", "Beschreibung \"zitiert\"");
    new BookmarkNode(BookmarkNode::Separator, leiste);
    auto* menue = new BookmarkNode(BookmarkNode::Folder, &wurzel);
    menue->title = "Bookmarks Menu";
    auto* innen = new BookmarkNode(BookmarkNode::Folder, menue);
    innen->title = "Innen";
    lesezeichen(innen, "Z", "file:///tmp/z");

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("b.xbel");
    BookmarkFileWriter schreiber;
    ASSERT_TRUE(schreiber.write(pfad, &wurzel));
    // A null root is refused, and the file written just before must stay as it was, because it is
    // read back below.
    EXPECT_FALSE(schreiber.write(pfad, nullptr));
    // The writer does not create a missing directory; it reports failure.
    EXPECT_FALSE(schreiber.write(ordner.filePath("fehlt/b.xbel"), &wurzel));
    BookmarkFileReader leser;
    std::unique_ptr<BookmarkNode> gelesen(leser.read(pfad));
    EXPECT_FALSE(leser.hasError());
    // The comparison covers the whole tree, including descriptions and expanded flags.
    EXPECT_TRUE(*gelesen == wurzel);
}
