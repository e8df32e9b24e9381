// The browser's application level without a BrowserApplication object: the
// stored session's bytes, the user style sheet as page script, the icon
// and the shared managers.
#include "browser/browserapplication.h"

#include "browser/bookmarksmanager.h"
#include "browser/csurfpaneapp.h"
#include "browser/downloadmanager.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/browser/test_webview_seiten.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using orvesta::test::CSeitenServer;
using orvesta::test::warte_bis;

namespace {

// The result of a script in the page, once it is there.
QVariant fuehre_aus(QWebEnginePage& seite, const QString& skript)
{
    // runJavaScript() returns at once and delivers the value later through the callback. Waiting
    // for fertig turns that into an ordinary return value.
    QVariant ergebnis;
    bool fertig = false;
    seite.runJavaScript(skript, [&](const QVariant& wert) {
        ergebnis = wert;
        fertig = true;
    });
    warte_bis([&] { return fertig; });
    return ergebnis;
}

// Puts a count of the test's choice before raw record bytes, so the two can disagree. QDataStream
// writes the count as four bytes, highest first.
QByteArray sitzung_aus(qint32 anzahl, const QByteArray& rest)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << anzahl;
    return bytes + rest;
}

}  // namespace

TEST(BrowserApplication, SitzungHatFensterzahlUndEinenDatensatzJeFenster)
{
    // Covers a filled record, a null one, an empty one that is not null, and text.
    const QList<QByteArray> fenster{QByteArray("\xba\x01", 2), QByteArray(), QByteArray("", 0), QByteArray("xyz")};
    const QByteArray bytes = BrowserApplication::schreibe_sitzung(fenster);
    // First the number of records, then for each its length and bytes: two bytes ba01 become
    // 00000002ba01. A null array has the length ffffffff and no bytes, an empty one 00000000.
    EXPECT_EQ(bytes.toHex(), QByteArray("00000004"
                                        "00000002ba01"
                                        "ffffffff"
                                        "00000000"
                                        "00000003"
                                        "78797a"));
    const QList<QByteArray> gelesen = BrowserApplication::lies_sitzung(bytes);
    ASSERT_EQ(gelesen.size(), 4);
    EXPECT_EQ(gelesen, fenster);
    // QByteArray compares null and empty as equal, so the list comparison above would miss a
    // mix-up of the two.
    EXPECT_TRUE(gelesen[1].isNull());
    EXPECT_FALSE(gelesen[2].isNull());
}

