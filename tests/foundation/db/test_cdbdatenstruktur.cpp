// Reading table description files.

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/umgebung.h"
#include "tests/foundation/db/schema_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Marks "nothing found" for data types, for both halves of a column search and for customer keys.
constexpr unsigned int kNicht = 99999999;

// Holds UTF-8 bytes, hence the fromUtf8 at each use. %1 takes the bare file name, and the text
// follows the actual message after a line break.
const char* const kHinweis =
    "Überprüfen Sie den Inhalt ihrer Datei '%1' anhand der Version im Orvesta support-Verzeichnis!";

// Puts the process-wide settings that steer the reading into a known state for each test and
// supplies the file, the key numbers and the data interface. The tests change these settings
// freely, so a new static switch of the reader needs a line in SetUp too.
class Beschreibung : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The customer version is a session value of the desktop client.
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_basis_kundenversion(0);
        // These switches are static and outlive the objects. TearDown does not clear them, and
        // KundenfilterSchalter leaves some of them on, so each test has to start by resetting
        // them.
        CDBDatenstruktur::setze_schema_i(false);
        CDBDatenstruktur::setze_schadenserfassung(false);
        CDBDatenstruktur::setze_vereinfachte_schadenserfassung(false);
    }
    void TearDown() override
    {
        // Undone in reverse order: the version is cleared while the test's mode still applies,
        // then the earlier mode returns.
        setze_basis_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }

    // Writes the lines (joined by "\n") to the file and reads it.
    std::unique_ptr<CDBDatenstruktur> lies(const std::string& inhalt,
                                           const char* soll = "004",
                                           const char* name = "schema_test.inf")
    {
        // The file must be written first, because the constructor reads it at once. It gets the
        // bare name and not the path, and that bare name appears in the error texts.
        orvesta::test::schreibe_datei(fverz.pfad(name), inhalt);
        return std::make_unique<CDBDatenstruktur>(CQString(name), CQString(soll), &fenums);
    }

    int falter_modus = 0;
    CTestMiscDaten fmisc;
    // The only keys the description files may use here. Any other table or column key is reported
    // as an undefined attribute.
    CTestEnums fenums{{{"tab_a", 1}, {"tab_b", 2}, {"col_id", 10}, {"col_name", 11},
                       {"col_wert", 12}, {"col_text", 13}, {"col_zeit", 14}}};
};

TEST_F(Beschreibung, NurVersionszeile)
{
    auto s = lies("versionsnummer;004\n");
    EXPECT_TRUE(s->gib_tabellen().empty());
    EXPECT_EQ(s->gib_fehlertext(), QString());
}

TEST_F(Beschreibung, FalscheUndFehlendeVersion)
{
    // Version faults do not stop the reading. They end up in the error text, which line faults
    // inside the file do not.
    const QString hinweis = QString::fromUtf8(kHinweis).arg("schema_test.inf");
    orvesta::test::CLogSammler log;
    auto falsch = lies("versionsnummer;004\n", "003");
    EXPECT_EQ(falsch->gib_fehlertext(), "Falsche Versionsnummer '004' (Soll 003)\n" + hinweis);
    EXPECT_EQ(log_zeilen(log, 300).filter("Falsche Versionsnummer").size(), 1);

    // The version is compared as text, so "4" is not "004".
    auto vier = lies("versionsnummer;4\n", "004");
    EXPECT_EQ(vier->gib_fehlertext(), "Falsche Versionsnummer '4' (Soll 004)\n" + hinweis);

    auto fehlt = lies("tab_a;ta;col_id;r;Id;id\n", "004");
    EXPECT_EQ(fehlt->gib_fehlertext(), "Fehlende Versionsnummer (Soll 004)\n" + hinweis);
    EXPECT_TRUE(fehlt->hat_tabelle(1));  // the tables are read all the same
}

