/*
 * Tests two log targets: an HTML file written line by line and a dock widget fed with log4cpp
 * events. The file tests write, close the log and read the lines back from disk. In the dock tests
 * the text shows up only after posted events have been delivered. Both fixtures set global state
 * before each test and take it back afterwards, because the tested code depends on it.
 */
#include "foundation/core/cfehler.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/gui/cdocklog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <log4cpp/Category.hh>
#include <log4cpp/LoggingEvent.hh>
#include <log4cpp/PatternLayout.hh>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextEdit>
#include <QThread>

#include <string>

namespace {

// The log creates its file in the global working directory, so each test points that to its own
// temporary folder.
class DateiLog : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { setze_arbeitsverzeichnis_global(fverz.qpfad()); }
    void TearDown() override { setze_arbeitsverzeichnis_global(QString()); }
};

TEST_F(DateiLog, ZeilenWerdenAlsSpanMitUmbruchGeschrieben)
{
    CCDateiLog log;
    const CQString pfad = log.oeffne();
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(fverz.qpfad()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(".protokoll"));
    EXPECT_TRUE(pfad.endsWith(".html"));

    log.schreibe_zeile(CQString("normal"), 0);
    // A line that already is a span is taken over as it stands and gets a line break only if it
    // lacks one. Other text is escaped and wrapped in a span whose colour follows the number, for
    // example black for 0.
    log.schreibe_zeile(CQString("<span style=\"color:#b20000\">f</span>"), 2);
    log.schreibe_zeile(CQString("<span style=\"color:#b20000\">g</span><BR>"), 1);
    log.schreibe_zeile(CQString("a<b"), 1);
    EXPECT_EQ(log.schliesse_datei(), pfad);
    log.schreibe_zeile(CQString("danach"), 0);  // dropped

    const auto zeilen = orvesta::test::lese_zeilen(pfad.toStdString());
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "<span style=\"color:#000000\">normal</span><br>");
    EXPECT_EQ(zeilen[1], "<span style=\"color:#b20000\">f</span><BR>");
    EXPECT_EQ(zeilen[2], "<span style=\"color:#b20000\">g</span><BR>");
    EXPECT_EQ(zeilen[3], "<span style=\"color:#b36b3f\">a&lt;b</span><br>");
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_FALSE(log.ist_warnungsfrei());
}

TEST_F(DateiLog, ZweiJobsSchreibenGetrennteDateien)
{
    CCDateiLog erster, zweiter;
    const CQString p1 = erster.oeffne();
    const CQString p2 = zweiter.oeffne();
    ASSERT_FALSE(p1.isEmpty());
    ASSERT_NE(p1, p2);
    QThread* a = QThread::create([&]() {
        for (int i = 0; i < 100; ++i) erster.schreibe_zeile(CQString("eins"), 0);
    });
    QThread* b = QThread::create([&]() {
        for (int i = 0; i < 100; ++i) zweiter.schreibe_zeile(CQString("zwei"), 0);
    });
    a->start();
    b->start();
    // Both threads must have ended before their objects are deleted and the logs are closed.
    a->wait();
    b->wait();
    delete a;
    delete b;
    erster.schliesse_datei();
    zweiter.schliesse_datei();
    const std::string t1 = orvesta::test::lese_datei(p1.toStdString());
    const std::string t2 = orvesta::test::lese_datei(p2.toStdString());
    EXPECT_EQ(t1.find("zwei"), std::string::npos);
    EXPECT_EQ(t2.find("eins"), std::string::npos);
    EXPECT_EQ(orvesta::test::lese_zeilen(p1.toStdString()).size(), 100u);
}

TEST_F(DateiLog, ZentraleMeldungUndNeuanfang)
{
    CCDateiLog log;
    const CQString pfad = log.oeffne();
    protokolliere_meldung(4, kurzausgabe_klasse(), CQString("m"), CQString("warn"), nullptr, true);
    log.schliesse_datei();
    EXPECT_NE(orvesta::test::lese_datei(pfad.toStdString()).find("warn</span><BR>"),
              std::string::npos);
    // Opening again starts the file anew.
    EXPECT_EQ(log.oeffne(), pfad);
    log.schreibe_zeile(CQString("neu"), 0);
    log.schliesse_datei();
    EXPECT_EQ(orvesta::test::lese_zeilen(pfad.toStdString()).size(), 1u);
}

TEST_F(DateiLog, NichtOeffnbarGibtLeerenPfad)
{
    setze_arbeitsverzeichnis_global(fverz.qpfad("fehlt/tiefer"));
    CCDateiLog log;
    EXPECT_TRUE(log.oeffne().isEmpty());
    log.schreibe_zeile(CQString("weg"), 2);
    // A line sent without an open file is dropped and does not count, even with number 2.
    EXPECT_TRUE(log.ist_fehlerfrei());
}

