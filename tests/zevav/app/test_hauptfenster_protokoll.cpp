// The log window of the main window and the job events it handles.

#include "hauptfenster_testhilfen.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/stoerung_xml_import.h"

#include "evaluations/auto/causwertungsstart.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QTextEdit>
#include <QThread>

#include <utility>

using namespace orvesta::test;

namespace {

// The lines the log dock is sent, as they arrive.
class CDockZeilen : public QObject {
public:
    // Registers itself as event filter on the dock and takes itself off again in the destructor.
    // The dock therefore has to outlive this object, as the destructor still calls into it.
    explicit CDockZeilen(QObject* dock) : fdock(dock) { dock->installEventFilter(this); }
    ~CDockZeilen() override { fdock->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        // The type number is compared first, so the cast is tried just for events that claim to be
        // log lines. An event with that number but another class yields null and is passed over.
        if (static_cast<int>(ereignis->type()) == EREIGNIS_DOCKLOG_ZEILE)
            if (auto* zeile = dynamic_cast<CDockLogWrite*>(ereignis)) zeilen << zeile->ftext;
        // Returning false lets the event travel on to the dock. With true the dock would never see
        // the line, and its page would stay without it.
        return false;
    }
    QStringList zeilen;

private:
    QObject* fdock;
};

// Sleeps 150 ms so that the thread is still running when the test sends its event. With an empty
// run() the thread could end early and the wait would go unproved.
class CJobThread : public QThread {
protected:
    void run() override { msleep(150); }
};

// Record of what the hooks were called with, one list element per call in call order. The flag
// gesperrt works the other way round: a test sets it and the lock hook reports it to the window.
struct SEreignisse {
    std::vector<std::pair<QString, int>> importe;
    int entsperrt = 0;
    bool gesperrt = false;
    std::vector<int> auswertungen;
    std::vector<int> baeume;
};

// Puts recording lambdas in place of the window's job hooks, so a test sends an event and then
// reads from e which hook ran and with what argument. The component tree services are saved first
// and put back in TearDown.
class JobEreignisTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        SHauptfensterHaken& haken = gib_hauptfenster_haken();
        haken.importiere_stoerungen_xml = [this](const CQString& d, int n) { e.importe.emplace_back(d, n); };
        haken.ist_global_gesperrt = [this]() { return e.gesperrt; };
        haken.hebe_globale_sperre_auf = [this]() { ++e.entsperrt; };
        haken.setze_autoauswertung_fort = [this](int schritt) { e.auswertungen.push_back(schritt); };
        falte_dienste = gib_komponentenbaum_dienste();
        SKomponentenbaumDienste dienste = falte_dienste;
        dienste.gib_dockbaum = [this](int modus) -> CClientKomponentenBaum* {
            // Notes the requested mode and hands back no tree. The tests compare the numbers, so
            // no real tree is built.
            e.baeume.push_back(modus);
            return nullptr;
        };
        setze_komponentenbaum_dienste(dienste);
    }
    void TearDown() override
    {
        // Goes before the base teardown: the replaced service captures this fixture and must not
        // stay registered once it is gone.
        setze_komponentenbaum_dienste(falte_dienste);
        HauptfensterTest::TearDown();
    }
    // sendEvent delivers synchronously, so the hooks have run by the time it returns. The rvalue
    // reference lets a test pass a temporary, which lives until the call ends.
    void sende(QEvent&& ereignis) { QCoreApplication::sendEvent(fenster, &ereignis); }

    SEreignisse e;
    SKomponentenbaumDienste falte_dienste;
};

}  // namespace

TEST_F(HauptfensterTest, ProtokollfensterVerstecktUndUmschaltbar)
{
    EXPECT_TRUE(fensterbau().dock_versteckt);
    // Hidden explicitly, so that the two toggles start from a known state: first call shows,
    // second hides.
    fenster->flogfenster->hide();
    fenster->SlotProtokoll();
    EXPECT_FALSE(fenster->flogfenster->isHidden());
    fenster->SlotProtokoll();
    EXPECT_TRUE(fenster->flogfenster->isHidden());
}

TEST_F(HauptfensterTest, LogzeileErreichtDasProtokollfenster)
{
    CDockZeilen zeilen(fenster->flogfenster);
    CQCat::gib_instanz()->info(CQString("Testzeile 4711"));
    // Delivers what is queued for the dock now, as no event loop runs in this test.
    QCoreApplication::sendPostedEvents(fenster->flogfenster);
    // A line from the log arrives with a blank before the line break, whereas the direct line
    // below ends in "815\n" without one.
    EXPECT_TRUE(zeilen.zeilen.contains(QStringLiteral("Testzeile 4711 \n"))) << zeilen.zeilen.join("|").toStdString();
    EXPECT_TRUE(fenster->flogfenster->gib_seite()->toPlainText().contains(QStringLiteral("Testzeile 4711")));

    fenster->schreibe_protokollzeile(CQString("Direkt 815"));
    EXPECT_TRUE(fenster->flogfenster->gib_seite()->toPlainText().endsWith(QStringLiteral("Direkt 815\n")));
}