// Every physical line counts; problems name their line and the file.
TEST_F(Beschreibung, ZeilenfehlerMitZeilennummerUndDatei)
{
    // Has to exist before the reading, which logs from within the constructor.
    orvesta::test::CLogSammler log;
    // The fields are table key, table name, column key, type letter, display name, column name,
    // database type and size. A filled second field begins a table; an empty one adds a column to
    // the table begun last, and its key must match.
    auto s = lies(
        "! Kommentar\n"                                   // 1
        "versionsnummer;004\n"                            // 2
        "\n"                                              // 3
        "   \t \n"                                        // 4
        "tab_a;ta;col_id;r;Id;id\n"                       // 5
        "tab_a;;col_name;s;\"Name; lang\";name;VARCHAR;40\n"  // 6
        "tab_a;;col_wert\n"                               // 7: three fields
        "unbekannt;;x\n"                                  // 8: undefined, few fields
        "tab_a;;col_text;q;Text;text\n"                   // 9: undefined type
        "tab_a;;col_zeit;u;Zeit ! Kommentar;zeit\n"       // 10: comment cuts field 5
        "tab_a;;nix;s;N;n\n"                              // 11: undefined column
        "tab_b;tb;col_id;r;Id;id\n"                       // 12
        "tab_a;;col_wert;d;Wert;wert\n"                   // 13: tab_a no longer current
        "tab_b;;col_wert;d;Wert;wert;DOUBLE PRECISION\n");  // 14: exactly seven fields
    const QString datei = QString::fromStdString(fverz.pfad("schema_test.inf"));
    const QStringList fehler = log_zeilen(log, 300);

    // A message counts only if it starts with the expected text and also names the full path of
    // the file.
    auto hat = [&](const QString& text) {
        for (const QString& z : fehler)
            if (z.startsWith(text) && z.contains(datei))
                return true;
        return false;
    };
    EXPECT_TRUE(hat("Zeile 7: fehlerhaftes Format")) << fehler.join('\n').toStdString();
    EXPECT_TRUE(hat("Undefiniertes Attribut 'unbekannt' (Zeile 8)"));
    EXPECT_TRUE(hat("Undefinierter Datentyp 'q' (Zeile 9)"));
    EXPECT_TRUE(hat("Undefiniertes Attribut 'nix' (Zeile 11)"));
    EXPECT_TRUE(hat("Tabelle 'tab_a' noch nicht initialisiert (Zeile 13)"));
    // The exact count shows that comments, blank lines, the quoted semicolon and the line cut
    // short by its comment raise nothing.
    EXPECT_EQ(fehler.size(), 5);
    EXPECT_EQ(log_zeilen(log, 600).filter("Einlesen Datenbankbeschreibung '" + datei + "'").size(), 1);
    EXPECT_EQ(s->gib_fehlertext(), QString());

    ASSERT_EQ(s->gib_tabellen(), std::vector<unsigned int>({1, 2}));
    EXPECT_EQ(s->gib_tabellenname(1), QString("ta"));
    const CDBTabelle* a = s->gib_tabelle(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gib_id_spalte(), 10u);
    // Quotes protect the separator, so the semicolon stays part of the name.
    EXPECT_EQ(a->gib_gui_name(11), QString("Name; lang"));
    // The second argument is only a fallback: the 40 of the file wins over 255. Column 12 of tab_b
    // has no size field and gets the fallback 0.
    EXPECT_EQ(a->gib_groesse(11, 255), 40);
    EXPECT_EQ(a->gib_datenbanktyp(11, CQString("?")), QString("VARCHAR"));
    // The column with the undefined type stays, without type and names.
    EXPECT_EQ(a->gib_index(13, false), 2);
    // The index 2 above counts from 0: col_id, col_name, col_text. The damaged line for col_wert
    // took no place.
    EXPECT_EQ(a->gib_datentyp(13), kNicht);
    EXPECT_EQ(a->gib_spaltenname(13), QString("?col dbcol?"));
    EXPECT_EQ(a->gib_gui_name(14), QString("Zeit"));
    EXPECT_EQ(a->gib_spaltenname(14), QString("?col dbcol?"));  // cut with the comment

    const CDBTabelle* b = s->gib_tabelle(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(s->finde_tabelle(2), b);  // the second table, not the first
    EXPECT_EQ(b->gib_datenbanktyp(12, CQString("DOUBLE")), QString("DOUBLE PRECISION"));
    EXPECT_EQ(b->gib_groesse(12, 0), 0);

    EXPECT_EQ(s->suche_spalte("wert"), std::make_pair(2u, 12u));
    EXPECT_EQ(s->suche_spalte("id"), std::make_pair(1u, 10u));
    EXPECT_EQ(s->suche_spalte("gibtsnicht"), std::make_pair(kNicht, kNicht));
}

TEST_F(Beschreibung, SechsFelderOhneTypUndGroesse)
{
    // Six fields are the minimum for a column line. Type and size may be absent, and the getters
    // then return what the caller passes; an empty field counts towards the six.
    auto s = lies("versionsnummer;004\ntab_a;ta;col_name;s;Name;name\ntab_a;;col_wert;d;;\n");
    const CDBTabelle* a = s->gib_tabelle(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gib_spaltenname(11), QString("name"));
    EXPECT_EQ(a->gib_datenbanktyp(11, CQString("vorgabe")), QString("vorgabe"));
    EXPECT_EQ(a->gib_groesse(11, 255), 255);
    // Field 5 empty: "undef."; field 6 empty: no database name.
    EXPECT_EQ(a->gib_gui_name(12), QString("undef."));
    EXPECT_EQ(a->gib_spaltenname(12), QString("?col dbcol?"));
}

TEST_F(Beschreibung, SpaltenzeileVorJederTabelle)
{
    orvesta::test::CLogSammler log;
    auto s = lies("versionsnummer;004\ntab_a;;col_name;s;Name;name\n");
    EXPECT_TRUE(s->gib_tabellen().empty());
    // No table has been begun at all, which is reported differently from a line whose key is not
    // that of the current table.
    EXPECT_EQ(log.anzahl("Tabelle 'tab_a' noch OHNE Namen (Zeile 2)"), 1);
}

TEST_F(Beschreibung, DoppelteTabelleZweiBeschreibungen)
{
    // A repeated key is not merged. Both descriptions are kept, lookups by number reach the first,
    // and the column line that follows does not end up in it.
    auto s = lies(
        "versionsnummer;004\n"
        "tab_a;erste;col_id;r;Id;id\n"
        "tab_a;zweite;col_id;r;Id;id\n"
        "tab_a;;col_name;s;Name;name\n");
    ASSERT_EQ(s->gib_tabellen().size(), 2u);
    EXPECT_EQ(s->gib_tabellenname(1), QString("erste"));
    const CDBTabelle* erste = s->gib_tabelle(1);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(s->finde_tabelle(1), erste);
    EXPECT_EQ(erste->gib_index(11, false), -1);
}

TEST_F(Beschreibung, AbwesendeTabelle)
{
    orvesta::test::CLogSammler log;
    auto s = lies("versionsnummer;004\n");
    // Name lookup and finde_tabelle are the quiet ways to ask for a table that may be absent: a
    // placeholder or a null pointer, and no log entry.
    EXPECT_EQ(s->gib_tabellenname(7), QString("?tab?"));
    EXPECT_EQ(s->finde_tabelle(7), nullptr);
    // Checked before the next two calls, since these do log and the collector keeps everything.
    EXPECT_EQ(log_zeilen(log).filter("nicht in Tagliste").size(), 0);
    EXPECT_EQ(s->gib_tabelle(7), nullptr);
    EXPECT_EQ(s->gib_index(7), -1);
    // One entry each from gib_tabelle and gib_index. Both carry the name of gib_index, so the
    // message does not tell which of them was called.
    EXPECT_EQ(log.anzahl("in CDBDatenstruktur-gib_index Enumerator 7 nicht in Tagliste"), 2);
}

// Table and column names that cannot be put into SQL text drop their line.
TEST_F(Beschreibung, UngueltigeDatenbanknamen)
{
    orvesta::test::CLogSammler log;
    auto s = lies(
        "versionsnummer;004\n"
        "tab_a;\"ta; DROP TABLE x\";col_id;r;Id;id\n"
        "tab_b;tb;col_id;r;Id;id\n"
        "tab_b;;col_name;s;Name;\"na me\"\n"
        "tab_b;;col_wert;d;Wert;wert;\"DOUBLE); DROP TABLE x; --\"\n"
        "tab_b;;col_text;s;Text;text_2;VARCHAR (40)\n");
    EXPECT_EQ(s->gib_tabellen(), std::vector<unsigned int>({2}));
    const CDBTabelle* b = s->gib_tabelle(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gib_index(11, false), -1);
    EXPECT_EQ(b->gib_index(12, false), -1);
    // A blank and a size in brackets are allowed in a type, so the check must not be narrowed to
    // plain words.
    EXPECT_EQ(b->gib_datenbanktyp(13, CQString()), QString("VARCHAR (40)"));
    EXPECT_EQ(log.anzahl("Ungültiger Datenbankname 'ta; DROP TABLE x' (Zeile 2)"), 1);
    EXPECT_EQ(log.anzahl("Ungültiger Datenbankname 'na me' (Zeile 4)"), 1);
    // A bad database type drops the whole column, whereas an undefined type letter keeps the
    // column without its type.
    EXPECT_EQ(log.anzahl("Ungültiger Datenbanktyp"), 1);
}

TEST_F(Beschreibung, Kodierungen)
{
    // "Größe" in Windows-1252, and in UTF-8 with and without mark.
    const std::string cp1252 = "versionsnummer;004\ntab_a;ta;col_name;s;Gr\xF6\xDF" "e;name\n";
    // The literal is split before the e because a hex escape takes every hex digit that follows,
    // and e is one.
    const std::string utf8 = "versionsnummer;004\ntab_a;ta;col_name;s;Gr\xC3\xB6\xC3\x9F" "e;name\n";
    // A Windows-1252 byte far behind the start decides as well.
    const std::string spaet = "! " + std::string(3000, 'a') + "\n" + cp1252;
    for (const std::string& inhalt : {cp1252, utf8, "\xEF\xBB\xBF" + utf8, spaet}) {
        auto s = lies(inhalt);
        const CDBTabelle* a = s->gib_tabelle(1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->gib_gui_name(11), QString::fromUtf8("Größe"));
    }
}

TEST_F(Beschreibung, VersionszeileOhneZweitesFeldBrichtAb)
{
    // Built from a good file first: a constructor that throws leaves no object whose tables could
    // be examined.
    auto s = lies("versionsnummer;004\n");
    orvesta::test::schreibe_datei(fverz.pfad("schema_test.inf"),
                                  "tab_a;ta;col_id;r;Id;id\nversionsnummer\ntab_b;tb;col_id;r;Id;id\n");
    orvesta::test::CLogSammler log;
    // Too few fields normally cost only the line, but on the version line they end the reading.
    // What was read up to there stays in the object.
    EXPECT_THROW(s->neu_lesen(), CQFehler);
    EXPECT_TRUE(s->hat_tabelle(1));  // read before the line
    EXPECT_FALSE(s->hat_tabelle(2));
    EXPECT_EQ(log.anzahl("Zeile 2: fehlerhaftes Format"), 1);
}

TEST_F(Beschreibung, AbbruchImKonstruktorLaesstKeineTabellenZurueck)
{
    // The tables read before the damaged line were lost (the leak checker
    // of the sanitizer build reports them).
    orvesta::test::schreibe_datei(fverz.pfad("schema_test.inf"),
                                  "tab_a;ta;col_id;r;Id;id\ntab_a;;col_name;s;Name;name\nversionsnummer\n");
    orvesta::test::CLogSammler log;
    // When a constructor throws, the destructor of the class does not run, only those of its
    // finished members. The tables must therefore belong to a member that frees them.
    EXPECT_THROW(CDBDatenstruktur(CQString("schema_test.inf"), CQString("004"), &fenums), CQFehler);
    EXPECT_EQ(log.anzahl("Zeile 3: fehlerhaftes Format"), 1);
}

TEST_F(Beschreibung, FehlerWerdenGeworfen)
{
    auto s = lies("versionsnummer;004\ntab_a;ta;col_id;r;Id;id\n");
    ASSERT_TRUE(s->hat_tabelle(1));

    // A vanished file keeps the tables of the previous reading.
    ASSERT_TRUE(QFile::remove(fverz.qpfad("schema_test.inf")));
    // Caught by hand because text, method and class of the error are all checked.
    try {
        s->neu_lesen();
        FAIL() << "kein Fehler";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), QString("Datei nicht gefunden: schema_test.inf"));
        EXPECT_EQ(f.gib_methode(), QString("neu_lesen"));
        EXPECT_EQ(f.gib_klasse(), CDBDatenstruktur::klassen_id());
    }
    EXPECT_TRUE(s->hat_tabelle(1));

    orvesta::test::schreibe_datei(fverz.pfad("schema_test.inf"), "versionsnummer;004\n");
    // The file now holds no table, yet table 1 must survive the failed attempt. The interface
    // therefore has to be checked before the old tables are discarded.
    setze_db_misc_daten(nullptr);
    try {
        s->neu_lesen();
        FAIL() << "kein Fehler";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), QString("Dateninterface ist nicht gesetzt"));
        // The error names the constructor although neu_lesen was called.
        EXPECT_EQ(f.gib_methode(), QString("CDBDatenstruktur"));
    }
    // The interface is global, so it is put back before anything else is read.
    setze_db_misc_daten(&fmisc);
    EXPECT_TRUE(s->hat_tabelle(1));
    s->neu_lesen();
    // Only a successful reading replaces the old tables; they are not added to.
    EXPECT_FALSE(s->hat_tabelle(1));
}

