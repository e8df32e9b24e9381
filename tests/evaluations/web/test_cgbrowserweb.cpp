/*
 * Drives a real CGBrowserWeb with report files written to a temporary folder and checks display,
 * blocked scripts and remote content, PDF output and printing. The web engine works
 * asynchronously, so a test starts an action and then runs the event loop through QSignalSpy or
 * qWaitFor until the signal or state arrives. Print tests first call richte_drucker_ein, which
 * registers a page setup with the shared CAmisc instance, and keep a MeldungsMitschnitt alive to
 * close the modal boxes. The fixture owns view and page setup and takes them down in a fixed
 * order.
 */
#include "evaluations/cgbrowserweb.h"

#include "foundation/shell/camisc.h"
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "tests/support/formpruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Upper limit for a single wait. The waits return as soon as their condition holds, so the full
// time is spent only on a failure.
constexpr int WARTEN_MS = 30000;

// A file that cannot be opened gives an empty array, so a missing PDF fails the check for %PDF at
// its start.
QByteArray lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Texts of the message boxes shown while it lives, each closed with Ok.
class MeldungsMitschnitt {
public:
    MeldungsMitschnitt()
    {
        // A modal message box runs its own event loop and holds up the code that opened it, so the
        // test cannot close it directly. The timer keeps firing inside that loop. Other modal
        // widgets are left alone, and the connection ends with the timer, which is a member.
        QObject::connect(&fzeitgeber, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        fzeitgeber.start(5);
    }
    QStringList texte;

private:
    QTimer fzeitgeber;
};

class WebAnsicht : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs; it
        // copes with a view and page setup that were not created.
        ASSERT_TRUE(fordner.isValid());
        fansicht = std::make_unique<CGBrowserWeb>();
        fansicht->resize(800, 600);
        fansicht->show();
    }
    void TearDown() override
    {
        // The view goes first, before the page setup it prints through. CAmisc must then drop its
        // pointer before the page setup is deleted, or the shared instance would keep a dangling
        // one.
        fansicht.reset();
        CAmisc::gib_instanz()->setze_seiteneinrichtung(nullptr);
        feinrichtung.reset();
        // Printers and windows that the page setup releases later.
        QTest::qWait(20);
    }

    // Writes UTF-8 to match the charset in the head, without which umlauts could be misread. The
    // file is closed when datei goes out of scope, so the content is complete before a caller
    // loads the path.
    QString schreibe_bericht(const QString& name, const QString& rumpf)
    {
        const QString pfad = fordner.filePath(name);
        QFile datei(pfad);
        // The ASSERT macros need a function that returns void, so a failed open is only recorded
        // here.
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(("<html><head><meta charset=\"utf-8\"><title>Bericht</title></head><body>" + rumpf +
                     "</body></html>")
                        .toUtf8());
        return pfad;
    }
    bool lade(const QString& quelle)
    {
        // The spy must exist before the load starts, or a quick finish could be missed. It reacts
        // to the signal whatever its success flag says, so callers check the content themselves.
        QSignalSpy fertig(fansicht.get(), &QWebEngineView::loadFinished);
        fansicht->zeige_quelle(CQString(quelle));
        if (!fertig.wait(WARTEN_MS)) return false;
        // The HTML text arrives after the load.
        return QTest::qWaitFor([this] { return !fansicht->gib_html().isEmpty(); }, WARTEN_MS);
    }
    // A page setup whose test printer writes a PDF file (not the PDF-file
    // printer, which would ask for a file).
    CSeiteEinrichtenWidget* richte_drucker_ein(const QString& ausgabe)
    {
        // The page setup is created once per test and reused; a further call only swaps in a new
        // printer and window, as the second and third print of the busy test need.
        if (!feinrichtung) {
            feinrichtung = std::make_unique<CSeiteEinrichtenWidget>();
            CAmisc::gib_instanz()->setze_seiteneinrichtung(feinrichtung.get());
        }
        auto* drucker = new CPrinter(QPrinter::ScreenResolution);
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(ausgabe);
        feinrichtung->setze_testdrucker(drucker);
        // A plain object serves as the window. It is held in a QPointer, which turns null by
        // itself when the page setup deletes the object.
        ffenster = new QObject;
        feinrichtung->setze_testfenster(ffenster);
        return feinrichtung.get();
    }

    QTemporaryDir fordner;
    std::unique_ptr<CGBrowserWeb> fansicht;
    std::unique_ptr<CSeiteEinrichtenWidget> feinrichtung;
    QPointer<QObject> ffenster;
};

