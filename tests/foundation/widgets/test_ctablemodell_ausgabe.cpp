/*
 * Checks what a CTableModell writes to the outside: HTML rows, CSV text and files, Excel cells, a
 * text dump and a CTable widget. In most tests fuelle supplies the same three columns, and the
 * output is then compared piece by piece. CSV and Excel output also depend on global settings,
 * which a test sets before it writes. Excel cells go to CExcelAufzeichnung, which registers itself
 * as the output and records them by row and column, so it has to exist while schreibeExcel runs.
 */
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/excelausgabe.h"

#include "tests/foundation/widgets/tabellenhilfen.h"
#include "tests/support/testhilfen.h"

#include <QHeaderView>
#include <QLocale>
#include <QString>
#include <QTextStream>
#include <QVariant>

#include <map>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_datei;

namespace {

class TabellenAusgabe : public ImTempVerzeichnis {
protected:
    // The tests overwrite these four global settings, so each has a CWertMerker here. As fixture
    // members they live exactly as long as one test.
    CWertMerker<CQStringSteuer> ftrenner{gib_sv_csv_separator()};
    CWertMerker<CVariableSteuer<EBool>> fpunkt{gib_sv_csv_dezimalpunkt()};
    CWertMerker<CVariableSteuer<EBool>> fumbruch{gib_sv_excel_zeilenumbruch()};
    CWertMerker<CVariableSteuer<EBool>> fkonf{gib_sv_excel_konf()};
};

// Columns text, number (2 decimals), text; rows as given.
void fuelle(CTableModell& modell, const std::vector<std::vector<QString>>& zeilen)
{
    modell.setzeAnzahlSpalten(3);
    modell.setzeAnzahlReihen(static_cast<int>(zeilen.size()));
    modell.setTyp(0, estring);
    modell.setTyp(1, edouble);
    modell.setTyp(2, estring);
    modell.setHorizontalLabel(0, CQString("Name"), CQString("Tipp 0"));
    modell.setHorizontalLabel(1, CQString("Wert"), CQString());
    modell.setHorizontalLabel(2, CQString("Bemerkung"), CQString());
    for (size_t r = 0; r < zeilen.size(); ++r) {
        const int i = static_cast<int>(r);
        modell.setText(i, 0, CQString(zeilen[r][0]));
        // An empty string leaves the number unset, which makes the cell a missing value instead of
        // 0. Each row must supply three strings, since the indexes are not checked.
        if (!zeilen[r][1].isEmpty())
            modell.setWert(i, 1, zeilen[r][1].toDouble(), 'f', 2);
        modell.setText(i, 2, CQString(zeilen[r][2]));
    }
}

// Returns the CSV text under the current separator and decimal settings, unlike speichereCsv,
// which uses its own.
QString csv(const CTableModell& modell)
{
    QString text;
    QTextStream strom(&text);
    modell.schreibeCsv(strom);
    strom.flush();
    return text;
}

// Records what the Excel output writes, cell by cell.
class CExcelAufzeichnung : public CExcelAusgabe {
public:
    struct Zelle {
        std::string art;
        QVariant wert;
        int stellen = -1;
    };

    // The constructor puts this object in place as the global output and the destructor takes it
    // out again, so only one recorder can be active at a time and none outlives its test.
    CExcelAufzeichnung() { setze_excel_ausgabe(this); }
    ~CExcelAufzeichnung() override { setze_excel_ausgabe(nullptr); }

    bool schreibe_zelle(CQExcel&, int zeile, int spalte, const CQString& text) override
    {
        zellen[{zeile, spalte}] = {"text", QVariant(QString(text)), -1};
        return true;
    }
    bool schreibe_zahl(CQExcel&, int zeile, int spalte, double zahl, int stellen) override
    {
        zellen[{zeile, spalte}] = {"zahl", QVariant(zahl), stellen};
        return true;
    }
    bool schreibe_wert(CQExcel&, int zeile, int spalte, const QVariant& wert) override
    {
        zellen[{zeile, spalte}] = {"wert", wert, -1};
        // Only this method can report a failure, so setting ergebnis to false affects just the
        // cells that arrive as a QVariant.
        return ergebnis;
    }

    std::map<std::pair<int, int>, Zelle> zellen;
    bool ergebnis = true;
};

std::pair<int, int> pos(int zeile, int spalte)
{
    return {zeile, spalte};
}

// The facade object itself is never touched by the model.
CQExcel& excel_attrappe()
{
    static char speicher[16];
    return *reinterpret_cast<CQExcel*>(speicher);
}

}  // namespace

