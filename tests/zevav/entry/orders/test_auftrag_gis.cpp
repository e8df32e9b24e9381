// The customer-24 tables the job-order page reads, on SQLite and MariaDB:
// the job-order reasons of a voltage group, and the place of work of the
// fault's station or distribution cabinet written into a new job order.
#include "tests/zevav/entry/orders/auftrag_testhilfe.h"

#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/master/imports/chuvanto_fe.h"

#include "foundation/widgets/ccombobox.h"

namespace {

using orvesta::test::CZevavTestDatenbank;

// Checks the reason, station and cabinet lookups, and the page built on them, against real rows.
// SetUp opens a database of the parameter's kind and runs these statements in order, so a table
// exists before its rows go in. Two tests call the CHUVANTO_fe functions directly; the other two
// build a fault and read what the header or the item took from the same rows. The expected values
// hang on these literals, including the padding blanks and the empty and NULL reasons.
const char* const TABELLEN[] = {
    "CREATE TABLE ORVESTA_AUFTRAGSGRUND (xu VARCHAR(4), grund VARCHAR(80))",
    "INSERT INTO ORVESTA_AUFTRAGSGRUND VALUES ('2','Kabelschaden'),('2',' Ereignisvorfall '),('2',''),"
    "('2',NULL),('5','Trafo'),('2',' O''Brien; DROP TABLE ORVESTA_AUFTRAGSGRUND;-- ')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, art VARCHAR(20), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), g3e_fno INTEGER)",
    "INSERT INTO ORVESTA_STATIONEN VALUES (21,'Umspannwerk',' VB1 ','SK1',' Nord ','Adorf',101),"
    "(22,'Trafostation','VB2','SK2','Süd','Bdorf',102),(23,'Kiosk','VB3','SK3','Ost','Cdorf',103)",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, art VARCHAR(20), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), g3e_fno INTEGER)",
    "INSERT INTO ORVESTA_VERTEILER VALUES (31,'Kabelkasten','VB4','SK4','West','Ddorf',104)",
};

