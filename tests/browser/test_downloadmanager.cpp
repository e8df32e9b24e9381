// The downloads window: size and information texts, the list kept in the
// settings, clean-up, and real downloads from a loopback server.
#include "browser/downloadmanager.h"

#include "browser/editviews.h"
#include "browser/squeezelabel.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/foundation/gui/netz_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>

namespace {

// Checks the texts and progress bar of DownloadWidget, the list DownloadManager keeps in the
// settings, and downloads that a web engine profile fetches from a local server. The store helpers
// work on keys under "downloadmanager/", so a test can lay out a list before it builds a manager
// and inspect what is left once that manager is destroyed. The network tests go through
// Ladestelle, which hands a requested item to the manager, accepts it and returns it. They then
// wait on the engine's item and on the row widget, as both change through the event loop. An
// EigeneEinstellungen must exist before the first store access and outlive the manager.
constexpr int WARTEN_MS = 30000;
// The LL suffix keeps the product in 64 bits. The tests use 3 * GIB = 3221225472, which is above
// the int limit of 2147483647.
constexpr qint64 GIB = 1024LL * 1024 * 1024;

// Goes to the default store, so an EigeneEinstellungen must be alive; otherwise the write would
// miss the test's temporary folder.
void setze(const QString& schluessel, const QVariant& wert)
{
    QSettings().setValue(QStringLiteral("downloadmanager/") + schluessel, wert);
}

QVariant wert(const QString& schluessel)
{
    return QSettings().value(QStringLiteral("downloadmanager/") + schluessel);
}

bool hat(const QString& schluessel)
{
    return QSettings().contains(QStringLiteral("downloadmanager/") + schluessel);
}

// Writes one list entry in the stored layout. Without a value for fertig the "done" key is left
// out altogether, which is a different case from storing false: the first loads as finished, the
// second is skipped.
void setze_eintrag(int i, const QString& url, const QString& pfad, const QVariant& fertig = QVariant())
{
    setze(QStringLiteral("download_%1_url").arg(i), QUrl(url));
    setze(QStringLiteral("download_%1_location").arg(i), pfad);
    if (fertig.isValid()) setze(QStringLiteral("download_%1_done").arg(i), fertig);
}

int zeilen(const DownloadManager& manager)
{
    return manager.downloadsView->model()->rowCount();
}

// The row's widget is looked up through the view, not the model. A row without a DownloadWidget
// gives nullptr, and row numbers shift when earlier rows are removed, so a lookup holds only for
// the current list.
DownloadWidget* eintrag(const DownloadManager& manager, int zeile)
{
    return qobject_cast<DownloadWidget*>(
        manager.downloadsView->indexWidget(manager.downloadsView->model()->index(zeile, 0)));
}

// Records what the desktop would open.
class Oeffner : public QObject {
    Q_OBJECT
public:
    // The handler is found by its name as text, so oeffne must stay a slot that takes a QUrl;
    // renaming it would still compile but record nothing. While the object lives, file URLs land
    // in urls and no desktop program starts.
    Oeffner() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffne"); }
    // The registration refers to this object, so it has to end before the object does.
    ~Oeffner() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void oeffne(const QUrl& url) { urls << url; }
};

}  // namespace

// --- texts -----------------------------------------------------------------

