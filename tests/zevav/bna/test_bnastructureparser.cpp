// The BNetzA report reader: the program's own interruption file, the
// regulator's lower-case records, a web-service reply, malformed and hostile
// input, values without a value, and two readers at once.
#include "zevav/bna/bnastructureparser.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <thread>

namespace {

// Feeds XML to BNAStructureParser from memory or from a file and checks the records, the reply
// values or the error that come out. The usual path is this helper: it parses with a reader of its
// own and hands the records to the caller, so they outlive reader and buffer. A network passed in
// is just pointed to by the records and must live as long as they are used. The result of lese has
// to be looked at before the records, because a failed run yields an empty list, the same as a
// file without records.
std::vector<std::unique_ptr<CBNAStoe>> lies(const QByteArray& xml, CBNANetz* netz, bool* ok = nullptr)
{
    // QBuffer wants a pointer to a byte array it may change, so the const input is copied first.
    // The copy also gives two threads separate buffers.
    QByteArray kopie(xml);
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    BNAStructureParser parser;
    parser.setze_netz(netz);
    const bool gelesen = parser.lese(puffer);
    if (ok) *ok = gelesen;
    return parser.gib_datensaetze();
}

// The values are chosen for their edges: TRUE and True against 1 for the flags, x as a number,
// 17.9 for the cut to a count, and an escaped ampersand. The closing VU record holds nothing but a
// number, which shows whether texts of the record before it leak through.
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
    // Flags are read without regard to case: TRUE here and True in the second record both count as
    // set.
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
    // The same file without a network gives two records instead of three, since VU elements are
    // then passed over.
    const auto saetze = lies(EIGENE_DATEI, nullptr);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0]->fnetz, nullptr);
}

