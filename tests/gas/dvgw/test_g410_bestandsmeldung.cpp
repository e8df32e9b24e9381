// The "bestand" element of the four inventory requests, element by element
// from the totals of a small set of nets; the year switch of the house
// connection and installation reports; the request as written.
#include "gas/dvgw/g410_bestandsmeldung.h"

#include "tests/gas/dvgw/test_g410_bestandsmeldung_hilfen.h"
#include "tests/gas/plausi/gas_plausi_testumgebung.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using namespace orvesta::test;

// The request as sent (no type attributes), its "bestand" as "NAME=text"
// lines; attributes or namespaces of an element are added to its line.
QString bestand_zeilen(const QtSoapStruct& bestand, const char* methode = "MeldeBestand")
{
    // The struct is written as argument of a complete request and read back, so the tests compare
    // what the XML really contains and not the state of the Qt SOAP objects.
    QtSoapMessage anfrage;
    anfrage.setMethod(QLatin1String(methode), QStringLiteral("urn:dvgw:g410"));
    anfrage.addMethodArgument(bestand);
    // The switch is static and thus shared with other code of the process. It is saved here,
    // turned off just for toXmlString and put back, so that tests running later find it unchanged.
    const bool xsi = QtSoapType::istXsiTypeAktiv();
    QtSoapType::setXsiTypeAktiv(false);
    const QString xml = anfrage.toXmlString();
    QtSoapType::setXsiTypeAktiv(xsi);
    QDomDocument dok;
    // The argument true turns on namespace processing; without it namespaceURI() would be empty
    // and the checks below could not work. Unreadable XML gives a text that matches no expected
    // list, so the test fails with a readable message.
    if (!dok.setContent(xml, true)) return QStringLiteral("kein XML");
    // Steps from the envelope to its first child and from there to the method element. This relies
    // on the body being the first child; a header element in front of it would lead to the wrong
    // place.
    const QDomElement methoden = dok.documentElement().firstChildElement().firstChildElement();
    const QDomElement b = methoden.firstChildElement();
    QStringList zeilen;
    // Deviations are added as extra lines instead of being asserted here. The comparison in the
    // calling test then fails and shows them next to the fields.
    if (methoden.namespaceURI() != QLatin1String("urn:dvgw:g410")) zeilen << QStringLiteral("Methode ohne Namensraum");
    // The argument has to be named "bestand", be without a namespace and be the sole argument of
    // the method.
    if (b.tagName() != QLatin1String("bestand") || !b.namespaceURI().isEmpty() ||
        !b.nextSiblingElement().isNull())
        zeilen << QStringLiteral("Argument %1 {%2}").arg(b.tagName(), b.namespaceURI());
    // Takes the fields in document order, so the expected texts check the sequence of the elements
    // as well as their values.
    for (QDomElement e = b.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QString z = e.tagName() + QLatin1Char('=') + e.text();
        if (!e.namespaceURI().isEmpty()) z += QStringLiteral(" {%1}").arg(e.namespaceURI());
        if (e.attributes().count() > 0) z += QStringLiteral(" (Attribute)");
        zeilen << z;
    }
    // No line break follows the last field, which is why the expected texts end without one.
    return zeilen.join(QLatin1Char('\n'));
}

// Builds the same nets anew for each test, so the expected texts can be worked out from
// baue_bestandsnetze alone.
class G410Bestandsmeldung : public GasPlausiTest {
protected:
    void SetUp() override
    {
        GasPlausiTest::SetUp();
        // Must come before the nets are built: nets left over from elsewhere would be added to the
        // sums.
        CGasNetze::loesche_alle();
        baue_bestandsnetze();
    }
    void TearDown() override
    {
        CGasNetze::loesche_alle();
        GasPlausiTest::TearDown();
    }
};