TEST_F(WebAnsicht, ShowsReportWithoutScriptOrRemoteContent)
{
    // Listens on a free local port that the report's image points to. A fetch of the image would
    // show up as a pending connection, so no outside network is needed to prove that remote
    // content stays blocked.
    QTcpServer fremd;
    ASSERT_TRUE(fremd.listen(QHostAddress::LocalHost));
    // If the script ran, it would replace Kabelfehler with geaendert, so the text shows whether it
    // was executed.
    const QString bericht = schreibe_bericht(
        "bericht.html", QStringLiteral("<h1>Störungsbericht 0142</h1><p id=\"p\">Kabelfehler</p>"
                                       "<img src=\"http://127.0.0.1:%1/logo.png\">"
                                       "<script>document.getElementById('p').textContent = 'geaendert';</script>")
                            .arg(fremd.serverPort()));
    QSignalSpy heim(fansicht.get(), &CGBrowserWeb::homeAvailable);
    ASSERT_TRUE(lade(bericht));

    EXPECT_EQ(QString(fansicht->gib_quelle()), bericht);
    EXPECT_TRUE(QString(fansicht->gib_html()).contains("Kabelfehler"));
    EXPECT_TRUE(QString(fansicht->gib_text()).contains("Störungsbericht 0142"));
    EXPECT_FALSE(QString(fansicht->gib_text()).contains("geaendert"));
    ASSERT_FALSE(heim.isEmpty());
    EXPECT_FALSE(heim.last().at(0).toBool());
    // Gives a possible image request time to arrive; without running the event loop the server
    // would not notice a connection, and the next check would prove nothing.
    QTest::qWait(300);
    EXPECT_FALSE(fremd.hasPendingConnections());
    EXPECT_FALSE(fansicht->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));

    // Away from the report the home action is offered; back on it (in
    // other letter case) it is not.
    const QString andere = schreibe_bericht("andere.html", "<p>Andere Seite</p>");
    ASSERT_TRUE(lade(andere));
    // setUrl goes around zeige_quelle, so the remembered source remains andere.html while
    // bericht.html is shown.
    fansicht->setUrl(QUrl::fromLocalFile(bericht));
    QSignalSpy zurueck(fansicht.get(), &CGBrowserWeb::homeAvailable);
    ASSERT_TRUE(zurueck.wait(WARTEN_MS));
    EXPECT_TRUE(zurueck.last().at(0).toBool());  // fquelle is the other page now

    fansicht->zeige_quelle(CQString(bericht));
    ASSERT_TRUE(zurueck.wait(WARTEN_MS));
    EXPECT_FALSE(zurueck.last().at(0).toBool());

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fansicht.get()));
    // The macro must expand to a plain string literal, since QStringLiteral works at compile time.
    // The folder is created first because save does not create it.
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(fansicht->grab().save(ablage + QStringLiteral("/berichtsansicht_web.png")));
}

TEST_F(WebAnsicht, FileUrlNamesLoad)
{
    const QString bericht = schreibe_bericht("a.html", "<p>Seite A</p>");
    // A file URL is shown as the file it names.
    ASSERT_TRUE(lade("file://" + bericht));
    EXPECT_EQ(QString(fansicht->gib_quelle()), bericht);
    EXPECT_TRUE(QString(fansicht->gib_html()).contains("Seite A"));
    // With a query it is taken as user input and keeps the query.
    ASSERT_TRUE(lade("file://" + bericht + "?x=1"));
    EXPECT_EQ(fansicht->url().query(), QString("x=1"));
    EXPECT_EQ(fansicht->url().toLocalFile(), bericht);
}

