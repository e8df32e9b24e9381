// Explanation rows and change notes written into a workbook that the test
// builds, saved, opened again and read back cell by cell.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_anmerkungen.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"

#include "tests/support/logmitschnitt.h"

#include <functional>

namespace {

// Checks the writers of explanation rows for the sheet layouts of several years, the tolerant
// comparisons, and the notes on changed figures. A test creates a workbook with erzeuge, lets the
// writers work on it inside bearbeite, which saves it, and reads the result with zelle from the
// file. The last template row and the log target are process-wide values that CBNAExcelLauf sets
// for one run. The figures for the change notes are passed in directly or come from a report file
// in the fixture's folder.
const char* const VNB = "Erläuterungen_des_VNB";

class BnaAnmerkungen : public bna_test::BnaTest {
protected:
    void SetUp() override { ASSERT_TRUE(fmappe_verz.isValid()); }
    // Both globals outlive the test, and one test sets the log target by hand, so they are reset
    // here for the next one.
    void TearDown() override
    {
        g_letzte_vorlagenzeile_anmerkung = 0;
        g_bna_excel_protokoll = nullptr;
    }

    QString mappe() const { return fmappe_verz.filePath(QStringLiteral("vorlage.xlsx")); }

    // A workbook with the given sheets; vorlage fills the first before saving.
    void erzeuge(const QStringList& blaetter, const std::function<void(CQExcel&)>& vorlage = {})
    {
        CQExcel excel(false, false, false);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(mappe()), CQString(blaetter.value(0))));
        // Runs while the first sheet is still the only one, so its cells cannot land in another.
        if (vorlage) vorlage(excel);
        for (int i = 1; i < blaetter.size(); ++i) ASSERT_TRUE(excel.neues_blatt(CQString(blaetter[i])));
        ASSERT_TRUE(excel.speichern_unter(CQString(mappe())));
        excel.schliessen(true, true);
    }

    // Opens the workbook, runs schreiben and saves it.
    void bearbeite(const std::function<void(CQExcel&)>& schreiben)
    {
        {
            CQExcel excel(false, false, false);
            ASSERT_TRUE(excel.oeffne_mappe(CQString(mappe()), CQString()));
            schreiben(excel);
            ASSERT_TRUE(excel.speichern_unter(CQString(mappe())));
            excel.schliessen(true, true);
        }
    }

    // Opens the saved file anew for each cell, so only what reached the disk counts. A missing
    // workbook or sheet gives a marker text instead of an empty one; otherwise checks for an empty
    // cell would pass without a sheet.
    QString zelle(const QString& blatt, int zeile, int spalte)
    {
        CQExcel excel(false, false, false);
        if (!excel.oeffne_mappe(CQString(mappe()), CQString(blatt))) return QStringLiteral("<keine Mappe>");
        if (!excel.setze_blatt(CQString(blatt))) return QStringLiteral("<kein Blatt>");
        const QString text = excel.lese_zelle(zeile, spalte);
        excel.schliessen(true, true);
        return text;
    }

    QTemporaryDir fmappe_verz;
};

// 1 and 11 share a title. Negative numbers, 0, the gap at 9 and 10, and 22 give "Unbekannt".
TEST(BnaBlattnamen, TabelleUndUnbekannteNummern)
{
    const struct {
        int nummer;
        const char* titel;
    } faelle[] = {
        {1, "Definitionen"},
        {11, "Definitionen"},
        {2, "Allgemeine Angaben"},
        {8, "Erläuterungen des E-VNB"},
        {14, "Strukturparameter der Niederspannung"},
        {16, "Strukturparameter der Mittelspannung"},
        {20, "Änderungen gegenüber der Datenmeldung nach § 52 EnWG für das Jahr 2015"},
        {21, "Erläuterungen des Elektizitätsverteilnetzbetreibers"},
        {0, "Unbekannt"},
        {9, "Unbekannt"},
        {10, "Unbekannt"},
        {22, "Unbekannt"},
        {-1, "Unbekannt"},
    };
    for (const auto& f : faelle) EXPECT_EQ(QString(gib_blattname(f.nummer)), QString::fromUtf8(f.titel)) << f.nummer;
}

