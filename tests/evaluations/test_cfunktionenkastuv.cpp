// Street and installation look-ups on SQLite and MariaDB.

#include "evaluations/cfunktionenkastuv.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/widgethilfen.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using orvesta::test::CLogSammler;
using orvesta::test::CTestDienste;
using K = CFunktionenKastuv;
using Menge = std::set<CQString>;

namespace {

// The message a look-up logs when it has no usable connection. FehlerFaelle counts it: one line
// for a null pointer or the closed connection, none for the open connection whose tables are
// missing.
const char* const kNichtVerbunden = "Datenbank ist nicht verbunden !";
// Used as a search value that holds its own quotes. Pasted into the statement text it would turn a
// comparison with x into x or '1'='1', which is true for each row, and the look-up would return
// the whole table. The cases expect an empty result, so the value has to arrive as plain data.
const char* const kInjektion = "x' OR '1'='1";

// Builds the expected set from literals. Sets are compared without regard to order or repeats, so
// a case may list its values in any order, but an extra or absent value, even the empty text,
// makes it fail.
Menge menge(std::initializer_list<const char*> texte)
{
    Menge m;
    for (const char* t : texte) m.insert(CQString(t));
    return m;
}

// True when both places that can hold a wait cursor are clear: the flag behind
// ist_wartecursor_an() and Qt's own stack of override cursors, which gives a null pointer when it
// is empty.
bool cursor_frei() { return !ist_wartecursor_an() && QApplication::overrideCursor() == nullptr; }

// Fixture that runs each TEST_P once per database kind, with the enum value passed as an int. A
// test first obtains db through ORVESTA_BACKEND and then calls fuelle() for filled tables or weg()
// for none. The look-ups are static, so the connection is handed to them in each call.
class Kastuv : public orvesta::test::ImTempVerzeichnis, public ::testing::WithParamInterface<int> {
protected:
    const char* name() const { return GetParam() == eMySQL ? "kastuv_my" : "kastuv_lite"; }

    // Runs one statement that needs no values and fails the test with the statement's text if it
    // did not execute. ASSERT_TRUE ends this helper, not the test that called it.
    void sql(CCDataBase* db, const QString& text)
    {
        CSqlAbfrage q(CQString(text), db);
        ASSERT_TRUE(q.isActive()) << text.toStdString();
    }

    // Inserts one row with as many placeholders as there are values: three values give INSERT INTO
    // t VALUES (?,?,?). No column names are given, so the list must hold a value for each column
    // in the order of the CREATE TABLE. The id is passed as text too and is converted by its
    // INTEGER column.
    void zeile(CCDataBase* db, const char* tabelle, const QStringList& werte)
    {
        QStringList platz;
        CSqlFelder felder;
        for (const QString& w : werte) {
            platz << "?";
            felder.binde(w);
        }
        // A table name cannot be a bound value, so it is put into the text here; the callers pass
        // fixed literals. The two-argument form of arg() replaces both marks in one pass.
        CSqlAbfrage q(CQString(QString("INSERT INTO %1 VALUES (%2)").arg(tabelle, platz.join(","))), felder, db);
        ASSERT_TRUE(q.isActive()) << werte.join("|").toStdString();
    }

    // The look-ups read fixed table names in the one shared MariaDB test
    // database: tests in parallel processes take turns, each holding the
    // lock while its connection lives.
    void weg(CCDataBase* db)
    {
        // GET_LOCK exists on MariaDB but not on SQLite, so the step is limited to the former. It
        // gives 1 once the lock is held, 0 after waiting 120 seconds in vain and NULL on an error,
        // which toInt() turns into 0; hence the comparison with 1.
        if (GetParam() == eMySQL) {
            CSqlAbfrage sperre(CQString("SELECT GET_LOCK('orvesta_test_kastuv', 120)"), db);
            ASSERT_TRUE(sperre.next() && sperre.value(0).toInt() == 1) << "no lock on the shared tables";
        }
        // IF EXISTS lets this work on a database that has never had the tables. Tables left by an
        // earlier run must go, or the CREATE TABLE statements in fuelle() would fail and old rows
        // would mix with the new ones.
        CSqlAbfrage(CQString("DROP TABLE IF EXISTS ux_strassen"), db);
        CSqlAbfrage(CQString("DROP TABLE IF EXISTS ux_anlagen"), db);
    }

