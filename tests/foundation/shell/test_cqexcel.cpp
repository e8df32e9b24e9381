/*
 * Tests the CQExcel facade, which counts rows, columns and sheets from 1, and the workbook reader
 * and writer CQExcelDatei. Many tests fill a workbook through one facade, save it and read the
 * file with a second one, so that the result comes from the file and not from memory. Mode 1 keeps
 * typed values, mode 0 writes texts, and 99 means a facade without a backend. A step that fails
 * returns false, sets the error flag and leaves a text that begins with the step's name. A later
 * step that succeeds clears the flag but not the text.
 */
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/excelausgabe.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/registrierung.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <xlsxwriter.h>

#include <functional>
#include <utility>
#include <vector>

using orvesta::test::ImTempVerzeichnis;

namespace {

// The mode and the backend factory are set for the whole process, not for one facade. TearDown
// also runs after a failed assertion, so a test that chose mode 99 or a failing factory does not
// affect the next one.
class ExcelTest : public ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        CQExcel::setze_schnittstelle(1);
        setze_excel_backend_fabrik(ExcelBackendFabrik());
        ImTempVerzeichnis::TearDown();
    }
};

// A zip of the parts (deflated).
void schreibe_zip(const QString& pfad, const std::vector<std::pair<const char*, QByteArray>>& teile)
{
    // Creating starts a new archive, so a test can write to the same path twice and find only the
    // second content.
    zipFile zip = zipOpen64(QFile::encodeName(pfad).constData(), APPEND_STATUS_CREATE);
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_NE(zip, nullptr);
    for (const auto& teil : teile) {
        ASSERT_EQ(zipOpenNewFileInZip64(zip, teil.first, nullptr, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, 9, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, teil.second.constData(), static_cast<unsigned>(teil.second.size())),
                  ZIP_OK);
        // An entry must be closed before the next one is opened, and zipClose then writes the
        // directory without which the archive cannot be read.
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// A workbook whose sheets all name the one part of n cells; its first
// sheet "s1".
void schreibe_mappe(const QString& pfad, int blaetter, int zellen)
{
    // All sheets carry the relation id "r1", so with more than one sheet the same part is named
    // repeatedly.
    QByteArray mappe = "<workbook><sheets>";
    for (int b = 1; b <= blaetter; ++b)
        mappe += QStringLiteral("<sheet name=\"s%1\" id=\"r1\"/>").arg(b).toUtf8();
    mappe += "</sheets></workbook>";
    QByteArray blatt = "<worksheet><sheetData>";
    // The cells run down column A and hold their row number, so the count of cells read equals n.
    // There are no row elements; the position comes from the cell reference.
    for (int z = 1; z <= zellen; ++z) blatt += QStringLiteral("<c r=\"A%1\"><v>%1</v></c>").arg(z).toUtf8();
    blatt += "</sheetData></worksheet>";
    // The reader goes from the workbook part through the relation "r1" to the worksheet part, so
    // all three are needed.
    schreibe_zip(pfad, {{"xl/workbook.xml", mappe},
                        {"xl/_rels/workbook.xml.rels",
                         "<Relationships><Relationship Id=\"r1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                        {"xl/worksheets/sheet1.xml", blatt}});
}

} // namespace

TEST_F(ExcelTest, MappeLiestJedenBlattteilNurEinmal)
{
    // 200 sheets naming one part used to give 200 copies of its cells.
    const QString pfad = fverz.qpfad("wiederholt.xlsx");
    schreibe_mappe(pfad, 200, 10);
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    // The first sheet may use the part; reading stops at "s2", the first one to name it again. The
    // message has to name both the sheet and the part.
    EXPECT_FALSE(CQExcelDatei::lese_mappe(pfad, blaetter, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Das Blatt 's2'"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("xl/worksheets/sheet1.xml"))) << fehler.toStdString();

    schreibe_mappe(pfad, 1, 10);
    ASSERT_TRUE(CQExcelDatei::lese_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
    ASSERT_EQ(blaetter.size(), 1u);
    EXPECT_EQ(blaetter[0].zellen.size(), 10u);
}

TEST_F(ExcelTest, MappeBleibtInDenGrenzen)
{
    // The limits can be set by key only after the settings are registered.
    registriere_foundation_einstellungen();
    const QString pfad = fverz.qpfad("gross.xlsx");
    // About 270 KB unpacked, a few KB packed.
    schreibe_mappe(pfad, 1, 10000);
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    const struct {
        const char* schluessel;
        // A limit itself is still allowed: 10000 cells pass at 10000 and fail at 9999. The two
        // sizes in KB lie above and below the unpacked size of the file.
        unsigned grenze;
        bool gelesen;
    } faelle[] = {
        {"/Allgemein/limit_excel_zellen", 10000, true},
        {"/Allgemein/limit_excel_zellen", 9999, false},
        {"/Allgemein/limit_excel_entpackt_kb", 400, true},
        {"/Allgemein/limit_excel_entpackt_kb", 200, false},
    };
    for (const auto& fall : faelle) {
        ASSERT_TRUE(setze_einstellung_wert(fall.schluessel, fall.grenze));
        fehler.clear();
        EXPECT_EQ(CQExcelDatei::lese_mappe(pfad, blaetter, fehler), fall.gelesen)
            << fall.schluessel << " " << fall.grenze;
        if (!fall.gelesen) {
            EXPECT_TRUE(fehler.contains(QStringLiteral("überschreitet die Grenzen einer Excel-Mappe")))
                << fehler.toStdString();
            // The vector still held the sheet of the case before, so a failed read must have
            // emptied it.
            EXPECT_TRUE(blaetter.empty());
        }
        // Both limits go back to high values after each case, so that the next case is decided by
        // the one limit it sets.
        gib_sv_limit_excel_zellen().setze_wert(2000000u);
        gib_sv_limit_excel_entpackt_kb().setze_wert(262144u);
    }
}

TEST_F(ExcelTest, OhneBackendNeutraleAntworten)
{
    // The constructor call below gives no mode, so the facade takes the one set here.
    CQExcel::setze_schnittstelle(99);
    CQExcel excel(false, false, false);
    EXPECT_EQ(excel.gib_modus(), 99);
    EXPECT_TRUE(excel.hat_fehler());
    // Without a backend the error flag is set from the start, but there is no text because no step
    // was tried.
    EXPECT_TRUE(excel.gib_fehlertext().isEmpty());
    EXPECT_TRUE(excel.lese_zelle(1, 1).isEmpty());
    EXPECT_FALSE(excel.setze_wert(1, 1, CQString("x")));
    EXPECT_FALSE(excel.erzeuge_exceltabelle(CQString(fverz.qpfad("a.xlsx")), CQString("T")));
    EXPECT_TRUE(excel.lese_datum(1, 1).isNull());
    EXPECT_FALSE(excel.lese_wert(1, 1).isValid());
    EXPECT_FALSE(excel.ist_mappe_offen());
}

TEST_F(ExcelTest, BackendStartfehlerLaesstFassadeOhneBackend)
{
    // A real backend that reports an error right after it was made, as one does that cannot start.
    struct Kaputt : CQExcelDatei {
        Kaputt() : CQExcelDatei(true) {}
        bool hat_fehler() override { return true; }
        CQString gib_fehlertext() override { return CQString("Excel Instanz konnte nicht gestartet werden!"); }
    };
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new Kaputt; });
    CQExcel excel(false, false, false, 1);
    // Mode 1 was asked for, but the facade gives up the failed backend, goes to mode 99 and keeps
    // its error text for the caller.
    EXPECT_EQ(excel.gib_modus(), 99);
    EXPECT_TRUE(excel.hat_fehler());
    EXPECT_EQ(QString(excel.gib_fehlertext()), QString("Excel Instanz konnte nicht gestartet werden!"));
}

TEST_F(ExcelTest, SchreibenUndLesenXlsx)
{
    const CQString datei(fverz.qpfad("mappe.xlsx"));
    {
        CQExcel excel(false, false, false, 1);
        ASSERT_FALSE(excel.hat_fehler());
        EXPECT_FALSE(excel.ist_mappe_offen());
        ASSERT_TRUE(excel.erzeuge_exceltabelle(datei, CQString("Daten")));
        EXPECT_TRUE(excel.ist_mappe_offen());
        EXPECT_TRUE(excel.setze_wert(1, 1, CQString("Größe")));
        // 99999999 stands for "not set" and is written as an empty text, so B1 reads as empty
        // further down.
        EXPECT_TRUE(excel.setze_wert(1, 2, 99999999));
        // In mode 1 the number of decimals does not round the stored value; 3.14159 comes back in
        // full. TextModusSchreibtTexte shows the rounding of mode 0.
        EXPECT_TRUE(excel.setze_wert(2, 1, 3.14159, 2u));
        // A date is stored as a day number with the format dd.mm.yyyy. That format makes
        // lese_zelle() return "07.03.2024" instead of the number.
        EXPECT_TRUE(excel.setze_wert_var(2, 2, QVariant(QDate(2024, 3, 7))));
        EXPECT_TRUE(excel.setze_formel(3, 1, CQString("=A2*2")));
        EXPECT_TRUE(excel.setze_bereich(CQString("C1"), CQString("2.5"), CQString("0.00")));
        // Without a format a new cell reports "Standard" when read.
        EXPECT_TRUE(excel.setze_bereich(CQString("D1"), CQString("3"), CQString()));
        EXPECT_TRUE(excel.neues_blatt(CQString("Zwei")));
        // A new sheet becomes the current one, so this value goes to "Zwei" and not to "Daten".
        EXPECT_TRUE(excel.setze_wert(5, 3, CQString("unten")));
        EXPECT_TRUE(excel.abspeichen());
        EXPECT_TRUE(excel.schliessen(true, true));
        EXPECT_FALSE(excel.ist_mappe_offen());
    }
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(datei, CQString("Daten")));
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QString("Größe"));
    EXPECT_TRUE(excel.lese_zelle(1, 2).isEmpty());
    EXPECT_DOUBLE_EQ(excel.lese_wert(2, 1).toDouble(), 3.14159);
    EXPECT_EQ(excel.lese_datum(2, 2), QDate(2024, 3, 7));
    EXPECT_EQ(QString(excel.lese_zelle(2, 2)), QString("07.03.2024"));
    EXPECT_EQ(excel.lese_zahlenformat(2, 2).toString(), QString("dd.mm.yyyy"));
    EXPECT_EQ(excel.lese_zahlenformat(1, 3).toString(), QString("0.00"));
    EXPECT_EQ(excel.lese_zahlenformat(1, 4).toString(), QString("Standard"));
    EXPECT_EQ(QString(excel.lese_zelle(1, 4)), QString("3"));
    // Counting stops at the first gap, so C1 and D1 do not count although they are filled.
    EXPECT_EQ(excel.gib_anzahl_spalten(1), 1); // B1 is empty
    EXPECT_EQ(excel.gib_blattname(2), QString("Zwei"));
    EXPECT_FALSE(excel.exist_blatt(CQString("zwei")));
    ASSERT_TRUE(excel.setze_blatt(CQString("Zwei")));
    EXPECT_EQ(QString(excel.lese_zelle(5, 3)), QString("unten"));
    // Number 0 asks for the current sheet; real sheets begin at 1.
    EXPECT_EQ(excel.gib_blattname(0), QString("Zwei"));
    EXPECT_FALSE(excel.setze_blatt(CQString("Fehlt")));
    EXPECT_TRUE(excel.hat_fehler());
}

TEST_F(ExcelTest, TextModusSchreibtTexte)
{
    CQExcel excel(false, false, false, 0);
    ASSERT_EQ(excel.gib_modus(), 0);
    ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(fverz.qpfad("t.xlsx")), CQString("T")));
    excel.setze_wert(1, 1, 99999999);
    excel.setze_wert(1, 2, 42);
    // The text is rounded to the given decimals: 3.14159 with 2 becomes "3.14".
    excel.setze_wert(1, 3, 3.14159, 2u);
    EXPECT_TRUE(excel.lese_zelle(1, 1).isEmpty());
    EXPECT_EQ(QString(excel.lese_zelle(1, 2)), QString("42"));
    EXPECT_EQ(QString(excel.lese_zelle(1, 3)), QString("3.14"));
    excel.setze_wert(2, 1, 99999999.0, 2u);
    // "Not set" as the number of decimals means none, so 2.7 is rounded to "3".
    excel.setze_wert(2, 2, 2.7, 99999999u);
    EXPECT_TRUE(excel.lese_zelle(2, 1).isEmpty());
    EXPECT_EQ(QString(excel.lese_zelle(2, 2)), QString("3"));
    // The text mode answers these neutrally.
    EXPECT_FALSE(excel.lese_wert(1, 2).isValid());
    EXPECT_EQ(excel.gib_anzahl_spalten(1), 0);
    EXPECT_TRUE(excel.gib_blattname(0).isEmpty());
    EXPECT_FALSE(excel.select_cell(1, 1));
}

TEST_F(ExcelTest, ZeilenEinfuegenLoeschenKopieren)
{
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(fverz.qpfad("z.xlsx")), CQString("T")));
    for (int z = 1; z <= 3; ++z)
        excel.setze_wert(z, 1, CQString(QString("z%1").arg(z)));
    // Inserting pushes the rows from 2 on down, so "z2" moves to row 3; deleting row 2 brings it
    // back.
    ASSERT_TRUE(excel.zeile_einfuegen(2));
    EXPECT_TRUE(excel.lese_zelle(2, 1).isEmpty());
    EXPECT_EQ(QString(excel.lese_zelle(3, 1)), QString("z2"));
    ASSERT_TRUE(excel.zeile_loeschen(2));
    EXPECT_EQ(QString(excel.lese_zelle(2, 1)), QString("z2"));
    // With true the copy is inserted and does not overwrite: z1, z2, z3 become z1, z2, z1, z3.
    ASSERT_TRUE(excel.kopiere_zeile(1, 3, true));
    EXPECT_EQ(QString(excel.lese_zelle(3, 1)), QString("z1"));
    EXPECT_EQ(QString(excel.lese_zelle(4, 1)), QString("z3"));
    ASSERT_TRUE(excel.setze_bereich(CQString("B1:C2"), CQString("7"), CQString("0.00")));
    // Row 2, column 3 is C2, the last corner of the range, so the whole block was filled and not
    // just its first cell.
    EXPECT_EQ(excel.lese_wert(2, 3).toDouble(), 7.0);
    EXPECT_EQ(excel.lese_zahlenformat(2, 3).toString(), QString("0.00"));
    // A range with a colon but no second cell is refused as a whole.
    EXPECT_FALSE(excel.setze_bereich(CQString("B1:"), CQString("7"), CQString()));
}

