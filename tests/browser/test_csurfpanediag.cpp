// The single-page browser window on the real engine, pages from a loopback
// server: addresses and local files, progress, find, zoom, PDF, page source,
// the page's password request and the closed window.
#include "browser/browserinfo.h"
#include "browser/csurfpaneapp.h"
#include "browser/csurfpanediag.h"
#include "browser/downloadmanager.h"
#include "browser/editviews.h"
#include "browser/printtopdfdialog.h"
#include "browser/settingsdialog.h"
#include "browser/urllineedit.h"
#include "browser/webview.h"
#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/browser/test_webview_seiten.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>
#include "tests/support/qtry_gtest.h"

using orvesta::test::CSeitenServer;

namespace {

// Upper bound in milliseconds for the polled waits on page loads and engine results. These waits
// return as soon as their condition holds, so only a failing test spends the full 60 seconds.
constexpr int FRIST = 60000;

// Title and body go in unescaped, so markup in the body becomes real elements. The tests use the
// title to recognise which page has arrived.
QByteArray seite(const QByteArray& titel, const QByteArray& rumpf = QByteArray())
{
    return "<html><head><title>" + titel + "</title></head><body>" + rumpf + "</body></html>";
}

// Answers the next modal dialog of type T once it shows.
template <class T>
void beantworte(std::function<void(T*)> antwort)
{
    // Has to be armed before the call that opens the dialog: a modal dialog with its own event
    // loop does not return to the caller until it is answered, and this timer keeps firing inside
    // that loop.
    auto* uhr = new QTimer;
    QObject::connect(uhr, &QTimer::timeout, [uhr, antwort] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // The timer repeats, so it is stopped before the answer runs and the dialog is answered
        // once. It is released with deleteLater() because this code runs inside the timer's own
        // signal; deleting it directly would destroy the running lambda and its captures.
        uhr->stop();
        uhr->deleteLater();
        antwort(dialog);
    });
    uhr->start(20);
}

// Gives each test a fresh window and page server. The members are constructed before SetUp()
// creates the window, so settings and server exist for its whole life. A typical test registers
// pages with the server, loads one through lade(), calls the window's slots directly and polls for
// the result; dialogs are answered by a beantworte() call made beforehand.
class SurfPaneDiag : public ::testing::Test {
protected:
    void SetUp() override { fdiag = std::make_unique<CSurfPaneDiag>(); }
    void TearDown() override
    {
        // The order matters: first the window under test, then the windows it left open, and the
        // application object last, because windows may still use it while they are destroyed.
        fdiag.reset();
        // A window takes its address entry along: pointers that follow it.
        QList<QPointer<QWidget>> reste;
        // Collects windows and source views that fdiag does not own. Deleting one may delete
        // another in the list; its QPointer is then null, and deleting null does nothing. Raw
        // pointers would dangle here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CSurfPaneDiag*>(w) || qobject_cast<QPlainTextEdit*>(w)) reste << w;
        for (const QPointer<QWidget>& w : reste) delete w.data();
        delete CSurfPaneApp::gib_instanz(false);
    }

    // Loads the address and waits for the page title.
    bool lade(const QString& adresse, const QString& titel)
    {
        fdiag->show();
        fdiag->oeffne_adresse(adresse);
        // qWait() runs the event loop, without which the load would make no progress. The title is
        // the only sign of arrival, so a title the view already shows ends the loop at once. The
        // final comparison tells success from an expired deadline.
        QDeadlineTimer frist(FRIST);
        while (fdiag->gib_webview()->title() != titel && !frist.hasExpired()) QTest::qWait(20);
        return fdiag->gib_webview()->title() == titel;
    }

    browsertest::EigeneEinstellungen feinstellungen;
    CSeitenServer fserver;
    std::unique_ptr<CSurfPaneDiag> fdiag;
};

QStringList eintraege(QToolBar* leiste)
{
    QStringList texte;
    for (QAction* a : leiste->actions()) texte << a->text();
    return texte;
}

}  // namespace

