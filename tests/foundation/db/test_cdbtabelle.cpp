// Table descriptions and record values.

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/foundation/db/schema_testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Checks a table description, which maps column enumerators to positions, types, names and sizes,
// and the record that keeps values for such a table. The shared fixture fills a table of eleven
// columns; tests that need other layouts build their own. Columns are added first, then typed, and
// a record is made from a pointer to the table, whose types decide which setters and getters take
// effect on a column. The value kNicht is the expected answer for an unknown type, a missing
// column and an unset enum alike, so one number covers all three.
constexpr unsigned int kNicht = 99999999;

TEST(Datentyp, BuchstabenUndCodes)
{
    // The match is exact and case-sensitive: "b" gives 1, but "B", the doubled "ss" and the empty
    // text give kNicht. The codes have gaps, for instance between i (8) and l (11).
    const std::vector<std::pair<QString, unsigned int>> faelle = {
        {"b", 1},  {"d", 4},  {"e", 5},  {"g", 6},  {"i", 8},  {"l", 11},    {"r", 17},
        {"s", 18}, {"t", 19}, {"u", 20}, {"v", 21}, {"x", 22}, {"B", kNicht}, {"ss", kNicht},
        {"", kNicht}, {"a", kNicht}};
    for (const auto& f : faelle) {
        EXPECT_EQ(datentyp_aus_buchstabe(f.first), f.second) << f.first.toStdString();
        // A valid code passes the check unchanged. The refused letters are left out, as they yield
        // no code to check.
        if (f.second != kNicht) {
            EXPECT_EQ(pruefe_datentyp(f.second), f.second);
        }
    }
    // 2 lies in the gap between b (1) and d (4), and 23 is one above x (22). A plain test against
    // the lowest and highest code would let the 2 through.
    EXPECT_EQ(pruefe_datentyp(2), kNicht);
    EXPECT_EQ(pruefe_datentyp(23), kNicht);
}

// Columns b s x i d e u l g r r in that order.
class Tabelle : public ::testing::Test {
protected:
    // The enumerator is 100 plus the position, so the letter at index 8, "g", types column 108.
    // Each column is added before its type is set, because setting a type on an unknown enumerator
    // fails.
    void SetUp() override
    {
        const char* buchstaben[] = {"b", "s", "x", "i", "d", "e", "u", "l", "g", "r", "r"};
        for (unsigned int i = 0; i < 11; ++i) {
            t.neue_spalte(100 + i, CQString(QStringLiteral("tag%1").arg(i)));
            t.setze_datentyp(100 + i, buchstaben[i]);
        }
    }
    // The test framework makes a new fixture object for each test, so a column added or renamed in
    // one test is not seen by the next.
    CDBTabelle t;
};

TEST_F(Tabelle, ListenJeArtInDefinitionsreihenfolge)
{
    EXPECT_EQ(t.gib_ids_bool(), std::vector<unsigned int>({100}));
    EXPECT_EQ(t.gib_ids_string(), std::vector<unsigned int>({101}));
    // Three letters share this list: i (103), g (108) and both r columns (109, 110), in the order
    // they were defined.
    EXPECT_EQ(t.gib_ids_uint(), std::vector<unsigned int>({103, 108, 109, 110}));
    EXPECT_EQ(t.gib_ids_double(), std::vector<unsigned int>({104}));
    EXPECT_EQ(t.gib_ids_enum(), std::vector<unsigned int>({105}));
    EXPECT_EQ(t.gib_ids_zeit(), std::vector<unsigned int>({106}));
    EXPECT_EQ(t.gib_ids_stringlist(), std::vector<unsigned int>({107}));
    // All eleven columns count here, also 102, whose type x appears in none of the lists above.
    // The lookup by position starts at 0, so 10 is the last one and 11 gives kNicht.
    EXPECT_EQ(t.gib_enumeratoren().size(), 11u);
    EXPECT_EQ(t.gib_enum_an(2), 102u);
    EXPECT_EQ(t.gib_enum_an(11), kNicht);
    EXPECT_EQ(t.gib_id_spalte(), 109u);       // the first of the two r columns
    EXPECT_EQ(t.gib_zeilen_spalte(), 108u);
    EXPECT_EQ(t.gib_datentyp(102), 22u);
}

