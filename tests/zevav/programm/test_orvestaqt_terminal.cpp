// The real programs on a user's terminal: kora_server on a set-up data folder
// (loopback) and OrvestaQt pointed at it, each started with its own main.
// Standard output carries only what the programs are meant to say there:
// the version lines and the server's console messages; no debug lines and
// no refused reads of server-only settings.
#include "tests/support/testhilfen.h"
#include "zevav/app/programm_ersteinrichtung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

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
    void starte(QProcess& p, const QString& programm, const QStringList& argumente, const QString& ordner)
    {
        p.setProcessEnvironment(umgebung());
        p.setWorkingDirectory(ordner);
        const QString stdbuf = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
        if (stdbuf.isEmpty())
            p.start(programm, argumente);
        else
            p.start(stdbuf, QStringList{QStringLiteral("-o0"), QStringLiteral("-e0"), programm} + argumente);
        ASSERT_TRUE(p.waitForStarted(10000)) << programm.toStdString();
    }
};

TEST_F(OrvestaQtTerminal, ServerUndDesktopBisZurAnmeldungOhneFremdeZeilen)
{
    QProcess einrichtung;
    einrichtung.setProcessEnvironment(umgebung());
    einrichtung.setWorkingDirectory(fverz.qpfad());
    einrichtung.start(bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {ordner().ordner});
    ASSERT_TRUE(einrichtung.waitForFinished(180000));
    ASSERT_EQ(einrichtung.exitCode(), 0) << einrichtung.readAllStandardError().toStdString();

    QProcess server;
    starte(server, bin_ordner() + QStringLiteral("/kora_server"), {QStringLiteral("-console")}, ordner().server());
    const QRegularExpression bereit(QStringLiteral("gRPC-Server bereit auf 127\\.0\\.0\\.1:(\\d+)\n"));
    QString serverausgabe = lies_bis(server, bereit, 120000);
    const QRegularExpressionMatch treffer = bereit.match(serverausgabe);
    ASSERT_TRUE(treffer.hasMatch()) << serverausgabe.toStdString()
                                    << server.readAllStandardError().toStdString();
    ASSERT_TRUE(schreibe_serveradresse(ordner(), treffer.captured(1).toUInt()).isEmpty());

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

}  // namespace
