// The Excel imports of circuits, transformers and area-service staff on
// SQLite and MariaDB: the table replaced by the sheet's rows, the header and
// end-of-data rules, text and number cells, the customer-centre check, the
// cache resets, and a refused, failed or cancelled import leaving the table
// as it was.
#include "tests/zevav/master/imports/tabellenimport_testhilfe.h"

#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/master/lookups/excel_tabellenimport.h"

#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/importthread.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orvesta::test;

// Writes a small workbook, runs one import on it and reads the table back, together with the
// messages collected in flog. The row "alt" from the set-up is the witness: it has to vanish after
// a successful import and to be still there after one that finds nothing, fails or is cancelled.
// ms_geladen and hs_geladen are shared by the whole process, so the tests that set them put them
// back to -1. The last test needs no database and checks how single rows and header cells are
// read.
const QStringList KOPF{QStringLiteral("Schluessel"), QStringLiteral("KC"), QStringLiteral("UW"),
                       QStringLiteral("SKK"), QStringLiteral("Name"), QStringLiteral("Stat")};

class VadroTabellenImport : public CTabellenImportTest {
protected:
    void SetUp() override
    {
        CTabellenImportTest::SetUp();
        // Without a ready database there is no table to fill.
        if (!fbereit) return;
        // Goes in before each test, so that an import which deletes the old rows can be told from
        // one which leaves them.
        sql(QStringLiteral("INSERT INTO ux_stromkreise (stid, service, sknam) VALUES (500, 'KC Alt', 'alt')"));
        flog.leere();
    }

    // Sorting by name gives the rows a fixed place, so tests can address them by index whatever
    // order the sheet had. Index 3 is sknam, and a NULL comes back as the text "NULL".
    std::vector<QStringList> stromkreise()
    {
        return zeilen(QStringLiteral("SELECT service, uw, skk, sknam, stat FROM ux_stromkreise ORDER BY sknam"));
    }
    // The table still holds only the row of SetUp.
    void erwarte_unveraendert()
    {
        const auto z = stromkreise();
        // Has to stop here on a wrong count, because the next line reads the first row.
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].at(3), QStringLiteral("alt"));
    }

    // Passed to each import as its log. It keeps the messages for counting and, through
    // abbruch_bei, can ask for a cancel while the import runs.
    CAbbruchLog flog;
};

TEST_P(VadroTabellenImport, StromkreiseErsetzenDieTabelle)
{
    // Ten characters more than the column takes, so the cut to 80 is visible.
    const QString lang(90, QLatin1Char('x'));
    const QString pfad = mappe({{QStringLiteral("stromkreise"),
                                 {KOPF,
                                  {"9001", "KC Nord", "UW A", "   ", "A'Feld", "S1"},
                                  {"9002", " KC Süd ", "", "K2", lang, ""},
                                  {"9003", "KC Nord", "UW C", "K3", "C", "S3"}}}});
    CVadro_stationen::ImpVadroStromkreis(&flog, CQString(pfad));

    const auto z = stromkreise();
    ASSERT_EQ(z.size(), 3u) << flog.alles().toStdString();
    // blanks only: NULL; an empty cell: not written; a quote stays; cut to 80
    EXPECT_EQ(z[0], (QStringList{"KC Nord", "UW A", "NULL", "A'Feld", "S1"}));
    EXPECT_EQ(z[1], (QStringList{"KC Nord", "UW C", "K3", "C", "S3"}));
    EXPECT_EQ(z[2], (QStringList{"KC Süd", "NULL", "K2", lang.left(80), "NULL"}));
    // the keys come from the database, not from column 1
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT stid FROM ux_stromkreise WHERE stid IN (500, 9001, 9002, 9003)"))
                    .empty());
    // The count in the message is that of the data rows; the header row is left out.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Stromkreise einlesen  (3) ...")), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("3 Station(en) eingelesen.")), 1);
    // each centre once; the known one raises nothing
    EXPECT_EQ(flog.anzahl(QStringLiteral("Betroffenes KC :KC Süd: ist nicht definiert!")), 1);
    // KC Nord stands in two rows and is known, so there must be no message for it. The unknown
    // centre is named without the blanks that its cell has around it.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Betroffenes KC :KC Nord:")), 0);
    EXPECT_EQ(flog.fehler(), 0) << flog.alles().toStdString();
}