TEST_F(Tabelle, UngueltigerTypLaesstSpalteOhneTyp)
{
    orvesta::test::CLogSammler log;
    t.neue_spalte(200, CQString("kaputt"));
    // The column exists but "q" is no type letter: the call reports kNicht and the column stays in
    // the table without a type.
    EXPECT_EQ(t.setze_datentyp(200, "q"), kNicht);
    EXPECT_EQ(t.gib_datentyp(200), kNicht);
    // Now the letter is good and the column is missing. This failure also leaves a log entry,
    // counted on the next line.
    EXPECT_EQ(t.setze_datentyp(999, "s"), kNicht);
    EXPECT_EQ(log.anzahl("in CDBTabelle-gib_index Enumerator 999 nicht in Tagliste"), 1);
    // Still just column 101: neither failed call added anything to the list of text columns.
    EXPECT_EQ(t.gib_ids_string().size(), 1u);
}

TEST_F(Tabelle, NamenUndRueckfallwerte)
{
    orvesta::test::CLogSammler log;
    // An empty caption that was set reads back as "undef.", while one never set reads as "?gui?".
    // The two cases stay distinguishable.
    t.setze_gui_name(100, CQString(""));
    t.setze_gui_name(101, CQString("Name"));
    t.setze_spaltendaten(101, CQString("name"), CQString("VARCHAR"), CQString("40"));
    // The size is handed over as text. "abc" is no number and "0" is no usable size, so both make
    // the size lookup return the caller's fallback of 255; an empty database type falls back in
    // the same way.
    t.setze_spaltendaten(103, CQString("zahl"), CQString(""), CQString("abc"));
    t.setze_spaltendaten(104, CQString("wert"), CQString(""), CQString("0"));

    EXPECT_EQ(t.gib_gui_name(100), QString("undef."));
    EXPECT_EQ(t.gib_gui_name(102), QString("?gui?"));
    // A missing column gives the same placeholder as a column without a caption, so a caller can't
    // tell these two apart by the result.
    EXPECT_EQ(t.gib_gui_name(555), QString("?gui?"));
    EXPECT_EQ(t.gib_tag(555), QString("?tag?"));
    EXPECT_EQ(t.gib_spaltenname(101), QString("name"));
    EXPECT_EQ(t.gib_spaltenname(102), QString("?col dbcol?"));
    EXPECT_EQ(t.gib_datenbanktyp(101, CQString("X")), QString("VARCHAR"));
    EXPECT_EQ(t.gib_datenbanktyp(103, CQString("INT")), QString("INT"));
    EXPECT_EQ(t.gib_groesse(101, 255), 40);
    EXPECT_EQ(t.gib_groesse(103, 255), 255);
    EXPECT_EQ(t.gib_groesse(104, 255), 255);
    // The count also covers the caption and tag lookups of the missing 555 above, which answer
    // without logging. It has to stand before the next lookup, which does log.
    EXPECT_EQ(log_zeilen(log).size(), 0);  // lookups of present columns log nothing

    // For database names the placeholders differ: "?col dbcol?" means the column has no name,
    // "?col index?" that there is no such column.
    EXPECT_EQ(t.gib_spaltenname(555), QString("?col index?"));
    EXPECT_EQ(log.anzahl("in CDBTabelle-gib_index Enumerator 555 nicht in Tagliste"), 1);

    EXPECT_EQ(t.suche_spaltenname("name"), 101u);
    // The search by name is case-sensitive.
    EXPECT_EQ(t.suche_spaltenname("NAME"), kNicht);
    EXPECT_EQ(t.suche_gui_name("Name"), 101u);
    // The placeholder is made up on reading and not stored, so searching for it does not find the
    // columns that show it.
    EXPECT_EQ(t.suche_gui_name("?gui?"), kNicht);

    t.setze_spaltenname(101, CQString("alt_name"));
    EXPECT_EQ(t.gib_spaltenname(101), QString("alt_name"));
}