TEST_F(ExcelTest, KopiereBlattAusAndererMappe)
{
    const CQString quelle(fverz.qpfad("quelle.xlsx"));
    {
        CQExcel excel(false, false, false, 1);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(quelle, CQString("Vorlage")));
        excel.setze_wert(2, 2, CQString("kopiert"));
        // The source must be on disk before the second facade can copy from it.
        ASSERT_TRUE(excel.abspeichen());
    }
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(fverz.qpfad("ziel.xlsx")), CQString("Haupt")));
    ASSERT_TRUE(excel.kopiere_blatt(quelle, CQString("Vorlage"), CQString("Neu")));
    // The copied sheet has become the current one, so it can be read without selecting it.
    EXPECT_EQ(QString(excel.lese_zelle(2, 2)), QString("kopiert"));
    EXPECT_TRUE(excel.loesche_blatt(CQString("Neu")));
    EXPECT_FALSE(excel.exist_blatt(CQString("Neu")));
    // The last sheet goes after a placeholder was added.
    EXPECT_TRUE(excel.loesche_blatt(CQString("Haupt")));
    EXPECT_EQ(excel.gib_blattname(1), QString("dummy"));
    EXPECT_TRUE(excel.gib_blattname(2).isEmpty());
}

TEST_F(ExcelTest, FremdeXlsxMitGemeinsamenTexten)
{
    // A workbook written directly by the library (shared strings, numbers).
    const QByteArray pfad = QFile::encodeName(fverz.qpfad("fremd.xlsx"));
    lxw_workbook* mappe = workbook_new(pfad.constData());
    lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Kunden");
    worksheet_write_string(blatt, 0, 0, "Name", nullptr);
    worksheet_write_number(blatt, 1, 1, 45358, nullptr);
    // The library counts from 0, the facade from 1: row 9, column 27 here is row 10, column 28
    // there, which is AB10.
    worksheet_write_string(blatt, 9, 27, "AB10", nullptr);
    // Closing writes the file and frees the workbook, so it has to come before the facade opens
    // the path.
    ASSERT_EQ(workbook_close(mappe), LXW_NO_ERROR);

    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(fverz.qpfad("fremd.xlsx")), CQString("Kunden")));
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QString("Name"));
    EXPECT_EQ(QString(excel.lese_zelle(10, 28)), QString("AB10"));
    // Excel day number 45358 is 7 March 2024.
    EXPECT_EQ(excel.lese_datum(2, 2), QDate(2024, 3, 7));
}

