// The variables and blocks that read the electricity database.
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "tests/zevav/db/zevav_testdatenbank.h"
#include "tests/zevav/entry/reports/berichte_testhilfe.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvesta::test::CZevavTestDatenbank;

// Expands report template text against a small electricity database, once per database kind, and
// checks what the variables and conditional blocks yield. For each test the fixture builds a fresh
// database from these statements, fall makes a fault with a given id and station the current one,
// and zeile substitutes the variables in one template line. The lists remembered by CHUVANTO_fe
// outlive a single test, so they are dropped before the database is made and again before it goes.
// Station 77 has a padded district, 78 an empty one and 79 no row.
const char* const TABELLEN[] = {
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzbezirk VARCHAR(40))",
    "INSERT INTO ORVESTA_STATIONEN VALUES (77, ' Nord ')",
    "INSERT INTO ORVESTA_STATIONEN VALUES (78, '')",
    "CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE VARCHAR(40))",
    "INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (5, 'Adorf')",
    "INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (5, 'Bdorf')",
    "INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (6, 'Cdorf')",
    "CREATE TABLE ux_zevav_code_texte (ktyp VARCHAR(4), kennziffer VARCHAR(10), text_zu_kennziffer VARCHAR(40))",
};

class BerichteDatenbank : public berichte_test::BerichteTest,
                          public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        CHUVANTO_fe::vergiss_listen();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // Only MariaDB may be absent, which skips the test. An SQLite database that is not ready
        // fails at the assertion below.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
        kunde(24);
    }
    void TearDown() override
    {
        CHUVANTO_fe::vergiss_listen();
        fdb.reset();
    }
    CStoerung* fall(int id, int station)
    {
        CStoerung* st = stoerung(0, 2, true);
        st->setze_iddatenbank(id);
        st->setze_vadroideinsatz(station);
        setze_aktuelle_stoerung(st);
        return st;
    }
    static QString zeile(const char* text)
    {
        CQString z(text);
        return ersetze_variablen(z, 1, true);
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(BerichteDatenbank, BezirksblockNachDerStationDesGespeichertenFalls)
{
    const char* vorlage = "$if_uw_bezirk[Bezirk $huvanto_netzbezirk]$ifNot_uw_bezirk[ohne]";
    fall(5, 77);
    EXPECT_EQ(zeile(vorlage), QStringLiteral("Bezirk Nord"));
    fall(5, 78);
    EXPECT_EQ(zeile(vorlage), QStringLiteral("ohne"));
    fall(5, 79);
    EXPECT_EQ(zeile(vorlage), QStringLiteral("ohne"));
    // Not stored yet: no district, whatever the station.
    fall(99999999, 77);
    EXPECT_EQ(zeile(vorlage), QStringLiteral("ohne"));
    // A negative id counts as not stored too, so station 77, which gave Nord for id 5, gives
    // nothing here.
    fall(-1, 77);
    EXPECT_EQ(zeile(vorlage), QStringLiteral("ohne"));
}

TEST_P(BerichteDatenbank, BezirkAusDemLetztenTreffer)
{
    EXPECT_EQ(QString(CHUVANTO_fe::gib_bezirk(77)), QStringLiteral("Nord"));
    // With the rows gone, the next answer for 77 can only come from memory.
    ASSERT_TRUE(fdb->sql("DELETE FROM ORVESTA_STATIONEN"));
    EXPECT_EQ(QString(CHUVANTO_fe::gib_bezirk(77)), QStringLiteral("Nord"));
    // An empty answer does not replace the remembered district.
    EXPECT_EQ(QString(CHUVANTO_fe::gib_bezirk(78)), QString());
    EXPECT_EQ(QString(CHUVANTO_fe::gib_bezirk(77)), QStringLiteral("Nord"));
    EXPECT_EQ(QString(CHUVANTO_fe::gib_bezirk(79)), QString());
}

TEST_P(BerichteDatenbank, GemeindenDesFalls)
{
    fall(5, 77);
    const QString gemeinden = gib_variablenwert(CQString("$huvanto_gemeinden"), 1);
    // Either order of the two rows is accepted. Cdorf belongs to fault 6 and must not appear.
    EXPECT_TRUE(gemeinden == QLatin1String("Adorf, Bdorf") || gemeinden == QLatin1String("Bdorf, Adorf"))
        << gemeinden.toStdString();
    // Fault 7 has no rows, and the empty value leaves a non-breaking space in the table cell.
    fall(7, 77);
    EXPECT_EQ(zeile("<td>$huvanto_gemeinden</td>"), QStringLiteral("<td>&nbsp;</td>"));
}

TEST_P(BerichteDatenbank, FehlerortKurztextAusDerCodetabelle)
{
    kunde(0);
    // The code texts are read only where the data are kept in a database.
    setze_mit_datenbank(true);
    // A failing ASSERT leaves the test at once, so a destructor puts the switch back. A plain last
    // statement would be skipped and later tests would run in database mode.
    struct SZurueck {
        ~SZurueck() { setze_mit_datenbank(false); }
    } zurueck;
    CStoerung* st = fall(5, 77);
    CVDNFehlerort* fo = st->neuer_fehlerort(true);
    fo->setze_ltg(2);
    // The row is stored under whatever code the model builds from the fields, so the test does not
    // depend on how that code looks.
    const std::string code = fo->gib_vdn_code();
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_zevav_code_texte VALUES ('E', '%1', 'FL <kurz>')")
                             .arg(QString::fromStdString(code))));
    EXPECT_EQ(QString(gib_variablenwert(CQString("$fort_kurz"), 1)), QStringLiteral("FL <kurz>"));
    // gib_variablenwert gives the raw text, while the substitution in zeile escapes it for HTML.
    EXPECT_EQ(zeile("$fort_kurz"), QStringLiteral("FL &lt;kurz&gt;"));
    // The fault has one location, so position 2 gives an empty value.
    EXPECT_EQ(QString(gib_variablenwert(CQString("$fort_kurz"), 2)), QString());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, BerichteDatenbank,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