// The joint lookup gives what the single ones give, and follows a change.
TEST_F(Tabelle, SpaltenangabenWieDieEinzelabfragen)
{
    orvesta::test::CLogSammler log;
    t.setze_spaltendaten(101, CQString("name"), CQString("VARCHAR"), CQString("40"));
    t.setze_spaltendaten(104, CQString("wert"), CQString(""), CQString("0"));
    t.neue_spalte(200, CQString("ohne_typ"));
    // The cases differ in what is known: 101 has a name and a size, 104 has the size text "0", 100
    // and 110 have just a type, and 200 has no type.
    for (unsigned int id : {100u, 101u, 104u, 110u, 200u}) {
        CQString name;
        unsigned int typ = 0;
        // The start value of -1 differs from both expected sizes, 0 and 40, so an output that was
        // not written would be noticed.
        int groesse = -1;
        ASSERT_TRUE(t.gib_spaltenangaben(id, name, typ, groesse)) << id;
        EXPECT_EQ(name, t.gib_spaltenname(id)) << id;
        EXPECT_EQ(typ, t.gib_datentyp(id)) << id;
        EXPECT_EQ(groesse, t.gib_groesse(id, 0)) << id;
    }
    EXPECT_EQ(log_zeilen(log).size(), 0);

    // The rename comes after a joint lookup of the same column: the next one must give the new
    // name and keep the size of 40.
    t.setze_spaltenname(101, CQString("alt_name"));
    CQString name;
    unsigned int typ = 0;
    int groesse = 0;
    ASSERT_TRUE(t.gib_spaltenangaben(101, name, typ, groesse));
    EXPECT_EQ(name, QString("alt_name"));
    EXPECT_EQ(groesse, 40);

    // On a missing column the joint lookup returns false, leaves the caller's name as it was and
    // logs nothing, unlike the single lookup of the name.
    name = CQString("bleibt");
    EXPECT_FALSE(t.gib_spaltenangaben(555, name, typ, groesse));
    EXPECT_EQ(name, QString("bleibt"));
    EXPECT_EQ(log_zeilen(log).size(), 0);
}

TEST_F(Tabelle, DoppelterEnumeratorErsterGewinnt)
{
    // Enumerator 101 already stands at position 1. Adding it again is accepted, but lookups keep
    // finding the first entry.
    t.neue_spalte(101, CQString("zweite"));
    EXPECT_EQ(t.gib_tag(101), QString("tag1"));
    EXPECT_EQ(t.gib_index(101), 1);
}

TEST_F(Tabelle, DatensatzMitVorgabenUndTypgerechtemZugriff)
{
    CDBDaten d(&t);
    EXPECT_FALSE(d.gib_bool(100));
    EXPECT_EQ(d.gib_string(101), QString());
    EXPECT_EQ(d.gib_int(103), 0);
    // The flag asks for the unset marker instead of the plain default, which lets a caller tell an
    // unset number from a stored 0.
    EXPECT_EQ(d.gib_int(103, true), 99999999);
    EXPECT_EQ(d.gib_double(104), 0.0);
    EXPECT_EQ(d.gib_double(104, true), 99999999.0);
    // An unset enum gives kNicht without being asked, as 0 could be a real value.
    EXPECT_EQ(d.gib_enum(105), kNicht);
    EXPECT_TRUE(d.gib_zeit(106) == CZeitVDN());
    EXPECT_TRUE(d.gib_stringlist(107).isEmpty());

    // The long-text column keeps no value; other kinds' getters fall back.
    d.setze_int(102, 7);
    EXPECT_EQ(d.gib_int(102), 0);
    EXPECT_EQ(d.gib_int(102, true), 99999999);
    // Writing a text to a number column is ignored: the column still reads as unset, not as 0 or a
    // converted value.
    d.setze_string(103, CQString("falsch"));
    EXPECT_EQ(d.gib_int(103, true), 99999999);

    d.setze_bool(100, true);
    d.setze_string(101, CQString("abc"));
    // 109 and 110 have the same type r; the different values show that they don't share a place.
    d.setze_int(109, 42);
    d.setze_int(110, -3);
    d.setze_double(104, 2.5);
    d.setze_enum(105, 3);
    d.setze_zeit(106, CZeitVDN(5, 3, 2021, 7, 8, 9, 0));
    d.setze_stringlist(107, QStringList{"a", "b"});
    EXPECT_TRUE(d.gib_bool(100));
    EXPECT_EQ(d.gib_string(101), QString("abc"));
    EXPECT_EQ(d.gib_int(109), 42);
    EXPECT_EQ(d.gib_int(110), -3);
    EXPECT_EQ(d.gib_double(104), 2.5);
    EXPECT_EQ(d.gib_enum(105), 3u);
    EXPECT_EQ(d.gib_zeit(106).gib_jahr(), 2021);
    EXPECT_EQ(d.gib_stringlist(107).size(), 2);

    // Storing the marker itself makes the column unset again, so the earlier 2.5 is gone and the
    // plain getter returns 0.0.
    d.setze_double(104, 99999999.0);
    EXPECT_EQ(d.gib_double(104), 0.0);
    EXPECT_EQ(d.gib_double(104, true), 99999999.0);

    CDBDaten kopie(d);
    // The copy refers to the same table object, not to a copy of it.
    EXPECT_EQ(kopie.gib_tabelle(), &t);
    EXPECT_EQ(kopie.gib_int(109), 42);
}

