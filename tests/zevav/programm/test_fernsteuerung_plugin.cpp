// The test-only remote control plugin starts only with a socket path in a
// folder of the user's own that no one else may enter.
#include "tests/support/testhilfen.h"
#include "tests/zevav/programm/fernsteuerung/fernsteuerung_klient.h"
#include "tests/evaluations/transfer/https_testserver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QFile>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QLocalSocket>
#include <QProcess>
#include <QPluginLoader>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <future>
#include <memory>
#include <thread>

namespace {

// Loads the plugin as a Qt program would, creates its controller in the test process and talks to
// it over a local socket. The environment variable decides whether a controller starts, so the
// fixture saves and restores it around each test. Where commands are sent, a client on a second
// thread waits for replies while the test's thread runs the event loop that serves the socket and
// the widgets; the replies are gathered in order and checked by index once the client has ended.
QString plugin_datei()
{
    return QStringLiteral(ORVESTA_FERNSTEUERUNG_PLUGINS) + QStringLiteral("/generic/liborvestafernsteuerung.so");
}

// Loads the plugin for each test and keeps the variable's earlier state. The tests own the
// controllers they create and hold them in smart pointers, so a controller ends with its test or
// loop pass.
class FernsteuerungPlugin : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        flader.setFileName(plugin_datei());
        // Null both when the library cannot be loaded and when its root object is no generic
        // plugin; for a failed load the loader's error text gives the reason.
        fplugin = qobject_cast<QGenericPlugin*>(flader.instance());
        ASSERT_NE(fplugin, nullptr) << flader.errorString().toStdString();
        fvorher = qgetenv("ORVESTA_FERNSTEUERUNG");
        // Kept apart from the value, because qgetenv() returns an empty array for an unset
        // variable as well as for an empty one.
        fvorher_gesetzt = qEnvironmentVariableIsSet("ORVESTA_FERNSTEUERUNG");
    }
    void TearDown() override
    {
        // An unset variable must become unset again, not empty; the two are separate cases in the
        // tests.
        if (fvorher_gesetzt)
            qputenv("ORVESTA_FERNSTEUERUNG", fvorher);
        else
            qunsetenv("ORVESTA_FERNSTEUERUNG");
    }

    // A folder under the test's own with the mode given.
    QString ordner(const QString& name, QFileDevice::Permissions rechte)
    {
        const QString pfad = fverz.qpfad(name);
        EXPECT_TRUE(QDir().mkpath(pfad));
        // Set after the folder exists, since the mode it is created with depends on the umask of
        // the process.
        EXPECT_TRUE(QFile::setPermissions(pfad, rechte));
        return pfad;
    }

    QPluginLoader flader;
    // Belongs to flader and is not deleted by the test.
    QGenericPlugin* fplugin = nullptr;
    QByteArray fvorher;
    bool fvorher_gesetzt = false;
};

// Mode 0700. The folders that must be refused add bits to it: 0750 for the group, 0705 for others
// reading and 0703 for others writing.
constexpr QFileDevice::Permissions NUR_ICH = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

TEST_F(FernsteuerungPlugin, LauschtNurInEinemPrivatenOrdner)
{
    const QString privat = ordner(QStringLiteral("privat"), NUR_ICH);
    const QString gruppe = ordner(QStringLiteral("gruppe"), NUR_ICH | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString alle = ordner(QStringLiteral("alle"), NUR_ICH | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString schreibbar = ordner(QStringLiteral("schreibbar"), NUR_ICH | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString verweis = fverz.qpfad(QStringLiteral("verweis"));
    // The link leads to a folder that is accepted under its own name, so a refusal can only come
    // from the link.
    ASSERT_TRUE(QFile::link(privat, verweis));

    // The flag setzen tells an unset variable from one set to an empty path, which the path alone
    // could not.
    struct SFall {
        const char* was;
        bool setzen;
        QString pfad;
        bool startet;
    };
    // Each refused case breaks a single condition, and the last one, a private folder named
    // directly, is the one that may start.
    const SFall faelle[] = {
        {"ohne Variable", false, QString(), false},
        {"leere Variable", true, QString(), false},
        {"Ordner der Gruppe lesbar", true, gruppe + QStringLiteral("/s"), false},
        {"Ordner für alle lesbar", true, alle + QStringLiteral("/s"), false},
        {"Ordner für alle schreibbar", true, schreibbar + QStringLiteral("/s"), false},
        {"Ordner fehlt", true, fverz.qpfad(QStringLiteral("fehlt/s")), false},
        {"Verweis auf den privaten Ordner", true, verweis + QStringLiteral("/s"), false},
        {"privater Ordner", true, privat + QStringLiteral("/s"), true},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.setzen)
            qputenv("ORVESTA_FERNSTEUERUNG", f.pfad.toLocal8Bit());
        else
            qunsetenv("ORVESTA_FERNSTEUERUNG");
        // Owned by the loop pass, so a controller that did start is gone before the next case.
        std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("orvestafernsteuerung"), QString()));
        EXPECT_EQ(steuerung != nullptr, f.startet);
        // Without a path there is no socket to try.
        if (f.pfad.isEmpty()) continue;
        QLocalSocket s;
        s.connectToServer(f.pfad);
        // The system completes a connection to a listening local socket by itself, so no event
        // loop has to run here; it works exactly when the plugin listens.
        EXPECT_EQ(s.waitForConnected(2000), f.startet) << s.errorString().toStdString();
        s.abort();
        // A refusal must come before the socket is made, so no file may be left at the path.
        if (!f.startet) EXPECT_FALSE(QFile::exists(f.pfad));
    }
}

