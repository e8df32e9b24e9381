// The GIS lookups of customer version 24 on a real electricity database:
// sorted unique lists with the empty entry first, the once-per-run lists,
// the element search by kind, area and number pattern, the existence check,
// masts and spans, and bound values throughout.
#include "stationen_testhilfen.h"

#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/model/cstoerung.h"

namespace {

using orvesta::test::CZevavTestDatenbank;

// SetUp runs these statements in array order, so each table must be created before it is filled.
// Neighbouring literals without a comma form one statement; a stray or missing comma would split
// or merge statements. The rows include near misses on purpose, such as padded names, NULL, an
// apostrophe and similar numbers, and the expected lists below depend on them.
const char* const TABELLEN[] = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),(' Nord '),('nord'),('Süd'),(NULL),('O''Brien')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (VID INTEGER, REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES (1,'Adorf','Nord'),(2,' Bdorf','Nord'),(3,'Cdorf','Süd'),"
    "(4,'Adorf','Süd')",
    "CREATE TABLE ORVESTA_VERSORGUNGSNETZ (versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), "
    "xu VARCHAR(4))",
    "INSERT INTO ORVESTA_VERSORGUNGSNETZ VALUES ('VB1','SK2','2'),('VB1','SK1','2'),('VB1','SK9','5'),"
    "('VB2','SK3','2'),('','SK4','2'),('VB1','SK20','20')",
    "CREATE TABLE ORVESTA_ABGANG (g3e_fid INTEGER, versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40))",
    "INSERT INTO ORVESTA_ABGANG VALUES (7001,' VB1 ','SK1')",
    "CREATE TABLE ORVESTA_LEITUNGEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), bez_ltg VARCHAR(20), bez_abs VARCHAR(20), "
    "typ VARCHAR(20), hersteller VARCHAR(20), laenge_m VARCHAR(20), inbetriebnahme VARCHAR(10), "
    "art VARCHAR(20), XU VARCHAR(2))",
    "INSERT INTO ORVESTA_LEITUNGEN VALUES "
    "(11,'Nord','Adorf','VB1','SK1','120','A1','T1','H1','12.3456','1999','Freileitung','2'),"
    "(12,'Nord','Adorf','VB1','SK1','3124','A2','T1','H1','7','2001','Freileitung','2'),"
    "(13,'Nord','Adorf','VB1','SK1','5120','A3','T2','H2','8','2002','Kabel','2'),"
    "(14,'Nord','Adorf','VB1','SK1','1299','A4','T1','H1','9','2003','Freileitung','5'),"
    "(15,'Nord','Bdorf','VB2','SK3','1200','A5','T1','H1','9','2003','Freileitung','2')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_statio VARCHAR(20), bez_statio VARCHAR(40), leistung VARCHAR(10), kunden VARCHAR(10), "
    "inbetriebnahme VARCHAR(10), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), art VARCHAR(20))",
    "INSERT INTO ORVESTA_STATIONEN VALUES (21,'Nord','Adorf','300','UW Nord','40','0','1980','VB1','SK1',"
    "'Umspannwerk'),(22,'Nord','Adorf','301','ONS 1','0.4','12','1990','VB1','SK1','Trafostation')",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_verteiler VARCHAR(20), bez_verteiler VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), art VARCHAR(20))",
    "INSERT INTO ORVESTA_VERTEILER VALUES (31,'Nord','Adorf','55','KVS 55','VB1','SK1','Kabelkasten')",
    "CREATE TABLE ORVESTA_MASTEN (bez_ltg VARCHAR(20), mast_nr INTEGER)",
    "INSERT INTO ORVESTA_MASTEN VALUES ('120',3),('120',1),('120',3),('121',9)",
    "CREATE TABLE ORVESTA_SPANNFELDER (bez_ltg VARCHAR(20), von_mast_nr INTEGER, bis_mast_nr INTEGER)",
    "INSERT INTO ORVESTA_SPANNFELDER VALUES ('120',3,4),('120',1,2),('12',7,8)",
};