// Three columns of each kind, 200.. in kind order b s i d e v l: a value
// set in one column leaves the others of its kind at their default, in
// whatever order the columns are set, and initialisiere() clears them all.
TEST(DatensatzWerte, JedeSpalteUnabhaengigInBeliebigerReihenfolge)
{
    CDBTabelle t;
    const char* arten[] = {"b", "s", "i", "d", "e", "v", "l"};
    for (unsigned int a = 0; a < 7; ++a)
        for (unsigned int k = 0; k < 3; ++k) {
            // For example kind "d" (a = 3) with k = 1 gives column 210; the last column is 200 + 3
            // * 6 + 2 = 220.
            const unsigned int spalte = 200 + 3 * a + k;
            t.neue_spalte(spalte, CQString(QStringLiteral("s%1").arg(spalte)));
            t.setze_datentyp(spalte, arten[a]);
        }
    const CZeitVDN zeit(5, 3, 2021, 7, 8, 9, 0);
    // The values for texts, numbers, enums and lists depend on k, so one landing in a neighbouring
    // column is noticed: k = 2 stores 3, 2.5 and 3 in its int, double and enum columns.
    const auto setze = [&](CDBDaten& d, unsigned int k) {
        d.setze_bool(200 + k, true);
        d.setze_string(203 + k, CQString(QStringLiteral("t%1").arg(k)));
        d.setze_int(206 + k, static_cast<int>(k) + 1);
        d.setze_double(209 + k, k + 0.5);
        d.setze_enum(212 + k, k + 1);
        d.setze_zeit(215 + k, zeit);
        d.setze_stringlist(218 + k, QStringList{QString::number(k)});
    };
    // Numbers are read with the marker flag, since a plain 0 would not show whether the column is
    // unset. A bool has no such marker; unset is simply false.
    const auto pruefe = [&](const CDBDaten& d, unsigned int k, bool gesetzt, const char* fall) {
        SCOPED_TRACE(testing::Message() << fall << ", column " << k);
        EXPECT_EQ(d.gib_bool(200 + k), gesetzt);
        EXPECT_EQ(d.gib_string(203 + k), gesetzt ? QStringLiteral("t%1").arg(k) : QString());
        EXPECT_EQ(d.gib_int(206 + k, true), gesetzt ? static_cast<int>(k) + 1 : 99999999);
        EXPECT_EQ(d.gib_double(209 + k, true), gesetzt ? k + 0.5 : 99999999.0);
        EXPECT_EQ(d.gib_enum(212 + k), gesetzt ? k + 1 : kNicht);
        EXPECT_TRUE(d.gib_zeit(215 + k) == (gesetzt ? zeit : CZeitVDN()));
        EXPECT_EQ(d.gib_stringlist(218 + k), gesetzt ? QStringList{QString::number(k)} : QStringList());
    };
    // The orders cover a single column at either end or in the middle, two columns set upwards and
    // downwards, and all three starting in the middle.
    const std::vector<std::vector<unsigned int>> reihenfolgen = {{2}, {0}, {1}, {2, 0}, {0, 2}, {1, 0, 2}};
    for (const auto& reihenfolge : reihenfolgen) {
        CDBDaten d(&t);
        for (unsigned int k : reihenfolge) setze(d, k);
        // The copy is taken before the original is cleared and must keep its values, which shows
        // that the two records don't share storage.
        const CDBDaten kopie(d);
        d.initialisiere();
        for (unsigned int k = 0; k < 3; ++k) {
            const bool gesetzt = std::find(reihenfolge.begin(), reihenfolge.end(), k) != reihenfolge.end();
            pruefe(kopie, k, gesetzt, "copy");
            pruefe(d, k, false, "cleared");
        }
        // Outside every kind's list nothing is kept.
        d.setze_string(250, CQString("x"));
        d.setze_int(250, 5);
        EXPECT_EQ(d.gib_string(250), QString());
        EXPECT_EQ(d.gib_int(250, true), 99999999);
    }
}

