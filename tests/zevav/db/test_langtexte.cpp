// Packed long texts, the remark and force-majeure rows, their queries and
// the two text passes of the fault-list read.

#include "zevav/db/langtexte.h"

#include "foundation/db/csqlabfrage.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/unterdaten_testdatenbank.h"
#include "zevav/db/unterdaten_texte.h"
#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

#include <stdexcept>

using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTextLog;
using orvesta::test::CZusatzdatenTest;
using orvesta::test::CZevavTestDatenbank;

namespace {

// The separator as a string, for building the expected texts. The rows below show its shape: the
// marker stands on a line of its own, with a line break before and after it.
const QString T = QString::fromLatin1(CImport::TEXTBLOCK_TRENNER);

TEST(Textbloecke, PackenUndZerlegen)
{
    // Each row is checked in both directions, so packing and splitting cannot drift apart
    // unnoticed.
    struct Fall {
        QStringList bloecke;
        QString gepackt;
    };
    // A marker inside a block gets one more "=" when packed and loses one when split. So
    // "<Zel-EOB>" is stored as "<Zel-EOB=>", and a block that already holds "<Zel-EOB=>" is stored
    // as "<Zel-EOB==>". Empty blocks are kept as well: "r", "" and "t" give two separators in a
    // row.
    const std::vector<Fall> faelle = {
        {{"a", "b"}, "a" + T + "b"},
        {{"r", "", "t"}, "r" + T + T + "t"},
        {{"", "X"}, T + "X"},
        // A block holding the separator or the marker keeps it.
        {{"x" + T + "y", "z"}, "x\n<Zel-EOB=>\ny" + T + "z"},
        {{"<Zel-EOB>", "<Zel-EOB=>"}, "<Zel-EOB=>" + T + "<Zel-EOB==>"},
        {{"a\n", "<Zel-EOB>\nb"}, "a\n" + T + "<Zel-EOB=>\nb"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(QString(CImport::packe_textbloecke(f.bloecke)), f.gepackt) << f.gepackt.toStdString();
        // The packed text does not carry the number of its blocks, so the reader has to pass the
        // number it expects.
        EXPECT_EQ(CImport::zerlege_textbloecke(CQString(f.gepackt), f.bloecke.size()), f.bloecke)
            << f.gepackt.toStdString();
    }
}

TEST(Textbloecke, AlteTexteLesenSichUnveraendert)
{
    struct Fall {
        QString text;
        // Decides the length of the result, whatever the text holds: missing blocks come back
        // empty, and surplus ones are dropped.
        int anzahl;
        QStringList bloecke;
    };
    // The text "abc" gives "abc" and an empty block, while three stored blocks read as two give
    // only "a" and "b". A marker in the middle of a line is not a separator, so "vor<Zel-EOB>nach"
    // stays in one piece.
    const std::vector<Fall> faelle = {
        {"a" + T + "b", 2, {"a", "b"}},
        {"abc", 2, {"abc", ""}},
        {"vor<Zel-EOB>nach", 2, {"vor<Zel-EOB>nach", ""}},
        {"a" + T + "b" + T + "c", 2, {"a", "b"}},
        {"", 3, {"", "", ""}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CImport::zerlege_textbloecke(CQString(f.text), f.anzahl), f.bloecke)
            << f.text.toStdString();
}

// --- Remarks through the database, per customer version

class Langtexte : public CZusatzdatenTest {
protected:
    // Stores the fault's texts as the fault save does and reads them back
    // into a fresh fault through the one-fault remark query.
    void speichere_und_lese(CStoerung& s, CStoerung& gelesen)
    {
        // Filled by the packing call, which picks the column for the current customer version. The
        // column name can therefore be looked up only afterwards.
        unsigned int spalte = 0;
        const CQString text = CImport::packe_stoerungstexte(s, spalte);
        const CQString name = CIDataBase::gib_spaltenname_stoe(spalte);
        // The row has to exist first, because the blob call below only updates a row that it finds
        // by its stid.
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO stoerungen (stid) VALUES (%1)")
                                 .arg(s.gib_iddatenbank())));
        // An empty result means success. A failed ASSERT leaves only this helper, not the test
        // that called it, so the comparisons there still run.
        ASSERT_TRUE(fdb->verbindung()
                        ->update_blob(text, CQString("stoerungen"), name, CQString("stid"),
                                      s.gib_iddatenbank())
                        .isEmpty());
        lies(s.gib_iddatenbank(), gelesen);
    }
    void lies(int id, CStoerung& gelesen)
    {
        // The query depends on the customer version, so the version must be the one the text was
        // stored with.
        CSqlAbfrage abfrage(CImport::selectBL(id), fdb->verbindung());
        ASSERT_TRUE(abfrage.isActive());
        ASSERT_TRUE(abfrage.next());
        bool gefunden = false;
        // The target is handed in directly, and the last argument false makes the reader use it.
        // The row reader of the HG texts is called below with true and finds its fault in the
        // register instead.
        CStoerung* p = &gelesen;
        // The reader returns an error text, so empty means that the row was read.
        EXPECT_TRUE(CImport::leseBLZeile(abfrage, gefunden, p, false).isEmpty());
        EXPECT_TRUE(gefunden);
    }
};

TEST_P(Langtexte, BemerkungenMitTrennerUeberstehenDenRundlauf)
{
    // A text that holds the separator itself would fall apart into two blocks if packing did not
    // change it.
    const QString heikel = "x" + T + "y";
    struct Fall {
        unsigned version;
        // A text that the version does not store must come back empty and must not slip into
        // another field.
        bool bem, bem2, bem3, leit;  // texts the version stores
    };
    // The versions differ in which texts they keep. Version 5 keeps three remarks but no control
    // text, version 11 keeps the first and third remark, and version 0 keeps only the plain
    // remark.
    const std::vector<Fall> faelle = {
        {1, true, false, false, true},  {2, true, false, false, true},
        {17, true, false, false, true}, {3, true, true, false, true},
        {5, true, true, true, false},   {6, true, true, false, false},
        {10, true, false, false, true}, {11, true, false, true, false},
        {0, true, false, false, false},
    };
    // Counted up before use, so the nine rows get the ids 101 to 109 and do not collide in the
    // table.
    int id = 100;
    for (const Fall& f : faelle) {
        // Has to come before the texts are packed, as both the column and the blocks follow from
        // the version.
        setze_kundenversion(f.version);
        CStoerung s;
        s.setze_iddatenbank(++id);
        s.setze_bemerkung(CQString("B " + heikel));
        s.setze_bemerkung2(CQString("B2 " + heikel));
        // Ends with the bare marker and no line breaks, the other case that needs a change when
        // packed.
        s.setze_bemerkung3(CQString("B3<Zel-EOB>"));
        s.setze_leitsystem(CQString("L " + heikel));
        CStoerung gelesen;
        speichere_und_lese(s, gelesen);
        SCOPED_TRACE(f.version);
        EXPECT_EQ(gelesen.gib_bemerkung(), f.bem ? s.gib_bemerkung() : CQString());
        EXPECT_EQ(gelesen.gib_bemerkung2(), f.bem2 ? s.gib_bemerkung2() : CQString());
        EXPECT_EQ(gelesen.gib_bemerkung3(), f.bem3 ? s.gib_bemerkung3() : CQString());
        EXPECT_EQ(gelesen.gib_leitsystem(), f.leit ? s.gib_leitsystem() : CQString());
    }
}

TEST_P(Langtexte, ZeilenOhneMarkerLeereBloeckeUndNull)
{
    // The first row holds a text without any separator, as older data may; the second gets its
    // packed text below.
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO stoerungen (stid, coment, leit) VALUES (1, 'abc', NULL), (2, NULL, NULL)")));
    ASSERT_TRUE(fdb->verbindung()
                    ->update_blob(CQString("r" + T + T + "t"), CQString("stoerungen"),
                                  CQString("coment"), CQString("stid"), 2)
                    .isEmpty());
    {
        setze_kundenversion(1);
        CBVLogSammler log;
        CStoerung s;
        s.setze_iddatenbank(1);
        // A value set beforehand shows that a text without a separator leaves the control text
        // untouched instead of clearing it.
        s.setze_leitsystem(CQString("bleibt"));
        lies(1, s);
        EXPECT_EQ(s.gib_bemerkung(), CQString("abc"));
        EXPECT_EQ(s.gib_leitsystem(), CQString("bleibt"));
        // The whole text becomes the remark, but the missing separator is noted with the id and
        // the length, here 3 for "abc".
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Comment ohne Zel-EOB, STID 1 Laenge 3"), 600))
            << log.alles().toStdString();
    }
    {
        setze_kundenversion(5);
        CStoerung s;
        // The second block in the database is empty, and an empty block does not overwrite a value
        // that the fault already has.
        s.setze_bemerkung2(CQString("alt"));
        lies(2, s);
        EXPECT_EQ(s.gib_bemerkung(), CQString("r"));
        EXPECT_EQ(s.gib_bemerkung2(), CQString("alt"));
        EXPECT_EQ(s.gib_bemerkung3(), CQString("t"));
    }
    {
        // Version 10 reads the plain remark first; block 1 of the control
        // text replaces it when not empty.
        setze_kundenversion(10);
        ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE stoerungen SET coment='alt' WHERE stid=1")));
        ASSERT_TRUE(fdb->verbindung()
                        ->update_blob(CQString("L" + T + "neu"), CQString("stoerungen"),
                                      CQString("leit"), CQString("stid"), 1)
                        .isEmpty());
        CStoerung s;
        lies(1, s);
        EXPECT_EQ(s.gib_bemerkung(), CQString("neu"));
        // Block 0 of the same column is the control text itself, so one column supplies two fields
        // here.
        EXPECT_EQ(s.gib_leitsystem(), CQString("L"));
    }
}

TEST_P(Langtexte, AbfragenDerTexte)
{
    // This version needs two columns, so the remark and the control text are both selected. The
    // column count must match the statement.
    setze_kundenversion(10);
    EXPECT_EQ(CImport::selectBL(), CQString("SELECT stoerungen.stid,coment,leit FROM stoerungen"));
    EXPECT_EQ(CImport::gib_bemerkungsspalten(), 2);
    setze_kundenversion(2);
    // With an id the statement is limited to one fault, and the id column needs no table name.
    EXPECT_EQ(CImport::selectBL(4711),
              CQString("SELECT stid,coment FROM stoerungen WHERE ( stid=4711 );"));
    EXPECT_EQ(CImport::gib_bemerkungsspalten(), 1);
    EXPECT_EQ(CImport::selectHG(), CQString("SELECT rid, texthg.stid,text FROM texthg"));
}

TEST_P(Langtexte, HGZeileEntferntZeilenumbrueche)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO texthg (rid, stid, text) VALUES (1, 5, 'a\r\nb'), (2, 6, 'x')")));
    CStoerung s5;
    s5.setze_iddatenbank(5);
    // The register holds a plain pointer to the local fault, so the fault has to live as long as
    // the rows are being read.
    CImport::gib_stoerungsregister()[5] = &s5;
    // The order is fixed, so the first row belongs to the registered fault 5 and the second to the
    // unknown fault 6.
    CSqlAbfrage abfrage(CQString(CImport::selectHG() + " ORDER BY rid"), fdb->verbindung());
    ASSERT_TRUE(abfrage.isActive());
    bool gefunden = false;
    // Left null on purpose: with true as the last argument the reader looks up the fault by the
    // stid of the row.
    CStoerung* p = nullptr;
    ASSERT_TRUE(abfrage.next());
    CImport::leseHGZeile(abfrage, gefunden, p, true);
    EXPECT_TRUE(gefunden);
    // The line break is removed without putting a space in its place, so "a" and "b" join up.
    EXPECT_EQ(s5.gib_naturkatastrophe(), CQString("ab"));
    ASSERT_TRUE(abfrage.next());
    CImport::leseHGZeile(abfrage, gefunden, p, true);
    // The flag was still true from the row before, so the reader has to reset it for each row.
    EXPECT_FALSE(gefunden);
}