TEST_F(G410Bestandsmeldung, Hausanschluesse2018)
{
    const BestandHA b = ermittle_bestand_ha(kBestandJahr, CQString(kBestandBetrieb));
    // Stops the test if the nets failed the check; the long comparison of partial sums would say
    // nothing about the cause.
    ASSERT_FALSE(b.fdvgw_fehler);
    // Stages 1 and 9 make up this report: BHA_DN_KM_UNBEKANNT is 0.5 + 1.0 = 1.5 and
    // BHA_MOP_ANZ_LE_100MBAR is 10, without the 5 of e_gn_i_ahadn25. Whole lengths are written
    // without decimals, and fields without a value are written as 0 rather than left out.
    EXPECT_EQ(bestand_zeilen(baue_bestand_ha(b, CQString("4711"))).toStdString(),
              "BHA_SUS_CORPID=4711\n"
              "BHA_JAHR=2018\n"
              "BHA_DN_KM_LE_DN32=1.5\n"
              "BHA_DN_KM_GT_DN32_LE_DN63=2\n"
              "BHA_DN_KM_GT_DN63=0\n"
              "BHA_DN_KM_UNBEKANNT=1.5\n"
              "BHA_WS_PVC=0\n"
              "BHA_WS_PE_SONSTIGE=0\n"
              "BHA_WS_PE80=3\n"
              "BHA_WS_PE100=1\n"
              "BHA_WS_PEX=0\n"
              "BHA_WS_KS_ANDERE=0\n"
              "BHA_WS_ST=0\n"
              "BHA_WS_GGG=0\n"
              "BHA_WS_UNBEKANNT=1\n"
              "BHA_MOP_ANZ_LE_100MBAR=10\n"
              "BHA_MOP_ANZ_GT_100MBAR_LE_1BAR=0\n"
              "BHA_MOP_ANZ_GT_1BAR_LE_5BAR=3\n"
              "BHA_MOP_KM_LE_100MBAR=4\n"
              "BHA_MOP_KM_GT_100MBAR_LE_1BAR=0\n"
              "BHA_MOP_KM_GT_1BAR_LE_5BAR=1\n"
              "BHA_BJ_UNBEKANNT=1\n"
              "BHA_BJ_LT_1920=0\n"
              "BHA_BJ_1920_1929=0\n"
              "BHA_BJ_1930_1939=0\n"
              "BHA_BJ_1940_1949=0\n"
              "BHA_BJ_1950_1959=0\n"
              "BHA_BJ_1960_1969=0\n"
              "BHA_BJ_1970_1979=0\n"
              "BHA_BJ_1980_1989=0\n"
              "BHA_BJ_1990_1999=4\n"
              "BHA_BJ_2000_2009=0\n"
              "BHA_BJ_2010_2019=0\n"
              "BHA_BJ_2020_2029=0");
}

