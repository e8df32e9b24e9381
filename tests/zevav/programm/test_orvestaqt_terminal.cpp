// The real programs on a user's terminal: kora_server on a set-up data folder
// (loopback) and OrvestaQt pointed at it, each started with its own main.
// Standard output carries only what the programs are meant to say there:
// the version lines and the server's console messages; no debug lines and
// no refused reads of server-only settings.
#include "tests/support/testhilfen.h"
#include "tests/zevav/programm/fernsteuerung/fernsteuerung_klient.h"
#include "zevav/app/programm_ersteinrichtung.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

QString bin_ordner() { return QFileInfo(QStringLiteral(ORVESTAQT_PROGRAMM)).absolutePath(); }

// Reads what the process wrote until the pattern matched, the process ended
// or the time ran out.
QString lies_bis(QProcess& p, const QRegularExpression& muster, int ms)
{
    QString text;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms && !muster.match(text).hasMatch() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(200);
        text += QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    text += QString::fromLocal8Bit(p.readAllStandardOutput());
    return text;
}

void beende(QProcess& p)
{
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(10000);
    }
}

// Lines of a program's standard output that none of the allowed patterns
// covers.
QStringList fremde_zeilen(const QString& ausgabe, const QList<QRegularExpression>& erlaubt)
{
    QStringList fremd;
    for (QString zeile : ausgabe.split(QLatin1Char('\n'))) {
        zeile.remove(QLatin1Char('\r'));
        if (zeile.trimmed().isEmpty()) continue;
        bool ok = false;
        for (const QRegularExpression& m : erlaubt) ok = ok || m.match(zeile).hasMatch();
        if (!ok) fremd << zeile;
    }
    return fremd;
}

class OrvestaQtTerminal : public orvesta::test::ImTempVerzeichnis {
protected:
    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("XDG_DATA_HOME"), fverz.qpfad(QStringLiteral("daten")));
        u.insert(QStringLiteral("XDG_CONFIG_HOME"), fverz.qpfad(QStringLiteral("konfiguration")));
        u.insert(QStringLiteral("HOME"), fverz.qpfad());
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        u.insert(QStringLiteral("ORVESTA_ADMIN_PASSWORD"), QStringLiteral("Erst-Kennwort-42"));
        return u;
    }
    SDatenordner ordner() const { return SDatenordner{fverz.qpfad(QStringLiteral("daten/orvesta"))}; }
    // Output through a pipe would sit in the C library's buffer when the
    // program is ended: stdbuf lets every line through at once.
    void starte(QProcess& p, const QString& programm, const QStringList& argumente, const QString& ordner,
                const QProcessEnvironment& u)
    {
        p.setProcessEnvironment(u);
        p.setWorkingDirectory(ordner);
#if defined(__SANITIZE_ADDRESS__)
        // stdbuf preloads its library before the sanitizer's runtime, which
        // the sanitizer refuses; the programs flush their lines themselves.
        const QString stdbuf;
#else
        const QString stdbuf = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
#endif
        if (stdbuf.isEmpty())
            p.start(programm, argumente);
        else
            p.start(stdbuf, QStringList{QStringLiteral("-o0"), QStringLiteral("-e0"), programm} + argumente);
        ASSERT_TRUE(p.waitForStarted(10000)) << programm.toStdString();
    }
    void starte(QProcess& p, const QString& programm, const QStringList& argumente, const QString& ordner)
    {
        starte(p, programm, argumente, ordner, umgebung());
    }
    // The first set-up of the data folder, as the start script does it.
    void richte_ein()
    {
        QProcess einrichtung;
        einrichtung.setProcessEnvironment(umgebung());
        einrichtung.setWorkingDirectory(fverz.qpfad());
        einrichtung.start(bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {ordner().ordner});
        ASSERT_TRUE(einrichtung.waitForFinished(180000));
        ASSERT_EQ(einrichtung.exitCode(), 0) << einrichtung.readAllStandardError().toStdString();
    }
    // kora_server in its folder until it serves, and the desktop's address
    // of it; its output so far.
    QString starte_server(QProcess& server)
    {
        starte(server, bin_ordner() + QStringLiteral("/kora_server"), {QStringLiteral("-console")}, ordner().server());
        const QRegularExpression bereit(QStringLiteral("gRPC-Server bereit auf 127\\.0\\.0\\.1:(\\d+)\n"));
        const QString ausgabe = lies_bis(server, bereit, 120000);
        const QRegularExpressionMatch treffer = bereit.match(ausgabe);
        EXPECT_TRUE(treffer.hasMatch()) << ausgabe.toStdString() << server.readAllStandardError().toStdString();
        if (treffer.hasMatch()) EXPECT_TRUE(schreibe_serveradresse(ordner(), treffer.captured(1).toUInt()).isEmpty());
        return ausgabe;
    }
};