// --- The passes

// A job log whose progress report throws from the given step on.
class CWerfenderLog : public CBVTextLog {
public:
    explicit CWerfenderLog(unsigned ab) : fab(ab) {}
    // Throws from inside the read loop, at a step the test can choose, to stand in for a failure
    // in the middle of a pass.
    void setze_fortschritt(const unsigned int& schritt) override
    {
        if (schritt >= fab)
            throw std::runtime_error("kaputt");
    }
    // Keeps the total that the pass announces, so that the test can compare it.
    void setze_gesamtschritte(const unsigned int& anzahl) override { fgesamt = anzahl; }
    // Sets the cancel flag directly, as if the user had cancelled before the loop starts.
    void setze_abbruch() { fabbruch = true; }
    unsigned fab;
    unsigned fgesamt = 0;
};

TEST_P(Langtexte, DurchgaengeHaengenDieTexteAnIhreStoerungen)
{
    setze_kundenversion(0);
    // Five faults lie in the table but only two are registered below, so rows read and rows
    // attached differ.
    for (int id = 1; id <= 5; ++id)
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO stoerungen (stid, coment) VALUES (%1, "
                                            "'Bemerkung %1')")
                                 .arg(id)));
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO texthg (rid, stid, text) VALUES (7, 2, 'Sturm'), (8, 4, 'Eis'), (9, 9, 'x')")));
    CStoerung s2, s4;
    s2.setze_iddatenbank(2);
    s4.setze_iddatenbank(4);
    CImport::gib_stoerungsregister()[2] = &s2;
    CImport::gib_stoerungsregister()[4] = &s4;
    // The statistics are global, so they are cleared to count only the statements of the two
    // passes below.
    CImport::setze_importstatistik_zurueck();

    // The limit lies far above the number of rows, so this log does not throw here.
    CWerfenderLog log(1000);
    // The result counts the texts that found their fault, not the rows: five rows are read, but
    // only faults 2 and 4 are registered.
    EXPECT_EQ(CImport::readBLmain(&log), 2);
    EXPECT_EQ(s4.gib_bemerkung(), CQString("Bemerkung 4"));
    // The third text belongs to fault 9, which is not registered, and is passed over without an
    // error.
    EXPECT_EQ(CImport::readHGmain(&log), 2);
    EXPECT_EQ(s2.gib_naturkatastrophe(), CQString("Sturm"));
    // Each pass needs at least one statement. The exact number is left open, because a pass may
    // send a further one to count rows.
    EXPECT_GE(CImport::gib_importstatistik().sql_anweisungen, 2);

    // The drivers differ in whether they know the size of a result, and the announced line and
    // total depend on it.
    const bool gross = fdb->verbindung()->kennt_abfragegroesse();
    const QStringList zeilen = log.zeilen();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Bemerkungen abfragen  ...")));
    // The HG pass counts the fault table (5) when the driver has no sizes.
    EXPECT_TRUE(zeilen.contains(gross ? QStringLiteral("Texte HG einlesen  (3) ...")
                                      : QStringLiteral("Texte HG einlesen  ...")))
        << zeilen.join('|').toStdString();
    EXPECT_EQ(log.fgesamt, gross ? 3u : 5u);
}