TEST_F(G410Bestandsmeldung, LeitungenBis16Bar)
{
    const BestandDsoLe16 b = ermittle_bestand_dso_le16(kBestandJahr, CQString(kBestandBetrieb));
    ASSERT_FALSE(b.fdvgw_fehler);
    // Stages 1, 4 and 9 contribute. The pressure lines add up to 6 + 10 = 16, the diameter,
    // material and year lines to 18 each, because the 2 of the group stage has no pressure class.
    EXPECT_EQ(bestand_zeilen(baue_bestand_dso_le16(b, CQString("4711"))).toStdString(),
              "DSO_SUS_CORPID=4711\n"
              "DSO_JAHR=2018\n"
              "DSO_MOP_LE_100MBAR=6\n"
              "DSO_MOP_GT_100MBAR_LE_01BAR=0\n"
              "DSO_MOP_GT_01BAR_LE_05BAR=0\n"
              "DSO_MOP_GT_05BAR_LE_16BAR=10\n"
              "DSO_DN_UNBEKANNT=2\n"
              "DSO_DN_LE_0100MM=6\n"
              "DSO_DN_GT_0100MM_LE_0200MM=0\n"
              "DSO_DN_GT_0200MM_LE_0350MM=10\n"
              "DSO_DN_GT_0350MM_LE_0500MM=0\n"
              "DSO_DN_GT_0500MM_LE_0700MM=0\n"
              "DSO_DN_GT_0700MM_LE_1000MM=0\n"
              "DSO_WS_UNBEKANNT=2\n"
              "DSO_WS_PVC=0\n"
              "DSO_WS_PE80=0\n"
              "DSO_WS_PE100=6\n"
              "DSO_WS_PEX=0\n"
              "DSO_WS_PESONSTIGE=0\n"
              "DSO_WS_ST_PE_KKS=0\n"
              "DSO_WS_ST_BIT_KKS=0\n"
              "DSO_WS_ST_PE=0\n"
              "DSO_WS_ST_BIT=10\n"
              "DSO_WS_GGG=0\n"
              "DSO_WS_GG_SAN=0\n"
              "DSO_WS_GG=0\n"
              "DSO_WS_AND_KUNST=0\n"
              "DSO_BJ_UNBEKANNT=2\n"
              "DSO_BJ_LT_1920=0\n"
              "DSO_BJ_1920_1929=0\n"
              "DSO_BJ_1930_1939=0\n"
              "DSO_BJ_1940_1949=0\n"
              "DSO_BJ_1950_1959=0\n"
              "DSO_BJ_1960_1969=10\n"
              "DSO_BJ_1970_1979=0\n"
              "DSO_BJ_1980_1989=0\n"
              "DSO_BJ_1990_1999=0\n"
              "DSO_BJ_2000_2009=0\n"
              "DSO_BJ_2010_2019=6\n"
              "DSO_BJ_2020_2029=0");
}

TEST_F(G410Bestandsmeldung, LeitungenUeber16Bar)
{
    const BestandDsoGt16 b = ermittle_bestand_dso_gt16(kBestandJahr, CQString(kBestandBetrieb));
    ASSERT_FALSE(b.fdvgw_fehler);
    // The stage 5 net is the one source, so its 20 appears once each under pressure, diameter,
    // material and year.
    EXPECT_EQ(bestand_zeilen(baue_bestand_dso_gt16(b, CQString("4711"))).toStdString(),
              "DSOGT16_SUS_CORPID=4711\n"
              "DSOGT16_JAHR=2018\n"
              "DSOGT16_MOP_GT_016BAR_LE_025BAR=20\n"
              "DSOGT16_MOP_GT_025BAR_LE_035BAR=0\n"
              "DSOGT16_MOP_GT_035BAR_LE_045BAR=0\n"
              "DSOGT16_MOP_GT_045BAR_LE_055BAR=0\n"
              "DSOGT16_MOP_GT_055BAR_LE_065BAR=0\n"
              "DSOGT16_MOP_GT_065BAR_LE_075BAR=0\n"
              "DSOGT16_MOP_GT_075BAR_LE_085BAR=0\n"
              "DSOGT16_MOP_GT_085BAR_LE_095BAR=0\n"
              "DSOGT16_MOP_GT_095BAR_LE_100BAR=0\n"
              "DSOGT16_MOP_GT_100BAR=0\n"
              "DSOGT16_DN_UNBEKANNT=0\n"
              "DSOGT16_DN_LE_0100MM=0\n"
              "DSOGT16_DN_GT_0100MM_LE_0200MM=0\n"
              "DSOGT16_DN_GT_0200MM_LE_0350MM=0\n"
              "DSOGT16_DN_GT_0350MM_LE_0500MM=0\n"
              "DSOGT16_DN_GT_0500MM_LE_0700MM=0\n"
              "DSOGT16_DN_GT_0700MM_LE_1000MM=0\n"
              "DSOGT16_DN_GT_1000MM=20\n"
              "DSOGT16_WS_UNBEKANNT=0\n"
              "DSOGT16_WS_PE_ANDERE=20\n"
              "DSOGT16_WS_ST_PE_KKS=0\n"
              "DSOGT16_WS_ST_PE=0\n"
              "DSOGT16_WS_ST_BIT_KKS=0\n"
              "DSOGT16_WS_ST_BIT=0\n"
              "DSOGT16_BJ_UNBEKANNT=0\n"
              "DSOGT16_BJ_LT_1920=0\n"
              "DSOGT16_BJ_1920_1929=0\n"
              "DSOGT16_BJ_1930_1939=0\n"
              "DSOGT16_BJ_1940_1949=0\n"
              "DSOGT16_BJ_1950_1959=0\n"
              "DSOGT16_BJ_1960_1969=0\n"
              "DSOGT16_BJ_1970_1979=20\n"
              "DSOGT16_BJ_1980_1989=0\n"
              "DSOGT16_BJ_1990_1999=0\n"
              "DSOGT16_BJ_2000_2009=0\n"
              "DSOGT16_BJ_2010_2019=0\n"
              "DSOGT16_BJ_2020_2029=0");
}

