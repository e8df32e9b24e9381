#include "foundation/gui/coutlook_interface.h"
#include "foundation/steuer/verzeichnisse.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_zeilen;
using orvesta::test::schreibe_datei;

namespace {
// Records its arguments one per line in args.txt, copies antwort.txt to the
// file after "-back" (or removes it with loeschen.txt present) and sleeps
// as long as schlaf.txt says.
const char* const FALSCHER_MAILER = R"(#!/bin/sh
d=$(dirname "$0")
: > "$d/args.txt"
for a in "$@"; do printf '%s\n' "$a" >> "$d/args.txt"; done
back=""
while [ $# -gt 0 ]; do
  if [ "$1" = "-back" ]; then shift; back="$1"; fi
  shift
done
if [ -n "$back" ]; then
  if [ -f "$d/loeschen.txt" ]; then rm -f "$back"; else cat "$d/antwort.txt" > "$back"; fi
fi
if [ -f "$d/schlaf.txt" ]; then sleep $(cat "$d/schlaf.txt"); fi
exit 0
)";
}  // namespace

class MailerTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        setze_orvesta_root(fverz.qpfad());
        schreibe_datei(fverz.pfad("MailBridge"), FALSCHER_MAILER);
        QFile::setPermissions(fverz.qpfad("MailBridge"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        schreibe_datei(fverz.pfad("antwort.txt"), "");
    }
    void TearDown() override
    {
        setze_orvesta_root(QString());
        ImTempVerzeichnis::TearDown();
    }
    std::vector<std::string> argumente() { return lese_zeilen(fverz.pfad("args.txt")); }
};

TEST_F(MailerTest, ProgrammWahl)
{
    const bool x64 = QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64") ||
                     QSysInfo::currentCpuArchitecture() == QLatin1String("ia64");
    EXPECT_EQ(COutlook_Interface::gib_mailer_programm("SMTP;smtp.example.org"),
              x64 ? QStringLiteral("/RT32/MailRelay.exe") : QStringLiteral("/MailRelay.exe"));
    // The prefix counts in any case, as when the sender is stored.
    EXPECT_EQ(COutlook_Interface::gib_mailer_programm("smtp;klein"),
              x64 ? QStringLiteral("/RT32/MailRelay.exe") : QStringLiteral("/MailRelay.exe"));
    EXPECT_EQ(COutlook_Interface::gib_mailer_programm(""), QStringLiteral("/MailBridge.exe"));
    EXPECT_EQ(COutlook_Interface::gib_mailer_pfad(), fverz.qpfad("MailBridge"));
}

