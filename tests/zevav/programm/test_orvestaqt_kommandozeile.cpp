// OrvestaQt as a process: the version run, the console banner and the
// refused registration options, each with its output and exit code.
#include "tests/support/testhilfen.h"
#include "tests/zevav/programm/prozesslauf.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

using orvesta::test::SLauf;

// Runs the desktop program once per case, with up to 60 seconds for it, and hands back exit code,
// standard output and standard error. The tests compare standard output character for character,
// so carriage returns and line feeds count. Home and configuration point into the test's temporary
// directory, which keeps the user's own settings out of the result.
SLauf starte(const QStringList& argumente, const QString& ordner)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("HOME"), ordner);
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner + QStringLiteral("/config"));
    return orvesta::test::starte_prozess(QStringLiteral(ORVESTAQT_PROGRAMM), argumente, umgebung, ordner, 60000);
}

// The Qt number is taken from the library this test runs with, so the program must run with the
// same one; version and date are fixed text.
QString versionszeile()
{
    return QStringLiteral("Orvesta 64bit Version BETA vom 11.07.2025 Qt%1 (64 Bit)").arg(QLatin1String(qVersion()));
}

class OrvestaQtKommandozeile : public orvesta::test::ImTempVerzeichnis {};

TEST_F(OrvestaQtKommandozeile, KonsoleUndVersion)
{
    const SLauf lauf = starte({QStringLiteral("-cons"), QStringLiteral("-version")}, fverz.qpfad());
    EXPECT_EQ(lauf.exitcode, 0) << lauf.fehler.toStdString();
    // With the console the line appears twice, joined by line feed and carriage return; without
    // it, once after a carriage return.
    EXPECT_EQ(lauf.ausgabe, versionszeile() + QStringLiteral("\n\r") + versionszeile() + QStringLiteral("\n"));
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("\nOrvesta Console\n"))) << lauf.fehler.toStdString();
}

TEST_F(OrvestaQtKommandozeile, VersionAllein)
{
    // The second spelling shows that case does not matter.
    for (const char* option : {"-version", "-VERSION"}) {
        const SLauf lauf = starte({QString::fromLatin1(option), QStringLiteral("-gas")}, fverz.qpfad());
        EXPECT_EQ(lauf.exitcode, 0) << option;
        EXPECT_EQ(lauf.ausgabe, QStringLiteral("\r") + versionszeile() + QStringLiteral("\n")) << option;
        EXPECT_FALSE(lauf.fehler.contains(QStringLiteral("Orvesta Console"))) << option;
    }
}

TEST_F(OrvestaQtKommandozeile, RegistrierungWirdAbgelehnt)
{
    for (const char* option : {"/REGSERVER", "/unregserver"}) {
        // The refusal wins although -version comes first, and echoes the option as typed.
        const SLauf lauf = starte({QStringLiteral("-version"), QString::fromLatin1(option)}, fverz.qpfad());
        EXPECT_EQ(lauf.exitcode, 0) << option;
        EXPECT_EQ(lauf.ausgabe, QStringLiteral("Orvesta - Called with Option >%1<\n Program termineted !\n")
                                    .arg(QString::fromLatin1(option)));
    }
}

}  // namespace