TEST_F(WebAnsicht, PdfFileAndTwoTemporaryPdfs)
{
    ASSERT_TRUE(lade(schreibe_bericht("bericht.html", "<h1>Seite</h1>")));

    const QString datei = fordner.filePath("bericht.pdf");
    // This output goes to a named file and its end is reported by the page; the temporary PDFs
    // below are awaited through the view's own pdfFertig.
    QSignalSpy geschrieben(fansicht->page(), &QWebEnginePage::pdfPrintingFinished);
    fansicht->speichere_pdf(datei, false, CGBrowserWeb::gib_seitenlayout());
    ASSERT_TRUE(geschrieben.wait(WARTEN_MS));
    EXPECT_TRUE(lies(datei).startsWith("%PDF"));

    QSignalSpy fertig(fansicht.get(), &CGBrowserWeb::pdfFertig);
    QStringList temporaere;
    for (int i = 0; i < 2; ++i) {
        fansicht->speichere_pdf(QString(), true, CGBrowserWeb::gib_seitenlayout());
        ASSERT_TRUE(fertig.wait(WARTEN_MS));
        // The path is fetched only after pdfFertig for this round and stored before the next round
        // begins.
        temporaere << fansicht->gib_pdfdatei();
    }
    for (const QString& pfad : temporaere) {
        const QFileInfo info(pfad);
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().startsWith("tmp_ZEL_")) << qPrintable(pfad);
        EXPECT_TRUE(info.fileName().endsWith(".pdf"));
        // The six X are placeholders for random characters, so a correct name has the length of
        // the pattern, 18 characters.
        EXPECT_EQ(info.fileName().size(), QString("tmp_ZEL_XXXXXX.pdf").size());
        EXPECT_TRUE(lies(pfad).startsWith("%PDF"));
    }
    EXPECT_NE(temporaere.at(0), temporaere.at(1));
    // These files lie in the system's temporary folder and not in fordner, so they would outlive
    // the test.
    for (const QString& pfad : temporaere) QFile::remove(pfad);
}

TEST_F(WebAnsicht, LoadForMailWritesHtmlAndPdf)
{
    const QString pdf = fordner.filePath("mail.pdf");
    const QString html = fordner.filePath("mail.html");
    QSignalSpy fertig(fansicht.get(), &CGBrowserWeb::pdfFertig);
    // No lade() comes before: the call loads the report itself, and by the time pdfFertig arrives
    // both files must be written.
    fansicht->lade_als_dateien(CQString(schreibe_bericht("bericht.html", "<p>Fuer die Mail</p>")), CQString(pdf),
                               CQString(html));
    ASSERT_TRUE(fertig.wait(WARTEN_MS));
    EXPECT_TRUE(lies(pdf).startsWith("%PDF"));
    EXPECT_TRUE(lies(html).contains("Fuer die Mail"));
}

TEST_F(WebAnsicht, PrintsOnPageSetupPrinterAndConfirms)
{
    ASSERT_TRUE(lade(schreibe_bericht("bericht.html", "<h1>Druck</h1>")));
    const QString ausgabe = fordner.filePath("druck.pdf");
    richte_drucker_ein(ausgabe);
    MeldungsMitschnitt meldungen;
    fansicht->drucke();
    // drucke() returns while the output is still being produced, so the print counts as active
    // right after the call.
    EXPECT_TRUE(fansicht->ist_druck_aktiv());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fansicht->ist_druck_aktiv(); }, WARTEN_MS));
    // The confirmation may appear a little after the print has ended, hence a second, shorter
    // wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !meldungen.texte.isEmpty(); }, 2000));
    EXPECT_TRUE(meldungen.texte.first().startsWith("Druckauftrag auf 'Drucker: ")) << qPrintable(meldungen.texte.first());
    EXPECT_FALSE(meldungen.texte.first().contains("Anzahl Kopien"));
    EXPECT_TRUE(lies(ausgabe).startsWith("%PDF"));
}

