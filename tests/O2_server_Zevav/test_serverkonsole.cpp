// The server's debug log and console helpers.
#include "O2_server_Zevav/serverkonsole.h"

#include "foundation/steuer/cqcat.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <string>
#include <thread>
#include <vector>

namespace {


class DbgLog : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        schliesse_dbg_log();
        setze_konsolen_echo(false);
    }
    static void melde(QtMsgType typ, const QString& text)
    {
        const QMessageLogContext kontext;
        schreibe_dbg_log(typ, kontext, text);
    }
    std::string log() const { return orvesta::test::lese_datei(fverz.pfad("o2_dbg_log.txt")); }
};

TEST_F(DbgLog, ErsteMeldungLeertDieDateiUndOeffnetSie)
{
    orvesta::test::schreibe_datei(fverz.pfad("o2_dbg_log.txt"), "alter Inhalt\n");
    melde(QtDebugMsg, QStringLiteral("erste"));
    const std::string text = log();
    EXPECT_EQ(text.find("alter Inhalt"), std::string::npos);
    const QRegularExpression form(QStringLiteral(
        "^\\r\\n\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[%1\\] --- LOG OPENED ---"
        "\\r\\n\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[%1\\] DEBUG: erste\\r\\n$")
                                      .arg(QCoreApplication::applicationPid()));
    EXPECT_TRUE(form.match(QString::fromStdString(text)).hasMatch()) << text;
}

TEST_F(DbgLog, PraefixNachMeldungsart)
{
    struct Fall {
        QtMsgType typ;
        const char* zeilenende;
    };
    const Fall faelle[] = {{QtDebugMsg, "] DEBUG: m0\r\n"},
                           {QtWarningMsg, "] WARNING: m1\r\n"},
                           {QtCriticalMsg, "] CRITICAL: m2\r\n"},
                           {QtInfoMsg, "] m3\r\n"}};
    int i = 0;
    for (const Fall& f : faelle) melde(f.typ, QStringLiteral("m%1").arg(i++));
    const std::string text = log();
    for (const Fall& f : faelle) EXPECT_NE(text.find(f.zeilenende), std::string::npos) << f.zeilenende;
}

TEST_F(DbgLog, SchliessenUndWiederOeffnen)
{
    melde(QtInfoMsg, QStringLiteral("vorher"));
    schliesse_dbg_log();
    std::string text = log();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\r\\n\\d\\d:\\d\\d:\\d\\d\\.\\d{3} --- LOG CLOSED ---\\n\\n$"))
                    .match(QString::fromStdString(text))
                    .hasMatch())
        << text;
    schliesse_dbg_log();
    EXPECT_EQ(log(), text);
    melde(QtInfoMsg, QStringLiteral("nachher"));
    text = log();
    EXPECT_EQ(text.find("vorher"), std::string::npos);
    EXPECT_NE(text.find("nachher"), std::string::npos);
}

TEST_F(DbgLog, KonsolenEchoNurWennEingeschaltet)
{
    testing::internal::CaptureStdout();
    melde(QtDebugMsg, QStringLiteral("still"));
    setze_konsolen_echo(true);
    melde(QtWarningMsg, QString::fromUtf8("laut Größe"));
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ausgabe, "laut Größe\n");
    EXPECT_NE(log().find("still"), std::string::npos);
}

// A console stays quiet of debug messages unless debug output is on; every
// message still reaches the file.
TEST_F(DbgLog, KonsolenEchoOhneDebugMeldungenAusserMitDebugAusgabe)
{
    const bool vorher = ist_debug_ausgabe();
    const struct {
        QtMsgType typ;
        bool debug_ausgabe;
        const char* echo;
    } faelle[] = {{QtDebugMsg, false, ""},
                  {QtDebugMsg, true, "m\n"},
                  {QtInfoMsg, false, "m\n"},
                  {QtWarningMsg, false, "m\n"},
                  {QtCriticalMsg, false, "m\n"}};
    setze_konsolen_echo(true);
    for (const auto& f : faelle) {
        setze_debug_ausgabe(f.debug_ausgabe);
        testing::internal::CaptureStdout();
        melde(f.typ, QStringLiteral("m"));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), f.echo) << f.typ << " " << f.debug_ausgabe;
    }
    setze_debug_ausgabe(vorher);
    const std::string text = log();
    size_t anzahl = 0;
    for (size_t i = text.find(" m\r\n"); i != std::string::npos; i = text.find(" m\r\n", i + 1)) ++anzahl;
    EXPECT_EQ(anzahl, 5u) << text;
}

TEST_F(DbgLog, ZweiThreadsSchreibenGanzeZeilen)
{
    const int anzahl = 200;
    auto schreiber = [](char zeichen) {
        for (int i = 0; i < anzahl; ++i) melde(QtDebugMsg, QString(40, QLatin1Char(zeichen)));
    };
    std::thread a(schreiber, 'a');
    std::thread b(schreiber, 'b');
    a.join();
    b.join();
    const std::vector<std::string> zeilen = orvesta::test::lese_zeilen(fverz.pfad("o2_dbg_log.txt"));
    int gezaehlt = 0;
    const QRegularExpression ganz(QStringLiteral("^\\S+ \\S+ \\[\\d+\\] DEBUG: (a{40}|b{40})$"));
    for (const std::string& z : zeilen) {
        if (z.empty() || z.find("LOG OPENED") != std::string::npos) continue;
        EXPECT_TRUE(ganz.match(QString::fromStdString(z)).hasMatch()) << z;
        ++gezaehlt;
    }
    EXPECT_EQ(gezaehlt, 2 * anzahl);
}

TEST_F(DbgLog, FatalSchliesstDasLogUndEndetMitEins)
{
    testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT(melde(QtFatalMsg, QStringLiteral("aus")), testing::ExitedWithCode(1), "");
    const std::string text = log();
    const size_t fatal = text.find("] FATAL: aus\r\n");
    ASSERT_NE(fatal, std::string::npos) << text;
    EXPECT_NE(text.find("--- LOG CLOSED ---\n\n", fatal), std::string::npos) << text;
}

TEST(Konsole, FehlerausgabeAufStderr)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    fehler_ausgabe(QStringLiteral("falsch"));
    konsole_meldung(QStringLiteral("richtig"));
    konsole_meldung(3, QStringLiteral("auch"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "richtig\nauch\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "falsch\n");
}

}  // namespace