// Texts and times keep only the columns set: many columns set in a mixed
// order, some twice, read back as the last value set, the others as unset,
// in the record and in its copy.
TEST(DatensatzWerte, VieleTexteUndZeitenGemischtGesetztUndUeberschrieben)
{
    CDBTabelle t;
    for (unsigned int k = 0; k < 12; ++k) {
        t.neue_spalte(300 + k, CQString(QStringLiteral("s%1").arg(k)));
        t.setze_datentyp(300 + k, "s");
        t.neue_spalte(400 + k, CQString(QStringLiteral("v%1").arg(k)));
        t.setze_datentyp(400 + k, "v");
    }
    CDBDaten d(&t);
    std::map<unsigned int, QString> texte;
    std::map<unsigned int, int> jahre;
    // 3 and 11 come twice and 4, 6 and 8 never, so overwritten and unset columns lie between the
    // others.
    for (unsigned int k : {11u, 3u, 7u, 0u, 9u, 3u, 5u, 1u, 11u, 10u, 2u}) {
        // The count is taken before the map is updated: column 3 first gets "t3-0" and later
        // "t3-1". The years work alike, 2003 and then 2103.
        const QString text = QStringLiteral("t%1-%2").arg(k).arg(texte.count(k));
        d.setze_string(300 + k, CQString(text));
        texte[k] = text;
        const int jahr = 2000 + static_cast<int>(k) + static_cast<int>(jahre.count(k)) * 100;
        d.setze_zeit(400 + k, CZeitVDN(1, 1, jahr, 0, 0, 0, 0));
        jahre[k] = jahr;
    }
    const CDBDaten kopie(d);
    for (const CDBDaten* satz : std::vector<const CDBDaten*>{&d, &kopie})
        for (unsigned int k = 0; k < 12; ++k) {
            SCOPED_TRACE(testing::Message() << "column " << k);
            EXPECT_EQ(satz->gib_string(300 + k), texte.count(k) ? texte[k] : QString());
            // Asking count() first keeps operator[] from inserting an entry. Otherwise the first
            // pass would add year 0 for column 4, and the pass over the copy would expect that.
            EXPECT_EQ(satz->gib_zeit(400 + k).gib_jahr(), jahre.count(k) ? jahre[k] : CZeitVDN().gib_jahr());
        }
}

TEST_F(Tabelle, BoolTextNurJaUndEins)
{
    CDBDaten d(&t);
    // All cases write the same column in turn. As "ja" follows "1", its false shows that an
    // unknown text stores false and does not leave the old true in place.
    const std::vector<std::pair<QString, bool>> faelle = {
        {"Ja", true}, {"1", true}, {"ja", false}, {"true", false}, {"2", false}, {"", false}};
    for (const auto& f : faelle) {
        d.setze_bool_text(100, f.first);
        EXPECT_EQ(d.gib_bool(100), f.second) << f.first.toStdString();
    }
}

}  // namespace

namespace {

// The position of a column by its enumerator, for enumerators in a row and
// for a table where they leave gaps, repeat or go down.
TEST(SpaltenPosition, DichtUndMitLuecken)
{
    // In the second table 11 is missing, so 13 stands at position 2, though its distance from the
    // first column is 3. With the repeated 10 the first position, 0, counts, and enumerators below
    // the first column must give -1 just like those above the last.
    const std::vector<std::pair<std::vector<unsigned int>, std::vector<std::pair<unsigned int, int>>>> faelle = {
        {{10, 11, 12, 13}, {{10, 0}, {12, 2}, {13, 3}, {9, -1}, {14, -1}, {0, -1}}},
        {{10, 12, 13}, {{10, 0}, {12, 1}, {13, 2}, {11, -1}, {14, -1}}},
        {{10, 11, 10}, {{10, 0}, {11, 1}, {12, -1}}},
        {{10, 9}, {{10, 0}, {9, 1}, {11, -1}}},
        {{5}, {{5, 0}, {6, -1}, {4, -1}}},
        {{}, {{0, -1}, {5, -1}}},
    };
    for (const auto& [spalten, erwartet] : faelle) {
        CDBTabelle t;
        // The columns get no type here; finding a position doesn't depend on one.
        for (unsigned int e : spalten) t.neue_spalte(e, CQString(QStringLiteral("tag%1").arg(e)));
        for (const auto& [enumerator, position] : erwartet)
            EXPECT_EQ(t.gib_index(enumerator, false), position)
                << "enumerator " << enumerator << " of " << spalten.size() << " columns";
    }
}

TEST(SpaltenPosition, NachDemLeerenGeltenDieNeuenSpalten)
{
    CDBTabelle t;
    t.neue_spalte(10, CQString("a"));
    t.neue_spalte(11, CQString("b"));
    t.leeren();
    EXPECT_EQ(t.gib_index(10, false), -1);
    // 11 stood at position 1 before the table was emptied and is now the first column, so a
    // position remembered from before would be wrong.
    t.neue_spalte(11, CQString("b"));
    EXPECT_EQ(t.gib_index(11, false), 0);
    EXPECT_EQ(t.gib_index(10, false), -1);
}

}  // namespace
