/*
 * Exercises the SOAP message classes in both directions. Reply bytes go through lies_soap_antwort
 * and are examined as a fault or as a tree of typed values; requests are built with setMethod and
 * addMethodArgument and examined as XML text. Two request tests feed the written XML back into the
 * reader, so writer and reader are held to each other. The xsi:type switch is static state outside
 * any one message, so tests that depend on it set it themselves before they call toXmlString.
 */
#include "evaluations/transfer/qtsoap.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Declares the prefixes soap and xsi, so a body may use both without further ado. The prefixes xsd
// and ns occur in the tests only inside attribute values, where XML demands no declaration; m and
// enc sit on element or attribute names and are declared by the bodies that use them.
QByteArray umschlag(const QByteArray& rumpf)
{
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body>"
           + rumpf + "</soap:Body></soap:Envelope>";
}

struct SFall {
    // Becomes part of the test name through the generator at the end of the instantiation, so it
    // must be unique and hold only ASCII letters, digits and underscores.
    const char* name;
    QByteArray daten;
    bool fehler;
    const char* fehlertext;  // start of the fault string
};

class QtSoapAntwort : public ::testing::TestWithParam<SFall> {};

// Compares just the start of the fault string, because details can follow the fixed lead: kein_xml
// expects only the words up to the colon. The received bytes must be kept unchanged for every
// case, the rejected ones included.
TEST_P(QtSoapAntwort, ErkenntFehlerUndAblehnungen)
{
    const SFall& fall = GetParam();
    const QtSoapMessage m = lies_soap_antwort(fall.daten);
    EXPECT_EQ(m.isFault(), fall.fehler);
    if (fall.fehler)
        EXPECT_TRUE(m.faultString().toString().startsWith(QString::fromUtf8(fall.fehlertext)))
        << m.faultString().toString().toStdString();
    EXPECT_EQ(m.gib_rohdaten(), fall.daten);
}

// Builds ebenen nested elements by writing all opening tags and then as many closing ones.
// Envelope, Body and r lie around them, so tief(100) reaches element depth 103 and tief(200) depth
// 203. The two cases bracket the reader's depth limit without fixing its exact value.
QByteArray tief(int ebenen)
{
    QByteArray innen;
    for (int i = 0; i < ebenen; ++i) innen += "<a>";
    for (int i = 0; i < ebenen; ++i) innen += "</a>";
    return umschlag("<r>" + innen + "</r>");
}

