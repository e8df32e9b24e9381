// The customer-24 GIS class on SQLite and MariaDB: the municipality table,
// the municipalities of a fault (stored, checked, removed), cable data and
// order reasons, place-of-work elements and the area of a station or
// distributor, and the table of not yet documented faults. Names with
// apostrophes and injection texts show that every value is bound.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/netzfilter_testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/model/cstoerung.h"

#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"

#include <QApplication>
#include <QStandardItemModel>

#include <algorithm>

namespace {

using orvesta::test::CZevavTestDatenbank;

// Run in this order, each table before its rows. Adjacent literals form one statement and a comma
// ends it, so a lost comma would join two statements. The rows carry the edge cases of the tests:
// outer blanks, doubled apostrophes, NULL, empty text, a second row for one id and XU values that
// differ within one area. Changing a value here shifts the expected lists further down.
const char* const TABELLEN[] = {
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (VID INTEGER, REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES (3,'Adorf','Nord'),(42,' Bdorf ','Nord'),(1234,'Cdorf','Süd'),"
    "(7,'Ddorf','O''Brien'),(12,'Edorf','Süd')",
    "CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE_VID INTEGER, GEMEINDE VARCHAR(40), "
    "BEZIRK VARCHAR(40))",
    "CREATE TABLE ORVESTA_LEITUNGEN (g3e_fid INTEGER, typ VARCHAR(20), inbetriebnahme INTEGER)",
    "INSERT INTO ORVESTA_LEITUNGEN VALUES (11,' NA2XS2Y ',1998),(12,'NYY',NULL),(12,'zweite',2000)",
    "CREATE TABLE ORVESTA_AUFTRAGSGRUND (xu VARCHAR(4), grund VARCHAR(40))",
    "INSERT INTO ORVESTA_AUFTRAGSGRUND VALUES ('2',' Kabelfehler '),('2','Ereignisvorfall'),('2',''),"
    "('2','Wartung'),('20','Freileitung'),('5','Mast')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_statio VARCHAR(20), bez_statio VARCHAR(40), leistung VARCHAR(10), kunden VARCHAR(10), "
    "inbetriebnahme VARCHAR(10), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), g3e_fno INTEGER, "
    "art VARCHAR(20), XU VARCHAR(2))",
    "INSERT INTO ORVESTA_STATIONEN VALUES "
    "(21,'Nord','Adorf','300','UW Nord','40','0','1980','VB1','SK1',11,'Umspannwerk','2'),"
    "(22,'Nord','Adorf','301',' SH 1 ','','','1990','VB1','SK1',12,'Schalthaus','5'),"
    "(23,'Nord','Adorf','302','SH 2','','','1991','VB1','SK2',12,'Schalthaus','2'),"
    "(24,'Nord','Bdorf','303','SH 3','','','1992','VB2','SK3',12,'Schalthaus','2'),"
    "(25,'Nord','Adorf','304','ONS','0.4','12','1993','VB1','SK1',13,'Trafostation','2'),"
    "(26,'O''Brien','Ddorf','305','Irisch','','','1994','VB3','SK''4',14,'Schaltstation','2'),"
    "(27,'Süd','Cdorf','306','Mast 6','','','1995','VB1','SK1',15,'Mast','2'),"
    "(28,'Süd','Cdorf','307','Anlage','','','1996','VB1','SK1',16,'Schaltanlage','2'),"
    "(29,'Süd','Cdorf','308','Verteiler','','','1997','VB1','SK1',17,'NS-Verteiler','2'),"
    "(30,'Süd','Cdorf','309','Sonst',NULL,NULL,NULL,NULL,NULL,NULL,'Sonstiges','2')",
    "CREATE TABLE ORVESTA_MASTEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "mast_nr INTEGER, bez_ltg VARCHAR(20), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), "
    "g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_MASTEN VALUES (51,'Nord','Adorf',7,'L 120','VB1','SK1',107,'2'),"
    "(52,'Nord','Adorf',8,'L 110','VB1','SK1',107,'5')",
    "CREATE TABLE ORVESTA_SCHALTANLAGE (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_schaltanlage VARCHAR(20), num_einbauort VARCHAR(20), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_SCHALTANLAGE VALUES (61,'Nord','Adorf','S-1','E-1','VB1','SK1',108,'2')",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_verteiler VARCHAR(20), bez_verteiler VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), g3e_fno INTEGER, XU VARCHAR(2), art VARCHAR(20))",
    "INSERT INTO ORVESTA_VERTEILER VALUES (71,'Nord','Adorf','KVS 55','Kabelverteiler','VB1','SK1',109,'2',"
    "'Kabelkasten')",
    "CREATE TABLE ORVESTA_NETZANSCHLUESSE (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_anschluss VARCHAR(20), bez_anschluss VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_NETZANSCHLUESSE VALUES (81,'Nord','Adorf','HA-9','Hauptstr. 9','VB1','SK1',110,'2'),"
    "(82,'Nord','Adorf','HA-10','Hauptstr. 10','VB1','SK1',110,'5')",
    "CREATE TABLE UX_STOERUNGEN_ND (STNDID INTEGER, JAHR VARCHAR(8), NETZID INTEGER, EVUNUMMER VARCHAR(10), "
    "NETZ_NR VARCHAR(10), XU VARCHAR(2), TA DATETIME, TE DATETIME, KEYABZWEIG VARCHAR(10), ABZWEIG VARCHAR(20), "
    "KEYUW VARCHAR(10), UW VARCHAR(20), G3E_FID_UW INTEGER, G3E_FID_AB INTEGER, DAUER VARCHAR(10), "
    "KUNDEN INTEGER, KUNDENMINUTEN INTEGER, KOMMENT VARCHAR(40))",
    "INSERT INTO UX_STOERUNGEN_ND VALUES "
    "(1,'2023',5,' 100 ','12','2','2023-03-05 07:04:09','2023-03-05 08:00:00',' K1 ','Abzweig 1','U1',' UW 1 ',"
    "901,902,' 56 min ',3,168,' Kommentar '),"
    "(2,' 2023 ',5,'100','12','2',NULL,NULL,'K2','Abzweig 2','U1','UW 1',901,903,'1',NULL,NULL,NULL),"
    "(3,'2024',6,'100','O''12','A','2024-01-02 10:00:00','2024-01-02 11:00:00','K3','A3','U2','UW 2',904,905,"
    "'60',1,60,''),"
    "(4,'2022',7,'200','13','','2022-06-01 00:00:00','2022-06-01 01:00:00','K4','A4','U3','UW 3',906,907,"
    "'60',9,540,'x'),"
    "(5,NULL,8,'200','14','Q',NULL,NULL,'K5','A5','U4','UW 4',0,0,'',2,0,''),"
    "(6,'20x3',9,'300','15','K',NULL,NULL,'K6','A6','U5','UW 5',0,0,'',5,0,'')",
};

