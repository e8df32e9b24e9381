/*
 * Sends synthetic mouse and key events to text edits and checks what follows: the tooltip, the
 * URLs handed to the opener, the beeps and the highlight ranges. bewege and klicke take viewport
 * points from punkt_in_zeile, so an edit has to be shown and filled before they are used.
 * COeffnerAufnahme stands in for the URL opener, so a click records its URL here. The link pattern
 * is a global setting that a widget takes over when it is constructed, so tests change it, build
 * the widget and put it back at once.
 */
#include "foundation/widgets/ctextedit.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ctooltip.h"
#include "foundation/widgets/urloeffner.h"
#include "tests/foundation/widgets/signalzaehler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <vector>

namespace {

// Records what would be opened, for the time of a test.
class COeffnerAufnahme {
public:
    COeffnerAufnahme()
    {
        // The lambda captures this, so the object must stay where it was created. Its destructor
        // puts the former opener back before urls is destroyed. Nested recorders have to end in
        // reverse order, or an outdated opener would be reinstated.
        falt = setze_url_oeffner([this](const QString& url, bool) { urls.push_back(url); });
    }
    ~COeffnerAufnahme() { setze_url_oeffner(falt); }
    std::vector<QString> urls;

private:
    CUrlOeffner falt;
};

// Point inside the first line of the edit's text.
QPoint punkt_in_zeile(CTextEdit& edit, int block)
{
    // Blocks count from 0. The cursor stands before the block's first character, and two pixels to
    // the right lands on that character, which in block 0 is the "S" of "Siehe" and not the link.
    QTextCursor cursor(edit.document()->findBlockByNumber(block));
    return edit.cursorRect(cursor).center() + QPoint(2, 0);
}

void klicke(CTextEdit& edit, const QPoint& pos, Qt::KeyboardModifiers mod)
{
    // A release without a preceding press, so the edit has to react to the release itself. The
    // buttons argument is NoButton because Qt no longer counts the released button as held.
    QMouseEvent loslassen(QEvent::MouseButtonRelease, pos, edit.viewport()->mapToGlobal(pos),
                          Qt::LeftButton, Qt::NoButton, mod);
    QApplication::sendEvent(edit.viewport(), &loslassen);
}

void bewege(CTextEdit& edit, const QPoint& pos)
{
    // QApplication discards a move without a pressed button if the receiving widget has no mouse
    // tracking, so these tests also depend on the edit having tracking switched on for its
    // viewport.
    QMouseEvent bewegung(QEvent::MouseMove, pos, edit.viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &bewegung);
}

class CTextEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit.resize(400, 200);
        // Block 0 holds a web link, block 1 none, blocks 2 and 3 hold URLs with schemes that must
        // not open. The tests address the lines by these numbers.
        edit.setPlainText("Siehe http://example.org/netz und mehr\nkein Link hier\n"
                          "javascript://%0aalert(1)\nfile:///etc/passwd");
        edit.show();
    }
    CTextEdit edit;
};

TEST_F(CTextEditTest, TooltipZeigtErstenLinkDesAbsatzes)
{
    // The pointer is over "Siehe", not over the address, so the tooltip has to come from searching
    // the whole paragraph. The second move checks that a paragraph without a link clears the old
    // text.
    bewege(edit, punkt_in_zeile(edit, 0));
    EXPECT_EQ(edit.toolTip(),
              QString::fromUtf8(
                  "http://example.org/netz\nSTRG+Mausklick zum Öffnen der Verknüpfung"));
    bewege(edit, punkt_in_zeile(edit, 1));
    EXPECT_EQ(edit.toolTip(), "");
}

TEST_F(CTextEditTest, StrgKlickOeffnetWebLink)
{
    CSignaltonZaehler ton;
    COeffnerAufnahme oeffner;
    // Ctrl has to be the sole modifier: Ctrl+Shift and a plain click open nothing. The one beep
    // expected at the end is the total over the three clicks.
    klicke(edit, punkt_in_zeile(edit, 0), Qt::ControlModifier | Qt::ShiftModifier);
    klicke(edit, punkt_in_zeile(edit, 0), Qt::NoModifier);
    EXPECT_TRUE(oeffner.urls.empty());
    klicke(edit, punkt_in_zeile(edit, 0), Qt::ControlModifier);
    ASSERT_EQ(oeffner.urls.size(), 1u);
    EXPECT_EQ(oeffner.urls[0], "http://example.org/netz");
    EXPECT_EQ(ton.anzahl(), 1);
}

TEST_F(CTextEditTest, AndereSchemataWerdenNichtGeoeffnet)
{
    // A user pattern that also catches other schemes.
    CVariableSteuer<std::string>& muster = gib_sv_url_muster();
    const std::string alt = muster.gib_wert();
    muster.setze_wert("(([a-z]+)://[^ ]+)");
    CTextEdit weit;
    muster.setze_wert(alt);
    weit.resize(400, 200);
    weit.setPlainText(edit.toPlainText());
    weit.show();

    COeffnerAufnahme oeffner;
    klicke(weit, punkt_in_zeile(weit, 2), Qt::ControlModifier);
    klicke(weit, punkt_in_zeile(weit, 3), Qt::ControlModifier);
    EXPECT_TRUE(oeffner.urls.empty());
    // Counter-check: the http link in the same edit does open, so the empty list above is not
    // caused by clicks that miss.
    klicke(weit, punkt_in_zeile(weit, 0), Qt::ControlModifier);
    EXPECT_EQ(oeffner.urls.size(), 1u);

    EXPECT_FALSE(ist_web_url(QUrl("file:///etc/passwd")));
    // A web scheme alone is not enough, a host is needed too. The upper-case scheme in the next
    // case passes because QUrl turns schemes into lower case.
    EXPECT_FALSE(ist_web_url(QUrl("https://")));
    EXPECT_TRUE(ist_web_url(QUrl("HTTPS://example.org/x")));
}

