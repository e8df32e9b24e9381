// The network and street-directory look-ups of customer version 24 on
// SQLite and MariaDB: sorted lists with the empty entry, the read-once
// lists, house connections by criterion and pattern, the station pick list,
// bound values, and the combo fillers.
#include "tests/gas/kunden/netzfunktionen_testtabellen.h"

#include "gas/kunden/gas_kontierung_registrierung.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

using F = CHUVANTO_Gasfunktionen;

// The fixture takes the database kind as its parameter, so each test on it runs once per kind and
// must give the same results on both.
class GasNetzfunktionen : public GasKundenTabellenTest {};

TEST_P(GasNetzfunktionen, BezirkeGemeindenUndBereicheSortiertMitLeeremEintrag)
{
    // The rows carry the awkward cases: ' Nord ' and 'Nord' must become one entry after trimming,
    // and a municipality contains a quote. The empty supply area must merge with the empty entry
    // that heads the list.
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
                     "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Sued'), (' Nord '), ('Nord'), ('Ost')",
                     "CREATE TABLE ORVESTA_NETZGEMEINDEN (REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
                     "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES ('Zell', 'Nord'), ('Au', 'Nord'), ('Lind', 'Sued'),"
                     " ('O''Berg', 'Nord')",
                     "CREATE TABLE ORVESTA_VERSORGUNGSNETZ (versorgungsbereich VARCHAR(40))",
                     "INSERT INTO ORVESTA_VERSORGUNGSNETZ VALUES ('b'), ('B'), (''), ('a'), ('b')"}));
    EXPECT_TRUE(F::lese_bezirke());
    EXPECT_EQ(F::gib_bezirke(), (QStringList{QString(), "Nord", "Ost", "Sued"}));
    // Read once: a new row is not seen.
    ASSERT_TRUE(sql({"INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('West')"}));
    // Returns true although nothing is read again. The size stays at 4: the empty entry plus Nord,
    // Ost and Sued.
    EXPECT_TRUE(F::lese_bezirke());
    EXPECT_EQ(F::gib_bezirke().size(), 4);

    // Unlike the districts, this list depends on the argument and is read anew on each call. An
    // empty district means no restriction and not a search for an empty value.
    EXPECT_TRUE(F::lese_gemeinden(CQString("Nord")));
    EXPECT_EQ(F::gib_gemeinden(), (QStringList{QString(), "Au", "O'Berg", "Zell"}));
    EXPECT_TRUE(F::lese_gemeinden(CQString()));
    EXPECT_EQ(F::gib_gemeinden(), (QStringList{QString(), "Au", "Lind", "O'Berg", "Zell"}));
    // A quote in the district is a value.
    EXPECT_TRUE(F::lese_gemeinden(CQString("x' OR '1'='1")));
    EXPECT_EQ(F::gib_gemeinden(), QStringList{QString()});

    // Plain code-unit order whatever the database's collation.
    EXPECT_TRUE(F::lese_versorgungsbereiche());
    // "B" comes before "a" because its code unit is the smaller one (66 against 97). The two are
    // distinct entries although a database collation may treat upper and lower case as equal; the
    // doubled 'b' appears once.
    EXPECT_EQ(F::gib_versorgungsbereiche(), (QStringList{QString(), "B", "a", "b"}));
}