// The first argument asks for alternating colours, the second for a sum row and the third for CSS
// classes instead of inline styles. Colour code 3 thus becomes srot or #FFD3D3, while code 9 adds
// no attribute. Markup characters are escaped and an empty cell becomes a non-breaking space. A
// model without columns gives no output, but one with columns and no rows still gives its header.
TEST_F(TabellenAusgabe, HtmlZeilenMitFarbcodesUndMaskierung)
{
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"<b>A&B</b>", "12.5", ""}});
    modell.setFarb(0, 0, 3);
    modell.setFarb(0, 2, 9);

    EXPECT_EQ(modell.gibHtmlZeilen(false, false, true).toStdString(),
              "<tr><th>Name</th><th>Wert</th><th>Bemerkung</th></tr>\n"
              "<tr><td class=\"srot\">&lt;b&gt;A&amp;B&lt;/b&gt;</td><td>12,50</td><td>&nbsp;</td></tr>\n");
    EXPECT_EQ(modell.gibHtmlZeilen(false, false, false).toStdString(),
              "<tr><th>Name</th><th>Wert</th><th>Bemerkung</th></tr>\n"
              "<tr><td style=\"background-color:#FFD3D3\">&lt;b&gt;A&amp;B&lt;/b&gt;</td>"
              "<td>12,50</td><td>&nbsp;</td></tr>\n");

    CTableModell leer(nullptr, CQString());
    EXPECT_EQ(leer.gibHtmlZeilen(true, true, true).toStdString(), "");
    leer.setzeAnzahlSpalten(1);
    leer.setzeAnzahlReihen(0);
    EXPECT_EQ(leer.gibHtmlZeilen(true, true, true).toStdString(), "<tr><th></th></tr>\n");
}

TEST_F(TabellenAusgabe, HtmlWechselfarbenMitSummenzeile)
{
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"a", "1", "x"}, {"b", "2", "y"}, {"c", "3", "z"}});
    const QString html = modell.gibHtmlZeilen(true, true, true);
    const QStringList zeilen = html.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4);
    // Index 0 is the header. The last row is styled as the sum row instead of continuing the
    // alternation, whereas without a sum row the third data row returns to the first colour. A
    // table with a single data row gets no colours at all.
    EXPECT_EQ(zeilen[1].count("<td class=\"col1\">"), 3);
    EXPECT_EQ(zeilen[2].count("<td class=\"col2\">"), 3);
    EXPECT_EQ(zeilen[3].count("<td class=\"cols\">"), 3);

    const QString inline_farben = modell.gibHtmlZeilen(true, false, false);
    EXPECT_TRUE(inline_farben.contains("<td style=\"background-color:#FFFFE0\">a</td>"));
    EXPECT_TRUE(inline_farben.contains("<td style=\"background-color:#E4EEFF\">b</td>"));
    EXPECT_TRUE(inline_farben.contains("<td style=\"background-color:#FFFFE0\">c</td>"));

    CTableModell eine(nullptr, CQString());
    fuelle(eine, {{"a", "1", "x"}});
    EXPECT_EQ(eine.gibHtmlZeilen(true, true, true).toStdString(),
              "<tr><th>Name</th><th>Wert</th><th>Bemerkung</th></tr>\n"
              "<tr><td>a</td><td>1,00</td><td>x</td></tr>\n");
}

TEST_F(TabellenAusgabe, CsvZeilenErsetzenUndQuoten)
{
    gib_sv_csv_separator().setze_qwert(CQString(";"));
    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"a;b", "12.5", "Zeile1\nZeile2"}, {"sagt \"ja\"", "", "\r"}});
    modell.setHorizontalLabel(2, CQString("Bem;er\nkung\r"), CQString());
    // In text cells the separator becomes an underscore and a line break a space, while a header
    // keeps its separator and is quoted. Quotation marks are doubled inside a quoted field, and
    // the missing number leaves its field empty.
    EXPECT_EQ(csv(modell).toStdString(),
              "Name;Wert;\"Bem;er kung\"\n"
              "a_b;12.50;Zeile1 Zeile2\n"
              "\"sagt \"\"ja\"\"\";; \n");

    // Decimal comma and separator are now the same character. The number is quoted to stay in one
    // field, while the text y,z still has its comma replaced.
    gib_sv_csv_dezimalpunkt().setze_wert(E_NEIN);
    gib_sv_csv_separator().setze_qwert(CQString(","));
    CTableModell zahl(nullptr, CQString());
    fuelle(zahl, {{"x", "12.5", "y,z"}});
    EXPECT_EQ(csv(zahl).toStdString(), "Name,Wert,Bemerkung\nx,\"12,50\",y_z\n");
}

