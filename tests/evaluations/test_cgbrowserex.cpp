/*
 * Runs the browser view against real files in a temporary folder and checks where a name ends up:
 * in the view, in the browser program, in the PDF viewer or with the desktop. The fixture puts
 * shell scripts into the two program settings, and a script leaves its arguments in a text file
 * that the tests poll, so a start is proved by its output. The settings are shared by the whole
 * process, which is why the fixture fills them before a test and empties them afterwards. Message
 * boxes and desktop requests are caught by handlers that must be in place before the view is given
 * its name.
 */
#include "evaluations/cgbrowserex.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/umgebung.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The cast yields null for an unknown key as well as for a setting that does not hold a
// std::string, and the assertion stops before the pointer is used. It leaves just this helper; the
// calling test runs on, marked as failed.
void setze_text(const char* schluessel, const QString& wert)
{
    auto* variable = dynamic_cast<CVariableSteuer<std::string>*>(CVariableBasis::gib_steuervariable(schluessel));
    ASSERT_NE(variable, nullptr) << schluessel;
    variable->setze_wert(wert.toStdString());
}

// The browser and the PDF viewer are scripts that write their arguments
// into a file each.
class BrowserExFixture : public ::testing::Test {
protected:
    // The settings have to be created before setze_text looks them up by key, and the scripts have
    // to exist before their paths are stored.
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        erzeuge_allgemeine_einstellungen();
        gib_sv_surfpane();
        fbrowser = skript("browser");
        fpdf = skript("pdf");
        setze_text("/Privat/surfPane", fbrowser);
        setze_text("/Privat/pdfReader", fpdf);
        schreibe("bericht.pdf", "%PDF-1.4\n");
        schreibe("seite.HTML", "<html><body><p>Inhalt der Seite</p></body></html>");
        schreibe("doc.odt", "x");
    }
    // The settings outlive the fixture while the scripts vanish with the temporary folder, so both
    // paths are emptied for the tests that follow.
    void TearDown() override
    {
        setze_text("/Privat/surfPane", QString());
        setze_text("/Privat/pdfReader", QString());
    }

    // Returns a value, so it has to use EXPECT; the fatal ASSERT macros compile just in functions
    // returning void, such as schreibe.
    QString skript(const QString& name)
    {
        const QString pfad = fordner.filePath(name + ".sh");
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        // The shell's printf repeats its format for each argument, giving one line apiece.
        // QString::arg fills %1 with the output path and leaves %s alone, because a place marker
        // needs a digit.
        datei.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n")
                        .arg(fordner.filePath(name + ".txt"))
                        .toUtf8());
        datei.close();
        // Without the execute bit the script could not be started as a program.
        datei.setPermissions(datei.permissions() | QFileDevice::ExeOwner);
        return pfad;
    }
    void schreibe(const QString& name, const QByteArray& inhalt)
    {
        QFile datei(fordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
    // The argument the script was started with; empty when it was not.
    QString gestartet(const QString& name, int warte_ms)
    {
        const QString pfad = fordner.filePath(name + ".txt");
        // Polls in steps of 10 ms, so 2000 allows 200 rounds. The size is tested instead of
        // existence because the shell creates the file empty before printf fills it; a missing
        // file also has size 0. A new QFileInfo per round avoids a remembered size, and qWait
        // keeps the event loop running.
        for (int i = 0; i < warte_ms / 10 && !QFileInfo(pfad).size(); ++i) QTest::qWait(10);
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(datei.readAll()).trimmed();
    }

    // Every test gets its own fixture object and so a new folder, which keeps the output of an
    // earlier script out of the next test.
    QTemporaryDir fordner;
    QString fbrowser;
    QString fpdf;
};

struct OeffnenFall {
    const char* name;  // "@" stands for the test folder
    bool direkt;
    const char* browser;  // expected argument of the browser, "" none
    const char* pdf;      // of the PDF viewer
    bool in_ansicht;      // the view shows the name
};

class OeffnenFaelle : public BrowserExFixture, public ::testing::WithParamInterface<OeffnenFall> {};

TEST_P(OeffnenFaelle, NameDecidesWhereItOpens)
{
    const OeffnenFall& f = GetParam();
    auto ersetze = [this](const char* text) { return QString::fromUtf8(text).replace("@", fordner.path()); };
    const QString name = ersetze(f.name);
    CGBrowserEx ansicht;
    ansicht.zeige_quelle(CQString(name), f.direkt);
    EXPECT_EQ(QString(ansicht.gib_quelle()), name);
    const bool erwartet_start = *f.browser || *f.pdf;
    // An expected PDF start also waits the full two seconds here, since the browser's file stays
    // empty; this gives a wrongly started browser time to show itself.
    EXPECT_EQ(gestartet("browser", erwartet_start ? 2000 : 100), ersetze(f.browser));
    EXPECT_EQ(gestartet("pdf", *f.pdf ? 2000 : 50), ersetze(f.pdf));
    if (f.in_ansicht)
        EXPECT_FALSE(ansicht.source().isEmpty());
    else
        EXPECT_TRUE(ansicht.source().isEmpty());
}

// The rows pair up to separate the rules: the ftp row ends in .pdf yet goes to the browser, so the
// scheme outranks the suffix, and bericht.pdf appears twice, going to the viewer without direkt
// and into the view with it. From the file URL the viewer gets the plain path.
INSTANTIATE_TEST_SUITE_P(
    BrowserEx, OeffnenFaelle,
    ::testing::Values(OeffnenFall{"https://example.org/a?b=1", false, "https://example.org/a?b=1", "", false},
                      OeffnenFall{"ftp://example.org/x.pdf", false, "ftp://example.org/x.pdf", "", false},
                      // A scheme in capitals is no web address: the suffix decides.
                      OeffnenFall{"HTTP://example.org/x.html", false, "", "", true},
                      OeffnenFall{"@/seite.HTML", false, "", "", true},
                      OeffnenFall{"@/bericht.pdf", false, "", "@/bericht.pdf", false},
                      OeffnenFall{"file://@/bericht.pdf", false, "", "@/bericht.pdf", false},
                      OeffnenFall{"@/bericht.pdf", true, "", "", true},
                      // Other local documents never go to a named browser program.
                      OeffnenFall{"@/doc.odt", false, "", "", false},
                      OeffnenFall{"//server/freigabe/plan.odt", false, "", "", false},
                      OeffnenFall{"", false, "", "", false}));

// Takes the desktop's file requests while it lives.
class CDateiAufnahme : public QObject {
    Q_OBJECT
public:
    // Qt calls the slot by its name at run time, so renaming oeffne means changing this string
    // too. The class needs Q_OBJECT and the moc include at the end of the file for that.
    CDateiAufnahme() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffne"); }
    ~CDateiAufnahme() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void oeffne(const QUrl& url) { urls << url; }
};

TEST_F(BrowserExFixture, LocalDocumentGoesToTheDesktopNotToTheBrowserProgram)
{
    CDateiAufnahme desktop;
    QWidget haupt;
    setze_hauptwidget(&haupt);
    CGBrowserEx ansicht;
    ansicht.zeige_quelle(CQString(fordner.filePath("doc.odt")), false);
    // The main widget is a local of this test, so it is withdrawn before the checks and before it
    // is destroyed.
    setze_hauptwidget(nullptr);
    // Comparing the whole list also catches a second request for the same document.
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(fordner.filePath("doc.odt"))});
    EXPECT_EQ(gestartet("browser", 300), QString());
}

