// Set-up of log4cpp from the init file, the default logger and the file
// appenders' base folder.

#include "foundation/steuer/loggerkonfiguration.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>
#include <log4cpp/Configurator.hh>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

// Keeps priority and message of the events that reach the root category in memory, so that a test
// can ask for messages the configuration itself logs, even when they are written to no file the
// test knows.
class Protokoll : public log4cpp::AppenderSkeleton {
public:
    Protokoll() : log4cpp::AppenderSkeleton("LoggerProtokoll") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    // Owns the layout it is given, as log4cpp's appenders do; uses none.
    void setLayout(log4cpp::Layout* layout) override { delete layout; }
    std::vector<std::pair<int, std::string>> zeilen;
    // Matches priority and whole text exactly; a part of a message is not found. With log4cpp's
    // numbers, 600 is an info and 300 an error.
    bool enthaelt(int prioritaet, const std::string& text) const
    {
        return std::find(zeilen.begin(), zeilen.end(), std::make_pair(prioritaet, text)) != zeilen.end();
    }

protected:
    // Stores the bare message before any layout has formatted it, so comparisons do not depend on
    // a date or a pattern.
    void _append(const log4cpp::LoggingEvent& e) override { zeilen.emplace_back(e.priority, e.message); }
};

// Each test: its own working folder as home with a documents folder, the
// name "Orvesta", and afterwards the root category as it was.
class Loggerkonfiguration : public orvesta::test::ImTempVerzeichnis {
protected:
    // Saves the process-wide state before the first change to it, since TearDown can put back
    // nothing but what was stored here.
    void SetUp() override
    {
        fhome = qgetenv("HOME");
        fkonfig = qgetenv("XDG_CONFIG_HOME");
        fname = QCoreApplication::applicationName();
        fstandard = CQCat::gib_standardname();
        fdebug = ist_debug_ausgabe();

        ASSERT_TRUE(QDir().mkpath(fverz.qpfad("home/Documents")));
        ASSERT_TRUE(QDir().mkpath(fverz.qpfad("root/support")));
        ASSERT_TRUE(QDir().mkpath(fverz.qpfad("arbeit")));
        qputenv("HOME", fverz.qpfad("home").toUtf8());
        qputenv("XDG_CONFIG_HOME", fverz.qpfad("home/.config").toUtf8());
        setze_orvesta_root(CQString(fverz.qpfad("root")));
        setze_dokumente_dir(fverz.qpfad("home/Documents"));
        // The tests pass a relative init file name. With this working folder a file in "arbeit" is
        // found under it, and one in "root/support" can be found when "arbeit" has none.
        QDir::setCurrent(fverz.qpfad("arbeit"));
        QCoreApplication::setApplicationName(QStringLiteral("Orvesta"));

        log4cpp::Category& root = log4cpp::Category::getRoot();
        fprioritaet = root.getPriority();
        // The appenders present now are noted before the test's own one is added. That order makes
        // fprotokoll count as new, so TearDown takes it off again.
        for (log4cpp::Appender* a : root.getAllAppenders()) fvorher.insert(a);
        // Handed over by reference, so the category does not own it and must let go of it before
        // the fixture is destroyed.
        root.addAppender(fprotokoll);
    }