TEST_F(OrvestaQtTerminal, ServerUndDesktopBisZurAnmeldungOhneFremdeZeilen)
{
    ASSERT_NO_FATAL_FAILURE(richte_ein());
    QProcess server;
    QString serverausgabe = starte_server(server);
    ASSERT_FALSE(HasFailure());

    // The desktop starts, connects and waits at its login dialog; nothing
    // answers it, so after a while it is ended.
    QProcess desktop;
    starte(desktop, QStringLiteral(ORVESTAQT_PROGRAMM), {}, ordner().desktop());
    const QString desktopausgabe =
        lies_bis(desktop, QRegularExpression(QStringLiteral("(?!)")), 20000);
    const bool lief_noch = desktop.state() != QProcess::NotRunning;
    beende(desktop);
    const QString desktopfehler = QString::fromLocal8Bit(desktop.readAllStandardError());
    EXPECT_TRUE(lief_noch) << "OrvestaQt endete vor der Anmeldung:\n"
                           << desktopausgabe.toStdString() << desktopfehler.toStdString();

    beende(server);
    serverausgabe += QString::fromLocal8Bit(server.readAllStandardOutput());

    const QList<QRegularExpression> desktop_erlaubt = {
        QRegularExpression(QStringLiteral("^Orvesta 64bit Version \\S+ vom \\S+ Qt[0-9.]+ \\(64 Bit\\)$")),
    };
    const QStringList fremd_desktop = fremde_zeilen(desktopausgabe, desktop_erlaubt);
    EXPECT_TRUE(fremd_desktop.isEmpty()) << "OrvestaQt:\n  " << fremd_desktop.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_FALSE(desktopausgabe.contains(QStringLiteral("nicht erlaubt"))) << desktopausgabe.toStdString();

    const QList<QRegularExpression> server_erlaubt = {
        QRegularExpression(QStringLiteral("^kora_server")),
        QRegularExpression(QStringLiteral("^Steuerdatei '[^']+' eingelesen$")),
        QRegularExpression(QStringLiteral("^gRPC-Server bereit auf 127\\.0\\.0\\.1:\\d+$")),
        QRegularExpression(QStringLiteral("^Server beendet")),
    };
    const QStringList fremd_server = fremde_zeilen(serverausgabe, server_erlaubt);
    EXPECT_TRUE(fremd_server.isEmpty()) << "kora_server:\n  " << fremd_server.join(QStringLiteral("\n  ")).toStdString();
}