TEST_F(BrowserExFixture, HtmlFileIsShownInTheView)
{
    CGBrowserEx ansicht;
    ansicht.zeige_quelle(CQString(fordner.filePath("seite.HTML")));
    EXPECT_EQ(ansicht.source(), QUrl::fromLocalFile(fordner.filePath("seite.HTML")));
    // The address alone would not show that the file was read, so its text is checked too. With
    // openLinks off, QTextBrowser does not follow a clicked link by itself.
    EXPECT_TRUE(ansicht.toPlainText().contains("Inhalt der Seite"));
    EXPECT_FALSE(ansicht.openLinks());
}

TEST_F(BrowserExFixture, PdfViewerThatCannotStartExplainsWhy)
{
    struct Fall {
        QString leser;
        QString beginn;
    };
    const QString fehlt = fordner.filePath("kein_leser");
    const Fall faelle[] = {
        {fehlt, "Der PDF Viewer\n\n" + fehlt + "\n\nkonnte nicht gestartet werden !\n"},
        {QString(), "Kein PDF Viewer spezifiziert !\nOder der PDF Viewer ist nicht mit der Endung 'pdf' verknüpft."}};
    for (const Fall& f : faelle) {
        setze_text("/Privat/pdfReader", f.leser);
        QString text;
        // Installed before the view is given the name, because the box appears during that call.
        // If no box comes up, text stays empty and the startsWith check below fails.
        orvesta::test::beim_zeigen<QMessageBox>([&text](QMessageBox& box) {
            text = box.text();
            box.accept();
        });
        CGBrowserEx ansicht;
        // Without a viewer setting only a missing file fails here.
        ansicht.zeige_quelle(CQString(fordner.filePath(f.leser.isEmpty() ? "fehlt.pdf" : "bericht.pdf")));
        EXPECT_TRUE(text.startsWith(f.beginn)) << qPrintable(text);
        EXPECT_TRUE(ansicht.source().isEmpty());
    }
}

TEST_F(BrowserExFixture, SourceTextOfPathAndFileUrl)
{
    CGBrowserEx ansicht;
    ansicht.zeige_quelle(CQString(fordner.filePath("seite.HTML")), true);
    EXPECT_TRUE(QString(ansicht.lies_quelltext()).contains("<p>Inhalt der Seite</p>"));
    ansicht.zeige_quelle(CQString("file://" + fordner.filePath("seite.HTML")), true);
    EXPECT_TRUE(QString(ansicht.lies_quelltext()).contains("<p>Inhalt der Seite</p>"));
    // The same view has just held a page, so an empty result also shows that the earlier text is
    // not kept for a missing file.
    ansicht.zeige_quelle(CQString(fordner.filePath("fehlt.html")), true);
    EXPECT_TRUE(ansicht.lies_quelltext().isEmpty());
}

TEST_F(BrowserExFixture, ReportViewFitsAndIsPictured)
{
    schreibe("bericht.html",
             "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
             "<body><h2>Störungsbericht 2026-0142</h2>"
             "<table border=1 cellpadding=4><tr><th>Beginn</th><th>Ende</th><th>Netzgebiet</th></tr>"
             "<tr><td>12.03.2026 08:14</td><td>12.03.2026 09:02</td><td>Nord, 20 kV</td></tr></table>"
             "<p>Ursache: Kabelfehler nach Tiefbauarbeiten.</p></body></html>");
    CGBrowserEx ansicht;
    // A fixed size keeps the text fitting check and the saved picture independent of the default
    // window size.
    ansicht.resize(640, 360);
    ansicht.zeige_quelle(CQString(fordner.filePath("bericht.html")));
    ansicht.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&ansicht));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving does not create folders. The result of mkpath is not looked at, but a folder that
    // could not be made shows up as a failed save.
    QDir().mkpath(ablage);
    EXPECT_TRUE(ansicht.grab().save(ablage + QStringLiteral("/berichtsansicht_text.png")));
}

}  // namespace

#include "test_cgbrowserex.moc"