TEST_P(Langtexte, AusnahmeBeendetDieHGSchleife)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO texthg (rid, stid, text) VALUES (7, 2, 'a'), (8, 4, 'b'), (9, 9, 'c')")));
    CBVLogSammler sammler;
    // Throws at step 2, so the first row is already done when the loop breaks off.
    CWerfenderLog log(2);
    // The exception must not leave the loop. No fault is registered in this test, so the result is
    // 0.
    EXPECT_EQ(CImport::readHGloop(CQString(CImport::selectHG() + " ORDER BY rid"), -1, &log), 0);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Std-Exception in readHGloop. Line:"), 300));
    // The message names the row number that was reached, but the id of the last row that was read
    // completely. With the rows in order of rid that is number 2 and id 7.
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Lesefehler nach HG-Datensatz Nr. 2 (ID=7)")))
        << sammler.alles().toStdString();
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("ACHTUNG - Einlesen der Texte zu HG abgebrochen !")));

    // A failed statement marks the log and reads nothing.
    CWerfenderLog log2(1000);
    // Neither the column nor the table exists, so the statement itself fails before a row can be
    // read.
    EXPECT_EQ(CImport::readBLloop(CQString("SELECT nix FROM keine"), -1, &log2), 0);
    EXPECT_FALSE(log2.ist_fehlerfrei());
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("readBLloop: Fehler beim Zugriff auf Tabelle stoerungen")));
}

