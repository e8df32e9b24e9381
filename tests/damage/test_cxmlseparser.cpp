// The reader of the damage exchange file: which damages it takes, which it
// rejects with which message, character data in several calls, spellings of the
// end tag, remarks, a file that ends inside a damage, and an import on a
// worker thread.
#include "damage/cxmlseparser.h"
#include "damage/schaden_xml.h"

#include "tests/damage/schaden_austausch_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <vector>

#include <gtest/gtest.h>

// Writes small exchange files, imports them and compares the pair of counters, the list of loaded
// damages and the lines of the log. The default damage element fits the network that SetUp
// creates, and each test changes the part it is about. Since a number that is already loaded gets
// rejected, the list has to be emptied before the same number is imported again. One test drives
// the handler by direct calls, and one runs the import on a worker thread while the main thread
// keeps its event loop going. The tests run for both database kinds.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

using schaden_test::AustauschTest;

class XmlSeParser : public AustauschTest {
protected:
    void SetUp() override
    {
        AustauschTest::SetUp();
        // A skip or fatal failure in the base only leaves the base function, so it is asked for
        // here before the network is created.
        if (IsSkipped() || HasFatalFailure()) return;
        // Operator 10042, network 1, voltage group 2 and year 2021 are the values that schaden_xml
        // writes by default, so a default damage finds this network.
        fnetz = netz(schluessel(2021, "10042", "1", 2));
    }

    // A file of the damage elements inside the document frame.
    CQString datei(const QString& schaeden, bool mit_ende = true)
    {
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FNN-Daten>\n"
                                      "<Version>FNN-2020-01-</Version>\n<Schadensdaten>\n") +
                       schaeden;
        // Without the end the file breaks off wherever the given text stops, as in
        // DateiEndetImSchaden.
        if (mit_ende) text += QStringLiteral("</Schadensdaten>\n</FNN-Daten>\n");
        const QString pfad = fverz.qpfad(QStringLiteral("import.xml"));
        QFile f(pfad);
        // Each call overwrites the same file, so a path from an earlier call shows the new
        // content. The file is closed when f goes out of scope, before the caller can read it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return CQString(pfad);
    }
    // One damage of the network; inhalt replaces the number element, ende
    // is the damage element's name.
    static QString schaden_xml(const QString& inhalt = QStringLiteral("<nr>S-1</nr>"),
                               const QString& netz = QStringLiteral("1"),
                               const QString& spannung = QStringLiteral("2"),
                               const QString& ende = QStringLiteral("Schaden"))
    {
        // The four texts are filled in with one arg call, so a percent sign with a digit inside
        // the content would not be taken for a placeholder. %4 stands at both ends and keeps the
        // start and end tag alike.
        return QStringLiteral("<%4>\n<Netzbetreibernummer_XN>10042</Netzbetreibernummer_XN>\n"
                              "<Netznummer_N>%1</Netznummer_N>\n<Spannungsgruppe_XU>%2</Spannungsgruppe_XU>\n"
                              "<jahr>2021</jahr>\n%3\n</%4>\n")
            .arg(netz, spannung, inhalt, ende);
    }
    // The first loaded damage, or null for an empty list, so a failed import ends in an assertion
    // and not in a crash.
    static const CSchaden* erster() { return CSchaeden::gib_liste().empty() ? nullptr : CSchaeden::gib_liste().front(); }

    // A file of damage elements, the counters of its import and a line the
    // log shows.
    struct SFall {
        const char* fall;
        QString xml;
        // The number of imported damages, then the number of rejected ones. A damage that breaks
        // off while being read counts in neither.
        std::pair<int, int> zaehler;
        const char* meldung;
    };
    // Each case on an empty list of loaded damages.
    void pruefe(const std::vector<SFall>& faelle)
    {
        for (const SFall& f : faelle) {
            // Nearly all the cases use the number S-1; without the emptying a later case would be
            // rejected as already present.
            CSchaeden::loesche_alle_schaeden();
            // A new recorder for each case, so a line from the case before cannot satisfy the
            // search.
            orvesta::test::CLogMitschnitt log;
            EXPECT_EQ(importiere_schaeden_xml(datei(f.xml), nullptr), f.zaehler) << f.fall;
            // The list must agree with the first counter, so a rejected or broken damage may not
            // stay behind in it.
            EXPECT_EQ(CSchaeden::gib_liste().size(), static_cast<size_t>(f.zaehler.first)) << f.fall;
            EXPECT_FALSE(log.zeilen.filter(QString::fromUtf8(f.meldung)).isEmpty())
                << f.fall << ": " << log.zeilen.join(QLatin1Char('\n')).toStdString();
        }
    }

    std::shared_ptr<CGGDatensatz> fnetz;
};

