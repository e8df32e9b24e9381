// The program's opener of web addresses: the user's setting chooses the
// in-process window, the separate browser program, a named program or the
// desktop; programs get the address as one argument and never as an option.
#include "browser/browser_registrierung.h"
#include "browser/browserinfo.h"
#include "browser/csurfpaneapp.h"
#include "browser/csurfpanediag.h"
#include "browser/webview.h"
#include "browser/zeige_url.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/urloeffner.h"
#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/browser/test_webview_seiten.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <memory>
#include "tests/support/qtry_gtest.h"

namespace {

// Sends addresses through zeige_url under different values of the setting /Privat/surfPane and
// checks where they end up: in an in-process window, in a started program or at the desktop. The
// fixture makes all three ends observable: browserfenster lists the open windows, a shell script
// in a temporary root records its arguments in a file, and CDesktopAufnahme collects what would
// have gone to the desktop. A test chooses the setting first, calls the opener, then looks at the
// expected end and often checks that the others stayed empty. Setting, main widget and root are
// process-wide, so TearDown resets them.
QList<CSurfPaneDiag*> browserfenster()
{
    QList<CSurfPaneDiag*> liste;
    // The list includes hidden windows too, so a test that wants one on screen has to ask
    // isVisible itself.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CSurfPaneDiag*>(w)) liste << d;
    return liste;
}

// Takes the desktop's URL requests while it lives.
class CDesktopAufnahme : public QObject {
    Q_OBJECT
public:
    CDesktopAufnahme()
    {
        // Qt calls the handler by its name, so oeffne must stay a slot with a single QUrl
        // parameter. A scheme not named here would still go to the real desktop.
        for (const char* schema : {"http", "https", "file", "ftp"})
            QDesktopServices::setUrlHandler(QLatin1String(schema), this, "oeffne");
    }
    ~CDesktopAufnahme() override
    {
        for (const char* schema : {"http", "https", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    }
    // In order of arrival; a test with several calls has to clear it between them.
    QList<QUrl> urls;

public slots:
    void oeffne(const QUrl& url) { urls << url; }
};

// The members exist before SetUp and go after TearDown, so the desktop is already captured and the
// log already recorded when the root changes.
class ZeigeUrl : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registriere_foundation_einstellungen(); }

    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        falte_wurzel = gib_orvesta_root().absolutePath();
        // SurfPane is started from the root, so a recorder that aufzeichner writes into this same
        // folder takes its place.
        setze_orvesta_root(CQString(fordner.path()));
    }
    void TearDown() override
    {
        setze_einstellung_wert("/Privat/surfPane", CQString());
        // The main widget may be fhaupt, a member that is destroyed right after TearDown, so the
        // global pointer must let go of it here.
        setze_hauptwidget(nullptr);
        setze_orvesta_root(CQString(falte_wurzel));
        // The windows go before the CSurfPaneApp instance that is deleted next.
        qDeleteAll(browserfenster());
        delete CSurfPaneApp::gib_instanz(false);
    }

    // A failed write marks the test as failed, but ASSERT_TRUE returns only from this helper, not
    // from the calling test.
    void waehle(const QString& wert) { ASSERT_TRUE(setze_einstellung_wert("/Privat/surfPane", CQString(wert))); }