TEST(DownloadWidget, GroessentextNachEinheitengrenzen)
{
    // Each unit change is tested on both sides, and the division rounds down: 1048575 / 1024 is
    // 1023.99 and gives "1023 kB". Megabytes are the largest unit, so 3 GiB reads "3072 MB".
    const struct {
        qint64 bytes;
        const char* text;
    } faelle[] = {
        {0, "0 bytes"},       {1023, "1023 bytes"}, {1024, "1 kB"},
        {1048575, "1023 kB"}, {1048576, "1 MB"},    {3 * GIB, "3072 MB"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DownloadWidget::gib_groessentext(f.bytes), QString::fromLatin1(f.text)) << f.bytes;
}

TEST(DownloadWidget, InformationszeileMitRestzeit)
{
    // The estimate is the remaining bytes divided by the average rate. With 1000 bytes in 1000 ms,
    // a total of 31000 leaves 30000 bytes, or 30 seconds. Exactly 60 seconds still counts in
    // seconds, 61 becomes "1 minutes", and 150 is cut to 2 minutes. For 1.5 of 3 GiB in 100 s the
    // rate is 16106127 bytes/sec, shown as 15 MB. With erfolgreich set, equal sizes give just the
    // size and unequal ones add "Stopped".
    const struct {
        qint64 empfangen, gesamt, ms;
        bool erfolgreich;
        const char* text;
    } faelle[] = {
        // Unknown total: "?" and no estimate.
        {1024, 0, 1000, false, "1 kB of ? (1 kB/sec) "},
        {1000, 31000, 1000, false, "1000 bytes of 30 kB (1000 bytes/sec) - 30 seconds remaining"},
        {1000, 61000, 1000, false, "1000 bytes of 59 kB (1000 bytes/sec) - 60 seconds remaining"},
        {1000, 62000, 1000, false, "1000 bytes of 60 kB (1000 bytes/sec) - 1 minutes remaining"},
        {1000, 151000, 1000, false, "1000 bytes of 147 kB (1000 bytes/sec) - 2 minutes remaining"},
        // Almost done: never 0.
        {999999, 1000000, 1000, false, "976 kB of 976 kB (976 kB/sec) - 1 seconds remaining"},
        // Nothing received yet, no time passed: no estimate, no division by 0.
        {0, 1000, 0, false, "0 bytes of 1000 bytes (0 bytes/sec) "},
        {3 * GIB / 2, 3 * GIB, 100000, false, "1536 MB of 3072 MB (15 MB/sec) - 1 minutes remaining"},
        {2048, 2048, 5000, true, "2 kB"},
        {1024, 4096, 5000, true, "1 kB of 4 kB - Stopped"},
        {3 * GIB, 3 * GIB, 5000, true, "3072 MB"},
    };
    // The comparison is exact, so the space that ends a line without an estimate is part of the
    // expected text.
    for (const auto& f : faelle)
        EXPECT_EQ(DownloadWidget::gib_infotext(f.empfangen, f.gesamt, f.ms, f.erfolgreich), QString::fromLatin1(f.text))
            << f.empfangen << " / " << f.gesamt;
}

TEST(DownloadWidget, FortschrittUeberZweiGigabyteWirdSkaliert)
{
    browsertest::EigeneEinstellungen einstellungen;
    // Built without a download item, so the test itself plays the engine and calls the slots.
    DownloadWidget zeile(nullptr);
    EXPECT_EQ(zeile.progressBar->maximum(), 0);
    // The slot is called by name, and the Q_ARG types have to match its signature. A mismatch
    // makes invokeMethod return false, which the assertion turns into a failure instead of a call
    // that silently did nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(&zeile, "downloadProgress", Q_ARG(qlonglong, 3 * GIB / 2),
                                          Q_ARG(qlonglong, 3 * GIB)));
    EXPECT_GT(zeile.progressBar->maximum(), 0);
    // QProgressBar counts in int, and 3 GiB does not fit. The bar therefore holds scaled values,
    // and the test checks their ratio, not the numbers themselves.
    EXPECT_NEAR(double(zeile.progressBar->value()) / zeile.progressBar->maximum(), 0.5, 1e-6);
    // Scaling stays within the bar; the widget still reports the total in bytes.
    EXPECT_EQ(zeile.gib_gesamt(), 3 * GIB);
    EXPECT_TRUE(zeile.downloadInfoLabel->text().startsWith(QStringLiteral("1536 MB of 3072 MB (")))
        << zeile.downloadInfoLabel->text().toStdString();

    // An unknown total: a busy bar and "?".
    ASSERT_TRUE(QMetaObject::invokeMethod(&zeile, "downloadProgress", Q_ARG(qlonglong, 5000), Q_ARG(qlonglong, -1)));
    // Minimum and maximum both 0 is Qt's way to show a busy indicator. The text beside it comes
    // from 5000 / 1024 = 4.88, cut to "4 kB".
    EXPECT_EQ(zeile.progressBar->maximum(), 0);
    EXPECT_EQ(zeile.progressBar->minimum(), 0);
    EXPECT_TRUE(zeile.downloadInfoLabel->text().startsWith(QStringLiteral("4 kB of ? (")))
        << zeile.downloadInfoLabel->text().toStdString();
    EXPECT_FALSE(zeile.downloadInfoLabel->text().contains(QStringLiteral("remaining")));

    // The spy starts here, so its count of 1 covers the last progress call and finished()
    // together.
    QSignalSpy status(&zeile, &DownloadWidget::statusChanged);
    // The step before left 5000 bytes and no total. Full figures are needed again so that
    // finishing yields the plain size "3072 MB".
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&zeile, "downloadProgress", Q_ARG(qlonglong, 3 * GIB), Q_ARG(qlonglong, 3 * GIB)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&zeile, "finished"));
    EXPECT_EQ(status.count(), 1);
    EXPECT_FALSE(zeile.laeuft());
    EXPECT_TRUE(zeile.ist_erfolgreich());
    EXPECT_FALSE(zeile.stopButton->isEnabled());
    EXPECT_EQ(zeile.downloadInfoLabel->text(), QStringLiteral("3072 MB"));
}

