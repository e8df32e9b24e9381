/*
 * Exports stored quantities as XML and checks the resulting text, from a full comparison with a
 * template to single elements and the failure paths. The fixture puts its own voltage group
 * catalogue into the CVDNmisc singleton and opens a SQLite database, speichere() stores single
 * records, and the tests set operator and year in a CMengeObject before calling exportiere_xml().
 * Catalogue, writer setting and decimal character are shared by the whole process, so they are put
 * back or checked after use. The last test builds the same surroundings by hand for client 38.
 */
#include "asset/cmengeobject.h"
#include "evaluations/cdyninfobasis.h"
#include "tests/asset/menge_testdatenbank.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "zevav/model/cvdnmisc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using orvesta::test::CMengeTestDatenbank;
using orvesta::test::kopiere_support_datei;

namespace {

class MengenXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        // The legend runs over the voltage groups of the catalogue object.
        fspannungen = std::make_unique<CDynInfoBasis>(CQString("Spannungsgruppe"));
        CInfoEintraege eintraege;
        CInfoEintrag e;
        e.fcode = CQString("2");
        e.flangtext = CQString("20 kV");
        eintraege.push_back(e);
        e.fcode = CQString("999");
        e.flangtext = CQString("alle");
        eintraege.push_back(e);
        fspannungen->setze_eintraege(eintraege);
        fvorher = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Spannungsgruppe);
        CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, fspannungen.get());
        fdb = std::make_unique<CMengeTestDatenbank>(CMengeTestDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    // The singleton was given a bare pointer to fspannungen, which is destroyed with the fixture
    // after TearDown, so the former catalogue has to be back by then.
    void TearDown() override { CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, fvorher); }

    // ASSERT_TRUE needs a void function and on failure leaves only this helper; the calling test
    // goes on with the failure recorded.
    void speichere(const char* evu, uint32_t jahr, uint32_t klasse, uint32_t unter, uint32_t typ1, uint32_t bjahr,
                   double wert)
    {
        CMengeObject o;
        CBasisMengeKey& k = o.fschluessel;
        k.fnetzschluessel.evunummer = CQString(evu);
        k.fnetzschluessel.jahr = jahr;
        k.fnetzschluessel.spgruppe = E_SPG_20KV;
        k.fclass = klasse;
        k.fsubclass = unter;
        k.ftyp1 = typ1;
        k.ftyp2 = 0;
        k.fbjahr = bjahr;
        // Has to run after the key is filled and before the two flags below are read, which choose
        // whether wert is stored as count, as value or as both. A count loses its fraction: 12.5
        // would become 12.
        o.setze_beschriftungen();
        if (o.fmit_anzahl) o.setze_anzahl(static_cast<uint32_t>(wert));
        if (o.fmit_dwert) o.setze_dwert(wert);
        // The ampersand is a character that XML text can hold only in escaped form.
        o.setze_ersteller(CQString("Ersteller & Co"));
        o.setze_aktuellanwender(CQString("Bearbeiter"));
        ASSERT_TRUE(o.db_create(true)) << o.gib_fehlertext().toStdString();
    }

    std::unique_ptr<CDynInfoBasis> fspannungen;
    CInfoBasisInterface* fvorher = nullptr;
    std::unique_ptr<CMengeTestDatenbank> fdb;
};

}  // namespace

TEST_F(MengenXml, ExportWieDieVorlage)
{
    // The apostrophe in the operator has to get through the SQL unharmed. The records are written
    // out of order, 1990 before 1980, class 3 before 2 and 2020 before 2019, so the order of
    // writing differs from a sorted one.
    speichere("4'7", 2020, 3, 1, 3, 1990, 12.5);
    speichere("4'7", 2020, 3, 1, 3, 1980, 0.75);
    speichere("4'7", 2020, 2, 5, 1, 1985, 4);
    speichere("B", 2020, 4, 1, 1, 1970, 3);
    speichere("B", 2019, 3, 1, 1, 1970, 1);
    // Times of writing vary; the template holds none.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE %1 SET erstelldatum=NULL, aktuelldatum=NULL").arg(fdb->tabelle())));
    // Set to a known value, so that the check after the export can tell whether the export left a
    // setting of its own behind.
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    const QChar vorher = gespeichertes_ausgabe_dezimalzeichen();
    CMengeObject o;
    // Neither "alle" nor year 0 occurs in a stored record; those belong to 4'7 and B and to 2019
    // and 2020.
    o.fschluessel.fnetzschluessel.evunummer = CQString("alle");
    o.fschluessel.fnetzschluessel.jahr = 0;
    ASSERT_TRUE(o.exportiere_xml(nullptr, CQString("export.xml"), false));
    // The process-wide settings are given back.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
    EXPECT_EQ(gespeichertes_ausgabe_dezimalzeichen(), vorher);
    const std::string geschrieben = orvesta::test::lese_datei("export.xml");
    // Kept beside the other artefacts for a look at a difference.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    orvesta::test::schreibe_datei(ORVESTA_TEST_ARTEFAKTE "/menge_export.xml", geschrieben);
    const std::string vorlage = orvesta::test::lese_datei(orvesta::test::quellpfad("tests/asset/daten/menge_export.xml"));
    // The files are compared as a whole, so order, indentation and number format count as much as
    // the content.
    EXPECT_EQ(geschrieben, vorlage);
}