TEST_F(G410Bestandsmeldung, GastechnischeAnlagen2018)
{
    const BestandGTA b = ermittle_bestand_gta(kBestandJahr, CQString(kBestandBetrieb));
    ASSERT_FALSE(b.fdvgw_fehler);
    // The corporation number is passed on as text, so "0042" keeps its zeros. The 2.5 comes from
    // the stage 4 net, as the volume of stage 1 is unset; BGA_GMA_OEFF_LE_5BAR=5 is the group
    // stage and the 1 in the next class stage 4.
    EXPECT_EQ(bestand_zeilen(baue_bestand_gta(b, CQString("0042"))).toStdString(),
              "BGA_SUS_CORPID=0042\n"
              "BGA_JAHR=2018\n"
              "BGA_BIO_KE_FLUESSIG_GAS=0\n"
              "BGA_BIO_KE_LUFT=2\n"
              "BGA_BIO_KE_SONSTIGES=0\n"
              "BGA_MOLCHSTAT_FEST=0\n"
              "BGA_MOLCHSTAT_TEMP=0\n"
              "BGA_VERDICHT_ANL_ANZ=0\n"
              "BGA_VERDICHT_WELLENLEISTUNG=0\n"
              "BGA_VERDICHT_EINH_ANZ=0\n"
              "BGA_BIO_KE_LE_350M3H=0\n"
              "BGA_BIO_KE_GT_350M3H_LT_700M3H=0\n"
              "BGA_BIO_KE_GT_700M3H=0\n"
              "BGA_EGS_HR_KAV=0\n"
              "BGA_EGS_HR_BW_FELS=0\n"
              "BGA_EGS_PR_AQUIFER=0\n"
              "BGA_EGS_PR_ERSCH_CH=0\n"
              "BGA_EGS_BH_SCHEIBE=0\n"
              "BGA_EGS_BH_KUGEL=0\n"
              "BGA_EGS_BH_ROEHRE=0\n"
              "BGA_EGS_MAX_AGV=2.5\n"
              "BGA_EGS_ANZ_PROD_BOHR=0\n"
              "BGA_EGS_ANZ_BEOB_BOHR=0\n"
              "BGA_GDR_HDRG_MOP_LE_100MBAR=3\n"
              "BGA_GDR_HDRG_MOP_GT_100MBAR_LE_1BAR=0\n"
              "BGA_GDR_HDRG_MOP_GT_1BAR_LE_5BAR=0\n"
              "BGA_GDR_GZ=7\n"
              "BGA_GDRA_OEFF_LE_5BAR=2\n"
              "BGA_GDRA_OEFF_GT_5BAR_LE_16BAR=3\n"
              "BGA_GDRA_OEFF_GT_16BAR=1\n"
              "BGA_GMA_OEFF_LE_5BAR=5\n"
              "BGA_GMA_OEFF_GT5BAR_LE_16BAR=1\n"
              "BGA_GMA_OEFF_GT_16BAR=0\n"
              "BGA_KOMBI_OEFF_LE_5BAR=0\n"
              "BGA_KOMBI_OEFF_GT5BAR_LE_16BAR=4\n"
              "BGA_KOMBI_OEFF_GT_16BAR=2");
}

