// The operations of the regional pages driven by the table description, on
// SQLite and MariaDB: reading the municipalities of the known report years,
// the Oskil municipalities and customer centres of every year, the check for
// a stored year and key, and writing, changing and deleting rows.
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"
#include "zevav/master/regional/cvadro_gemeinden_v.h"
#include "zevav/master/regional/cvadro_nc_v.h"
#include "zevav/master/regional/regional_spalten.h"

#include <gtest/gtest.h>

using namespace regional_test;

namespace {

// Runs every test on the database made by the base fixture, with two helpers: one puts raw rows
// into the table past the code under test, the other turns a loaded list into short texts that can
// be compared in one step.
class RegionalTabellen : public RegionalTest {
protected:
    // Only name and key are set in quotes; year, lv and sr_on go into the statement bare, so the
    // text "NULL" becomes a real SQL NULL. Nothing is escaped here, so an apostrophe in name or tp
    // would break the statement.
    void gemeinde_zeile(int id, const QString& jahr, const QString& name, const QString& tp, const QString& lv,
                        const QString& sr_on)
    {
        // The number fills %1 first, then the five texts fill %2 to %6 in one pass, so a percent
        // sign inside a text is not taken for a placeholder. A failed assert leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp, lv, sr_on) "
                                       "VALUES (%1, %2, '%3', '%4', %5, %6)")
                            .arg(id)
                            .arg(jahr, name, tp, lv, sr_on)));
    }
    // Gives "year name key" per record in list order, so comparing the result checks the sorting
    // as well as the content.
    static QStringList namen(const std::vector<CVADROGemeinde*>& liste)
    {
        QStringList n;
        for (const CVADROGemeinde* g : liste)
            n << QStringLiteral("%1 %2 %3").arg(g->gib_uint(e_vadrogem_i_jahr)).arg(g->gib_string(e_vadrogem_s_gemeinde),
                                                                                  g->gib_string(e_vadrogem_s_sap_tp));
        return n;
    }
};

TEST_P(RegionalTabellen, GemeindenNurDerBekanntenJahre)
{
    // The ids follow neither year nor name, so the order expected further down can only come from
    // sorting. The row of 2010 lies outside the years set later and must stay out.
    gemeinde_zeile(1, "2012", "Zell", "TP3", "5", "1.5");
    gemeinde_zeile(2, "2010", "Alt", "TP0", "5", "1.5");
    gemeinde_zeile(3, "2011", "Berg", "TP1", "NULL", "NULL");
    gemeinde_zeile(4, "2012", "Au", "TP2", "99999999", "99999999");

    // No known report year: nothing is read, an earlier list is gone.
    CVADRO_Gemeinden::fuege_hinzu(new CVADROGemeinde());
    EXPECT_EQ(CVADRO_Gemeinden_V::lese_gemeinden(), 0);
    EXPECT_TRUE(CVADRO_Gemeinden::gib_liste().empty());

    // With 2011 and 2012 known, three of the four rows qualify; "Alt" of 2010 is left out.
    setze_jahre({2011, 2012});
    ASSERT_EQ(CVADRO_Gemeinden_V::lese_gemeinden(), 3);
    // Year 0 returns the records of both years here. Year sorts before name: Berg of 2011 comes
    // before Au of 2012, although Au is first by name.
    EXPECT_EQ(namen(CVADRO_Gemeinden::gib_gemeinden_jahr(0)), (QStringList{"2011 Berg TP1", "2012 Au TP2",
                                                                           "2012 Zell TP3"}));
    // The search needs year and key together, and the record found carries the id of its row, 3,
    // in frid.
    const CVADROGemeinde* berg = CVADRO_Gemeinden::suche(2011, CQString("TP1"));
    ASSERT_NE(berg, nullptr);
    EXPECT_EQ(berg->frid, 3);
    // NULL and 99999999 are read as 0.
    EXPECT_EQ(berg->gib_uint(e_vadrogem_i_lv), 0u);
    EXPECT_EQ(berg->gib_double(e_vadrogem_d_sr_on), 0.0);
    const CVADROGemeinde* au = CVADRO_Gemeinden::suche(2012, CQString("TP2"));
    ASSERT_NE(au, nullptr);
    EXPECT_EQ(au->gib_uint(e_vadrogem_i_lv), 0u);
    EXPECT_EQ(au->gib_double(e_vadrogem_d_sr_on), 0.0);
    // An ordinary value passes through unchanged, so the zeros above come from NULL and 99999999
    // and not from a column that was never read.
    EXPECT_EQ(CVADRO_Gemeinden::suche(2012, CQString("TP3"))->gib_double(e_vadrogem_d_sr_on), 1.5);
}