// At 100 both comparisons accept a difference of 1 and refuse 2. At 0.5 ist_gleich_1_2prozent also
// accepts 2 percent (0.51) and refuses 4 (0.52). 1e-101 counts as equal to 0 but not to 1e-99.
TEST(BnaVergleich1Prozent, Toleranzen)
{
    const struct {
        double a, b;
        bool eins, eins_zwei;
    } faelle[] = {
        {100, 101, true, true},   {100, 102, false, false}, {0.0, 0.0, true, true},     {0.0, 0.5, false, false},
        {-100, -101, true, true}, {0.5, 0.509, false, true}, {0.5, 0.505, true, true},   {0.5, 0.51, false, true},
        {0.5, 0.52, false, false}, {1e-101, 0.0, true, true}, {1e-101, 1e-99, false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ist_gleich_1prozent(f.a, f.b), f.eins) << f.a << " " << f.b;
        EXPECT_EQ(ist_gleich_1prozent(f.b, f.a), f.eins) << f.b << " " << f.a;
        EXPECT_EQ(ist_gleich_1_2prozent(f.a, f.b), f.eins_zwei) << f.a << " " << f.b;
    }
    // The difference must be below the limit: 0.4 passes and 0.5 does not, and with the limit 0
    // even equal values are unequal.
    EXPECT_TRUE(ist_gleich_absolut(1.0, 1.4, 0.5));
    EXPECT_FALSE(ist_gleich_absolut(1.0, 1.5, 0.5));
    EXPECT_FALSE(ist_gleich_absolut(2.0, 2.0, 0.0));
}

// Column 2 is "9." and the sheet row less 9, so row 12 gives 9.3 and row 28 gives 9.19. Column 6
// takes the title of the second argument and column 8 the text. Without a reference column 4 is
// not touched, which is why row 12 keeps its template text.
TEST_F(BnaAnmerkungen, Zeilen2021MitNummerVerweisUndKopieDerVorzeile)
{
    erzeuge({QString::fromUtf8(VNB), QStringLiteral("Andere")}, [](CQExcel& e) {
        for (int s = 2; s <= 8; ++s) e.setze_wert(27, s, CQString(QStringLiteral("V%1").arg(s)));
        e.setze_wert(12, 4, CQString("Vorlage D12"));
    });
    // 27 is the last template row. Row 28 lies behind it and is first filled from the row above,
    // so V3, V4, V5 and V7 show up there, and then gets its own number and text.
    CBNAExcelLauf lauf(nullptr, 27);
    bool ok[4] = {};
    bearbeite([&](CQExcel& e) {
        ok[0] = schreibe_anmerkung_2021(2, 21, 9, CQString(), CQString("Kopf"), e);
        ok[1] = schreibe_anmerkung_2022(3, 14, 10, CQString("F36"), CQString("Kunden"), e);
        ok[2] = schreibe_anmerkung_2023(4, 16, 12, CQString(), CQString("ohne Verweis"), e);
        ok[3] = schreibe_anmerkung_2022(4, 16, 28, CQString(), CQString("nach der Vorlage"), e);
    });
    for (bool b : ok) EXPECT_TRUE(b);
    const QString vnb = QString::fromUtf8(VNB);
    const struct {
        int zeile, spalte;
        const char* text;
    } erwartet[] = {
        {9, 2, "9.0"},   {9, 4, ""},       {9, 6, "Erläuterungen des Elektizitätsverteilnetzbetreibers"}, {9, 8, "Kopf"},
        {10, 2, "9.1"},  {10, 4, "F36"},   {10, 6, "Strukturparameter der Niederspannung"},               {10, 8, "Kunden"},
        {12, 2, "9.3"},  {12, 4, "Vorlage D12"}, {12, 6, "Strukturparameter der Mittelspannung"},
        {28, 2, "9.19"}, {28, 3, "V3"},    {28, 4, "V4"},  {28, 5, "V5"}, {28, 7, "V7"}, {28, 8, "nach der Vorlage"},
        {27, 2, "V2"},   {11, 2, ""},
    };
    for (const auto& f : erwartet)
        EXPECT_EQ(zelle(vnb, f.zeile, f.spalte), QString::fromUtf8(f.text)) << f.zeile << "/" << f.spalte;
}

