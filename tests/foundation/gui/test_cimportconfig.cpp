#include "foundation/gui/cimportconfig.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::schreibe_datei;

namespace {
// Collects the lines that reach it.
class Sammler : public CQLogBase {
public:
    std::vector<std::pair<QString, int>> zeilen;
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        zeilen.emplace_back(text, level);
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool versteht_html() const override { return true; }
    int fehler() const
    {
        int n = 0;
        for (const auto& z : zeilen) n += z.second == 2;
        return n;
    }
};
}  // namespace

class ImportConfigTest : public ImTempVerzeichnis {
protected:
    std::unique_ptr<CImportConfig> lies(const std::string& beschreibung, const std::string& daten,
                                        const std::string& datenname = "daten.csv")
    {
        schreibe_datei(fverz.pfad("import.inf"), beschreibung);
        schreibe_datei(fverz.pfad(datenname), daten);
        return std::make_unique<CImportConfig>(CQString(fverz.qpfad("import.inf")),
                                               CQString(fverz.qpfad(QString::fromStdString(datenname))),
                                               &log);
    }
    Sammler log;
};

TEST_F(ImportConfigTest, ExcelErkennungNachEndung)
{
    struct Fall {
        const char* name;
        bool excel;
    };
    const Fall faelle[] = {
        {"Bericht.XLSX", true}, {"daten.xls", true}, {"daten.xlsm", false}, {"daten.txt", false}};
    for (const Fall& f : faelle) {
        auto ic = lies("Nr;edbs_nummer\n", "Nr\n", f.name);
        EXPECT_EQ(ic->ist_excel(), f.excel) << f.name;
    }
}

TEST_F(ImportConfigTest, Kopfzeile)
{
    struct Fall {
        const char* beschreibung;
        int kopfzeile;
    };
    const Fall faelle[] = {{"Nr;edbs_nummer\n", 1},
                           {"Spaltenbeschreibung in Zeile;3\nNr;edbs_nummer\n", 3},
                           {"Nr;edbs_nummer\nSpaltenbeschreibung in Zeile;3\n", 1},
                           {"! Kommentar\nSpaltenbeschreibung in Zeile;x\n", 1}};
    for (const Fall& f : faelle) {
        auto ic = lies(f.beschreibung, "Nr\n1\n");
        EXPECT_EQ(ic->gib_kopfzeile(), f.kopfzeile) << f.beschreibung;
    }
}

TEST_F(ImportConfigTest, WerteNachArtUndKopfzeile3)
{
    auto ic = lies("Spaltenbeschreibung in Zeile;3\nNr;edbs_nummer !alt\nBeginn;edbs_beginn;Datum\n"
                   "Tag;edbs_tag;7\nA;\nnureins\n",
                   "Titel\n\nA;B;Beginn;Nr;Tag\nx;y;01.02.2024;  42 ;t\n!a;;;;\n");
    EXPECT_TRUE(ic->ist_feld_vorhanden("edbs_nummer"));
    EXPECT_TRUE(ic->ist_feld_vorhanden("edbs_beginn"));
    EXPECT_FALSE(ic->ist_feld_vorhanden("leer"));
    EXPECT_EQ(ic->gib_spalten().size(), 3u);
    ic->lese_zeile(4);
    EXPECT_EQ(ic->gib_wert("edbs_nummer", ""), QStringLiteral("42"));
    EXPECT_TRUE(ic->gib_wert("edbs_beginn", "").isEmpty());
    EXPECT_EQ(ic->gib_wert("edbs_beginn", "Datum"), QStringLiteral("01.02.2024"));
    EXPECT_EQ(ic->gib_datum(ic->gib_wert("edbs_beginn", "Datum")), QDate(2024, 2, 1));
    EXPECT_EQ(ic->gib_wert("edbs_tag", "7"), QStringLiteral("t"));
    // A line starting with "!" is data; empty fields store nothing.
    ic->lese_zeile(5);
    EXPECT_TRUE(ic->gib_zeilenwerte().empty());
    ic->lese_zeile(6);
    EXPECT_TRUE(ic->gib_zeilenwerte().empty());
    EXPECT_EQ(log.fehler(), 0);
}

