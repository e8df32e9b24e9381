// The BNetzA report reader: the program's own interruption file, the
// regulator's lower-case records, a web-service reply, malformed input and
// two readers on two threads.
#include "zevav/bna/bnastructureparser.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <thread>

namespace {

std::vector<std::unique_ptr<CBNAStoe>> lies(const QByteArray& xml, CBNANetz* netz, bool* ok = nullptr)
{
    QByteArray kopie(xml);
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    BNAStructureParser parser;
    parser.setze_netz(netz);
    const bool gelesen = parser.lese(puffer);
    if (ok) *ok = gelesen;
    return parser.gib_datensaetze();
}

const char* const EIGENE_DATEI = R"(<?xml version="1.0" encoding="UTF-8"?>
<Meldung>
  <Unterbrechung>
    <LfdNr>4</LfdNr>
    <NetzebeneID>NS</NetzebeneID>
    <Unterbrechungsart>U</Unterbrechungsart>
    <StoerungsAnlass>ZBN</StoerungsAnlass>
    <VSU_1_17>TRUE</VSU_1_17>
    <VSU_1_16>1</VSU_1_16>
    <VSU_1_18>2023-05-01T10:00:00</VSU_1_18>
    <VSU_1_19>42</VSU_1_19>
    <KTrafo>17.9</KTrafo>
    <KTrafo_Produkt>714</KTrafo_Produkt>
  </Unterbrechung>
  <Unterbrechung>
    <LfdNr>x</LfdNr>
    <NetzebeneID>MS</NetzebeneID>
    <Unterbrechungsart>G</Unterbrechungsart>
    <StoerungsAnlass>HG</StoerungsAnlass>
    <VSU_1_16>True</VSU_1_16>
    <VSU_1_18>2023-06-02T08:30:00</VSU_1_18>
    <VSU_1_19>90</VSU_1_19>
    <VSU_1_36>Sturm &amp; Hagel</VSU_1_36>
    <NTrafo>1.25</NTrafo>
    <NTrafo_Produkt>112.5</NTrafo_Produkt>
  </Unterbrechung>
  <VU><LfdNr>9</LfdNr></VU>
</Meldung>
)";

TEST(BnaStrukturParser, EigeneDateiInDateireihenfolge)
{
    CBNANetz netz(99, 2023, CQString("1"), CQString("2"));
    bool ok = false;
    const auto saetze = lies(EIGENE_DATEI, &netz, &ok);
    ASSERT_TRUE(ok);
    // The third record is a "VU" and is taken because a network is set.
    ASSERT_EQ(saetze.size(), 3u);
    const CBNAStoe& ns = *saetze[0];
    EXPECT_TRUE(ns.fgueltig);
    EXPECT_EQ(ns.fnetz, &netz);
    EXPECT_EQ(ns.flfdnr, 4);
    EXPECT_EQ(ns.fnetzebene, CQString("NS"));
    EXPECT_EQ(ns.funterbrechungsart, CQString("U"));
    EXPECT_EQ(ns.fanlass, CQString("ZBN"));
    EXPECT_TRUE(ns.fns);
    EXPECT_FALSE(ns.fms);  // "1" is not "true"
    EXPECT_TRUE(ns.fbeginn == CZeitVDN(QDateTime(QDate(2023, 5, 1), QTime(10, 0))));
    EXPECT_EQ(ns.fdauer, 42u);
    EXPECT_DOUBLE_EQ(ns.fktrafo, 17.9);
    EXPECT_EQ(ns.fkunden, 17u);  // "P/K Kunde" cut
    EXPECT_DOUBLE_EQ(ns.fktrafo_produkt, 714.0);

    const CBNAStoe& ms = *saetze[1];
    EXPECT_EQ(ms.flfdnr, 0);  // not a number
    EXPECT_EQ(ms.fnetzebene, CQString("MS"));
    EXPECT_TRUE(ms.fms);
    EXPECT_EQ(ms.fhoehere_gewalt, CQString("Sturm & Hagel"));
    EXPECT_EQ(ms.fkunden, 0u);
    EXPECT_DOUBLE_EQ(ms.fktrafo, 0.0);  // no element: the buffer emptied at the record start
    EXPECT_DOUBLE_EQ(ms.fntrafo, 1.25);
    EXPECT_DOUBLE_EQ(ms.fntrafo_produkt, 112.5);

    // The "VU" record starts with empty texts: nothing of the one before.
    EXPECT_EQ(saetze[2]->flfdnr, 9);
    EXPECT_TRUE(saetze[2]->fnetzebene.isEmpty());
    EXPECT_TRUE(saetze[2]->fhoehere_gewalt.isEmpty());
}

TEST(BnaStrukturParser, OhneNetzKeineVuSaetze)
{
    const auto saetze = lies(EIGENE_DATEI, nullptr);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0]->fnetz, nullptr);
}