TEST(BnaStrukturParser, RegulierungsformMitZahlencodes)
{
    // The regulator's form uses number codes and prefixed names, so elements must be found by
    // their local name. The text is split around the byte DF because a raw string knows no
    // escapes, and in an ordinary string the e behind it would be read as a further hex digit. The
    // byte is a sharp s in the declared ISO-8859-1, so the reader has to honour the declaration.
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
    // Codes become the letters used elsewhere: level 4 is NS, kind 2 is U and cause 5 is HG.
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
    // Funktion sits two elements deeper than the others, and both depths must be found. Meldung
    // holds a text here, while in the sample file above the same name is the root around the
    // records.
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
    // Starts true, so the false below must come from the reader.
    bool ok = true;
    const auto saetze =
        lies("<M>\n<Unterbrechung><LfdNr>1</LfdNr></Unterbrechung>\n<Unterbrechung><LfdNr>2</M>", nullptr, &ok);
    EXPECT_FALSE(ok);
    // A cut file never passes for the records before the cut.
    EXPECT_TRUE(saetze.empty());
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
        // Each thread writes just its own vector and the main thread reads both after the joins,
        // so the test needs no lock. Any mixing of numbers would have to come from state shared
        // inside the reader.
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


// The interruption file as the conversion writes it: UTF-8, indented, the
// no-value mode's empty elements, amounts only when above 0.
struct SSatz {
    int lfdnr;
    const char* ebene;
    // Null leaves out both the amount and its product, so kprodukt is needed as soon as this is
    // set. The network pair works the same way.
    const char* ktrafo;
    const char* kprodukt;
    const char* ntrafo;
    const char* nprodukt;
    // In the order VSU_1_14 to VSU_1_17, which the reader puts into fhoes, fhs, fms and fns.
    bool flaggen[4];
    // Null writes no element at all. An empty text would write an empty element, which is another
    // case for the reader.
    const char* beginn;
    const char* dauer;
    const char* art;
    const char* anlass;
    // Null and empty differ here too: null leaves VSU_1_36 out, an empty text writes the element
    // without content.
    const char* hg_text;
};

// Writes through QXmlStreamWriter, which escapes characters such as < and &, so the texts in the
// table stay unescaped. Level and amounts go two elements deep under Details and the rest directly
// under the record, so the reader must gather fields from both depths into one record.
QByteArray transaktionsdatei(const std::vector<SSatz>& saetze)
{
    QByteArray datei;
    QXmlStreamWriter w(&datei);
    // Indenting puts white space between the elements, which must not end up in any value.
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("Unterbrechungen"));
    for (const SSatz& s : saetze) {
        w.writeStartElement(QStringLiteral("Unterbrechung"));
        w.writeTextElement(QStringLiteral("LfdNr"), QString::number(s.lfdnr));
        w.writeStartElement(QStringLiteral("Details"));
        w.writeStartElement(QStringLiteral("UnterbrechungDetail"));
        w.writeTextElement(QStringLiteral("VSU_1_13"), QString::number(s.lfdnr));
        w.writeTextElement(QStringLiteral("NetzebeneID"), QString::fromLatin1(s.ebene));
        if (s.ktrafo) {
            w.writeTextElement(QStringLiteral("KTrafo"), QString::fromLatin1(s.ktrafo));
            w.writeTextElement(QStringLiteral("KTrafo_Produkt"), QString::fromLatin1(s.kprodukt));
        }
        if (s.ntrafo) {
            w.writeTextElement(QStringLiteral("NTrafo"), QString::fromLatin1(s.ntrafo));
            w.writeTextElement(QStringLiteral("NTrafo_Produkt"), QString::fromLatin1(s.nprodukt));
        }
        // The two ends close UnterbrechungDetail and Details; what follows is again a direct child
        // of the record.
        w.writeEndElement();
        w.writeEndElement();
        const char* const flaggen[] = {"VSU_1_14", "VSU_1_15", "VSU_1_16", "VSU_1_17"};
        for (int i = 0; i < 4; ++i)
            w.writeTextElement(QString::fromLatin1(flaggen[i]), s.flaggen[i] ? QStringLiteral("true") : QStringLiteral("false"));
        if (s.beginn) w.writeTextElement(QStringLiteral("VSU_1_18"), QString::fromLatin1(s.beginn));
        w.writeTextElement(QStringLiteral("VSU_1_19"), QString::fromLatin1(s.dauer));
        w.writeTextElement(QStringLiteral("Unterbrechungsart"), QString::fromLatin1(s.art));
        w.writeTextElement(QStringLiteral("StoerungsAnlass"), QString::fromLatin1(s.anlass));
        // The text may hold umlauts and is read as UTF-8, while the other values in the table are
        // plain ASCII.
        if (s.hg_text) w.writeTextElement(QStringLiteral("VSU_1_36"), QString::fromUtf8(s.hg_text));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return datei;
}

TEST(BnaStrukturParser, TransaktionsdateiFeldFuerFeld)
{
    // The first record has just the customer amounts, the second just the network amounts, the
    // third both. A value carried over from one record to the next would show in the fields
    // expected to be 0.
    const QByteArray datei = transaktionsdatei({
        {1, "NS", "12.00", "540.00", nullptr, nullptr, {false, false, false, true}, "2023-07-14T08:05:00", "45", "U",
         "ZBN", nullptr},
        {2, "MS", nullptr, nullptr, "630.00", "1234567.89", {false, false, true, false}, "2023-12-31T23:59:59", "90",
         "U", "HG", "Sturm <Orkan> & Hagel, Größe"},
        // Invalid begin: no element; no-value duration: empty; force majeure
        // without its cause: an empty text.
        {3, "HS", "0.125", "0.250", "2.5", "5", {false, true, false, false}, nullptr, "", "G", "S", ""},
    });
    ASSERT_TRUE(datei.contains("<Unterbrechungen>"));
    bool ok = false;
    const auto saetze = lies(datei, nullptr, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(saetze.size(), 3u);

    const CBNAStoe& ns = *saetze[0];
    EXPECT_EQ(ns.flfdnr, 1);
    EXPECT_EQ(ns.fnetzebene, CQString("NS"));
    EXPECT_DOUBLE_EQ(ns.fktrafo, 12.0);
    EXPECT_DOUBLE_EQ(ns.fktrafo_produkt, 540.0);
    // The text 12.00 at level NS gives the count 12; the other two records keep 0, although the
    // third has a KTrafo as well.
    EXPECT_EQ(ns.fkunden, 12u);
    EXPECT_DOUBLE_EQ(ns.fntrafo, 0.0);
    EXPECT_DOUBLE_EQ(ns.fntrafo_produkt, 0.0);
    EXPECT_FALSE(ns.fhoes);
    EXPECT_FALSE(ns.fhs);
    EXPECT_FALSE(ns.fms);
    EXPECT_TRUE(ns.fns);
    EXPECT_TRUE(ns.fbeginn == CZeitVDN(QDateTime(QDate(2023, 7, 14), QTime(8, 5))));
    EXPECT_EQ(ns.fdauer, 45u);
    EXPECT_EQ(ns.funterbrechungsart, CQString("U"));
    EXPECT_EQ(ns.fanlass, CQString("ZBN"));
    EXPECT_TRUE(ns.fhoehere_gewalt.isEmpty());
    EXPECT_TRUE(ns.fgueltig);
    EXPECT_EQ(ns.fstoerung, nullptr);

    const CBNAStoe& ms = *saetze[1];
    EXPECT_EQ(ms.flfdnr, 2);
    EXPECT_EQ(ms.fnetzebene, CQString("MS"));
    EXPECT_DOUBLE_EQ(ms.fktrafo, 0.0);
    // Compared exactly, not with the small tolerance of EXPECT_DOUBLE_EQ, so a detour through a
    // shorter number type or a rounded text would fail.
    EXPECT_EQ(ms.fntrafo, 630.0);
    EXPECT_EQ(ms.fntrafo_produkt, 1234567.89);  // every digit of the text
    EXPECT_EQ(ms.fkunden, 0u);
    EXPECT_TRUE(ms.fms);
    EXPECT_FALSE(ms.fns);
    EXPECT_TRUE(ms.fbeginn == CZeitVDN(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))));
    EXPECT_EQ(ms.fdauer, 90u);
    EXPECT_EQ(ms.fanlass, CQString("HG"));
    EXPECT_EQ(ms.fhoehere_gewalt, CQString(QString::fromUtf8("Sturm <Orkan> & Hagel, Größe")));

    const CBNAStoe& hs = *saetze[2];
    EXPECT_EQ(hs.flfdnr, 3);
    EXPECT_EQ(hs.fnetzebene, CQString("HS"));
    EXPECT_TRUE(hs.fhs);
    EXPECT_EQ(hs.fktrafo, 0.125);
    EXPECT_EQ(hs.fktrafo_produkt, 0.25);
    EXPECT_EQ(hs.fntrafo, 2.5);
    EXPECT_EQ(hs.fntrafo_produkt, 5.0);
    // A missing begin is allowed and leaves an invalid time, unlike a begin that is present but no
    // date, which fails the whole file.
    EXPECT_TRUE(hs.fbeginn.ist_ungueltig());
    EXPECT_EQ(hs.fdauer, 0u);
    EXPECT_EQ(hs.funterbrechungsart, CQString("G"));
    EXPECT_EQ(hs.fanlass, CQString("S"));
    EXPECT_TRUE(hs.fhoehere_gewalt.isEmpty());
}