TEST_F(SurfPaneDiag, WerkzeugleisteMitDenMenues)
{
    EXPECT_EQ(eintraege(fdiag->gib_toolbar()),
              (QStringList{"Datei", "Bearbeiten", "Ansicht", "Chronik", "Hilfe"}));
    QMenu* datei = fdiag->gib_toolbar()->actions().first()->menu();
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(browser_test::beschreibung(datei),
              (QStringList{"Neues Fenster", "lade Datei...", "lade URL...", "|", "Speichern als PDF...", "|", "Beenden"}));
    // Mirrored actions wait for the page.
    EXPECT_FALSE(fdiag->gib_zurueck()->isEnabled());
    EXPECT_FALSE(fdiag->gib_vorwaerts()->isEnabled());
    EXPECT_EQ(fdiag->gib_chronik().size(), 3);
    // Every entry shows: none goes to the extension menu.
    fdiag->show();
    // QToolBar decides which buttons fit only when its layout runs, so visibility is read after
    // events have been processed.
    QTest::qWait(50);
    for (QAction* a : fdiag->gib_toolbar()->actions())
        EXPECT_TRUE(fdiag->gib_toolbar()->widgetForAction(a)->isVisible()) << a->text().toStdString();
    EXPECT_GE(fdiag->width(), 800);
    EXPECT_GE(fdiag->height(), 600);
    EXPECT_NE(CSurfPaneApp::gib_instanz(false), nullptr);
}

// A web address: the page, and the address's display text as title, which
// following a link does not change.
TEST_F(SurfPaneDiag, WebadresseZeigtDieSeiteMitDerAdresseAlsTitel)
{
    fserver.setze("/a", seite("Seite A", "<a id='l' href='/b'>weiter</a>"));
    fserver.setze("/b", seite("Seite B"));
    const QUrl url = fserver.url(QStringLiteral("/a"));
    ASSERT_TRUE(lade(url.toString(), QStringLiteral("Seite A")));
    EXPECT_EQ(fdiag->windowTitle(), url.toDisplayString());
    EXPECT_EQ(fdiag->gib_startadresse(), url.toString());
    // The script runs asynchronously and the call returns at once. The window title is therefore
    // checked only after the page title has become "Seite B"; an earlier check would pass before
    // the link was followed.
    fdiag->gib_webview()->page()->runJavaScript(QStringLiteral("document.getElementById('l').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(fdiag->gib_webview()->title(), QStringLiteral("Seite B"), FRIST);
    EXPECT_EQ(fdiag->windowTitle(), url.toDisplayString());
    QTRY_VERIFY_WITH_TIMEOUT(fdiag->gib_zurueck()->isEnabled(), FRIST);
}

// A local path, plain or as "file:", becomes the window's start address;
// "Startseite" goes back to it, not to the stored home page.
TEST_F(SurfPaneDiag, LokaleDateiIstDieStartadresse)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bericht eins.html"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(seite("Lokal"));
    datei.close();
    // A decoy: if slotHome() used the stored home page, the title would become "Heim" and the wait
    // for "Lokal" would run out.
    QSettings().setValue(QStringLiteral("MainWindow/home"), fserver.url(QStringLiteral("/heim")).toString());
    fserver.setze("/heim", seite("Heim"));
    fserver.setze("/b", seite("Anders"));

    for (const QString& adresse : {pfad, QStringLiteral("file://") + pfad, QStringLiteral("file:") + pfad}) {
        SCOPED_TRACE(adresse.toStdString());
        ASSERT_TRUE(lade(adresse, QStringLiteral("Lokal")));
        EXPECT_EQ(fdiag->gib_startadresse(), pfad);
        EXPECT_EQ(fdiag->gib_webview()->url(), QUrl::fromLocalFile(pfad));
        fdiag->loadUrl(fserver.url(QStringLiteral("/b")));
        QTRY_COMPARE_WITH_TIMEOUT(fdiag->gib_webview()->title(), QStringLiteral("Anders"), FRIST);
        fdiag->slotHome();
        QTRY_COMPARE_WITH_TIMEOUT(fdiag->gib_webview()->title(), QStringLiteral("Lokal"), FRIST);
    }
}

// "Neues Fenster" with no stored home page stays empty.
TEST_F(SurfPaneDiag, NeuesFensterOhneStartseiteBleibtLeer)
{
    const int vorher = QApplication::topLevelWidgets().size();
    fdiag->slotFileNew();
    CSurfPaneDiag* neu = nullptr;
    // The slot does not return the new window, so it is found as the top-level window that is not
    // the fixture's own. TearDown() deletes it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CSurfPaneDiag*>(w); d && d != fdiag.get()) neu = d;
    ASSERT_NE(neu, nullptr);
    EXPECT_GT(QApplication::topLevelWidgets().size(), vorher);
    EXPECT_TRUE(neu->isVisible());
    // Gives an unwanted load time to start; checked immediately, the address would be empty either
    // way.
    QTest::qWait(200);
    EXPECT_TRUE(neu->gib_webview()->url().isEmpty());
    EXPECT_TRUE(neu->windowTitle().isEmpty());
}

TEST_F(SurfPaneDiag, FortschrittsbalkenNurWaehrendDesLadens)
{
    // A child widget counts as visible only while its window is shown, so without this call the
    // visible cases would fail.
    fdiag->show();
    QProgressBar* balken = fdiag->gib_fortschrittsbalken();
    // The bar shows for 37 and 99 and hides at both ends and beyond: 0, -1, 100 and 120. The
    // second 37 checks that it comes back after having been hidden. Hidden also means reset, where
    // QProgressBar holds a value one below its minimum.
    const struct {
        int wert;
        bool sichtbar;
    } faelle[] = {{37, true}, {100, false}, {37, true}, {0, false}, {-1, false}, {99, true}, {120, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        fdiag->LoadProgressSlot(f.wert);
        EXPECT_EQ(balken->isVisible(), f.sichtbar);
        if (f.sichtbar) EXPECT_EQ(balken->value(), f.wert);
        else EXPECT_EQ(balken->value(), balken->minimum() - 1) << "reset";
    }
}

// Nothing found: the message, and the search text is gone, so that find
// next does nothing.
TEST_F(SurfPaneDiag, SucheOhneTrefferMeldetUndVergisst)
{
    fserver.setze("/s", seite("Suche", "<p>Störungen im Netz</p>"));
    ASSERT_TRUE(lade(fserver.url(QStringLiteral("/s")).toString(), QStringLiteral("Suche")));

    beantworte<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Suchen"));
        EXPECT_EQ(d->labelText(), QStringLiteral("Text:"));
        d->setTextValue(QStringLiteral("netz"));
        d->accept();
    });
    fdiag->slotEditFind();
    EXPECT_EQ(fdiag->gib_suchtext(), QStringLiteral("netz"));
    // The search result arrives asynchronously, and the absence of a message can only be checked
    // after a fixed wait.
    QTest::qWait(500);
    EXPECT_TRUE(fdiag->gib_statusbar()->currentMessage().isEmpty()) << "found, whatever the case";

    beantworte<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->textValue(), QStringLiteral("netz")) << "preset with the last text";
        d->setTextValue(QStringLiteral("Wasserrohrbruch"));
        d->accept();
    });
    fdiag->slotEditFind();
    QTRY_COMPARE_WITH_TIMEOUT(fdiag->gib_statusbar()->currentMessage(),
                              QStringLiteral("\"Wasserrohrbruch\" nicht gefunden."), FRIST);
    EXPECT_TRUE(fdiag->gib_suchtext().isEmpty());
    // Removes the message of the failed search, so that any text found below could only come from
    // the two calls that follow.
    fdiag->gib_statusbar()->clearMessage();
    fdiag->slotEditFindNext();
    fdiag->slotEditFindPrevious();
    QTest::qWait(300);
    EXPECT_TRUE(fdiag->gib_statusbar()->currentMessage().isEmpty());
}