TEST_P(XmlSeParser, AnnahmeUndAblehnung)
{
    // A missing number and a voltage group of just a blank both leave the key incomplete, and
    // network 2 does not exist. Upper and lower case do not matter in the names tried here. An
    // unknown element is logged, but the damage around it is still taken.
    const std::vector<SFall> faelle = {
        {"vollständig", schaden_xml(), {1, 0}, "importiert: Schaden 2021 10042"},
        {"ohne Nummer", schaden_xml(QString()), {0, 1}, "Nicht importiert (Unvollständiger Schlüssel): Netz 2021"},
        {"Spannung leer", schaden_xml(QStringLiteral("<nr>S-1</nr>"), QStringLiteral("1"), QStringLiteral(" ")),
         {0, 1}, "Unvollständiger Schlüssel"},
        {"Netz fehlt", schaden_xml(QStringLiteral("<nr>S-1</nr>"), QStringLiteral("2")), {0, 1},
         "Nicht importiert (Netz nicht vorhanden): Netz 2021"},
        {"Element klein", schaden_xml(QStringLiteral("<nr>S-1</nr>"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("schaden")),
         {1, 0}, "importiert: Schaden"},
        {"Element gross", schaden_xml(QStringLiteral("<nr>S-1</nr>"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("SCHADEN")),
         {1, 0}, "importiert: Schaden"},
        {"fremdes Element", schaden_xml(QStringLiteral("<nr>S-1</nr><foo>x</foo>")), {1, 0}, "Falscher Tag :foo"},
        {"Namen gemischt", schaden_xml(QStringLiteral("<NR>S-1</NR>")), {1, 0}, "importiert: Schaden"},
    };
    pruefe(faelle);
}

TEST_P(XmlSeParser, VorhandeneNummerBleibtUnveraendert)
{
    CSchaden* vorhanden = schaden(fnetz, "S-1");
    // The file brings "neu" for the same column, so finding "alt" afterwards shows that the loaded
    // damage was not merged with the rejected one.
    vorhanden->setze_string(e_d_s_anl_name, CQString("alt"));
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(importiere_schaeden_xml(datei(schaden_xml(QStringLiteral("<nr>S-1</nr><anl_name>neu</anl_name>"))),
                                      nullptr),
              std::make_pair(0, 1));
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    EXPECT_EQ(QString(erster()->gib_string(e_d_s_anl_name)), QStringLiteral("alt"));
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Nicht importiert (Schaden bereits vorhanden vorhanden)")).isEmpty());
}

TEST_P(XmlSeParser, WerteNachSpaltentyp)
{
    // Each value takes the path of its column's type. The decimal comma is read here, so 12,5
    // becomes 12.5. An empty number gives 99999999, whereas the unreadable "x" gives 0. The name
    // mixes an entity with a CDATA section, which makes the reader deliver it in pieces.
    const QString inhalt = QStringLiteral(
        "<nr>S-1</nr><geschuetzt>ja</geschuetzt><jahr_geschaetzt>Ja</jahr_geschaetzt>"
        "<anl_name>A &amp; B<![CDATA[ <C>]]></anl_name><massnkosten>12,5</massnkosten>"
        "<anl_baujahr>1987</anl_baujahr><so_baujahr></so_baujahr><anzfeld>x</anzfeld>"
        "<datum>05.03.2021 08:07:06</datum><seort>1a</seort><pstatus>1</pstatus>\n"
        "<kommentar>\n  <item>a</item>\n  <item>b &amp; c</item>\n  <item>d</item>\n</kommentar>");
    ASSERT_EQ(importiere_schaeden_xml(datei(schaden_xml(inhalt)), nullptr), std::make_pair(1, 0));
    const CSchaden* s = erster();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->gib_bool(e_d_b_geschuetzt)) << "only \"Ja\" is yes";
    EXPECT_TRUE(s->gib_bool(e_d_b_jahr_geschaetzt));
    EXPECT_EQ(QString(s->gib_string(e_d_s_anl_name)), QStringLiteral("A & B <C>")) << "the calls are joined";
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_massnkosten), 12.5);
    EXPECT_EQ(s->gib_uint(e_d_i_anl_baujahr), 1987u);
    EXPECT_EQ(s->gib_uint(e_d_i_so_baujahr), 99999999u);
    EXPECT_EQ(s->gib_uint(e_d_i_anzfeld), 0u) << "an unreadable number gives 0";
    EXPECT_EQ(s->gib_schadensdatum().gib_datum_zeit_text(true, true, false), "05.03.2021 08:07:06");
    // The location "1a" yields the number 1.
    EXPECT_EQ(s->gib_anlagennummer(), 1);
    EXPECT_EQ(s->gib_int(e_d_e_pstatus), 1);
    // The one element pstatus has to reach the column and also the check status the damage
    // reports.
    EXPECT_EQ(s->gib_pruefstatus(), 1);
    // The items are joined by line breaks, and the white space between the item elements does not
    // get into the text.
    EXPECT_EQ(QString(s->gib_bemerkungen()), QStringLiteral("a\nb & c\nd"));
}