// Values without a value read as 0, never as 99999999; numbers keep every
// digit of their text.
TEST(BnaStrukturParser, ZahlenOhneWertUndGenau)
{
    struct Fall {
        const char* element;
        const char* text;
        // A double holds the whole numbers of this table exactly, so one column serves the integer
        // fields too.
        double erwartet;
    };
    // Blanks around a number are dropped and a text that is no number gives 0 without an error.
    // 99999999 and 99999999.00 both give 0, so the test is on the value and not on the spelling.
    // Near it, 123456 and 1234567.891 must come through unchanged.
    const Fall faelle[] = {
        {"LfdNr", "", 0},
        {"LfdNr", " 7 ", 7},
        {"LfdNr", "x", 0},
        {"VSU_1_19", "", 0},
        {"VSU_1_19", "99999999", 0},
        {"KTrafo", "", 0},
        {"KTrafo", "99999999", 0},
        {"KTrafo", "99999999.00", 0},
        {"KTrafo", "123456", 123456},
        {"KTrafo", "1234567.891", 1234567.891},
        {"NTrafo", "0.000123456789", 0.000123456789},
        {"NTrafo_Produkt", "987654.321", 987654.321},
        {"KTrafo_Produkt", "", 0},
    };
    for (const Fall& f : faelle) {
        // The level is set to NS so that the KTrafo rows also fill the customer count.
        const QByteArray xml = QByteArray("<Unterbrechungen><Unterbrechung><NetzebeneID>NS</NetzebeneID><") + f.element +
                               ">" + f.text + "</" + f.element + "></Unterbrechung></Unterbrechungen>";
        bool ok = false;
        const auto saetze = lies(xml, nullptr, &ok);
        ASSERT_TRUE(ok) << f.element << " " << f.text;
        ASSERT_EQ(saetze.size(), 1u);
        const CBNAStoe& s = *saetze[0];
        const QString e = QString::fromLatin1(f.element);
        // The last branch takes what is left, which in this table is KTrafo_Produkt. A row with a
        // new element needs a branch of its own, or it is checked against the wrong field.
        const double wert = e == QLatin1String("LfdNr")            ? s.flfdnr
                            : e == QLatin1String("VSU_1_19")       ? s.fdauer
                            : e == QLatin1String("KTrafo")         ? s.fktrafo
                            : e == QLatin1String("NTrafo")         ? s.fntrafo
                            : e == QLatin1String("NTrafo_Produkt") ? s.fntrafo_produkt
                                                                   : s.fktrafo_produkt;
        EXPECT_EQ(wert, f.erwartet) << f.element << " '" << f.text << "'";
        if (e == QLatin1String("KTrafo")) {
            // The count is cut from the value after the no-value rule: 1234567.891 gives 1234567,
            // and 99999999 gives 0.
            EXPECT_EQ(s.fkunden, static_cast<unsigned>(f.erwartet)) << f.text;
        }
    }
}

