// The reply reader and the removal of the SOAP envelope.
#include "tools/bna_sender/structureparser.h"

#include "bna_sender_testhilfen.h"

using namespace orvesta::test;

namespace {

// Checks how a SOAP reply is turned into values and how its envelope is stripped to plain lines.
// lies() runs one reply through lies_bna_antwort() with a fresh StructureParser and gathers the
// getters' results in this struct, which serves as the expected value of the case table too. The
// refusal test instead keeps a single parser over several replies, because leftovers from an
// earlier reply are what it looks for.
struct SWerte {
    QString status, code, meldung, transaktion, fault;
};

// ok is optional and receives the verdict of lies_bna_antwort(); the values are returned even when
// reading failed.
SWerte lies(const QByteArray& antwort, bool* ok = nullptr)
{
    StructureParser p;
    const bool gelesen = lies_bna_antwort(antwort, p);
    if (ok) *ok = gelesen;
    return {p.gib_status_ws(), p.gib_meldungs_code(), p.gib_meldung(), p.gib_transaktionsnummer(), p.gib_faultstring()};
}

TEST(StructureParser, PicksTheValuesByTheirElementNames)
{
    struct Fall {
        const char* name;
        QByteArray antwort;
        SWerte erwartet;
    };
    // Fields that a reply does not contain are expected to be empty, so a value recorded under the
    // wrong name fails the case as well.
    const Fall faelle[] = {
        {"usual names", soap_antwort("BeginnTransaktion", soap_werte("OK", "0", "begonnen", "T-1")),
         {"OK", "0", "begonnen", "T-1", ""}},
        {"other spellings", soap_antwort("X", "<StatusWS>OK</StatusWS><Meldungscode>-5</Meldungscode><TransNr>9</TransNr>"),
         {"OK", "-5", "", "9", ""}},
        {"prefixed element records nothing",
         soap_antwort("X", "<b:StatusWs xmlns:b=\"urn:b\">OK</b:StatusWs><Meldung>m</Meldung>"), {"", "", "m", "", ""}},
        {"text after a child is not recorded", soap_antwort("X", "<Meldung><i>x</i>danach</Meldung>"), {"", "", "", "", ""}},
        {"SOAP fault", soap_fault("Kontrollnummer falsch"), {"", "", "", "", "Kontrollnummer falsch"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool ok = false;
        const SWerte w = lies(f.antwort, &ok);
        // True for the SOAP fault too: a fault is a readable reply, and only gib_faultstring()
        // tells it from a success.
        EXPECT_TRUE(ok);
        EXPECT_EQ(w.status, f.erwartet.status);
        EXPECT_EQ(w.code, f.erwartet.code);
        EXPECT_EQ(w.meldung, f.erwartet.meldung);
        EXPECT_EQ(w.transaktion, f.erwartet.transaktion);
        EXPECT_EQ(w.fault, f.erwartet.fault);
    }
}

// Broken replies, document types (entity expansion) and deep nesting are
// not read; the values of a reply read before never show.
TEST(StructureParser, RefusesWhatIsNoPlainReply)
{
    // The good reply comes first so that the parser has values to forget; without it the emptiness
    // checks below would pass on any parser.
    StructureParser p;
    ASSERT_TRUE(lies_bna_antwort(soap_antwort("X", soap_werte("OK", "0", "m", "T")), p));
    EXPECT_EQ(p.gib_transaktionsnummer(), QStringLiteral("T"));
    // Well-formed XML just one level deeper than BNA_MAX_TIEFE, so that its depth is the only
    // reason to refuse it.
    const QByteArray tief = QByteArray("<a>").repeated(BNA_MAX_TIEFE + 1) + QByteArray("</a>").repeated(BNA_MAX_TIEFE + 1);
    for (const QByteArray& schlecht :
         {QByteArray("<html><body>Wartung</body>"), QByteArray("kein XML"), QByteArray(),
          QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r><StatusWs>&e;</StatusWs></r>"), tief}) {
        // Prints at most 60 bytes, as the deeply nested reply would flood the output.
        EXPECT_FALSE(lies_bna_antwort(schlecht, p)) << schlecht.left(60).constData();
        EXPECT_TRUE(p.gib_transaktionsnummer().isEmpty());
        EXPECT_TRUE(p.gib_status_ws().isEmpty());
    }
}

TEST(SoapHuelle, LeavesTheBodyOneTagALine)
{
    const QString host = QStringLiteral("www.bundesnetzagentur.de");
    // The escaped &lt; has to come out unchanged; decoded, it would open a tag in the remaining
    // text.
    QByteArray a = soap_antwort("RueckgabeEinmalig", "<StatusWs>OK</StatusWs><Text>a&lt;b</Text>");
    // Works in place. The host is passed along because the namespace declarations to be removed
    // contain it.
    entferne_soap_huelle(a, host);
    EXPECT_EQ(a, QByteArray("<RueckgabeEinmaligResponse>\n<RueckgabeEinmaligResult>\n<StatusWs>OK</StatusWs>\n"
                            "<Text>a&lt;b</Text>\n</RueckgabeEinmaligResult>\n</RueckgabeEinmaligResponse>"));
    // Gas paths go as well.
    QByteArray g = soap_antwort("R", "<x/>", "https://www.bundesnetzagentur.de/WS_VersorgUnterbrGas");
    entferne_soap_huelle(g, host);
    EXPECT_FALSE(g.contains("xmlns"));
    // Declarations in another form stay, and so does the envelope's start tag.
    QByteArray anders = "<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'><soap:Body>"
                        "<R xmlns=\"http://www.bundesnetzagentur.de/WsVersorgUnterbrZevav\"/></soap:Body></soap:Envelope>";
    entferne_soap_huelle(anders, host);
    // The prefix soap: and the closing envelope tags are gone while the start tag stays, so the
    // result is not a complete XML document.
    EXPECT_EQ(anders.toStdString(), QByteArray("<Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'>\n"
                                 "<R xmlns=\"http://www.bundesnetzagentur.de/WsVersorgUnterbrZevav\"/>").toStdString());
}

}  // namespace
