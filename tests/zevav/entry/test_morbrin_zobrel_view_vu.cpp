// The staged views of the stage generator over small fixture tables: the
// ZOBREL installations (two filter stages with the all-entry, the
// installation list, the single lookups) and the MORBRIN interruption
// views (three stages per view kind, stage 3 reversed, per-item values).
#include "zevav/master/lookups/morbrin_view_vu.h"
#include "zevav/master/lookups/zobrel_view_vu.h"

#include "tests/support/testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"

#include <gtest/gtest.h>

#include <memory>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Turns the list into plain QStrings so that one EXPECT_EQ compares content, length and order
// against literals.
QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << QString(s);
    return t;
}

// Base of both view fixtures. The parameter is the database kind, so each TEST_P built on it runs
// once per kind named in the INSTANTIATE lines.
class ViewTest : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // A MariaDB that is not ready skips the test, while SQLite goes on to the assertion below
        // and fails. GTEST_SKIP returns from this SetUp only, which is why the derived SetUps ask
        // IsSkipped() themselves.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }
    // The assertion leaves only this helper. After a failed statement the caller carries on with
    // its next line, although the test is already marked as failed.
    void sql(const QString& text) { ASSERT_TRUE(fdb->sql(text)) << text.toStdString(); }

    // Declared before fdb, so it is constructed first and destroyed after the database object.
    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

// ---- ZOBREL ----

const char* const OPTIONAL[] = {"AN_NAME",        "ANZAHL_HA_MIT_SZ", "ISU_ANLAGEN_MIT_SZ", "KATEGORIE",
                                "STAT_BEZEICHNUNG", "TRAFO_OS_NENNSPANNUNG", "EIGENTUEMER", "BETREIBER",
                                "NETZGEBIET",     "KA_BEZEICHNUNG",   "SK_BEZEICHNUNG",     "RT_R_S",
                                "RT_R_I",         "RT_R_L",           "RT_K_E",             "RT_K_H",
                                "RT_K_G",         "RT_K_L",           "RT_K_S"};

// Fills ZOBREL_ANLAGEN with six rows, each of which carries at least one edge case that the tests
// below look for by its id.
class ZobrelView : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Without this check the CREATE TABLE would run on a database that is not ready, since a
        // skip or fatal failure in the base SetUp does not end this one.
        if (IsSkipped() || HasFatalFailure()) return;
        // These nine columns take the values passed to zeile() by position, so a change of order
        // here has to be repeated in the rows below.
        QString spalten = QStringLiteral(
            "BETRIEBSSTELLE_NAME VARCHAR(40), ORTSNETZ_NUMMER INTEGER, ORTSNETZ_NAME VARCHAR(40), AN_ID INTEGER, "
            "AN_NUMMER INTEGER, NENNSPANNUNG INTEGER, NENNLEISTUNG VARCHAR(20), AKTIVE_ANLAGEN INTEGER, "
            "MS_MS_TRAFO VARCHAR(2)");
        // The 19 optional columns follow in the order of OPTIONAL, which makes 28 columns in all.
        for (const char* s : OPTIONAL) spalten += QStringLiteral(", %1 VARCHAR(20)").arg(QLatin1String(s));
        sql(QStringLiteral("CREATE TABLE ZOBREL_ANLAGEN (%1)").arg(spalten));
        // Site, network number, network name, id, number, kV, power, users,
        // transformer.
        zeile("'Süd', 5, 'Berg', 501, 1, 20, '630', 12, 'J'");
        // Nord holds the special values: a lower-case 'j', the network name Au under the two
        // numbers 7 and 8, a NULL user count, and in 901 an empty power with a NULL transformer.
        zeile("'Nord', 7, 'Au', 701, 1, 20, '0.63', 3, 'j'");
        zeile("'Nord', 8, 'Au', 801, 2, 20, '1234567', NULL, 'N'");
        zeile("'Nord', 9, 'Dorf', 901, 3, 20, '', 4, NULL");
        // The only row at 10 kV. It must vanish under the 20 kV filter and come back without a
        // filter.
        zeile("'Ost', 6, 'Tal', 601, 1, 10, '250', 1, 'N'");
        // The empty site name must not become a list entry of its own, but the row still counts
        // when the whole table is read.
        zeile("'', 3, 'Leer', 301, 1, 20, '100', 1, 'N'");
    }
    void zeile(const char* werte)
    {
        // The INSERT names no columns, so the number of values here must equal the length of
        // OPTIONAL. The texts o0 to o18 carry their position, which lets a test detect shifted
        // columns.
        QStringList optional;
        for (int i = 0; i < 19; ++i) optional << QStringLiteral("'o%1'").arg(i);
        sql(QStringLiteral("INSERT INTO ZOBREL_ANLAGEN VALUES (%1, %2)")
                .arg(QString::fromUtf8(werte), optional.join(',')));
    }
};