TEST_P(XmlSeParser, ZeichendatenInStuecken)
{
    // The parser may hand one element's text over in several calls.
    CXmlSeParser handler;
    // The handler is called directly, without a reader, so the test decides where the text is
    // split. startDocument comes first, as it would from a reader.
    handler.startDocument();
    const QXmlAttributes keine;
    auto element = [&](const QString& name, const QStringList& stuecke) {
        handler.startElement(QString(), name, name, keine);
        for (const QString& s : stuecke) handler.characters(s);
        handler.endElement(QString(), name, name);
    };
    handler.startElement(QString(), QStringLiteral("Schaden"), QStringLiteral("Schaden"), keine);
    // The pieces have to be joined before they are converted: "100" and "42" make 10042, and "20"
    // and "21" make the year 2021. Keeping just the last piece would give 42 and 21.
    element(QStringLiteral("Netzbetreibernummer_XN"), {QStringLiteral("100"), QStringLiteral("42")});
    element(QStringLiteral("Netznummer_N"), {QStringLiteral("1")});
    element(QStringLiteral("Spannungsgruppe_XU"), {QStringLiteral("2")});
    element(QStringLiteral("jahr"), {QStringLiteral("20"), QStringLiteral("21")});
    element(QStringLiteral("nr"), {QStringLiteral("S-"), QStringLiteral("7")});
    // The end tag of the damage completes the import; the counter is already 1 without endDocument
    // being called.
    handler.endElement(QString(), QStringLiteral("Schaden"), QStringLiteral("Schaden"));
    EXPECT_EQ(handler.gib_anzahl_importiert(), 1);
    ASSERT_NE(erster(), nullptr);
    EXPECT_EQ(QString(erster()->gib_nummer()), QStringLiteral("S-7"));
    EXPECT_EQ(QString(erster()->gib_schluessel().schluessel.evunummer), QStringLiteral("10042"));
    EXPECT_EQ(erster()->gib_schluessel().schluessel.jahr, 2021u);
}

TEST_P(XmlSeParser, DateiEndetImSchaden)
{
    orvesta::test::CLogMitschnitt log;
    const CQString pfad =
        datei(schaden_xml() + QStringLiteral("<Schaden>\n<nr>S-2</nr>\n<anl_name>halb"), false);
    EXPECT_EQ(importiere_schaeden_xml(pfad, nullptr), std::make_pair(1, 0));
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    EXPECT_EQ(QString(erster()->gib_nummer()), QStringLiteral("S-1"));
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("S-2 unvollständig eingelesen! Schaden wird entfernt.")).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Fehlerhafte Datei mit dem Standardbrowser überprüfen.")).isEmpty());
}