TEST_F(WebAnsicht, BusyPrintIsRefusedAndFailedPrintDoesNotBlock)
{
    ASSERT_TRUE(lade(schreibe_bericht("bericht.html", "<h1>Druck</h1>")));
    const QString ausgabe = fordner.filePath("erster.pdf");
    richte_drucker_ein(ausgabe);
    MeldungsMitschnitt meldungen;
    fansicht->drucke();
    ASSERT_TRUE(fansicht->ist_druck_aktiv());
    fansicht->drucke();
    fansicht->drucke_mit_dialog();
    // Both refusals and the first print's confirmation; the confirmation may
    // come while a refusal box is still open, so the order is not fixed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fansicht->ist_druck_aktiv(); }, WARTEN_MS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return meldungen.texte.size() >= 3; }, 2000));
    // Only the first three texts count here: two refusals, one from each refused call, and one
    // confirmation.
    const QStringList erste = meldungen.texte.mid(0, 3);
    EXPECT_EQ(erste.count(QString("Es ist noch eine Druckausgabe aktiv.\n- Bitte warten -")), 2)
        << qPrintable(erste.join(" | "));
    EXPECT_EQ(erste.filter(QRegularExpression("^Druckauftrag auf")).size(), 1) << qPrintable(erste.join(" | "));
    // The first print goes on untouched.
    EXPECT_TRUE(lies(ausgabe).startsWith("%PDF"));

    // The engine delivers no data for a print: the print ends, the next one runs.
    const QString zweite = fordner.filePath("zweiter.pdf");
    richte_drucker_ein(zweite);
    fansicht->drucke();
    ASSERT_TRUE(fansicht->ist_druck_aktiv());
    // Calls the slot by name with an empty array, which stands for a print without data. The state
    // must be released at once, or later prints would be refused as busy.
    QMetaObject::invokeMethod(fansicht.get(), "slotHandlePdfTmpPrinted", Q_ARG(QByteArray, QByteArray()));
    EXPECT_FALSE(fansicht->ist_druck_aktiv());
    // Without this pause the late data could arrive during the next print and be taken for its
    // output.
    QTest::qWait(1500);  // the real data of that print arrive and are dropped
    richte_drucker_ein(zweite);
    // Boxes shown so far, including one the failed print may have raised, must not pass for the
    // confirmation of the new print.
    const int vorher = meldungen.texte.size();
    fansicht->drucke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fansicht->ist_druck_aktiv(); }, WARTEN_MS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return meldungen.texte.size() > vorher; }, 2000));
    EXPECT_TRUE(meldungen.texte.last().startsWith("Druckauftrag auf")) << qPrintable(meldungen.texte.last());
    EXPECT_TRUE(lies(zweite).startsWith("%PDF"));
}

TEST_F(WebAnsicht, CopyCountIsConfirmed)
{
    ASSERT_TRUE(lade(schreibe_bericht("bericht.html", "<h1>Druck</h1>")));
    richte_drucker_ein(fordner.filePath("kopien.pdf"));
    CQString meldung;
    // Fetches the printer that drucke() will use, so the copy count set here reaches the
    // confirmation. With a single copy that line is left out, as the plain print test checks.
    CPrinter* drucker = feinrichtung->gib_testdrucker(meldung);
    ASSERT_NE(drucker, nullptr);
    drucker->setCopyCount(3);
    MeldungsMitschnitt meldungen;
    fansicht->drucke();
    // Waits for the box alone, so the long limit has to cover the whole print.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !meldungen.texte.isEmpty(); }, WARTEN_MS));
    EXPECT_TRUE(meldungen.texte.first().endsWith("\nAnzahl Kopien: 3")) << qPrintable(meldungen.texte.first());
}

}  // namespace