TEST_F(ImportConfigTest, KurzeZeileUndLeereFelder)
{
    auto ic = lies("A;fa\nB;fb\nC;fc\n", "A;B;C\na;;c\nnur\n");
    ic->lese_zeile(2);
    const auto werte = ic->gib_zeilenwerte();
    EXPECT_EQ(werte.size(), 2u);
    EXPECT_EQ(ic->gib_wert("fc", ""), QStringLiteral("c"));
    EXPECT_EQ(werte.count({CQString("fb"), CQString()}), 0u);
    ic->lese_zeile(3);
    EXPECT_EQ(ic->gib_zeilenwerte().size(), 1u);
    EXPECT_EQ(ic->gib_wert("fa", ""), QStringLiteral("nur"));
}

TEST_F(ImportConfigTest, MappingNebenDerBeschreibung)
{
    schreibe_datei(fverz.pfad("ursachen.txt"), "K;Kabel\n! alt\nF;Frei;zuviel\nK ; Kabel2\n");
    auto ic = lies("Ursache;edbs_ursache;ursachen.txt\n", "Ursache\nK\nX\nF\n");
    ic->lese_zeile(2);
    EXPECT_EQ(ic->gib_wert("edbs_ursache", ""), QStringLiteral("Kabel2"));
    ic->lese_zeile(3);
    ASSERT_EQ(ic->gib_zeilenwerte().size(), 1u);
    EXPECT_TRUE(ic->gib_wert("edbs_ursache", "").isEmpty());
    ic->lese_zeile(4);
    EXPECT_TRUE(ic->gib_wert("edbs_ursache", "").isEmpty());
}

TEST_F(ImportConfigTest, MappingAusDemSystemordnerUndNieAusserhalb)
{
    QDir(fverz.qpfad()).mkpath("root/support");
    QDir(fverz.qpfad()).mkpath("root/system");
    setze_orvesta_root(fverz.qpfad("root"));
    schreibe_datei(fverz.pfad("root/system/ursachen.txt"), "K;Kabel\n");
    schreibe_datei(fverz.pfad("geheim.txt"), "K;Geheim\n");
    QDir(fverz.qpfad()).mkpath("unter");
    schreibe_datei(fverz.pfad("unter/import.inf"), "Ursache;u;ursachen.txt\nUrsache;v;../geheim.txt\n");
    schreibe_datei(fverz.pfad("daten.csv"), "Ursache\nK\n");
    CImportConfig ic(CQString(fverz.qpfad("unter/import.inf")), CQString(fverz.qpfad("daten.csv")),
                     &log);
    ic.lese_zeile(2);
    EXPECT_EQ(ic.gib_wert("u", ""), QStringLiteral("Kabel"));
    // "../geheim.txt" is looked up by its base name only (not found there).
    EXPECT_TRUE(ic.gib_wert("v", "").isEmpty());
    setze_orvesta_root(QString());
}

TEST_F(ImportConfigTest, FehlendeSpaltenWerdenGemeldet)
{
    auto ic = lies("A;fa\nNr;nummer\nB;fb\n", "Nr\n5\n");
    EXPECT_EQ(ic->gib_fehlertext(),
              QStringLiteral("Spalte(n) nicht vorhanden in Excel/CSV:Spalte 'A'Spalte 'B'"));
    EXPECT_EQ(log.fehler(), 3);
    ic->lese_zeile(2);
    EXPECT_EQ(ic->gib_wert("nummer", ""), QStringLiteral("5"));
}

TEST_F(ImportConfigTest, Utf8BomUndEndeDerDatei)
{
    auto ic = lies("Straße;strasse\n", "\xEF\xBB\xBFStraße\nMühlweg\n");
    ic->lese_zeile(2);
    EXPECT_EQ(ic->gib_wert("strasse", ""), QStringLiteral("Mühlweg"));
    ic->lese_zeile(3);
    EXPECT_TRUE(ic->gib_zeilenwerte().empty());
}

TEST_F(ImportConfigTest, KopfzeileHinterDemDateiendeBlockiertNicht)
{
    auto ic = lies("Spaltenbeschreibung in Zeile;9\nNr;nummer\n", "Nr\n1\n");
    EXPECT_FALSE(ic->ist_feld_vorhanden("nummer"));
    ic->lese_zeile(10);
    EXPECT_TRUE(ic->gib_zeilenwerte().empty());
}