// Text cells a spreadsheet would read as a formula open as text; numbers
// (a negative value included) and a lone sign stay as they are.
TEST_F(TabellenAusgabe, CsvFormelanfaengeInTextzellenEntschaerft)
{
    gib_sv_csv_separator().setze_qwert(CQString(";"));
    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    CTableModell modell(nullptr, CQString());
    // The rules combine: -x;y gets both the leading apostrophe and the underscore. In a=b the sign
    // is not at the start, so nothing changes.
    fuelle(modell, {{"=SUMME(A1)", "-3", "+49 30"}, {"@cmd", "", "-"}, {"-x;y", "", "a=b"}});
    EXPECT_EQ(csv(modell).toStdString(),
              "Name;Wert;Bemerkung\n"
              "'=SUMME(A1);-3.00;'+49 30\n"
              "'@cmd;;-\n"
              "'-x_y;;a=b\n");
}

TEST_F(TabellenAusgabe, CsvOhneSpalten)
{
    CTableModell modell(nullptr, CQString());
    modell.setzeAnzahlSpalten(0);
    modell.setzeAnzahlReihen(2);
    // The header and the two rows each still write their line end, which makes three.
    EXPECT_EQ(csv(modell).toStdString(), "\n\n\n");
}

// The file ignores the global settings: it starts with a UTF-8 byte order mark, separates by
// semicolon and takes the decimal sign from the system locale. That is why c|d stays whole
// although the setting is a bar. An empty return value means success; otherwise it is the error
// text.
TEST_F(TabellenAusgabe, CsvDateiLaesstEinstellungenUnveraendert)
{
    gib_sv_csv_separator().setze_qwert(CQString("|"));
    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"ä;b", "12.5", "c|d"}});

    const std::string pfad = fverz.pfad("aus.csv");
    EXPECT_EQ(modell.speichereCsv(CQString(pfad)).toStdString(), "");
    const std::string wert = QLocale::system().decimalPoint() == '.' ? "12.50" : "12,50";
    EXPECT_EQ(lese_datei(pfad), "\xEF\xBB\xBFName;Wert;Bemerkung\n\xC3\xA4_b;" + wert + ";c|d\n");
    EXPECT_EQ(gib_sv_csv_separator().gib_qwert().toStdString(), "|");
    EXPECT_EQ(gib_sv_csv_dezimalpunkt().gib_wert(), E_JA);

    const std::string falsch = fverz.pfad("fehlt/aus.csv");
    EXPECT_EQ(modell.speichereCsv(CQString(falsch)).toStdString(),
              "Die Datei<br />'" + falsch + "'<br />kann nicht angelegt werden!");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(falsch)));
}

TEST_F(TabellenAusgabe, ExcelOhneAusgabeSchlaegtFehl)
{
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"a", "1", "b"}});
    // No recorder is registered here, so there is nothing to write to and the call returns false.
    EXPECT_FALSE(modell.schreibeExcel(excel_attrappe(), false, 1));
}

TEST_F(TabellenAusgabe, ExcelNormaleAnordnung)
{
    CExcelAufzeichnung excel;
    gib_sv_excel_konf().setze_wert(E_JA);
    gib_sv_excel_zeilenumbruch().setze_wert(E_JA);
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"a\r\nb\r\nc", "12.5", "x"}, {"", "", "y"}});
    modell.setHorizontalLabel(0, CQString("Na\nme"), CQString());
    // The header goes to row 3 and the columns count from 1. With line breaks enabled, a cell of
    // three lines takes three rows, so the next model row starts at 7. An empty text is written as
    // a single space.
    EXPECT_TRUE(modell.schreibeExcel(excel_attrappe(), false, 3));

    auto& z = excel.zellen;
    EXPECT_EQ(z.at(pos(3, 1)).art, "text");
    EXPECT_EQ(z.at(pos(3, 1)).wert.toString().toStdString(), "Na me");
    // Row 4: three lines of column 0 in rows 4 to 6; the later cells of that
    // model row land in the row of the last line.
    EXPECT_EQ(z.at(pos(4, 1)).wert.toString().toStdString(), "a");
    EXPECT_EQ(z.at(pos(5, 1)).wert.toString().toStdString(), "b");
    EXPECT_EQ(z.at(pos(6, 1)).wert.toString().toStdString(), "c");
    EXPECT_EQ(z.at(pos(6, 2)).art, "zahl");
    EXPECT_EQ(z.at(pos(6, 2)).wert.toDouble(), 12.5);
    EXPECT_EQ(z.at(pos(6, 2)).stellen, 0);
    EXPECT_EQ(z.at(pos(6, 3)).wert.toString().toStdString(), "x");
    EXPECT_EQ(z.at(pos(7, 1)).art, "text");
    EXPECT_EQ(z.at(pos(7, 1)).wert.toString().toStdString(), " ");
    EXPECT_EQ(z.at(pos(7, 3)).wert.toString().toStdString(), "y");

    // The same layout now fails, so at least one of its cells passes through schreibe_wert and its
    // result is not lost.
    excel.ergebnis = false;
    EXPECT_FALSE(modell.schreibeExcel(excel_attrappe(), false, 3));
}

