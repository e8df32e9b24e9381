#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString hilfsprogramm() { return QCoreApplication::applicationDirPath() + QStringLiteral("/testprozess"); }

// What the window looked like when it reported the end of the run.
struct SEnde {
    int anzahl = 0;
    bool fehlerfrei = true;
    bool sichtbar = false;
    QString text;
};

class ProzessTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        if (!QFileInfo(hilfsprogramm()).isExecutable()) GTEST_SKIP() << "testprozess fehlt";
        falte_ausgabe = setze_signalton_ausgabe([this] { ++ftoene; });
        setze_signalton_an(true);
    }
    void TearDown() override
    {
        setze_signalton_ausgabe(falte_ausgabe);
        QTest::qWait(50);
    }

    // Prepared run of the helper program with the given arguments.
    CProzess* neuer_prozess(const QStringList& argumente, int modus)
    {
        CProzess* p = new CProzess(nullptr, QStringLiteral("Test"), QStringLiteral("Testlauf"));
        p->setze_programm(hilfsprogramm());
        for (const QString& a : argumente) p->haenge_argument_an(a);
        p->setze_fenstermodus(modus);
        p->setze_modal(false);
        beobachte(p, false);
        return p;
    }

    void beobachte(CProzess* p, bool schliessen)
    {
        CProzessThread* fenster = p->gib_fenster();
        QObject::connect(fenster, &CProzessThread::prozessfertig_signal, fenster, [this, fenster, schliessen] {
            ++fende.anzahl;
            fende.fehlerfrei = fenster->ist_fehlerfrei();
            fende.sichtbar = fenster->isVisible();
            if (schliessen) QTimer::singleShot(100, fenster, [fenster] { fenster->close(); });
        });
    }

    // Non-modal run until the window reports its end. A start that fails at
    // once may already be known when work() returns, so its result is only
    // checked where the program does start.
    void laufe(CProzess* p, int grenze_ms = 20000, bool startet = true)
    {
        QSignalSpy spion(p, &CProzess::prozessfertig_signal);
        const bool gestartet = p->work();
        if (startet) EXPECT_TRUE(gestartet);
        ASSERT_TRUE(spion.count() > 0 || spion.wait(grenze_ms));
        QTest::qWait(100);
        EXPECT_EQ(spion.count(), 1);
    }

    QString fenstertext(CProzess* p)
    {
        QCoreApplication::processEvents();
        CProzessThread* fenster = p->gib_fenster();
        return fenster && fenster->ftextview ? fenster->ftextview->toPlainText() : QString();
    }

    SEnde fende;
    int ftoene = 0;
    std::function<void()> falte_ausgabe;
};

TEST_F(ProzessTest, ErfolgImModusNullSchliesstDasFenster)
{
    CProzess* p = neuer_prozess({"--exit", "0"}, 0);
    laufe(p);
    EXPECT_FALSE(p->ist_fehler());
    EXPECT_TRUE(fende.fehlerfrei);
    EXPECT_FALSE(fende.sichtbar);
    EXPECT_EQ(ftoene, 0);
    QTest::qWait(50);
    EXPECT_EQ(p->gib_fenster(), nullptr);  // closed windows delete themselves
    p->schreibe_zeile(QStringLiteral("ins Leere"));
    EXPECT_FALSE(p->work());  // no window left: nothing runs
    delete p;
}

TEST_F(ProzessTest, ModusEinsZeigtBefehlUndSchlusszeilen)
{
    CProzess* p = neuer_prozess({"x", "y z", "--aus", "hallo"}, 1);
    laufe(p);
    const QString text = fenstertext(p);
    EXPECT_TRUE(text.contains(QStringLiteral("Starte: '%1' 'x' 'y z' '--aus' 'hallo'").arg(hilfsprogramm())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("hallo")));
    EXPECT_TRUE(text.contains(QStringLiteral("- Prozess beendet -")));
    EXPECT_TRUE(fende.sichtbar);
    ASSERT_NE(p->gib_fenster(), nullptr);
    p->gib_fenster()->close();
    QTest::qWait(50);
    delete p;
}

TEST_F(ProzessTest, ExitCodeUngleichNullScheitertModal)
{
    CProzess* p = new CProzess(nullptr, QStringLiteral("Test"), QStringLiteral("Testlauf"));
    p->setze_programm(hilfsprogramm());
    p->haenge_argument_an(QStringLiteral("--exit"));
    p->haenge_argument_an(QStringLiteral("3"));
    beobachte(p, true);
    EXPECT_FALSE(p->work());  // returns after the window was closed
    EXPECT_EQ(fende.anzahl, 1);
    EXPECT_FALSE(fende.fehlerfrei);
    EXPECT_TRUE(fende.sichtbar);  // mode 0 stays open on errors
    EXPECT_EQ(ftoene, 1);
    QTest::qWait(50);
    delete p;
}