TEST_F(MailerTest, MailerNebenDemProgrammWennDieWurzelKeinenHat)
{
    QDir(fverz.qpfad()).mkpath(QStringLiteral("bin"));
    QDir(fverz.qpfad()).mkpath(QStringLiteral("share"));
    schreibe_datei(fverz.pfad("bin/MailBridge"), FALSCHER_MAILER);
    QFile::setPermissions(fverz.qpfad("bin/MailBridge"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString wurzel = fverz.qpfad("share");
    // The root's program wins; without one the program beside this one;
    // without both the root's path, which then reports the missing mailer.
    EXPECT_EQ(COutlook_Interface::waehle_mailer_pfad(fverz.qpfad(), "/MailBridge.exe", fverz.qpfad("bin")),
              fverz.qpfad("MailBridge"));
    EXPECT_EQ(COutlook_Interface::waehle_mailer_pfad(wurzel, "/RT64/MailBridge.exe", fverz.qpfad("bin")),
              fverz.qpfad("bin/MailBridge"));
    EXPECT_EQ(COutlook_Interface::waehle_mailer_pfad(wurzel, "/RT32/MailRelay.exe", fverz.qpfad("bin")),
              wurzel + "/RT32/MailRelay");
    // A file that is no program is passed over.
    schreibe_datei(fverz.pfad("share/MailBridge"), "kein Programm");
    EXPECT_EQ(COutlook_Interface::waehle_mailer_pfad(wurzel, "/MailBridge.exe", fverz.qpfad("bin")),
              fverz.qpfad("bin/MailBridge"));
}

TEST_F(MailerTest, ErgebnisdateiWirdGelesenUndGeloescht)
{
    schreibe_datei(fverz.pfad("antwort.txt"),
                   "file;C:\\tmp\\a.msg\ninf\nwarn; text \nfile;C:\\tmp\\b.msg\nFILE;x\n"
                   "file;/tmp/mit!ausruf\nunbekannt;y\n");
    COutlook_Interface oi;
    const QStringList dateien = oi.speichere_explorer_msg(fverz.qpfad("ziel"), "wurst");
    EXPECT_EQ(dateien, QStringList({"C:\\tmp\\a.msg", "C:\\tmp\\b.msg", "/tmp/mit"}));
    const auto args = argumente();
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(args[0], "-mail");
    EXPECT_EQ(args[1], "-back");
    EXPECT_NE(args[2].find("MailBridge_result_"), std::string::npos);
    EXPECT_EQ(args[2].substr(args[2].size() - 4), ".csv");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(args[2])));
    EXPECT_EQ(args[3], "-dest");
    EXPECT_EQ(args[4], fverz.pfad("ziel"));
    EXPECT_EQ(args[5], "-name");
    EXPECT_EQ(args[6], "wurst");
}

TEST_F(MailerTest, OhneZielKeinDestArgument)
{
    COutlook_Interface oi;
    oi.speichere_explorer_msg(QString(), "n");
    EXPECT_EQ(argumente().size(), 5u);
    EXPECT_TRUE(oi.speichere_anlage_msg(QString(), "a b.msg"));
    const std::vector<std::string> erwartet{"-anlage", "-name", "a b.msg"};
    EXPECT_EQ(argumente(), erwartet);
}

TEST_F(MailerTest, FehlendeErgebnisdateiGibtLeereListe)
{
    schreibe_datei(fverz.pfad("loeschen.txt"), "");
    COutlook_Interface oi;
    EXPECT_TRUE(oi.speichere_explorer_msg(fverz.qpfad(), "n").isEmpty());
}

TEST_F(MailerTest, AnlagenameNurAlsBasisname)
{
    COutlook_Interface oi;
    EXPECT_TRUE(oi.speichere_anlage_msg(fverz.qpfad("ziel"), "../../etc/x.msg"));
    const std::vector<std::string> erwartet{"-anlage", "-dest", fverz.pfad("ziel"), "-name",
                                            "x.msg"};
    EXPECT_EQ(argumente(), erwartet);
    EXPECT_TRUE(oi.speichere_anlage_msg(fverz.qpfad("ziel"), "C:\\Temp\\y.msg"));
    EXPECT_EQ(argumente().back(), "y.msg");
    QFile::remove(fverz.qpfad("args.txt"));
    EXPECT_FALSE(oi.speichere_anlage_msg(fverz.qpfad("ziel"), ".."));
    EXPECT_FALSE(oi.speichere_anlage_msg(fverz.qpfad("ziel"), ""));
    EXPECT_FALSE(QFile::exists(fverz.qpfad("args.txt")));
}

TEST_F(MailerTest, ZeitueberschreitungUndFehlenderMailer)
{
    schreibe_datei(fverz.pfad("schlaf.txt"), "3");
    COutlook_Interface oi;
    oi.setze_wartezeit(300);
    EXPECT_FALSE(oi.speichere_anlage_msg(fverz.qpfad(), "a.msg"));
    QFile::remove(fverz.qpfad("schlaf.txt"));
    QFile::remove(fverz.qpfad("MailBridge"));
    EXPECT_FALSE(oi.speichere_anlage_msg(fverz.qpfad(), "a.msg"));
    EXPECT_TRUE(oi.speichere_explorer_msg(fverz.qpfad(), "n").isEmpty());
}