TEST_F(ExcelTest, KaputteDateiMeldetFehler)
{
    // The content begins with the signature of a zip entry but is no archive, so a check of the
    // first bytes alone would accept it.
    orvesta::test::schreibe_datei(fverz.pfad("kaputt.xlsx"), "PK\x03\x04 kein zip");
    orvesta::test::schreibe_datei(fverz.pfad("kaputt.xls"), "kein excel");
    CQExcel excel(false, false, false, 1);
    EXPECT_FALSE(excel.oeffne_mappe(CQString(fverz.qpfad("kaputt.xlsx")), CQString()));
    EXPECT_FALSE(excel.oeffne_mappe(CQString(fverz.qpfad("kaputt.xls")), CQString()));
    EXPECT_FALSE(excel.oeffne_mappe(CQString(fverz.qpfad("fehlt.xlsx")), CQString()));
    EXPECT_TRUE(excel.hat_fehler());
    EXPECT_FALSE(excel.gib_fehlertext().isEmpty());
    // A failed opening leaves no half-open workbook behind.
    EXPECT_FALSE(excel.ist_mappe_offen());
}

TEST(ExcelTexte, DatumUndZeit)
{
    struct Fall {
        const char* text;
        // Two-digit years are placed in a century: 24 gives 2024, 60 gives 1960. 2958465 is the
        // last day of the year 9999 and the highest number accepted. Huge numbers such as 1e300
        // must give no date instead of overflowing.
        QDate datum;
    } faelle[] = {
        {"07.03.2024", QDate(2024, 3, 7)}, {"7.3.24", QDate(2024, 3, 7)}, {"1.1.60", QDate(1960, 1, 1)},
        {"45358", QDate(2024, 3, 7)},      {"", QDate()},                  {"abc", QDate()},
        {"2958465", QDate(9999, 12, 31)},  {"2958466", QDate()},           {"1e300", QDate()},
        {"-1e300", QDate()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CQExcel::text_zu_datum(f.text), f.datum) << f.text;
    // A fraction of a day is a time; a day or more, or less than nothing,
    // is none (its whole days are not dropped).
    struct Zeit {
        const char* text;
        // 0.999988425925926 is 86399 of 86400 seconds, 23:59:59. 0.9999999 would round up to a
        // full day, which is no valid time, so it has to stay at the last second.
        QTime zeit;
    } zeiten[] = {
        {"8:30", QTime(8, 30)},      {"8:30:15", QTime(8, 30, 15)},   {"0.5", QTime(12, 0)},
        {"0", QTime(0, 0)},          {"0.999988425925926", QTime(23, 59, 59)},
        {"0.9999999", QTime(23, 59, 59)},
        {"1", QTime()},              {"1.25", QTime()},                {"1.5", QTime()},
        {"45358.25", QTime()},       {"-0.25", QTime()},               {"", QTime()},
        {"abc", QTime()},
    };
    for (const Zeit& z : zeiten)
        EXPECT_EQ(CQExcel::text_zu_zeit(z.text), z.zeit) << z.text;
}

TEST_F(ExcelTest, TabellenausgabeUeberRegistrierung)
{
    // The table model writes through a registered output, so this must come before
    // schreibeExcel().
    registriere_excel_ausgabe();
    ASSERT_NE(gib_excel_ausgabe(), nullptr);
    CTableModell modell(nullptr, CQString("t"));
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(1);
    modell.setHorizontalLabel(0, CQString("Name"), CQString());
    modell.setHorizontalLabel(1, CQString("Wert"), CQString());
    modell.setTyp(0, estring);
    modell.setTyp(1, edouble);
    modell.setText(0, 0, CQString("a"));
    modell.setWert(0, 1, 2.5, 'f', 1);
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(fverz.qpfad("aus.xlsx")), CQString("T")));
    EXPECT_TRUE(modell.schreibeExcel(excel, false, 1));
    // The column labels take row 1, so the first row of the model lands in row 2.
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QString("Name"));
    EXPECT_EQ(QString(excel.lese_zelle(2, 1)), QString("a"));
    EXPECT_FALSE(excel.lese_zelle(2, 2).isEmpty());
    // The registration is process-wide and TearDown does not undo it, so the test takes it back
    // itself.
    setze_excel_ausgabe(nullptr);
}

