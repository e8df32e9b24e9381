// The curve import file: field order, decimal commas, comments, skipped
// lines and the bound on the points of one file.
#include "asset/alterungskurven_csv.h"

#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// One data line and the point expected from it. The numbers count only when gelesen is true; for a
// skipped line they are fillers.
struct SFall {
    const char* zeile;
    bool gelesen;
    uint32_t alter;
    double unten, rate, oben;
};

}  // namespace

TEST(AlterungskurveCsv, Datenzeilen)
{
    // Fewer than four fields drop the line, while a fifth is ignored. Text that is no number gives
    // 0, as do nan, inf, a negative age and the age "5,0", since a comma is accepted in the rates
    // but not in the age. "!3" after the header is no comment but a row with age 0.
    const SFall faelle[] = {
        {"5;0,01;0,02;0,03", true, 5, 0.01, 0.02, 0.03},
        {"5;0.01;0.02", false, 0, 0, 0, 0},
        {"5;0,01;0,02;0,03;x", true, 5, 0.01, 0.02, 0.03},
        {"5;a;b;c", true, 5, 0, 0, 0},
        {"5,0;1;2;3", true, 0, 1, 2, 3},
        {"5;0,01;0,02;", true, 5, 0.01, 0.02, 0},
        {" 7 ; 0.5 ;0.25; 1 ", true, 7, 0.5, 0.25, 1},
        {"!3;1;2;3", true, 0, 1, 2, 3},
        {"-2;nan;inf;1", true, 0, 0, 0, 1},
    };
    for (const SFall& f : faelle) {
        const CKurvenImport r = lese_alterungskurve(QStringLiteral("Kopf\n") + QString::fromUtf8(f.zeile) + "\n");
        EXPECT_FALSE(r.fehler) << f.zeile;
        // The assertion stops the test before zeilen[0] is read from an empty list.
        ASSERT_EQ(r.zeilen.size(), f.gelesen ? 1u : 0u) << f.zeile;
        if (!f.gelesen) continue;
        EXPECT_EQ(r.zeilen[0].alter, f.alter) << f.zeile;
        EXPECT_DOUBLE_EQ(r.zeilen[0].lim_unten, f.unten) << f.zeile;
        EXPECT_DOUBLE_EQ(r.zeilen[0].rate, f.rate) << f.zeile;
        EXPECT_DOUBLE_EQ(r.zeilen[0].lim_oben, f.oben) << f.zeile;
    }
}

TEST(AlterungskurveCsv, KommentareVorDemKopfUndLeereDatei)
{
    // Blank lines and the comment are passed over, so "1;2;3;4" becomes the header although it
    // looks like data. That leaves one row, with age 2.
    const CKurvenImport r = lese_alterungskurve(QStringLiteral("\n! Kommentar\n   \n1;2;3;4\n2;0;0;0\n"));
    ASSERT_EQ(r.zeilen.size(), 1u);
    EXPECT_EQ(r.zeilen[0].alter, 2u);
    EXPECT_TRUE(lese_alterungskurve(QStringLiteral("Alter;Rate\n")).zeilen.empty());
    EXPECT_TRUE(lese_alterungskurve(QString()).zeilen.empty());
}

TEST(AlterungskurveCsv, GespeicherteDatei)
{
    QFile datei(QString::fromStdString(orvesta::test::quellpfad("tests/asset/daten/alterungskurve.csv")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    const CKurvenImport r = lese_alterungskurve(datei);
    EXPECT_FALSE(r.fehler);
    ASSERT_EQ(r.zeilen.size(), 3u);
    EXPECT_EQ(r.zeilen[2].alter, 2u);
    EXPECT_DOUBLE_EQ(r.zeilen[2].lim_unten, 0.012);
    EXPECT_DOUBLE_EQ(r.zeilen[2].rate, 0.022);
    EXPECT_DOUBLE_EQ(r.zeilen[1].lim_oben, 0.031);
}

TEST(AlterungskurveCsv, HoechstensSovielePunkte)
{
    QString text = QStringLiteral("Kopf\n");
    // The loop includes its upper limit and so writes one row more than allowed. The surplus row
    // sets fehler, while the rows up to the bound are kept.
    for (int i = 0; i <= kMaxKurvenpunkte; ++i) text += QStringLiteral("1;0;0;0\n");
    const CKurvenImport r = lese_alterungskurve(text);
    EXPECT_TRUE(r.fehler);
    EXPECT_EQ(r.zeilen.size(), static_cast<size_t>(kMaxKurvenpunkte));
}
