// Explanation rows and change notes written into a workbook that the test
// builds, saved, opened again and read back cell by cell.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_anmerkungen.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"

#include "tests/support/logmitschnitt.h"

#include <functional>

namespace {

const char* const VNB = "Erläuterungen_des_VNB";

class BnaAnmerkungen : public bna_test::BnaTest {
protected:
    void SetUp() override { ASSERT_TRUE(fmappe_verz.isValid()); }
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
        if (vorlage) vorlage(excel);
        for (int i = 1; i < blaetter.size(); ++i) ASSERT_TRUE(excel.neues_blatt(CQString(blaetter[i])));
        ASSERT_TRUE(excel.speichern_unter(CQString(mappe())));
        excel.schliessen(true, true);
    }

    // Opens the workbook, runs schreiben, saves, and opens it again on blatt.
    void schreibe(const std::function<void(CQExcel&)>& schreiben)
    {
        {
            CQExcel excel(false, false, false);
            ASSERT_TRUE(excel.oeffne_mappe(CQString(mappe()), CQString()));
            schreiben(excel);
            ASSERT_TRUE(excel.speichern_unter(CQString(mappe())));
            excel.schliessen(true, true);
        }
    }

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
    EXPECT_TRUE(ist_gleich_absolut(1.0, 1.4, 0.5));
    EXPECT_FALSE(ist_gleich_absolut(1.0, 1.5, 0.5));
    EXPECT_FALSE(ist_gleich_absolut(2.0, 2.0, 0.0));
}

TEST_F(BnaAnmerkungen, Zeilen2021MitNummerVerweisUndKopieDerVorzeile)
{
    erzeuge({QString::fromUtf8(VNB), QStringLiteral("Andere")}, [](CQExcel& e) {
        for (int s = 2; s <= 8; ++s) e.setze_wert(27, s, CQString(QStringLiteral("V%1").arg(s)));
        e.setze_wert(12, 4, CQString("Vorlage D12"));
    });
    CBNAExcelLauf lauf(nullptr, 27);
    bool ok[4] = {};
    schreibe([&](CQExcel& e) {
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

TEST_F(BnaAnmerkungen, OhneVorlagenzeileWirdNichtKopiert)
{
    erzeuge({QString::fromUtf8(VNB)}, [](CQExcel& e) { e.setze_wert(29, 3, CQString("oben")); });
    CBNAExcelLauf lauf(nullptr, 0);
    schreibe([](CQExcel& e) { EXPECT_TRUE(schreibe_anmerkung_2021(2, 21, 30, CQString(), CQString("x"), e)); });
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
    schreibe([](CQExcel& e) {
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

TEST_F(BnaAnmerkungen, FehlendesBlattUndProtokoll)
{
    erzeuge({QStringLiteral("Andere")});
    orvesta::test::CLogMitschnitt log;
    CBNAExcelLauf lauf(nullptr, 27);
    schreibe([](CQExcel& e) {
        EXPECT_FALSE(schreibe_anmerkung_2021(2, 21, 9, CQString("F36"), CQString("x"), e));
        EXPECT_FALSE(schreibe_anmerkung_2013(7, CQString("E6"), CQString("a"), CQString("x"), e));
    });
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte Blatt 'Erläuterungen_des_VNB' nicht finden.")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte Blatt 'I. Erläuterungen' nicht finden.")));
    for (const QString& z : log.zeilen) EXPECT_FALSE(z.contains(QStringLiteral("Ausgabe in Blatt"))) << z.toStdString();
    EXPECT_EQ(zelle(QStringLiteral("Andere"), 9, 2), QString());
    EXPECT_EQ(zelle(QStringLiteral("Andere"), 9, 8), QString());

    // With a log target of the job the information line is logged.
    log.zeilen.clear();
    g_bna_excel_protokoll = kein_logger();
    CQExcel ohne(false, false, false, 99);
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