namespace {

// A workbook file with the sheets "Tabelle" and "Zwei", opened in mode 1.
void oeffne_zwei_blaetter(CQExcel& excel, const QString& pfad)
{
    ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(pfad), CQString("Tabelle")));
    ASSERT_TRUE(excel.neues_blatt(CQString("Zwei")));
    // neues_blatt() has made "Zwei" current; going back lets callers start on the first sheet.
    ASSERT_TRUE(excel.setze_blatt(CQString("Tabelle")));
}

} // namespace

TEST_F(ExcelTest, FehlerGiltNurFuerDieLetzteOperation)
{
    CQExcel excel(false, false, false, 1);
    oeffne_zwei_blaetter(excel, fverz.qpfad("f.xlsx"));
    ASSERT_FALSE(excel.setze_blatt(CQString("Fehlt")));
    ASSERT_TRUE(excel.hat_fehler());
    // Kept for later, because the text must be found unchanged after the flag is cleared.
    const QString text = excel.gib_fehlertext();
    EXPECT_TRUE(text.startsWith(QStringLiteral("setze_blatt: "))) << text.toStdString();
    // The next operation that works clears the flag; the text stays.
    EXPECT_TRUE(excel.setze_wert(1, 1, CQString("x")));
    EXPECT_FALSE(excel.hat_fehler());
    EXPECT_EQ(QString(excel.gib_fehlertext()), text);
    // Row 0 fails and sets the flag again; the reading step after it clears it, so reading counts
    // as an operation too.
    EXPECT_FALSE(excel.setze_wert(0, 1, CQString("x")));
    EXPECT_TRUE(excel.hat_fehler());
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QString("x"));
    EXPECT_FALSE(excel.hat_fehler());
    // A failure before closing does not fail the close.
    EXPECT_FALSE(excel.setze_formel(1, 0, CQString("=1")));
    // Saving succeeds although the step before it failed: an old error does not block later steps.
    EXPECT_TRUE(excel.abspeichen());
    EXPECT_TRUE(excel.schliessen(true, true));
    EXPECT_FALSE(excel.hat_fehler());
    // A new facade starts clean.
    CQExcel neu(false, false, false, 1);
    EXPECT_EQ(neu.gib_modus(), 1);
    EXPECT_FALSE(neu.hat_fehler());
}

TEST_F(ExcelTest, OhneMappeSchlagenOperationenFehlMitSchritt)
{
    const CQString ziel(fverz.qpfad("nie.xlsx"));
    const struct {
        // The expected start of the error text. The overloads of setze_wert() for text, integer
        // and double all report "setze_wert_var".
        const char* schritt;
        std::function<bool(CQExcel&)> op;
    } faelle[] = {
        {"setze_blatt", [](CQExcel& e) { return e.setze_blatt(CQString("T")); }},
        {"neues_blatt", [](CQExcel& e) { return e.neues_blatt(CQString("T")); }},
        {"loesche_blatt", [](CQExcel& e) { return e.loesche_blatt(CQString("T")); }},
        {"kopiere_blatt", [](CQExcel& e) { return e.kopiere_blatt(CQString(), CQString("T"), CQString("U")); }},
        {"setze_wert_var", [](CQExcel& e) { return e.setze_wert(1, 1, CQString("x")); }},
        {"setze_wert_var", [](CQExcel& e) { return e.setze_wert(1, 1, 5); }},
        {"setze_wert_var", [](CQExcel& e) { return e.setze_wert(1, 1, 2.5, 1u); }},
        {"setze_bereich", [](CQExcel& e) { return e.setze_bereich(CQString("A1:B2"), CQString("1"), CQString()); }},
        {"setze_formel", [](CQExcel& e) { return e.setze_formel(1, 1, CQString("=1")); }},
        {"zeile_einfuegen", [](CQExcel& e) { return e.zeile_einfuegen(1); }},
        {"zeile_loeschen", [](CQExcel& e) { return e.zeile_loeschen(1); }},
        {"copy_paste", [](CQExcel& e) { return e.copy_paste(1, 1, 2, 3, false); }},
        {"kopiere_zeile", [](CQExcel& e) { return e.kopiere_zeile(1, 2, false); }},
        {"select_cell", [](CQExcel& e) { return e.select_cell(1, 1); }},
        {"speichern_unter", [&](CQExcel& e) { return e.speichern_unter(ziel); }},
        {"abspeichen", [](CQExcel& e) { return e.abspeichen(); }},
    };
    for (const auto& fall : faelle) {
        // A fresh facade for each case, so that flag and text come from this one step.
        CQExcel excel(false, false, false, 1);
        EXPECT_FALSE(fall.op(excel)) << fall.schritt;
        EXPECT_TRUE(excel.hat_fehler()) << fall.schritt;
        EXPECT_TRUE(QString(excel.gib_fehlertext()).startsWith(QString(fall.schritt) + ": "))
            << fall.schritt << " / " << QString(excel.gib_fehlertext()).toStdString();
    }
    // Saving without a workbook must not leave an empty file either.
    EXPECT_FALSE(QFile::exists(ziel));
    // Nothing open: closing has nothing to fail on and keeps the text.
    CQExcel excel(false, false, false, 1);
    ASSERT_FALSE(excel.setze_blatt(CQString("T")));
    // The failure just before sets the flag; closing with nothing open succeeds and so clears it.
    EXPECT_TRUE(excel.schliessen(true, true));
    EXPECT_FALSE(excel.hat_fehler());
    EXPECT_FALSE(excel.gib_fehlertext().isEmpty());
}

TEST_F(ExcelTest, UnschreibbaresWirdSofortAbgelehnt)
{
    const QString pfad = fverz.qpfad("namen.xlsx");
    CQExcel excel(false, false, false, 1);
    oeffne_zwei_blaetter(excel, pfad);
    // Each of these used to be accepted and made the whole workbook unsavable.
    for (const char* name : {"a[b]", "a:b", "x/y", "w?", "s*", "b\\s", "'q", "q'", "", "tabelle",
                             "1234567890123456789012345678901x"}) {
        // The names cover the characters Excel forbids, an apostrophe at either end, the empty
        // name, and 32 characters where 31 are allowed. "tabelle" is refused because it differs
        // from "Tabelle" only in case: new names are compared without case, while looking up a
        // sheet needs the exact name.
        EXPECT_FALSE(excel.neues_blatt(CQString(name))) << name;
        EXPECT_TRUE(excel.hat_fehler()) << name;
        EXPECT_FALSE(excel.kopiere_blatt(CQString(), CQString("Zwei"), CQString(name))) << name;
    }
    EXPECT_TRUE(excel.neues_blatt(CQString("1234567890123456789012345678901")));
    // One character above the 32767 that a cell can hold; the longest text allowed follows below.
    EXPECT_FALSE(excel.setze_wert(1, 1, CQString(QString(32768, QLatin1Char('x')))));
    EXPECT_TRUE(excel.hat_fehler());
    EXPECT_TRUE(excel.setze_wert(1, 2, CQString(QString(32767, QLatin1Char('y')))));
    ASSERT_TRUE(excel.abspeichen()) << QString(excel.gib_fehlertext()).toStdString();

    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
    // The two sheets from the start and the one with 31 characters: the refused names left nothing
    // behind.
    ASSERT_EQ(blaetter.size(), 3u);
    EXPECT_EQ(blaetter[2].name, QString("1234567890123456789012345678901"));
    // The refused text must not appear in the file as an empty or shortened cell.
    EXPECT_EQ(blaetter[2].zellen.count({1, 1}), 0u);
    EXPECT_EQ(blaetter[2].zellen.at({1, 2}).wert.toString().size(), 32767);
}