TEST_F(ImportConfigTest, FehlendeDateien)
{
    CImportConfig ohne(CQString(fverz.qpfad("fehlt.inf")), CQString(fverz.qpfad("d.csv")), &log);
    EXPECT_TRUE(ohne.gib_spalten().empty());
    ohne.lese_zeile(2);
    EXPECT_TRUE(ohne.gib_zeilenwerte().empty());
    schreibe_datei(fverz.pfad("import.inf"), "Nr;nummer\n");
    CImportConfig ohne_daten(CQString(fverz.qpfad("import.inf")), CQString(fverz.qpfad("d.csv")),
                             &log);
    EXPECT_TRUE(ohne_daten.gib_fehlertext().startsWith("Fehler beim Öffnen der Datei"));
    EXPECT_TRUE(ohne_daten.gib_spalten().empty());
}

TEST_F(ImportConfigTest, Bezeichner)
{
    const auto fehlt = CImportConfig::gib_bezeichner(CQString(fverz.qpfad("x.inf")), "edbs_nummer");
    EXPECT_EQ(fehlt.first, 1);
    EXPECT_TRUE(fehlt.second.isEmpty());
    schreibe_datei(fverz.pfad("b.inf"), "Spaltenbeschreibung in Zeile;2\nNr;edbs_nummer\n");
    const auto b = CImportConfig::gib_bezeichner(CQString(fverz.qpfad("b.inf")), "edbs_nummer");
    EXPECT_EQ(b.first, 2);
    EXPECT_EQ(b.second, QStringLiteral("Nr"));
}

#include "foundation/shell/cqexcel.h"

TEST_F(ImportConfigTest, ExcelZeilenUndLeereZeile)
{
    const QString mappe = fverz.qpfad("daten.xlsx");
    {
        CQExcel excel(false, false, false);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(mappe), CQString("Tabelle1")));
        excel.setze_wert(1, 1, CQString("Nr"));
        excel.setze_wert(1, 2, CQString("Ort"));
        excel.setze_wert(2, 1, CQString(" 17 "));
        excel.setze_wert(2, 2, CQString("Bonn"));
        excel.setze_wert(3, 2, CQString("   "));
        ASSERT_TRUE(excel.speichern_unter(CQString(mappe)));
        excel.schliessen(true, true);
    }
    schreibe_datei(fverz.pfad("import.inf"), "Nr;nummer\nOrt;ort\n");
    CImportConfig ic(CQString(fverz.qpfad("import.inf")), CQString(mappe), &log);
    ASSERT_TRUE(ic.ist_excel());
    EXPECT_TRUE(ic.ist_feld_vorhanden("nummer"));
    EXPECT_TRUE(ic.ist_feld_vorhanden("ort"));
    ic.lese_zeile(2);
    EXPECT_EQ(ic.gib_wert("nummer", ""), QStringLiteral("17"));
    EXPECT_EQ(ic.gib_wert("ort", ""), QStringLiteral("Bonn"));
    // A cell of blanks stores an empty value: the row is not empty.
    ic.lese_zeile(3);
    EXPECT_EQ(ic.gib_zeilenwerte().size(), 1u);
    ic.lese_zeile(4);
    EXPECT_TRUE(ic.gib_zeilenwerte().empty());
    ic.schliessen();
    ic.lese_zeile(2);
    EXPECT_TRUE(ic.gib_zeilenwerte().empty());
}

TEST_F(ImportConfigTest, DatumAusTextOderTageszahl)
{
    auto ic = lies("Nr;edbs_nummer\n", "Nr\n1\n");
    struct Fall {
        const char* text;
        QDateTime erwartet;  // invalid: no date
        bool mit_zeit;       // gib_datumzeit asked as well
    };
    const Fall faelle[] = {
        // A workbook's day numbers count from 30 December 1899.
        {"45356", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), true},
        {"45356.75", QDateTime(QDate(2024, 3, 5), QTime(18, 0)), true},
        {"1", QDateTime(QDate(1899, 12, 31), QTime(0, 0)), true},
        {"2024-03-05T09:15:00", QDateTime(QDate(2024, 3, 5), QTime(9, 15)), true},
        {"05.03.24", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), false},
        {"-3", QDateTime(), true},
    };
    for (const Fall& f : faelle) {
        const CQString text(f.text);
        EXPECT_EQ(ic->gib_datum(text), f.erwartet.date()) << f.text;
        if (f.mit_zeit) {
            EXPECT_EQ(ic->gib_datumzeit(text), f.erwartet) << f.text;
        }
    }
}