TEST_P(RegionalTabellen, LeseanweisungMitJahresfilter)
{
    const CDBTabelle* t = fdb->db()->gib_datenstruktur()->gib_tabelle(e_t_vadro_gemeinden);
    ASSERT_NE(t, nullptr);
    const std::set<int> jahre{2011, 2012};
    // The years are handed over as a pointer: a set gives one condition per year, joined by OR in
    // the ascending order of std::set, while nullptr, as used below, gives no WHERE part.
    const QString sql = regional::gib_lese_sql(CVADRO_Gemeinden_V::tabelle(), *t, CQString("ux_vadro_gemeinden"), &jahre);
    // Only the end of the statement is compared, which leaves the column list open but fixes
    // filter, sort clause and even the spaces.
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" FROM ux_vadro_gemeinden WHERE (  (jahr = 2011) OR  (jahr = 2012)  ) "
                                            "ORDER BY jahr,gemeinde ASC;")))
        << sql.toStdString();
    // The customer centres: every year, no sort clause.
    const CDBTabelle* nc = fdb->db()->gib_datenstruktur()->gib_tabelle(e_t_vadro_nc);
    EXPECT_TRUE(QString(regional::gib_lese_sql(CVADRO_NC_V::tabelle(), *nc, CQString("ux_vadro_nc"), nullptr))
                    .endsWith(QStringLiteral(",anz_wvtr FROM ux_vadro_nc")));
    // A name that is no plain SQL name is never put into a statement.
    EXPECT_TRUE(regional::gib_lese_sql(CVADRO_NC_V::tabelle(), *nc, CQString("ux_vadro_nc; DROP"), nullptr).isEmpty());
}

TEST_P(RegionalTabellen, NeueZeileMitUngesetztenZahlenUndHochkomma)
{
    // Only five fields are set on this record, so the stored row also shows what is written for
    // the fields left alone.
    auto* g = new CVADROGemeinde();
    CVADRO_Gemeinden::fuege_hinzu(g);
    g->setze_uint(e_vadrogem_i_jahr, 2020);
    g->setze_string(e_vadrogem_s_gemeinde, CQString("Sankt Peter's"));
    g->setze_string(e_vadrogem_s_sap_tp, CQString("O'TP"));
    g->setze_double(e_vadrogem_d_sr_lv, 2.25);
    g->setze_uint(e_vadrogem_i_anz_ontr, 7);
    // Action 1 inserts the record. An empty return text means success, and the new id is put into
    // the record's frid.
    EXPECT_EQ(QString(CVADRO_Gemeinden_V::db_aktion(g, 1)), QString());
    EXPECT_EQ(g->frid, 1);
    // Unset numbers differ by type: the integers lv and pachtgesellschaft are stored as 99999999,
    // the floating-point sr_on as NULL. The text amt, never set, is stored as NULL too.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id, jahr, gemeinde, sap_tp, lv, anz_ontr, sr_lv, sr_on, amt, pachtgesellschaft "
                                    "FROM ux_vadro_gemeinden")),
              (QStringList{"1|2020|Sankt Peter's|O'TP|99999999|7|2.25|NULL|NULL|99999999"}));
    // The key with its quote is found, in its year only.
    EXPECT_TRUE(CVADRO_Gemeinden_V::ist_in_DB_vorhanden(CQString("2020"), CQString("O'TP")));
    EXPECT_FALSE(CVADRO_Gemeinden_V::ist_in_DB_vorhanden(CQString("2021"), CQString("O'TP")));
    // Pasted into the statement unescaped, this key would add a condition that is true for any
    // row. The expected false shows that it is compared as one whole text.
    EXPECT_FALSE(CVADRO_Gemeinden_V::ist_in_DB_vorhanden(CQString("2020"), CQString("O'TP' OR '1'='1")));
    // A year that is no number gives false, the same answer as for a key that is not stored.
    EXPECT_FALSE(CVADRO_Gemeinden_V::ist_in_DB_vorhanden(CQString("zwanzig"), CQString("O'TP")));

    // A second row gets the next id.
    auto* h = new CVADROGemeinde();
    CVADRO_Gemeinden::fuege_hinzu(h);
    h->setze_uint(e_vadrogem_i_jahr, 2021);
    EXPECT_EQ(QString(CVADRO_Gemeinden_V::db_aktion(h, 1)), QString());
    EXPECT_EQ(h->frid, 2);
}

