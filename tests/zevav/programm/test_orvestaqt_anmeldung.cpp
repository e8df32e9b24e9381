// The real OrvestaQt logged in at a real kora_server (loopback): after the
// login, a while in the main window and the settings dialog's pages, the
// program's output holds no refused read or write of a setting (a
// server-only or undefined setting read by the client). The set-up enters
// the own operator into the user's list, which the server reads; the
// installation is not written.
#include "tests/support/testhilfen.h"
#include "tests/zevav/programm/fernsteuerung/fernsteuerung_klient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

// Runs a chain in one temporary directory: the set-up fills the data folder, the server starts in
// it and prints its port, a second set-up run receives that port, and the desktop is then steered
// over a socket. The order is fixed, because each step uses what the one before left behind.
// umgebung() gives every process the same directories and password, so the set-up gets the
// password that is later typed at the login. The verdict rests on text left on disk: the desktop's
// output file and the server's log. TearDown ends both long-running processes even when an ASSERT
// leaves the test early.
const QString KENNWORT = QStringLiteral("Anmelde-Kennwort-42");

// The set-up and the server are looked up beside the desktop program, whose path is fixed at build
// time.
QString bin_ordner() { return QFileInfo(QStringLiteral(ORVESTAQT_PROGRAMM)).absolutePath(); }

class OrvestaQtAnmeldung : public orvesta::test::ImTempVerzeichnis {
protected:
    QString daten() const { return fverz.qpfad(QStringLiteral("daten/orvesta")); }