TEST_F(ExcelTest, ZeileOderSpalteNullSchreibtNichts)
{
    CQExcel excel(false, false, false, 1);
    oeffne_zwei_blaetter(excel, fverz.qpfad("null.xlsx"));
    // Besides zero and negative values, the last two pairs lie one past the largest sheet, which
    // has 1048576 rows and 16384 columns.
    const std::pair<int, int> faelle[] = {{0, 1}, {1, 0}, {-1, 1}, {1, -3}, {1048577, 1}, {1, 16385}};
    for (const auto& f : faelle) {
        EXPECT_FALSE(excel.setze_wert(f.first, f.second, CQString("x"))) << f.first << "/" << f.second;
        EXPECT_FALSE(excel.setze_wert_var(f.first, f.second, QVariant(1.5))) << f.first << "/" << f.second;
        EXPECT_FALSE(excel.setze_formel(f.first, f.second, CQString("=1"))) << f.first << "/" << f.second;
        EXPECT_TRUE(excel.hat_fehler());
    }
    EXPECT_FALSE(excel.setze_bereich(CQString("A0:B2"), CQString("1"), CQString()));
    EXPECT_FALSE(excel.copy_paste(1, 0, 2, 3, false));
    EXPECT_FALSE(excel.kopiere_zeile(0, 2, false));
    // An empty row still gives 1, see AnzahlSpaltenBisZurErstenLuecke.
    EXPECT_EQ(excel.gib_anzahl_spalten(1), 1);
    // Looks at the top left corner, where a value would land if a bad position were clipped to row
    // or column 1 and not refused.
    for (int z = 1; z <= 3; ++z)
        for (int s = 1; s <= 3; ++s)
            EXPECT_TRUE(excel.lese_zelle(z, s).isEmpty()) << z << "/" << s;
}

TEST_F(ExcelTest, NichtGesetztSchreibtLeerenText)
{
    for (int modus : {0, 1}) {
        const QString pfad = fverz.qpfad(QStringLiteral("leer%1.xlsx").arg(modus));
        {
            CQExcel excel(false, false, false, modus);
            ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(pfad), CQString("T")));
            // The cell is filled first, so that "not set" has to overwrite the old text and cannot
            // pass by skipping the cell.
            ASSERT_TRUE(excel.setze_wert(1, 1, CQString("alt")));
            EXPECT_TRUE(excel.setze_wert(1, 1, 99999999));
            EXPECT_TRUE(excel.setze_wert(1, 2, 42));
            EXPECT_TRUE(excel.lese_zelle(1, 1).isEmpty()) << modus;
            EXPECT_EQ(QString(excel.lese_zelle(1, 2)), QString("42"));
            ASSERT_TRUE(excel.abspeichen());
        }
        // Both files are read in mode 1, because mode 0 gives no valid answer from lese_wert() and
        // the stored type could not be compared.
        CQExcel excel(false, false, false, 1);
        ASSERT_TRUE(excel.oeffne_mappe(CQString(pfad), CQString("T")));
        EXPECT_TRUE(excel.lese_zelle(1, 1).isEmpty()) << modus;
        EXPECT_EQ(QString(excel.lese_zelle(1, 2)), QString("42")) << modus;
        // Mode 1 writes the number, mode 0 its text.
        EXPECT_EQ(excel.lese_wert(1, 2).type(), modus == 1 ? QVariant::Double : QVariant::String);
    }
}

TEST_F(ExcelTest, BlaetterNachGenauemNamen)
{
    CQExcel excel(false, false, false, 1);
    oeffne_zwei_blaetter(excel, fverz.qpfad("b.xlsx"));
    EXPECT_FALSE(excel.exist_blatt(CQString("tabelle")));
    EXPECT_FALSE(excel.setze_blatt(CQString("TABELLE")));
    EXPECT_FALSE(excel.loesche_blatt(CQString("zwei")));
    // A sheet found becomes the current one.
    EXPECT_EQ(excel.gib_blattname(0), QString("Tabelle"));
    // Asking for a sheet changes the current one when it is found, so the value below goes to
    // "Zwei". Code that asks and then writes has to select its sheet again.
    EXPECT_TRUE(excel.exist_blatt(CQString("Zwei")));
    EXPECT_EQ(excel.gib_blattname(0), QString("Zwei"));
    ASSERT_TRUE(excel.setze_wert(1, 1, CQString("in Zwei")));

    // Copy inside the workbook; a sheet of the target name is replaced.
    ASSERT_TRUE(excel.neues_blatt(CQString("Kopie")));
    ASSERT_TRUE(excel.setze_wert(1, 1, CQString("alt")));
    // An empty source path means the open workbook itself.
    ASSERT_TRUE(excel.kopiere_blatt(CQString(), CQString("Zwei"), CQString("Kopie")));
    EXPECT_EQ(excel.gib_blattname(0), QString("Kopie"));
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QString("in Zwei"));
    // The replaced sheet is still the third and there is no fourth, so the old "Kopie" is gone and
    // not kept beside the new one.
    EXPECT_EQ(excel.gib_blattname(3), QString("Kopie"));
    EXPECT_TRUE(excel.gib_blattname(4).isEmpty());
    EXPECT_FALSE(excel.kopiere_blatt(CQString(), CQString("zwei"), CQString("Drei")));
    // The source name did not match, so the copy failed before a target sheet was made.
    EXPECT_FALSE(excel.exist_blatt(CQString("Drei")));
}

TEST_F(ExcelTest, LetztesBlattLoeschenLaesstPlatzhalter)
{
    CQExcel excel(false, false, false, 1);
    // An empty path begins a new workbook in memory with one sheet of the given name.
    ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString("Daten")));
    EXPECT_EQ(excel.gib_blattname(0), QString("Daten"));
    // No file yet: saving under its own name fails, under a new one works.
    EXPECT_FALSE(excel.abspeichen());
    const CQString pfad(fverz.qpfad("neu.xlsx"));
    ASSERT_TRUE(excel.speichern_unter(pfad));
    // speichern_unter() has given the workbook its file, so plain saving works from here on.
    EXPECT_TRUE(excel.abspeichen());

    EXPECT_FALSE(excel.loesche_blatt(CQString("Fehlt")));
    EXPECT_EQ(excel.gib_blattname(1), QString("Daten"));
    // The placeholder is added before the sheet is looked up. A failed deletion in a workbook with
    // one sheet therefore leaves "dummy" behind.
    EXPECT_EQ(excel.gib_blattname(2), QString("dummy"));
    // Now "dummy" is the second sheet, so "Daten" can go without a further placeholder.
    ASSERT_TRUE(excel.loesche_blatt(CQString("Daten")));
    EXPECT_EQ(excel.gib_blattname(1), QString("dummy"));
    EXPECT_TRUE(excel.gib_blattname(2).isEmpty());
    ASSERT_TRUE(excel.abspeichen());
    CQExcel lesen(false, false, false, 1);
    ASSERT_TRUE(lesen.oeffne_mappe(pfad, CQString("dummy")));
    EXPECT_FALSE(lesen.exist_blatt(CQString("Daten")));
}