// Logged in through the test-only remote control: after a while in the main
// window and the settings dialog's pages the desktop has refused no read of
// a setting. The set-up entered the own operator into the user's list,
// which the server reads; the installation is not written.
TEST_F(OrvestaQtTerminal, NachDerAnmeldungKeineAbgewiesenenEinstellungen)
{
    const QString installation = QDir(bin_ordner() + QStringLiteral("/../share/orvesta")).absolutePath();
    const QString ausgeliefert = installation + QStringLiteral("/support/vdn_netzbetreiber.inf");
    ASSERT_TRUE(QFileInfo::exists(ausgeliefert)) << ausgeliefert.toStdString();
    const std::string ausgeliefert_inhalt = orvesta::test::lese_datei(ausgeliefert.toStdString());
    const QDateTime ausgeliefert_zeit = QFileInfo(ausgeliefert).lastModified();
    const bool war_im_stamm = QFileInfo::exists(installation + QStringLiteral("/vdn_netzbetreiber.inf"));

    ASSERT_NO_FATAL_FAILURE(richte_ein());
    const QString liste = ordner().betreiberliste();
    const std::string listeninhalt = orvesta::test::lese_datei(liste.toStdString());
    EXPECT_EQ(listeninhalt.rfind(ausgeliefert_inhalt, 0), 0u);
    EXPECT_NE(listeninhalt.find("0001;;Eigener Netzbetreiber\n"), std::string::npos) << listeninhalt;
    EXPECT_EQ(orvesta::test::lese_datei(ausgeliefert.toStdString()), ausgeliefert_inhalt);
    EXPECT_EQ(QFileInfo(ausgeliefert).lastModified(), ausgeliefert_zeit);
    EXPECT_EQ(QFileInfo::exists(installation + QStringLiteral("/vdn_netzbetreiber.inf")), war_im_stamm);

    QProcess server;
    starte_server(server);
    ASSERT_FALSE(HasFailure());

    const QString steuerordner = fverz.qpfad(QStringLiteral("fern"));
    ASSERT_TRUE(QDir().mkpath(steuerordner));
    ASSERT_TRUE(QFile::setPermissions(steuerordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString socket = steuerordner + QStringLiteral("/s");
    QProcessEnvironment u = umgebung();
    u.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORVESTA_FERNSTEUERUNG_PLUGINS));
    u.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvestafernsteuerung"));
    u.insert(QStringLiteral("ORVESTA_FERNSTEUERUNG"), socket);
    QProcess desktop;
    starte(desktop, QStringLiteral(ORVESTAQT_PROGRAMM), {}, ordner().desktop(), u);
    orvesta::test::CFernsteuerungKlient klient;
    ASSERT_TRUE(klient.verbinde(socket, 120000, [&desktop] { return desktop.state() == QProcess::Running; }));

    const auto hat_fenster = [](const QJsonObject& a, const QString& name) {
        for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray())
            if (f.toObject().value(QStringLiteral("name")).toString() == name ||
                f.toObject().value(QStringLiteral("klasse")).toString() == name)
                return true;
        return false;
    };
    const QJsonObject fenster{{QStringLiteral("befehl"), QStringLiteral("fenster")}};
    const auto warte_auf = [&](const QString& name, int ms) {
        return hat_fenster(klient.warte(fenster, [&](const QJsonObject& a) { return hat_fenster(a, name); }, ms), name);
    };
    const auto befehl = [&](const char* name, QJsonObject b) {
        b.insert(QStringLiteral("befehl"), QString::fromLatin1(name));
        const QJsonObject a = klient.befehl(b);
        EXPECT_TRUE(a.value(QStringLiteral("ok")).toBool()) << name << ": " << a.value(QStringLiteral("fehler")).toString().toStdString();
    };
    ASSERT_TRUE(warte_auf(QStringLiteral("pass"), 60000));
    befehl("setze_text", {{QStringLiteral("fenster"), QStringLiteral("pass")}, {QStringLiteral("name"), QStringLiteral("ePass")},
                          {QStringLiteral("text"), umgebung().value(QStringLiteral("ORVESTA_ADMIN_PASSWORD"))}});
    befehl("klicke", {{QStringLiteral("fenster"), QStringLiteral("pass")}, {QStringLiteral("name"), QStringLiteral("bNNOk")}});
    const QJsonObject frei = klient.warte(
        fenster,
        [&](const QJsonObject& a) {
            return a.value(QStringLiteral("modal")).toString().isEmpty() && hat_fenster(a, QStringLiteral("OrvestaQtMainWindow"));
        },
        120000);
    ASSERT_TRUE(frei.value(QStringLiteral("modal")).toString().isEmpty() && hat_fenster(frei, QStringLiteral("OrvestaQtMainWindow")));
    // The start-up job and timers run; then the settings dialog, page by page.
    QThread::sleep(3);
    // Given once the start-up load's modal dialog has closed.
    klient.warte({{QStringLiteral("befehl"), QStringLiteral("menue")}, {QStringLiteral("pfad"), QStringLiteral("Datei/Eigenschaften")}},
                 [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 60000);
    ASSERT_TRUE(warte_auf(QStringLiteral("eigenschaften"), 30000));
    for (const char* titel : {"Allgemein", "Mittelspannung", "Datenbank", "Export", "Import", "Verschiedenes"})
        befehl("reiter", {{QStringLiteral("fenster"), QStringLiteral("eigenschaften")}, {QStringLiteral("name"), QStringLiteral("tabWidget")},
                          {QStringLiteral("text"), QString::fromUtf8(titel)}});
    klient.befehl(fenster);
    beende(desktop);
    const QString desktopausgabe = QString::fromLocal8Bit(desktop.readAllStandardOutput());
    const QRegularExpression abgewiesen(QStringLiteral("^O2 .*nicht erlaubt, key: .*$"), QRegularExpression::MultilineOption);
    QStringList zeilen;
    for (auto it = abgewiesen.globalMatch(desktopausgabe); it.hasNext();) zeilen << it.next().captured(0);
    EXPECT_TRUE(zeilen.isEmpty()) << zeilen.join(QLatin1Char('\n')).toStdString();

    // The server read the user's list.
    beende(server);
    const QString serverlog =
        QString::fromStdString(orvesta::test::lese_datei((ordner().server() + QStringLiteral("/kora_server.log")).toStdString()));
    EXPECT_TRUE(serverlog.contains(QStringLiteral("Netzbetreiber: ") + liste)) << serverlog.toStdString();
}

}  // namespace