// --- the list in the settings ----------------------------------------------

TEST(DownloadManager, LaedtNurVollstaendigeErledigteEintraegeUndZeigtSich)
{
    // Declared before the manager and therefore destroyed after it. The manager writes to the
    // store when it ends, and this object then clears what was written.
    browsertest::EigeneEinstellungen einstellungen;
    setze(QStringLiteral("removeDownloadsPolicy"), QStringLiteral("SuccessFullDownload"));
    setze(QStringLiteral("size"), QSize(500, 300));
    // Four stored entries, two of which load: entry 0 has no "done" key and counts as finished,
    // entry 1 is marked unfinished, entry 2 has an empty location, and entry 3 is complete.
    setze_eintrag(0, QStringLiteral("http://example.org/a.zip"), QStringLiteral("/tmp/nirgends/a.zip"));
    setze_eintrag(1, QStringLiteral("http://example.org/b.zip"), QStringLiteral("/tmp/nirgends/b.zip"), false);
    setze_eintrag(2, QStringLiteral("http://example.org/c.zip"), QString());
    setze_eintrag(3, QStringLiteral("http://example.org/d.zip"), QStringLiteral("/tmp/nirgends/d.zip"), true);

    DownloadManager manager;
    EXPECT_EQ(manager.gib_entfernen_regel(), DownloadManager::SuccessFullDownload);
    EXPECT_EQ(manager.property("removePolicy").toInt(), int(DownloadManager::SuccessFullDownload));
    EXPECT_EQ(manager.size(), QSize(500, 300));
    // Restored finished entries stay in the list even under the rule SuccessFullDownload.
    ASSERT_EQ(zeilen(manager), 2);
    EXPECT_TRUE(manager.isVisible());
    EXPECT_EQ(manager.itemCount->text(), QStringLiteral("2 Downloads"));
    EXPECT_TRUE(manager.cleanupButton->isEnabled());
    EXPECT_EQ(manager.gib_aktive_downloads(), 0);
    DownloadWidget* erster = eintrag(manager, 0);
    ASSERT_TRUE(erster);
    EXPECT_EQ(erster->fileNameLabel->text(), QStringLiteral("a.zip"));
    EXPECT_EQ(erster->gib_url(), QUrl(QStringLiteral("http://example.org/a.zip")));
    EXPECT_TRUE(erster->ist_erfolgreich());
    EXPECT_FALSE(erster->laeuft());
    // Rows are numbered without gaps, so the stored entry 3 sits in row 1.
    EXPECT_EQ(eintrag(manager, 1)->fileNameLabel->text(), QStringLiteral("d.zip"));
    // A finished entry has no tool tip.
    EXPECT_FALSE(manager.downloadsView->model()->index(0, 0).data(Qt::ToolTipRole).isValid());

    // The file of a restored entry is gone: Open opens nothing.
    Oeffner oeffner;
    erster->openButton->click();
    EXPECT_TRUE(oeffner.urls.isEmpty());
}