TEST_F(JobEreignisTest, ImportserieUndEnde)
{
    sende(CImportStoeXMLEvent(CQString("serie.xml"), 1, nullptr));
    sende(CImportStoeXMLEvent(CQString("serie.xml"), 2, nullptr));
    EXPECT_EQ(e.importe, (std::vector<std::pair<QString, int>>{{"serie.xml", 1}, {"serie.xml", 2}}));
    EXPECT_EQ(e.entsperrt, 0);

    // Number 0 with an empty file name closes the series. The lock is lifted just when the hook
    // reports one: the first end event leaves the counter at 0, the second, sent with gesperrt
    // set, brings it to 1. Neither adds an import, so the list stays at two.
    sende(CImportStoeXMLEvent(CQString(), 0, nullptr));
    EXPECT_EQ(e.entsperrt, 0);
    e.gesperrt = true;
    sende(CImportStoeXMLEvent(CQString(), 0, nullptr));
    EXPECT_EQ(e.entsperrt, 1);
    EXPECT_EQ(e.importe.size(), 2u);
}

TEST_F(JobEreignisTest, ImportWartetAufSeinenThread)
{
    CJobThread thread;
    thread.start();
    sende(CImportStoeXMLEvent(CQString("a.xml"), 3, &thread));
    // The thread was started a moment before and sleeps 150 ms, so it can be finished here just
    // because handling the event waited for it.
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(e.importe.size(), 1u);
    // Covers a failed expectation above: destroying a QThread that still runs aborts the program.
    thread.wait();
}

TEST_F(JobEreignisTest, FensterereignisseLadenNurIhrenBaum)
{
    // Value 1 asks for the tree of mode 0 and value 2 for that of mode 1. The values 3, 0 and -1
    // must ask for none.
    const struct {
        int wert;
        std::vector<int> baeume;
    } faelle[] = {{1, {0}}, {2, {1}}, {3, {}}, {0, {}}, {-1, {}}};
    for (const auto& f : faelle) {
        e.baeume.clear();
        sende(CMainWindowEvent(f.wert));
        EXPECT_EQ(e.baeume, f.baeume) << f.wert;
    }
}

TEST_F(JobEreignisTest, AuswertungsserieNurMitPositivemSchritt)
{
    // Of 3, 0, -2 and 1 just 3 and 1 get through to the hook, in the order sent.
    for (int wert : {3, 0, -2, 1}) sende(CBasisAuswertEvent(wert));
    EXPECT_EQ(e.auswertungen, (std::vector<int>{3, 1}));
}

namespace {

class CLaufLog : public CCBaseLog {
public:
    CLaufLog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
};

// Takes the place of the real evaluation start: notes the name of the configuration and reports
// success, so the run can move on to its next step.
class CStartZaehler : public CAuswertungsStart {
public:
    bool starte_auswertung(CBasisAuswertKonf* konf, int, CQString, bool, const bool&, const bool&,
                           const int&) override
    {
        namen << konf->gib_name();
        // The start takes over the configuration. That is why the test below clears the run's list
        // without deleting its element.
        delete konf;
        return true;
    }
    QStringList namen;
};

}  // namespace

TEST_F(JobEreignisTest, OhneHakenLaeuftDerSchrittDesLaufs)
{
    // With the hook empty the event reaches the automatic run itself instead of the recorder of
    // the fixture.
    gib_hauptfenster_haken().setze_autoauswertung_fort = {};
    CLaufLog log;
    CStartZaehler start;
    setze_auswertungsstart(&start);
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    lauf.fkonfigurationen = {new CBasisAuswertKonf(1, CQString("A"), CQString("A"))};
    lauf.flog = &log;
    lauf.faktives_log = &log;
    sende(CBasisAuswertEvent(1));
    EXPECT_EQ(start.namen, QStringList{"A"});
    // Steps count from 1: step 1 started the first configuration, "A", and the run now stands at
    // 2.
    EXPECT_EQ(lauf.fschritt, 2);
    // Log and start counter are locals of this test while the run is reached through a global
    // accessor, so its pointers are reset before they go out of scope.
    lauf.faktives_log = nullptr;
    lauf.flog = nullptr;
    lauf.fkonfigurationen.clear();
    setze_auswertungsstart(nullptr);
    setze_wartecursor(false);
}

TEST_F(JobEreignisTest, AndereEreignisseBleibenLiegen)
{
    // Bare events of two other type numbers. They must reach neither the import, the evaluation
    // nor the tree recorder.
    sende(QEvent(static_cast<QEvent::Type>(10007)));
    sende(QEvent(static_cast<QEvent::Type>(10008)));
    e.gesperrt = true;
    EXPECT_TRUE(e.importe.empty());
    EXPECT_TRUE(e.auswertungen.empty());
    EXPECT_TRUE(e.baeume.empty());
    EXPECT_EQ(e.entsperrt, 0);
}