// Real faults and refused replies both arrive as isFault(); what tells them apart is the text,
// which for a refusal begins with the same lead. fault12 uses the SOAP 1.2 form, where the reason
// lies in Reason/Text instead of faultstring, and must still come out of faultString().
INSTANTIATE_TEST_SUITE_P(
    Faelle, QtSoapAntwort,
    ::testing::Values(
        SFall{"antwort", umschlag("<m:LiesResponse xmlns:m=\"urn:x\"><return>ok</return></m:LiesResponse>"), false, ""},
        SFall{"fault11", umschlag("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Nicht da</faultstring></soap:Fault>"), true, "Nicht da"},
        SFall{"fault12",
              "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><e:Fault><e:Code><e:Value>e:Sender</e:Value></e:Code>"
              "<e:Reason><e:Text>Kaputt</e:Text></e:Reason></e:Fault></e:Body></e:Envelope>",
              true, "Kaputt"},
        SFall{"kein_xml", "<html><body>Moved</body>", true, "Ungültige SOAP-Antwort: "},
        SFall{"leer", "", true, "Ungültige SOAP-Antwort: leere Antwort"},
        SFall{"fremder_umschlag", "<Envelope><Body><x/></Body></Envelope>", true, "Ungültige SOAP-Antwort: kein SOAP-Umschlag"},
        SFall{"ohne_body", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>", true, "Ungültige SOAP-Antwort: Body fehlt"},
        SFall{"leerer_body", umschlag(""), true, "Ungültige SOAP-Antwort: Body ist leer"},
        SFall{"dtd", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]>" + umschlag("<r>&a;</r>"), true,
              "Ungültige SOAP-Antwort: DTD nicht erlaubt"},
        SFall{"zu_tief", tief(200), true, "Ungültige SOAP-Antwort: zu tief verschachtelt"},
        SFall{"tief_genug", tief(100), false, ""}),
    [](const ::testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

// Shows how the type of a value is found: by the xsi:type or arrayType attribute if there is one,
// otherwise by its content, as for the return element, which has children and so is a Struct. A
// type name outside the xsd prefix, here ns:Meldung, gives Complex.
TEST(QtSoapAntwortTypen, LiestStrukturenArraysUndEinfacheWerte)
{
    const QtSoapMessage m = lies_soap_antwort(umschlag(
        "<m:R xmlns:m=\"urn:x\" xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\"><return>"
        "<name xsi:type=\"xsd:string\">Netz</name><zahl xsi:type=\"xsd:int\">4</zahl>"
        "<liste enc:arrayType=\"xsd:int[2]\"><i>1</i><i>2</i></liste>"
        "<typ xsi:type=\"ns:Meldung\"><k>v</k></typ><frei xsi:type=\"xsd:anyType\">?</frei>"
        "</return></m:R>"));
    ASSERT_FALSE(m.isFault());
    const QtSoapType& r = m.returnValue();
    EXPECT_EQ(r.type(), QtSoapType::Struct);
    EXPECT_TRUE(r.toString().isEmpty());
    ASSERT_EQ(r.count(), 5);
    EXPECT_EQ(r["name"].toString(), QStringLiteral("Netz"));
    EXPECT_EQ(r["zahl"].type(), QtSoapType::Int);
    EXPECT_EQ(r["liste"].type(), QtSoapType::Array);
    EXPECT_EQ(r["liste"].count(), 2);
    EXPECT_EQ(r["typ"].type(), QtSoapType::Complex);
    EXPECT_EQ(r["frei"].type(), QtSoapType::AnyType);
    // A lookup that finds nothing yields an invalid value instead of failing. The five children
    // have the indices 0 to 4, so 7 lies past the end.
    EXPECT_FALSE(r["fehlt"].isValid());
    EXPECT_FALSE(r[7].isValid());
}

// Neither detail child carries a type attribute, so the content decides: grund holds only text and
// becomes a String, teil holds an element and becomes a Struct.
TEST(QtSoapAntwortTypen, FehlerdetailHaeltSeineKinder)
{
    const QtSoapMessage m = lies_soap_antwort(umschlag(
        "<soap:Fault><faultcode>c</faultcode><faultstring>f</faultstring>"
        "<detail><grund>falsch</grund><teil><x>1</x></teil></detail></soap:Fault>"));
    ASSERT_TRUE(m.isFault());
    ASSERT_EQ(m.faultDetail().count(), 2);
    EXPECT_EQ(m.faultDetail()[0].type(), QtSoapType::String);
    EXPECT_EQ(m.faultDetail()[0].toString(), QStringLiteral("falsch"));
    EXPECT_EQ(m.faultDetail()[1].type(), QtSoapType::Struct);
}

TEST(QtSoapAnfrage, SchreibtMethodeImNamensraumUndXsiTypeNachSchalter)
{
    QtSoapMessage m;
    m.setMethod(QStringLiteral("Sende"), QStringLiteral("urn:dvgw"));
    m.addMethodArgument(QStringLiteral("jahr"), QString(), 2024);
    m.addMethodArgument(QStringLiteral("text"), QString(), QStringLiteral("a<b&c"));
    EXPECT_EQ(m.method().name(), QStringLiteral("Sende"));

    // The switch is read when the XML is written, not when the arguments are added, so the same
    // message gives both forms.
    QtSoapType::setXsiTypeAktiv(true);
    const QString mit = m.toXmlString();
    QtSoapType::setXsiTypeAktiv(false);
    const QString ohne = m.toXmlString();

    EXPECT_TRUE(mit.contains(QStringLiteral("xsi:type=\"xsd:int\""))) << mit.toStdString();
    EXPECT_FALSE(ohne.contains(QStringLiteral("xsi:type"))) << ohne.toStdString();
    EXPECT_TRUE(ohne.contains(QStringLiteral("<m:Sende xmlns:m=\"urn:dvgw\">"))) << ohne.toStdString();
    EXPECT_TRUE(ohne.contains(QStringLiteral("a&lt;b&amp;c")));
    // What is written reads back.
    const QtSoapMessage zurueck = lies_soap_antwort(ohne.toUtf8());
    EXPECT_FALSE(zurueck.isFault());
    // returnValue() is the first child of the method element, here jahr; the second argument is
    // not looked at.
    EXPECT_EQ(zurueck.returnValue().toString(), QStringLiteral("2024"));
}

// The names are inserted as zeta, alpha, Unterbrechung, mitte, which is not alphabetical, so a
// container that sorts its keys would be noticed in the XML and after reading back.
TEST(QtSoapAnfrage, StrukturHaeltDieReihenfolgeIhrerKinder)
{
    QtSoapStruct ndaten(QtSoapQName(QStringLiteral("ndaten")));
    ndaten.insert(new QtSoapSimpleType(QtSoapQName(QStringLiteral("zeta")), QStringLiteral("z")));
    ndaten.insert(new QtSoapSimpleType(QtSoapQName(QStringLiteral("alpha")), 7));
    auto* innen = new QtSoapStruct(QtSoapQName(QStringLiteral("Unterbrechung")));
    // This insert takes a temporary that is gone after the statement, so the struct has to keep
    // its own copy; the other inserts hand over heap objects, which the test does not delete.
    innen->insert(QtSoapSimpleType(QtSoapQName(QStringLiteral("LfdNr")), 1));
    ndaten.insert(innen);
    // A null pointer is ignored: five inserts leave four children.
    ndaten.insert(static_cast<QtSoapType*>(nullptr));
    ndaten.insert(new QtSoapSimpleType(QtSoapQName(QStringLiteral("mitte")), 2.5));
    ASSERT_EQ(ndaten.count(), 4);
    EXPECT_EQ(ndaten.type(), QtSoapType::Struct);

    QtSoapMessage m;
    m.setMethod(QStringLiteral("TransNetzdaten"), QStringLiteral("urn:vugas"));
    m.addMethodArgument(new QtSoapSimpleType(QtSoapQName(QStringLiteral("transNr")), QStringLiteral("T1")));
    // The message receives a heap copy and the local struct stays with the test. The copy has to
    // carry the nested Unterbrechung too, or the expected XML would not match.
    m.addMethodArgument(new QtSoapStruct(ndaten));
    QtSoapType::setXsiTypeAktiv(false);
    const QString xml = m.toXmlString();
    QtSoapType::setXsiTypeAktiv(true);
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<m:TransNetzdaten xmlns:m=\"urn:vugas\"><transNr>T1</transNr><ndaten><zeta>z</zeta><alpha>7</alpha>"
        "<Unterbrechung><LfdNr>1</LfdNr></Unterbrechung><mitte>2.5</mitte></ndaten></m:TransNetzdaten>")))
        << xml.toStdString();

    const QtSoapMessage zurueck = lies_soap_antwort(xml.toUtf8());
    // method_antwort() is the method element itself, so its two children are transNr and ndaten,
    // and index 1 is the struct.
    const QtSoapType& antwort = zurueck.method_antwort();
    ASSERT_EQ(antwort.count(), 2);
    const QtSoapType& gelesen = antwort[1];
    ASSERT_EQ(gelesen.count(), 4);
    const char* namen[] = {"zeta", "alpha", "Unterbrechung", "mitte"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gelesen[i].name().name(), QString::fromLatin1(namen[i]));
}

