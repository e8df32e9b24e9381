/*
 * Runs the CSV import of asset quantities against a database table and reads the table back as
 * sorted text lines, so that one list comparison checks keys, counts and values together. The
 * fixture prepares support file, client and database, importiere() writes a file and imports it,
 * and bestand() renders what is stored. Several tests import more than once: the first import
 * leaves an inventory which the next has to replace or, when it fails, leave as it was. The plain
 * tests at the end check header, value, code and separator handling without a database.
 */
#include "asset/cmengeobject.h"
#include "asset/mengen_csv.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>

using orvesta::test::CMengeKunde;
using orvesta::test::CMengeTestDatenbank;
using orvesta::test::kopiere_support_datei;

namespace {

const char* const kKopf = "! Mengengerüst\nNr;Bezeichnung;x;y;1970;1980;1990\n";

class MengenCsv : public ::testing::TestWithParam<CMengeTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CMengeTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fkunde = std::make_unique<CMengeKunde>(38);
        fdb = std::make_unique<CMengeTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the client outlives the database opened
        // under it. A failed ASSERT in SetUp still leads here, where resetting an empty pointer
        // does nothing.
        fdb.reset();
        fkunde.reset();
    }

    // Each call overwrites menge.csv in the working directory and imports through a new
    // CMengeObject, so successive imports in a test meet in the table and not in the object.
    bool importiere(const std::string& inhalt, const char* evu = "E1")
    {
        orvesta::test::schreibe_datei("menge.csv", inhalt);
        CMengeObject o;
        o.fschluessel.fnetzschluessel.evunummer = CQString(evu);
        return o.importieren_csv(nullptr, CQString("tester"), CQString("menge.csv"));
    }

    // An unset count or value reads "NULL" or "0" by database kind.
    static QString leer(const QString& wert)
    {
        // A stored 0 and a missing entry both become empty text, so the lists read the same for
        // both databases but cannot tell the two apart.
        return wert == QLatin1String("0") || wert == QLatin1String("NULL") ? QString() : wert;
    }

    // "class/subclass/typ1/bjahr=count|value" of every row, ordered.
    QStringList bestand() const
    {
        // The number before the colon is XU, which also leads the sort. The column jahr is read
        // but not printed, so rows of different recording years stand side by side in the list.
        QStringList z;
        for (const QStringList& r : fdb->zeilen(QStringLiteral("SELECT objklasse, subklasse, typ1, bjahr, anzahl, dwert, "
                                                               "XU, jahr, ersteller FROM %1 ORDER BY XU, objklasse, "
                                                               "subklasse, typ1, bjahr")
                                                    .arg(fdb->tabelle())))
            z << QStringLiteral("%7:%1/%2/%3/%4=%5|%6").arg(r[0], r[1], r[2], r[3], leer(r[4]), leer(r[5]), r[6]);
        return z;
    }

    std::unique_ptr<CMengeKunde> fkunde;
    std::unique_ptr<CMengeTestDatenbank> fdb;
};

}  // namespace