// Transposed, the headers run down column 1 from the start row and each model row becomes a column
// from 2 on. Of the 300 rows 255 are written, so the last column is 256 and the total is 3 headers
// plus 255 times 3 cells. The call still returns true. With the conversion setting at E_NEIN,
// numbers arrive as text.
TEST_F(TabellenAusgabe, ExcelTransponiertHoechstens255Reihen)
{
    CExcelAufzeichnung excel;
    gib_sv_excel_konf().setze_wert(E_NEIN);
    CTableModell modell(nullptr, CQString());
    std::vector<std::vector<QString>> zeilen(300, {"n", "1.5", ""});
    fuelle(modell, zeilen);
    EXPECT_TRUE(modell.schreibeExcel(excel_attrappe(), true, 2));
    EXPECT_EQ(excel.zellen.at(pos(2, 1)).wert.toString().toStdString(), "Name");
    EXPECT_EQ(excel.zellen.at(pos(4, 1)).wert.toString().toStdString(), "Bemerkung");
    EXPECT_EQ(excel.zellen.at(pos(3, 2)).art, "text");
    EXPECT_EQ(excel.zellen.at(pos(3, 2)).wert.toString().toStdString(), "1,50");
    EXPECT_EQ(excel.zellen.at(pos(4, 256)).wert.toString().toStdString(), "");
    int hoechste = 0;
    for (const auto& eintrag : excel.zellen)
        hoechste = std::max(hoechste, eintrag.first.second);
    EXPECT_EQ(hoechste, 256);
    EXPECT_EQ(excel.zellen.size(), 3u + 255u * 3u);
}

TEST_F(TabellenAusgabe, Dump)
{
    CTableModell modell(nullptr, CQString());
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(1);
    modell.setTyp(0, eint);
    modell.setTyp(1, 9);
    modell.setHorizontalLabel(0, CQString("A"), CQString("t"));
    modell.setzeEinheit(1, CQString("km"));
    modell.setWert(0, 0, 4, 'f', 0);
    QString text;
    QTextStream strom(&text);
    modell.ausgeben(strom);
    // After the counts come the labels with their index, then one line with first the tooltips and
    // then the units, then the type names. An unknown type such as 9 prints as eunbekannt. The
    // last line is the row index followed by its cells.
    EXPECT_EQ(text.toStdString(),
              "Anz. Reihen:1\nAnz. Spalte:2\n0 A;\n1 ;\nt;;;km;\neint;eunbekannt;\n0;4;;\n");
}

TEST_F(TabellenAusgabe, ZeigeInTabelle)
{
    CTableModell modell(nullptr, CQString());
    fuelle(modell, {{"b", "2", ""}, {"a", "1", ""}});
    modell.setFarb(1, 0, 4);
    modell.sortColumn(0, true);

    CTable tabelle;
    // The table receives the sorted order: the row with a comes first and brings its colour code 4
    // along. The header's sort arrow follows the model's last sort.
    modell.zeigeInTabelle(tabelle);
    ASSERT_EQ(tabelle.rowCount(), 2);
    ASSERT_EQ(tabelle.columnCount(), 3);
    EXPECT_EQ(tabelle.horizontalHeaderItem(1)->text().toStdString(), "Wert");
    EXPECT_EQ(tabelle.horizontalHeaderItem(0)->toolTip().toStdString(), "Tipp 0");
    EXPECT_EQ(tabelle.gib_zellen_text(0, 0).toStdString(), "a");
    EXPECT_EQ(tabelle.gib_zellen_text(1, 1).toStdString(), "2.00");
    auto* zelle = dynamic_cast<CTableItem*>(tabelle.item(0, 0));
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->ffarbcode, 4);
    EXPECT_TRUE(tabelle.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(tabelle.horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_TRUE(tabelle.ist_aufsteigend());

    CTable wechsel;
    wechsel.setze_wechselfarben(true);
    modell.zeigeInTabelle(wechsel);
    // With alternating colours switched on in the table, the model's colour code 4 is not carried
    // over.
    EXPECT_EQ(dynamic_cast<CTableItem*>(wechsel.item(0, 0))->ffarbcode, -1);
}