    // Rows in id order; leading blanks must collapse with the plain values.
    void fuelle(CCDataBase* db)
    {
        // Must come first: it takes the lock before shared tables are touched and clears the names
        // for the CREATE statements below.
        weg(db);
        sql(db, "CREATE TABLE ux_strassen (id INTEGER PRIMARY KEY, plz VARCHAR(10), gemeinde VARCHAR(40), "
                "ortsteil VARCHAR(40), strasse VARCHAR(40))");
        // The rows are chosen for their overlaps. Mitte lies in Berlin and Trier, 54290 covers
        // Trier and Trierweiler, and Hauptstraße has two postcodes. Rows 6 and 7 differ only in
        // blanks. Rows 10 to 13 pair an empty municipality with a named one, once with the empty
        // row first and once with it last. Changing a row shifts the expected values in several
        // tests.
        const QStringList strassen[] = {
            {"1", "10115", "Berlin", "Mitte", "Torstraße"},
            {"2", "10117", "Berlin", "Mitte", "Unter den Linden"},
            {"3", "54290", "Trier", "Mitte", "Hauptmarkt"},
            {"4", "54290", "Trier", "Kürenz", "Domänenstraße"},
            {"5", "54290", "Trierweiler", "Sirzenich", "Ringstraße"},
            {"6", "80331", "München", "Altstadt", "Marienplatz"},
            {"7", " 80331", " München", "Altstadt", "Marienplatz "},
            {"8", "66111", "Saarbrücken", "St. Johann", "Hauptstraße"},
            {"9", "66117", "Saarbrücken", "Alt-Saarbrücken", "Hauptstraße"},
            {"10", "99998", "", "Vorort", "Feldweg"},
            {"11", "99998", "Adorf", "Vorort", "Feldweg"},
            {"12", "99999", "Bdorf", "Spätort", "Wiesenweg"},
            {"13", "99999", "", "Spätort", "Wiesenweg"},
        };
        for (const QStringList& z : strassen) zeile(db, "ux_strassen", z);
        sql(db, "CREATE TABLE ux_anlagen (id INTEGER PRIMARY KEY, anlage VARCHAR(20), sparte VARCHAR(5), "
                "plz VARCHAR(10), gemeinde VARCHAR(40), ortsteil VARCHAR(40), strasse VARCHAR(40), "
                "hausnr VARCHAR(10))");
        // A-100 has two rows that differ in sparte and house number, 5 and then " 7", so the tests
        // can tell which row wins. The blanks in "54290 ", " München" and " 7" must be gone from
        // the results.
        const QStringList anlagen[] = {
            {"1", "A-100", "1", "54290", "Trier", "Mitte", "Hauptmarkt", "5"},
            {"2", "A-200", "1", "10115", "Berlin", "Mitte", "Torstraße", "12a"},
            {"3", "A-300", "2", "54290", "Trier", "Kürenz", "Domänenstraße", "3"},
            {"4", "A-100", "2", "54290 ", "Trier", "Mitte", "Hauptmarkt", " 7"},
            {"5", "W-1", "3", "80331", " München", "Altstadt", "Marienplatz", "1"},
            {"6", "W-2", "3", "80331", "München", "Altstadt", "Marienplatz", "2"},
        };
        for (const QStringList& z : anlagen) zeile(db, "ux_anlagen", z);
    }

    void FehlerFaelle(CCDataBase* offen);