// The names of "bestand" in order, without values.
QStringList namen(const QtSoapStruct& s)
{
    QStringList n;
    // A line without "=" comes back whole from section. An error line of bestand_zeilen therefore
    // counts as a name and upsets the expected number of fields.
    for (const QString& z : bestand_zeilen(s).split(QLatin1Char('\n'))) n << z.section(QLatin1Char('='), 0, 0);
    return n;
}

// One year and the field set expected for it. The two counts include the lines for the corporation
// number and the year.
struct SJahrFall {
    int jahr;
    int anzahl_ha;
    int anzahl_gta;
    bool alte_felder;
};

// Needs no nets and no test environment, since the test fills the reports by hand.
class G410BestandJahr : public ::testing::TestWithParam<SJahrFall> {};

TEST_P(G410BestandJahr, TheYearDecidesTheFieldSet)
{
    const SJahrFall& f = GetParam();
    // Only the year is set, because the field names depend on it and the values are not looked at.
    BestandHA ha;
    ha.fjahr = f.jahr;
    BestandGTA gta;
    gta.fjahr = f.jahr;
    const QStringList n_ha = namen(baue_bestand_ha(ha, CQString("1")));
    const QStringList n_gta = namen(baue_bestand_gta(gta, CQString("1")));
    EXPECT_EQ(n_ha.size(), f.anzahl_ha);
    EXPECT_EQ(n_gta.size(), f.anzahl_gta);
    for (const char* alt : {"BHA_DN_ANZ_LE_DN32", "BHA_DN_ANZ_GT_DN32_LE_DN63", "BHA_DN_ANZ_GT_DN63",
                            "BHA_DN_ANZ_UNBEKANNT"})
        EXPECT_EQ(n_ha.contains(QLatin1String(alt)), f.alte_felder) << alt;
    // The decade field goes the other way: it appears with the new set and is missing in the old
    // one.
    EXPECT_EQ(n_ha.contains(QStringLiteral("BHA_BJ_2020_2029")), !f.alte_felder);
    for (const char* alt : {"BGA_ARMAT_FS", "BGA_ARMAT_SONSTIGE", "BGA_EGT_LT_100M3H", "BGA_EGT_GT_300M3H"})
        EXPECT_EQ(n_gta.contains(QLatin1String(alt)), f.alte_felder) << alt;
    for (const char* neu : {"BGA_BIO_KE_FLUESSIG_GAS", "BGA_BIO_KE_LUFT", "BGA_BIO_KE_SONSTIGES"})
        EXPECT_EQ(n_gta.contains(QLatin1String(neu)), !f.alte_felder) << neu;
    // The old counts sit behind their lengths, the old installations
    // straight after the year.
    if (f.alte_felder) {
        // Index 0 is the corporation number, 1 the year and 2 the length BHA_DN_KM_LE_DN32, so its
        // count follows directly at 3.
        EXPECT_EQ(n_ha.indexOf(QStringLiteral("BHA_DN_ANZ_LE_DN32")), 3);
        EXPECT_EQ(n_gta.mid(2, 7).join(QLatin1Char(',')).toStdString(),
                  "BGA_ARMAT_FS,BGA_ARMAT_NFS,BGA_ARMAT_FS_NFS,BGA_ARMAT_SONSTIGE,BGA_EGT_LT_100M3H,"
                  "BGA_EGT_GE_100M3H_LE_300M3H,BGA_EGT_GT_300M3H");
    }
    // Behind number and year come 7 old or 3 new fields, so BGA_MOLCHSTAT_FEST is expected at
    // index 9 or 5. From there on both sets continue with the same field.
    EXPECT_EQ(n_gta.at(2 + (f.alte_felder ? 7 : 3)), QStringLiteral("BGA_MOLCHSTAT_FEST"));
}

