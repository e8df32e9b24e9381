// Command line, control file, support folder and service form of the
// server's start.
#include "O2_server_Zevav/serverkonfiguration.h"

#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <string>
#include <vector>

namespace {

QStringList argumente(const std::vector<const char*>& liste)
{
    QStringList a{QStringLiteral("/opt/orvesta/bin/kora_server")};
    for (const char* s : liste) a << QString::fromUtf8(s);
    return a;
}

TEST(Kommandozeile, OptionenInJederReihenfolge)
{
    struct Fall {
        std::vector<const char*> args;
        bool konsole, installieren, ausfuehren, mit_konsole;
    };
    const std::vector<Fall> faelle = {
        {{}, false, false, false, false},
        {{"-console"}, true, false, false, true},
        {{"-exec"}, false, false, true, true},
        {{"-e"}, false, false, true, true},
        {{"-install", "-console"}, true, true, false, true},
        {{"-console", "-i"}, true, true, false, true},
        {{"-unbekannt"}, false, false, false, false},
        {{"-Console"}, false, false, false, false},
        // "-n" takes the next argument as its value, even an option.
        {{"-n", "-console"}, false, false, false, false},
        {{"-n", "wert", "-console"}, true, false, false, true},
        {{"-console", "-n"}, true, false, false, true},
    };
    for (const Fall& f : faelle) {
        const SKommandozeile k = lies_kommandozeile(argumente(f.args));
        const QString text = argumente(f.args).join(' ');
        EXPECT_EQ(k.konsole, f.konsole) << text.toStdString();
        EXPECT_EQ(k.installieren, f.installieren) << text.toStdString();
        EXPECT_EQ(k.ausfuehren, f.ausfuehren) << text.toStdString();
        EXPECT_EQ(k.mit_konsole(), f.mit_konsole) << text.toStdString();
        EXPECT_TRUE(k.testsession.isEmpty());
    }
}

TEST(Kommandozeile, TestsessionNurMitUuid)
{
    const char* uuid = "5f0c3a52-8a1e-4a55-9d5e-3f1c2b7a9e01";
    SKommandozeile k = lies_kommandozeile(argumente({"-console", "-testsession", uuid}));
    EXPECT_EQ(k.testsession, QString::fromLatin1(uuid));
    EXPECT_TRUE(k.fehler.isEmpty());
    EXPECT_TRUE(k.konsole);

    k = lies_kommandozeile(argumente({"-testsession", "{5f0c3a52-8a1e-4a55-9d5e-3f1c2b7a9e01}"}));
    EXPECT_TRUE(k.fehler.isEmpty());
    k = lies_kommandozeile(argumente({"-testsession", "5F0C3A528A1E4A559D5E3F1C2B7A9E01"}));
    EXPECT_EQ(k.testsession, QStringLiteral("5F0C3A528A1E4A559D5E3F1C2B7A9E01"));

    for (auto args : {argumente({"-testsession", "geheim"}), argumente({"-testsession"}),
                      argumente({"-testsession", "5f0c3a528a1e4a559d5e3f1c2b7a9e0"}),
                      argumente({"-testsession", "-console"})}) {
        k = lies_kommandozeile(args);
        EXPECT_TRUE(k.testsession.isEmpty()) << args.join(' ').toStdString();
        EXPECT_FALSE(k.fehler.isEmpty()) << args.join(' ').toStdString();
        EXPECT_FALSE(k.konsole);
    }
}

TEST(Kommandozeile, ServernameAusDemProgrammnamen)
{
    EXPECT_EQ(gib_basisname(QStringLiteral("/opt/srv/serverA.exe")), QStringLiteral("serverA"));
    EXPECT_EQ(gib_basisname(QStringLiteral("C:\\srv\\serverA.test.exe")), QStringLiteral("serverA"));
    EXPECT_EQ(gib_basisname(QStringLiteral("./kora_server")), QStringLiteral("kora_server"));
    EXPECT_EQ(gib_basisname(QString()), QString());
}

TEST(Kommandozeile, Versionstext)
{
    EXPECT_TRUE(gib_server_versionstext().startsWith(QStringLiteral("Version BETA 1 vom 11.07.25 (")));
    EXPECT_TRUE(gib_server_versionstext().endsWith(QLatin1Char(')')));
}

// A server in a temporary folder: the program folder "prog/bin" with the
// support folder where the case puts it, the control file in the working
// folder.
class ServerKonfiguration : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falte_werte = gib_serverwerte();
        falte_wurzel = gib_orvesta_root().absolutePath();
        gib_serverwerte() = SServerWerte();
        gib_serverwerte().servername = QStringLiteral("serverA");
        QDir().mkpath(programm());
        gib_serverwerte().anwendungsverzeichnis = programm();
    }
    void TearDown() override
    {
        gib_serverwerte() = falte_werte;
        setze_orvesta_root(CQString(falte_wurzel));
    }
    QString programm() const { return fverz.qpfad(QStringLiteral("prog/bin")); }
    void lege_support_an(const QString& ordner)
    {
        QDir().mkpath(ordner);
        orvesta::test::schreibe_datei((ordner + QStringLiteral("/server_protokoll.html")).toStdString(), "<html/>");
    }
    void schreibe_steuerdatei(const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad("steuer_serverA.txt"), inhalt);
    }
    bool lies(QString* ausgabe = nullptr)
    {
        testing::internal::CaptureStdout();
        QString steuerdatei;
        const bool bereit = lese_server_konfiguration(steuerdatei);
        const std::string text = testing::internal::GetCapturedStdout();
        if (ausgabe) *ausgabe = QString::fromStdString(text);
        EXPECT_EQ(steuerdatei, QStringLiteral("steuer_serverA.txt"));
        return bereit;
    }

    SServerWerte falte_werte;
    QString falte_wurzel;
};