    // Builds on the caller's environment, so search paths stay usable, and moves home, data and
    // configuration into the temporary directory.
    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("XDG_DATA_HOME"), fverz.qpfad(QStringLiteral("daten")));
        u.insert(QStringLiteral("XDG_CONFIG_HOME"), fverz.qpfad(QStringLiteral("konfiguration")));
        u.insert(QStringLiteral("HOME"), fverz.qpfad());
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        u.insert(QStringLiteral("ORVESTA_ADMIN_PASSWORD"), KENNWORT);
        // Remote-control values inherited from the caller's shell must not reach the set-up or the
        // server; the desktop gets its own values later.
        u.remove(QStringLiteral("ORVESTA_FERNSTEUERUNG"));
        u.remove(QStringLiteral("QT_QPA_GENERIC_PLUGINS"));
        return u;
    }

    // True only for a run that ended in time, did not crash and returned 0. A program that cannot
    // be started also gives false, because waitForFinished then fails.
    static bool laeuft(QProcess& p, const QString& programm, const QStringList& argumente, int ms)
    {
        p.start(programm, argumente);
        return p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    void TearDown() override
    {
        // The desktop goes first, so that it does not lose its server while shutting down. A
        // process that was never started is skipped as NotRunning.
        for (QProcess* p : {&fprogramm, &fserver}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            // Asks politely and waits up to 20 seconds, then kills, so that no process outlives
            // the temporary directory it works in.
            if (!p->waitForFinished(20000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    // Reads the file the desktop's output is redirected to, so it can be called while the desktop
    // still runs and there is no pipe to drain.
    QString ausgabe() const { return QString::fromStdString(orvesta::test::lese_datei(fverz.pfad("orvestaqt.out"))); }

    QProcess fserver;
    QProcess fprogramm;
    orvesta::test::CFernsteuerungKlient fklient;
};

TEST_F(OrvestaQtAnmeldung, NachDerAnmeldungKeineAbgewiesenenEinstellungen)
{
    // The installation of the build: its shipped operator list as it was.
    const QString installation = QDir(bin_ordner() + QStringLiteral("/../share/orvesta")).absolutePath();
    const QString ausgeliefert = installation + QStringLiteral("/support/vdn_netzbetreiber.inf");
    ASSERT_TRUE(QFileInfo::exists(ausgeliefert)) << ausgeliefert.toStdString();
    // Content, time stamp and the presence of a list in the root folder are noted before the
    // set-up runs; the comparisons after it need this earlier state.
    const std::string ausgeliefert_inhalt = orvesta::test::lese_datei(ausgeliefert.toStdString());
    const QDateTime ausgeliefert_zeit = QFileInfo(ausgeliefert).lastModified();
    const bool war_im_stamm = QFileInfo::exists(installation + QStringLiteral("/vdn_netzbetreiber.inf"));

    QProcess einrichtung;
    einrichtung.setProcessEnvironment(umgebung());
    ASSERT_TRUE(laeuft(einrichtung, bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {daten()}, 180000))
        << einrichtung.readAllStandardError().toStdString();

    const QString liste = daten() + QStringLiteral("/vdn_netzbetreiber.inf");
    const std::string listeninhalt = orvesta::test::lese_datei(liste.toStdString());
    // rfind from position 0 is a prefix test: the user's list must begin with the shipped text
    // unchanged, with the own operator coming in addition.
    EXPECT_EQ(listeninhalt.rfind(ausgeliefert_inhalt, 0), 0u);
    EXPECT_NE(listeninhalt.find("0001;;Eigener Netzbetreiber\n"), std::string::npos) << listeninhalt;
    EXPECT_EQ(orvesta::test::lese_datei(ausgeliefert.toStdString()), ausgeliefert_inhalt);
    // Rewriting the file with the same bytes would pass the content check; the time stamp reveals
    // it.
    EXPECT_EQ(QFileInfo(ausgeliefert).lastModified(), ausgeliefert_zeit);
    EXPECT_EQ(QFileInfo::exists(installation + QStringLiteral("/vdn_netzbetreiber.inf")), war_im_stamm);

    fserver.setProcessEnvironment(umgebung());
    fserver.setWorkingDirectory(daten() + QStringLiteral("/server"));
    fserver.setProcessChannelMode(QProcess::MergedChannels);
    fserver.start(bin_ordner() + QStringLiteral("/kora_server"), {QStringLiteral("-console")});
    ASSERT_TRUE(fserver.waitForStarted(10000));
    const QRegularExpression bereit(QStringLiteral("gRPC-Server bereit auf 127\\.0\\.0\\.1:(\\d+)\n"));
    QString serverausgabe;
    QRegularExpressionMatch treffer;
    QElapsedTimer uhr;
    uhr.start();
    // The text is matched before the process state is checked, so the last output of a server that
    // has just ended still counts. A dead server ends the wait without using up the two minutes.
    while (uhr.elapsed() < 120000 && !(treffer = bereit.match(serverausgabe)).hasMatch() &&
           fserver.state() != QProcess::NotRunning) {
        fserver.waitForReadyRead(200);
        serverausgabe += QString::fromLocal8Bit(fserver.readAll());
    }
    ASSERT_TRUE(treffer.hasMatch()) << serverausgabe.toStdString();
    QProcess adresse;
    adresse.setProcessEnvironment(umgebung());
    ASSERT_TRUE(laeuft(adresse, bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {daten(), treffer.captured(1)},
                       60000));

    const QString steuerordner = fverz.qpfad(QStringLiteral("fern"));
    ASSERT_TRUE(QDir().mkpath(steuerordner));
    // Mode 0700 is set before the desktop starts, so other ordinary users cannot get through the
    // folder to the socket.
    ASSERT_TRUE(QFile::setPermissions(steuerordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString socket = steuerordner + QStringLiteral("/s");
    QProcessEnvironment p = umgebung();
    p.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORVESTA_FERNSTEUERUNG_PLUGINS));
    // Qt loads generic plug-ins named here when the GUI application starts, which brings the
    // remote control into the unchanged program.
    p.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvestafernsteuerung"));
    p.insert(QStringLiteral("ORVESTA_FERNSTEUERUNG"), socket);
    fprogramm.setProcessEnvironment(p);
    fprogramm.setWorkingDirectory(daten() + QStringLiteral("/desktop"));
    // With merged channels standard error lands in the output file too, so a refusal is found on
    // whichever channel it was written.
    fprogramm.setProcessChannelMode(QProcess::MergedChannels);
    fprogramm.setStandardOutputFile(fverz.qpfad(QStringLiteral("orvestaqt.out")));
    fprogramm.start(QStringLiteral(ORVESTAQT_PROGRAMM), QStringList());
    ASSERT_TRUE(fprogramm.waitForStarted(10000));
    ASSERT_TRUE(fklient.verbinde(socket, 120000, [this] { return fprogramm.state() == QProcess::Running; }))
        << ausgabe().toStdString();

    // The login dialog, the password, OK.
    const auto hat_fenster = [](const QJsonObject& a, const QString& name) {
        // A window counts by object name or by class. An answer without the list yields an empty
        // array and thus false.
        for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray())
            if (f.toObject().value(QStringLiteral("name")).toString() == name ||
                f.toObject().value(QStringLiteral("klasse")).toString() == name)
                return true;
        return false;
    };
    const QJsonObject fenster{{QStringLiteral("befehl"), QStringLiteral("fenster")}};
    // The returned answer is tested again, so the assertion rests on its content and not on how
    // the waiting ended.
    ASSERT_TRUE(hat_fenster(fklient.warte(fenster, [&](const QJsonObject& a) { return hat_fenster(a, QStringLiteral("pass")); },
                                          60000),
                            QStringLiteral("pass")))
        << ausgabe().toStdString();
    QJsonObject kennwort{{QStringLiteral("befehl"), QStringLiteral("setze_text")}, {QStringLiteral("fenster"), QStringLiteral("pass")},
                         {QStringLiteral("name"), QStringLiteral("ePass")}, {QStringLiteral("text"), KENNWORT}};
    ASSERT_TRUE(fklient.befehl(kennwort).value(QStringLiteral("ok")).toBool());
    QJsonObject ok{{QStringLiteral("befehl"), QStringLiteral("klicke")}, {QStringLiteral("fenster"), QStringLiteral("pass")},
                   {QStringLiteral("name"), QStringLiteral("bNNOk")}};
    ASSERT_TRUE(fklient.befehl(ok).value(QStringLiteral("ok")).toBool());
    // Both conditions are needed: the main window may be listed while a modal dialog still blocks
    // it, and an answer lacking "modal" reads as an empty name.
    const QJsonObject frei = fklient.warte(
        fenster,
        [&](const QJsonObject& a) {
            return a.value(QStringLiteral("modal")).toString().isEmpty() && hat_fenster(a, QStringLiteral("OrvestaQtMainWindow"));
        },
        120000);
    ASSERT_TRUE(frei.value(QStringLiteral("modal")).toString().isEmpty() && hat_fenster(frei, QStringLiteral("OrvestaQtMainWindow")))
        << ausgabe().toStdString();
    // What the program does after the login (start-up job, timers) has run;
    // then the settings dialog with each of its pages.
    QThread::sleep(3);
    const QJsonObject menue{{QStringLiteral("befehl"), QStringLiteral("menue")}, {QStringLiteral("pfad"), QStringLiteral("Datei/Eigenschaften")}};
    ASSERT_TRUE(fklient.befehl(menue).value(QStringLiteral("ok")).toBool());
    ASSERT_TRUE(hat_fenster(fklient.warte(fenster, [&](const QJsonObject& a) { return hat_fenster(a, QStringLiteral("eigenschaften")); },
                                          30000),
                            QStringLiteral("eigenschaften")));
    for (const char* titel : {"Allgemein", "Mittelspannung", "Datenbank", "Export", "Import", "Verschiedenes"}) {
        const QJsonObject reiter{{QStringLiteral("befehl"), QStringLiteral("reiter")}, {QStringLiteral("fenster"), QStringLiteral("eigenschaften")},
                                 {QStringLiteral("name"), QStringLiteral("tabWidget")}, {QStringLiteral("text"), QString::fromUtf8(titel)}};
        const QJsonObject a = fklient.befehl(reiter);
        // EXPECT lets the remaining pages be visited after one fails.
        EXPECT_TRUE(a.value(QStringLiteral("ok")).toBool()) << titel << ": " << a.value(QStringLiteral("fehler")).toString().toStdString();
    }
    fklient.befehl(fenster);

    // MultilineOption lets ^ and $ match at each line; without it they would apply to the output
    // as a whole.
    const QRegularExpression abgewiesen(QStringLiteral("^O2 .*nicht erlaubt, key: .*$"), QRegularExpression::MultilineOption);
    QStringList zeilen;
    for (auto it = abgewiesen.globalMatch(ausgabe()); it.hasNext();) zeilen << it.next().captured(0);
    EXPECT_TRUE(zeilen.isEmpty()) << zeilen.join(QLatin1Char('\n')).toStdString();

    // The server read the user's list.
    const QString serverlog =
        QString::fromStdString(orvesta::test::lese_datei((daten() + QStringLiteral("/server/kora_server.log")).toStdString()));
    // The full path is part of the text sought, so a list read from another folder does not pass.
    EXPECT_TRUE(serverlog.contains(QStringLiteral("Netzbetreiber: ") + liste)) << serverlog.toStdString();
}

}  // namespace