TEST_P(ZobrelView, StufenMitAlleEintragUndSpannungsfilter)
{
    CZOBREL_view_vu v;
    // A new view filters on 0 kV.
    EXPECT_EQ(texte(v.gib_stufe1_liste()), QStringList{QString()});
    // The setter takes a code, not always the voltage itself: 2 becomes 20 kV, while 4 further
    // down stays 4.
    v.setze_nennspannung(2);
    EXPECT_EQ(v.gib_nennspannung(), 20);
    // The leading empty text is the all-entry. The row with the empty site name adds no second
    // one, as the three keys below confirm.
    EXPECT_EQ(texte(v.gib_stufe1_liste()), (QStringList{"", "Nord", "Süd"}));
    EXPECT_EQ(texte(v.gib_stufe1_keys()), (QStringList{"Alle", "Nord", "Süd"}));
    // Stage 2 of Nord: Au occurs once, keyed by one of its numbers.
    EXPECT_EQ(texte(v.gib_stufe2_liste(1)), (QStringList{"", "Au", "Dorf"}));
    ASSERT_EQ(v.gib_stufe2_keys().size(), 3);
    EXPECT_EQ(QString(v.gib_stufe2_keys()[0]), QStringLiteral("Alle"));
    // Au has two network numbers, 7 and 8. Which of them becomes the key is left open, so both are
    // accepted.
    EXPECT_TRUE(v.gib_stufe2_keys()[1] == QLatin1String("7") || v.gib_stufe2_keys()[1] == QLatin1String("8"));
    EXPECT_EQ(QString(v.gib_stufe2_keys()[2]), QStringLiteral("9"));
    EXPECT_EQ(QString(v.gib_stufe2_text(CQString("9"))), QStringLiteral("Dorf"));
    EXPECT_EQ(QString(v.gib_stufe1_text(CQString("Süd"))), QStringLiteral("Süd"));
    // The all-entry's key leads back to its empty text, and so does an empty key.
    EXPECT_EQ(QString(v.gib_stufe1_text(CQString("Alle"))), QString());
    EXPECT_EQ(QString(v.gib_stufe1_text(CQString())), QString());
    // The all-entry has no local networks of its own; outside the list
    // neither.
    EXPECT_EQ(texte(v.gib_stufe2_liste(0)), QStringList{QString()});
    EXPECT_EQ(texte(v.gib_stufe2_liste(9)), QStringList{QString()});
    // -1 drops the voltage filter, so Ost with its 10 kV row joins the list while the unnamed site
    // stays out.
    v.setze_nennspannung(-1);
    EXPECT_EQ(texte(v.gib_stufe1_liste()), (QStringList{"", "Nord", "Ost", "Süd"}));
    v.setze_nennspannung(4);
    EXPECT_EQ(v.gib_nennspannung(), 4);
}