TEST(CTextEdit, TextformUndVoreinstellungen)
{
    CTextEdit edit;
    EXPECT_EQ(edit.objectName(), "CTextEdit");
    EXPECT_FALSE(edit.acceptRichText());
    EXPECT_EQ(edit.tabStopDistance(), 10.0);
    edit.setPlainText("a < b");
    // Format 1 returns HTML, where "<" has to appear as "&lt;"; formats 0 and 2 return the text
    // unchanged.
    edit.fformat = 1;
    EXPECT_TRUE(edit.gib_text().contains("&lt;"));
    EXPECT_TRUE(edit.gib_text().contains("<html>"));
    for (int format : {0, 2}) {
        edit.fformat = format;
        EXPECT_EQ(edit.gib_text(), "a < b");
    }
}

TEST(CTextEdit, EuroWirdAbgewiesen)
{
    CSignaltonZaehler ton;
    CTextEdit edit;
    edit.fkein_euro = true;
    // The key code is 0, so the euro sign can be recognised by the event's text alone. Ctrl+Alt is
    // how AltGr arrives on Windows.
    QKeyEvent euro(QEvent::KeyPress, 0, Qt::ControlModifier | Qt::AltModifier,
                   QString(QChar(0x20AC)));
    QApplication::sendEvent(&edit, &euro);
    EXPECT_EQ(edit.toPlainText(), "");
    EXPECT_EQ(ton.anzahl(), 1);
    edit.fkein_euro = false;
    QApplication::sendEvent(&edit, &euro);
    EXPECT_EQ(edit.toPlainText(), QString(QChar(0x20AC)));
}

std::vector<QTextLayout::FormatRange> formate(QTextEdit& edit, int block)
{
    // Highlight ranges live in the block's layout and not in the document's character formats, so
    // they are read from there. The block must exist.
    const QTextBlock b = edit.document()->findBlockByNumber(block);
    const QVector<QTextLayout::FormatRange> liste = b.layout()->formats();
    return std::vector<QTextLayout::FormatRange>(liste.begin(), liste.end());
}

TEST(C_LinkHighlighter, UnterstreichtLinksBlau)
{
    QTextEdit edit;
    // Attached before the text is set, and no event loop runs afterwards, so the ranges have to be
    // there as soon as setPlainText returns.
    new C_LinkHighlighter(&edit);
    edit.setPlainText("x http://a.de y https://b.de\nohne");
    const auto bereiche = formate(edit, 0);
    ASSERT_EQ(bereiche.size(), 2u);
    EXPECT_EQ(bereiche[0].start, 2);
    EXPECT_EQ(bereiche[0].length, 11);
    EXPECT_TRUE(bereiche[0].format.fontUnderline());
    EXPECT_EQ(bereiche[0].format.foreground().color(), QColor(Qt::blue));
    EXPECT_TRUE(formate(edit, 1).empty());
}

TEST(C_LinkHighlighter, LeeresMusterHaengtNicht)
{
    CVariableSteuer<std::string>& muster = gib_sv_url_muster();
    const std::string alt = muster.gib_wert();
    // "(x*)" matches the empty string at every position of "abc". A search that moves on by the
    // match length would stay at 0 for good, so empty matches must end or be skipped, and they
    // count neither as link nor as tooltip.
    muster.setze_wert("(x*)");
    QTextEdit edit;
    new C_LinkHighlighter(&edit);
    CTextEdit link_edit;
    muster.setze_wert(alt);
    edit.setPlainText("abc");
    EXPECT_TRUE(formate(edit, 0).empty());
    link_edit.setPlainText("abc");
    link_edit.show();
    bewege(link_edit, punkt_in_zeile(link_edit, 0));
    EXPECT_EQ(link_edit.toolTip(), "");
}

TEST(CTabTextEdit, RahmenUndRaender)
{
    // Without a colour the width 5 becomes the layout margin on all four sides. With a colour, as
    // in mit, it becomes the border width in the style sheet and the margins drop to 0.
    CTabTextEdit ohne(nullptr, 3, 5u, nullptr);
    int l, o, r, u;
    ohne.flayout->getContentsMargins(&l, &o, &r, &u);
    EXPECT_EQ((std::vector<int>{l, o, r, u}), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(ohne.flayout->spacing(), 3);
    EXPECT_TRUE(ohne.fedit->styleSheet().isEmpty());
    EXPECT_EQ(ohne.fedit->objectName(), "CTabTextEdit_edit");
    EXPECT_EQ(ohne.flayout->objectName(), "CTabTextEdit_layout");
    EXPECT_TRUE(ohne.fedit->viewport()->hasMouseTracking());
    EXPECT_NE(ohne.fedit->findChild<C_LinkHighlighter*>(), nullptr);

    CTabTextEdit mit(nullptr, 3, 4u, &gib_sv_farbe_nichtvdn());
    EXPECT_EQ(mit.fedit->styleSheet(),
              "QTextEdit { border-width: 4px; border-style: solid; border-color: #BBEEEF; }");
    mit.flayout->getContentsMargins(&l, &o, &r, &u);
    EXPECT_EQ((std::vector<int>{l, o, r, u}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(CToolTip, GelbesPopup)
{
    CToolTip tip(nullptr, CQString("t"), Qt::Window);
    EXPECT_TRUE(tip.windowFlags() & Qt::Popup);
    tip.setze_text(CQString("Hinweis"));
    EXPECT_EQ(tip.gib_text(), "Hinweis");
    auto* label = tip.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(label->backgroundRole()), QColor(255, 255, 127));
}

}  // namespace