TEST_P(Langtexte, AbbruchHaeltDieSchleifeStillAn)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO texthg (rid, stid, text) VALUES (7, 2, 'a')")));
    CStoerung s2;
    s2.setze_iddatenbank(2);
    CImport::gib_stoerungsregister()[2] = &s2;
    CWerfenderLog log(1000);
    // Set before the call, so the loop has to notice the cancel before it attaches the first text.
    log.setze_abbruch();
    EXPECT_EQ(CImport::readHGloop(CQString(CImport::selectHG()), -1, &log), 0);
    // A cancel is the user's wish and not a fault, so the log must stay free of errors.
    EXPECT_TRUE(log.ist_fehlerfrei());
    // Row and registered fault match, so the text would have been attached without the cancel.
    EXPECT_TRUE(s2.gib_naturkatastrophe().isEmpty());
}

TEST(Texttabellen, OhneHGTabelleLiestDerDurchgangNichts)
{
    // This test does without the fixture because it needs a database whose description leaves out
    // the HG table. The helpers are created before the database and, in C++, destroyed after it.
    orvesta::test::TempArbeitsverzeichnis verz;
    orvesta::test::CZevavKunde kunde{0};
    orvesta::test::CBVTestMiscDaten misc;
    orvesta::test::CBoxSchliesser boxen;
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite,
                           QStringLiteral("versionsnummer;004\nedbt_stoe;stoerungen;edbs_stid;r;ID;stid\n"));
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    ASSERT_TRUE(db.sql(QStringLiteral("CREATE TABLE stoerungen (stid INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(db.sql(QStringLiteral("INSERT INTO stoerungen (stid) VALUES (1)")));
    // Without a described table no column can be named, and the statement stops after its first
    // word. It must not be sent to the database.
    EXPECT_EQ(CImport::selectHG(), CQString("SELECT "));
    CWerfenderLog log(1000);
    EXPECT_EQ(CImport::readHGmain(&log), 0);
    // The pass leaves before it announces anything, so the user sees no line about texts that this
    // database does not have.
    EXPECT_TRUE(log.zeilen().isEmpty());
}

// Only the tests written with TEST_P run once for each database; the plain TEST cases in this file
// run once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Langtexte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