TEST_F(ExcelTest, AnzahlSpaltenBisZurErstenLuecke)
{
    const struct {
        std::vector<int> spalten;
        // Column 1 counts whether filled or not, and the search for a gap starts at column 2. So
        // an empty row gives 1, columns 2 and 3 give 3, and columns 1, 3 and 4 give 1.
        int anzahl;
    } faelle[] = {
        {{1, 2, 3, 4, 5}, 5}, {{1, 3, 4}, 1}, {{}, 1}, {{2, 3}, 3}, {{1, 2, 4}, 2},
    };
    for (const auto& f : faelle) {
        CQExcel excel(false, false, false, 1);
        ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString()));
        for (int s : f.spalten)
            excel.setze_wert(7, s, CQString("v"));
        EXPECT_EQ(excel.gib_anzahl_spalten(7), f.anzahl) << f.spalten.size();
    }
}

TEST_F(ExcelTest, TextModusLaesstFormatOhneAngabe)
{
    CQExcel excel(false, false, false, 0);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString()));
    const CQString pfad(fverz.qpfad("format.xlsx"));
    ASSERT_TRUE(excel.setze_bereich(CQString("B2:B4"), CQString("1"), CQString("0.00")));
    // An empty format means "leave it as it is": the values change to "2", the format stays
    // "0.00".
    ASSERT_TRUE(excel.setze_bereich(CQString("B2:B4"), CQString("2"), CQString()));
    ASSERT_TRUE(excel.speichern_unter(pfad));
    CQExcel lesen(false, false, false, 1);
    ASSERT_TRUE(lesen.oeffne_mappe(pfad, CQString()));
    // Row 3, column 2 is B3, a cell inside the range and not its corner.
    EXPECT_EQ(lesen.lese_zahlenformat(3, 2).toString(), QString("0.00"));
    EXPECT_EQ(QString(lesen.lese_zelle(4, 2)), QString("2"));
}

TEST_F(ExcelTest, DatenUmDenNulltagUndSchalttage)
{
    // Excel day numbers count from 30 December 1899 (1 March 1900 is day 61).
    const struct {
        QDate datum;
        // The day number expected for the date. The rows around the end of February check leap
        // years: 1900 has no 29 February, so 28 February is 60 and 1 March is 61, while in 2000
        // the 29th is day 36585.
        int tag;
    } faelle[] = {
        {QDate(1899, 12, 30), 0},    {QDate(1899, 12, 31), 1},    {QDate(1900, 1, 1), 2},
        {QDate(1900, 2, 28), 60},    {QDate(1900, 3, 1), 61},     {QDate(1989, 12, 31), 32873},
        {QDate(1990, 1, 1), 32874},  {QDate(2000, 2, 29), 36585}, {QDate(2000, 3, 1), 36586},
        {QDate(2020, 2, 29), 43890}, {QDate(2020, 3, 1), 43891},
    };
    const CQString pfad(fverz.qpfad("daten.xlsx"));
    {
        CQExcel excel(false, false, false, 1);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(pfad, CQString("T")));
        int z = 0;
        for (const auto& f : faelle) {
            ++z;
            // Column 1 gets the date itself and column 2 the same day as a number written as text;
            // both have to read back as that date.
            ASSERT_TRUE(excel.setze_wert_var(z, 1, QVariant(f.datum)));
            ASSERT_TRUE(excel.setze_wert(z, 2, CQString(QString::number(f.tag))));
        }
        ASSERT_TRUE(excel.abspeichen());
    }
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(pfad, CQString("T")));
    int z = 0;
    for (const auto& f : faelle) {
        ++z;
        const std::string fall = f.datum.toString(Qt::ISODate).toStdString();
        // The value in the file must be the bare day number, without a fraction from a time zone
        // or rounding.
        EXPECT_EQ(excel.lese_wert(z, 1).toDouble(), f.tag) << fall;
        EXPECT_EQ(excel.lese_datum(z, 1), f.datum) << fall;
        EXPECT_EQ(excel.lese_datum(z, 2), f.datum) << fall;
        EXPECT_EQ(CQExcel::text_zu_datum(QString::number(f.tag)), f.datum) << fall;
    }
    // Dates written as day.month.year texts.
    const struct {
        const char* text;
        // Days that do not exist, such as 31.2.2020 or 29.2.2021, give no date and are not moved
        // into the next month. "3.2023" lacks a part and is refused as well.
        QDate datum;
    } texte[] = {
        {"5.3.07", QDate(2007, 3, 5)},   {"5.3.65", QDate(1965, 3, 5)},   {"31.2.2020", QDate()},
        {"29.2.2021", QDate()},          {"29.02.2000", QDate(2000, 2, 29)}, {"1.1.75", QDate(1975, 1, 1)},
        {"15.03.23", QDate(2023, 3, 15)}, {"3.2023", QDate()},
    };
    for (const auto& t : texte)
        EXPECT_EQ(CQExcel::text_zu_datum(t.text), t.datum) << t.text;
}

TEST_F(ExcelTest, DatumUndZeitKommenInBeidenModiGleichZurueck)
{
    // The values cover dates, a date with a time, and times alone. For the date with a time only
    // the date is compared below.
    const QVariant werte[] = {
        QVariant(QDate(2024, 3, 7)), QVariant(QDate(1990, 1, 1)), QVariant(QDate(1899, 12, 31)),
        QVariant(QDateTime(QDate(2023, 3, 15), QTime(10, 0))), QVariant(QTime(8, 30)),
        QVariant(QTime(23, 59, 59)),
    };
    for (int modus : {0, 1}) {
        const CQString pfad(fverz.qpfad(QStringLiteral("zeiten%1.xlsx").arg(modus)));
        {
            CQExcel excel(false, false, false, modus);
            ASSERT_TRUE(excel.erzeuge_exceltabelle(pfad, CQString("T")));
            int z = 0;
            for (const QVariant& w : werte)
                ASSERT_TRUE(excel.setze_wert_var(++z, 1, w));
            ASSERT_TRUE(excel.abspeichen());
        }
        // Reads in the mode that wrote, so that mode 0 has to make sense of its own texts.
        CQExcel excel(false, false, false, modus);
        ASSERT_TRUE(excel.oeffne_mappe(pfad, CQString("T")));
        int z = 0;
        for (const QVariant& w : werte) {
            ++z;
            const std::string fall = QString("%1 / %2").arg(modus).arg(w.toString()).toStdString();
            // Times have no date to compare, so they take their own way; plain dates and dates
            // with a time both go through toDateTime().
            if (w.type() == QVariant::Time)
                EXPECT_EQ(excel.lese_zeit(z, 1), w.toTime()) << fall;
            else
                EXPECT_EQ(excel.lese_datum(z, 1), w.toDateTime().date()) << fall;
        }
    }
}