// Hostile or broken input: an error with its reason and position, and no
// record at all, not even the complete one before the fault.
TEST(BnaStrukturParser, FeindlicheEingabeOhneHalbeSaetze)
{
    // One complete record with the root still open; the cases add the faulty part. If the reader
    // kept what it had before the fault, this record would show up.
    const QByteArray vorher = "<Unterbrechungen><Unterbrechung><LfdNr>1</LfdNr></Unterbrechung>";
    QByteArray tief = vorher;
    // 300 open elements exceed the limit of 256. They are not closed either, and the expected
    // reason shows that the depth is noticed before the missing ends.
    for (int i = 0; i < 300; ++i) tief += "<a>";
    // 1100000 characters in one value, well formed otherwise, so the length is the one thing to
    // refuse.
    const QByteArray lang = vorher + "<Unterbrechung><VSU_1_36>" + QByteArray(1100000, 'x') +
                            "</VSU_1_36></Unterbrechung></Unterbrechungen>";
    struct Fall {
        const char* name;
        QByteArray xml;
        // A part of the message that gib_fehler must contain, so the wording around it is free to
        // change.
        const char* grund;
    };
    // The numbers sit beyond different limits. 4294967296 is one more than 32 unsigned bits hold,
    // and 1e400 is more than a double holds. 1e16 fits a double but is still refused. 5e9 is
    // refused at level NS, where it would also have to fit the customer count.
    const Fall faelle[] = {
        {"externe Entität",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + vorher +
             "<Unterbrechung><VSU_1_36>&x;</VSU_1_36></Unterbrechung></Unterbrechungen>",
         "document type"},
        {"Entitätenbombe",
         "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" + vorher +
             "<Unterbrechung><VSU_1_36>&b;</VSU_1_36></Unterbrechung></Unterbrechungen>",
         "document type"},
        {"Satz im Satz", vorher + "<Unterbrechung><LfdNr>2</LfdNr><Unterbrechung/></Unterbrechung></Unterbrechungen>",
         "inside a record"},
        {"VU im Satz", vorher + "<Unterbrechung><VU><LfdNr>2</LfdNr></VU></Unterbrechung></Unterbrechungen>",
         "inside a record"},
        {"Element im Wert", vorher + "<Unterbrechung><KTrafo>1<b>2</b></KTrafo></Unterbrechung></Unterbrechungen>",
         "inside the value"},
        {"riesige Nummer", vorher + "<Unterbrechung><LfdNr>99999999999</LfdNr></Unterbrechung></Unterbrechungen>",
         "out of range in LfdNr"},
        {"riesige Dauer", vorher + "<Unterbrechung><VSU_1_19>4294967296</VSU_1_19></Unterbrechung></Unterbrechungen>",
         "out of range in VSU_1_19"},
        {"unendlich", vorher + "<Unterbrechung><NTrafo>1e400</NTrafo></Unterbrechung></Unterbrechungen>",
         "out of range in NTrafo"},
        {"zu viele Stellen", vorher + "<Unterbrechung><KTrafo_Produkt>1e16</KTrafo_Produkt></Unterbrechung></Unterbrechungen>",
         "out of range in KTrafo_Produkt"},
        {"zu viele Kunden",
         vorher + "<Unterbrechung><NetzebeneID>NS</NetzebeneID><KTrafo>5e9</KTrafo></Unterbrechung></Unterbrechungen>",
         "out of range in KTrafo"},
        {"negative Dauer", vorher + "<Unterbrechung><VSU_1_19>-5</VSU_1_19></Unterbrechung></Unterbrechungen>",
         "negative duration"},
        {"kein Datum", vorher + "<Unterbrechung><VSU_1_18>2023-13-45T10:00:00</VSU_1_18></Unterbrechung></Unterbrechungen>",
         "no date"},
        {"kein Datum regulierer",
         vorher + "<VU><vsu_1_14_N>gestern</vsu_1_14_N></VU></Unterbrechungen>", "no date"},
        {"zu tief", tief, "deeper than 256"},
        {"zu lang", lang, "too long"},
        {"unbekannte Entität", vorher + "<Unterbrechung><VSU_1_36>&x;</VSU_1_36></Unterbrechung></Unterbrechungen>",
         ""},
        {"abgeschnitten", vorher + "<Unterbrechung><LfdNr>2</LfdNr>", ""},
        {"leer", "", ""},
    };
    for (const Fall& f : faelle) {
        // Without a network VU elements give no records, but their content is still checked: the
        // VU inside a record and the date gestern must fail both ways.
        for (bool mit_netz : {false, true}) {
            // A new capture for each run, so the count of one error line below belongs to this run
            // alone.
            orvesta::test::CLogMitschnitt log;
            CBNANetz netz(99, 2023, CQString("1"), CQString("2"));
            QByteArray kopie(f.xml);
            QBuffer puffer(&kopie);
            puffer.open(QIODevice::ReadOnly);
            BNAStructureParser parser;
            if (mit_netz) parser.setze_netz(&netz);
            EXPECT_FALSE(parser.lese(puffer)) << f.name;
            EXPECT_TRUE(parser.gib_datensaetze().empty()) << f.name;
            EXPECT_TRUE(parser.gib_fehler().contains(QString::fromLatin1(f.grund))) << f.name << ": "
                                                                                      << parser.gib_fehler().toStdString();
            // The position leads the message even where the input is empty and has no line to
            // point at.
            EXPECT_TRUE(parser.gib_fehler().startsWith(QLatin1String("line "))) << f.name;
            EXPECT_EQ(log.zeilen.filter(QStringLiteral("Parse fatal error at line ")).size(), 1) << f.name;
        }
    }
}