// Each test runs once per database kind on freshly created tables, so it may delete rows or drop
// tables without affecting others. The lists under test are static and outlive a test, which is
// why both SetUp and TearDown forget them.
class HuvantoGis : public orvesta::test::StationenTest,
                   public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        // Without this, lists read by an earlier test would count as already loaded and the new
        // database would not be asked.
        CHUVANTO_fe::vergiss_listen();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // Only MariaDB may be absent, and its tests are then skipped; an unusable SQLite is a
        // failure. After a skip the test body does not run, but TearDown does.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    // Undoes SetUp in reverse: the lists and the database go before the base class clears up.
    void TearDown() override
    {
        CHUVANTO_fe::vergiss_listen();
        fdb.reset();
        StationenTest::TearDown();
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

// Cuts each row at its first tab, which leaves the element's id; the empty entry at the front
// stays an empty text.
QStringList ersten_spalten(const QStringList& zeilen)
{
    QStringList t;
    for (const QString& z : zeilen) t << z.section(QLatin1Char('\t'), 0, 0);
    return t;
}

TEST_P(HuvantoGis, BezirkeEinmalGelesenSortiertUndEindeutig)
{
    ASSERT_TRUE(CHUVANTO_fe::lese_bezirke());
    // "Nord" and " Nord " become one entry after trimming, while "nord" stays separate. The order
    // goes by character code, so the lower-case name comes last, and NULL adds nothing beyond the
    // one empty entry.
    const QStringList erwartet{"", "Nord", "O'Brien", "Süd", "nord"};
    EXPECT_EQ(CHUVANTO_fe::gib_bezirksliste(), erwartet);
    // The table is now empty, so the unchanged list after the second call proves that it was not
    // read again.
    ASSERT_TRUE(fdb->sql("DELETE FROM ORVESTA_NETZBEZIRKE"));
    EXPECT_TRUE(CHUVANTO_fe::lese_bezirke());
    EXPECT_EQ(CHUVANTO_fe::gib_bezirksliste(), erwartet);
}

// Only a successful read counts as the one per run. After the failure the list is empty, and the
// next call asks the database again and finds "West".
TEST_P(HuvantoGis, FehlgeschlagenesLesenWirdBeimNaechstenMalWiederholt)
{
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_NETZBEZIRKE"));
    EXPECT_FALSE(CHUVANTO_fe::lese_bezirke());
    EXPECT_TRUE(CHUVANTO_fe::gib_bezirksliste().isEmpty());
    ASSERT_TRUE(fdb->sql("CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))"));
    ASSERT_TRUE(fdb->sql("INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('West')"));
    EXPECT_TRUE(CHUVANTO_fe::lese_bezirke());
    EXPECT_EQ(CHUVANTO_fe::gib_bezirksliste(), (QStringList{"", "West"}));
}

TEST_P(HuvantoGis, GemeindenUndStromkreise)
{
    struct SFall {
        const char* bezirk;
        QStringList gemeinden;
    };
    // An empty district means all of them, and Adorf, which exists in two districts, appears once.
    // The text with quotes is compared as a plain value: it matches no district, so the read
    // succeeds with only the empty entry.
    for (const SFall& f : {SFall{"Nord", {"", "Adorf", "Bdorf"}}, SFall{"", {"", "Adorf", "Bdorf", "Cdorf"}},
                           SFall{"Nord' OR '1'='1", {""}}}) {
        EXPECT_TRUE(CHUVANTO_fe::lese_gemeinden(CQString(f.bezirk)));
        EXPECT_EQ(CHUVANTO_fe::gib_gemeindeliste(), f.gemeinden) << f.bezirk;
    }
    // SK9 and SK20 belong to VB1 too but have another xu. The value must match as a whole: 2 must
    // not bring in the row with 20, nor the other way round.
    EXPECT_TRUE(CHUVANTO_fe::lese_stromkreise(CQString("VB1"), 2));
    EXPECT_EQ(CHUVANTO_fe::gib_stromkreisliste(), (QStringList{"", "SK1", "SK2"}));
    EXPECT_TRUE(CHUVANTO_fe::lese_stromkreise(CQString("VB1"), 20));
    EXPECT_EQ(CHUVANTO_fe::gib_stromkreisliste(), (QStringList{"", "SK20"}));
    EXPECT_TRUE(CHUVANTO_fe::lese_stromkreise(CQString("VB1' OR '1'='1"), 2));
    EXPECT_EQ(CHUVANTO_fe::gib_stromkreisliste(), QStringList{""});
    // With the table gone any query would fail, so the success below shows that none was sent.
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_VERSORGUNGSNETZ"));
    // An empty area reads nothing.
    EXPECT_TRUE(CHUVANTO_fe::lese_stromkreise(CQString(), 2));
    EXPECT_EQ(CHUVANTO_fe::gib_stromkreisliste(), QStringList{""});
}

TEST_P(HuvantoGis, VersorgungsbereicheUndAbgang)
{
    EXPECT_TRUE(CHUVANTO_fe::lese_versorgungsbereiche());
    EXPECT_EQ(CHUVANTO_fe::gib_versorgungsbereichsliste(), (QStringList{"", "VB1", "VB2"}));
    // The stored " VB1 " comes back trimmed. An id without a row gives an empty area instead of an
    // error.
    const auto bereich = CHUVANTO_fe::gib_versorgungsbereich(7001);
    EXPECT_EQ(QString(bereich.first), QStringLiteral("VB1"));
    EXPECT_EQ(QString(bereich.second), QStringLiteral("SK1"));
    EXPECT_TRUE(CHUVANTO_fe::gib_versorgungsbereich(7002).first.isEmpty());
}

TEST_P(HuvantoGis, ElementsucheNachArtBereichUndMuster)
{
    CStoerung mittelspannung(1, 2);
    // With bezirk set, erster and zweiter are district and municipality, otherwise supply area and
    // circuit. The fids start with the empty entry.
    struct SFall {
        int typ;
        const char *erster, *zweiter, *muster;
        bool bezirk;
        QStringList fids;
    };
    const SFall faelle[] = {
        {1, "Nord", "Adorf", "12", true, {"", "11", "12"}},  // anywhere; not the 110 kV line nor the cable
        {1, "Nord", "Adorf", "12*", true, {"", "11"}},
        {1, "Nord", "Adorf", "*1*2*", true, {"", "11", "12"}},
        {1, "Nord", "Adorf", "", true, {"", "11", "12"}},
        {2, "VB1", "SK1", "", false, {"", "13"}},
        {1, "VB2", "SK3", "", false, {"", "15"}},
        {3, "Nord", "Adorf", "", true, {"", "21"}},
        {4, "Nord", "Adorf", "30", true, {"", "22"}},
        {15, "Nord", "Adorf", "", true, {"", "31"}},
        {1, "Nord", "Adorf' OR '1'='1", "", true, {""}},
        {1, "Nord", "Adorf", "%' OR '1'='1", true, {""}},
    };
    for (const SFall& f : faelle) {
        ASSERT_TRUE(CHUVANTO_fe::lese_foelemente(mittelspannung, f.typ, CQString(f.erster), CQString(f.zweiter),
                                                 CQString(f.muster), f.bezirk))
            << f.typ << " " << f.muster;
        EXPECT_EQ(ersten_spalten(CHUVANTO_fe::gib_foelementliste()), f.fids) << f.typ << " " << f.muster;
    }
    // Each value followed by a tab, the row's columns in order.
    ASSERT_TRUE(CHUVANTO_fe::lese_foelemente(mittelspannung, 3, CQString("Nord"), CQString("Adorf"), CQString(),
                                             true));
    // Entry 0 is the empty one, so the station is entry 1. The art column serves to tell the kinds
    // apart and is not part of the row.
    EXPECT_EQ(CHUVANTO_fe::gib_foelementliste().value(1),
              QStringLiteral("21\tNord\tAdorf\t300\tUW Nord\t40\t0\t1980\tVB1\tSK1\t"));
    // Without a second area text the list stays as it was.
    EXPECT_FALSE(CHUVANTO_fe::lese_foelemente(mittelspannung, 1, CQString("Nord"), CQString(), CQString(), true));
    // The two entries are still those of the station search above: the empty one and station 21.
    EXPECT_EQ(CHUVANTO_fe::gib_foelementliste().size(), 2);
}

// Here art chooses the area to compare: 0 stands for the district, 3 for the supply area.
TEST_P(HuvantoGis, ElementpruefungNachBezirkOderVersorgungsbereich)
{
    struct SFall {
        int typ;
        const char *bereich, *nummer;
        int art;
        bool gefunden;
    };
    // The number must match in full and belong to the kind: 120 is no cable, and 301 is found
    // under kind 4 but not 3. Kind 5 finds 55 even under the area "egal", so the area does not
    // count there. An empty area, an empty number or one that is not purely numeric gives false.
    const SFall faelle[] = {
        {1, "Nord", "120", 0, true},        {1, "Süd", "120", 0, false},      {2, "Nord", "120", 0, false},
        {1, "VB1", "120", 3, true},         {1, "VB2", "120", 3, false},      {4, "Nord", "301", 0, true},
        {3, "Nord", "301", 0, false},       {5, "egal", "55", 3, true},       {1, "Nord", "12a", 0, false},
        {1, "Nord", "", 0, false},          {1, "", "120", 0, false},         {4, "Nord' OR '1'='1", "301", 0, false},
        {4, "Nord", "301 OR 1=1", 0, false},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(CHUVANTO_fe::lese_foelemente(f.typ, CQString(f.bereich), CQString(f.nummer), f.art), f.gefunden)
            << f.typ << " " << f.bereich << " " << f.nummer;
}

// Unlike the other lists, masts and spans are neither sorted nor made unique and have no empty
// entry: mast 3 is stored twice and comes back twice, around mast 1.
TEST_P(HuvantoGis, MastenUndSpannfelderInLesefolge)
{
    EXPECT_TRUE(CHUVANTO_fe::lese_maste(CQString("120")));
    EXPECT_EQ(CHUVANTO_fe::gib_maste(), (QList<int>{3, 1, 3}));
    // A line without masts is a successful read that empties the list of the previous call.
    EXPECT_TRUE(CHUVANTO_fe::lese_maste(CQString("999")));
    EXPECT_TRUE(CHUVANTO_fe::gib_maste().isEmpty());
    EXPECT_TRUE(CHUVANTO_fe::lese_maste(CQString("120' OR '1'='1")));
    EXPECT_TRUE(CHUVANTO_fe::gib_maste().isEmpty());
    EXPECT_TRUE(CHUVANTO_fe::lese_spannfelder(CQString("120")));
    EXPECT_EQ(CHUVANTO_fe::gib_spannfelder(), (QList<QPair<int, int>>{{3, 4}, {1, 2}}));
    EXPECT_FALSE(CHUVANTO_fe::lese_spannfelder(CQString()));
    EXPECT_EQ(CHUVANTO_fe::gib_spannfelder().size(), 2);
    EXPECT_TRUE(CHUVANTO_fe::lese_spannfelder(CQString("12' OR '1'='1")));
    EXPECT_TRUE(CHUVANTO_fe::gib_spannfelder().isEmpty());
}

// Runs every test above on both databases, with zevav_art_name supplying the suffix that tells
// them apart in the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, HuvantoGis,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