// Every test gets its own database filled from TABELLEN, so a test may drop a table to provoke a
// read error without harming the next one.
class HuvantoTabellen : public orvesta::test::EinstellungenTest,
                        public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        registriere_shell_dienste();
        // CHUVANTO_fe is used through static calls and keeps its lists between them, for example
        // the element list. They are dropped before and after each test so that no result from an
        // earlier database is left.
        CHUVANTO_fe::vergiss_listen();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // MariaDB may be missing on a machine, so the test is skipped then. SQLite gets no such
        // way out: if it is not ready, the ASSERT below fails.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    // Also runs after a skipped or failed SetUp. The filter is put back because the test of the
    // years changes it, and the database is released before the base class takes down its
    // settings.
    void TearDown() override
    {
        orvesta::test::setze_filter({false, 0, "", ""});
        CHUVANTO_fe::vergiss_listen();
        fdb.reset();
        EinstellungenTest::TearDown();
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

QStringList spalte(const CQTableView& ansicht, int s)
{
    QStringList t;
    for (int r = 0; r < ansicht.model()->rowCount(); ++r) t << ansicht.gib_zellwert(r, s).toString();
    return t;
}

// Works on a copy. It is used where the order of the rows is not part of what is being tested, so
// that both databases can share one expected list.
QStringList sortiert(QStringList t)
{
    t.sort();
    return t;
}

// Looks for the text anywhere in the message of a log entry, so an expected text may be just the
// start of a longer message that goes on with the database's own error.
bool im_log(const CLogSammler& log, const std::string& teil)
{
    for (const auto& z : log.zeilen())
        if (z.second.find(teil) != std::string::npos) return true;
    return false;
}

TEST_P(HuvantoTabellen, GemeindetabelleMitNummernUndFilter)
{
    // Numbers are shown with at least three digits: 3 becomes "003", while 1234 stays as it is.
    // The empty filter gives all five rows. The filter "-1" is no region in the table and still
    // gives rows, 3 and 7, so it must not be treated as a plain region name.
    struct SFall {
        const char* filter;
        QStringList nummern;
    };
    const SFall faelle[] = {
        {"", {"003", "042", "1234", "007", "012"}},
        {"-1", {"003", "007"}},
        {"Süd", {"1234", "012"}},
        {"O'Brien", {"007"}},
        {"Nord' OR '1'='1", {}},
        // Wildcards are plain characters of a bound value.
        {"N%", {}},
        {"S_d", {}},
    };
    // One view serves all cases, so each call has to replace the rows of the one before. A call
    // that only appended would fail from the second case on.
    CQTableView ansicht(nullptr, 3);
    for (const SFall& f : faelle) {
        EXPECT_TRUE(CHUVANTO_fe::gib_gemeinden(CQString(f.filter), &ansicht));
        EXPECT_EQ(sortiert(spalte(ansicht, 0)), sortiert(f.nummern)) << f.filter;
        // No override cursor may be left on the application after a call. The same check ends most
        // of the tests below, also after failed reads, where an early return could leave one
        // behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    CHUVANTO_fe::gib_gemeinden(CQString("Nord"), &ansicht);
    // The name is stored as " Bdorf " and arrives in the view without its blanks.
    EXPECT_EQ(sortiert(spalte(ansicht, 1)), (QStringList{"Adorf", "Bdorf"}));
    EXPECT_EQ(spalte(ansicht, 2), (QStringList{"Nord", "Nord"}));
    // The view still holds the two rows for Nord at this point. The failed read must return false
    // and also empty the view, so that old rows are not taken for the new result.
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_NETZGEMEINDEN"));
    CLogSammler log("gemeinden");
    EXPECT_FALSE(CHUVANTO_fe::gib_gemeinden(CQString(), &ansicht));
    EXPECT_EQ(ansicht.model()->rowCount(), 0);
    EXPECT_TRUE(im_log(log, "gib_gemeinden: Fehler beim Zugriff auf Tabelle ORVESTA_NETZGEMEINDEN"));
}

TEST_P(HuvantoTabellen, GemeindenEinerStoerung)
{
    CQTableView liste(nullptr, 1);
    CHUVANTO_fe::ergaenze_stoerungsgemeinde(7, &liste, 3, CQString("Adorf"), CQString("Nord"));
    CHUVANTO_fe::ergaenze_stoerungsgemeinde(7, &liste, 9, CQString("O'Bdorf"), CQString("Nord"));
    // The same name once per fault (neither a row nor a view row); another
    // fault may have it.
    CHUVANTO_fe::ergaenze_stoerungsgemeinde(7, &liste, 4, CQString("Adorf"), CQString("Süd"));
    // The view may be null; the row is then only stored. This Adorf belongs to fault 8 and is used
    // below to show that checks and removals stay within one fault.
    CHUVANTO_fe::ergaenze_stoerungsgemeinde(8, nullptr, 3, CQString("Adorf"), CQString());
    // Compared unsorted, because the view was filled row by row in the order of the calls. The
    // third call brought a new id, 4, but the name Adorf again, and added nothing.
    EXPECT_EQ(spalte(liste, 0), (QStringList{"Adorf", "O'Bdorf"}));
    EXPECT_EQ(fdb->zeilen("SELECT GEMEINDE_VID, GEMEINDE, BEZIRK FROM ORVESTA_STOERUNGSGEMEINDEN WHERE SID=7 "
                          "ORDER BY GEMEINDE_VID")
                  .size(),
              2u);
    // Both orders are accepted, since the names are joined as the database returns them.
    const QString text = CHUVANTO_fe::gib_stoerungsgemeinden(7);
    EXPECT_TRUE(text == "Adorf, O'Bdorf" || text == "O'Bdorf, Adorf") << text.toStdString();
    EXPECT_TRUE(CHUVANTO_fe::gib_stoerungsgemeinden(99).isEmpty());
    CQTableView neu(nullptr, 1);
    // Given a view, the same method puts the names there and returns an empty text. An empty
    // result therefore means "no municipality" only when no view was passed.
    EXPECT_TRUE(CHUVANTO_fe::gib_stoerungsgemeinden(7, &neu).isEmpty());
    EXPECT_EQ(sortiert(spalte(neu, 0)), (QStringList{"Adorf", "O'Bdorf"}));

    // By id: a municipality under another name but the same id is there.
    struct SFall {
        unsigned sid, vid;
        bool da;
    };
    // The id 4 is missing because its insert was turned down for the name. The id 9 exists for
    // fault 7 but not for fault 8, so both parts of the key count.
    for (const SFall& f : {SFall{7, 3, true}, SFall{7, 9, true}, SFall{7, 4, false}, SFall{8, 3, true},
                           SFall{8, 9, false}})
        EXPECT_EQ(CHUVANTO_fe::exist_stoerungsgemeinde(f.sid, f.vid), f.da) << f.sid << "/" << f.vid;

    CHUVANTO_fe::entferne_stoerungsgemeinde(7, CQString("O'Bdorf"));
    EXPECT_EQ(QString(CHUVANTO_fe::gib_stoerungsgemeinden(7)), "Adorf");
    // Neither the injection text nor the wildcard equals a stored name, so both calls must leave
    // Adorf in place.
    CHUVANTO_fe::entferne_stoerungsgemeinde(7, CQString("Adorf' OR '1'='1"));
    CHUVANTO_fe::entferne_stoerungsgemeinde(7, CQString("%"));
    EXPECT_EQ(QString(CHUVANTO_fe::gib_stoerungsgemeinden(7)), "Adorf");
    // Gives fault 7 a second row again, so that the removal of all has more than one to remove.
    // Fault 8 must keep its own.
    CHUVANTO_fe::ergaenze_stoerungsgemeinde(7, nullptr, 5, CQString("Edorf"), CQString());
    CHUVANTO_fe::entferne_alle_stoerungsgemeinden(7);
    EXPECT_TRUE(CHUVANTO_fe::gib_stoerungsgemeinden(7).isEmpty());
    EXPECT_EQ(QString(CHUVANTO_fe::gib_stoerungsgemeinden(8)), "Adorf");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(HuvantoTabellen, GemeindenOhneTabelleFuegenNichtsHinzu)
{
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_STOERUNGSGEMEINDEN"));
    CLogSammler log("gemeinden");
    CQTableView liste(nullptr, 1);
    // Adding first reads the names already stored for the fault, and that read is what fails and
    // is logged here. Without a known list no duplicate can be ruled out, so nothing goes into the
    // view either.
    CHUVANTO_fe::ergaenze_stoerungsgemeinde(7, &liste, 3, CQString("Adorf"), CQString("Nord"));
    EXPECT_EQ(liste.model()->rowCount(), 0);
    EXPECT_TRUE(im_log(log, "gib_stoerungsgemeinden: Fehler beim Zugriff auf Tabelle ORVESTA_STOERUNGSGEMEINDEN"));
    EXPECT_FALSE(CHUVANTO_fe::exist_stoerungsgemeinde(7, 3));
    // The existence check logs under the table's name as its context, not under its own.
    EXPECT_TRUE(im_log(log, "ORVESTA_STOERUNGSGEMEINDEN: Fehler beim Zugriff auf Tabelle ORVESTA_STOERUNGSGEMEINDEN"));
    CHUVANTO_fe::entferne_alle_stoerungsgemeinden(7);
    // Removing all rows reports under the name of the method that removes a single one. Anyone
    // searching the log has to look for that name.
    EXPECT_TRUE(im_log(log, "entferne_stoerungsgemeinde: Fehler beim Zugriff auf Tabelle"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(HuvantoTabellen, KabeldatenUndAuftragsgruende)
{
    struct SKabel {
        unsigned id;
        int jahr;
        const char* typ;
    };
    // The first row counts; NULL reads 0.
    for (const SKabel& k : {SKabel{11, 1998, "NA2XS2Y"}, SKabel{99, 0, ""}}) {
        // The type is trimmed, " NA2XS2Y " to "NA2XS2Y". An id without a row gives the year 0 and
        // an empty type, the same as the failed read further down, so the caller can tell the two
        // apart only by the log.
        const QPair<int, CQString> daten = CHUVANTO_fe::gib_kabeldaten(k.id);
        EXPECT_EQ(daten.first, k.jahr) << k.id;
        EXPECT_EQ(QString(daten.second), QString::fromLatin1(k.typ)) << k.id;
    }
    struct SGrund {
        unsigned gruppe;
        int art;
        QStringList gruende;
    };
    // The kind splits the reasons of a group: 1 gives only "Ereignisvorfall", 2 gives the others,
    // trimmed and without the empty one, and 0 gives none. Group 2 must not pick up "Freileitung",
    // whose code is 20, so the code is compared as a whole.
    for (const SGrund& g : {SGrund{2, 1, {"Ereignisvorfall"}}, SGrund{2, 0, {}}, SGrund{2, 2, {"Kabelfehler", "Wartung"}},
                            SGrund{20, 2, {"Freileitung"}}, SGrund{7, 3, {}}}) {
        const QStringList& liste = CHUVANTO_fe::lese_auftragsgruende(g.gruppe, g.art);
        // The method returns a const reference, so a copy is taken for sorting. Only kind 2 yields
        // several reasons in these cases.
        QStringList gelesen = liste;
        if (g.art == 2) gelesen.sort();
        EXPECT_EQ(gelesen, g.gruende) << g.gruppe << "/" << g.art;
    }
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_LEITUNGEN"));
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_AUFTRAGSGRUND"));
    CLogSammler log("kabel");
    // Cable 11 and group 2 were read with success above. The empty results now show that both
    // methods ask the database again and do not answer from an earlier read.
    EXPECT_EQ(CHUVANTO_fe::gib_kabeldaten(11).first, 0);
    EXPECT_TRUE(CHUVANTO_fe::lese_auftragsgruende(2, 2).isEmpty());
    EXPECT_TRUE(im_log(log, "gib_kabeldaten: Fehler beim Zugriff auf Tabelle ORVESTA_LEITUNGEN"));
    EXPECT_TRUE(im_log(log, "lese_auftragsgruende: Fehler beim Zugriff auf Tabelle ORVESTA_AUFTRAGSGRUND"));
}

TEST_P(HuvantoTabellen, ArbeitsortElementeNachArtUndGebiet)
{
    // With bezirk true the two areas are compared with netzbezirk and netzgemeinde, otherwise with
    // versorgungsbereich and stromkreis. For kind 2, Nord/Adorf finds stations 22 and 23, while
    // VB1/SK1 finds only 22, because 23 lies on SK2.
    struct SFall {
        int art;
        const char *bereich1, *bereich2;
        bool bezirk;
        QStringList ids;  // first field of the lines after the empty one
    };
    // Kinds 6, 9 and 0 all lead to element 61, so a kind without a table of its own ends at
    // ORVESTA_SCHALTANLAGE. Texts with an injection or a wildcard still count as a successful
    // read; they just find nothing.
    const SFall faelle[] = {
        {1, "Nord", "Adorf", true, {"21"}},
        // Switch houses whatever the voltage level.
        {2, "Nord", "Adorf", true, {"22", "23"}},
        {2, "VB1", "SK1", false, {"22"}},
        {3, "O'Brien", "Ddorf", true, {"26"}},
        {3, "VB3", "SK'4", false, {"26"}},
        {4, "Nord", "Adorf", true, {"25"}},
        // Masts, distributors, house connections of the fault's level.
        {5, "Nord", "Adorf", true, {"51"}},
        {7, "VB1", "SK1", false, {"71"}},
        {8, "Nord", "Adorf", true, {"81"}},
        {6, "Nord", "Adorf", true, {"61"}},
        {9, "Nord", "Adorf", true, {"61"}},
        {0, "Nord", "Adorf", true, {"61"}},
        {2, "Nord' OR '1'='1", "Adorf", true, {}},
        {2, "Nor_", "Adorf", true, {}},
        {5, "%", "%", true, {}},
    };
    // The level of this fault matches rows with XU 2. Mast 52 and connection 82 have XU 5 and drop
    // out, whereas switch house 22, also XU 5, stays in.
    CStoerung stoerung(1, 2);
    for (const SFall& f : faelle) {
        ASSERT_TRUE(CHUVANTO_fe::lese_fonummern(stoerung, f.art, CQString(f.bereich1), CQString(f.bereich2), f.bezirk))
            << f.art;
        // lese_fonummern returns only success and leaves the lines in a list of the class, which
        // the next successful call replaces. It has to be fetched before another kind is read.
        const QStringList& zeilen = CHUVANTO_fe::gib_foelementliste();
        ASSERT_FALSE(zeilen.isEmpty());
        EXPECT_EQ(zeilen.first(), QString());
        QStringList ids;
        // Starts at 1, because the first line is empty even when nothing was found. The id is the
        // text before the first tab.
        for (int i = 1; i < zeilen.size(); ++i) ids << zeilen[i].section(QLatin1Char('\t'), 0, 0);
        EXPECT_EQ(ids, f.ids) << f.art << " " << f.bereich1 << "/" << f.bereich2;
    }
    // Station lines: eleven trimmed values, no tab at the end; the others
    // eight, each followed by a tab.
    CHUVANTO_fe::lese_fonummern(stoerung, 2, CQString("VB1"), CQString("SK1"), false);
    // Empty columns keep their place: power and customers are both empty for station 22, which
    // gives three tabs in a row before 1990. Whoever splits the line can rely on fixed positions.
    EXPECT_EQ(CHUVANTO_fe::gib_foelementliste().value(1), "22\tNord\tAdorf\t301\tSH 1\t\t\t1990\tVB1\tSK1\t12");
    CHUVANTO_fe::lese_fonummern(stoerung, 5, CQString("Nord"), CQString("Adorf"), true);
    EXPECT_EQ(CHUVANTO_fe::gib_foelementliste().value(1), "51\tNord\tAdorf\t7\tL 120\tVB1\tSK1\t107\t");
    // Without a second area nothing is read and the list stays.
    EXPECT_FALSE(CHUVANTO_fe::lese_fonummern(stoerung, 2, CQString("Nord"), CQString(), true));
    // Two lines are the empty one and mast 51 from the call before. The refused call must not
    // clear them.
    EXPECT_EQ(CHUVANTO_fe::gib_foelementliste().size(), 2);
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_MASTEN"));
    CLogSammler log("fonummern");
    // Unlike the refused call, a failed read clears the list completely, including the empty first
    // line. Readers must not assume that a first line exists.
    EXPECT_FALSE(CHUVANTO_fe::lese_fonummern(stoerung, 5, CQString("Nord"), CQString("Adorf"), true));
    EXPECT_TRUE(CHUVANTO_fe::gib_foelementliste().isEmpty());
    EXPECT_TRUE(im_log(log, "lese_fonummern: Fehler beim Zugriff auf Tabelle ORVESTA_MASTEN"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(HuvantoTabellen, OrtEinerStationOderEinesVerteilers)
{
    struct SFall {
        int id;
        bool gefunden;
        const char* art;
    };
    // The kind comes from the text in art: "Umspannwerk" gives 1, "Schalthaus" 2, "Schaltstation"
    // 3, "Trafostation" 4, "Mast" 5, "Schaltanlage" 6 and "NS-Verteiler" 7. Station 30 with
    // "Sonstiges" is found but has no kind, so an empty kind does not mean that the station is
    // missing.
    const SFall faelle[] = {{21, true, "1"}, {22, true, "2"}, {26, true, "3"}, {25, true, "4"},
                            {27, true, "5"}, {28, true, "6"}, {29, true, "7"}, {30, true, ""},
                            {4711, false, ""}};
    for (const SFall& f : faelle) {
        // Filled with old values on purpose. Both an unknown text in art and an unknown id must
        // overwrite them, so a caller that reuses the structure does not keep the place of an
        // earlier station.
        CHUVANTO_fe::SOrt ort;
        ort.art = CQString("alt");
        ort.g3e_fno = 5;
        EXPECT_EQ(CHUVANTO_fe::ermittle_info_station(f.id, ort), f.gefunden) << f.id;
        EXPECT_EQ(QString(ort.art), QString::fromLatin1(f.art)) << f.id;
        if (!f.gefunden) {
            EXPECT_EQ(ort.g3e_fno, 0);
            EXPECT_TRUE(ort.netzbezirk.isEmpty() && ort.versorgungsbereich.isEmpty());
        }
    }
    CHUVANTO_fe::SOrt ort;
    ASSERT_TRUE(CHUVANTO_fe::ermittle_info_station(26, ort));
    EXPECT_EQ(QString(ort.netzbezirk), "O'Brien");
    EXPECT_EQ(QString(ort.netzgemeinde), "Ddorf");
    EXPECT_EQ(QString(ort.stromkreis), "SK'4");
    EXPECT_EQ(ort.g3e_fno, 14);
    // A distributor is always kind 7, whatever its art.
    ASSERT_TRUE(CHUVANTO_fe::ermittle_info_verteiler(71, ort));
    EXPECT_EQ(QString(ort.art), "7");
    EXPECT_EQ(QString(ort.versorgungsbereich), "VB1");
    EXPECT_EQ(ort.g3e_fno, 109);
    // 21 is the id of a station. The distributor query looks only in its own table and must not
    // find it.
    EXPECT_FALSE(CHUVANTO_fe::ermittle_info_verteiler(21, ort));
    // The station query reports under the distributor's name.
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_STATIONEN"));
    CLogSammler log("ort");
    EXPECT_FALSE(CHUVANTO_fe::ermittle_info_station(21, ort));
    EXPECT_TRUE(im_log(log, "ermittle_info_verteiler: Fehler beim Zugriff auf Tabelle ORVESTA_STATIONEN"));
}

// Sorts the ids as text, which matches the order of the numbers only while they have one digit, as
// in the test rows.
QStringList ids(const std::vector<CStoerungNDSatz>& saetze)
{
    QStringList t;
    for (const CStoerungNDSatz& s : saetze) t << QString::number(s.fstndid);
    t.sort();
    return t;
}

TEST_P(HuvantoTabellen, NochNichtDokumentierteStoerungen)
{
    struct SFall {
        unsigned jahr;
        const char* netz;
        bool mehr_als_einer;
        QStringList ids;
    };
    // Year 0 and an empty network mean no filter, and the flag keeps rows with more than one
    // customer: row 3 with 1 and row 2 with NULL drop out. The year is compared as stored, so 2023
    // finds row 1 but not row 2, whose text is " 2023 ", although its year is read as 2023 further
    // down.
    const SFall faelle[] = {
        {0, "", false, {"1", "2", "3", "4", "5", "6"}},
        {0, "", true, {"1", "4", "5", "6"}},
        {2023, "", false, {"1"}},
        {2023, "12", false, {"1"}},
        {0, "12", false, {"1", "2"}},
        {0, "O'12", false, {"3"}},
        {2024, "O'12", true, {}},
        {2022, "13", true, {"4"}},
        {0, "12' OR '1'='1", false, {}},
        {0, "1%", false, {}},
        {0, "1_", false, {}},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(ids(CHUVANTO_fe::gib_stoerungenND(f.jahr, CQString(f.netz), f.mehr_als_einer)), f.ids)
            << f.jahr << "/" << f.netz << "/" << f.mehr_als_einer;

    std::vector<CStoerungNDSatz> saetze = CHUVANTO_fe::gib_stoerungenND(0, CQString("12"), false);
    // The query promises no order, but the checks below address the rows by position.
    std::sort(saetze.begin(), saetze.end(),
              [](const CStoerungNDSatz& a, const CStoerungNDSatz& b) { return a.fstndid < b.fstndid; });
    ASSERT_EQ(saetze.size(), 2u);
    const CStoerungNDSatz& a = saetze[0];
    EXPECT_EQ(a.fjahr, 2023u);
    EXPECT_EQ(a.fnetzid, 5u);
    // Stored as " 100 " with blanks. The keys and names are trimmed when read, in contrast to
    // duration and comment below.
    EXPECT_EQ(QString(a.fevunummer), "100");
    EXPECT_EQ(QString(a.fxu), "2");
    EXPECT_EQ(a.fta.gib_qdatetime(), QDateTime(QDate(2023, 3, 5), QTime(7, 4, 9)));
    EXPECT_EQ(QString(a.fkeyabzweig), "K1");
    EXPECT_EQ(QString(a.fuw), "UW 1");
    EXPECT_EQ(a.fg3e_fid_uw, 901u);
    EXPECT_EQ(a.fg3e_fid_ab, 902u);
    EXPECT_EQ(a.fkunden, 3u);
    EXPECT_EQ(a.fkundenminuten, 168u);
    // The table has no column for this number, so it has to stay empty after reading.
    EXPECT_TRUE(a.fstoerungsnummer.isEmpty());
    // Duration and comment as delivered.
    EXPECT_EQ(QString(a.fdauer), " 56 min ");
    EXPECT_EQ(QString(a.fkomment), " Kommentar ");
    // A year with blanks is read; NULL customers are 0, a NULL begin the
    // empty date.
    const CStoerungNDSatz& b = saetze[1];
    EXPECT_EQ(b.fjahr, 2023u);
    EXPECT_EQ(b.fkunden, 0u);
    EXPECT_TRUE(b.fta.ist_ungueltig());
    EXPECT_TRUE(b.fkomment.isEmpty());
    // A year that is no number stays 0.
    const std::vector<CStoerungNDSatz> sechs = CHUVANTO_fe::gib_stoerungenND(0, CQString("15"), false);
    ASSERT_EQ(sechs.size(), 1u);
    EXPECT_EQ(sechs[0].fjahr, 0u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(HuvantoTabellen, JahreUndNetzeDerUndokumentiertenStoerungen)
{
    struct SFall {
        const char* filterjahre;
        QStringList jahre;
    };
    // Only years that are selectable report years, blanks trimmed, NULL and
    // texts that are none left out; one entry per distinct value read.
    for (const SFall& f : {SFall{"2023;2024", {"2023", "2023", "2024"}}, SFall{"2023", {"2023", "2023"}},
                           SFall{"1999", {}}}) {
        orvesta::test::setze_filter({true, 2, "", f.filterjahre});
        QStringList jahre;
        for (const CQString& j : CHUVANTO_fe::gib_JahreND()) jahre << QString(j);
        jahre.sort();
        EXPECT_EQ(jahre, f.jahre) << f.filterjahre;
    }

    // The filter still stands at 1999 from the last case of the loop, yet keys of 2022 to 2024 are
    // expected. The networks are therefore not limited to the selectable years.
    std::vector<CSchluessel> netze = CHUVANTO_fe::gib_NetzeND();
    QStringList gelesen;
    for (const CSchluessel& k : netze)
        gelesen << QStringLiteral("%1 %2 %3 %4").arg(k.jahr).arg(QString(k.evunummer), QString(k.netz_nr)).arg(k.spgruppe);
    gelesen.sort();
    // Rows 1 and 2 are the same key after trimming but distinct as read; the
    // row with the code Q is left out; an empty code leaves the group unset.
    EXPECT_TRUE(gelesen.contains("2023 100 12 2")) << gelesen.join(" | ").toStdString();
    // A letter code becomes a group number: A gives 20 here, and K gives 24 for row 6 below.
    // Digits such as 2 stay the number they are.
    EXPECT_TRUE(gelesen.contains("2024 100 O'12 20"));
    EXPECT_TRUE(gelesen.contains("2022 200 13 99999999"));
    // The unreadable year "20x3" turns into 0 in the key, while the same text is left out of the
    // list of years above.
    EXPECT_TRUE(gelesen.contains("0 300 15 24"));
    for (const QString& g : gelesen) EXPECT_FALSE(g.contains(" 14 ")) << g.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Without the table the three reads return empty containers and no error value. Only the log,
    // with each method's own name in front, tells this apart from a table without rows.
    ASSERT_TRUE(fdb->sql("DROP TABLE UX_STOERUNGEN_ND"));
    CLogSammler log("nd");
    EXPECT_TRUE(CHUVANTO_fe::gib_stoerungenND(0, CQString(), false).empty());
    EXPECT_TRUE(CHUVANTO_fe::gib_JahreND().empty());
    EXPECT_TRUE(CHUVANTO_fe::gib_NetzeND().empty());
    for (const char* kontext : {"gib_stoerungenND", "gib_JahreND", "gib_NetzeND"})
        EXPECT_TRUE(im_log(log, std::string(kontext) + ": Fehler beim Zugriff auf Tabelle UX_STOERUNGEN_ND")) << kontext;
}

// Runs each test once per database, with the kind of database in the test's name, so a failure
// shows which of the two behaves differently.
INSTANTIATE_TEST_SUITE_P(Datenbanken, HuvantoTabellen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