// 2016 and 2017 lie on either side of the switch. The installation report has 36 - 3 + 7 = 40
// fields in the old set. Year 0, which gib_bestand_jahr returns for an unreadable text, is treated
// like an old year.
INSTANTIATE_TEST_SUITE_P(Jahre, G410BestandJahr,
                         ::testing::Values(SJahrFall{2016, 25, 40, true}, SJahrFall{2017, 34, 36, false},
                                           SJahrFall{0, 25, 40, true}));

TEST(G410BestandWerte, LengthsAndTextsAsTheServiceReadsThem)
{
    BestandDsoGt16 b;
    b.fjahr = 2020;
    b.DSOGT16_MOP_GT_016BAR_LE_025BAR = 1.25;
    b.DSOGT16_MOP_GT_025BAR_LE_035BAR = 3.0;
    // The sum is not exactly 0.3 as a double. The text must carry enough digits to read back as
    // the same value, so 0.30000000000000004 is expected and not a rounded 0.3.
    b.DSOGT16_MOP_GT_035BAR_LE_045BAR = 0.1 + 0.2;
    // Six significant digits would turn this into 1.23457e+06; the expected text has neither an
    // exponent nor lost digits.
    b.DSOGT16_MOP_GT_045BAR_LE_055BAR = 1234567.5;
    // The characters <, & and > have to be escaped when written. Otherwise the XML would not
    // parse, and the size check below would stop the test before the fields are accessed by index.
    const QStringList z = bestand_zeilen(baue_bestand_dso_gt16(b, CQString("a<&>b"))).split(QLatin1Char('\n'));
    ASSERT_GE(z.size(), 6);
    EXPECT_EQ(z.at(0), QStringLiteral("DSOGT16_SUS_CORPID=a<&>b"));
    EXPECT_EQ(z.at(2), QStringLiteral("DSOGT16_MOP_GT_016BAR_LE_025BAR=1.25"));
    EXPECT_EQ(z.at(3), QStringLiteral("DSOGT16_MOP_GT_025BAR_LE_035BAR=3"));
    EXPECT_EQ(z.at(4), QStringLiteral("DSOGT16_MOP_GT_035BAR_LE_045BAR=0.30000000000000004"));
    EXPECT_EQ(z.at(5), QStringLiteral("DSOGT16_MOP_GT_045BAR_LE_055BAR=1234567.5"));
}

TEST(G410BestandWerte, YearTextOfTheDialog)
{
    // A text that is not a plain decimal number gives 0. "0x7E2" would be 2018 if the base were
    // detected from the prefix, so it guards against such a conversion.
    EXPECT_EQ(gib_bestand_jahr(CQString("2018")), 2018);
    EXPECT_EQ(gib_bestand_jahr(CQString("")), 0);
    EXPECT_EQ(gib_bestand_jahr(CQString("20x8")), 0);
    EXPECT_EQ(gib_bestand_jahr(CQString("0x7E2")), 0);
}

TEST(G410BestandWerte, ReportConstants)
{
    // The method name becomes an element name in the request, so it is pinned here letter by
    // letter. EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(gib_meldung_bestand_ha().methode, "MeldeBestandHALE5bar");
    EXPECT_STREQ(gib_meldung_bestand_dso_le16().methode, "MeldeBestandDsoLe16bar");
    EXPECT_STREQ(gib_meldung_bestand_dso_gt16().methode, "MeldeBestandDsoGt16bar");
    EXPECT_STREQ(gib_meldung_bestand_gta().methode, "MeldeBestandGasTechnischeAnlagen");
    // The title is stored as UTF-8 bytes and contains an umlaut, so it is decoded before the
    // comparison.
    EXPECT_EQ(QString::fromUtf8(gib_meldung_bestand_ha().titel),
              QStringLiteral("Bestandsdaten für Hausanschlüsse (<= 5 bar)"));
}

}  // namespace
