// Difference rows of the comparison workbook, written into the program's
// own workbooks and read back cell by cell.
#include "tests/zevav/bna/bna_testdaten.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnastoe.h"

#include "tests/support/logmitschnitt.h"

#include <QStringList>

#include <vector>

namespace {

using bna_test::zeit;

// The program's own back end whose writes fail while the sheet is locked.
class CGesperrteMappe : public CQExcelDatei {
public:
    CGesperrteMappe() : CQExcelDatei(true) {}
    // A function-local static, so every instance shares one lock: the factory hands the back end
    // to the workbook and the test keeps no pointer to it.
    static bool& gesperrt()
    {
        static bool g = false;
        return g;
    }
    // While locked, && stops before the base class, so the cell keeps its content and the caller
    // sees only false.
    bool setze_wert_var(int zeile, int spalte, const QVariant& wert) override
    {
        return !gesperrt() && CQExcelDatei::setze_wert_var(zeile, spalte, wert);
    }
    bool copy_paste(int zeile, int von, int bis, int ziel, bool einfuegen) override
    {
        return !gesperrt() && CQExcelDatei::copy_paste(zeile, von, bis, ziel, einfuegen);
    }
    // The lock text replaces the base class's error text; the locked test looks for it at the end
    // of the logged line.
    CQString gib_fehlertext() override { return gesperrt() ? CQString("Blatt geschützt") : CQExcelDatei::gib_fehlertext(); }
};

// Builds one record for the writers. The transformer figures come N first, then K, each with its
// product: for fr, 45 minutes * 2.5 = 112.5 and 45 * 1.25 = 56.25. Nothing ties the products to
// the duration, so a test can pass a free value such as 1234567.
CBNAStoe satz(int nummer, const char* ebene, const CZeitVDN& beginn, unsigned dauer, const char* anlass,
              const char* hg, unsigned kunden, double ntrafo, double nprodukt, double ktrafo, double kprodukt)
{
    CBNAStoe s(nullptr);
    s.flfdnr = nummer;
    s.fnetzebene = CQString(ebene);
    s.fbeginn = beginn;
    s.fdauer = dauer;
    // The same for each record; the written rows show it as "ungeplant".
    s.funterbrechungsart = CQString("U");
    s.fanlass = CQString(anlass);
    s.fhoehere_gewalt = CQString(hg);
    s.fkunden = kunden;
    s.fntrafo = ntrafo;
    s.fntrafo_produkt = nprodukt;
    s.fktrafo = ktrafo;
    s.fktrafo_produkt = kprodukt;
    return s;
}

// Joins cells into one string, so that a failed comparison shows the whole row. An empty cell
// leaves two bars side by side, which keeps the positions countable.
std::string verbunden(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

// Takes the expected cause text from the program's own lookup, so these tests check which cause
// lands in which cell, not its wording.
QString anlass(const char* code) { return gib_bna_anlass_text(CQString(code)); }

// Holds one open workbook and a pair of records for the same interruption. The tests set the
// numbering and template row globals, call a writer and read the cells back through the same
// workbook.
class BnaDiffzeilen : public bna_test::BnaTest {
protected:
    BnaDiffzeilen() : fexcel(false, false, false, 1) {}
    // The template row, the last number, the lock and the factory are global, so they are put back
    // here. A destructor also runs after a failed ASSERT, so no test passes its state on to the
    // next.
    ~BnaDiffzeilen() override
    {
        g_letzte_vorlagenzeile_abweichung = 0;
        g_letzte_vergebene_nummer = 0;
        CGesperrteMappe::gesperrt() = false;
        setze_excel_backend_fabrik(ExcelBackendFabrik());
    }

    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void neue_mappe(const char* blatt)
    {
        ASSERT_TRUE(fexcel.erzeuge_exceltabelle(CQString(fordner.filePath(QStringLiteral("diff.xlsx"))), CQString(blatt)));
    }
    // Columns von..bis of a row, joined by "|".
    std::string zeile(int z, int von, int bis)
    {
        // Both ends count: zeile(z, 2, 28) gives 27 fields. The cells come from the currently
        // selected sheet.
        QStringList l;
        for (int s = von; s <= bis; ++s) l << QString(fexcel.lese_zelle(z, s));
        return verbunden(l);
    }
    // Every cell of rows von..bis, columns 1..spalten, holds "x".
    void fuelle(int von, int bis, int spalten)
    {
        // The "x" tells a cell that a writer left alone from one that it wrote empty.
        for (int z = von; z <= bis; ++z)
            for (int s = 1; s <= spalten; ++s) fexcel.setze_wert(z, s, CQString("x"));
    }

    CQExcel fexcel;
    // Reported MS interruption with force majeure, and its changed current state.
    CBNAStoe fr = satz(5, "MS", zeit(2023, 3, 1, 10, 15), 45, "HG", "Sturm", 0, 2.5, 112.5, 1.25, 56.25);
    // Beside fr this number is not shown, the row takes fr's 5; without a reported record the
    // writer gives out the next free number. The cause is AE, so "Sturm" must not reach the force
    // majeure cell.
    CBNAStoe fc = satz(99999999, "MS", zeit(2023, 3, 1, 10, 20), 50, "AE", "Sturm", 0, 3, 150, 1.5, 75);
};

// Layout of the 2021 writer: column 2 running number, 3 to 14 the reported record, 15 a gap, 16 to
// 27 the current record, 28 the status.
TEST_F(BnaDiffzeilen, ZellenDer2021erZeile)
{
    neue_mappe("Anpassungen_VU_2023");
    // Numbering goes on from here, so the two rows without a reported record get 121 and 122.
    g_letzte_vergebene_nummer = 120;
    // Reported low voltage, now medium voltage: both blocks in the low-voltage layout.
    CBNAStoe r_ns = satz(7, "NS", zeit(2023, 5, 2, 8, 0, 5), 30, "ZW", "", 40, 0, 0, 40, 1234567);
    // The reported side decides the layout: although this record is MS, its 2 and 62 stay out, and
    // the row shows the 41 customers with the product 150.
    CBNAStoe c_ms = satz(99999999, "MS", CZeitVDN(), 31, "HG", "Blitz", 41, 2, 62, 1, 150);
    CBNAStoe neu = satz(99999999, "NS", zeit(2023, 6, 1, 0, 0), 10, "S", "Text", 3, 0, 0, 3, 150);

    // Index 1 lands in row 7, as the offset is 6 when none is passed. The current record comes
    // before the reported one in the argument list.
    diffausgabe_excel_2021(1, 2023, fexcel, &fc, &fr);
    diffausgabe_excel_2021(2, 2023, fexcel, &c_ms, &r_ns);
    diffausgabe_excel_2021(3, 2023, fexcel, nullptr, &fr);
    diffausgabe_excel_2021(4, 2023, fexcel, &neu, nullptr);
    // The same fc that stood beside fr in row 7 now counts as new, because the missing partner
    // alone makes a row "neu".
    diffausgabe_excel_2021(5, 2023, fexcel, &fc, nullptr);

    struct Fall {
        int zeile;
        QStringList zellen;  // columns 2..28
    };
    const QString hg = anlass("HG");
    // Doubles read back with six significant digits, hence 1.23457e+06 for 1234567.
    const Fall faelle[] = {
        {7, {"10.1", "5", "01.03.2023", "10:15:00", "45", "ungeplant", hg, "Sturm", "MS", "2.5", "112.5", "1.25",
             "56.25", "", "5", "01.03.2023", "10:20:00", "50", "ungeplant", anlass("AE"), "", "MS", "3", "150", "1.5",
             "75", ""}},
        // Unset begin: no date, midnight.
        {8, {"10.2", "7", "02.05.2023", "08:00:05", "30", "ungeplant", anlass("ZW"), "", "NS", "", "", "40",
             "1.23457e+06", "", "7", "", "00:00:00", "31", "ungeplant", hg, "Blitz", "MS", "", "", "41", "150", ""}},
        {9, {"10.3", "5", "01.03.2023", "10:15:00", "45", "ungeplant", hg, "Sturm", "MS", "2.5", "112.5", "1.25",
             "56.25", "", "", "", "", "", "", "", "", "", "", "", "", "", "eliminiert"}},
        {10, {"10.4", "", "", "", "", "", "", "", "", "", "", "", "", "", "121", "01.06.2023", "00:00:00", "10",
              "ungeplant", anlass("S"), "", "NS", "", "", "3", "150", "neu"}},
        {11, {"10.5", "", "", "", "", "", "", "", "", "", "", "", "", "", "122", "01.03.2023", "10:20:00", "50",
              "ungeplant", anlass("AE"), "", "MS", "3", "150", "1.5", "75", "neu"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zeile(f.zeile, 2, 28), verbunden(f.zellen)) << f.zeile;
    EXPECT_EQ(g_letzte_vergebene_nummer, 122);
    // The records are only read.
    EXPECT_EQ(fr.flfdnr, 5);
    // Its rows show 5 and 122, so a number given out goes into the cell and not back into the
    // record.
    EXPECT_EQ(fc.flfdnr, 99999999);
}

// Rows 7 to 51 play the template's formatted rows, so index 45 is the last to fit (45 + 6 = 51).
// Index 46 and 47 go below and must first copy the row above them.
TEST_F(BnaDiffzeilen, Vorlagenzeilen2023UndKopieDarueber)
{
    neue_mappe("Anpassungen_VU_2023");
    // The gap column O gets a format of its own, so that a copy which wrongly included it would
    // show up in row 52.
    fexcel.setze_bereich(CQString("B51:N51"), CQString(""), CQString("@"));
    fexcel.setze_bereich(CQString("O51:O51"), CQString(""), CQString("0.00"));
    fexcel.setze_bereich(CQString("P51:AB51"), CQString(""), CQString("@"));
    for (int z = 7; z <= 51; ++z) fexcel.setze_wert(z, 2, CQString(QStringLiteral("T%1").arg(z)));
    // Old content in the last formatted row, which a copy to row 52 could drag along.
    for (int s = 3; s <= 28; ++s) fexcel.setze_wert(51, s, CQString("alt"));
    g_letzte_vorlagenzeile_abweichung = 51;
    g_letzte_vergebene_nummer = 120;

    diffausgabe_excel_2021(1, 2023, fexcel, &fc, &fr);
    diffausgabe_excel_2021(45, 2023, fexcel, &fc, &fr);
    // Order matters from here: row 52 is copied from row 51 after fr was written there, and row 53
    // from the finished row 52.
    diffausgabe_excel_2021(46, 2023, fexcel, &fc, nullptr);
    diffausgabe_excel_2021(47, 2023, fexcel, nullptr, &fr);

    // Formatted rows keep their own running number.
    EXPECT_EQ(zeile(7, 2, 3), verbunden({"T7", "5"}));
    EXPECT_EQ(zeile(51, 2, 3), verbunden({"T51", "5"}));
    // No copying happens for index 1, and the row above the first one stays empty.
    EXPECT_EQ(QString(fexcel.lese_zelle(6, 2)), QString());
    // Row 52 takes row 51's format except the gap column, then its own cells;
    // the absent reported side does not keep the copied values.
    EXPECT_EQ(fexcel.lese_zahlenformat(52, 2).toString(), QStringLiteral("@"));
    EXPECT_EQ(fexcel.lese_zahlenformat(52, 27).toString(), QStringLiteral("@"));
    EXPECT_EQ(fexcel.lese_zahlenformat(52, 15).toString(), QStringLiteral("Standard"));
    // The gap cell is not written even in a row that gets both records.
    EXPECT_EQ(QString(fexcel.lese_zelle(51, 15)), QStringLiteral("alt"));
    EXPECT_EQ(QString(fexcel.lese_zelle(52, 15)), QString());
    EXPECT_EQ(zeile(52, 2, 16), verbunden({"10.46", "", "", "", "", "", "", "", "", "", "", "", "", "", "121"}));
    EXPECT_EQ(QString(fexcel.lese_zelle(52, 28)), QStringLiteral("neu"));
    // Row 53 copies row 52; the absent current side is emptied.
    EXPECT_EQ(zeile(53, 2, 4), verbunden({"10.47", "5", "01.03.2023"}));
    // Row 52 had a current record and "neu", so these cells would repeat them if the writer did
    // not clear and overwrite the copy.
    EXPECT_EQ(zeile(53, 16, 28), verbunden({"", "", "", "", "", "", "", "", "", "", "", "", "eliminiert"}));

    // What was written survives the file.
    ASSERT_TRUE(fexcel.abspeichen());
    // A second workbook object reads from the file, not from what the first still holds in memory.
    CQExcel wieder(false, false, false, 1);
    ASSERT_TRUE(wieder.oeffne_mappe(CQString(fordner.filePath(QStringLiteral("diff.xlsx"))), CQString()));
    ASSERT_TRUE(wieder.setze_blatt(CQString("Anpassungen_VU_2023")));
    EXPECT_EQ(QString(wieder.lese_zelle(52, 2)), QStringLiteral("10.46"));
    EXPECT_EQ(QString(wieder.lese_zelle(52, 16)), QStringLiteral("121"));
    EXPECT_EQ(QString(wieder.lese_zelle(53, 28)), QStringLiteral("eliminiert"));
}

// Checks column 2 for the three writers: the template's number stays in formatted rows, and a
// number is made up below them.
TEST_F(BnaDiffzeilen, LaufendeNummernDerVorlagen)
{
    neue_mappe("Blatt");
    enum Schreiber { S2021, S2018, S2013 };
    struct Fall {
        Schreiber schreiber;
        // The row is index + versatz, for example 46 + 6 = 52. A vorlagenzeile of 0 stands for a
        // sheet without formatted rows.
        int jahr, versatz, vorlagenzeile;
        unsigned index;
        int zeile;
        const char* nummer;  // column 2; "x": not written
    };
    // The 2021 writer's prefix follows the year (2023 gives 10, 2018 gives 5). For the 2018 writer
    // it depends on the offset too: 2017 gives 7 with offset 10 and 9 with offset 13. The 2013
    // writer numbers from row 60 on, whatever vorlagenzeile says.
    const Fall faelle[] = {
        {S2021, 2023, 6, 51, 46, 52, "10.46"}, {S2021, 2022, 6, 0, 1, 7, "9.1"},
        {S2021, 2022, 6, 0, 2, 8, "9.2"},      {S2021, 2018, 5, 0, 1, 6, "5.1"},
        {S2021, 2018, 5, 51, 46, 51, "x"},     {S2018, 2017, 10, 11, 1, 11, "x"},
        {S2018, 2017, 10, 11, 2, 12, "7.2"},   {S2018, 2016, 13, 23, 11, 24, "8.11"},
        {S2018, 2017, 13, 0, 1, 14, "9.1"},    {S2013, 0, 9, 0, 50, 59, "x"},
        {S2013, 0, 9, 51, 51, 60, "8.51"},     {S2013, 0, 9, 0, 52, 61, "8.52"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        // A fresh sheet for each case, so that formats and marks of the previous one cannot be
        // mistaken for output.
        const CQString blatt(QStringLiteral("B%1").arg(++n));
        ASSERT_TRUE(fexcel.neues_blatt(blatt));
        ASSERT_TRUE(fexcel.setze_blatt(blatt));
        fuelle(f.zeile, f.zeile, 2);
        // Marks the row above; if the format turns up in the written row, that row was copied.
        fexcel.setze_bereich(CQString(QStringLiteral("B%1:B%1").arg(f.zeile - 1)), CQString(""), CQString("@"));
        g_letzte_vorlagenzeile_abweichung = f.vorlagenzeile;
        switch (f.schreiber) {
        case S2021: diffausgabe_excel_2021(f.index, f.jahr, fexcel, &fc, &fr, f.versatz); break;
        case S2018: diffausgabe_excel_2018(f.index, f.jahr, fexcel, &fc, &fr, f.versatz); break;
        // Takes neither year nor offset; its rows always start at index + 9.
        case S2013: diffausgabe_excel_2013(f.index, fexcel, &fc, &fr); break;
        }
        EXPECT_EQ(QString(fexcel.lese_zelle(f.zeile, 2)), QString(f.nummer)) << f.zeile << " " << f.jahr;
        // The 2013 layout has the reported number one column further right.
        const int spalte = f.schreiber == S2013 ? 4 : 3;
        EXPECT_EQ(QString(fexcel.lese_zelle(f.zeile, spalte)), QStringLiteral("5")) << f.zeile;
        // Only rows beyond the formatted ones (K above 0) take the row above.
        const bool kopiert = f.schreiber != S2013 && f.vorlagenzeile > 0 && f.zeile > f.vorlagenzeile;
        EXPECT_EQ(fexcel.lese_zahlenformat(f.zeile, 2).toString(), kopiert ? QStringLiteral("@") : QStringLiteral("Standard"))
            << f.zeile << " " << f.jahr;
    }
}

// The 2018 writer puts the reported and the current value of each field side by side: numbers in 3
// and 4, dates in 5 and 6, up to the products in 25 and 26. Column 27 holds the status, and index
// 1 lands in row 14.
TEST_F(BnaDiffzeilen, ZellenDer2018erZeile)
{
    neue_mappe("VU_2017");
    g_letzte_vergebene_nummer = 3;
    CBNAStoe neu = satz(99999999, "NS", zeit(2017, 6, 1, 9, 30), 10, "HG", "Eis", 3, 0, 0, 3, 30);
    diffausgabe_excel_2018(1, 2017, fexcel, &fc, &fr);
    diffausgabe_excel_2018(2, 2017, fexcel, &neu, nullptr);
    const QString hg = anlass("HG");
    EXPECT_EQ(zeile(14, 2, 27), verbunden({"9.1", "5", "5", "01.03.2023", "01.03.2023", "10:15:00", "10:20:00",
                                             "45", "50", "ungeplant", "ungeplant", hg, anlass("AE"), "Sturm", "",
                                             "MS", "MS", "2.5", "3", "112.5", "150", "1.25", "1.5", "56.25", "75",
                                             ""}));
    EXPECT_EQ(zeile(15, 2, 27), verbunden({"9.2", "", "4", "", "01.06.2017", "", "09:30:00", "", "10", "",
                                             "ungeplant", "", hg, "", "Eis", "", "NS", "", "", "", "", "", "3", "",
                                             "30", "neu"}));
    EXPECT_EQ(g_letzte_vergebene_nummer, 4);
}

// The 2013 writer uses every second column: the number in 4, then reported and current values in
// turn from 6 to 44, and the status in 46. Filling all cells with "x" first shows which ones it
// skips.
TEST_F(BnaDiffzeilen, Zeilen2013)
{
    neue_mappe("4_Abweichungen_2013");
    fuelle(10, 16, 46);
    g_letzte_vergebene_nummer = 8;
    CBNAStoe r_ae = satz(3, "NS", zeit(2013, 2, 1, 7, 0), 20, "AE", "", 12, 0, 0, 12, 240);
    CBNAStoe c_hg = satz(99999999, "NS", zeit(2013, 2, 1, 7, 0), 21, "HG", "Blitz", 12, 0, 0, 12, 252);
    CBNAStoe r_hg = satz(4, "MS", zeit(2013, 3, 1, 7, 0), 20, "HG", "Eis", 0, 1, 20, 2, 40);
    CBNAStoe c_hg_neu = satz(99999999, "MS", zeit(2013, 3, 1, 7, 0), 20, "HG", "Eisregen", 0, 1, 20, 2, 40);

    diffausgabe_excel_2013(1, fexcel, &c_hg, &r_ae);
    // The two records swap sides here, which turns "now force majeure" into "no longer force
    // majeure".
    diffausgabe_excel_2013(2, fexcel, &r_ae, &c_hg);
    // The same record on both sides is no change, so the status cell is not touched.
    diffausgabe_excel_2013(3, fexcel, &r_hg, &r_hg);
    // Only the text differs. "Eis" is the beginning of "Eisregen" and still counts as changed.
    diffausgabe_excel_2013(4, fexcel, &c_hg_neu, &r_hg);
    diffausgabe_excel_2013(5, fexcel, nullptr, &r_hg);
    diffausgabe_excel_2013(6, fexcel, &c_hg, nullptr);

    struct Fall {
        int zeile;
        const char* status;  // column 46; "x": not written
    };
    const Fall status[] = {{10, "Jetzt Höhere Gewalt:Blitz"}, {11, "Keine Höhere Gewalt mehr"}, {12, "x"},
                           {13, "Text HG neu: Eisregen"},      {14, "eliminiert"},               {15, "NEU"}};
    for (const Fall& f : status) {
        EXPECT_EQ(QString(fexcel.lese_zelle(f.zeile, 46)), QString::fromUtf8(f.status)) << f.zeile;
        // Rows up to 59 keep the template's number.
        EXPECT_EQ(QString(fexcel.lese_zelle(f.zeile, 2)), QStringLiteral("x")) << f.zeile;
    }
    // Changed low voltage: the first two block cells stay untouched.
    EXPECT_EQ(zeile(10, 4, 44),
              verbunden({"3", "x", "01.02.2013", "x", "01.02.2013", "x", "07:00:00", "x", "07:00:00", "x", "20",
                           "x", "21", "x", "ungeplant", "x", "ungeplant", "x", anlass("AE"), "x", anlass("HG"), "x",
                           "NS", "x", "NS", "x", "x", "x", "x", "x", "x", "x", "x", "x", "12", "x", "12", "x", "240",
                           "x", "252"}));
    // Changed medium voltage: all four block cells on both sides.
    EXPECT_EQ(zeile(13, 30, 44), verbunden({"1", "x", "1", "x", "20", "x", "20", "x", "2", "x", "2", "x", "40",
                                              "x", "40"}));
    // Eliminated: reported cells and the three empty current cells.
    EXPECT_EQ(zeile(14, 4, 44),
              verbunden({"4", "x", "01.03.2013", "x", "x", "x", "07:00:00", "x", "x", "x", "20", "x", "x", "x",
                           "ungeplant", "x", "", "x", anlass("HG"), "x", "", "x", "MS", "x", "", "x", "1", "x", "x",
                           "x", "20", "x", "x", "x", "2", "x", "x", "x", "40", "x", "x"}));
    // New: no reported number and no new number; four empty reported cells.
    EXPECT_EQ(zeile(15, 4, 44),
              verbunden({"x", "x", "x", "x", "01.02.2013", "x", "x", "x", "07:00:00", "x", "", "x", "21", "x",
                           "", "x", "ungeplant", "x", "", "x", anlass("HG"), "x", "", "x", "NS", "x", "x", "x", "",
                           "x", "x", "x", "", "x", "x", "x", "12", "x", "x", "x", "252"}));
    // Unlike the other two writers, this one gives out no number for a new interruption.
    EXPECT_EQ(g_letzte_vergebene_nummer, 8);
}

TEST_F(BnaDiffzeilen, GesperrteZellenMeldenEinmalJeZeile)
{
    // Must be set before the workbook object below is built, which then gets the locking back end.
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CGesperrteMappe; });
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(fordner.filePath(QStringLiteral("g.xlsx"))), CQString("VU")));
    // Locked only now, so that creating the workbook still succeeds.
    CGesperrteMappe::gesperrt() = true;
    g_letzte_vorlagenzeile_abweichung = 51;
    g_letzte_vergebene_nummer = 0;

    enum Schreiber { S2021, S2018, S2013 };
    struct Fall {
        Schreiber schreiber;
        unsigned index;
        bool aktuell, gemeldet;
        int zeilen;
    };
    // A row with many refused cells still logs one line. A row with only a current record logs
    // nothing while it lies inside the formatted rows, and one line below them: for 2018, index 40
    // is row 50 and index 42 is row 52, with 51 as the last formatted row.
    const Fall faelle[] = {
        {S2021, 46, true, true, 1},  {S2021, 1, true, true, 1},   {S2021, 1, true, false, 0},
        {S2021, 46, true, false, 1}, {S2021, 1, false, true, 1},  {S2018, 1, true, true, 1},
        {S2018, 42, true, false, 1}, {S2018, 40, true, false, 0}, {S2013, 1, true, true, 1},   {S2013, 1, true, false, 0},
        {S2013, 51, true, false, 1}, {S2013, 51, false, true, 1},
    };
    for (const Fall& f : faelle) {
        // A new capture for each call, so the count belongs to this row alone.
        orvesta::test::CLogMitschnitt log;
        const CBNAStoe* a = f.aktuell ? &fc : nullptr;
        const CBNAStoe* g = f.gemeldet ? &fr : nullptr;
        switch (f.schreiber) {
        case S2021: diffausgabe_excel_2021(f.index, 2023, excel, a, g); break;
        case S2018: diffausgabe_excel_2018(f.index, 2017, excel, a, g, 10); break;
        case S2013: diffausgabe_excel_2013(f.index, excel, a, g); break;
        }
        const QStringList zeilen =
            log.zeilen.filter(QStringLiteral("Fehler bei Excelausgabe: ist die Zelle schreibgeschützt? Blatt geschützt"));
        // Stops here on a wrong count, as first() below needs at least one line.
        ASSERT_EQ(zeilen.size(), f.zeilen) << f.schreiber << " " << f.index << log.zeilen.join('\n').toStdString();
        if (f.zeilen) EXPECT_TRUE(zeilen.first().startsWith(QLatin1String("ERROR|"))) << zeilen.first().toStdString();
    }

    // Without a back end every row reports once as well.
    CQExcel ohne(false, false, false, 99);
    orvesta::test::CLogMitschnitt log;
    diffausgabe_excel_2021(1, 2023, ohne, &fc, &fr);
    diffausgabe_excel_2021(46, 2023, ohne, &fc, &fr);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler bei Excelausgabe: ist die Zelle schreibgeschützt?")).size(), 2);
}

// Runs the whole comparison instead of single rows: the year picks the sheet and the writer, and
// the lists are paired into rows.
TEST_F(BnaDiffzeilen, UebernahmeSchreibtNachBerichtsjahr)
{
    neue_mappe("VU_2017");
    fexcel.neues_blatt(CQString("5_Abweichungen_2014"));
    g_letzte_vergebene_nummer = 20;
    CBNAStoe w_neu = satz(-1, "MS", zeit(2017, 1, 2, 3, 4), 10, "AE", "", 0, 1, 10, 1, 10);
    // Carries fr's number 5 but another begin and duration; both must still end up in one row.
    CBNAStoe w_alt = satz(5, "MS", zeit(2023, 3, 1, 10, 20), 50, "AE", "", 0, 3, 150, 1.5, 75);
    std::vector<CBNAStoe*> liste{&w_alt, &w_neu};
    std::vector<CBNAStoe*> gemeldet{&fr};

    schreibe_abweichungen_vu(2015, 2017, fexcel, liste, gemeldet, gib_abweichungen_vu_schreiber(2017));
    // Reading needs the sheet selected again, as the workbook now holds two.
    ASSERT_TRUE(fexcel.setze_blatt(CQString("VU_2017")));
    EXPECT_EQ(zeile(14, 2, 4), verbunden({"9.1", "5", "5"}));
    EXPECT_EQ(zeile(15, 2, 4), verbunden({"9.2", "", "21"}));
    EXPECT_EQ(QString(fexcel.lese_zelle(15, 27)), QStringLiteral("neu"));

    schreibe_abweichungen_vu(2013, 2014, fexcel, liste, gemeldet, gib_abweichungen_vu_schreiber(2014));
    ASSERT_TRUE(fexcel.setze_blatt(CQString("5_Abweichungen_2014")));
    EXPECT_EQ(zeile(10, 4, 6), verbunden({"5", "", "01.03.2023"}));
    EXPECT_EQ(QString(fexcel.lese_zelle(11, 46)), QStringLiteral("NEU"));
    EXPECT_EQ(QString(fexcel.lese_zelle(11, 8)), QStringLiteral("02.01.2017"));
    // Still 21: the 2017 run gave out one number, the 2014 run none.
    EXPECT_EQ(g_letzte_vergebene_nummer, 21);
}

}  // namespace