// The program's own process takes the socket; the variable is gone then, so
// that a program it starts (loading the plugins too) leaves the socket alone.
TEST_F(FernsteuerungPlugin, ProgrammeDesProgrammsUebernehmenDenSocketNicht)
{
    const QString pfad = ordner(QStringLiteral("privat"), NUR_ICH) + QStringLiteral("/s");
    qputenv("ORVESTA_FERNSTEUERUNG", pfad.toLocal8Bit());
    std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("orvestafernsteuerung"), QString()));
    ASSERT_NE(steuerung, nullptr);
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORVESTA_FERNSTEUERUNG"));
    QProcess kind;
    // Called without arguments, env prints the environment it inherited, which shows what a
    // program started from here would see.
    kind.start(QStringLiteral("/usr/bin/env"), QStringList());
    ASSERT_TRUE(kind.waitForFinished(10000));
    EXPECT_FALSE(kind.readAllStandardOutput().contains("ORVESTA_FERNSTEUERUNG="));
    // A second controller in the same process finds the variable gone and is not created.
    std::unique_ptr<QObject> zweite(fplugin->create(QStringLiteral("orvestafernsteuerung"), QString()));
    EXPECT_EQ(zweite, nullptr);
    // The first controller must still be listening after the refused second one.
    QLocalSocket s;
    s.connectToServer(pfad);
    EXPECT_TRUE(s.waitForConnected(2000)) << s.errorString().toStdString();
}

TEST_F(FernsteuerungPlugin, FremderNameStartetNichts)
{
    // The path is a valid one, so the foreign key alone is the reason for the refusal.
    qputenv("ORVESTA_FERNSTEUERUNG", (ordner(QStringLiteral("privat"), NUR_ICH) + QStringLiteral("/s")).toLocal8Bit());
    std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("evdevtouch"), QString()));
    EXPECT_EQ(steuerung, nullptr);
}