TEST_P(GasNetzfunktionen, HausanschluesseNachKriteriumUndMuster)
{
    // The first two rows are identical, to show that duplicates collapse. The others vary in
    // district, municipality and supply area so that each case below can pick out its own rows.
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_GASNETZANSCHLUESSE (ortsteil VARCHAR(20), num_anschluss VARCHAR(20),"
                     " bez_anschluss VARCHAR(40), netzbezirk VARCHAR(20), netzgemeinde VARCHAR(20),"
                     " versorgungsbereich VARCHAR(20), g3e_fid VARCHAR(20), netzebene VARCHAR(20))",
                     "INSERT INTO ORVESTA_GASNETZANSCHLUESSE VALUES"
                     " ('B', '1', '12 Weg 4', 'Nord', 'Au', 'V1', '100', 'ND'),"
                     " ('B', '1', '12 Weg 4', 'Nord', 'Au', 'V1', '100', 'ND'),"
                     " ('A', '2', '12 Gasse 5', 'Nord', 'Au', 'V2', '101', 'MD'),"
                     " ('C', '3', 'Hof 124', 'Nord', 'Zell', 'V1', '102', 'ND'),"
                     " ('D', '4', 'O''Hara 1', 'Sued', '', 'V3', '103', 'ND'),"
                     " ('E', '5', '50% Rabatt', 'Sued', 'Lind', 'V3', '104', 'ND')"}));
    // An entry holds the eight columns in table order, each followed by a tab, so there is one at
    // the end as well. An empty column leaves two tabs in a row.
    const QString b = "B\t1\t12 Weg 4\tNord\tAu\tV1\t100\tND\t";
    const QString a = "A\t2\t12 Gasse 5\tNord\tAu\tV2\t101\tMD\t";
    const QString c = "C\t3\tHof 124\tNord\tZell\tV1\t102\tND\t";
    struct SFall {
        const char* kriterium;
        const char* gemeinde;
        const char* muster;
        // Chooses what the criterion is compared with: true means the district together with the
        // municipality, false the supply area, where the municipality is ignored.
        bool nach_bezirk;
        QStringList erwartet;
    };
    // A pattern without an asterisk matches anywhere in the designation, so "124" finds "Hof 124".
    // One with an asterisk must cover the whole designation: "12*4" finds "12 Weg 4" but not "Hof
    // 124", which does not begin with 12, while "*4" finds both.
    const SFall faelle[] = {
        // District and municipality; duplicates once, sorted by the whole text.
        {"Nord", "Au", "", true, {QString(), a, b}},
        {"Nord", "Au", "Weg", true, {QString(), b}},
        // Supply area; "*" as "%" and no wildcard around it.
        {"V1", "egal", "12*4", false, {QString(), b}},
        {"V1", "egal", "*4", false, {QString(), b, c}},
        // Pattern alone ignores municipality and flag.
        {"", "Zell", "124", true, {QString(), c}},
        // An empty municipality matches only the empty one.
        {"Sued", "", "", true, {QString(), "D\t4\tO'Hara 1\tSued\t\tV3\t103\tND\t"}},
        {"", "", "O'Hara", false, {QString(), "D\t4\tO'Hara 1\tSued\t\tV3\t103\tND\t"}},
        {"x' OR '1'='1", "", "", false, {QString()}},
    };
    for (const SFall& f : faelle) {
        // The result list is static and outlives the call, so each successful look-up has to
        // replace what the previous case left behind.
        EXPECT_TRUE(F::lese_foelemente(CQString(f.kriterium), CQString(f.gemeinde), CQString(f.muster), f.nach_bezirk))
            << f.kriterium << "/" << f.muster;
        EXPECT_EQ(F::gib_foelemente(), f.erwartet) << f.kriterium << "/" << f.muster;
    }
    // A typed percent sign is a wildcard.
    EXPECT_TRUE(F::lese_foelemente(CQString(), CQString(), CQString("0%R"), false));
    // The pattern finds "50% Rabatt", a 0 with an R somewhere after it. Two entries are that row
    // and the empty one.
    EXPECT_EQ(F::gib_foelemente().size(), 2);
    // Nothing given in district mode: false, the list left as it was.
    EXPECT_FALSE(F::lese_foelemente(CQString(), CQString(), CQString(), true));
    EXPECT_EQ(F::gib_foelemente().size(), 2);
    // Neither criterion nor pattern otherwise: no statement, empty, false.
    EXPECT_FALSE(F::lese_foelemente(CQString(), CQString("Au"), CQString(), true));
    // The municipality makes the difference: with all three texts empty the old list stays, with
    // "Au" alone it is cleared. Both calls return false, so the return value does not tell a
    // caller which of the two happened.
    EXPECT_TRUE(F::gib_foelemente().isEmpty());
    EXPECT_FALSE(F::lese_foelemente(CQString(), CQString(), CQString(), false));
}