// With 0 as the last template row, row 30 gets its number and text but nothing from row 29.
TEST_F(BnaAnmerkungen, OhneVorlagenzeileWirdNichtKopiert)
{
    erzeuge({QString::fromUtf8(VNB)}, [](CQExcel& e) { e.setze_wert(29, 3, CQString("oben")); });
    CBNAExcelLauf lauf(nullptr, 0);
    bearbeite([](CQExcel& e) { EXPECT_TRUE(schreibe_anmerkung_2021(2, 21, 30, CQString(), CQString("x"), e)); });
    EXPECT_EQ(zelle(QString::fromUtf8(VNB), 30, 3), QString());
    EXPECT_EQ(zelle(QString::fromUtf8(VNB), 30, 2), QStringLiteral("9.21"));
}

TEST_F(BnaAnmerkungen, AeltereLayoutsUndBlattMitLeerzeichen)
{
    // The 2018 sheet carries a trailing blank, as some templates do.
    erzeuge({QStringLiteral("Erläuterungen "), QStringLiteral("Bemerkungen"), QStringLiteral("I. Erläuterungen"),
             QStringLiteral("7_Erläuterungen_des_E-VNB")},
            [](CQExcel& e) { e.setze_wert(10, 6, CQString("Vorlage F")); });
    CBNAExcelLauf lauf(nullptr, 21);
    // Each layout has its own sheet and columns: 2018 and 2020 number row 10 as 10.1 and row 11 as
    // 10.2, 2013 has no number and puts the text in column 3, and 2016 puts it in column 10. The
    // rows used lie before template row 21, so nothing is copied from above.
    bearbeite([](CQExcel& e) {
        EXPECT_TRUE(schreibe_anmerkung_2018(3, 14, 10, CQString(), CQString("n18"), e));
        EXPECT_TRUE(schreibe_anmerkung_2020(4, 16, 11, CQString("G57"), CQString("n20"), e));
        EXPECT_TRUE(schreibe_anmerkung_2013(7, CQString(), CQString("C. VU Niederspannung u.A."), CQString("n13"), e));
        EXPECT_TRUE(schreibe_anmerkung_2016(3, 14, 5, CQString(), CQString("n16"), e));
    });
    const struct {
        const char* blatt;
        int zeile, spalte;
        const char* text;
    } erwartet[] = {
        {"Erläuterungen ", 10, 2, "10.1"},
        {"Erläuterungen ", 10, 4, "Strukturparameter der Niederspannung"},
        {"Erläuterungen ", 10, 6, "Vorlage F"},
        {"Erläuterungen ", 10, 8, "n18"},
        {"Bemerkungen", 11, 2, "10.2"},
        {"Bemerkungen", 11, 4, "Strukturparameter der Mittelspannung"},
        {"Bemerkungen", 11, 6, "VBN-Angaben G57"},
        {"Bemerkungen", 11, 8, "n20"},
        {"I. Erläuterungen", 7, 1, "C. VU Niederspannung u.A."},
        {"I. Erläuterungen", 7, 2, ""},
        {"I. Erläuterungen", 7, 3, "n13"},
        {"7_Erläuterungen_des_E-VNB", 5, 4, "Niederspannung"},
        {"7_Erläuterungen_des_E-VNB", 5, 6, "Strukturparameter der Niederspannung"},
        {"7_Erläuterungen_des_E-VNB", 5, 8, ""},
        {"7_Erläuterungen_des_E-VNB", 5, 10, "n16"},
    };
    for (const auto& f : erwartet)
        EXPECT_EQ(zelle(QString::fromUtf8(f.blatt), f.zeile, f.spalte), QString::fromUtf8(f.text))
            << f.blatt << " " << f.zeile << "/" << f.spalte;
}