// Follows the keys upwards: gib_key2 leads from an installation id to its network number, gib_key1
// from that number to the site.
TEST_P(ZobrelView, SchluesselNurUnterDemFilter)
{
    CZOBREL_view_vu v;
    v.setze_nennspannung(2);
    struct SFall {
        const char* id;
        const char* ortsnetz;
        const char* stelle;
    };
    // 601 exists but lies at 10 kV, 999 does not exist, and 7O1 is written with the letter O. All
    // three must answer like the empty id.
    for (const SFall& f : {SFall{"701", "7", "Nord"}, SFall{"501", "5", "Süd"}, SFall{"601", "", ""},
                           SFall{"999", "", ""}, SFall{"7O1", "", ""}, SFall{"", "", ""}}) {
        EXPECT_EQ(QString(v.gib_key2(CQString(f.id))), QString::fromUtf8(f.ortsnetz)) << f.id;
        // The expected network number doubles as the flag: where it is empty, the id must count as
        // unknown.
        EXPECT_EQ(v.hat_schluessel(CQString(f.id)), f.ortsnetz[0] != '\0') << f.id;
        if (f.ortsnetz[0]) {
            EXPECT_EQ(QString(v.gib_key1(CQString(f.ortsnetz))), QString::fromUtf8(f.stelle)) << f.id;
        }
    }
    // Ost lies at 10 kV.
    v.setze_nennspannung(1);
    EXPECT_EQ(QString(v.gib_key2(CQString("601"))), QStringLiteral("6"));
    EXPECT_EQ(QString(v.gib_key1(CQString("6"))), QStringLiteral("Ost"));
}

TEST_P(ZobrelView, AnlagenlisteDerPositionen)
{
    CZOBREL_view_vu v;
    v.setze_nennspannung(2);
    // gib_vu_liste takes positions in the two stage lists, so both are loaded first. Position 1 is
    // then Nord and, within Nord, position 2 is Dorf.
    v.gib_stufe1_liste();
    v.gib_stufe2_liste(1);
    QList<CQString> ids, bez, leist, leer;
    std::vector<bool> trafos;
    std::vector<int> netz, zweite;
    std::vector<QList<CQString>> zusatz;
    // Nord / Dorf.
    ASSERT_TRUE(v.gib_vu_liste(1, 2, ids, bez, leist, leer, trafos, netz, zweite, zusatz));
    EXPECT_EQ(texte(ids), QStringList{"901"});
    // The label is made of the network name and the installation number, here Dorf and 3.
    EXPECT_EQ(texte(bez), QStringList{"Dorf 3"});
    // The empty power of row 901 is given out as 0, and its NULL transformer below as false.
    EXPECT_EQ(texte(leist), QStringList{"0"});
    EXPECT_EQ(texte(leer), QStringList{""});
    EXPECT_EQ(trafos, std::vector<bool>{false});
    EXPECT_EQ(netz, std::vector<int>{4});
    EXPECT_EQ(zweite, std::vector<int>{0});
    ASSERT_EQ(zusatz.size(), 1u);
    // One inner list per installation, with the optional columns in table order. First and last
    // value together show that nothing is shifted.
    ASSERT_EQ(zusatz[0].size(), 19);
    EXPECT_EQ(QString(zusatz[0][0]), QStringLiteral("o0"));
    EXPECT_EQ(QString(zusatz[0][18]), QStringLiteral("o18"));

    // Site Nord, all networks: three rows appended after the first.
    ASSERT_TRUE(v.gib_vu_liste(1, 0, ids, bez, leist, leer, trafos, netz, zweite, zusatz));
    // The call appends and does not clear: the one row from before plus the three of Nord make
    // four, with 901 in the list twice.
    ASSERT_EQ(ids.size(), 4);
    // The order of the rows within a site is not fixed, so they are looked up by id. The loop
    // starts at 1 to leave out the row of the first call.
    std::map<QString, std::tuple<QString, bool, int>> nach_id;
    for (int i = 1; i < ids.size(); ++i) nach_id[ids[i]] = {leist[i], trafos[size_t(i)], netz[size_t(i)]};
    // The lower-case 'j' of 701 does not count as a transformer; only the 'J' of 501 does.
    EXPECT_EQ(nach_id[QStringLiteral("701")], std::make_tuple(QStringLiteral("0.63"), false, 3));
    // The power passes through a number with six significant digits, so 1234567 comes back as
    // 1.23457e+06 while 0.63 keeps its form. The NULL user count becomes 0.
    EXPECT_EQ(nach_id[QStringLiteral("801")], std::make_tuple(QStringLiteral("1.23457e+06"), false, 0));

    // No condition at all: the whole table.
    v.setze_nennspannung(-1);
    // Only ids is emptied, and t2 starts out empty, so these two share their indexes. bez, leist
    // and leer still hold the four earlier rows and would be shifted by four.
    ids.clear();
    std::vector<bool> t2;
    std::vector<int> n2, z2;
    std::vector<QList<CQString>> zu2;
    ASSERT_TRUE(v.gib_vu_liste(-1, -1, ids, bez, leist, leer, t2, n2, z2, zu2));
    // All six rows, including 601 at 10 kV and 301 without a site name.
    EXPECT_EQ(ids.size(), 6);
    const int i501 = texte(ids).indexOf(QStringLiteral("501"));
    // indexOf gives -1 for a missing id, which the cast to size_t below would turn into a huge
    // index.
    ASSERT_GE(i501, 0);
    EXPECT_TRUE(t2[size_t(i501)]);
}