struct SFilterfall {
    const char* filter;
    int kundenversion;
    bool oesterreich;
    bool genommen;
};

TEST_F(Beschreibung, Kundenfilter)
{
    // A comma means any of the keys, and N negates a key, with or without a blank after it. With a
    // plus the first key decides if it is not negated, and a plain second key takes nothing away:
    // "xku_1_pelmora+xku_2_murvask" accepts 1 but not 2. After a negated first key, a plain second
    // key excludes as well, so "Nxku_1_pelmora+xku_2_murvask" accepts 3 but neither 1 nor 2.
    const SFilterfall faelle[] = {
        {"xku_38_vadro, xku_17_vadrogrev", 38, false, true},
        {"xku_38_vadro, xku_17_vadrogrev", 17, false, true},
        {"xku_38_vadro, xku_17_vadrogrev", 5, false, false},
        {"Nxku_38_vadro", 38, false, false},
        {"Nxku_38_vadro", 1, false, true},
        {"N xku_38_vadro", 0, false, true},
        {"xku_DE", 25, true, true},
        {"xku_DE", 14, true, false},
        {"xku_DE", 1, false, true},
        {"xku_AT", 25, true, true},
        {"xku_AT", 1, false, false},
        {"Nxku_1_pelmora+xku_2_murvask", 3, false, true},   // neither holds
        {"Nxku_1_pelmora+xku_2_murvask", 1, false, false},
        {"Nxku_1_pelmora+xku_2_murvask", 2, false, false},
        {"Nxku_1_pelmora+Nxku_2_murvask", 3, false, true},
        {"xku_1_pelmora+Nxku_2_murvask", 1, false, true},   // A and not B
        {"xku_1_pelmora+Nxku_2_murvask", 3, false, false},
        {"xku_1_pelmora+xku_2_murvask", 1, false, true},    // B leaves A standing
        {"xku_1_pelmora+xku_2_murvask", 2, false, false},
        {"xku_1_pelmora+xku_2_murvask", 3, false, false},
        {"xku_0_default", 0, false, true},
        {"xku_79_zel,xku_92_auswert", 92, false, true},
        {"", 5, false, true},
    };
    for (const SFilterfall& f : faelle) {
        setze_basis_kundenversion(static_cast<unsigned>(f.kundenversion));
        fmisc.foesterreich = f.oesterreich;
        // The filter is the ninth field; the empty ones before it are the database type and the
        // size.
        auto s = lies(std::string("versionsnummer;004\ntab_a;ta;col_id;r;Id;id;;;") + f.filter + "\n");
        EXPECT_EQ(s->hat_tabelle(1), f.genommen)
            << f.filter << " / Kundenversion " << f.kundenversion;
        // A line filtered out is normal and must not show up as an error.
        EXPECT_EQ(s->gib_fehlertext(), QString()) << f.filter;
    }
}