TEST_F(ExcelTest, VorlageVerliertPlatzhalterBlaetter)
{
    const QString vorlage = fverz.qpfad("vorlage.xlsx");
    {
        std::vector<CQExcelDatei::CBlatt> blaetter(3);
        blaetter[0].name = "LEER";
        blaetter[1].name = "Tabelle";
        // Cells are keyed by row and column from 1, and naming a key that is not there creates the
        // cell.
        blaetter[1].zellen[{1, 1}].wert = QString("Kopf");
        blaetter[2].name = "dummy";
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(vorlage, blaetter, fehler)) << fehler.toStdString();
    }
    const struct {
        int modus;
        const char* blatt;
        bool ok;
        // In mode 1 with a sheet name, "LEER" and "dummy" are dropped from the result, except when
        // one of them is the sheet asked for. Without a name, and in mode 0, all three sheets
        // stay.
        QStringList danach;
    } faelle[] = {
        {1, "Tabelle", true, {"Tabelle"}},
        {1, "", true, {"LEER", "Tabelle", "dummy"}},
        {1, "LEER", true, {"LEER", "Tabelle"}},
        {0, "Tabelle", true, {"LEER", "Tabelle", "dummy"}},
        // A sheet the template lacks: failure, and no file is written.
        {1, "Fehlt", false, {}},
    };
    int n = 0;
    for (const auto& f : faelle) {
        const CQString ziel(fverz.qpfad(QStringLiteral("aus%1.xlsx").arg(++n)));
        CQExcel excel(false, false, false, f.modus);
        // Must come before erzeuge_exceltabelle(), which takes its sheets from the template.
        excel.setze_vorlagendatei(CQString(vorlage));
        EXPECT_EQ(excel.erzeuge_exceltabelle(ziel, CQString(f.blatt)), f.ok) << f.blatt;
        std::vector<CQExcelDatei::CBlatt> gelesen;
        QString fehler;
        if (!f.ok) {
            EXPECT_TRUE(excel.hat_fehler());
            EXPECT_FALSE(QFile::exists(ziel));
            continue;
        }
        // No saving step is called here, so erzeuge_exceltabelle() has already written the file.
        ASSERT_TRUE(CQExcelDatei::lese_mappe(ziel, gelesen, fehler)) << fehler.toStdString();
        QStringList namen;
        for (const auto& b : gelesen) namen << b.name;
        EXPECT_EQ(namen, f.danach) << f.modus << "/" << f.blatt;
    }
    // The template itself stays as it was.
    std::vector<CQExcelDatei::CBlatt> gelesen;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(vorlage, gelesen, fehler));
    // The facade worked on the target path, so "LEER" and "dummy" must still be in the template.
    EXPECT_EQ(gelesen.size(), 3u);
}

TEST_F(ExcelTest, MeldungenZeigenFehlerImFensterSonstImLog)
{
    // Failures Excel itself would raise are reported; a missing sheet or
    // workbook only leaves its text.
    const struct {
        const char* schritt;
        std::function<bool(CQExcel&)> op;
        // Whether the failure is shown to the user or logged. All the cases set the error text,
        // which is checked for each of them.
        bool gemeldet;
    } faelle[] = {
        {"setze_wert_var", [](CQExcel& e) { return e.setze_wert(0, 1, CQString("x")); }, true},
        {"setze_bereich", [](CQExcel& e) { return e.setze_bereich(CQString("A:"), CQString("1"), CQString()); }, true},
        {"neues_blatt", [](CQExcel& e) { return e.neues_blatt(CQString("a/b")); }, true},
        {"setze_blatt", [](CQExcel& e) { return e.setze_blatt(CQString("Fehlt")); }, false},
        {"loesche_blatt", [](CQExcel& e) { return e.loesche_blatt(CQString("Fehlt")); }, false},
    };
    // The first constructor argument decides where a report goes: true opens a message box, false
    // writes a warning to the log.
    for (bool meldungen : {false, true}) {
        for (const auto& f : faelle) {
            CQExcel excel(meldungen, false, false, 1);
            ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString("T")));
            ASSERT_TRUE(excel.neues_blatt(CQString("U")));
            QString titel;
            QString text;
            // The box is modal and would block the test, so a handler that notes its content and
            // closes it is armed before the step. It is armed only where a box is due.
            if (meldungen && f.gemeldet)
                orvesta::test::beim_zeigen<QMessageBox>([&](QMessageBox& m) {
                    titel = m.windowTitle();
                    text = m.text();
                    m.accept();
                });
            // Recording starts after the workbook is set up, so the lines come from the failing
            // step alone.
            orvesta::test::CLogMitschnitt log;
            EXPECT_FALSE(f.op(excel)) << f.schritt;
            const QString fehlertext = excel.gib_fehlertext();
            EXPECT_TRUE(fehlertext.startsWith(QString(f.schritt) + ": ")) << fehlertext.toStdString();
            const QStringList erwartet = f.gemeldet && !meldungen
                                             ? QStringList{QStringLiteral("WARN|Excel: ") + fehlertext}
                                             : QStringList();
            // A report goes to one place: with the box shown the log must stay empty.
            EXPECT_EQ(log.zeilen, erwartet) << f.schritt << " " << meldungen;
            EXPECT_EQ(titel, f.gemeldet && meldungen ? QString("ZEL Excel Interface !") : QString()) << f.schritt;
            EXPECT_EQ(text, f.gemeldet && meldungen ? fehlertext : QString()) << f.schritt;
        }
    }
}

TEST_F(ExcelTest, ZeitformateLesenSichAlsUhrzeit)
{
    const struct {
        const char* format;
        // Times are fractions of a day and read as hh:mm:ss whatever the format shows:
        // 0.354166666666667 is 8.5 hours, "08:30:00". "[h]:mm:ss" describes a duration, so 1.5
        // stays a number, and "Standard" and "0.00" are no time formats.
        double wert;
        const char* text;
    } faelle[] = {
        {"hh:mm:ss", 0.999988425925926, "23:59:59"}, {"h:mm", 0.354166666666667, "08:30:00"},
        {"h:mm AM/PM", 0.75, "18:00:00"},           {"Standard", 0.5, "0.5"},
        {"[h]:mm:ss", 1.5, "1.5"},                  {"0.00", 0.25, "0.25"},
        {"dd.mm.yyyy", 45358, "07.03.2024"},
    };
    const CQString pfad(fverz.qpfad("uhr.xlsx"));
    {
        CQExcel excel(false, false, false, 1);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(pfad, CQString("T")));
        // The numbers are passed as text with 15 digits. Fewer would lose the second: 0.99999 is
        // already more than 23:59:59.
        int z = 0;
        for (const auto& f : faelle)
            ASSERT_TRUE(excel.setze_bereich(CQString(QStringLiteral("A%1").arg(++z)),
                                            CQString(QString::number(f.wert, 'g', 15)), CQString(f.format)));
        ASSERT_TRUE(excel.abspeichen());
    }
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(pfad, CQString("T")));
    int z = 0;
    for (const auto& f : faelle)
        EXPECT_EQ(QString(excel.lese_zelle(++z, 1)), QString(f.text)) << f.format;
    // The same cells read as a time and not as text; both ways must agree.
    EXPECT_EQ(excel.lese_zeit(1, 1), QTime(23, 59, 59));
    EXPECT_EQ(excel.lese_zeit(2, 1), QTime(8, 30));
}