// The upload tool's answer: a SOAP reply with prefixes and namespaces; the
// values are kept as texts, so a long transaction number keeps its digits.
TEST(BnaStrukturParser, AntwortDesUebertragungsprogramms)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Webclient_Response.xml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The names come in three ways: with the soap prefix, in a default namespace and with ns2
    // bound on the element itself. The reader has to go by the local name for the values to be
    // found.
    f.write(R"(<?xml version="1.0" encoding="utf-8"?>
<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">
  <soap:Body>
    <TransEinmaligResponse xmlns="urn:bnetza">
      <Ergebnis>
        <Funktion>TransEinmalig</Funktion>
        <ns2:Transaktionsnummer xmlns:ns2="urn:andere">123456789012345678</ns2:Transaktionsnummer>
        <StatusWs>VorPruefungOK</StatusWs>
        <Meldung>Daten &amp; Netz angenommen</Meldung>
        <Datum>2024-02-01T10:11:12</Datum>
      </Ergebnis>
    </TransEinmaligResponse>
  </soap:Body>
</soap:Envelope>
)");
    // Closing writes out what is still buffered; the reader opens the file by its path and could
    // otherwise see just a part of it.
    f.close();
    BNAStructureParser parser;
    ASSERT_TRUE(parser.lese_datei(CQString(pfad)));
    EXPECT_EQ(parser.gib_funktion(), CQString("TransEinmalig"));
    // These 18 digits are more than a double can hold exactly, its whole numbers being exact up to
    // 2^53, about 9.0e15.
    EXPECT_EQ(parser.gib_transaktionsnummer(), CQString("123456789012345678"));
    EXPECT_EQ(parser.gib_status_ws(), CQString("VorPruefungOK"));
    EXPECT_EQ(parser.gib_meldung(), CQString("Daten & Netz angenommen"));
    EXPECT_EQ(parser.gib_datum(), CQString("2024-02-01T10:11:12"));
    EXPECT_TRUE(parser.gib_fehler().isEmpty());

    // A missing answer is an error, not an empty answer.
    BNAStructureParser fehlt;
    orvesta::test::CLogMitschnitt log;
    // This file was not created. The call must return false and leave a reason in gib_fehler, so
    // that a caller can tell it from a reply with empty values.
    EXPECT_FALSE(fehlt.lese_datei(CQString(ordner.filePath(QStringLiteral("fehlt.xml")))));
    EXPECT_FALSE(fehlt.gib_fehler().isEmpty());
    EXPECT_TRUE(fehlt.gib_funktion().isEmpty());
}

// A second parser leaves the records of the first alone.
TEST(BnaStrukturParser, ZweiterParserLeertNichtDenErsten)
{
    QByteArray eins = "<M><Unterbrechung><LfdNr>1</LfdNr></Unterbrechung></M>";
    QByteArray zwei = "<M><Unterbrechung><LfdNr>2</LfdNr></Unterbrechung></M>";
    QBuffer a(&eins);
    QBuffer b(&zwei);
    a.open(QIODevice::ReadOnly);
    b.open(QIODevice::ReadOnly);
    BNAStructureParser erster;
    ASSERT_TRUE(erster.lese(a));
    BNAStructureParser zweiter;
    ASSERT_TRUE(zweiter.lese(b));
    // Fetched after the second reader has run, and this order is the point: records kept in a
    // place common to both readers would by now be gone or carry number 2.
    const auto saetze = erster.gib_datensaetze();
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0]->flfdnr, 1);
    EXPECT_EQ(zweiter.gib_datensaetze().size(), 1u);
}

}  // namespace