TEST_P(RegionalTabellen, AendernSchreibtAlleSpaltenUndLoeschenEineZeile)
{
    // Row 5 has a NULL in sr_on to show what a change does to it; row 6 is the neighbour that must
    // come through both the change and the deletion untouched.
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp, lv, sr_on, anz_lvtr, amt) "
                                   "VALUES (5, 2020, 'Au', 'K1', 3, NULL, 4, 'Amt A'), "
                                   "(6, 2020, 'Berg', 'K2', 8, 2.5, 1, 'Amt B')")));
    ASSERT_EQ(COskilNetz_Gemeinden_V::lese_gemeinden(), 2);
    // The change is made on the record in the loaded list, whose frid from reading ties it to row
    // 5.
    COskilNetzGemeinde* au = COskilNetz_Gemeinden::suche(2020, CQString("K1"));
    ASSERT_NE(au, nullptr);
    au->setze_string(e_vadrogem_s_amt, CQString("Amt C"));
    // Action 2 updates the row of the record; as with inserting, an empty text means success.
    EXPECT_EQ(QString(COskilNetz_Gemeinden_V::db_aktion(au, 2)), QString());
    // Every column is written back as read: a NULL number is 0 afterwards,
    // an empty text stays NULL.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id, jahr, gemeinde, lv, sr_on, anz_lvtr, amt, kreis FROM ux_vadro_gemeinden "
                                    "ORDER BY id")),
              (QStringList{"5|2020|Au|3|0|4|Amt C|NULL", "6|2020|Berg|8|2.5|1|Amt B|NULL"}));
    // Asked in SQL, so that a real NULL is told apart from a stored text that merely looks like
    // one in the output of zeilen.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden WHERE kreis IS NULL")).size(), 2);

    // Action 0 deletes by the record's id: row 5 goes, row 6 of the same year stays.
    EXPECT_EQ(QString(COskilNetz_Gemeinden_V::db_aktion(au, 0)), QString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden")), (QStringList{"6"}));
}

TEST_P(RegionalTabellen, OskilGemeindenUndKundencenterAllerJahre)
{
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp) VALUES "
                                   "(1, 2015, 'Zell', 'Z'), (2, 2009, 'Berg', 'B'), (3, 2015, 'Au', 'A')")));
    // This table calls its id column rid, unlike the municipalities' id. The umlaut in the second
    // name also has to survive storing, reading and searching.
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_nc (rid, jahr, nc, sr_on, ncid) VALUES "
                                   "(1, 2015, 'KC Nord', 1.125, NULL), (2, 1990, 'KC Süd', NULL, 4)")));
    // No fault is loaded: these readers ask for no year.
    ASSERT_EQ(COskilNetz_Gemeinden_V::lese_gemeinden(), 3);
    QStringList oskil;
    for (const COskilNetzGemeinde* g : COskilNetz_Gemeinden::gib_liste())
        oskil << QStringLiteral("%1 %2").arg(g->gib_uint(e_vadrogem_i_jahr)).arg(g->gib_string(e_vadrogem_s_gemeinde));
    // Sorted by year, then by name: ids 2, 3, 1.
    EXPECT_EQ(oskil, (QStringList{"2009 Berg", "2015 Au", "2015 Zell"}));

    ASSERT_EQ(CVADRO_NC_V::lese_nc(), 2);
    const CVADRONC* nord = CVADRO_NCs::suche(2015, CQString("KC Nord"));
    ASSERT_NE(nord, nullptr);
    EXPECT_EQ(nord->gib_double(e_vadronc_d_sr_on), 1.125);
    // The NULL in ncid is read as 0, while the other row keeps its 4.
    EXPECT_EQ(nord->gib_uint(e_vadronc_i_ncid), 0u);
    EXPECT_EQ(CVADRO_NCs::suche(1990, CQString("KC Süd"))->gib_uint(e_vadronc_i_ncid), 4u);
    EXPECT_TRUE(CVADRO_NC_V::ist_in_DB_vorhanden(CQString("2015"), CQString("KC Nord")));
    // "KC Süd" is stored, but for 1990 only; year and key must match in the same row.
    EXPECT_FALSE(CVADRO_NC_V::ist_in_DB_vorhanden(CQString("2015"), CQString("KC Süd")));
}