// Records the critical boxes instead of showing them.
struct SKritischeMeldungen : CShellDienste {
    // Installs itself as the shell services for its lifetime, so an instance must live as long as
    // the calls it is to catch. The destructor leaves no services installed.
    SKritischeMeldungen() { setze_shell_dienste(this); }
    ~SKritischeMeldungen() override { setze_shell_dienste(nullptr); }
    // Answers like a click on OK, so the caller goes on without a user. The texts add up; knoepfe
    // keeps the value of the last call.
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int knoepfe, int) override
    {
        meldungen << QString(titel) + QLatin1Char('|') + QString(text);
        this->knoepfe = knoepfe;
        return KNOPF_OK;
    }
    QStringList meldungen;
    int knoepfe = 0;
};

// Both writers log the missing sheet and return false, but only the 2013 one also shows a box, so
// exactly one is expected.
TEST_F(BnaAnmerkungen, FehlendesBlattUndProtokoll)
{
    erzeuge({QStringLiteral("Andere")});
    SKritischeMeldungen boxen;
    orvesta::test::CLogMitschnitt log;
    CBNAExcelLauf lauf(nullptr, 27);
    bearbeite([](CQExcel& e) {
        EXPECT_FALSE(schreibe_anmerkung_2021(2, 21, 9, CQString("F36"), CQString("x"), e));
        EXPECT_FALSE(schreibe_anmerkung_2013(7, CQString("E6"), CQString("a"), CQString("x"), e));
    });
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte Blatt 'Erläuterungen_des_VNB' nicht finden.")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte Blatt 'I. Erläuterungen' nicht finden.")));
    EXPECT_EQ(boxen.meldungen,
              QStringList{QString(gib_programmname()) + QStringLiteral("|Konnte Blatt 'I. Erläuterungen' nicht finden.")});
    EXPECT_EQ(boxen.knoepfe, KNOPF_OK);
    for (const QString& z : log.zeilen) EXPECT_FALSE(z.contains(QStringLiteral("Ausgabe in Blatt"))) << z.toStdString();
    EXPECT_EQ(zelle(QStringLiteral("Andere"), 9, 2), QString());
    EXPECT_EQ(zelle(QStringLiteral("Andere"), 9, 8), QString());

    // With a log target of the job the information line is logged.
    log.zeilen.clear();
    g_bna_excel_protokoll = kein_logger();
    CQExcel ohne(false, false, false, 99);
    // No workbook was opened, so the call fails; the information line is expected all the same and
    // does not depend on finding the sheet.
    EXPECT_FALSE(schreibe_anmerkung_2022(2, 21, 9, CQString(), CQString("x"), ohne));
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("INFO|Ausgabe in Blatt Erläuterungen_des_VNB")))
        << log.zeilen.join('\n').toStdString();
}

TEST(BnaExcelLauf, GlobaleWerteGeltenNurFuerEinenLauf)
{
    {
        CBNAExcelLauf lauf(kein_logger(), 24);
        EXPECT_EQ(g_letzte_vorlagenzeile_anmerkung, 24);
        EXPECT_EQ(g_bna_excel_protokoll, kein_logger());
    }
    EXPECT_EQ(g_letzte_vorlagenzeile_anmerkung, 0);
    EXPECT_EQ(g_bna_excel_protokoll, nullptr);
}

}  // namespace