TEST_P(VadroTabellenImport, KopfzeileUndDatenende)
{
    struct Fall {
        const char* name;
        std::vector<QStringList> zeilen;
        QStringList erwartet;  // sknam of the stored rows, ascending; empty: table untouched
    };
    // An empty first cell ends the data: in "luecke_endet" row 3 has a key again but is no longer
    // read, so only "a" is stored. A blank is not empty, so " " in column 1 lets the import go on.
    // If the very first row is empty, nothing counts as found, even with a full row after it.
    const Fall faelle[] = {
        {"kopf", {KOPF, {"1", "KC Nord", "", "", "a"}, {"2", "KC Nord", "", "", "b"}}, {"a", "b"}},
        {"ohne_kopf", {{"1", "KC Nord", "", "", "a"}, {"2", "KC Nord", "", "", "b"}}, {"a", "b"}},
        {"luecke_endet", {KOPF, {"1", "KC Nord", "", "", "a"}, {"", "KC Nord", "", "", "b"}, {"3", "", "", "", "c"}},
         {"a"}},
        {"leer_als_blanks_in_spalte_1", {{"1", "", "", "", "a"}, {" ", "", "", "", "b"}}, {"a", "b"}},
        {"erste_zeile_leer", {{"", "KC Nord", "", "", "a"}, {"2", "KC Nord", "", "", "b"}}, {}},
        {"nur_kopf", {KOPF}, {}},
        {"leeres_blatt", {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        flog.leere();
        // Each case needs the old row back, since the case before may have replaced the table.
        sql(QStringLiteral("DELETE FROM ux_stromkreise"));
        sql(QStringLiteral("INSERT INTO ux_stromkreise (stid, service, sknam) VALUES (500, 'KC Alt', 'alt')"));
        CVadro_stationen::ImpVadroStromkreis(&flog, CQString(mappe({{QStringLiteral("stromkreise"), f.zeilen}})));
        QStringList namen;
        for (const QStringList& z : stromkreise()) namen << z.at(3);
        // No rows found does not mean an empty table: the old row stays and the message says why.
        if (f.erwartet.isEmpty()) {
            EXPECT_EQ(namen, QStringList{"alt"});
            EXPECT_EQ(flog.anzahl(QStringLiteral("Keine Stromkreise gefunden;")), 1) << flog.alles().toStdString();
        } else {
            EXPECT_EQ(namen, f.erwartet) << flog.alles().toStdString();
        }
    }
}

TEST_P(VadroTabellenImport, UnlesbareDateienAendernNichts)
{
    struct Fall {
        const char* name;
        // QByteArray() is null and stands for a missing file, while QByteArray("") is empty but
        // not null and produces a file of zero bytes.
        QByteArray inhalt;  // null: no file
    };
    // The two zip cases give their length explicitly, because the bytes contain zeros and the text
    // would otherwise end at the first one.
    const Fall faelle[] = {
        {"fehlt", QByteArray()},
        {"leer", QByteArray("")},
        {"text", QByteArray("Schluessel;KC\n1;KC Nord\n")},
        {"zip_kaputt", QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10)},
        {"zip_ohne_mappe", QByteArray("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        flog.leere();
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("kaputt_%1.xls").arg(f.name));
        if (!f.inhalt.isNull()) {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.inhalt);
        }
        CVadro_stationen::ImpVadroStromkreis(&flog, CQString(pfad));
        // The message has to name the full path and to come once; a second one would fail the test
        // as well.
        EXPECT_EQ(flog.anzahl(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(pfad), 2), 1)
            << flog.alles().toStdString();
        erwarte_unveraendert();
    }
}

TEST_P(VadroTabellenImport, FehlendesBlattNimmtDasAktuelle)
{
    const QString pfad = mappe({{QStringLiteral("Tabelle1"), {KOPF, {"1", "KC Nord", "", "", "a"}}}});
    CVadro_stationen::ImpVadroStromkreis(&flog, CQString(pfad));
    // A missing sheet is reported but is no error that stops the import: the sheet in use is
    // named, and its rows replace the table.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Blatt 'stromkreise' nicht gefunden"), 1), 1) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Verwende Blatt 'Tabelle1'"), 1), 1);
    ASSERT_EQ(stromkreise().size(), 1u);
    EXPECT_EQ(stromkreise()[0].at(3), QStringLiteral("a")) << flog.alles().toStdString();
}

TEST_P(VadroTabellenImport, FehlschlagendeZeileLaesstTabelleWieSieWar)
{
    // the table refuses the second row: the rows before it go as well
    const QString pfad = mappe({{QStringLiteral("stromkreise"),
                                 {KOPF, {"1", "KC Nord", "", "", "a"}, {"2", "KC Nord", "", "", "kaputt"},
                                  {"3", "KC Nord", "", "", "c"}}}});
    // When the row "kaputt" is refused, "a" has already been handled and "c" has not. Neither may
    // remain, and "alt" must be back or still there.
    CVadro_stationen::ImpVadroStromkreis(&flog, CQString(pfad));
    erwarte_unveraendert();
    EXPECT_GE(flog.anzahl(QStringLiteral("ImpVadroStromkreis: Fehler beim Zugriff auf Tabelle ux_stromkreise"), 2), 1)
        << flog.alles().toStdString();
    // The closing messages belong to a completed import, so none of them may appear after a
    // failure.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Station(en) eingelesen.")), 0);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Konsistenzpüfung")), 0);
}

TEST_P(VadroTabellenImport, AbbruchLaesstTabelleWieSieWar)
{
    // Any value other than -1 will do: a completed import of circuits sets it to -1, so a 5 that
    // is still there shows that no reset took place.
    CVadro_stationen::ms_geladen() = 5;
    // Has to be set before the import starts, as the log is asked during the run.
    flog.abbruch_bei = 3;
    const QString pfad = mappe({{QStringLiteral("stromkreise"),
                                 {KOPF, {"1", "KC Nord", "", "", "a"}, {"2", "KC Nord", "", "", "b"},
                                  {"3", "KC Nord", "", "", "c"}}}});
    CVadro_stationen::ImpVadroStromkreis(&flog, CQString(pfad));
    erwarte_unveraendert();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Station(en) eingelesen.")), 0);
    // nothing changed: the cache stays
    EXPECT_EQ(CVadro_stationen::ms_geladen(), 5);
    // Later tests must not find a map marked as loaded that was never read.
    CVadro_stationen::ms_geladen() = -1;
}

TEST_P(VadroTabellenImport, ZahlenspaltenDerTrafos)
{
    QStringList zeile{"1", "KC Nord"};
    // Each filler names its own column, "w3" to "w19", so a shifted column shows up in the result.
    // List indexes start at 0: zeile[5] is column 6 and zeile[14] is column 15.
    for (int c = 3; c <= 19; ++c) zeile << QStringLiteral("w%1").arg(c);
    // Copied before the numbers go in, so a cell not set below keeps its filler text.
    QStringList z2 = zeile, z3 = zeile, z4 = zeile;
    z2[0] = "2";
    z3[0] = "3";
    z4[0] = "4";
    // Comma and point are both accepted as decimal sign: "12,5" here and "12.5" in the second row
    // have to give the same 12.5.
    zeile[5] = "12,5";   // spg
    zeile[14] = "630";   // leistung
    z2[5] = "12.5";
    z2[14] = "0,25";
    z3[5] = "abc";
    z3[14] = "x";
    z4[14] = " 7 ";
    const QString pfad = mappe({{QStringLiteral("MStrafo"), {KOPF, zeile, z2, z3, z4}}});
    CVadro_stationen::ImpVadroMSTrafo(&flog, CQString(pfad));
    const auto z = zeilen(QStringLiteral("SELECT spg, leistung, tsname, plz FROM ux_ms_trafo ORDER BY stid"));
    // Rows with unreadable numbers are kept; only the column concerned is dropped, so all four
    // arrive.
    ASSERT_EQ(z.size(), 4u) << flog.alles().toStdString();
    EXPECT_DOUBLE_EQ(z[0].at(0).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(z[0].at(1).toDouble(), 630.0);
    EXPECT_DOUBLE_EQ(z[1].at(0).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(z[1].at(1).toDouble(), 0.25);
    // no number: the column is left out
    EXPECT_EQ(z[2].at(0), QStringLiteral("NULL"));
    EXPECT_EQ(z[2].at(1), QStringLiteral("NULL"));
    // Blanks around a number do not matter: " 7 " is read as 7.
    EXPECT_DOUBLE_EQ(z[3].at(1).toDouble(), 7.0);
    // all 19 columns are read: column 19 is the postcode
    EXPECT_EQ(z[0].at(2), QStringLiteral("w10"));
    EXPECT_EQ(z[0].at(3), QStringLiteral("w19"));
    EXPECT_EQ(flog.anzahl(QStringLiteral("4 Trafo(s) eingelesen.")), 1);
}

TEST_P(VadroTabellenImport, JedeTabelleUndIhrCache)
{
    struct Fall {
        const char* name;
        std::function<void(CCBaseLog*, CQString)> import;
        const char* blatt;
        int spalten;
        const char* select;
        const char* zusammenfassung;
        int ms;  // ms_geladen / hs_geladen after the import
        int hs;
    };
    // Each import may reset only the map built from its table: circuits and medium-voltage
    // transformers set ms_geladen to -1, high-voltage ones hs_geladen, and the staff import
    // touches neither. The select reads the last column of each sheet to show that the full width
    // is read.
    const Fall faelle[] = {
        {"stromkreise", CVadro_stationen::ImpVadroStromkreis, "stromkreise", 6,
         "SELECT service, stat FROM ux_stromkreise WHERE stid <> 500", "2 Station(en) eingelesen.", -1, 5},
        {"ms", CVadro_stationen::ImpVadroMSTrafo, "MStrafo", 19, "SELECT kc, plz FROM ux_ms_trafo",
         "2 Trafo(s) eingelesen.", -1, 5},
        {"hs", CVadro_stationen::ImpVadroHSTrafo, "HStrafo", 12, "SELECT kc, leistung FROM ux_hs_trafo",
         "2 Trafo(s) eingelesen.", 5, -1},
        {"mitarbeiter", CVadro_stationen::ImpVadroMitarbeiter, "kundencenter", 3,
         "SELECT gservice, worker FROM ux_gservicemitarbeiter", "2 Mitarbeiter eingelesen.", 5, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        flog.leere();
        // Both start at 5, so a reset shows as -1 and a cache left alone as 5.
        CVadro_stationen::ms_geladen() = 5;
        CVadro_stationen::hs_geladen() = 5;
        std::vector<QStringList> zeilen_{KOPF};
        for (int r = 1; r <= 2; ++r) {
            QStringList z{QString::number(r), QStringLiteral("KC Nord")};
            // Row and column can be read from the number: row 1, column 19 gives 119. The check
            // below expects 100 plus the width of the sheet, so a column read one place off fails.
            for (int c = 3; c <= f.spalten; ++c) z << QString::number(r * 100 + c);
            zeilen_.push_back(z);
        }
        f.import(&flog, CQString(mappe({{QString::fromLatin1(f.blatt), zeilen_}})));
        const auto z = zeilen(QString::fromLatin1(f.select));
        ASSERT_EQ(z.size(), 2u) << flog.alles().toStdString();
        EXPECT_EQ(z[0].at(0), QStringLiteral("KC Nord"));
        EXPECT_DOUBLE_EQ(z[0].at(1).toDouble(), 100.0 + f.spalten);
        EXPECT_EQ(flog.anzahl(QString::fromLatin1(f.zusammenfassung)), 1) << flog.alles().toStdString();
        EXPECT_EQ(CVadro_stationen::ms_geladen(), f.ms);
        EXPECT_EQ(CVadro_stationen::hs_geladen(), f.hs);
    }
    CVadro_stationen::ms_geladen() = -1;
    CVadro_stationen::hs_geladen() = -1;
}

TEST_P(VadroTabellenImport, RegistrierungStartetDieJobs)
{
    // Taken as a copy before registering, so the hooks can be put back at the end; a below is a
    // reference and shows the new ones.
    SZevavVerwaltungAnbindung alt = gib_zevav_verwaltung_anbindung();
    registriere_zevav_imports();
    const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    EXPECT_TRUE(a.importiere_vadro_stromkreisdaten);
    EXPECT_TRUE(a.importiere_vadro_ms_trafodaten);
    EXPECT_TRUE(a.importiere_vadro_hs_trafodaten);
    EXPECT_TRUE(a.importiere_vadro_gebietsservice_mitarbeiter);
    // the job operation of code 19 is the staff import
    const CVorgangsFunktion f = CImport::gib_vorgang(VORGANG_VADRO_GEBIETSSERVICE);
    ASSERT_TRUE(f);
    // No header row here: the first cell "1" is a whole number, so this row already counts as
    // data.
    const QString pfad = mappe({{QStringLiteral("kundencenter"), {{"1", "KC Nord", "Meier"}}}});
    CQString datei(pfad), name(pfad), auswahl;
    unsigned jahr = 0, format = 0;
    int schalter = 0;
    SVorgangsAufruf aufruf{&flog, nullptr, datei, name, jahr, auswahl, format, schalter};
    f(aufruf);
    // The row in the staff table proves that the operation found by its code really runs this
    // import.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT worker FROM ux_gservicemitarbeiter")),
              (std::vector<QStringList>{{"Meier"}}));
    gib_zevav_verwaltung_anbindung() = alt;
}

TEST(VadroTabellenZeile, DeutungDerZellen)
{
    excel_tabellenimport::SBeschreibung b;
    // The numbers are positions in the row, where position 0 holds the key and is not stored. The
    // flag true marks the column that takes numbers.
    b.spalten = {{1}, {2, true}, {3}};
    struct Fall {
        const char* name;
        QStringList zellen;
        QString werte;  // "index=value" joined by "|", N for NULL
        QString kc;
    };
    // An empty cell is left out, while blanks give NULL in a text column and are left out in the
    // number column, hence "0=N|2=N". "1,2,3" is no number and drops out without harming its
    // neighbours. A row that is too short yields just the columns it has.
    const Fall faelle[] = {
        {"alles", {"1", " KC ", "1,5", "abc"}, "0=KC|1=1.5|2=abc", "KC"},
        {"leer_bleibt_weg", {"1", "", "", ""}, "", ""},
        {"blanks_null", {"1", "  ", " ", "  "}, "0=N|2=N", ""},
        {"zahl_falsch", {"1", "x", "1,2,3", "y"}, "0=x|2=y", "x"},
        {"zu_kurz", {"1", "a"}, "0=a", "a"},
        {"zu_lang_abgeschnitten", {"1", "abcdef", "2", "ghijkl"}, "0=abc|1=2|2=ghijkl", "abcdef"},
        {"nur_schluessel", {"7"}, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Declared anew for each case, so a centre from the row before cannot pass for the result.
        QString kc;
        QStringList t;
        // The lengths {3, 0, 0} cut the first column to three characters and leave the others
        // whole, as 0 sets no limit. "abcdef" is stored as "abc", but kc gets the full text, so
        // the centre is checked uncut.
        for (const auto& w : excel_tabellenimport::deute_zeile(b, f.zellen, {3, 0, 0}, &kc))
            t << QStringLiteral("%1=%2").arg(w.spalte).arg(w.wert.isNull() ? QStringLiteral("N") : w.wert.toString());
        EXPECT_EQ(t.join(QLatin1Char('|')), f.werte);
        EXPECT_EQ(kc, f.kc);
    }
    // A first cell that is no whole number marks a header, and that includes "1.0" and the empty
    // text. A sign or leading zeros still make a data row, as "-3" and "0042" show.
    for (const char* k : {"Nr", "1.0", "", " 1x"}) EXPECT_TRUE(excel_tabellenimport::ist_kopfzeile(QString::fromLatin1(k))) << k;
    for (const char* k : {"1", "-3", "0042"}) EXPECT_FALSE(excel_tabellenimport::ist_kopfzeile(QString::fromLatin1(k))) << k;
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroTabellenImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