TEST(DownloadManager, UnbekannteRegelIstNever)
{
    browsertest::EigeneEinstellungen einstellungen;
    // The rule is stored as the name of its enum value. An unknown name, an empty text and the
    // text "3" all fall back to Never.
    for (const char* text : {"Bogus", "", "3"}) {
        // Set anew before each manager is built, since the one from the previous turn may have
        // written its own rule.
        setze(QStringLiteral("removeDownloadsPolicy"), QString::fromLatin1(text));
        DownloadManager manager;
        EXPECT_EQ(manager.gib_entfernen_regel(), DownloadManager::Never) << text;
        EXPECT_EQ(zeilen(manager), 0);
        EXPECT_FALSE(manager.isVisible());
        EXPECT_FALSE(manager.cleanupButton->isEnabled());
    }
}

TEST(DownloadManager, NachFuenfUndDannDreiEintraegenSindDieSchluesselDreiUndVierFort)
{
    // Shrinking the list must also remove the surplus keys. Keys 3 and 4 left behind would come
    // back as entries at the next start.
    browsertest::EigeneEinstellungen einstellungen;
    for (int i = 0; i < 5; ++i)
        setze_eintrag(i, QStringLiteral("http://example.org/%1.pdf").arg(i),
                      QStringLiteral("/tmp/ablage/%1.pdf").arg(i));
    {
        DownloadManager manager;
        ASSERT_EQ(zeilen(manager), 5);
        // The arguments are first row and count, so this takes out rows 3 and 4 and leaves 0 to 2.
        EXPECT_TRUE(manager.downloadsView->model()->removeRows(3, 2));
        EXPECT_EQ(zeilen(manager), 3);
        EXPECT_EQ(manager.itemCount->text(), QStringLiteral("3 Downloads"));
        // A valid parent is refused.
        EXPECT_FALSE(manager.downloadsView->model()->removeRows(0, 1, manager.downloadsView->model()->index(0, 0)));
    }
    // Read after the inner block, because the manager's destruction brings the store up to date.
    // The rule was not set beforehand, so this is the default written out.
    EXPECT_EQ(wert(QStringLiteral("removeDownloadsPolicy")).toString(), QStringLiteral("Never"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wert(QStringLiteral("download_%1_url").arg(i)).toUrl(),
                  QUrl(QStringLiteral("http://example.org/%1.pdf").arg(i)));
        EXPECT_EQ(wert(QStringLiteral("download_%1_location").arg(i)).toString(),
                  QStringLiteral("/tmp/ablage/%1.pdf").arg(i));
        // setze_eintrag stored no "done" key here, so the value comes from the manager's own save.
        EXPECT_TRUE(wert(QStringLiteral("download_%1_done").arg(i)).toBool());
    }
    // Three fields for two entries make six keys that must be gone.
    for (int i = 3; i < 5; ++i)
        for (const char* feld : {"url", "location", "done"})
            EXPECT_FALSE(hat(QStringLiteral("download_%1_%2").arg(i).arg(QLatin1String(feld)))) << i << feld;
}

TEST(DownloadManager, RegelExitSchreibtNurRegelUndGroesse)
{
    // Under Exit a save leaves the entry keys alone. The test shows this from two sides: the old
    // url and location survive although the list was emptied, and no "done" key has appeared.
    browsertest::EigeneEinstellungen einstellungen;
    setze(QStringLiteral("removeDownloadsPolicy"), QStringLiteral("Exit"));
    setze_eintrag(0, QStringLiteral("http://example.org/a"), QStringLiteral("/tmp/a"));
    setze_eintrag(1, QStringLiteral("http://example.org/b"), QStringLiteral("/tmp/b"));
    {
        DownloadManager manager;
        ASSERT_EQ(zeilen(manager), 2);
        manager.cleanup();
        EXPECT_EQ(zeilen(manager), 0);
        EXPECT_EQ(manager.itemCount->text(), QStringLiteral("0 Downloads"));
        // Resized before the block ends so that the size saved at destruction can be told from a
        // default.
        manager.resize(410, 220);
    }
    EXPECT_EQ(wert(QStringLiteral("removeDownloadsPolicy")).toString(), QStringLiteral("Exit"));
    EXPECT_EQ(wert(QStringLiteral("size")).toSize(), QSize(410, 220));
    EXPECT_EQ(wert(QStringLiteral("download_0_url")).toUrl(), QUrl(QStringLiteral("http://example.org/a")));
    EXPECT_EQ(wert(QStringLiteral("download_1_location")).toString(), QStringLiteral("/tmp/b"));
    EXPECT_FALSE(hat(QStringLiteral("download_0_done")));
}