namespace {

struct SNotiz {
    const char* zelle;
    const char* text;
};

// With geladen false the other figures must not be compared, as the case "nicht geladen" shows.
BNA_Netzwerte_52EnWG werte(bool geladen, int kunden, double ont, double lvt)
{
    BNA_Netzwerte_52EnWG w;
    w.geladen = geladen;
    w.anzahl_letztverbraucher = kunden;
    w.leistung_ont = ont;
    w.leistung_lvt = lvt;
    return w;
}

// The customer count is compared exactly, so 1000 and 1001 give a note, while 100 and 101 as ONT
// figures count as equal and 100 and 102 do not. If the reported figures are not loaded, no note
// is written however far they differ. The column letter follows the distance from the start year
// 2021: F for 2021, G for 2022 and a question mark for 2026. Figures appear with six significant
// digits, 1234567 as 1.23457e+06.
TEST_F(BnaAnmerkungen, Aenderungen2023JeFallGelesenZelleFuerZelle)
{
    const struct {
        const char* name;
        int jahr;
        BNA_Netzwerte_52EnWG gemeldet, angepasst;
        std::vector<SNotiz> notizen;
    } faelle[] = {
        {"gleich", 2022, werte(true, 1200, 100, 0), werte(true, 1200, 101, 0), {}},
        {"nicht geladen", 2022, werte(false, 1200, 100, 5), werte(true, 0, 0, 0), {}},
        {"Kunden exakt", 2021, werte(true, 1000, 5, 5), werte(true, 1001, 5, 5),
         {{"F36", "Jahr 2021 - Anzahl der Letztverbraucher geändert. Meldung §52 EnWG: 1000 Angepasster Wert: 1001"}}},
        {"alle drei", 2022, werte(true, 1200, 100, 0), werte(true, 1250, 102, 0.5),
         {{"G36", "Jahr 2022 - Anzahl der Letztverbraucher geändert. Meldung §52 EnWG: 1200 Angepasster Wert: 1250"},
          {"G57", "Jahr 2022 - Leistung ONT geändert. Meldung §52 EnWG: 100 Angepasster Wert: 102"},
          {"G58", "Jahr 2022 - Leistung LVT geändert. Meldung §52 EnWG: 0 Angepasster Wert: 0.5"}}},
        {"ohne Buchstaben", 2026, werte(true, 7, 1234567, 0.25), werte(true, 7, 1234.5, 0.25),
         {{"?57", "Jahr 2026 - Leistung ONT geändert. Meldung §52 EnWG: 1.23457e+06 Angepasster Wert: 1234.5"}}},
    };
    const QString vnb = QString::fromUtf8(VNB);
    CBNAExcelLauf lauf(nullptr, 27);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        erzeuge({vnb});
        int zeile = 27;
        bool ok = false;
        bearbeite([&](CQExcel& e) {
            ok = schreibe_aenderungen_52enwg(EBNAVorlage::V2023, 2021, f.jahr, zeile, f.gemeldet, f.angepasst,
                                             CQString(), CQString(), e);
        });
        EXPECT_TRUE(ok);
        // zeile is passed by reference and moves on by one per note, so it ends at the first free
        // row.
        EXPECT_EQ(zeile, 27 + static_cast<int>(f.notizen.size()));
        for (size_t i = 0; i < f.notizen.size(); ++i) {
            const int z = 27 + static_cast<int>(i);
            EXPECT_EQ(zelle(vnb, z, 2), QStringLiteral("9.%1").arg(z - 9));
            EXPECT_EQ(zelle(vnb, z, 4), QString::fromUtf8(f.notizen[i].zelle));
            // Row 36 of the reference belongs to the low-voltage parameters (14), rows 57 and 58
            // to the medium-voltage ones (16).
            EXPECT_EQ(zelle(vnb, z, 6), QString(gib_blattname(QString(f.notizen[i].zelle).endsWith("36") ? 14 : 16)));
            EXPECT_EQ(zelle(vnb, z, 8), QString::fromUtf8(f.notizen[i].text));
        }
        EXPECT_EQ(zelle(vnb, zeile, 8), QString());
    }
}

// This layout names the source sheet in column 1: the low-voltage title for the customer count,
// the medium-voltage title for the ONT and LVT figures. The calls for other layouts in these tests
// pass empty titles.
TEST_F(BnaAnmerkungen, Aenderungen2013MitErsterSpalte)
{
    erzeuge({QStringLiteral("I. Erläuterungen")});
    int zeile = 8;
    bearbeite([&](CQExcel& e) {
        EXPECT_TRUE(schreibe_aenderungen_52enwg(EBNAVorlage::V2013, 2013, 2014, zeile, werte(true, 10, 1, 2),
                                                werte(true, 11, 3, 4), CQString("C. VU Niederspannung"),
                                                CQString("D. VU Mittelspannung"), e));
    });
    EXPECT_EQ(zeile, 11);
    const struct {
        int zeile;
        const char *a, *b;
    } erwartet[] = {{8, "C. VU Niederspannung", "E6"}, {9, "D. VU Mittelspannung", "E6"}, {10, "D. VU Mittelspannung", "E7"}};
    for (const auto& f : erwartet) {
        EXPECT_EQ(zelle(QStringLiteral("I. Erläuterungen"), f.zeile, 1), QString::fromUtf8(f.a)) << f.zeile;
        EXPECT_EQ(zelle(QStringLiteral("I. Erläuterungen"), f.zeile, 2), QString::fromUtf8(f.b)) << f.zeile;
    }
    EXPECT_TRUE(zelle(QStringLiteral("I. Erläuterungen"), 10, 3).startsWith(QStringLiteral("Jahr 2014 - Leistung LVT")));
}