TEST_P(RegionalTabellen, FehlgeschlagenesSchreibenUndLesen)
{
    auto* n = new CVADRONC();
    CVADRO_NCs::fuege_hinzu(n);
    n->setze_string(e_vadronc_s_nc, CQString("KC West"));
    // Dropping the table while the connection stays open makes each of the following accesses fail
    // in the database itself, unlike the test without a connection.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE ux_vadro_nc")));
    CLogZeilen log;
    const QString fehler = CVADRO_NC_V::db_aktion(n, 1);
    EXPECT_FALSE(fehler.isEmpty());
    // The list held n until this call. A failed read returns 0 and leaves the list empty instead
    // of keeping the old records, so n is not used after it.
    EXPECT_EQ(CVADRO_NC_V::lese_nc(), 0);
    EXPECT_TRUE(CVADRO_NCs::gib_liste().empty());
    EXPECT_EQ(log.zaehle(QStringLiteral("lese_nc: Fehler beim Zugriff auf Tabelle ux_vadro_nc")), 1)
        << log.zeilen.join("\n").toStdString();
    // The answer false also stands for a failed query; only the log line checked next tells it
    // from a key that is not stored.
    EXPECT_FALSE(CVADRO_NC_V::ist_in_DB_vorhanden(CQString("2015"), CQString("KC West")));
    EXPECT_EQ(log.zaehle(QStringLiteral("ist_in_DB_vorhanden: Fehler beim Zugriff auf Tabelle ux_vadro_nc")), 1);

    // A write that fails after the id names the record's key.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE ux_vadro_gemeinden")));
    // With only id and jahr present, a row can be created, but columns such as sap_tp cannot be
    // filled, so the write fails halfway.
    ASSERT_TRUE(sql(QStringLiteral("CREATE TABLE ux_vadro_gemeinden (id INTEGER PRIMARY KEY, jahr INTEGER)")));
    auto* g = new CVADROGemeinde();
    CVADRO_Gemeinden::fuege_hinzu(g);
    g->setze_string(e_vadrogem_s_sap_tp, CQString("TP9"));
    EXPECT_EQ(QString(CVADRO_Gemeinden_V::db_aktion(g, 1)),
              QStringLiteral("Gemeinde (SAP_TP) TP9 konnte nicht in die DB gespeichert werden"));
    // At least one line is asked for, not an exact number, because one write may report more than
    // one failing statement.
    EXPECT_GE(log.zaehle(QStringLiteral("db_aktion: Fehler beim Zugriff auf Tabelle ux_vadro_gemeinden")), 1);
    // No row holding only the id is left behind.
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden")).isEmpty());
}

TEST_P(RegionalTabellen, OhneDatenbankNichtVerbunden)
{
    // Releasing the database takes the connection away before the calls. Only db_aktion reports
    // this as a text; reading answers 0 and the check false, as they do after a failed query.
    fdb.reset();
    // Lives on the stack and is never added to the list, so the list has no part in its lifetime.
    CVADRONC n;
    EXPECT_EQ(QString(CVADRO_NC_V::db_aktion(&n, 1)), QStringLiteral("Datenbank nicht verbunden"));
    EXPECT_EQ(CVADRO_NC_V::lese_nc(), 0);
    EXPECT_FALSE(CVADRO_NC_V::ist_in_DB_vorhanden(CQString("2015"), CQString("KC")));
}

// Each test above runs once per database, so its SQL has to be valid on both; zevav_art_name gives
// the suffix that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(Datenbanken, RegionalTabellen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