TEST(DownloadManager, RegelwechselWirdGespeichert)
{
    browsertest::EigeneEinstellungen einstellungen;
    {
        // The manager stays alive during the wait below, so the stored rule has to come from the
        // delayed save. The wait runs the event loop, without which the timer could not fire.
        DownloadManager manager;
        manager.setProperty("removePolicy", int(DownloadManager::SuccessFullDownload));
        EXPECT_EQ(manager.gib_entfernen_regel(), DownloadManager::SuccessFullDownload);
        // Saved by the auto-saver, not only at the end.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                return wert(QStringLiteral("removeDownloadsPolicy")).toString() ==
                       QStringLiteral("SuccessFullDownload");
            },
            10000));
        // Changed directly before destruction, leaving the delayed save no time to run. The value
        // read below shows that the destructor saves pending changes.
        manager.setze_entfernen_regel(DownloadManager::Exit);
    }
    EXPECT_EQ(wert(QStringLiteral("removeDownloadsPolicy")).toString(), QStringLiteral("Exit"));
}

// --- real downloads ---------------------------------------------------------

namespace {

// A profile of its own (nothing on disk) whose downloads go to the manager
// and are accepted afterwards, as the browser windows do.
class Ladestelle {
public:
    // The page is built on fprofil, so that member must be declared first. Members are destroyed
    // in reverse order, which also makes the page go before its profile, as Qt demands. The
    // manager is captured by reference and has to outlive this object.
    explicit Ladestelle(DownloadManager& manager) : fseite(&fprofil)
    {
        QObject::connect(&fprofil, &QWebEngineProfile::downloadRequested, &fprofil,
                         [this, &manager](QWebEngineDownloadItem* item) {
                             // The manager gets the item before accept() because the target path
                             // can no longer be changed afterwards. The item joins fitems last, so
                             // lade() returns only once the row exists and the download has been
                             // accepted.
                             manager.download(item);
                             item->accept();
                             fitems << item;
                         });
    }
    // Starts a download and waits until the profile has announced it, not until it is finished.
    // Returns nullptr on a timeout, so callers assert the result first. Comparing with the earlier
    // count lets a second download start while the first still runs.
    QWebEngineDownloadItem* lade(const QString& url)
    {
        const int vorher = fitems.count();
        fseite.download(QUrl(url));
        if (!QTest::qWaitFor([&] { return fitems.count() > vorher; }, WARTEN_MS)) return nullptr;
        return fitems.last();
    }

private:
    QWebEngineProfile fprofil;
    QWebEnginePage fseite;
    // The items belong to the engine's side; QPointer turns null if one is deleted.
    QList<QPointer<QWebEngineDownloadItem>> fitems;
};

// The file name in the header becomes the suggested name of the download, and the tests look for
// it in the target folder.
QByteArray datei_antwort(const QByteArray& rumpf, const QByteArray& name)
{
    return netztest::http_antwort(200, "OK", rumpf,
                                  "Content-Type: application/octet-stream\r\n"
                                  "Content-Disposition: attachment; filename=\"" +
                                      name + "\"\r\n");
}

// The members are constructed before SetUp runs, so the download folder set there already goes
// into the test's own store. A test body builds its manager after that and finds the folder in
// place.
class DownloadsAusDemNetz : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fablage.isValid());
        setze(QStringLiteral("downloadDirectory"), fablage.path());
    }
    QString ablage(const QString& name) const { return QDir(fablage.path()).filePath(name); }

    browsertest::EigeneEinstellungen feinstellungen;
    QTemporaryDir fablage;
};

}  // namespace