TEST_P(MengenCsv, MitUndOhneBomUnterDeutschemGebietsschema)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // The second pass imports over the rows of the first and expects the same list, so it also
    // shows that nothing is doubled.
    for (const std::string bom : {std::string(), std::string("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bom.empty() ? "ohne BOM" : "mit BOM");
        // Cable at medium voltage: a length per construction year.
        ASSERT_TRUE(importiere(bom + kKopf + "7;Kabel VPE;;;12,5;0;-3\n2;\"HS-Kabel a;b\";;;abc;;1.25\n"));
        // Of row 7, "12,5" arrives as 12.5, while 0 and -3 leave no row. Of row 2, the quoted
        // semicolon does not split the name, "abc" and the empty field give nothing, and 1.25 is
        // accepted with a point despite the German locale.
        EXPECT_EQ(bestand(), (QStringList{"11:3/0/1/1970=|12.5", "12:3/0/0/1990=|1.25"}));
        const auto jahr = fdb->zeilen(QStringLiteral("SELECT DISTINCT jahr, ersteller FROM %1").arg(fdb->tabelle()));
        // One distinct pair means that both cables carry the same recording year, and 1990 is the
        // last year of the header.
        ASSERT_EQ(jahr.size(), 1u);
        EXPECT_EQ(jahr[0], (QStringList{"1990", "Import (tester)"}));
    }
    // Both locales hold for the whole process; left German, they would reach the tests that run
    // afterwards.
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(vorher);
}

TEST_P(MengenCsv, SchaltfeldPaarUndAlteBestaende)
{
    // A record of another year stays; the file's year is replaced.
    CMengeObject alt;
    alt.fschluessel.fnetzschluessel.evunummer = CQString("E1");
    alt.fschluessel.fnetzschluessel.jahr = 1980;
    ASSERT_TRUE(importiere(std::string("a;b;c;d;1980\n13;NS-Kabel;;;7\n")));
    ASSERT_TRUE(importiere(std::string(kKopf) + "13;NS-Kabel;;;3;;\n17;Schaltfeld;;;4;1;\n22;Feld;;;;2;\n"));
    // Codes 17 and 22 each make a pair of rows: the figure as count and value in one subclass, and
    // twice the figure as a count in the next. For code 17, 4 in 1970 gives 4|4 in subclass 18 and
    // 8 in 19; for code 22, 2 in 1980 gives 2|2 in 16 and 4 in 17.
    EXPECT_EQ(bestand(), (QStringList{"10:3/0/0/1970=|3", "10:3/0/0/1980=|7", "12:1/16/0/1980=2|2",
                                      "12:1/17/0/1980=4|", "12:1/18/0/1970=4|4", "12:1/18/0/1980=1|1",
                                      "12:1/19/0/1970=8|", "12:1/19/0/1980=2|"}));
    // Importing again replaces the inventory of the year.
    ASSERT_TRUE(importiere(std::string(kKopf) + "13;NS-Kabel;;;5;;\n"));
    // The rows of codes 17 and 22 are gone although the new file does not mention them: replacing
    // goes by year, not by code.
    EXPECT_EQ(bestand(), (QStringList{"10:3/0/0/1970=|5", "10:3/0/0/1980=|7"}));
}

TEST_P(MengenCsv, BetreiberQZT)
{
    orvesta::test::CLogMitschnitt log;
    ASSERT_TRUE(importiere(std::string(kKopf) + "9;Kabel;;;1;2;3\n30;Kabel neu;;;5;;\n", "QZT"));
    // For this operator the typ1 of code 9 depends on the construction year: 1970 and 1980 go to
    // 5, 1990 goes to 3.
    EXPECT_EQ(bestand(), (QStringList{"11:3/0/3/1990=|3", "11:3/0/5/1970=|1", "11:3/0/5/1980=|2"}));
    // An unassigned code costs only its own row; the import still returns true.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Zeile 4: Code 30 'Kabel neu' nicht zugeordnet")).size() == 1)
        << log.zeilen.join('\n').toStdString();
    ASSERT_TRUE(importiere(std::string(kKopf) + "30;Kabel neu;;;5;;\n", "ANDERE"));
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT typ1 FROM %1 WHERE evunr='ANDERE'").arg(fdb->tabelle()))[0][0], "5");
}

TEST_P(MengenCsv, FehlerJeZeileUndNichtsHalbGeschrieben)
{
    ASSERT_TRUE(importiere(std::string(kKopf) + "13;NS-Kabel;;;3;;\n"));
    orvesta::test::CLogMitschnitt log;
    // Line 4 too short (skipped), line 5 shorter than the last data column:
    // the import ends and nothing of it stays.
    EXPECT_FALSE(importiere(std::string(kKopf) + "13;NS-Kabel;;;9;;\n1;2\n12;Freileitung;;;1;2\n"));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Zeile 4: Zeile falsch aufgebaut")).size(), 1)
        << log.zeilen.join('\n').toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Zeile 5: Fehler beim Import")).size(), 1);
    EXPECT_EQ(bestand(), (QStringList{"10:3/0/0/1970=|3"}));
}

TEST_P(MengenCsv, UeberlangeZeileBrichtAb)
{
    ASSERT_TRUE(importiere(std::string(kKopf) + "13;NS-Kabel;;;3;;\n"));
    orvesta::test::CLogMitschnitt log;
    // 2 << 20 makes a name field of 2,097,152 characters. The valid row before it must not stay
    // either.
    EXPECT_FALSE(importiere(std::string(kKopf) + "13;NS-Kabel;;;9;;\n13;" + std::string(2 << 20, 'x') + "\n"));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Zeile zu lang")).size(), 1) << log.zeilen.join('\n').toStdString();
    EXPECT_EQ(bestand(), (QStringList{"10:3/0/0/1970=|3"}));
}

TEST_P(MengenCsv, OhneJahreskopfWirdNichtsGeloescht)
{
    ASSERT_TRUE(importiere(std::string(kKopf) + "13;NS-Kabel;;;3;;\n"));
    orvesta::test::CLogMitschnitt log;
    // None of the three lines passes as a header: the first has 0 for a year, the second has text
    // in the fifth field although 1990 follows, the third begins with "!".
    EXPECT_FALSE(importiere("a;b;c;d;0\na;b;c;d;x;1990\n! 1;2;3;4;1990\n"));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Das Erfassungsjahr konnte nicht ermittelt werden!")).size(), 1);
    EXPECT_EQ(bestand().size(), 1);
    EXPECT_FALSE(importiere("", "E1"));
}

TEST_P(MengenCsv, EndeDerDatenUndUeberleseneNummern)
{
    // Fields 8 and 9 of the header are no years; "!" after the header is
    // data and ends the import; numbers 10, 11, ... are passed over.
    ASSERT_TRUE(importiere("x;y;z;w;1970;1980;1990;Summe;2000\n10;Reserve;;;1;1;1;1;1\n13;NS;;;1;2;3;4;5\n!13;NS;;;1\n13;NS;;;9\n"));
    // The 4 and 5 of code 13 have no year to go to. The last row stands behind the "!13" line and
    // is not read, or its 9 would show up for 1970.
    EXPECT_EQ(bestand(), (QStringList{"10:3/0/0/1970=|1", "10:3/0/0/1980=|2", "10:3/0/0/1990=|3"}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MengenCsv,
                         ::testing::Values(CMengeTestDatenbank::SQLite, CMengeTestDatenbank::MariaDB),
                         orvesta::test::menge_art_name);

TEST(MengenCsvZeilen, JahreskopfUndWerte)
{
    const CFeldtrennerWechsel trenner(';');
    CQIOZeileExcel z;
    z.lese_zeile(CQString("a;b;c;d;1970;1980;1990;x;2000"), true);
    // Years are taken from the fifth field up to the first that is none, so "x" cuts off 2000.
    // With only four fields the list is empty.
    EXPECT_EQ(lies_mengen_jahreskopf(z), (std::vector<uint32_t>{1970, 1980, 1990}));
    z.lese_zeile(CQString("a;b;c;d"), true);
    EXPECT_TRUE(lies_mengen_jahreskopf(z).empty());
    EXPECT_EQ(lies_mengen_wert(CQString(" 12,5 ")), 12.5);
    // Unreadable text gives an unset optional and not 0.
    EXPECT_FALSE(lies_mengen_wert(CQString("")).has_value());
    EXPECT_FALSE(lies_mengen_wert(CQString("zwölf")).has_value());
    EXPECT_EQ(gib_mengen_zuordnung(14, CQString("X")).art, SMengenZuordnung::ueberlesen);
    EXPECT_EQ(gib_mengen_zuordnung(31, CQString("X")).art, SMengenZuordnung::nicht_zugeordnet);
}

TEST(MengenCsvZeilen, TrennzeichenKommtZurueck)
{
    // A tab differs from the separator set in the block, so a missing restore would show.
    CQIOZeileExcel::setze_trennzeichen('\t');
    {
        const CFeldtrennerWechsel trenner(';');
        EXPECT_EQ(CQIOZeileExcel::gib_trennzeichen(), ';');
    }
    EXPECT_EQ(CQIOZeileExcel::gib_trennzeichen(), '\t');
    // The separator is static, so this value stays in force for later tests.
    CQIOZeileExcel::setze_trennzeichen(';');
}
