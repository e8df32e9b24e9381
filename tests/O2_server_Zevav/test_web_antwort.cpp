// Web pages of the server: templates, the error page and the HTTP response.
#include "O2_server_Zevav/web_antwort.h"


#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The template tests write real files into temporary folders and pass the folder as a string
// ending in a slash, which QTemporaryDir::path() leaves out.
QString ordner_von(const QTemporaryDir& d) { return d.path() + QLatin1Char('/'); }

// ASSERT_TRUE can stand here only because the helper returns void. A failed open leaves this
// helper alone, and the calling test runs on. The file is flushed and closed when f goes out of
// scope, so the caller can read it at once.
void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

TEST(WebAntwort, LaengeZaehltDieGesendetenBytes)
{
    const QString body = QString::fromUtf8("<p>Größe</p>");
    // The text has 12 characters: 3 for the opening tag, 5 for the word and 4 for the closing tag.
    // In UTF-8 the two special letters take two bytes each, which gives the 14 below, while
    // windows-1252 needs one byte each and stays at 12. The line break sent after the body is not
    // counted.
    ASSERT_EQ(body.size(), 12);
    const QByteArray utf8 = baue_http_antwort(QStringLiteral("kora 1.0"), body, true);
    EXPECT_TRUE(utf8.startsWith("HTTP/1.0 200 Ok\r\nServer: kora 1.0\r\n"
                                "Content-Type: text/html; charset=\"utf-8\"\r\nContent-Length: 14\r\n\r\n"));
    EXPECT_TRUE(utf8.endsWith(body.toUtf8() + "\r\n"));
    const QByteArray cp = baue_http_antwort(QStringLiteral("kora 1.0"), body, false);
    EXPECT_NE(cp.indexOf("charset=\"windows-1252\"\r\nContent-Length: 12\r\n"), -1);
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows it.
    EXPECT_TRUE(cp.endsWith(QByteArray("<p>Gr\xf6\xdf" "e</p>\r\n")));
    // Of the three line breaks the first ends the length line, the second is the blank line after
    // the header and the third follows the empty body.
    EXPECT_TRUE(baue_http_antwort(QString(), QString(), true).endsWith("Content-Length: 0\r\n\r\n\r\n"));
}

TEST(WebAntwort, FehlerseiteFuelltJedesFeldUndMaskiertHtml)
{
    QTemporaryDir d;
    // The lower-case field stands twice, so replacing just the first occurrence would fail. The
    // upper-case one must stay as it is, since field names are matched with their case.
    schreibe(d.filePath("kora_fehlermeldung.html"), "<h1>#action#</h1><p>#errmsg#</p><i>#errmsg#</i>#ERRMSG#");
    const QByteArray seite = zeige_fehlerseite(ordner_von(d), QStringLiteral("kora"), QStringLiteral("Login"),
                                               QStringLiteral("<b>falsch</b> & weg"));
    EXPECT_NE(seite.indexOf("<h1>Login</h1><p>&lt;b&gt;falsch&lt;/b&gt; &amp; weg</p>"
                            "<i>&lt;b&gt;falsch&lt;/b&gt; &amp; weg</i>#ERRMSG#"),
              -1)
        << seite.toStdString();
}

TEST(WebAntwort, FehlendeOderAusbrechendeVorlage)
{
    QTemporaryDir d;
    // The folder holds no template yet, so the page comes back empty.
    EXPECT_TRUE(zeige_fehlerseite(ordner_von(d), QString(), QString(), QStringLiteral("x")).isEmpty());

    QTemporaryDir aussen;
    schreibe(aussen.filePath("geheim.html"), "geheim");
    QDir(d.path()).mkdir("sub");
    const QString sub = d.path() + "/sub/";
    // From "sub" two steps up lead to the parent of both temporary folders. The path therefore
    // reaches a file that exists, and an empty result cannot come from a missing file.
    const QString ausbruch = "../../" + QFileInfo(aussen.path()).fileName() + "/geheim.html";
    for (const QString& name : {ausbruch, aussen.filePath("geheim.html"), QString()}) {
        bool fehler = false;
        EXPECT_TRUE(html_vorlage_einlesen(sub, name, fehler).isEmpty()) << name.toStdString();
        EXPECT_TRUE(fehler);
    }
    // The three leading bytes are the UTF-8 byte order mark, which must not show up in the text
    // that is read.
    schreibe(d.filePath("sub/seite.html"), "\xef\xbb\xbfGr\xc3\xb6\xc3\x9f" "e");
    bool fehler = false;
    EXPECT_EQ(html_vorlage_einlesen(sub, QStringLiteral("seite.html"), fehler), QString::fromUtf8("Größe"));
    EXPECT_FALSE(fehler);
}

}  // namespace