TEST_F(SurfPaneDiag, ZoomInDreimalUndZurueck)
{
    fserver.setze("/z", seite("Zoom"));
    ASSERT_TRUE(lade(fserver.url(QStringLiteral("/z")).toString(), QStringLiteral("Zoom")));
    // Each step changes the factor by 0.1: three steps in lead from 1.0 to 1.3, one step out to
    // 1.2. The tolerance absorbs rounding from repeated addition, while the reset has to give 1.0
    // itself.
    for (int i = 0; i < 3; ++i) fdiag->slotViewZoomIn();
    EXPECT_NEAR(fdiag->gib_webview()->zoomFactor(), 1.3, 1e-6);
    fdiag->slotViewZoomOut();
    EXPECT_NEAR(fdiag->gib_webview()->zoomFactor(), 1.2, 1e-6);
    fdiag->slotViewResetZoom();
    EXPECT_DOUBLE_EQ(fdiag->gib_webview()->zoomFactor(), 1.0);
}

// Cancelled: no file; accepted: the PDF in the chosen file.
TEST_F(SurfPaneDiag, PdfNurNachBestaetigung)
{
    fserver.setze("/p", seite("Druck", "<p>Inhalt</p>"));
    ASSERT_TRUE(lade(fserver.url(QStringLiteral("/p")).toString(), QStringLiteral("Druck")));
    const QString vorschlag = QDir::current().absoluteFilePath(QStringLiteral("printout.pdf"));
    // A file left by an earlier run would make the checks for its absence fail.
    QFile::remove(vorschlag);

    beantworte<PrintToPdfDialog>([vorschlag](PrintToPdfDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Speichern als PDF"));
        EXPECT_EQ(d->filePath(), vorschlag);
        d->reject();
    });
    fdiag->slotFilePrintToPDF();
    QTest::qWait(1000);
    EXPECT_FALSE(QFile::exists(vorschlag));

    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("seite.pdf"));
    beantworte<PrintToPdfDialog>([ziel](PrintToPdfDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("filePathLineEdit"))->setText(ziel);
        d->accept();
    });
    fdiag->slotFilePrintToPDF();
    // Printing finishes after the slot has returned. A missing file has size 0, so this waits
    // until the file exists and holds more than the four signature bytes read below.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(ziel).size() > 4, FRIST);
    QFile pdf(ziel);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    EXPECT_FALSE(QFile::exists(vorschlag));
}