TEST_F(ProzessTest, FehlerImModusZweiSchliesstUndMeldet)
{
    CProzess* p = neuer_prozess({"--exit", "3"}, 2);
    QSignalSpy spion(p, &CProzess::prozessfertig_signal);
    p->work();
    ASSERT_TRUE(spion.wait(20000));
    EXPECT_TRUE(p->ist_fehler());
    EXPECT_FALSE(fende.sichtbar);
    EXPECT_EQ(ftoene, 1);  // the failure is reported, not swallowed
    QTest::qWait(50);
    delete p;
}

TEST_F(ProzessTest, FehlendesProgrammScheitert)
{
    CProzess* p = neuer_prozess({}, 1);
    p->setze_programm(fverz.qpfad(QStringLiteral("gibt_es_nicht")));
    p->haenge_argument_an(QStringLiteral("a"));
    laufe(p, 20000, false);
    EXPECT_TRUE(p->ist_fehler());
    EXPECT_TRUE(fenstertext(p).contains(QStringLiteral("Der Prozess konnte nicht gestartet werden!")));
    p->gib_fenster()->close();
    QTest::qWait(50);
    delete p;
}

TEST_F(ProzessTest, ZeitablaufBeendetDasProgramm)
{
    const QString marke = fverz.qpfad(QStringLiteral("marke.txt"));
    // Far apart, so that a busy machine cannot blur limit and program end.
    CProzess* p = neuer_prozess({"--warte", "6000", "--marke", marke}, 1);
    p->setze_zeitlimit(1);
    QElapsedTimer uhr;
    uhr.start();
    laufe(p);
    EXPECT_LT(uhr.elapsed(), 5000);
    EXPECT_TRUE(p->ist_fehler());
    EXPECT_TRUE(fenstertext(p).contains(QStringLiteral("Zeitablauf -- der Prozess wurde noch nicht beendet")));
    QTest::qWait(6500 - static_cast<int>(uhr.elapsed()));
    EXPECT_FALSE(QFileInfo::exists(marke));  // it was ended, not left running
    p->gib_fenster()->close();
    QTest::qWait(50);
    delete p;
}

// Error output marks the window, but the exit code alone decides the run,
// however the output was split and whenever it was read.
TEST_F(ProzessTest, FehlerausgabeEntscheidetNichtUeberDasErgebnis)
{
    const std::vector<QStringList> faelle = {
        {"--fehler", "Zeile eins", "--fehler", "Zeile zwei"},
        {"--rest", "ab"},
        {"--warte", "300", "--rest", "xy", "--warte", "200"},
    };
    for (const QStringList& argumente : faelle) {
        fende = SEnde();
        ftoene = 0;
        CProzess* p = neuer_prozess(argumente, 0);
        laufe(p);
        EXPECT_FALSE(p->ist_fehler()) << argumente.join(' ').toStdString();
        EXPECT_FALSE(fende.fehlerfrei);
        EXPECT_TRUE(fende.sichtbar);  // mode 0 stays open and warns
        EXPECT_EQ(ftoene, 1);
        if (CProzessThread* f = p->gib_fenster()) f->close();
        QTest::qWait(50);
        delete p;
    }
}

TEST_F(ProzessTest, GanzeBefehlszeileOhneShell)
{
    const QString marke = fverz.qpfad(QStringLiteral("shell.txt"));
    CProzess* p = neuer_prozess({}, 1);
    p->setze_programm(QStringLiteral("\"%1\" --aus \"a b\" --exit 4 ; touch %2").arg(hilfsprogramm(), marke));
    laufe(p, 20000, false);
    EXPECT_TRUE(p->ist_fehler());  // exit code 4
    EXPECT_TRUE(fenstertext(p).contains(QStringLiteral("a b")));
    EXPECT_FALSE(QFileInfo::exists(marke));
    p->gib_fenster()->close();
    QTest::qWait(50);
    delete p;
}

TEST(ProzessZeitlimit, SekundenWerdenMillisekunden)
{
    CProzess p(nullptr, QStringLiteral("T"), QStringLiteral("T"));
    EXPECT_EQ(p.gib_zeitlimit_ms(), 30000);
    const std::vector<std::pair<int, int>> faelle = {{-5, -1}, {0, 0}, {120, 120000}};
    for (const auto& fall : faelle) {
        p.setze_zeitlimit(fall.first);
        EXPECT_EQ(p.gib_zeitlimit_ms(), fall.second) << fall.first;
    }
    delete p.gib_fenster();
}

}  // namespace