class AuftragGis : public auftrag_test::AuftragTest, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // A MariaDB that is not ready skips the test, while an SQLite database that is not ready
        // fails it below.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : TABELLEN) ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql))) << sql;
    }
    void TearDown() override
    {
        // Pages and items go while the database still exists.
        fseiten.clear();
        fitems.clear();
        fdb.reset();
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(AuftragGis, AuftragsgruendeNachArt)
{
    // Stored with a blank on either side and a doubled quote as SQL escape, so this is the trimmed
    // form. The later Trafo case would fail if the DROP in it had been executed.
    const QString boese = QStringLiteral("O'Brien; DROP TABLE ORVESTA_AUFTRAGSGRUND;--");
    // Group 2 has five rows: art 2 keeps two of them, without the empty, the NULL and the
    // Ereignisvorfall row; art 1 gives just Ereignisvorfall, art 0 nothing. Group 3 has no rows.
    struct SFall {
        unsigned xu;
        int art;
        QStringList gruende;
    } faelle[] = {
        {2, 2, {"Kabelschaden", boese}}, {2, 1, {"Ereignisvorfall"}}, {2, 0, {}}, {5, 2, {"Trafo"}}, {3, 2, {}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.xu << "/" << f.art);
        EXPECT_EQ(CHUVANTO_fe::lese_auftragsgruende(f.xu, f.art), f.gruende);
    }
    // Without the table art 2 must give an empty list, while art 1 still answers. This comes last
    // because it destroys the data.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE ORVESTA_AUFTRAGSGRUND")));
    EXPECT_TRUE(CHUVANTO_fe::lese_auftragsgruende(2, 2).isEmpty());
    EXPECT_EQ(CHUVANTO_fe::lese_auftragsgruende(2, 1), QStringList{"Ereignisvorfall"});
}

TEST_P(AuftragGis, OrtVonStationUndVerteiler)
{
    CHUVANTO_fe::SOrt ort;
    ASSERT_TRUE(CHUVANTO_fe::ermittle_info_station(21, ort));
    EXPECT_EQ(ort.art, CQString("1"));
    EXPECT_EQ(ort.versorgungsbereich, CQString("VB1"));
    EXPECT_EQ(ort.netzbezirk, CQString("Nord"));
    EXPECT_EQ(ort.g3e_fno, 101);
    ASSERT_TRUE(CHUVANTO_fe::ermittle_info_station(23, ort));
    EXPECT_EQ(ort.art, CQString());
    // Id 31 exists only among the cabinets. The failed lookup must also clear the reused ort:
    // Cdorf and 103 from station 23 become an empty text and 0.
    EXPECT_FALSE(CHUVANTO_fe::ermittle_info_station(31, ort));
    EXPECT_EQ(ort.netzgemeinde, CQString());
    EXPECT_EQ(ort.g3e_fno, 0);
    ASSERT_TRUE(CHUVANTO_fe::ermittle_info_verteiler(31, ort));
    EXPECT_EQ(ort.art, CQString("7"));
    EXPECT_EQ(ort.stromkreis, CQString("SK4"));
}

// The header of a category cause lists the reasons of the fault's voltage
// group, the stored one kept.
TEST_P(AuftragGis, KopfZeigtGruendeDerSpannungsgruppe)
{
    CStoerung* s = fault(2, "G2");
    // No row holds this reason, so it can only come from the fault itself, listed behind the two
    // of group 2.
    s->setze_netzbereich(CQString("Alter Grund"));
    CAuftragheader* h = seite(s)->gib_header();
    QStringList liste;
    for (int i = 0; i < h->comboBoxGrund->count(); ++i) liste << h->comboBoxGrund->itemText(i);
    EXPECT_EQ(liste, (QStringList{"Kabelschaden", "O'Brien; DROP TABLE ORVESTA_AUFTRAGSGRUND;--", "Alter Grund"}));
    EXPECT_EQ(h->comboBoxGrund->currentText(), QStringLiteral("Alter Grund"));
    h->comboBoxGrund->setCurrentIndex(0);
    h->grund_changed_slot();
    EXPECT_EQ(s->gib_netzbereich(), CQString("Kabelschaden"));
}

struct SOrtFall {
    const char* name;
    int spgruppe;
    int id;
    bool texte;
    // Null means no place is taken over; an empty text means the station texts arrive but the id
    // is not found.
    const char* art;
    const char* bereich;
    int fno;
};

// A job order without place number takes the fault's station: at low
// voltage first as a distribution cabinet; without station texts nothing.
TEST_P(AuftragGis, AuftragUebernimmtOrtDerStoerung)
{
    // Id 31 at group 0 is found as a cabinet: 7, VB4, 104. Id 22 is no cabinet, so the station
    // gives 4, VB2, 102. At group 2 cabinets are not tried, so 31 brings just its id and the
    // texts.
    const SOrtFall faelle[] = {
        {"MS Station", 2, 21, true, "1", "VB1", 101},    {"NS Verteiler", 0, 31, true, "7", "VB4", 104},
        {"NS Station", 0, 22, true, "4", "VB2", 102},    {"MS Verteiler-ID", 2, 31, true, "", "", 0},
        {"ohne Stationstexte", 2, 21, false, nullptr, nullptr, 0},
    };
    for (const SOrtFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fault(f.spgruppe, "G2");
        s->setze_vadroideinsatz(f.id);
        if (f.texte) {
            s->setze_suldrakkeyuw(CQString("300"));
            s->setze_suldrakuw(CQString("UW Nord"));
        }
        CAuftrag* a = s->neuer_auftrag();
        a->setze_neu();
        a->setze_art(CQString("1"));
        CAuftragItem* it = item(a);
        // Leaves before the checks below, which would hand the null art and bereich to CQString.
        if (!f.art) {
            EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_STATIONSNUMMER), CQString());
            EXPECT_EQ(it->fstatnrEdit->text(), QString());
            continue;
        }
        EXPECT_EQ(a->gib_einsatzort(), CQString(f.art));
        EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_STATIONSNUMMER), CQString("300"));
        EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_STATIONSTEXT), CQString("UW Nord"));
        EXPECT_EQ(a->gib_string(CAuftrag::SPALTE_VERSORGUNGSBEREICH), CQString(f.bereich));
        EXPECT_EQ(a->gib_int(CAuftrag::SPALTE_GIS_ID), f.id);
        EXPECT_EQ(a->gib_int(CAuftrag::SPALTE_GIS_FNO), f.fno);
        EXPECT_EQ(it->fstatnrEdit->text(), QStringLiteral("300"));
        EXPECT_EQ(it->fstation->text(), QStringLiteral("UW Nord"));
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AuftragGis,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