TEST_F(MengenXml, KopfdatenUndZeiten)
{
    speichere("B", 2020, 4, 1, 1, 1970, 3);
    CMengeObject o;
    o.fschluessel.fnetzschluessel.evunummer = CQString("B");
    o.fschluessel.fnetzschluessel.jahr = 2020;
    ASSERT_TRUE(o.exportiere_xml(nullptr, CQString("kopf.xml"), true));
    const std::string text = orvesta::test::lese_datei("kopf.xml");
    // Only the tags are looked for, as the times change with each run. Unlike in the template
    // test, the table's times are not set to NULL before the export.
    EXPECT_NE(text.find("<uhrzeit>"), std::string::npos);
    EXPECT_NE(text.find("<erstelldatum>"), std::string::npos);
    EXPECT_NE(text.find("<aktuelldatum>"), std::string::npos);
    // The search text includes the line break and the four blanks of the file's layout, so it fits
    // only an EVU_Jahr element that opens with 2019.
    EXPECT_EQ(text.find("<EVU_Jahr>\n    <jahr>2019"), std::string::npos);
}

TEST_F(MengenXml, OhneDateiOderDatenbank)
{
    CMengeObject o;
    // The database is still set at this point, so it is the missing folder that makes the export
    // fail.
    EXPECT_FALSE(o.exportiere_xml(nullptr, CQString("kein/ordner/x.xml"), false));
    EXPECT_EQ(o.gib_fehlertext().toStdString(), "Kann Datei 'kein/ordner/x.xml' nicht zum Schreiben oeffnen");
    // Without a database the export has to fail without leaving a file behind, not even an empty
    // one.
    setze_schadensdatenbank(nullptr);
    EXPECT_FALSE(o.exportiere_xml(nullptr, CQString("x.xml"), false));
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.xml")));
}

// The suite has a name of its own because GoogleTest does not allow TEST and TEST_F in one suite,
// and MengenXml is a fixture.
TEST(MengenXml38, SpannungsebenenUndTyp)
{
    ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
    // Created before the database and destroyed after it, in the same order as in the CSV fixture.
    const orvesta::test::CMengeKunde kunde(38);
    CDynInfoBasis ebenen{CQString("Spannungsgruppe")};
    CInfoEintraege eintraege;
    CInfoEintrag e;
    e.fcode = CQString("11");
    e.flangtext = CQString("MS");
    eintraege.push_back(e);
    ebenen.setze_eintraege(eintraege);
    CInfoBasisInterface* vorher = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Spannungsgruppe);
    CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, &ebenen);
    {
        CMengeTestDatenbank db(CMengeTestDatenbank::SQLite);
        ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
        CMengeObject o;
        o.fschluessel.fnetzschluessel.evunummer = CQString("E");
        o.fschluessel.fnetzschluessel.jahr = 2021;
        ASSERT_TRUE(o.exportiere_xml(nullptr, CQString("e.xml"), false));
    }
    // The singleton points to the local object ebenen, so the former catalogue is put back before
    // the function ends.
    CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, vorher);
    const std::string text = orvesta::test::lese_datei("e.xml");
    EXPECT_NE(text.find("<Info>Spannungsebene</Info>"), std::string::npos);
    EXPECT_NE(text.find("<spg>"), std::string::npos);
    // The closing bracket matters: "<Typ>" does not match "<Typ1>" or "<Typ2>", so the three
    // checks are independent.
    EXPECT_NE(text.find("<Typ>"), std::string::npos);
    EXPECT_EQ(text.find("<Typ2>"), std::string::npos);
    EXPECT_EQ(text.find("<Typ1>"), std::string::npos);
    // An operator and year without any kind still get their element.
    EXPECT_NE(text.find("<jahr>2021</jahr>"), std::string::npos);
}
