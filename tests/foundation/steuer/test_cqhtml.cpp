#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqhtml.h"

#include <gtest/gtest.h>

TEST(CQHtml, ErsetzeHtmlZeichen)
{
    struct Fall { const char* ein; const char* aus; };
    const Fall faelle[] = {
        {"", "&nbsp;"},
        {u8"Größe", "Gr&ouml;&szlig;e"},
        {"a&b", "a&amp;b"},
        {"a<=b, c>=d, <x>", "a&le;b, c&ge;d, &lt;x&gt;"},
        {"\"q\"", "&quot;q&quot;"},
        {"eins\\nzwei\ndrei", "eins<br>zwei\ndrei"},
        {u8"éÉäÄöÖüÜ", "&#233;&#201;&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;"},
        {"&lt;", "&amp;lt;"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CQHtml::ersetze_html_zeichen(CQString(f.ein)), QString(f.aus)) << f.ein;
}

TEST(CQHtml, HtmlSeite)
{
    const QString kopf = "<html><head><meta http-equiv=\"Content-Type\" "
                         "content=\"text/html; charset=utf-8\">";
    EXPECT_EQ(CQHtml::html_seite(CQString("a\\n\\nb<c\\n"), CQString("")),
              kopf + "</head><body><p>a</p><p>b&lt;c</p></body></html>");
    EXPECT_EQ(CQHtml::html_seite(CQString("\\n\\n\\n"), CQString("")),
              kopf + "</head><body></body></html>");
    EXPECT_EQ(CQHtml::html_seite(CQString("x"), CQString("T&T")),
              kopf + "<title>T&amp;T</title></head><body><center><h1>T&amp;T</h1></center>"
                     "<p>x</p></body></html>");
}

TEST(CQHtml, FarbigeZeilen)
{
    EXPECT_EQ(CQHtml::info_zeile(CQString("a<b")),
              QString("<span style=\"color:#000000\">a&lt;b</span><br>"));
    EXPECT_EQ(CQHtml::debug_text(CQString("d")), QString("<span style=\"color:#999999\">d</span>"));
    EXPECT_EQ(CQHtml::warnung_text(CQString("w")),
              QString("<span style=\"color:%1\">w</span>").arg(QString::fromStdString(gib_warnfarbe())));
    const QString fehler =
        QString("<span style=\"color:%1\">f</span>").arg(QString::fromStdString(gib_fehlerfarbe()));
    EXPECT_EQ(CQHtml::fehler_text(CQString("f")), fehler);
    EXPECT_EQ(CQHtml::farbige_zeile(7, CQString("f"), false), fehler);
    EXPECT_EQ(CQHtml::farbige_zeile(-1, CQString("f"), true), fehler + "<br>");
}