TEST_F(Beschreibung, KundenfilterSchalter)
{
    const std::string kopf = "versionsnummer;004\ntab_a;ta;col_id;r;Id;id;;;";
    EXPECT_FALSE(lies(kopf + "xku_schaden\n")->hat_tabelle(1));
    CDBDatenstruktur::setze_vereinfachte_schadenserfassung(true);
    EXPECT_TRUE(lies(kopf + "xku_schaden_simp\n")->hat_tabelle(1));
    CDBDatenstruktur::setze_schadenserfassung(true);
    // Switching the full form on switches the simplified one off, so the two filters never hold
    // together here.
    EXPECT_FALSE(CDBDatenstruktur::gib_vereinfachte_schadenserfassung());
    EXPECT_TRUE(lies(kopf + "xku_schaden\n")->hat_tabelle(1));
    EXPECT_FALSE(lies(kopf + "xku_schaden_simp\n")->hat_tabelle(1));
    EXPECT_FALSE(lies(kopf + "xku_I\n")->hat_tabelle(1));
    CDBDatenstruktur::setze_schema_i(true);
    EXPECT_TRUE(lies(kopf + "xku_I\n")->hat_tabelle(1));
}

TEST_F(Beschreibung, UnbekannterKundenname)
{
    const QString hinweis = QString::fromUtf8(kHinweis).arg("schema_test.inf");
    orvesta::test::CLogSammler log;
    auto s = lies("versionsnummer;004\ntab_a;ta;col_id;r;Id;id;;;xku_gibtsnicht\n"
                  "tab_b;tb;col_id;r;Id;id;;;xku_gibtsnicht,xku_0_default\n"
                  "tab_b;;col_name;s;Name;name;;;xku_0_default+xku_2,xku_3\n");
    EXPECT_FALSE(s->hat_tabelle(1));
    EXPECT_TRUE(s->hat_tabelle(2));  // any-of: the next key holds for version 0
    // The "+" list with a "," part: "xku_2,xku_3" is an undefined key.
    EXPECT_EQ(s->gib_fehlertext(),
              "Undefinierter Kundenname 'xku_2,xku_3'  (Zeile 4 siehe "
              "CDBDatenstruktur::gib_ku_kennung)\n" + hinweis);
    EXPECT_EQ(log.anzahl("Undefinierter Kundenname 'xku_gibtsnicht'  (Zeile 2"), 1);
    EXPECT_EQ(log.anzahl("Undefinierter Kundenname 'xku_gibtsnicht'  (Zeile 3"), 1);
}