// Commands of the remote control against widgets of this process: the
// client asks from its own thread while this one serves the socket.
TEST_F(FernsteuerungPlugin, BearbeitetZelleDerSpalteUndLiestDiagramm)
{
    const QString pfad = ordner(QStringLiteral("privat"), NUR_ICH) + QStringLiteral("/s");
    qputenv("ORVESTA_FERNSTEUERUNG", pfad.toLocal8Bit());
    std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("orvestafernsteuerung"), QString()));
    ASSERT_NE(steuerung, nullptr);

    QWidget fenster;
    // The commands find the window by this title.
    fenster.setWindowTitle(QStringLiteral("Probe"));
    auto* raster = new QVBoxLayout(&fenster);
    auto* tabelle = new QTableWidget(2, 3, &fenster);
    // The second header spans two lines with its unit; the command below names just "Kosten" and
    // must still find the column.
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Kosten\n[T€]"), QStringLiteral("Dauer")});
    const char* namen[] = {"Kabel", "Trafo"};
    for (int z = 0; z < 2; ++z) {
        tabelle->setItem(z, 0, new QTableWidgetItem(QString::fromUtf8(namen[z])));
        for (int s = 1; s < 3; ++s) {
            auto* feld = new QTableWidgetItem();
            // An integer under the edit role makes Qt's default delegate open a QSpinBox, the
            // class the client looks for afterwards.
            feld->setData(Qt::EditRole, 1);
            tabelle->setItem(z, s, feld);
        }
    }
    raster->addWidget(tabelle);
    auto* reihe = new QtCharts::QLineSeries();
    reihe->setName(QStringLiteral("Schäden"));
    reihe->append({{2026, 1}, {2027, 2}, {2028, 3}});
    auto* diagramm = new QtCharts::QChart();
    // The chart takes over the series, and the chart view takes over the chart, so the window
    // frees them all.
    diagramm->addSeries(reihe);
    raster->addWidget(new QtCharts::QChartView(diagramm, &fenster));
    fenster.show();

    // Written by the client's thread and read here only after get(), so it needs no lock.
    std::vector<QJsonObject> antworten;
    // The async policy is required: a deferred task would never report ready to the waiting loop
    // below, which would then spin for ever. The loop processes events in short turns because the
    // controller and the widgets live on this thread; simply waiting for the client would leave
    // its commands unanswered.
    std::future<void> klient = std::async(std::launch::async, [&] {
        orvesta::test::CFernsteuerungKlient k;
        // Without a connection no reply is stored, which the size check after the run reports as
        // not connected.
        if (!k.verbinde(pfad, 10000, [] { return true; })) return;
        const QJsonObject tab{{QStringLiteral("fenster"), QStringLiteral("Probe")}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")}};
        QJsonObject zelle = tab;
        zelle.insert(QStringLiteral("befehl"), QStringLiteral("zeile"));
        zelle.insert(QStringLiteral("text"), QStringLiteral("Trafo"));
        zelle.insert(QStringLiteral("spalte"), QStringLiteral("Kosten"));
        zelle.insert(QStringLiteral("signal"), QStringLiteral("bearbeite"));
        // Reply 0: opens the editor in the cell where the row of "Trafo" meets the column
        // "Kosten".
        antworten.push_back(k.befehl(zelle));
        const QJsonObject editor{{QStringLiteral("fenster"), QStringLiteral("Probe")}, {QStringLiteral("klasse"), QStringLiteral("QSpinBox")},
                                 {QStringLiteral("in_klasse"), QStringLiteral("QTableWidget")}};
        QJsonObject finde = editor;
        finde.insert(QStringLiteral("befehl"), QStringLiteral("finde"));
        // Asks repeatedly until the editor is there or the time is up, because it opens through
        // the other thread's event loop.
        antworten.push_back(k.warte(finde, [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, 5000));
        QJsonObject text = editor;
        text.insert(QStringLiteral("befehl"), QStringLiteral("setze_text"));
        text.insert(QStringLiteral("text"), QStringLiteral("7"));
        antworten.push_back(k.befehl(text));
        QJsonObject taste = editor;
        taste.insert(QStringLiteral("befehl"), QStringLiteral("taste"));
        taste.insert(QStringLiteral("taste"), QStringLiteral("Return"));
        antworten.push_back(k.befehl(taste));
        // The same question with the opposite condition: after Return the spin box must disappear,
        // which means the table has closed the editor.
        antworten.push_back(k.warte(finde, [](const QJsonObject& a) { return !a.value(QStringLiteral("da")).toBool(); }, 5000));
        // A copy of the first command with a column the table lacks; the reply must name that
        // column.
        QJsonObject fehlt = zelle;
        fehlt.insert(QStringLiteral("spalte"), QStringLiteral("Budget"));
        antworten.push_back(k.befehl(fehlt));
        antworten.push_back(k.befehl({{QStringLiteral("befehl"), QStringLiteral("diagramm")}, {QStringLiteral("fenster"), QStringLiteral("Probe")},
                                      {QStringLiteral("klasse"), QStringLiteral("QtCharts::QChartView")}}));
        taste.insert(QStringLiteral("taste"), QStringLiteral("F13"));
        antworten.push_back(k.befehl(taste));
    });
    while (klient.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) QApplication::processEvents();
    // Also passes on an exception thrown in the client's thread.
    klient.get();

    // One reply per step of the client in the order sent; fatal, because the checks below index
    // into the list.
    ASSERT_EQ(antworten.size(), 8u) << "nicht verbunden";
    const auto ok = [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); };
    EXPECT_TRUE(ok(antworten[0])) << antworten[0].value(QStringLiteral("fehler")).toString().toStdString();
    EXPECT_TRUE(antworten[1].value(QStringLiteral("da")).toBool());
    EXPECT_TRUE(ok(antworten[2]));
    EXPECT_TRUE(ok(antworten[3]));
    EXPECT_FALSE(antworten[4].value(QStringLiteral("da")).toBool()) << "der Editor bleibt offen";
    // Only the cell of the row under the column: the value taken over by Return.
    EXPECT_EQ(tabelle->item(1, 1)->data(Qt::EditRole).toInt(), 7);
    // The cell in the other row and the one in the neighbouring column keep their 1, so the edit
    // hit row 1, column 1 alone.
    EXPECT_EQ(tabelle->item(0, 1)->data(Qt::EditRole).toInt(), 1);
    EXPECT_EQ(tabelle->item(1, 2)->data(Qt::EditRole).toInt(), 1);
    EXPECT_FALSE(ok(antworten[5]));
    EXPECT_TRUE(antworten[5].value(QStringLiteral("fehler")).toString().contains(QStringLiteral("keine Spalte 'Budget'")));
    ASSERT_TRUE(ok(antworten[6])) << antworten[6].value(QStringLiteral("fehler")).toString().toStdString();
    const QJsonArray reihen = antworten[6].value(QStringLiteral("reihen")).toArray();
    ASSERT_EQ(reihen.size(), 1);
    EXPECT_EQ(reihen[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Schäden"));
    // The three points appended to the series above.
    EXPECT_EQ(reihen[0].toObject().value(QStringLiteral("punkte")).toInt(), 3);
    EXPECT_FALSE(ok(antworten[7]));
}

// A certificate file's CAs join the program's default SSL configuration;
// a file without one, or none at all, is refused.
TEST_F(FernsteuerungPlugin, VertrautDemZertifikatEinerDatei)
{
    const QString pfad = ordner(QStringLiteral("privat"), NUR_ICH) + QStringLiteral("/s");
    qputenv("ORVESTA_FERNSTEUERUNG", pfad.toLocal8Bit());
    std::unique_ptr<QObject> steuerung(fplugin->create(QStringLiteral("orvestafernsteuerung"), QString()));
    ASSERT_NE(steuerung, nullptr);
    const QString pem = orvesta::test::gib_testzertifikat(false).zertifikat;
    QFile datei(pem);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QSslCertificate> zertifikat = QSslCertificate::fromData(datei.readAll());
    ASSERT_EQ(zertifikat.size(), 1);
    // A precondition: if the certificate were already in the default configuration, finding it
    // there at the end would prove nothing.
    ASSERT_FALSE(QSslConfiguration::defaultConfiguration().caCertificates().contains(zertifikat.first()));
    const QString leer = fverz.qpfad(QStringLiteral("leer.pem"));
    // A file that can be read but holds no certificate, so its error differs from that of the
    // missing file.
    orvesta::test::schreibe_datei(leer.toStdString(), "kein Zertifikat\n");

    std::vector<QJsonObject> antworten;
    std::future<void> klient = std::async(std::launch::async, [&] {
        orvesta::test::CFernsteuerungKlient k;
        if (!k.verbinde(pfad, 10000, [] { return true; })) return;
        // The order fixes the indices below: file without a certificate, missing file, real
        // certificate.
        for (const QString& d : {leer, fverz.qpfad(QStringLiteral("fehlt.pem")), pem})
            antworten.push_back(k.befehl({{QStringLiteral("befehl"), QStringLiteral("vertraue_zertifikat")}, {QStringLiteral("datei"), d}}));
    });
    while (klient.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) QApplication::processEvents();
    klient.get();

    ASSERT_EQ(antworten.size(), 3u) << "nicht verbunden";
    EXPECT_TRUE(antworten[0].value(QStringLiteral("fehler")).toString().startsWith(QStringLiteral("kein Zertifikat in")));
    EXPECT_TRUE(antworten[1].value(QStringLiteral("fehler")).toString().startsWith(QStringLiteral("Zertifikat nicht lesbar")));
    EXPECT_TRUE(antworten[2].value(QStringLiteral("ok")).toBool());
    // One, matching the single certificate counted in the file above.
    EXPECT_EQ(antworten[2].value(QStringLiteral("anzahl")).toInt(), 1);
    // The plugin runs in this process, so its change to the default configuration is visible here.
    EXPECT_TRUE(QSslConfiguration::defaultConfiguration().caCertificates().contains(zertifikat.first()));
}

}  // namespace
