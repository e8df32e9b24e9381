// The desktop program's one composition root: what the running program needs
// of the lower layers is registered there, not only in test fixtures.
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/excelausgabe.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/programm_start.h"
#include "zevav/app/orvestaqt_dienste.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OrvestaQtAusgabe : public orvesta::test::ImTempVerzeichnis {};

// A table model leaves the program's start-up able to write its cells into a
// workbook, and the workbook read back holds them.
TEST_F(OrvestaQtAusgabe, ExcelAusgabeSchreibtDieTabelleInDieMappe)
{
    setze_excel_ausgabe(nullptr);
    registriere_orvestaqt_dienste();
    ASSERT_NE(gib_excel_ausgabe(), nullptr);

    CTableModell modell(nullptr, CQString());
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(2);
    modell.setTyp(0, estring);
    modell.setTyp(1, edouble);
    modell.setHorizontalLabel(0, CQString("Netz"), CQString());
    modell.setHorizontalLabel(1, CQString("Dauer"), CQString());
    modell.setText(0, 0, CQString("Süd"));
    modell.setWert(0, 1, 12.5, 'f', 2);
    modell.setText(1, 0, CQString("Nord"));
    modell.setWert(1, 1, 3.25, 'f', 2);

    const QString datei = fverz.qpfad(QStringLiteral("tabelle.xlsx"));
    {
        CQExcel excel(false, false, false);
        ASSERT_FALSE(excel.hat_fehler()) << excel.gib_fehlertext().toStdString();
        ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(datei), CQString("Ergebnis")));
        ASSERT_TRUE(excel.setze_blatt(CQString("Ergebnis")));
        EXPECT_TRUE(modell.schreibeExcel(excel, false, 1));
        ASSERT_TRUE(excel.abspeichen()) << excel.gib_fehlertext().toStdString();
    }
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(datei, blaetter, fehler)) << fehler.toStdString();
    const CQExcelDatei::CBlatt* blatt = nullptr;
    for (const auto& b : blaetter)
        if (b.name == QStringLiteral("Ergebnis")) blatt = &b;
    ASSERT_NE(blatt, nullptr);
    const auto& z = blatt->zellen;
    EXPECT_EQ(z.at({1, 1}).wert.toString(), QStringLiteral("Netz"));
    EXPECT_EQ(z.at({1, 2}).wert.toString(), QStringLiteral("Dauer"));
    EXPECT_EQ(z.at({2, 1}).wert.toString(), QStringLiteral("Süd"));
    EXPECT_DOUBLE_EQ(z.at({2, 2}).wert.toDouble(), 12.5);
    EXPECT_EQ(z.at({3, 1}).wert.toString(), QStringLiteral("Nord"));
    EXPECT_DOUBLE_EQ(z.at({3, 2}).wert.toDouble(), 3.25);
}

// The desktop's message handler keeps debug and info lines off the terminal:
// they go to the log, debug at debug level; warnings also reach standard error.
TEST(OrvestaQtMeldungen, DebugZeilenNurImLog)
{
    CLogSammler log("Orvesta.Test.Meldungen");
    const QtMessageHandler vorher = qInstallMessageHandler(schreibe_qt_meldung_ins_log);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    qDebug("CTable::setze_text %d %d %s", 1, 2, "x");
    qInfo("eine Info");
    const std::string aus_leise = testing::internal::GetCapturedStdout();
    const std::string fehler_leise = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    qWarning("eine Warnung");
    const std::string aus_warnung = testing::internal::GetCapturedStdout();
    const std::string fehler_warnung = testing::internal::GetCapturedStderr();
    qInstallMessageHandler(vorher);

    EXPECT_EQ(aus_leise, "");
    EXPECT_EQ(fehler_leise, "");
    EXPECT_EQ(aus_warnung, "");
    EXPECT_EQ(fehler_warnung, "eine Warnung\n");
    const std::vector<std::pair<int, std::string>> erwartet = {
        {700, "CTable::setze_text 1 2 x"}, {600, "eine Info"}, {400, "eine Warnung"}};
    EXPECT_EQ(log.zeilen(), erwartet);
}

}  // namespace