TEST_F(Beschreibung, AusgefilterteTabellenzeileLaesstFolgezeilenScheitern)
{
    orvesta::test::CLogSammler log;
    setze_basis_kundenversion(1);
    auto s = lies("versionsnummer;004\n"
                  "tab_a;ta;col_id;r;Id;id;;;xku_2_murvask\n"
                  "tab_a;;col_name;s;Name;name\n"
                  "tab_b;tb;col_id;r;Id;id\n"
                  "tab_b;;col_name;s;Name;name\n"
                  "tab_a;;col_wert;d;Wert;wert\n");
    EXPECT_EQ(log.anzahl("Tabelle 'tab_a' noch OHNE Namen (Zeile 3)"), 1);
    EXPECT_EQ(log.anzahl("Tabelle 'tab_a' noch nicht initialisiert (Zeile 6)"), 1);
    EXPECT_EQ(s->gib_tabellen(), std::vector<unsigned int>({2}));
}

TEST(Kundenkennung, Nummern)
{
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("xku_0_default"), 0u);
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("xku_44_pravoly"), 44u);
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("xku_79_zel"), 79u);
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("xku_DE"), 93u);
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("xku_I"), 97u);
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("XKU_DE"), kNicht);
    // The number is not parsed out of the key: the full name must be known, in exact case. Keys
    // such as xku_DE have numbers of their own beside those of the customers.
    EXPECT_EQ(CDBDatenstruktur::gib_ku_kennung("xku_45"), kNicht);
}

TEST(Beschreibung_ImCode, LeererDateinameLiestNichts)
{
    // With an empty file name nothing is read, so the null key source does no harm and the absent
    // version is no error. Such a description is filled by code.
    CDBDatenstruktur s(CQString(), CQString("001"), nullptr);
    CDBTabelle* t = s.neue_tabelle(0, CQString("steuerdaten"));
    t->neue_spalte(1, CQString("id"));
    t->setze_datentyp(1, "r");
    // The pointer from neue_tabelle is the stored table itself, so columns added through it are
    // part of the description. 0 is a valid table number.
    EXPECT_EQ(s.gib_tabelle(0), t);
    EXPECT_EQ(s.gib_tabellenname(0), QString("steuerdaten"));
    EXPECT_EQ(s.gib_fehlertext(), QString());
}

}  // namespace