TEST_P(ZobrelView, FehlgeschlageneAbfrageLaesstAusgabenUnberuehrt)
{
    sql(QStringLiteral("DROP TABLE ZOBREL_ANLAGEN"));
    CZOBREL_view_vu v;
    v.setze_nennspannung(-1);
    // Even the all-entry is missing here. That tells a failed query from one without matching
    // rows, which still gives the all-entry, as a new view at 0 kV does.
    EXPECT_TRUE(v.gib_stufe1_liste().isEmpty());
    EXPECT_TRUE(v.gib_stufe1_keys().isEmpty());
    // The old entry shows that a failed call neither clears nor extends the caller's lists.
    QList<CQString> ids{CQString("alt")}, bez, leist, leer;
    std::vector<bool> trafos;
    std::vector<int> netz, zweite;
    std::vector<QList<CQString>> zusatz;
    EXPECT_FALSE(v.gib_vu_liste(0, 0, ids, bez, leist, leer, trafos, netz, zweite, zusatz));
    EXPECT_EQ(texte(ids), QStringList{"alt"});
    EXPECT_FALSE(v.hat_schluessel(CQString("701")));
    EXPECT_EQ(QString(v.gib_stationskennung(CQString("20"), CQString("Au"), CQString("1"))), QString());
}

TEST_P(ZobrelView, EinzelabfragenOhneFilter)
{
    CZOBREL_view_vu v;  // filter 0: ignored by these lookups
    // The arguments are the column to search, the value to find and the column to return. Id 701
    // has 3 users; the unknown id 1 below gives an empty text.
    EXPECT_EQ(QString(v.gib_station_datum(CQString("AN_ID"), CQString("701"), CQString("AKTIVE_ANLAGEN"))),
              QStringLiteral("3"));
    EXPECT_EQ(QString(v.gib_station_datum(CQString("AN_ID"), CQString("1"), CQString("AKTIVE_ANLAGEN"))), QString());
    // Column names are never taken as SQL.
    EXPECT_EQ(QString(v.gib_station_datum(CQString("AN_ID"), CQString("701"),
                                          CQString("AKTIVE_ANLAGEN FROM ZOBREL_ANLAGEN --"))),
              QString());
    // Voltage, network name and installation number together pick the row: Au with number 2 is
    // 801, with number 1 it would be 701.
    EXPECT_EQ(QString(v.gib_stationskennung(CQString("20"), CQString("Au"), CQString("2"))), QStringLiteral("801"));
    // No network bears this name, so the answer is empty although Au with number 2 exists.
    EXPECT_EQ(QString(v.gib_stationskennung(CQString("20"), CQString("Au'--"), CQString("2"))), QString());
    // The three texts are id, power and user count.
    EXPECT_EQ(texte(v.gib_stationskennung_liste(CQString("20"), CQString("Berg"), CQString("1"))),
              (QStringList{"501", "630", "12"}));
    // Here the empty power stays empty, whereas gib_vu_liste gives 0 for the same row.
    EXPECT_EQ(texte(v.gib_stationskennung_liste(CQString("20"), CQString("Dorf"), CQString("3"))),
              (QStringList{"901", "", "4"}));
}