TEST_F(ServerKonfiguration, WerteDerSektionServer)
{
    lege_support_an(programm() + QStringLiteral("/support_ruzurovade"));
    struct Fall {
        const char* inhalt;
        int debuglevel;
        const char* webuser;
        const char* webdebug;
        const char* phpkoramode;
    };
    const Fall faelle[] = {
        {"[Server]\ndebuglevel = 3\n", 3, "webinterface", "webdebug", ""},
        {"[Server]\ndebuglevel=abc\n", 0, "webinterface", "webdebug", ""},
        {"[Server]\n! webuser=kommentar\nwebuser=x ! Notiz\n", 0, "x", "webdebug", ""},
        {"[Server]\nwebuser=a\nwebuser=b\n", 0, "b", "webdebug", ""},
        {"[Server]\nwebuser ohne Gleichheitszeichen\nwebdebug=\"in Anf\\!uehrung\" \r\n", 0, "webinterface",
         "in Anf!uehrung", ""},
        {"[Server]\n\t phpkoramode\t=\t2 = weiter\n", 0, "webinterface", "webdebug", "2"},
        {"[Server]\nWebuser=gross\n", 0, "webinterface", "webdebug", ""},
        // Only the server's own section counts; the rest is the settings'.
        {"[Orvesta]\nwebuser=fremd\n[Server]\ndebuglevel=1\n[Privat]\ndebuglevel=7\n", 1, "webinterface",
         "webdebug", ""},
        {"debuglevel=5\n", 0, "webinterface", "webdebug", ""},
    };
    for (const Fall& f : faelle) {
        gib_serverwerte().debuglevel = 42;
        gib_serverwerte().webuser = QStringLiteral("webinterface");
        gib_serverwerte().webdebug = QStringLiteral("webdebug");
        gib_serverwerte().phpkoramode.clear();
        schreibe_steuerdatei(f.inhalt);
        QString ausgabe;
        EXPECT_TRUE(lies(&ausgabe)) << f.inhalt;
        EXPECT_EQ(ausgabe, QStringLiteral("Steuerdatei 'steuer_serverA.txt' eingelesen\n"));
        const SServerWerte& w = gib_serverwerte();
        EXPECT_EQ(w.debuglevel, f.debuglevel) << f.inhalt;
        EXPECT_EQ(w.webuser, QString::fromUtf8(f.webuser)) << f.inhalt;
        EXPECT_EQ(w.webdebug, QString::fromUtf8(f.webdebug)) << f.inhalt;
        EXPECT_EQ(w.phpkoramode, QString::fromUtf8(f.phpkoramode)) << f.inhalt;
    }
}

TEST_F(ServerKonfiguration, OhneSteuerdateiStartetDerServerNicht)
{
    lege_support_an(programm() + QStringLiteral("/support_ruzurovade"));
    gib_serverwerte().debuglevel = 4;
    QString ausgabe;
    EXPECT_FALSE(lies(&ausgabe));
    EXPECT_EQ(ausgabe, QStringLiteral("Steuerdatei 'steuer_serverA.txt' im Arbeitsverzeichnis '%1' nicht gefunden !\n")
                           .arg(QDir::currentPath()));
    EXPECT_EQ(gib_serverwerte().debuglevel, 0);
    EXPECT_EQ(gib_serverwerte().webuser, QStringLiteral("webinterface"));
}

TEST_F(ServerKonfiguration, OhneAnwendungsverzeichnisStartetDerServerNicht)
{
    schreibe_steuerdatei("[Server]\n");
    gib_serverwerte().anwendungsverzeichnis.clear();
    EXPECT_FALSE(lies());
}

TEST_F(ServerKonfiguration, SupportordnerNebenDemProgramm)
{
    schreibe_steuerdatei("[Server]\n");
    lege_support_an(programm() + QStringLiteral("/support_ruzurovade"));
    // The program's folder holds the shared support files too: it is the root.
    QDir().mkpath(programm() + QStringLiteral("/support"));
    EXPECT_TRUE(lies());
    EXPECT_EQ(gib_serverwerte().anwendungsverzeichnis, programm());
    EXPECT_EQ(gib_serverwerte().supportordner, programm() + QStringLiteral("/support_ruzurovade/"));
    EXPECT_EQ(gib_orvesta_root().absolutePath(), programm());
}