    // A program that writes the count and each of its arguments, one a line.
    QString aufzeichner(const QString& name)
    {
        const QString programm = fordner.filePath(name);
        QFile datei(programm);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        // The quoted "$@" keeps blanks inside an argument. The text goes to aufruf.tmp and is then
        // renamed, because aufruf polls for aufruf.txt and must not read a half-written file. The
        // folder comes from $0, so the working folder of the started process does not matter.
        datei.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$#\" \"$@\" > \"$d/aufruf.tmp\"\n"
                    "mv \"$d/aufruf.tmp\" \"$d/aufruf.txt\"\n");
        // Closed before anyone starts it: the system can refuse to execute a file that is still
        // open for writing.
        datei.close();
        QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return programm;
    }
    // The recorded call once it is there (empty after 10 s).
    QStringList aufruf(int warten_ms = 10000)
    {
        QFile datei(fordner.filePath(QStringLiteral("aufruf.txt")));
        // The program runs in its own process and may finish after zeige_url has returned. The
        // default gives 500 rounds of 20 ms; a test that expects no call passes 300 and waits out
        // all 15 rounds.
        for (int i = 0; i < warten_ms / 20 && !datei.exists(); ++i) QThread::msleep(20);
        if (!datei.open(QIODevice::ReadOnly)) return {};
        // Skipping empty parts drops the piece after the last newline. It would drop an empty
        // argument as well, but the count in the first line would still give that away.
        return QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList fehlerzeilen() const { return flog.zeilen.filter(QRegularExpression(QStringLiteral("^ERROR\\|"))); }

    QTemporaryDir fordner;
    QString falte_wurzel;
    QWidget fhaupt;
    CDesktopAufnahme fdesktop;
    orvesta::test::CLogMitschnitt flog;
    browsertest::EigeneEinstellungen feinstellungen;
};

const QString WEBADRESSE = QStringLiteral("https://example.org/seite?a=1&b=2");

}  // namespace

// "intern" in any case opens a window of its own with the address, whatever
// the caller allows.
TEST_F(ZeigeUrl, InternInJederSchreibweiseOeffnetEinFenster)
{
    for (const QString wert : {QStringLiteral("intern"), QStringLiteral("INTERN"), QStringLiteral("Intern")}) {
        SCOPED_TRACE(wert.toStdString());
        // Without this the windows of earlier rounds would count as well and the second round
        // would find two.
        qDeleteAll(browserfenster());
        waehle(wert);
        EXPECT_TRUE(zeige_url(QStringLiteral("about:blank"), false));
        const QList<CSurfPaneDiag*> fenster = browserfenster();
        ASSERT_EQ(fenster.size(), 1);
        EXPECT_TRUE(fenster.first()->isVisible());
        EXPECT_EQ(fenster.first()->parentWidget(), nullptr);
        EXPECT_EQ(fenster.first()->gib_startadresse(), QStringLiteral("about:blank"));
    }
    EXPECT_TRUE(fdesktop.urls.isEmpty());
}

// Windows are not reused: the same address asked for twice gives two windows, each with its own
// web view.
TEST_F(ZeigeUrl, ZweiInterneAufrufeZweiFenster)
{
    waehle(QStringLiteral("intern"));
    EXPECT_TRUE(zeige_url(QStringLiteral("about:blank"), true));
    EXPECT_TRUE(zeige_url(QStringLiteral("about:blank"), true));
    const QList<CSurfPaneDiag*> fenster = browserfenster();
    ASSERT_EQ(fenster.size(), 2);
    EXPECT_NE(fenster[0], fenster[1]);
    EXPECT_NE(fenster[0]->gib_webview(), fenster[1]->gib_webview());
}

// The separate browser program in the root, even when the caller allows no
// named program; the address with blanks is its one argument.
TEST_F(ZeigeUrl, SurfPaneAuchOhneProgrammerlaubnisMitDerAdresseAlsEinemArgument)
{
    // The returned path is not needed, since the setting names the keyword and the script only has
    // to lie in the root under this name.
    aufzeichner(QStringLiteral("SurfPane"));
    waehle(QStringLiteral("SurfPane"));
    const QString adresse = QStringLiteral("/tmp/ein Bericht mit Leerzeichen.html");
    EXPECT_TRUE(zeige_url(adresse, false));
    // Had the address been split at its blanks, the record would start with "4" and list four
    // pieces.
    EXPECT_EQ(aufruf(), (QStringList{QStringLiteral("1"), adresse}));
    EXPECT_TRUE(fdesktop.urls.isEmpty());
    EXPECT_TRUE(fehlerzeilen().isEmpty());
}