TEST_P(XmlSeParser, FehlerhafteDateien)
{
    // In the first case S-1 was finished before the broken markup and is kept. In the second the
    // unknown group "Q" ends the reading, so the valid S-2 behind it is not imported either, and
    // both counters stay 0.
    const std::vector<SFall> faelle = {
        {"kaputtes Element", schaden_xml() + QStringLiteral("<Schaden><nr>S-2</nr><<x/></Schaden>"), {1, 0},
         "unvollständig eingelesen"},
        {"unbekannte Spannungsgruppe",
         schaden_xml(QStringLiteral("<nr>S-1</nr>"), QStringLiteral("1"), QStringLiteral("Q")) +
             schaden_xml(QStringLiteral("<nr>S-2</nr>")),
         {0, 0}, "unvollständig eingelesen"},
        {"kein XML", QStringLiteral("\x01\x02 kein xml"), {0, 0}, "Importiere Schäden aus"},
    };
    pruefe(faelle);
    // A path without a file gives the same empty result and no exception.
    EXPECT_EQ(importiere_schaeden_xml(CQString(fverz.qpfad(QStringLiteral("fehlt.xml"))), nullptr),
              std::make_pair(0, 0));
}

TEST_P(XmlSeParser, ErweiterteDateiWarntNurUeberKopfelemente)
{
    schaden(fnetz, "S-1");
    const CQString pfad(fverz.qpfad(QStringLiteral("erweitert.xml")));
    ASSERT_EQ(exportiere_schaeden_xml(pfad, 0, CQString(), true), 1);
    // The exported damage is still loaded and would be rejected as present, so the list is emptied
    // before the file is read back.
    CSchaeden::loesche_alle_schaeden();
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(importiere_schaeden_xml(pfad, nullptr), std::make_pair(1, 0));
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Falscher Tag :kundenversion")).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    // The damage's own elements are known to the reader; the number must not be reported as an
    // unknown tag.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Falscher Tag :nr")).isEmpty());
}

TEST_P(XmlSeParser, ImportImArbeitsthreadUebergibtAnDenGuiThread)
{
    // The third damage repeats S-1, so the expected result is two imported and one rejected.
    const CQString pfad = datei(schaden_xml() + schaden_xml(QStringLiteral("<nr>S-2</nr>")) + schaden_xml());
    std::pair<int, int> ergebnis;
    // The result is written on the worker and read after wait, so the two threads do not touch it
    // at the same time.
    QThread* thread = QThread::create([&] { ergebnis = importiere_schaeden_xml(pfad, nullptr); });
    QEventLoop schleife;
    // Connected before the start, so the end of a quick import is not missed. The signal comes
    // from the other thread and is queued for the loop.
    QObject::connect(thread, &QThread::finished, &schleife, &QEventLoop::quit);
    thread->start();
    // The loop keeps the main thread processing events while the import hands its damages over.
    // Going straight to wait would block this thread, and a worker waiting for it would not get
    // on.
    schleife.exec();
    thread->wait();
    delete thread;
    EXPECT_EQ(ergebnis, std::make_pair(2, 1));
    ASSERT_EQ(CSchaeden::gib_liste().size(), 2u);
    // The damages must share the very network record of the fixture, not a copy with equal values.
    for (const CSchaden* s : CSchaeden::gib_liste()) EXPECT_EQ(s->gib_netz(), fnetz);
}

// Each TEST_P above runs once with SQLite and once with MariaDB, and zevav_art_name supplies the
// suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, XmlSeParser,
                         ::testing::Values(schaden_test::CZevavTestDatenbank::SQLite,
                                           schaden_test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace

// Ends the range started by QT_WARNING_PUSH, within which the deprecated XML classes of Qt are
// used without warnings.
QT_WARNING_POP