TEST_F(DownloadsAusDemNetz, LaedtInsDownloadverzeichnisUndOeffnetDieDatei)
{
    // 300000 / 1024 is 292.97, which gives the "292 kB" expected further down.
    const QByteArray inhalt(300000, 'z');
    netztest::CTestServer server([&](const QByteArray&) { return datei_antwort(inhalt, "bericht.bin"); });
    // A file of the same name stays as it is.
    {
        // The block closes the file, so its content is on disk before the download picks a name.
        QFile alt(ablage(QStringLiteral("bericht.bin")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    DownloadManager manager;
    // With an empty list the window stays hidden; the first download brings it up.
    EXPECT_FALSE(manager.isVisible());
    Ladestelle stelle(manager);
    QWebEngineDownloadItem* item = stelle.lade(server.basis() + QStringLiteral("/bericht"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(manager.isVisible());
    ASSERT_EQ(zeilen(manager), 1);
    DownloadWidget* zeile = eintrag(manager, 0);
    ASSERT_TRUE(zeile);
    // The number goes before the suffix, so the file keeps its type.
    EXPECT_EQ(zeile->gib_zieldatei().absoluteFilePath(), ablage(QStringLiteral("bericht (1).bin")));
    EXPECT_EQ(zeile->fileNameLabel->text(), QStringLiteral("bericht (1).bin"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return item->isFinished(); }, WARTEN_MS));
    EXPECT_EQ(item->state(), QWebEngineDownloadItem::DownloadCompleted);
    // The item and the row finish separately: the row changes when its slot has handled the
    // engine's signal, hence the second wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zeile->laeuft(); }, 5000));
    EXPECT_TRUE(zeile->ist_erfolgreich());
    EXPECT_EQ(zeile->gib_empfangen(), inhalt.size());
    EXPECT_EQ(zeile->downloadInfoLabel->text(), QStringLiteral("292 kB"));
    // isVisibleTo asks about the button relative to its row, so the answer does not depend on
    // whether the window is shown.
    EXPECT_FALSE(zeile->stopButton->isVisibleTo(zeile));
    EXPECT_EQ(manager.gib_aktive_downloads(), 0);
    EXPECT_TRUE(manager.cleanupButton->isEnabled());
    EXPECT_EQ(manager.itemCount->text(), QStringLiteral("1 Download"));

    QFile geladen(ablage(QStringLiteral("bericht (1).bin")));
    ASSERT_TRUE(geladen.open(QIODevice::ReadOnly));
    EXPECT_EQ(geladen.readAll(), inhalt);
    QFile alt(ablage(QStringLiteral("bericht.bin")));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));

    // Created just before the click so that the file URL is recorded instead of opened.
    Oeffner oeffner;
    zeile->openButton->click();
    ASSERT_EQ(oeffner.urls.size(), 1);
    EXPECT_EQ(oeffner.urls.first(), QUrl::fromLocalFile(ablage(QStringLiteral("bericht (1).bin"))));

    manager.resize(520, 160);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&manager));
    // save() does not create folders, so the path has to exist first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(manager.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/downloads.png")));
}