    CTestDienste fdienste;
};

// Checks the look-ups that return sets, and which filter wins when several are given. gib_ortteile
// ignores the postcode once a municipality is set: 54290 with Berlin gives Mitte. gib_strassen
// ignores both once a district is set, so 10115, Trier and Mitte also bring the Berlin streets.
// Without a district, postcode and municipality must both match, and 10115 with Trier finds no
// street. gib_anlagen also combines its two filters.
TEST_P(Kastuv, Mengen)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    fuelle(db.get());
    CCDataBase* d = db.get();
    // The look-up is kept as a closure so that it runs inside the loop below, directly before its
    // cursor check, and not while the table of cases is being built.
    struct SFall {
        const char* was;
        std::function<Menge()> abfrage;
        Menge erwartet;
    };
    // An empty entry has two sources. gib_plz and gib_strassen add one themselves, as no row has
    // an empty postcode or street, and it stays when nothing matches. In gib_orte it comes from
    // rows 10 and 13, whose municipality is empty, so an unknown postcode gives a truly empty set
    // there. An empty argument means no filter.
    const SFall faelle[] = {
        {"gib_plz", [&] { return K::gib_plz(d); },
         menge({"", "10115", "10117", "54290", "66111", "66117", "80331", "99998", "99999"})},
        {"gib_orte 54290", [&] { return K::gib_orte(d, CQString("54290")); }, menge({"Trier", "Trierweiler"})},
        {"gib_orte leer", [&] { return K::gib_orte(d, CQString()); },
         menge({"", "Adorf", "Bdorf", "Berlin", "München", "Saarbrücken", "Trier", "Trierweiler"})},
        {"gib_orte unbekannt", [&] { return K::gib_orte(d, CQString("12345")); }, Menge()},
        {"gib_orte Injektion", [&] { return K::gib_orte(d, CQString(kInjektion)); }, Menge()},
        {"gib_ortteile Ort vor PLZ", [&] { return K::gib_ortteile(d, CQString("54290"), CQString("Berlin")); },
         menge({"Mitte"})},
        {"gib_ortteile PLZ", [&] { return K::gib_ortteile(d, CQString("54290"), CQString()); },
         menge({"Kürenz", "Mitte", "Sirzenich"})},
        {"gib_ortteile alle", [&] { return K::gib_ortteile(d, CQString(), CQString()); },
         menge({"Alt-Saarbrücken", "Altstadt", "Kürenz", "Mitte", "Sirzenich", "Spätort", "St. Johann", "Vorort"})},
        {"gib_ortteile Injektion", [&] { return K::gib_ortteile(d, CQString(), CQString(kInjektion)); }, Menge()},
        {"gib_strassen alle", [&] { return K::gib_strassen(d, CQString(), CQString(), CQString()); },
         menge({"", "Domänenstraße", "Feldweg", "Hauptmarkt", "Hauptstraße", "Marienplatz", "Ringstraße", "Torstraße",
                "Unter den Linden", "Wiesenweg"})},
        {"gib_strassen Ortsteil vor allem",
         [&] { return K::gib_strassen(d, CQString("10115"), CQString("Trier"), CQString("Mitte")); },
         menge({"", "Hauptmarkt", "Torstraße", "Unter den Linden"})},
        {"gib_strassen PLZ und Ort", [&] { return K::gib_strassen(d, CQString("54290"), CQString("Trier"), CQString()); },
         menge({"", "Domänenstraße", "Hauptmarkt"})},
        {"gib_strassen PLZ und fremder Ort",
         [&] { return K::gib_strassen(d, CQString("10115"), CQString("Trier"), CQString()); }, menge({""})},
        {"gib_strassen PLZ", [&] { return K::gib_strassen(d, CQString("54290"), CQString(), CQString()); },
         menge({"", "Domänenstraße", "Hauptmarkt", "Ringstraße"})},
        {"gib_strassen Ort", [&] { return K::gib_strassen(d, CQString(), CQString("Saarbrücken"), CQString()); },
         menge({"", "Hauptstraße"})},
        {"gib_anlagen alle", [&] { return K::gib_anlagen(d, CQString(), CQString()); },
         menge({"A-100", "A-200", "A-300", "W-1", "W-2"})},
        {"gib_anlagen Sparte", [&] { return K::gib_anlagen(d, CQString("1"), CQString()); }, menge({"A-100", "A-200"})},
        {"gib_anlagen Ort", [&] { return K::gib_anlagen(d, CQString(), CQString("Trier")); },
         menge({"A-100", "A-300"})},
        {"gib_anlagen beides", [&] { return K::gib_anlagen(d, CQString("1"), CQString("Trier")); }, menge({"A-100"})},
        {"gib_anlagen Injektion", [&] { return K::gib_anlagen(d, CQString(kInjektion), CQString()); }, Menge()},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(f.abfrage(), f.erwartet) << f.was;
        // Checked after each look-up, so that a wait cursor left on is reported for the look-up
        // that left it.
        EXPECT_TRUE(cursor_frei()) << f.was;
    }
}