TEST_F(ServerKonfiguration, SupportordnerEineEbeneHoeher)
{
    schreibe_steuerdatei("[Server]\n");
    lege_support_an(fverz.qpfad(QStringLiteral("prog/runtime/support_ruzurovade")));
    const QString wurzel = gib_orvesta_root().absolutePath();
    EXPECT_TRUE(lies());
    EXPECT_EQ(gib_serverwerte().anwendungsverzeichnis, fverz.qpfad(QStringLiteral("prog")));
    EXPECT_EQ(gib_serverwerte().supportordner, fverz.qpfad(QStringLiteral("prog/runtime/support_ruzurovade/")));
    // ../OrvestaQt/ holds no support files: the shared root stays.
    EXPECT_EQ(gib_orvesta_root().absolutePath(), wurzel);
}

TEST_F(ServerKonfiguration, SupportordnerDerInstallation)
{
    schreibe_steuerdatei("[Server]\n");
    lege_support_an(fverz.qpfad(QStringLiteral("prog/share/orvesta/support_ruzurovade")));
    QDir().mkpath(fverz.qpfad(QStringLiteral("prog/share/orvesta/support")));
    EXPECT_TRUE(lies());
    EXPECT_EQ(gib_serverwerte().anwendungsverzeichnis, programm());
    EXPECT_EQ(gib_serverwerte().supportordner,
              fverz.qpfad(QStringLiteral("prog/share/orvesta/support_ruzurovade/")));
    EXPECT_EQ(gib_orvesta_root().absolutePath(), fverz.qpfad(QStringLiteral("prog/share/orvesta")));
}

TEST_F(ServerKonfiguration, OhneSupportordnerStartetDerServerNicht)
{
    schreibe_steuerdatei("[Server]\n");
    // A folder without the protocol page does not count.
    QDir().mkpath(programm() + QStringLiteral("/support_ruzurovade"));
    QString ausgabe;
    EXPECT_FALSE(lies(&ausgabe));
    EXPECT_TRUE(ausgabe.endsWith(
        QStringLiteral("KORA-Support-Verzeichnis '%1' nicht gefunden\n")
            .arg(fverz.qpfad(QStringLiteral("prog/runtime/support_ruzurovade/")))))
        << ausgabe.toStdString();
    EXPECT_EQ(gib_serverwerte().anwendungsverzeichnis, fverz.qpfad(QStringLiteral("prog")));
}

TEST_F(ServerKonfiguration, InstallationSchreibtEinstellungenUndUnit)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, fverz.qpfad(QStringLiteral("xdg")));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(konfiguriere_service(QStringLiteral("serverA"), fverz.qpfad(QStringLiteral("units"))));
    const QString ausgabe = QString::fromStdString(testing::internal::GetCapturedStdout());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("/etc/xdg"));

    const QStringList zeilen = ausgabe.split('\n');
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], QStringLiteral("Konfiguration des Service"));
    EXPECT_EQ(zeilen[1], QStringLiteral("\tServicename\t\t: serverA"));
    EXPECT_EQ(zeilen[2], QStringLiteral("\tArbeitsverzeichnis\t: %1").arg(QDir::currentPath()));
    EXPECT_EQ(zeilen[3], QStringLiteral("\tAnwendungsverzeichnis\t: %1").arg(programm()));

    QSettings registry(fverz.qpfad(QStringLiteral("xdg/ZEL GmbH/serverA.ini")), QSettings::IniFormat);
    EXPECT_EQ(registry.value(QStringLiteral("application_root")).toString(), programm());
    EXPECT_EQ(registry.value(QStringLiteral("arbeitsverzeichnis")).toString(), QDir::currentPath());

    const std::string unit = orvesta::test::lese_datei(fverz.pfad("units/serverA.service"));
    EXPECT_NE(unit.find("\nExecStart=" + QCoreApplication::applicationFilePath().toStdString() + " -console\n"),
              std::string::npos)
        << unit;
    EXPECT_NE(unit.find("\nWorkingDirectory=" + QDir::currentPath().toStdString() + "\n"), std::string::npos);
}

TEST(ServiceUnit, PfadeMitLeerzeichenInAnfuehrung)
{
    const QString unit = gib_systemd_unit(QStringLiteral("s"), QStringLiteral("/opt/mein server/kora"),
                                          QStringLiteral("/srv/daten"));
    EXPECT_TRUE(unit.contains(QStringLiteral("\nExecStart=\"/opt/mein server/kora\" -console\n")));
    EXPECT_TRUE(unit.contains(QStringLiteral("\nWorkingDirectory=/srv/daten\n")));
    EXPECT_TRUE(unit.contains(QStringLiteral("\nKillSignal=SIGTERM\n")));
}

}  // namespace