TEST(BrowserApplication, SitzungLesenEndetMitDenGespeichertenBytes)
{
    struct Fall {
        const char* name;
        QByteArray bytes;
        int datensaetze;
    };
    // One complete record: length 2 and its two bytes.
    const QByteArray satz = QByteArray::fromHex("00000002ba01");
    // The count is an upper limit and the bytes decide: a count of 5 with two records gives 2. A
    // record whose length is cut off or reaches past the end is dropped, and those before it are
    // kept. Zero and negative counts give none, even with a record present.
    const QList<Fall> faelle{
        {"leer", QByteArray(), 0},
        {"Anzahl groesser als die Saetze", sitzung_aus(5, satz + satz), 2},
        {"Anzahl 0", sitzung_aus(0, satz), 0},
        {"Anzahl negativ", sitzung_aus(-3, satz), 0},
        {"Laenge ueber das Ende", sitzung_aus(2, satz + QByteArray::fromHex("7ffffff0ba")), 1},
        {"abgeschnittene Laenge", sitzung_aus(2, satz + QByteArray::fromHex("0000")), 1},
        {"riesige Anzahl", sitzung_aus(0x7fffffff, satz), 1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(BrowserApplication::lies_sitzung(f.bytes).size(), f.datensaetze) << f.name;
}

TEST(BrowserApplication, StilvorlageBleibtImSkriptEinText)
{
    CSeitenServer server;
    server.setze("/", "<html><head><title>t</title></head><body><p>x</p></body></html>");
    QWebEngineProfile profil;
    {
        // A page has to be destroyed before its profile, which the inner block ensures.
        QWebEnginePage seite(&profil);
        seite.load(server.url(QStringLiteral("/")));
        // The title comes from the served page, so its arrival shows that the document is there
        // for the scripts.
        ASSERT_TRUE(warte_bis([&] { return seite.title() == QLatin1String("t"); }));

        // Quotes, a backslash and an end tag would end a string put in as it is.
        const QString stil =
            QStringLiteral("body { color: rgb(1, 2, 3); } /* \"zitat\" \\ '</style>' */ p::after { content: \"\\\"\" }");
        fuehre_aus(seite, BrowserApplication::userStyleSheetScript(stil));
        // Reads the text back from the style element, which must match the input character for
        // character.
        EXPECT_EQ(fuehre_aus(seite, QStringLiteral("document.getElementById('_qt_testBrowser_userStyleSheet').textContent"))
                      .toString(),
                  stil);
        // Checks the effect too: the rule has to be applied to the page, not merely stored as
        // text.
        EXPECT_EQ(fuehre_aus(seite, QStringLiteral("getComputedStyle(document.body).color")).toString(),
                  QStringLiteral("rgb(1, 2, 3)"));

        // A line break no longer ends the script early.
        fuehre_aus(seite, BrowserApplication::userStyleSheetScript(QStringLiteral("body {\ncolor: rgb(4, 5, 6); }")));
        // The colour changes from the first sheet's to the second's, so a further call in the same
        // page takes effect.
        EXPECT_EQ(fuehre_aus(seite, QStringLiteral("getComputedStyle(document.body).color")).toString(),
                  QStringLiteral("rgb(4, 5, 6)"));
    }
}

TEST(BrowserApplication, EinSymbolFuerJedeAdresse)
{
    const QIcon a = BrowserApplication::iconForUrl(QUrl(QStringLiteral("http://a.example/")));
    const QIcon b = BrowserApplication::iconForUrl(QUrl());
    EXPECT_FALSE(a.isNull());
    // Equal cache keys mean that both icons share the same data, so a real address and an empty
    // one get the same icon.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(BrowserApplication::fallbackIcon().cacheKey(), a.cacheKey());
    EXPECT_EQ(BrowserApplication::gib_standard_icon().cacheKey(), a.cacheKey());
}

TEST(BrowserApplication, GemeinsameVerwalterOhneAnwendungsobjekt)
{
    browsertest::EigeneEinstellungen einstellungen;
    // With false the call does not create the in-process browser. None may exist yet, since the
    // next check is about the case without it.
    ASSERT_EQ(CSurfPaneApp::gib_instanz(false), nullptr);
    // Without an in-process browser, current() falls back to the running Qt application object.
    EXPECT_EQ(BrowserApplication::current(), QCoreApplication::instance());

    BookmarksManager* lesezeichen = BrowserApplication::sharedBookmarksManager();
    ASSERT_NE(lesezeichen, nullptr);
    EXPECT_EQ(BrowserApplication::bookmarksManager(), lesezeichen);

    // The in-process browser's manager is the shared one while it exists.
    CSurfPaneApp* eingebettet = CSurfPaneApp::gib_instanz(true);
    // From here on current() and the download manager come from the in-process browser.
    EXPECT_EQ(BrowserApplication::current(), eingebettet);
    EXPECT_EQ(BrowserApplication::sharedDownloadManager(), CSurfPaneApp::gib_downloadmanager());
    // Deleted in the middle of the test, because the next calls must not hand out the manager that
    // belonged to it.
    delete eingebettet;
    DownloadManager* eigener = BrowserApplication::sharedDownloadManager();
    ASSERT_NE(eigener, nullptr) << "none dangles after the in-process browser went";
    // A second call returns the same object, so the manager is kept and not made anew each time.
    EXPECT_EQ(BrowserApplication::sharedDownloadManager(), eigener);
    EXPECT_FALSE(BrowserApplication::isPrivateBrowsing());
}