// Checks the look-ups that return one value and the yes/no checks. Where a district or
// municipality leads to several different values, the answer is empty instead of an arbitrary
// pick: Mitte has both 10115 and 54290, so its postcode comes back empty.
TEST_P(Kastuv, EinzelwerteUndPruefungen)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    fuelle(db.get());
    CCDataBase* d = db.get();
    struct SFall {
        const char* was;
        std::function<CQString()> abfrage;
        const char* erwartet;
    };
    // Values are compared without outer blanks, so rows 6 and 7 count as one München. An empty
    // municipality matters by its position: for Vorort the empty row 10 comes before Adorf and the
    // answer is Adorf, while for Spätort the empty row 13 follows Bdorf and the answer is empty.
    const SFall texte[] = {
        {"Ort: zweimal derselbe", [&] { return K::gib_ort_aus_ortsteil(d, CQString("Altstadt")); }, "München"},
        {"Ort: zwei Orte", [&] { return K::gib_ort_aus_ortsteil(d, CQString("Mitte")); }, ""},
        {"Ort: leer davor", [&] { return K::gib_ort_aus_ortsteil(d, CQString("Vorort")); }, "Adorf"},
        {"Ort: leer danach", [&] { return K::gib_ort_aus_ortsteil(d, CQString("Spätort")); }, ""},
        {"Ort: unbekannt", [&] { return K::gib_ort_aus_ortsteil(d, CQString("Nirgendwo")); }, ""},
        {"PLZ der Straße", [&] { return K::gib_plz_aus_strasse(d, CQString("Torstraße")); }, "10115"},
        {"PLZ der Straße, Leerzeichen", [&] { return K::gib_plz_aus_strasse(d, CQString("Marienplatz")); }, "80331"},
        {"PLZ der Straße: unbekannt", [&] { return K::gib_plz_aus_strasse(d, CQString("Nirgends")); }, ""},
        {"PLZ des Ortsteils", [&] { return K::gib_plz_aus_ortsteil(d, CQString("Kürenz")); }, "54290"},
        {"PLZ des Ortsteils, Leerzeichen", [&] { return K::gib_plz_aus_ortsteil(d, CQString("Altstadt")); }, "80331"},
        {"PLZ des Ortsteils: mehrere", [&] { return K::gib_plz_aus_ortsteil(d, CQString("Mitte")); }, ""},
        {"PLZ des Ortsteils: Injektion", [&] { return K::gib_plz_aus_ortsteil(d, CQString(kInjektion)); }, ""},
        {"PLZ des Orts", [&] { return K::gib_plz_aus_ort(d, CQString("Trier")); }, "54290"},
        {"PLZ des Orts: mehrere", [&] { return K::gib_plz_aus_ort(d, CQString("Saarbrücken")); }, ""},
        {"PLZ des Orts: unbekannt", [&] { return K::gib_plz_aus_ort(d, CQString("Nirgendwo")); }, ""},
    };
    for (const SFall& f : texte) {
        EXPECT_EQ(f.abfrage(), CQString(f.erwartet)) << f.was;
        EXPECT_TRUE(cursor_frei()) << f.was;
    }
    // A street with two postcodes gives one of them.
    const CQString zwei = K::gib_plz_aus_strasse(d, CQString("Hauptstraße"));
    // Rows 8 and 9 both hold Hauptstraße, and the test leaves open which of the two is returned.
    // This differs from the look-ups by district and municipality, which give an empty text for
    // several postcodes.
    EXPECT_TRUE(zwei == CQString("66111") || zwei == CQString("66117")) << zwei.toStdString();

    struct SPruefung {
        const char* was;
        std::function<bool()> abfrage;
        bool erwartet;
    };
    // Both values must occur in the same row. Mitte and 80331 each exist, but never together, so
    // the answer is false. Berlin with 10117 is found in the second Berlin row, so looking at the
    // first match alone would not do. An empty postcode counts as not valid.
    const SPruefung pruefungen[] = {
        {"PLZ", [&] { return K::pruefe_plz(d, CQString("54290")); }, true},
        {"PLZ unbekannt", [&] { return K::pruefe_plz(d, CQString("12345")); }, false},
        {"PLZ leer", [&] { return K::pruefe_plz(d, CQString()); }, false},
        {"PLZ Injektion", [&] { return K::pruefe_plz(d, CQString(kInjektion)); }, false},
        {"Ortsteil und PLZ", [&] { return K::pruefe_plz_aus_ortsteil(d, CQString("Mitte"), CQString("54290")); }, true},
        {"Ortsteil, fremde PLZ", [&] { return K::pruefe_plz_aus_ortsteil(d, CQString("Mitte"), CQString("80331")); },
         false},
        {"Ort und PLZ", [&] { return K::pruefe_plz_aus_ort(d, CQString("Berlin"), CQString("10117")); }, true},
        {"Ort, fremde PLZ", [&] { return K::pruefe_plz_aus_ort(d, CQString("Berlin"), CQString("54290")); }, false},
        {"Ort Injektion", [&] { return K::pruefe_plz_aus_ort(d, CQString(kInjektion), CQString(kInjektion)); },
         false},
    };
    for (const SPruefung& p : pruefungen) {
        EXPECT_EQ(p.abfrage(), p.erwartet) << p.was;
        EXPECT_TRUE(cursor_frei()) << p.was;
    }
}