// Plain TEST, since both methods are static and need no database.
TEST(ZobrelTitel, ZusatzspaltenUndUeberschriften)
{
    // The text starts with a comma, so a plain split would give an empty first part and 20 names
    // in place of 19.
    const QStringList namen = QString(CZOBREL_view_vu::gib_zusatzspalten()).split(',', Qt::SkipEmptyParts);
    ASSERT_EQ(namen.size(), 19);
    EXPECT_TRUE(QString(CZOBREL_view_vu::gib_zusatzspalten()).startsWith(QStringLiteral(",AN_NAME,ANZAHL_HA_MIT_SZ")));
    for (int i = 0; i < 19; ++i) EXPECT_EQ(namen[i], QLatin1String(OPTIONAL[i]));
    // A name without a title of its own comes back unchanged. The comparison minds upper and lower
    // case, so an_name gets no title while AN_NAME does.
    const std::pair<const char*, const char*> faelle[] = {
        {"AN_NAME", "Anlage"},       {"EIGENTUEMER", "Eigentümer"},     {"AKTIVE_ANLAGEN", "Netz-\nbenutzer"},
        {"MS_MS_TRAFO", "MS-MS-\nTrafo"}, {"RT_K_S", "RT_K_S"},          {"", ""},
        {"an_name", "an_name"},      {"TRAFO_OS_NENNSPANNUNG", "Trafo OS"}};
    for (const auto& [name, titel] : faelle)
        EXPECT_EQ(QString(CZOBREL_view_vu::gib_spaltentitel(CQString(name))), QString::fromUtf8(titel)) << name;
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZobrelView,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB));

// ---- MORBRIN ----

class MorbrinView : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Each of the three names gets a table per stage, nine in all. The ones for
        // vstoe_fehlerort stay empty.
        for (const QString& t : {QStringLiteral("vstoe_unterbrechung"), QStringLiteral("vstoe_fehlerort"),
                                 QStringLiteral("vstoe_ltg_umspannung")}) {
            // Stage 1: key, spggrp, text; stage 2: key1, key, spggrp, text;
            // stage 3: key2, text, spggrp, key, power, customers, 8 values.
            sql(QStringLiteral("CREATE TABLE %1 (`key` VARCHAR(20), spggrp INTEGER, name VARCHAR(40))")
                    .arg(t + QStringLiteral("1")));
            // KEY is a reserved word in MariaDB, hence the backquotes, which SQLite accepts as
            // well.
            sql(QStringLiteral("CREATE TABLE %1 (key1 VARCHAR(20), `key` VARCHAR(20), spggrp INTEGER, "
                               "name VARCHAR(40))")
                    .arg(t + QStringLiteral("2")));
            QString rt;
            // With rt1 to rt8 the third table has 14 columns, and the rows below fill them by
            // position.
            for (int i = 1; i <= 8; ++i) rt += QStringLiteral(", rt%1 VARCHAR(10)").arg(i);
            sql(QStringLiteral("CREATE TABLE %1 (key2 VARCHAR(20), name VARCHAR(40), spggrp INTEGER, `key` "
                               "VARCHAR(20), leistung VARCHAR(20), kunden VARCHAR(20)%2)")
                    .arg(t + QStringLiteral("3"), rt));
        }
        // West occurs twice, under U1 and U3, to show which key wins. U9 belongs to another
        // voltage group, and U0 has an empty text that must not be listed.
        sql("INSERT INTO vstoe_unterbrechung1 VALUES ('U1', 2, 'West'), ('U2', 2, 'Ost'), ('U3', 2, 'West'), "
            "('U9', 1, 'Fern'), ('U0', 2, '')");
        // X1 hangs under U1, the key that West loses to U3, so it must not turn up below West.
        sql("INSERT INTO vstoe_unterbrechung2 VALUES ('U3', 'A1', 2, 'Abzweig 1'), ('U3', 'A2', 2, 'Abzweig 2'), "
            "('U2', 'B1', 2, 'Abzweig B'), ('U1', 'X1', 2, 'Alt')");
        // Station A occurs twice with different keys and values, and the blanks around some values
        // must be trimmed. Fremd tests the voltage group, Stern the parent used for an invalid
        // position.
        sql("INSERT INTO vstoe_unterbrechung3 VALUES "
            "('A1', 'Station C', 2, 'S-C', '1250', '7', ' 1', '2 ', '3', '4', '5', '6', '7', '   '), "
            "('A1', 'Station A', 2, 'S-A', '', 'x', '1', '1', '1', '1', '1', '1', '1', '1'), "
            "('A1', 'Station B', 2, 'S-B', '400', '3', '0', '0', '0', '0', '0', '0', '0', '0'), "
            "('A1', 'Station A', 2, 'S-A2', '630', '5', '9', '9', '9', '9', '9', '9', '9', '9'), "
            "('A1', 'Fremd', 1, 'S-F', '1', '1', '', '', '', '', '', '', '', ''), "
            "('*', 'Stern', 2, 'S-X', '1', '1', '', '', '', '', '', '', '', '')");
        sql("INSERT INTO vstoe_ltg_umspannung1 VALUES ('L1', 2, 'Leitungen Nord')");
        sql("INSERT INTO vstoe_ltg_umspannung2 VALUES ('L1', 'T1', 2, 'Trafo 1'), ('L1', 'T2', 2, 'Trafo 2'), "
            "('L2', 'T3', 2, 'Trafo 3')");
    }
};