TEST(BnaStrukturParser, RegulierungsformMitZahlencodes)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<bnetza:Daten xmlns:bnetza="urn:bnetza">
 <bnetza:Netz><bnetza:VU>
  <bnetza:vsu_1_9_N>3</bnetza:vsu_1_9_N>
  <bnetza:vsu_netzebene_id>4</bnetza:vsu_netzebene_id>
  <bnetza:vsu_1_16_N>2</bnetza:vsu_1_16_N>
  <bnetza:vsu_stoerung_id>5</bnetza:vsu_stoerung_id>
  <bnetza:vsu_1_14_N>01.05.2023 10:00:00</bnetza:vsu_1_14_N>
  <bnetza:vsu_1_15_N>12</bnetza:vsu_1_15_N>
  <bnetza:vsu_1_32_N>Gro)"
                           "\xDF"
                           R"(e Flut</bnetza:vsu_1_32_N>
  <bnetza:vsu_ltrafo>17</bnetza:vsu_ltrafo>
  <bnetza:vsu_1_13_N>true</bnetza:vsu_1_13_N>
 </bnetza:VU>
 <bnetza:VU>
  <bnetza:vsu_netzebene_id>9</bnetza:vsu_netzebene_id>
  <bnetza:vsu_1_16_N>1</bnetza:vsu_1_16_N>
  <bnetza:vsu_stoerung_id>0</bnetza:vsu_stoerung_id>
  <bnetza:vsu_ltrafo>17</bnetza:vsu_ltrafo>
 </bnetza:VU></bnetza:Netz>
</bnetza:Daten>
)";
    CBNANetz netz(99, 2023, CQString("1"), CQString("2"));
    const auto saetze = lies(xml, &netz);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0]->flfdnr, 3);
    EXPECT_EQ(saetze[0]->fnetzebene, CQString("NS"));
    EXPECT_EQ(saetze[0]->funterbrechungsart, CQString("U"));
    EXPECT_EQ(saetze[0]->fanlass, CQString("HG"));
    EXPECT_TRUE(saetze[0]->fbeginn == CZeitVDN(QDateTime(QDate(2023, 5, 1), QTime(10, 0))));
    EXPECT_EQ(saetze[0]->fdauer, 12u);
    EXPECT_EQ(saetze[0]->fhoehere_gewalt, CQString(QString::fromUtf8("Große Flut")));
    EXPECT_EQ(saetze[0]->fkunden, 17u);
    EXPECT_TRUE(saetze[0]->fns);
    EXPECT_EQ(saetze[1]->fnetzebene, CQString("??"));
    EXPECT_EQ(saetze[1]->funterbrechungsart, CQString("G"));
    EXPECT_EQ(saetze[1]->fanlass, CQString("??"));
    EXPECT_EQ(saetze[1]->fkunden, 0u);  // not "NS"
    EXPECT_TRUE(saetze[1]->fbeginn.ist_ungueltig());
}

TEST(BnaStrukturParser, AntwortWerteInJederTiefe)
{
    QByteArray xml = "<Antwort><a><b><Funktion>DatenSenden</Funktion></b></a>"
                     "<Transaktionsnummer>77</Transaktionsnummer><StatusWs>VorPruefungOK</StatusWs>"
                     "<Meldung>ok</Meldung><Datum>01.02.2024</Datum></Antwort>";
    QBuffer puffer(&xml);
    puffer.open(QIODevice::ReadOnly);
    BNAStructureParser parser;
    ASSERT_TRUE(parser.lese(puffer));
    EXPECT_EQ(parser.gib_funktion(), CQString("DatenSenden"));
    EXPECT_EQ(parser.gib_transaktionsnummer(), CQString("77"));
    EXPECT_EQ(parser.gib_status_ws(), CQString("VorPruefungOK"));
    EXPECT_EQ(parser.gib_meldung(), CQString("ok"));
    EXPECT_EQ(parser.gib_datum(), CQString("01.02.2024"));
    EXPECT_TRUE(parser.gib_datensaetze().empty());
}

TEST(BnaStrukturParser, FehlerhafteDateiWirdGemeldet)
{
    orvesta::test::CLogMitschnitt log;
    bool ok = true;
    const auto saetze =
        lies("<M>\n<Unterbrechung><LfdNr>1</LfdNr></Unterbrechung>\n<Unterbrechung><LfdNr>2</M>", nullptr, &ok);
    EXPECT_FALSE(ok);
    // The record completed before the error stays with the parser.
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0]->flfdnr, 1);
    ASSERT_EQ(log.zeilen.filter(QStringLiteral("Parse fatal error at line 3, column")).size(), 1) << log.zeilen.join("\n").toStdString();
}

TEST(BnaStrukturParser, ZweiLeserAufZweiThreads)
{
    // Each reader keeps its own records, however the runs interleave.
    QByteArray eins = "<M>";
    QByteArray zwei = "<M>";
    for (int i = 0; i < 300; ++i) {
        eins += QByteArray("<Unterbrechung><LfdNr>1</LfdNr></Unterbrechung>");
        zwei += QByteArray("<Unterbrechung><LfdNr>2</LfdNr></Unterbrechung>");
    }
    eins += "</M>";
    zwei += "</M>";
    for (int runde = 0; runde < 20; ++runde) {
        std::vector<std::unique_ptr<CBNAStoe>> a, b;
        std::thread t1([&] { a = lies(eins, nullptr); });
        std::thread t2([&] { b = lies(zwei, nullptr); });
        t1.join();
        t2.join();
        ASSERT_EQ(a.size(), 300u);
        ASSERT_EQ(b.size(), 300u);
        for (const auto& s : a) ASSERT_EQ(s->flfdnr, 1);
        for (const auto& s : b) ASSERT_EQ(s->flfdnr, 2);
    }
}

}  // namespace