// Checks the full record of an installation and the ordered list of installation numbers. The
// house number depends on the customer version: 27 delivers it, while 0 and 40 leave it empty.
TEST_P(Kastuv, Anlagen)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    fuelle(db.get());
    CCDataBase* d = db.get();
    // The customer version is a session variable of the client mode.
    const int modus = CSessionVars::gib_instanz().gib_modus();
    // The mode is switched before the old version is read, so that vorher holds the value
    // belonging to this mode, the one the loop overwrites.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    const unsigned vorher = gib_ovmisc_kundenversion();
    struct SFall {
        unsigned version;
        const char* anlage;
        CAnlageInfo erwartet;
    };
    // Builds an expected record; the order is installation, postcode, municipality, district,
    // street, house number.
    const auto info = [](const char* a, const char* p, const char* g, const char* o, const char* s, const char* h) {
        return CAnlageInfo{CQString(a), CQString(p), CQString(g), CQString(o), CQString(s), CQString(h)};
    };
    // The last row of an installation counts.
    const SFall faelle[] = {
        {27, "A-100", info("A-100", "54290", "Trier", "Mitte", "Hauptmarkt", "7")},
        {40, "A-100", info("A-100", "54290", "Trier", "Mitte", "Hauptmarkt", "")},
        {0, "A-200", info("A-200", "10115", "Berlin", "Mitte", "Torstraße", "")},
        {27, "W-1", info("W-1", "80331", "München", "Altstadt", "Marienplatz", "1")},
        {27, "Z-9", CAnlageInfo()},
        {27, kInjektion, CAnlageInfo()},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.version);
        // Makes sure the version really took effect, as otherwise the case would be testing the
        // house number rule of another version.
        ASSERT_EQ(gib_ovmisc_kundenversion(), f.version);
        // For A-100 under version 27 rows 1 and 4 match; row 4 comes last, so " 7" wins over 5 and
        // is returned as 7. An unknown number gives a record with all fields empty.
        const CAnlageInfo i = K::gib_info_anlage(d, CQString(f.anlage));
        const std::string was = std::to_string(f.version) + " " + f.anlage;
        EXPECT_EQ(i.fanlage, f.erwartet.fanlage) << was;
        EXPECT_EQ(i.fplz, f.erwartet.fplz) << was;
        EXPECT_EQ(i.fgemeinde, f.erwartet.fgemeinde) << was;
        EXPECT_EQ(i.fortsteil, f.erwartet.fortsteil) << was;
        EXPECT_EQ(i.fstrasse, f.erwartet.fstrasse) << was;
        EXPECT_EQ(i.fhausnr, f.erwartet.fhausnr) << was;
        EXPECT_TRUE(cursor_frei()) << was;
    }
    // Undone in reverse order: the version goes back while mode 2 is still set, and the mode
    // afterwards. Both outlive this test in the process.
    setze_kundenversion(vorher);
    CSessionVars::gib_instanz().setze_modus_wert(modus);

    // The result is a list, so order and repeats count here. A-100 has two rows but must appear
    // once, and the numbers are expected in ascending order. An empty sparte means all
    // installations.
    const std::list<CQString> sparte1 = K::gib_anlagen_gemeinden(d, CQString("1"));
    EXPECT_EQ(sparte1, std::list<CQString>({CQString("A-100"), CQString("A-200")}));
    const std::list<CQString> alle = K::gib_anlagen_gemeinden(d, CQString());
    EXPECT_EQ(alle, std::list<CQString>({CQString("A-100"), CQString("A-200"), CQString("A-300"), CQString("W-1"),
                                         CQString("W-2")}));
    EXPECT_TRUE(K::gib_anlagen_gemeinden(d, CQString(kInjektion)).empty());
}

