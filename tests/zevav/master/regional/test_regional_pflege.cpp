// Deleting the earth-fault areas of a year or of all years, and copying the
// Oskil municipalities of the previous year into a year, on SQLite and
// MariaDB.
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "zevav/master/regional/regional_pflege.h"
#include "zevav/master/regional/regional_spalten.h"

#include <gtest/gtest.h>

using namespace regional_test;

namespace {

// Checks the yearly upkeep of the regional tables: deleting earth-fault areas and copying
// municipalities from the year before. Each test writes its rows with plain SQL, calls one of the
// two functions and then compares the table, the message boxes and the log. The table and the list
// in memory are separate states: deleting leaves the list alone, copying reads it again at the
// end. The failure cases are forced by dropping the table or by making the database refuse the new
// rows.
class RegionalPflege : public RegionalTest {
protected:
    void gebiete()
    {
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_egebiet (stid, jahr, nummer, egebiet) VALUES "
                                       "(1, 2019, '1', 'A'), (2, 2020, '2', 'B'), (3, 2020, '3', 'C'), (4, 2021, '4', 'D')")));
    }
    // The ids count up from erste_id, so two calls in one test need ranges that do not meet, such
    // as 1 to 3 and 10. Each arg() fills the lowest marker left, and the key replaces both places
    // of %3.
    void gemeinden(int jahr, std::initializer_list<const char*> schluessel, int erste_id)
    {
        int id = erste_id;
        for (const char* s : schluessel)
            ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp, lv, sr_on, amt, "
                                           "kreis, anz_wvtr) VALUES (%1, %2, 'G %3', '%3', 7, 1.5, 'Amt', 'Kreis', 2)")
                                .arg(id++)
                                .arg(jahr)
                                .arg(QLatin1String(s))));
    }
};

TEST_P(RegionalPflege, ErdschlussgebieteEinesJahresOderAlleLoeschen)
{
    gebiete();
    // A record in memory that matches stored area 2. It must still be there after the delete,
    // which works on the table.
    CErdschlussGebiete::neu(2, 2020, CQString("B"), CQString("2"), CQString(), 0, 0, 0, 0, 0, 0, 0, 0, 0);
    LoeschVadroEGebiete(2020);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT stid FROM ux_egebiet ORDER BY stid")), (QStringList{"1", "4"}));
    // The list in memory is not read again.
    EXPECT_EQ(CErdschlussGebiete::gib_liste().size(), 1u);
    // A year without areas: nothing to do, nothing shown.
    LoeschVadroEGebiete(2030);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT stid FROM ux_egebiet")).size(), 2);
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
    // Year 0 means every year, so areas 1 and 4 go as well.
    LoeschVadroEGebiete(0);
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT stid FROM ux_egebiet")).isEmpty());
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
}

TEST_P(RegionalPflege, FehlgeschlagenesLoeschenGemeldet)
{
    // Without the table both forms of the delete fail, the one for a year and the one for all
    // years.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE ux_egebiet")));
    CLogZeilen log;
    LoeschVadroEGebiete(2020);
    LoeschVadroEGebiete(0);
    EXPECT_EQ(fmeldungen.kritisch, (QStringList{"Fehler beim Löschen der E-Gebiete des Jahres 2020!",
                                                "Fehler beim Löschen der Tabelle der E-Gebiete!"}));
    // The two message boxes differ, but both failures write the same log line.
    EXPECT_EQ(log.zaehle(QStringLiteral("LoeschVadroEGebiete: Fehler beim Zugriff auf Tabelle ux_egebiet")), 2);
}

TEST_P(RegionalPflege, GemeindenAusDemVorjahrOhneVorhandene)
{
    gemeinden(2014, {"A", "B", "C"}, 1);
    gemeinden(2015, {"B"}, 10);
    // The 99 marks the row of 2015 that existed before. The copied rows carry 7, so an overwritten
    // B would show at once.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE ux_vadro_gemeinden SET lv=99 WHERE id=10")));
    CLogZeilen log;
    KopiereGemeinden(2015);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT sap_tp, gemeinde, lv, sr_on, amt, kreis, anz_wvtr FROM ux_vadro_gemeinden "
                                    "WHERE jahr=2015 ORDER BY sap_tp")),
              (QStringList{"A|G A|7|1.5|Amt|Kreis|2", "B|G B|99|1.5|Amt|Kreis|2", "C|G C|7|1.5|Amt|Kreis|2"}));
    EXPECT_EQ(log.zaehle(QStringLiteral("Gemeinde (Schlüssel) B im Jahr 2015 bereits in DB enthalten!")), 1);
    EXPECT_EQ(fantworten.texte(), (QStringList{"Gemeindetabelle importiert!"}));
    // The list is read again at the end.
    EXPECT_EQ(COskilNetz_Gemeinden::gib_gemeinden_jahr(2015).size(), 3u);

    // Twice: every municipality is there already, nothing is added.
    fantworten.leere();
    // The log is not cleared in between: one line for B from the first run and three for A, B and
    // C from this one make the four expected below.
    KopiereGemeinden(2015);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden WHERE jahr=2015")).size(), 3);
    EXPECT_EQ(log.zaehle(QStringLiteral("im Jahr 2015 bereits in DB enthalten!")), 4);
    EXPECT_EQ(fantworten.texte(), (QStringList{"Gemeindetabelle importiert!"}));
}

TEST_P(RegionalPflege, GemeindenKopierenOhneVorjahrOderTabelle)
{
    // The rows lie in the target year itself, so its previous year 2009 is empty and there is
    // nothing to copy.
    gemeinden(2010, {"A"}, 1);
    CLogZeilen log;
    KopiereGemeinden(2010);
    EXPECT_EQ(fmeldungen.kritisch, (QStringList{"Achtung: Keine Gemeinden im Jahr 2009 vorhanden"}));
    EXPECT_GE(log.zaehle(QStringLiteral("Achtung: Keine Gemeinden im Jahr 2009 vorhanden")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden")).size(), 1);

    // Emptied so that the comparison below sees the message of the second call alone.
    fmeldungen.kritisch.clear();
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE ux_vadro_gemeinden")));
    // The missing table has its own message; the one about an empty previous year does not appear.
    KopiereGemeinden(2011);
    EXPECT_EQ(fmeldungen.kritisch, (QStringList{"Datenbanktabelle ux_vadro_gemeinden nicht vorhanden !"}));
}

TEST_P(RegionalPflege, GemeindenKopierenMitFehlerhafterZeile)
{
    gemeinden(2014, {"A", "B"}, 1);
    // The target year's rows cannot be stored: every copy fails, the copy
    // goes through all of them.
    ASSERT_TRUE(sql(GetParam() == CZevavTestDatenbank::SQLite
                        ? QStringLiteral("CREATE TRIGGER kein_2015 BEFORE INSERT ON ux_vadro_gemeinden "
                                         "WHEN NEW.jahr = 2015 OR NEW.jahr IS NULL BEGIN SELECT RAISE(ABORT, 'nein'); END")
                        : QStringLiteral("ALTER TABLE ux_vadro_gemeinden ADD CONSTRAINT kein_2015 CHECK "
                                         "(jahr IS NOT NULL AND jahr <> 2015)")));
    // The block also refuses a row without a year, so inserting first and filling in the year
    // later would not get past it.
    KopiereGemeinden(2015);
    // One message at the end covers both failed rows.
    EXPECT_EQ(fantworten.texte(), (QStringList{"Achtung : Fehler beim Importieren der Gemeindetabelle !"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden ORDER BY id")), (QStringList{"1", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, RegionalPflege,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