    void TearDown() override
    {
        log4cpp::Category& root = log4cpp::Category::getRoot();
        // getAllAppenders returns a set by value, so removing appenders inside the loop does not
        // disturb the iteration. What the configuration under test has added goes here too, which
        // closes its log files.
        for (log4cpp::Appender* a : root.getAllAppenders())
            if (!fvorher.count(a)) root.removeAppender(a);
        root.setPriority(fprioritaet);
        CQCat::setze_standardname(fstandard);
        QCoreApplication::setApplicationName(fname);
        setze_debug_ausgabe(fdebug);
        setze_orvesta_root(CQString());
        setze_dokumente_dir(QString());
        qputenv("HOME", fhome);
        // An empty saved value stands for a variable that was not set, as qgetenv does not tell
        // the two apart; it is therefore removed instead of being set to an empty text.
        if (fkonfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", fkonfig);
    }

    QString dokumente() const { return fverz.qpfad("home/Documents"); }
    std::string pfad(const char* name) const { return fverz.pfad(name); }

    Protokoll fprotokoll;

private:
    QByteArray fhome;
    QByteArray fkonfig;
    QString fname;
    CQString fstandard;
    bool fdebug = false;
    int fprioritaet = 0;
    // Pointers kept for comparison alone; the set owns none of the appenders.
    std::set<log4cpp::Appender*> fvorher;
};

// No init file is written, so the configuration has to fall back to its default logger. The suffix
// goes into the file name: "" gives ORVESTA.log and "_batch" gives ORVESTA_batch.log.
TEST_F(Loggerkonfiguration, OhneInitdateiDerDefaultLoggerInDenDokumenten)
{
    for (const char* suffix : {"", "_batch"}) {
        SCOPED_TRACE(suffix);
        konfiguriere_logger(QStringLiteral("log4cpp.init"), QString::fromLatin1(suffix));
        const QString datei = QStringLiteral("ORVESTA%1.log").arg(QString::fromLatin1(suffix));
        EXPECT_EQ(gib_logdatei(), dokumente() + "/" + datei);
        EXPECT_EQ(gib_appender_basisverzeichnis(), dokumente().toStdString());
        // The choice of the default logger is itself logged as an info, and fprotokoll, attached
        // since SetUp, receives it.
        EXPECT_TRUE(fprotokoll.enthaelt(
            600, ("Verwende Default-Logger '" + datei + "' im Verzeichnis eigene Dateien (" + dokumente() + ")")
                     .toStdString()));

        CQCat::gib_instanz()->info("Zeile");
        const std::string inhalt = lese_datei((dokumente() + "/" + datei).toStdString());
        // The layout has to put something with a digit before ": Zeile", and that line must be the
        // last of the file.
        EXPECT_TRUE(std::regex_search(inhalt, std::regex("\\d[^\\n]*: Zeile\\n$"))) << inhalt;
        // A percent sign in the file would mean that a conversion pattern was written out instead
        // of being replaced.
        EXPECT_EQ(inhalt.find("%"), std::string::npos);
        // The default logger's appender goes by the name "root". Taking it off lets the second
        // round start without the file of the first.
        log4cpp::Category::getRoot().removeAppender(log4cpp::Category::getRoot().getAppender("root"));
    }
}

TEST_F(Loggerkonfiguration, OhneDokumenteDasHomeVerzeichnis)
{
    // With the documents folder gone, the log file is expected directly in the home folder that
    // SetUp put into HOME.
    ASSERT_TRUE(QDir(dokumente()).removeRecursively());
    konfiguriere_logger(QStringLiteral("log4cpp.init"), QString());
    EXPECT_EQ(gib_logdatei(), fverz.qpfad("home") + "/ORVESTA.log");
    CQCat::gib_instanz()->info("Zeile");
    EXPECT_TRUE(QFile::exists(fverz.qpfad("home/ORVESTA.log")));
}

TEST_F(Loggerkonfiguration, InitdateiMitDateiUndPfadangabe)
{
    // The expected path takes its folder from "path ./" and its name from "file Auch.log" in the
    // fourth line. Neither the commented name, nor the earlier Meins.log, nor /anders shows in the
    // result.
    schreibe_datei(pfad("arbeit/log4cpp.init"),
                   "# file Kommentar.log\n"
                   "path ./\n"
                   "file Meins.log\n"
                   "filepath file Auch.log path /anders\n"
                   "log4cpp.rootCategory=INFO, A, B\n"
                   "log4cpp.appender.A=FileAppender\n"
                   "log4cpp.appender.A.fileName = relativ.log\n"
                   "log4cpp.appender.A.layout=PatternLayout\n"
                   "log4cpp.appender.A.layout.ConversionPattern=%m%n\n"
                   "log4cpp.appender.B=FileAppender\n"
                   "log4cpp.appender.B.fileName=" + pfad("absolut.log") + "\n"
                   "log4cpp.appender.B.layout=PatternLayout\n"
                   "log4cpp.appender.B.layout.ConversionPattern=%m%n\n");
    konfiguriere_logger(QStringLiteral("log4cpp.init"), QString());

    // The "file" and "path" lines only tell where the log lies.
    EXPECT_EQ(gib_logdatei(), fverz.qpfad("arbeit") + "/Auch.log");

    // The appenders of the init file: a relative name in the documents
    // folder, an absolute one where it says.
    log4cpp::Category::getRoot().info("Zeile");
    // The first line comes from the configuration, which logs the init file it used; the second is
    // the test's own. The pattern %m%n adds nothing but the line end, so the files can be compared
    // whole.
    const std::string erwartet = "Logger: " + pfad("arbeit/log4cpp.init") + "\nZeile\n";
    EXPECT_EQ(lese_datei((dokumente() + "/relativ.log").toStdString()), erwartet);
    EXPECT_EQ(lese_datei(pfad("absolut.log")), erwartet);
    EXPECT_FALSE(QFile::exists(fverz.qpfad("arbeit/relativ.log")));
    // A usable init file leaves no place for the default logger, so its appender must be absent.
    EXPECT_EQ(log4cpp::Category::getRoot().getAppender("root"), nullptr);
}

TEST_F(Loggerkonfiguration, ZeilenOhneEigenesWortAendernNichts)
{
    // The words "file" and "path" occur here just as parts of others, as in fileName, profile.log
    // and pathname, or behind a comment sign. None of these may be taken for a statement about the
    // log's place.
    schreibe_datei(pfad("root/support/log4cpp.init"),
                   "log4cpp.rootCategory=INFO, A\n"
                   "log4cpp.appender.A=FileAppender\n"
                   "log4cpp.appender.A.fileName=profile.log\n"
                   "log4cpp.appender.A.layout=BasicLayout\n"
                   "#path /weg\n"
                   "pathname /auch/nicht\n");
    // The log file name outlives a single test, so it may stem from an earlier one. It is read
    // beforehand, because this init file gives no new name: the folder becomes the documents
    // folder and the name stays.
    const QString vorher = QFileInfo(gib_logdatei()).fileName();
    konfiguriere_logger(QStringLiteral("log4cpp.init"), QString());
    EXPECT_EQ(gib_logdatei(), dokumente() + "/" + vorher);
    EXPECT_NE(lese_datei((dokumente() + "/profile.log").toStdString())
                  .find("Logger: " + pfad("root/support/log4cpp.init")),
              std::string::npos);
}

TEST_F(Loggerkonfiguration, FehlerhafteInitdateiGibtDenDefaultLogger)
{
    // The appender type does not exist, so log4cpp's configurator fails. The reason must reach
    // stderr and the log, and the default logger must take over with the suffix in its file name.
    schreibe_datei(pfad("arbeit/log4cpp_batch.init"),
                   "log4cpp.rootCategory=INFO, A\n"
                   "log4cpp.appender.A=GibtEsNicht\n");
    testing::internal::CaptureStderr();
    konfiguriere_logger(QStringLiteral("log4cpp_batch.init"), QStringLiteral("_batch"));
    const std::string fehler = testing::internal::GetCapturedStderr();

    const std::string grund = "Appender 'A' has unknown type 'GibtEsNicht'";
    EXPECT_EQ(fehler, "Configure Problem " + grund + "\n");
    // The failure is logged with 300, log4cpp's error priority, and with "Logger: " in front,
    // which the stderr text lacks.
    EXPECT_TRUE(fprotokoll.enthaelt(300, "Logger: Configure Problem " + grund));
    EXPECT_EQ(gib_logdatei(), dokumente() + "/ORVESTA_batch.log");
    EXPECT_NE(log4cpp::Category::getRoot().getAppender("root"), nullptr);
}

TEST_F(Loggerkonfiguration, DebugAusgabeDanachAus)
{
    // Switched on first, so that the check below proves the configuration turned it off. The root
    // priority then stands at 600, which lets infos through and holds debug events back.
    setze_debug_ausgabe(true);
    konfiguriere_logger(QStringLiteral("log4cpp.init"), QString());
    EXPECT_FALSE(ist_debug_ausgabe());
    EXPECT_EQ(log4cpp::Category::getRoot().getPriority(), 600);
    EXPECT_EQ(CQCat::gib_standardname(), QStringLiteral("ORVESTA"));
}

TEST_F(Loggerkonfiguration, EinfacheKonfigurationOhneBasisverzeichnis)
{
    schreibe_datei(pfad("arbeit/server.init"),
                   "log4cpp.rootCategory=INFO, A\n"
                   "log4cpp.appender.A=FileAppender\n"
                   "log4cpp.appender.A.fileName=server.log\n"
                   "log4cpp.appender.A.layout=PatternLayout\n"
                   "log4cpp.appender.A.layout.ConversionPattern=%m%n\n");
    // The plain variant sets no base folder: server.log lands in the working folder, and x.log
    // comes back from gib_appender_dateipfad unchanged.
    konfiguriere_logger_einfach(QStringLiteral("server.init"));
    EXPECT_EQ(gib_appender_basisverzeichnis(), "");
    EXPECT_EQ(gib_appender_dateipfad("x.log"), "x.log");
    log4cpp::Category::getRoot().info("Zeile");
    EXPECT_EQ(lese_datei(pfad("arbeit/server.log")), "OV2 Log: " + pfad("arbeit/server.init") + "\nZeile\n");

    // A missing init file reaches the caller as an exception here, whereas konfiguriere_logger
    // falls back to the default logger.
    EXPECT_THROW(konfiguriere_logger_einfach(QStringLiteral("fehlt.init")), log4cpp::ConfigureFailure);
}

TEST_F(Loggerkonfiguration, AppenderPfadeImBasisverzeichnis)
{
    konfiguriere_logger(QStringLiteral("log4cpp.init"), QString());
    const std::string basis = dokumente().toStdString();
    // Relative names are put behind the base folder, subfolders included, while an absolute path
    // is returned as it is.
    EXPECT_EQ(gib_appender_dateipfad("a.log"), basis + "/a.log");
    EXPECT_EQ(gib_appender_dateipfad("unter/a.log"), basis + "/unter/a.log");
    EXPECT_EQ(gib_appender_dateipfad("/var/log/a.log"), "/var/log/a.log");
}

}  // namespace