TEST_F(ZeigeUrl, NamentlichesProgrammBekommtDieAdresseAlsEinArgument)
{
    const QString programm = aufzeichner(QStringLiteral("browser"));
    waehle(programm);
    // A shell would split this at the blank and run the touch command; started directly, the
    // program receives the text unchanged.
    const QString adresse = QStringLiteral("https://example.org/a b?x=$(touch boese)");
    EXPECT_TRUE(zeige_url(adresse, true));
    EXPECT_EQ(aufruf(), (QStringList{QStringLiteral("1"), adresse}));
    EXPECT_FALSE(QFile::exists(fordner.filePath(QStringLiteral("boese"))));
}

// Without permission a named program is passed over: the desktop opens it.
TEST_F(ZeigeUrl, OhneProgrammerlaubnisOeffnetDerDesktop)
{
    // The recorder is a working program, so an unwanted start would leave a record that the last
    // check finds.
    waehle(aufzeichner(QStringLiteral("browser")));
    setze_hauptwidget(&fhaupt);
    EXPECT_TRUE(zeige_url(WEBADRESSE, false));
    ASSERT_EQ(fdesktop.urls.size(), 1);
    EXPECT_EQ(fdesktop.urls.first(), QUrl(WEBADRESSE));
    EXPECT_TRUE(aufruf(300).isEmpty());
}

// Empty and "explorer" ask the desktop, once a main widget exists; a local
// path goes as a file URL.
TEST_F(ZeigeUrl, DesktopNurMitHauptfenster)
{
    // An empty geoeffnet means that nothing may reach the desktop in this case.
    struct SFall {
        QString wahl;
        bool hauptfenster;
        QString adresse;
        bool ergebnis;
        QUrl geoeffnet;
    };
    // Gives the relative name in the second case an existing file in the current folder; the
    // desktop must receive its absolute path.
    QFile relativ(QStringLiteral("liste 2.csv"));
    ASSERT_TRUE(relativ.open(QIODevice::WriteOnly));
    relativ.close();
    const QList<SFall> faelle = {
        {QString(), false, WEBADRESSE, false, QUrl()},
        {QString(), true, QStringLiteral("liste 2.csv"), true,
         QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("liste 2.csv")))},
        {QString(), true, WEBADRESSE, true, QUrl(WEBADRESSE)},
        {QStringLiteral("Explorer"), true, WEBADRESSE, true, QUrl(WEBADRESSE)},
        {QStringLiteral("explorer"), false, WEBADRESSE, false, QUrl()},
        {QString(), true, QStringLiteral("/tmp/bericht 1.pdf"), true,
         QUrl::fromLocalFile(QStringLiteral("/tmp/bericht 1.pdf"))},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE((f.wahl + QLatin1Char(' ') + f.adresse).toStdString());
        fdesktop.urls.clear();
        waehle(f.wahl);
        // Set in each round, with null too, so that a case without a main widget does not inherit
        // the one before it.
        setze_hauptwidget(f.hauptfenster ? &fhaupt : nullptr);
        EXPECT_EQ(zeige_url(f.adresse, true), f.ergebnis);
        EXPECT_EQ(fdesktop.urls, f.geoeffnet.isEmpty() ? QList<QUrl>() : QList<QUrl>{f.geoeffnet});
        EXPECT_TRUE(browserfenster().isEmpty());
    }
}