TEST_P(MorbrinView, StufenSortiertMitSchluesselnDerLetztenZeile)
{
    CMORBRIN_view_vu v;
    v.setze_ansicht(2, 0);
    EXPECT_EQ(texte(v.gib_stufe1_liste()), (QStringList{"Ost", "West"}));
    EXPECT_EQ(texte(v.gib_stufe1_keys()), (QStringList{"U2", "U3"}));
    EXPECT_EQ(QString(v.gib_stufe1_text(CQString("U3"))), QStringLiteral("West"));
    // U1 is still in the table, but the list carries only U3 for West, so its text is not found.
    EXPECT_EQ(QString(v.gib_stufe1_text(CQString("U1"))), QString());
    EXPECT_EQ(texte(v.gib_stufe2_liste(1)), (QStringList{"Abzweig 1", "Abzweig 2"}));
    EXPECT_EQ(texte(v.gib_stufe2_keys()), (QStringList{"A1", "A2"}));
    EXPECT_EQ(QString(v.gib_stufe2_text(CQString("A2"))), QStringLiteral("Abzweig 2"));
    // A position outside the list gives no entries at all here, as there is no all-entry in these
    // views.
    EXPECT_TRUE(v.gib_stufe2_liste(5).isEmpty());
    EXPECT_EQ(QString(v.gib_key1(CQString("A2"))), QStringLiteral("U3"));
    EXPECT_EQ(QString(v.gib_key1(CQString("A9"))), QString());
    // Without filter the voltage group 1 rows come in.
    v.setze_ansicht(-1, 0);
    EXPECT_EQ(texte(v.gib_stufe1_liste()), (QStringList{"Fern", "Ost", "West"}));
}

TEST_P(MorbrinView, Stufe3UmgekehrtMitWertenJePosition)
{
    CMORBRIN_view_vu v;
    v.setze_ansicht(2, 0);
    v.gib_stufe1_liste();
    v.gib_stufe2_liste(1);
    // Rows C, A, B, A: A at the place of its last row.
    EXPECT_EQ(texte(v.gib_stufe3_liste(0)), (QStringList{"Station A", "Station B", "Station C"}));
    struct SFall {
        int position;
        const char* key;
        const char* mva;
        const char* kunden;
        const char* rt;
    };
    // Power is stored in thousandths of the shown unit: 630 gives 0.63 and 1250 gives 1.25. The
    // eight values are trimmed and joined by tabs, so the blank last value of S-C leaves a tab at
    // the end. Positions 3 and -1 lie outside the list and give the defaults.
    for (const SFall& f : {SFall{0, "S-A2", "0.63", "5", "9\t9\t9\t9\t9\t9\t9\t9"},
                           SFall{1, "S-B", "0.4", "3", "0\t0\t0\t0\t0\t0\t0\t0"},
                           SFall{2, "S-C", "1.25", "7", "1\t2\t3\t4\t5\t6\t7\t"}, SFall{3, "", "0", "0", ""},
                           SFall{-1, "", "0", "0", ""}}) {
        EXPECT_EQ(QString(v.gib_stationsschluessel(f.position)), QLatin1String(f.key)) << f.position;
        EXPECT_EQ(QString(v.gib_leistung_mva(f.position)), QLatin1String(f.mva)) << f.position;
        EXPECT_EQ(QString(v.gib_kundenzahl(f.position)), QLatin1String(f.kunden)) << f.position;
        EXPECT_EQ(QString(v.gib_rt_werte_text(f.position)), QLatin1String(f.rt)) << f.position;
    }
    // The blank eighth value keeps its place, so the index of a value does not depend on its
    // neighbours.
    EXPECT_EQ(v.gib_rt_werte(2).size(), 8);
    EXPECT_EQ(QString(v.gib_rt_werte(2)[7]), QString());
    EXPECT_EQ(QString(v.gib_key2(CQString("S-B"))), QStringLiteral("A1"));
    EXPECT_TRUE(v.hat_schluessel(CQString("S-C")));
    EXPECT_FALSE(v.hat_schluessel(CQString("S-F")));  // voltage group 1
    // Outside the stage-2 list: the rows of the parent "*".
    EXPECT_EQ(texte(v.gib_stufe3_liste(7)), QStringList{"Stern"});
}