TEST_P(GasNetzfunktionen, StationenLesenWaehlenUndBenennen)
{
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_GASSTATIONEN (num_statio VARCHAR(20), netzgemeinde VARCHAR(20),"
                     " bez_statio VARCHAR(40), netzbezirk VARCHAR(20), G3E_FID VARCHAR(20))",
                     "INSERT INTO ORVESTA_GASSTATIONEN VALUES ('S2', 'Au', ' Regler Au ', 'Nord', '7'),"
                     " ('S1', 'Zell', 'Schieber Zell', 'Nord', '8'), ('S3', 'O''Berg', 'Regler O''Berg', 'Sued', '9')"}));
    // The stored designation ' Regler Au ' comes back trimmed. An unknown number gives an empty
    // text, and so does one with a quote in it, because it is compared as a plain value.
    EXPECT_EQ(F::gib_stationsbezeichnung(CQString("S2")), QString("Regler Au"));
    EXPECT_EQ(F::gib_stationsbezeichnung(CQString("S9")), QString());
    EXPECT_EQ(F::gib_stationsbezeichnung(CQString("S2' OR '1'='1")), QString());
    EXPECT_TRUE(F::gib_stationen().empty()) << "the designation does not fill the list";

    // Preset S1 is selected in advance; the rows sorted by number.
    QString vorgewaehlt;
    int zeilen = 0;
    // The hook takes the place of showing the dialog and receives the table already filled. Its
    // return value stands for the user's answer: true is a confirmed choice, false a cancelled
    // one.
    F::auswahl_anzeige() = [&](CAuswahlTabelle& t) {
        EXPECT_EQ(t.windowTitle(), QString("Gasdruckregel-/Schieberstationen"));
        // Selected rows are asked for by column 0, which holds the station number, so the text
        // read from the index can be compared with the preset.
        const QModelIndexList markiert = t.tableView->selectionModel()->selectedRows(0);
        if (!markiert.isEmpty()) vorgewaehlt = markiert.first().data().toString();
        zeilen = t.tableView->model()->rowCount();
        EXPECT_EQ(t.tableView->model()->index(0, 0).data().toString(), QString("S1"));
        // Plays the user's click. The rows are sorted by number, so row 2 is S3 and differs from
        // the preset S1; an unchanged preset could not pass as a choice.
        t.stations_itemSelected(t.tableView->model()->index(2, 0));
        return true;
    };
    // The argument works in both directions: it goes in as the preset and comes back as the chosen
    // number.
    CQString anlage("S1");
    QStringList zeile;
    EXPECT_TRUE(waehle_gas_anlage(anlage, zeile));
    EXPECT_EQ(vorgewaehlt, QString("S1"));
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(anlage, QString("S3"));
    // The row handed to the caller leaves out the station number, which is returned through the
    // first argument. The same four values are kept as one text, each followed by a tab.
    EXPECT_EQ(zeile, (QStringList{"O'Berg", "Regler O'Berg", "Sued", "9"}));
    EXPECT_EQ(F::gib_gewaehlte_station_daten(), QString("O'Berg\tRegler O'Berg\tSued\t9\t"));
    // Three stations give three elements: unlike the lists for the combo boxes, this one has no
    // empty entry.
    ASSERT_EQ(F::gib_stationen().size(), 3u);

    // Cancelled: the previous choice stays, the caller writes nothing.
    F::auswahl_anzeige() = [](CAuswahlTabelle&) { return false; };
    CQString andere("S2");
    // Emptied first, so that finding it empty after the cancelled call proves that nothing was
    // written to it.
    zeile.clear();
    EXPECT_FALSE(waehle_gas_anlage(andere, zeile));
    EXPECT_EQ(F::gib_gewaehlte_station_daten(), QString("O'Berg\tRegler O'Berg\tSued\t9\t"));
    EXPECT_TRUE(zeile.isEmpty());
}

TEST_P(GasNetzfunktionen, LeereStationstabelleZeigtKeineAuswahl)
{
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_GASSTATIONEN (num_statio VARCHAR(20), netzgemeinde VARCHAR(20),"
                     " bez_statio VARCHAR(40), netzbezirk VARCHAR(20), G3E_FID VARCHAR(20))"}));
    bool gezeigt = false;
    // Sets the flag and answers with a confirmed choice in one expression. The false result below
    // can then come only from the empty table and not from a cancelled dialog.
    F::auswahl_anzeige() = [&](CAuswahlTabelle&) { return gezeigt = true; };
    EXPECT_FALSE(F::waehle_anlage_station());
    EXPECT_FALSE(gezeigt);
}