TEST_F(ExcelTest, GespeicherteMappeOeffnetMitDemAktiviertenBlatt)
{
    // Selecting activates; finding a sheet (exist_blatt) does not.
    const struct {
        const char* fall;
        std::function<void(CQExcel&)> schritte;
        // The sheet at which the saved file must open. Deleting the active sheet "B" gives "A";
        // deleting "A" in front of the active "C" moves "C" from third to second place, and it has
        // to stay active.
        const char* aktiv;
    } faelle[] = {
        {"setze_blatt", [](CQExcel& e) { e.setze_blatt(CQString("B")); }, "B"},
        {"exist_blatt", [](CQExcel& e) { e.setze_blatt(CQString("B")); e.exist_blatt(CQString("C")); }, "B"},
        {"neues_blatt", [](CQExcel& e) { e.neues_blatt(CQString("D")); }, "D"},
        {"kopiere_blatt", [](CQExcel& e) { e.kopiere_blatt(CQString(), CQString("A"), CQString("K")); }, "K"},
        {"aktives geloescht",
         [](CQExcel& e) { e.setze_blatt(CQString("B")); e.loesche_blatt(CQString("B")); }, "A"},
        {"davor geloescht",
         [](CQExcel& e) { e.setze_blatt(CQString("C")); e.loesche_blatt(CQString("A")); }, "C"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        const CQString pfad(fverz.qpfad(QStringLiteral("aktiv%1.xlsx").arg(++n)));
        {
            CQExcel excel(false, false, false, 1);
            ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString("A")));
            ASSERT_TRUE(excel.neues_blatt(CQString("B")));
            ASSERT_TRUE(excel.neues_blatt(CQString("C")));
            // neues_blatt() activates what it adds, so all cases are brought back to "A" before
            // their own steps run.
            ASSERT_TRUE(excel.setze_blatt(CQString("A")));
            f.schritte(excel);
            ASSERT_TRUE(excel.speichern_unter(pfad)) << f.fall;
        }
        CQExcel excel(false, false, false, 1);
        // Without a sheet name the facade starts on the sheet the file marks as active, which
        // number 0 then names.
        ASSERT_TRUE(excel.oeffne_mappe(pfad, CQString())) << f.fall;
        EXPECT_EQ(excel.gib_blattname(0), QString(f.aktiv)) << f.fall;
        // Saved again unchanged, it still opens there.
        ASSERT_TRUE(excel.abspeichen());
        // The second round shows that reading and saving carry the mark along and do not reset it
        // to the first sheet.
        CQExcel wieder(false, false, false, 1);
        ASSERT_TRUE(wieder.oeffne_mappe(pfad, CQString()));
        EXPECT_EQ(wieder.gib_blattname(0), QString(f.aktiv)) << f.fall;
    }
}

TEST_F(ExcelTest, LoeschenEinesAnderenBlattesLaesstDasAktuelle)
{
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString("A")));
    ASSERT_TRUE(excel.neues_blatt(CQString("B")));
    ASSERT_TRUE(excel.neues_blatt(CQString("C")));
    ASSERT_TRUE(excel.setze_wert(1, 1, CQString("in C")));
    // "C" is current and moves from third to second place. The facade has to follow the sheet and
    // not its old number.
    ASSERT_TRUE(excel.loesche_blatt(CQString("A")));
    EXPECT_EQ(excel.gib_blattname(0), QString("C"));
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QString("in C"));
}

namespace {

// The content types part of a written workbook.
QByteArray inhaltstypen(const QString& pfad)
{
    unzFile zip = unzOpen64(QFile::encodeName(pfad).constData());
    // Empty data on failure, so a test that looks for a content type in them fails without a
    // crash.
    if (zip == nullptr) return QByteArray();
    QByteArray daten;
    // The 2 makes the search ignore case. A part must be opened before it can be read, and it is
    // closed again before the archive.
    if (unzLocateFile(zip, "[Content_Types].xml", 2) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char puffer[4096];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, puffer, sizeof puffer)) > 0) daten.append(puffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return daten;
}

} // namespace

TEST_F(ExcelTest, VorlageXltxWirdGeschriebenUndAlsVorlageGelesen)
{
    const QString vorlage = fverz.qpfad("vorlage.xltx");
    {
        std::vector<CQExcelDatei::CBlatt> blaetter(2);
        blaetter[0].name = "Kopf";
        blaetter[0].zellen[{2, 3}].wert = QString("Größe");
        blaetter[0].zellen[{3, 3}].wert = 2.5;
        blaetter[0].zellen[{3, 3}].format = "0.00";
        blaetter[1].name = "Zweites";
        QString fehler;
        // The ending .xltx alone makes the writer choose the template content type; nothing else
        // in the call asks for it.
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(vorlage, blaetter, fehler, 1)) << fehler.toStdString();
    }
    const QByteArray typen = inhaltstypen(vorlage);
    EXPECT_TRUE(typen.contains("spreadsheetml.template.main+xml")) << typen.toStdString();
    // Both types in one file would contradict each other, so the one for a plain workbook must be
    // absent.
    EXPECT_FALSE(typen.contains("spreadsheetml.sheet.main+xml"));

    // A workbook from the template is a plain workbook again.
    const CQString ziel(fverz.qpfad("aus.xlsx"));
    {
        CQExcel excel(false, false, false, 1);
        excel.setze_vorlagendatei(CQString(vorlage));
        ASSERT_TRUE(excel.erzeuge_exceltabelle(ziel, CQString("Kopf"))) << QString(excel.gib_fehlertext()).toStdString();
        // Row 4 lies below the cells of the template, so the later checks can find old and new
        // content side by side.
        EXPECT_TRUE(excel.setze_wert(4, 3, CQString("neu")));
        EXPECT_TRUE(excel.abspeichen());
        excel.schliessen(true, true);
    }
    // The type follows the ending of the target and is not taken over from the template.
    EXPECT_TRUE(inhaltstypen(ziel).contains("spreadsheetml.sheet.main+xml"));
    std::vector<CQExcelDatei::CBlatt> gelesen;
    QString fehler;
    // Starts at -1, so the 0 expected below must have been set by the reader; it is the index of
    // "Kopf", counted from 0.
    int aktiv = -1;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(ziel, gelesen, fehler, &aktiv)) << fehler.toStdString();
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0].zellen.at({2, 3}).wert.toString(), QString("Größe"));
    EXPECT_DOUBLE_EQ(gelesen[0].zellen.at({3, 3}).wert.toDouble(), 2.5);
    // The format has come along from the template into the new workbook, not just the value.
    EXPECT_EQ(gelesen[0].zellen.at({3, 3}).format, QString("0.00"));
    EXPECT_EQ(gelesen[0].zellen.at({4, 3}).wert.toString(), QString("neu"));
    EXPECT_EQ(aktiv, 0);

    // The facade saves a template the same way; .xls stays refused.
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(ziel, CQString()));
    // The ending is in capitals on purpose: it must count as a template too.
    const CQString kopie(fverz.qpfad("kopie.XLTX"));
    ASSERT_TRUE(excel.speichern_unter(kopie));
    EXPECT_TRUE(inhaltstypen(kopie).contains("spreadsheetml.template.main+xml"));
    ASSERT_TRUE(CQExcelDatei::lese_mappe(kopie, gelesen, fehler)) << fehler.toStdString();
    EXPECT_EQ(gelesen.size(), 2u);
    // The old binary format is not written; the step fails and sets the flag, and no file of
    // another kind is put under that name by a success.
    EXPECT_FALSE(excel.speichern_unter(CQString(fverz.qpfad("alt.xls"))));
    EXPECT_TRUE(excel.hat_fehler());
}