TEST_F(DownloadsAusDemNetz, AufraeumenBehaeltLaufendeEintraegeStopBeendetSie)
{
    // Half of the file, then the server keeps the connection open.
    netztest::CTestServer server([](const QByteArray& kopf) -> QByteArray {
        // The header promises 4000000 bytes and the body brings 2000000, which keeps this download
        // running for as long as the test needs it.
        if (netztest::pfad_von(kopf).endsWith("haengt"))
            return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                   "Content-Disposition: attachment; filename=\"gross.bin\"\r\n"
                   "Content-Length: 4000000\r\n\r\n" +
                   QByteArray(2000000, 'g');
        return datei_antwort(QByteArray(1000, 'k'), "klein.bin");
    });
    setze_eintrag(0, QStringLiteral("http://example.org/alt.pdf"), ablage(QStringLiteral("alt.pdf")));
    DownloadManager manager;
    ASSERT_EQ(zeilen(manager), 1);
    // The restored entry made the window appear. Hiding it here is what gives the later check of
    // isVisible() a meaning.
    manager.hide();
    Ladestelle stelle(manager);

    QWebEngineDownloadItem* laufend = stelle.lade(server.basis() + QStringLiteral("/haengt"));
    ASSERT_TRUE(laufend);
    // The list was not empty: the window stays hidden.
    EXPECT_FALSE(manager.isVisible());
    ASSERT_EQ(zeilen(manager), 2);
    // Row 0 is the restored entry, so the running download is in row 1.
    DownloadWidget* zeile = eintrag(manager, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeile->gib_empfangen() > 0; }, WARTEN_MS));
    EXPECT_TRUE(zeile->laeuft());
    // 4000000 fits an int, so the bar carries the byte count unscaled. The text shows 4000000 /
    // 1048576 = 3.81 as "3 MB".
    EXPECT_EQ(zeile->progressBar->maximum(), 4000000);
    EXPECT_TRUE(zeile->downloadInfoLabel->text().contains(QStringLiteral(" of 3 MB (")))
        << zeile->downloadInfoLabel->text().toStdString();
    // A running row offers its information text as a tool tip, unlike a finished one.
    EXPECT_EQ(manager.downloadsView->model()->index(1, 0).data(Qt::ToolTipRole).toString(),
              zeile->downloadInfoLabel->text());
    EXPECT_EQ(manager.gib_aktive_downloads(), 1);

    QWebEngineDownloadItem* fertig = stelle.lade(server.basis() + QStringLiteral("/klein"));
    ASSERT_TRUE(fertig);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig->isFinished(); }, WARTEN_MS));
    ASSERT_EQ(zeilen(manager), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eintrag(manager, 2)->ist_erfolgreich(); }, 5000));

    // Removes row 0, restored, and row 2, just finished. The running download moves from row 1 to
    // row 0 and keeps its widget, so zeile remains valid.
    manager.cleanup();
    ASSERT_EQ(zeilen(manager), 1);
    EXPECT_EQ(eintrag(manager, 0), zeile);
    EXPECT_EQ(manager.itemCount->text(), QStringLiteral("1 Download"));
    // What is left is still running, so there is nothing to clean up until it is stopped.
    EXPECT_FALSE(manager.cleanupButton->isEnabled());

    // Stopped by the user: the entry is done, the engine reports the cancel.
    zeile->stopButton->click();
    EXPECT_FALSE(zeile->stopButton->isVisibleTo(zeile));
    // The row counts as done right after the click. The engine confirms the cancel later, so the
    // text needs a wait.
    EXPECT_EQ(manager.gib_aktive_downloads(), 0);
    EXPECT_TRUE(manager.cleanupButton->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return zeile->downloadInfoLabel->text() == QStringLiteral("Download cancelled"); }, WARTEN_MS))
        << zeile->downloadInfoLabel->text().toStdString();
    EXPECT_EQ(laufend->state(), QWebEngineDownloadItem::DownloadCancelled);
}

TEST_F(DownloadsAusDemNetz, RegelErfolgreichEntferntDenFertigenEintrag)
{
    netztest::CTestServer server([](const QByteArray&) { return datei_antwort(QByteArray(2048, 'e'), "weg.bin"); });
    // Must be stored before the manager is built.
    setze(QStringLiteral("removeDownloadsPolicy"), QStringLiteral("SuccessFullDownload"));
    {
        DownloadManager manager;
        Ladestelle stelle(manager);
        QWebEngineDownloadItem* item = stelle.lade(server.basis() + QStringLiteral("/weg"));
        ASSERT_TRUE(item);
        // The manager deletes this widget itself, and a plain pointer could not show that.
        QPointer<DownloadWidget> zeile = eintrag(manager, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->isFinished(); }, WARTEN_MS));
        EXPECT_TRUE(QTest::qWaitFor([&] { return zeilen(manager) == 0; }, 5000));
        EXPECT_EQ(manager.itemCount->text(), QStringLiteral("0 Downloads"));
        // The row leaves the model first and the widget may be deleted later through the event
        // loop, so this is a wait of its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return zeile.isNull(); }, 5000));
        // The rule clears the list entry, not the downloaded file.
        EXPECT_TRUE(QFileInfo::exists(ablage(QStringLiteral("weg.bin"))));
    }
    // Checked after the manager is gone, when its final save has been made.
    EXPECT_FALSE(hat(QStringLiteral("download_0_url")));
}

#include "test_downloadmanager.moc"