TEST_P(MorbrinView, ArtenUndTabellen)
{
    CMORBRIN_view_vu v;
    struct SFall {
        int art;
        int erwartet;
        const char* t1;
        const char* t3;
    };
    // Kind 2 takes the second table as its stage 3, kind 3 uses the same family with its real
    // third table, and the unknown kind 7 falls back to 0.
    for (const SFall& f : {SFall{0, 0, "vstoe_unterbrechung1", "vstoe_unterbrechung3"},
                           SFall{1, 1, "vstoe_fehlerort1", "vstoe_fehlerort3"},
                           SFall{2, 2, "vstoe_ltg_umspannung1", "vstoe_ltg_umspannung2"},
                           SFall{3, 3, "vstoe_ltg_umspannung1", "vstoe_ltg_umspannung3"},
                           SFall{7, 0, "vstoe_unterbrechung1", "vstoe_unterbrechung3"}}) {
        v.setze_ansicht(2, f.art);
        EXPECT_EQ(v.gib_art(), f.erwartet) << f.art;
        EXPECT_EQ(QString(v.gib_tabelle(1)), QLatin1String(f.t1)) << f.art;
        EXPECT_EQ(QString(v.gib_tabelle(3)), QLatin1String(f.t3)) << f.art;
    }
    // Kind 2: stage 3 reads the second table under the stage-1 entry.
    v.setze_ansicht(2, 2);
    EXPECT_EQ(texte(v.gib_stufe1_liste()), QStringList{"Leitungen Nord"});
    // The second table holds key and name where the third holds name and key. So the key T2
    // becomes the shown text and Trafo 2 the station key. T3 is missing because it belongs to L2.
    EXPECT_EQ(texte(v.gib_stufe3_liste(0)), (QStringList{"T2", "T1"}));
    EXPECT_EQ(QString(v.gib_stationsschluessel(0)), QStringLiteral("Trafo 2"));
    EXPECT_EQ(QString(v.gib_key2(CQString("T1"))), QStringLiteral("L1"));
    // The second table has no columns for power, customers or the eight values, so the defaults
    // appear and the value list has a single entry.
    EXPECT_EQ(QString(v.gib_leistung_mva(0)), QStringLiteral("0"));
    EXPECT_EQ(QString(v.gib_kundenzahl(0)), QStringLiteral("0"));
    EXPECT_EQ(v.gib_rt_werte(0).size(), 1);
}

TEST_P(MorbrinView, FehlendeTabelleGibtLeereListen)
{
    sql(QStringLiteral("DROP TABLE vstoe_fehlerort3"));
    CMORBRIN_view_vu v;
    // Kind 1 reads the table family whose third table was just dropped. List, key check and
    // station key must all answer empty or false.
    v.setze_ansicht(-1, 1);
    EXPECT_TRUE(v.gib_stufe3_liste(0).isEmpty());
    EXPECT_FALSE(v.hat_schluessel(CQString("S-A")));
    EXPECT_EQ(QString(v.gib_stationsschluessel(0)), QString());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MorbrinView,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB));

}  // namespace