struct SZahl {
    double wert;
    const char* text;
};

class QtSoapDouble : public ::testing::TestWithParam<SZahl> {};

// The text must be the shortest one that still reads back as the same double. Six significant
// digits would turn 1/3 into 0.333333 and fail the last expectation; 1234567 must appear without
// an exponent.
TEST_P(QtSoapDouble, KuerzesteFormMitPunkt)
{
    const QtSoapSimpleType wert(QtSoapQName(QStringLiteral("d")), GetParam().wert);
    EXPECT_EQ(wert.type(), QtSoapType::Double);
    EXPECT_EQ(wert.toString(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(wert.toString().toDouble(), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(Werte, QtSoapDouble,
                         ::testing::Values(SZahl{0.0, "0"}, SZahl{2.5, "2.5"}, SZahl{0.1, "0.1"},
                                           SZahl{-3.75, "-3.75"}, SZahl{1234567.0, "1234567"},
                                           SZahl{1.0 / 3.0, "0.3333333333333333"}));

TEST(QtSoapAnfrage, DoubleBleibtBeiDeutschemGebietsschemaMitPunkt)
{
    // A default-constructed QLocale takes the current default, which is kept here because
    // setDefault acts on the whole process. German formatting would give 12.345,5, which is not a
    // valid xsd:double.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QtSoapSimpleType wert(QtSoapQName(QStringLiteral("d")), 12345.5);
    QLocale::setDefault(vorher);
    EXPECT_EQ(wert.toString(), QStringLiteral("12345.5"));
}

// The given type code sets only the xsi:type attribute; the content stays the text 2010. Struct is
// no simple type, so the attribute falls back to xsd:string.
TEST(QtSoapAnfrage, TextMitEigenemTypcode)
{
    struct SFall {
        QtSoapType::Type typ;
        const char* xsi;
    };
    const SFall faelle[] = {{QtSoapType::Int, "xsd:int"},
                            {QtSoapType::Double, "xsd:double"},
                            {QtSoapType::Boolean, "xsd:boolean"},
                            {QtSoapType::Struct, "xsd:string"}};
    for (const SFall& fall : faelle) {
        QtSoapMessage m;
        m.setMethod(QStringLiteral("M"));
        m.addMethodArgument(
            new QtSoapSimpleType(QtSoapQName(QStringLiteral("jahr")), QStringLiteral("2010"), fall.typ));
        QtSoapType::setXsiTypeAktiv(true);
        const QString xml = m.toXmlString();
        // The pattern stops after the closing quote, so further attributes may follow; the content
        // is checked separately.
        EXPECT_TRUE(xml.contains(QStringLiteral("<jahr xsi:type=\"%1\"").arg(QLatin1String(fall.xsi))))
            << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral(">2010</jahr>"))) << xml.toStdString();
    }
    const QtSoapSimpleType leer(QtSoapQName(QStringLiteral("x")));
    EXPECT_TRUE(leer.isSimple());
    EXPECT_EQ(leer.type(), QtSoapType::String);
    EXPECT_TRUE(leer.toString().isEmpty());
}

}  // namespace