// The test starts without any of the tables, so the first look-ups fail on the statement itself
// and not on missing rows. The tables are created afterwards to see whether the look-ups recover.
TEST_P(GasNetzfunktionen, FehlendeTabellenGebenLeereErgebnisseUndLesenErneut)
{
    EXPECT_FALSE(F::lese_bezirke());
    EXPECT_TRUE(F::gib_bezirke().isEmpty());
    EXPECT_FALSE(F::lese_gemeinden(CQString()));
    EXPECT_EQ(F::leseAnlageStation(), QString("Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_GASSTATIONEN)"));
    // A failed access puts the message in the place of the designation, while an unknown number
    // gives an empty text. A result that is not empty is therefore not always a name.
    EXPECT_EQ(F::gib_stationsbezeichnung(CQString("S1")),
              QString("Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_GASSTATIONEN)"));
    // A failed read is not kept as the list: the next call reads again.
    EXPECT_FALSE(F::lese_versorgungsbereiche());
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_VERSORGUNGSNETZ (versorgungsbereich VARCHAR(40))",
                     "INSERT INTO ORVESTA_VERSORGUNGSNETZ VALUES ('V1')",
                     "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
                     "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord')"}));
    // The read-once rule holds for successful reads only. If the failure were remembered as an
    // empty list, the supply areas and districts would stay empty although their tables now exist.
    EXPECT_TRUE(F::lese_versorgungsbereiche());
    EXPECT_EQ(F::gib_versorgungsbereiche(), (QStringList{QString(), "V1"}));
    EXPECT_TRUE(F::lese_bezirke());
    EXPECT_EQ(F::gib_bezirke(), (QStringList{QString(), "Nord"}));
}

TEST_P(GasNetzfunktionen, StrassenverzeichnisAufDerGasverbindung)
{
    // 'Mitte' occurs in Au and in Zell, 'Ried' only in Au, which makes one district ambiguous and
    // the other unique. One postcode is stored with blanks around it and one street contains a
    // quote.
    ASSERT_TRUE(sql({"CREATE TABLE ux_strassen (plz VARCHAR(10), gemeinde VARCHAR(40), ortsteil VARCHAR(40),"
                     " strasse VARCHAR(40))",
                     "INSERT INTO ux_strassen VALUES ('1010', 'Au', 'Mitte', 'Hauptweg'), ('1010', 'Au', 'Ried', 'Bachweg'),"
                     " ('1020', 'Zell', 'Mitte', 'O''Hara-Gasse'), (' 1030 ', 'Lind', 'Berg', 'Hauptweg')"}));
    // The postcodes are trimmed, each appears once, and the empty text is among them.
    EXPECT_EQ(F::gib_plz(), (std::set<CQString>{CQString(), CQString("1010"), CQString("1020"), CQString("1030")}));
    EXPECT_TRUE(F::pruefe_plz(CQString("1010")));
    // The empty text is offered in the list of postcodes but does not pass as a valid one.
    EXPECT_FALSE(F::pruefe_plz(CQString()));
    EXPECT_EQ(F::gib_orte(CQString("1010")), (std::set<CQString>{CQString("Au")}));
    // Both rows of Au carry postcode 1010, yet 1020 together with Au still returns its two
    // districts: the municipality decides and the postcode does not narrow the result.
    EXPECT_EQ(F::gib_ortteile(CQString("1020"), CQString("Au")), (std::set<CQString>{CQString("Mitte"), CQString("Ried")}));
    // A district in two municipalities has no single one.
    EXPECT_EQ(F::gib_ort_aus_ortsteil(CQString("Mitte")), QString());
    EXPECT_EQ(F::gib_ort_aus_ortsteil(CQString("Ried")), QString("Au"));
    EXPECT_EQ(F::gib_plz_aus_strasse(CQString("O'Hara-Gasse")), QString("1020"));
    EXPECT_TRUE(F::pruefe_plz_aus_ort(CQString("Zell"), CQString("1020")));
    EXPECT_FALSE(F::pruefe_plz_aus_ort(CQString("Zell' OR '1'='1"), CQString("1020")));
    // Empty arguments do not restrict the search, so the district alone selects the street. The
    // empty text is part of this set, as it is for the postcodes but not for the municipalities.
    EXPECT_EQ(F::gib_strassen(CQString(), CQString(), CQString("Ried")), (std::set<CQString>{CQString(), CQString("Bachweg")}));
}