// A program that does not start: one ERROR line with the command text, no
// box, false. The setting counts as a whole: " intern" names a program.
TEST_F(ZeigeUrl, FehlendesProgrammEineFehlerzeile)
{
    struct SFall {
        QString wahl;
        QString zeile;
    };
    const QString nix = fordner.filePath(QStringLiteral("nicht_da"));
    // None of these programs exists, so each start fails. The lower-case "surfpane" still leads to
    // the file SurfPane in the root and changes the start of the message, while " intern" keeps
    // its leading blank inside the quotes.
    const QList<SFall> faelle = {
        {nix, QStringLiteral("ERROR|Explorer-Start '%1 %2' fehlgeschlagen").arg(nix, WEBADRESSE)},
        {QStringLiteral(" intern"), QStringLiteral("ERROR|Explorer-Start ' intern %1' fehlgeschlagen").arg(WEBADRESSE)},
        {QStringLiteral("surfpane"),
         QStringLiteral("ERROR|SurfPane-Start '%1/SurfPane %2' fehlgeschlagen").arg(fordner.path(), WEBADRESSE)},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.wahl.toStdString());
        flog.zeilen.clear();
        waehle(f.wahl);
        EXPECT_FALSE(zeige_url(WEBADRESSE, true));
        // Compares the whole list, so a second error line would fail as well.
        EXPECT_EQ(fehlerzeilen(), QStringList{f.zeile});
        EXPECT_TRUE(browserfenster().isEmpty());
        EXPECT_TRUE(fdesktop.urls.isEmpty());
    }
}

// An address that a program would read as an option is refused.
TEST_F(ZeigeUrl, AdresseMitMinusErreichtKeinProgrammAlsOption)
{
    for (const QString& name : {QStringLiteral("SurfPane"), QStringLiteral("browser")}) {
        SCOPED_TRACE(name.toStdString());
        const QString programm = aufzeichner(name);
        // Covers both ways to a program: the keyword, which finds the script in the root, and the
        // full path, which names it directly.
        waehle(name == QLatin1String("SurfPane") ? QStringLiteral("surfpane") : programm);
        flog.zeilen.clear();
        EXPECT_FALSE(zeige_url(QStringLiteral("--load-extension=/tmp/x"), true));
        EXPECT_EQ(fehlerzeilen().size(), 1);
        EXPECT_TRUE(aufruf(300).isEmpty());
    }
}

// A link clicked in a rich-text field reaches the in-process window through
// the program's opener; the window shows the page of the loopback server.
TEST_F(ZeigeUrl, LinkEinesTextfeldsOeffnetDasInterneFensterMitDerSeite)
{
    orvesta::test::CSeitenServer server;
    server.setze("/start", "<html><head><title>Startseite</title></head><body><h1>Orvesta</h1>"
                           "<p>Eine Seite vom Testserver.</p></body></html>");
    registriere_browser_dienste();
    waehle(QStringLiteral("intern"));
    const QUrl url = server.url(QStringLiteral("/start"));
    EXPECT_TRUE(oeffne_web_url(url));
    // The opener is global, so it is taken out again before later tests can run into it.
    setze_url_oeffner({});
    const QList<CSurfPaneDiag*> fenster = browserfenster();
    ASSERT_EQ(fenster.size(), 1);
    // Becomes null if the window is deleted while the waits below run the event loop.
    QPointer<CSurfPaneDiag> diag = fenster.first();
    EXPECT_EQ(diag->windowTitle(), url.toDisplayString());
    // Returns as soon as the title matches; the long limit leaves room for the web engine to start
    // up.
    QTRY_COMPARE_WITH_TIMEOUT(diag->gib_webview()->title(), QStringLiteral("Startseite"), 60000);
    // The title can arrive before the page is painted, and the picture needs the painted page.
    QTest::qWait(300);
    browser_test::bildschirmfoto(diag, QStringLiteral("csurfpanediag_seite.png"));
}

TEST(BrowserInfo, NenntSurfPaneDieVersionDesProjektsUndDieEngine)
{
    const QString text = browser_infotext();
    EXPECT_TRUE(text.startsWith(QStringLiteral("SurfPane Version ") + browser_version())) << text.toStdString();
    // With an empty version the prefix check above would pass without proving anything.
    EXPECT_FALSE(browser_version().isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("1.0.0.5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Qt WebEngine")));
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"https://www.chromium.org/\">")));
}

#include "test_zeige_url.moc"