// Every look-up without a usable connection, and on a database without the
// tables: logged, empty, cursor off.
TEST_P(Kastuv, FehlerGebenLeer)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    // Drops the tables without creating them again, so the open connection works but each look-up
    // fails on its table.
    weg(db.get());
    FehlerFaelle(db.get());
    // Qt wants no user of a connection left when it is removed. The closed connection object is
    // local to FehlerFaelle, which has returned by now; that is why the cases live in a function
    // of their own.
    QSqlDatabase::removeDatabase("kastuv_zu");
}

// Runs each look-up three times: with a null pointer, with a closed connection and with the open
// one that lacks the tables. The caller must have dropped the tables before.
void Kastuv::FehlerFaelle(CCDataBase* offen)
{
    CCDataBase geschlossen(CQString("QSQLITE"), CQString("kastuv_zu"), CQString("kastuv_zu"), false);
    // operation is the name expected in the log, which is not always the method called: pruefe_plz
    // reports as gib_orte and gib_strassen as gib_ortteile, since the failing step is that one.
    // leer answers whether the look-up gave its own form of an empty result.
    struct SFall {
        const char* operation;
        const char* tabelle;
        std::function<bool(CCDataBase*)> leer;
    };
    // Must not be empty: an empty postcode makes pruefe_plz return before it asks the database,
    // and the expected message would not appear.
    const CQString x("x");
    // Empty differs by look-up: gib_plz and gib_strassen still return their one empty entry, the
    // other sets and the list have no entries, single values are empty texts and checks are false.
    const SFall faelle[] = {
        {"gib_plz", "ux_strassen", [](CCDataBase* d) { return K::gib_plz(d) == menge({""}); }},
        {"gib_orte", "ux_strassen", [&](CCDataBase* d) { return !K::pruefe_plz(d, x); }},
        {"gib_orte", "ux_strassen", [&](CCDataBase* d) { return K::gib_orte(d, x).empty(); }},
        {"gib_ortteile", "ux_strassen", [&](CCDataBase* d) { return K::gib_ortteile(d, x, x).empty(); }},
        {"gib_ortteile", "ux_strassen", [&](CCDataBase* d) { return K::gib_strassen(d, x, x, x) == menge({""}); }},
        {"gib_ort_aus_ortsteil", "ux_strassen", [&](CCDataBase* d) { return K::gib_ort_aus_ortsteil(d, x).isEmpty(); }},
        {"gib_plz_aus_strasse", "ux_strassen", [&](CCDataBase* d) { return K::gib_plz_aus_strasse(d, x).isEmpty(); }},
        {"gib_plz_aus_ortsteil", "ux_strassen", [&](CCDataBase* d) { return K::gib_plz_aus_ortsteil(d, x).isEmpty(); }},
        {"pruefe_plz_aus_ortsteil", "ux_strassen", [&](CCDataBase* d) { return !K::pruefe_plz_aus_ortsteil(d, x, x); }},
        {"gib_plz_aus_ort", "ux_strassen", [&](CCDataBase* d) { return K::gib_plz_aus_ort(d, x).isEmpty(); }},
        {"pruefe_plz_aus_ort", "ux_strassen", [&](CCDataBase* d) { return !K::pruefe_plz_aus_ort(d, x, x); }},
        {"gib_info_anlage", "ux_anlagen",
         [&](CCDataBase* d) {
             const CAnlageInfo i = K::gib_info_anlage(d, x);
             return i.fanlage.isEmpty() && i.fplz.isEmpty() && i.fstrasse.isEmpty();
         }},
        {"gib_anlagen_gemeinden", "ux_anlagen", [&](CCDataBase* d) { return K::gib_anlagen_gemeinden(d, x).empty(); }},
        {"gib_anlagen", "ux_anlagen", [&](CCDataBase* d) { return K::gib_anlagen(d, x, x).empty(); }},
    };
    for (const SFall& f : faelle) {
        const QString lesefehler = QString("Fehler beim Lesen der Tabelle %1 aus der Datenbank").arg(f.tabelle);
        const QString bericht = QString("%1: Fehler beim Zugriff auf Tabelle %2").arg(f.operation, f.tabelle);
        // The cast gives both list entries the same type; with a bare nullptr the element type of
        // the braced list could not be deduced.
        for (CCDataBase* d : {static_cast<CCDataBase*>(nullptr), &geschlossen}) {
            // A new collector for each run keeps the counts of one run out of the next.
            CLogSammler log;
            EXPECT_TRUE(f.leer(d)) << f.operation;
            EXPECT_EQ(log.anzahl(kNichtVerbunden), 1) << f.operation << "\n" << log.alles().toStdString();
            for (const auto& z : log.zeilen()) {
                if (z.second.contains(kNichtVerbunden)) {
                    EXPECT_EQ(z.first, 300) << "error level";
                }
            }
            // Without a connection the look-up must stop before reading, so no read error may
            // follow the first message.
            EXPECT_FALSE(log.enthaelt(lesefehler)) << f.operation;
            EXPECT_TRUE(cursor_frei()) << f.operation;
        }
        CLogSammler log;
        EXPECT_TRUE(f.leer(offen)) << f.operation;
        // With an open connection the failure is logged as two texts, one naming the table and one
        // naming the operation as well, such as "gib_plz: Fehler beim Zugriff auf Tabelle
        // ux_strassen". Each must appear once.
        EXPECT_EQ(log.anzahl(lesefehler), 1) << f.operation << "\n" << log.alles().toStdString();
        EXPECT_EQ(log.anzahl(bericht), 1) << f.operation << "\n" << log.alles().toStdString();
        EXPECT_FALSE(log.enthaelt(kNichtVerbunden)) << f.operation;
        EXPECT_TRUE(cursor_frei()) << f.operation;
    }
}