TEST_F(BnaAnmerkungen, AenderungenOhneBlattZaehlenWeiter)
{
    erzeuge({QStringLiteral("Andere")});
    int zeile = 9;
    bearbeite([&](CQExcel& e) {
        EXPECT_FALSE(schreibe_aenderungen_52enwg(EBNAVorlage::V2021, 2021, 2021, zeile, werte(true, 1, 1, 1),
                                                 werte(true, 2, 2, 2), CQString(), CQString(), e));
    });
    // The three notes have nowhere to go, yet the row still moves from 9 to 12; only the return
    // value shows the failure.
    EXPECT_EQ(zeile, 12);
    for (int z = 9; z < 12; ++z) EXPECT_EQ(zelle(QStringLiteral("Andere"), z, 8), QString()) << z;
}

// Reported figures from the report file; no loaded network record, so the
// adjusted figures are 0. A figure without a value is never written.
TEST_F(BnaAnmerkungen, AenderungenAusDerBerichtsdatei)
{
    const QString vnb = QString::fromUtf8(VNB);
    erzeuge({vnb});
    int zeile = 9;
    bearbeite([&](CQExcel& e) {
        EXPECT_TRUE(schreibe_aenderungen_52enwg_2023(2021, 2022, zeile, CQString("1234"), CQString("1"), e));
    });
    // Without a report there are no reported figures to compare, so the call succeeds and the row
    // stays.
    EXPECT_EQ(zeile, 9) << "no report file";

    // The name is made of the year, the two numbers passed to the call and the kind of file. The
    // figures are found without the SOAP envelope that netzdatei writes; VSU_1_2 ends up as the
    // customer count and VSU_1_3 as the ONT figure.
    schreibe(QStringLiteral("2022_1234_1_netz.xml"),
             "<Meldung><VSU_1_2>1200</VSU_1_2><VSU_1_3>5</VSU_1_3><VSU_1_4>99999999</VSU_1_4></Meldung>");
    schreibe(QStringLiteral("2022_1234_1_stoerungen.xml"), "<Unterbrechungen/>");
    bearbeite([&](CQExcel& e) {
        EXPECT_TRUE(schreibe_aenderungen_52enwg_2023(2021, 2022, zeile, CQString("1234"), CQString("1"), e));
    });
    // Two notes for three figures: 99999999 in VSU_1_4 gives none, although it differs from the
    // adjusted 0.
    ASSERT_EQ(zeile, 11);
    EXPECT_EQ(zelle(vnb, 9, 4), QStringLiteral("G36"));
    EXPECT_EQ(zelle(vnb, 9, 8),
              QStringLiteral("Jahr 2022 - Anzahl der Letztverbraucher geändert. Meldung §52 EnWG: 1200 Angepasster Wert: 0"));
    EXPECT_EQ(zelle(vnb, 10, 4), QStringLiteral("G57"));
    EXPECT_EQ(zelle(vnb, 10, 8), QStringLiteral("Jahr 2022 - Leistung ONT geändert. Meldung §52 EnWG: 5 Angepasster Wert: 0"));
    for (int z = 9; z <= 11; ++z)
        for (int s = 1; s <= 8; ++s) EXPECT_FALSE(zelle(vnb, z, s).contains(QStringLiteral("99999999"))) << z << "/" << s;
}

}  // namespace