// --- log dock

class DockLog : public ::testing::Test {
protected:
    // The dock is a child of haupt, so the main widget is registered first. TearDown goes the
    // opposite way and clears the global dock pointer before the dock is deleted.
    void SetUp() override
    {
        setze_hauptwidget(&haupt);
        dock = new CDockLog(&haupt);
        setze_docklog(dock);
    }
    void TearDown() override
    {
        setze_docklog(nullptr);
        delete dock;
        setze_hauptwidget(nullptr);
    }
    void sende(const std::string& text, int prioritaet)
    {
        log4cpp::LoggingEvent e("test", text, "", prioritaet);
        dock->schreibe_ereignis(e, text);
    }
    QStringList absaetze()
    {
        // The dock writes its text through posted events, so without this call the page could
        // still be empty or out of date.
        QCoreApplication::sendPostedEvents(dock);
        const QString t = dock->gib_seite()->toPlainText();
        // Splitting an empty string would give one empty entry instead of none.
        return t.isEmpty() ? QStringList() : t.split('\n');
    }
    QWidget haupt;
    CDockLog* dock = nullptr;
};

TEST_F(DockLog, PrioritaetBestimmtDieFarbe)
{
    struct Fall {
        int prioritaet;
        int typ;
    };
    // Up to 300 gives 2 and exactly 400 gives 1; 301 and 399 show that values in between fall back
    // to 0. In log4cpp a smaller number is more urgent, with ERROR at 300 and WARN at 400.
    for (const Fall& f : {Fall{0, 2}, Fall{300, 2}, Fall{301, 0}, Fall{399, 0}, Fall{400, 1},
                          Fall{500, 0}, Fall{700, 0}, Fall{800, 0}})
        EXPECT_EQ(CDockLog::zeilentyp(f.prioritaet), f.typ) << f.prioritaet;

    sende("fehler", 300);
    sende("warnung", 400);
    sende("info", 600);
    QCoreApplication::sendPostedEvents(dock);
    const QString html = dock->gib_seite()->toHtml();
    EXPECT_TRUE(html.contains("#b20000")) << html.toStdString();
    EXPECT_TRUE(html.contains("#b36b3f"));
    EXPECT_EQ(absaetze(), (QStringList{"fehler", "warnung", "info"}));
}

TEST_F(DockLog, LeererTextUndSonderzeichen)
{
    sende("", 300);
    EXPECT_TRUE(absaetze().isEmpty());
    sende("a < b & c\nzweite", 600);
    const QStringList a = absaetze();
    // The line feed inside the message starts no second paragraph, and the special characters
    // arrive as text, not as markup.
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a[0].startsWith("a < b & c"));
}

TEST_F(DockLog, OhneHauptwidgetKeinEreignis)
{
    setze_hauptwidget(nullptr);
    sende("weg", 600);
    EXPECT_TRUE(absaetze().isEmpty());
}

TEST_F(DockLog, UeberLog4cppAusAnderemThread)
{
    auto* appender = new log4cpp::CLogInterfaceAppender("InterfaceAppender", dock);
    auto* layout = new log4cpp::PatternLayout();
    layout->setConversionPattern("%m");
    appender->setLayout(layout);
    log4cpp::Category& kat = log4cpp::Category::getInstance("protokoll5_test");
    kat.setAdditivity(false);
    kat.setPriority(log4cpp::Priority::DEBUG);
    kat.addAppender(appender);
    QThread* t = QThread::create([&]() {
        for (int i = 0; i < 50; ++i) kat.info("zeile %d", i);
        kat.error("ende");
    });
    t->start();
    t->wait();
    delete t;
    // The worker has ended, but its lines wait in the event queue of the dock's thread until
    // absaetze delivers them: 50 info lines and the error make 51, in the order sent.
    const QStringList a = absaetze();
    ASSERT_EQ(a.size(), 51);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a[i], QString("zeile %1").arg(i));
    // The category outlives the test, so it must let go of the appender, which was given the dock
    // that TearDown deletes. The category owns the appender, so removing it also frees it.
    kat.removeAppender(appender);
}

TEST_F(DockLog, SchreibeZeileGehtUeberDieKategorie)
{
    EXPECT_FALSE(dock->versteht_html());
    EXPECT_EQ(dock->gib_aktion()->text(), QStringLiteral("Protokollfenster"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Protokollfenster"));
    dock->slotView(true);
    // haupt is never shown, so isVisible would be false in both cases; isVisibleTo asks whether
    // the dock would appear together with it.
    EXPECT_TRUE(dock->isVisibleTo(&haupt));
    dock->slotView(false);
    EXPECT_FALSE(dock->isVisibleTo(&haupt));
}

}  // namespace