// An empty postcode asks nothing and leaves the cursor as it was; a real
// look-up switches it off.
TEST_P(Kastuv, LeerePlzLaesstDenCursor)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    fuelle(db.get());
    setze_wartecursor(true, false);
    {
        CLogSammler log;
        // The null pointer would lead to the "not connected" message if the database were asked,
        // so a silent false shows that the empty postcode is answered before that.
        EXPECT_FALSE(K::pruefe_plz(nullptr, CQString()));
        EXPECT_FALSE(log.enthaelt(kNichtVerbunden));
    }
    EXPECT_TRUE(ist_wartecursor_an());
    EXPECT_TRUE(K::pruefe_plz(db.get(), CQString("10115")));
    EXPECT_TRUE(cursor_frei());
}

TEST_P(Kastuv, LeereTabelle)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    fuelle(db.get());
    // The tables exist but hold no streets, which is not an error. The empty entry of gib_plz and
    // gib_strassen must still be there, while gib_orte returns nothing at all.
    sql(db.get(), "DELETE FROM ux_strassen");
    EXPECT_EQ(K::gib_plz(db.get()), menge({""}));
    EXPECT_EQ(K::gib_strassen(db.get(), CQString(), CQString(), CQString()), menge({""}));
    EXPECT_TRUE(K::gib_orte(db.get(), CQString()).empty());
}

// A plain TEST, as it needs no database. The object must recognise its own class id and that of
// its base CObjekt, and ausgabe() must write nothing.
TEST(KastuvKlasse, Typ)
{
    CFunktionenKastuv k;
    EXPECT_EQ(gib_klassenname(CFunktionenKastuv::klassen_id()), "CFunktionenKastuv");
    EXPECT_TRUE(k.ist_typ(CFunktionenKastuv::klassen_id()));
    EXPECT_TRUE(k.ist_typ(CObjekt::klassen_id()));
    std::ostringstream os;
    k.ausgabe(os);
    EXPECT_TRUE(os.str().empty());
}

}  // namespace

// The cast matches the fixture's int parameter. The suffix must be unique and consist of letters,
// digits or underscores, which gives test names such as Backends/Kastuv.Mengen/SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, Kastuv, ::testing::Values(int(eSQLite), int(eMySQL)),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == eMySQL ? "MariaDB" : "SQLite");
                         });