// Data that arrive with no print under way are dropped.
TEST_F(SurfPaneDiag, PdfDatenOhneZieldateiWerdenVerworfen)
{
    const QStringList vorher = QDir::current().entryList(QDir::Files);
    // Calls the handler directly although this test has started no print, then compares the file
    // names in the working directory to show that none was added.
    fdiag->slotHandlePdfPrinted(QByteArray("%PDF-1.4"));
    EXPECT_EQ(QDir::current().entryList(QDir::Files), vorher);
}

TEST_F(SurfPaneDiag, QuelltextfensterFruehGeschlossen)
{
    fserver.setze("/q", seite("Quelle", "<p>Text</p>"));
    ASSERT_TRUE(lade(fserver.url(QStringLiteral("/q")).toString(), QStringLiteral("Quelle")));

    fdiag->slotViewPageSource();
    QPointer<QPlainTextEdit> editor;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) editor = e;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quelltext von ") + fdiag->windowTitle());
    EXPECT_GE(editor->minimumWidth(), 640);
    editor->close();
    // The pointer turns null once the closed editor is deleted. The wait after it leaves time for
    // source text still on its way to arrive with no editor left to take it; the second opening
    // then shows that the command still works.
    QTRY_VERIFY_WITH_TIMEOUT(!editor, 5000);
    QTest::qWait(500);

    fdiag->slotViewPageSource();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) editor = e;
    ASSERT_TRUE(editor);
    QTRY_VERIFY_WITH_TIMEOUT(editor->toPlainText().contains(QStringLiteral("<title>Quelle</title>")), FRIST);
    editor->close();
}

// A cancelled password dialog refuses the request: the server is not asked
// again with credentials. The realm reaches the intro escaped.
TEST_F(SurfPaneDiag, AbgebrochenerKennwortdialogVerweigertDieAnmeldung)
{
    fserver.setze("/geheim", [](const orvesta::test::SAnfrage&) {
        // Every request gets a 401, whatever it carries. The realm contains bold tags on purpose:
        // the intro is rich text, so unescaped they would format the name instead of being shown
        // as typed.
        return CSeitenServer::html(seite("Verweigert"), "401 Unauthorized",
                                   "WWW-Authenticate: Basic realm=\"<b>Netz</b>\"\r\n");
    });
    QString intro;
    bool gefragt = false;
    beantworte<QDialog>([&](QDialog* d) {
        gefragt = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("PasswordDialog"));
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("introLabel"))) intro = label->text();
        d->reject();
    });
    fdiag->show();
    fdiag->oeffne_adresse(fserver.url(QStringLiteral("/geheim")).toString());
    QTRY_VERIFY_WITH_TIMEOUT(gefragt, FRIST);
    EXPECT_TRUE(intro.contains(QStringLiteral("\"&lt;b&gt;Netz&lt;/b&gt;\""))) << intro.toStdString();
    EXPECT_TRUE(intro.startsWith(QStringLiteral("<qt>Benutzername und Kennwort eingeben für ")));
    // Leaves time for a repeated request to reach the server's record. The headers are lowercased
    // before the search because HTTP header names are case-insensitive.
    QTest::qWait(1000);
    for (const auto& anfrage : fserver.anfragen())
        EXPECT_FALSE(anfrage.kopf.toLower().contains("authorization:")) << anfrage.kopf.toStdString();
}