// Supplies the two database kinds to the fixture; the last argument builds a readable test name
// from each.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasNetzfunktionen,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

TEST(GasNetzfunktionenOhneDb, OhneVerbindungLeer)
{
    // The lists are static and read once, so a list left by an earlier test would make the next
    // call return true without a connection. They are cleared again at the end for the tests that
    // follow.
    leere_netzlisten();
    EXPECT_FALSE(F::lese_bezirke());
    // The order reason for 1 is available without a database, and 2 has none.
    EXPECT_EQ(F::lese_auftragsgruende(1), QStringList{"Ereignisvorfall"});
    EXPECT_TRUE(F::lese_auftragsgruende(2).isEmpty());
    // Even without a connection the set holds the empty text, so a caller does not get an empty
    // set.
    EXPECT_EQ(F::gib_plz(), std::set<CQString>{CQString()});
    EXPECT_EQ(F::gib_stationsbezeichnung(CQString("S1")),
              QString("Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_GASSTATIONEN)"));
    leere_netzlisten();
}

struct SBoxFall {
    const char* name;
    // Entries joined by "|".
    const char* liste;
    const char* text;
    // Allows a text missing from the list to be appended. Without it the text replaces the current
    // item, and the number of items stays the same.
    bool ergaenzen;
    const char* erwartet;
    const char* aktuell;
};

// Splitting keeps empty parts, so "|a|b" gives an empty entry followed by a and b. That is how the
// cases write a leading empty entry.
QStringList eintraege(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); }

TEST(GasNetzfunktionenBox, ListeFuelltUndWaehlt)
{
    const SBoxFall faelle[] = {
        {"vorhanden", "|a|b", "b", true, "|a|b", "b"},
        {"fehlend angehaengt", "a|b", "c", true, "a|b|c", "c"},
        // An absent text renames the current item of a fixed box.
        {"leer nie angehaengt", "a|b", "", true, "|b", ""},
        {"ohne Ergaenzen", "a|b", "c", false, "c|b", "c"},
    };
    for (const SBoxFall& f : faelle) {
        CComboBox box(false, nullptr, CQString("box"));
        // An entry from before the fill. None of the expected lists contains it, so filling has to
        // remove the old items first.
        box.addItem("alt");
        // With "a|b" and the missing text "c" the box ends as "a|b|c" if appending is allowed and
        // as "c|b" if not, because the current item a is renamed. In both cases c is the current
        // text.
        F::fuelle_combobox_liste(&box, eintraege(f.liste), CQString(f.text), f.ergaenzen, true);
        QStringList items;
        for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
        EXPECT_EQ(items, eintraege(f.erwartet)) << f.name;
        EXPECT_EQ(box.currentText(), QString(f.aktuell)) << f.name;
    }
}

// Filling from a set puts a missing text in front, where filling from a list appends it. Here the
// empty text is added too: a and b become three items with the empty one at the top.
TEST(GasNetzfunktionenBox, MengeStelltFehlendenTextVoran)
{
    CComboBox box(false, nullptr, CQString("box"));
    F::fuelle_combobox_menge(&box, {CQString("a"), CQString("b")}, CQString(), true, true);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QString());
    F::fuelle_combobox_menge(&box, {CQString(), CQString("a")}, CQString(), true, true);
    EXPECT_EQ(box.count(), 2) << "a list holding the empty text gets no second one";
    // The same box is filled for the third time. The new text z stands at index 0 and is also the
    // current one, so a caller's value is kept even if the set does not know it.
    F::fuelle_combobox_menge(&box, {CQString("a")}, CQString("z"), true, true);
    EXPECT_EQ(box.itemText(0), QString("z"));
    EXPECT_EQ(box.currentText(), QString("z"));
}

}  // namespace