// Closing frees the view; a return in the still open entry window and
// the other commands are ignored.
TEST_F(SurfPaneDiag, GeschlossenesFensterIgnoriertSpaeteAnfragen)
{
    fdiag->show();
    fdiag->slotSelectLineEdit();
    CUrlEingabe* eingabe = fdiag->gib_urleingabe();
    EXPECT_TRUE(eingabe->isVisible());
    EXPECT_EQ(eingabe->windowTitle(), QStringLiteral("lade URL..."));
    QPointer<WebView> view = fdiag->gib_webview();
    fdiag->close();
    // Checked with no event loop in between: the view has to be gone when close() returns, and
    // both the window and the entry line must have dropped their pointers to it. Return then still
    // hides the entry window but has no view to load into.
    EXPECT_FALSE(view);
    EXPECT_EQ(fdiag->gib_webview(), nullptr);
    EXPECT_EQ(eingabe->gib_lineedit()->gib_webview(), nullptr);
    eingabe->gib_lineedit()->gib_lineedit()->setText(QStringLiteral("http://127.0.0.1:1/"));
    QTest::keyClick(eingabe->gib_lineedit()->gib_lineedit(), Qt::Key_Return);
    EXPECT_FALSE(eingabe->isVisible());
    // All of these run with a null view, so the test passes if none of them relies on one.
    fdiag->slotHome();
    fdiag->slotViewZoomIn();
    fdiag->slotEditFindNext();
    fdiag->slotViewPageSource();
    fdiag->slotFilePrintToPDF();
    fdiag->LoadProgressSlot(50);
    SUCCEED();
}

// The entry window hands the typed address to the window and hides.
TEST_F(SurfPaneDiag, UrlEingabeLaedtDieSeite)
{
    fserver.setze("/e", seite("Eingabe"));
    fdiag->show();
    fdiag->slotSelectLineEdit();
    QLineEdit* zeile = fdiag->gib_urleingabe()->gib_lineedit()->gib_lineedit();
    zeile->setText(fserver.url(QStringLiteral("/e")).toString());
    // The key event is delivered synchronously, so the entry window must be hidden right after it,
    // whereas the page load has to be polled.
    QTest::keyClick(zeile, Qt::Key_Return);
    EXPECT_FALSE(fdiag->gib_urleingabe()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(fdiag->gib_webview()->title(), QStringLiteral("Eingabe"), FRIST);
    EXPECT_EQ(fdiag->windowTitle(), fserver.url(QStringLiteral("/e")).toDisplayString());
}

// The browser settings open beside the window, without blocking it.
TEST_F(SurfPaneDiag, EinstellungenOhneBlockieren)
{
    fdiag->show();
    fdiag->slotPreferences();
    auto* dialog = fdiag->findChild<SettingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Closing must also delete the dialog. Deletion may be deferred to the event loop, hence the
    // polling.
    QPointer<SettingsDialog> weg(dialog);
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!weg, 5000);
}

// The about box names SurfPane with the browser's about text.
TEST_F(SurfPaneDiag, UeberSurfPane)
{
    QString titel;
    QString text;
    beantworte<QMessageBox>([&](QMessageBox* box) {
        titel = box->windowTitle();
        text = box->text();
        box->accept();
    });
    // Returns only after the box has been answered, so both captured strings are filled when they
    // are compared.
    fdiag->slotAboutApplication();
    EXPECT_EQ(titel, QStringLiteral("Über SurfPane"));
    EXPECT_EQ(text, browser_infotext());
}

// A download of the window's page goes to the shared manager, lands in the
// download folder and shows the manager; a second open window adds no row.
TEST_F(SurfPaneDiag, DownloadNurVomFensterDerSeite)
{
    QTemporaryDir ablage;
    QSettings().setValue(QStringLiteral("downloadmanager/downloadDirectory"), ablage.path());
    fserver.setze("/datei", [](const orvesta::test::SAnfrage&) {
        // The attachment header makes the engine treat the reply as a download and supplies the
        // name liste.bin; the length of 4 matches the body "abcd".
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                          "Content-Disposition: attachment; filename=\"liste.bin\"\r\n"
                          "Content-Length: 4\r\nConnection: close\r\n\r\nabcd");
    });
    // A page that has loaded nothing starts no download.
    fserver.setze("/liste", seite("Liste"));
    ASSERT_TRUE(lade(fserver.url(QStringLiteral("/liste")).toString(), QStringLiteral("Liste")));
    // Exists alongside the first window, so a download handled by every window would add two rows
    // instead of one. As a local object it is destroyed before TearDown() collects the remaining
    // windows.
    CSurfPaneDiag zweites;
    DownloadManager* manager = CSurfPaneApp::gib_downloadmanager();
    const int vorher = manager->downloadsView->model()->rowCount();
    fdiag->gib_webview()->page()->download(fserver.url(QStringLiteral("/datei")));
    QTRY_COMPARE_WITH_TIMEOUT(manager->downloadsView->model()->rowCount(), vorher + 1, FRIST);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(ablage.path()).filePath(QStringLiteral("liste.bin"))), FRIST);
    // A surplus row could arrive late, so the count is checked again after a pause.
    QTest::qWait(300);
    EXPECT_EQ(manager->downloadsView->model()->rowCount(), vorher + 1);
    EXPECT_TRUE(manager->isVisible());
}
