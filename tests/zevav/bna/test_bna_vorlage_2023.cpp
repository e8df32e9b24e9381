// Our own 2023 template: the shipped file against the code that makes it,
// and the rows it labels.
#include "zevav/bna/bna_vorlage_2023.h"

#include "foundation/shell/cqexceldatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

namespace {

const QString VNB = QStringLiteral("VNB-Angaben");
const QString ERL = QStringLiteral("Erläuterungen_des_VNB");
const QString VU23 = QStringLiteral("Anpassungen_VU_2023");

TEST(BnaVorlage2023, MitgelieferteDateiEntsprichtDemCode)
{
    const QString geliefert = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(BNA_VORLAGE_2023);
    // The code's template beside the test artefacts, to ship when it changed.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString erzeugt = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(BNA_VORLAGE_2023);
    QString fehler;
    ASSERT_TRUE(schreibe_bna_vorlage_2023(erzeugt, fehler)) << fehler.toStdString();

    std::vector<CQExcelDatei::CBlatt> a, b;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(geliefert, a, fehler)) << fehler.toStdString();
    ASSERT_TRUE(CQExcelDatei::lese_mappe(erzeugt, b, fehler)) << fehler.toStdString();
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(a.size(), b.size());
    const QStringList namen{VNB, VU23, ERL};
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, namen[static_cast<int>(i)]);
        EXPECT_EQ(a[i].name, b[i].name);
        ASSERT_EQ(a[i].zellen.size(), b[i].zellen.size()) << a[i].name.toStdString();
        for (const auto& z : b[i].zellen) {
            const auto g = a[i].zellen.find(z.first);
            ASSERT_NE(g, a[i].zellen.end()) << a[i].name.toStdString() << " " << z.first.first << "/" << z.first.second;
            EXPECT_EQ(g->second.wert, z.second.wert) << z.first.first << "/" << z.first.second;
            EXPECT_EQ(g->second.format, z.second.format) << z.first.first << "/" << z.first.second;
        }
    }
    // The setting names the shipped file unless it names another.
    EXPECT_EQ(QString(gib_bna_excelvorlage_2023()), QString::fromLatin1(BNA_VORLAGE_2023));
}

TEST(BnaVorlage2023, ZeilenDerMappe)
{
    const std::vector<CQExcelDatei::CBlatt> blaetter = gib_bna_vorlage_2023();
    ASSERT_EQ(blaetter.size(), 3u);
    // A label in column B for every row the writer fills.
    for (int zeile : {7, 8, 9, 10, 36, 44, 45, 46, 47, 48, 57, 58, 63, 64, 76, 80, 81, 87, 88, 90, 91, 93, 94, 96, 97,
                      99, 100})
        EXPECT_FALSE(blaetter[0].zellen.at({zeile, 2}).wert.toString().isEmpty()) << zeile;
    // Difference rows 7..51 with their running numbers, headings in row 6.
    EXPECT_EQ(blaetter[1].zellen.at({6, 28}).wert.toString(), QStringLiteral("Status"));
    EXPECT_EQ(blaetter[1].zellen.at({7, 2}).wert.toString(), QStringLiteral("10.1"));
    EXPECT_EQ(blaetter[1].zellen.at({51, 2}).wert.toString(), QStringLiteral("10.45"));
    EXPECT_EQ(blaetter[1].zellen.count({52, 2}), 0u);
    // Explanation rows 9..27.
    EXPECT_EQ(blaetter[2].zellen.at({9, 2}).wert.toString(), QStringLiteral("9.0"));
    EXPECT_EQ(blaetter[2].zellen.at({27, 2}).wert.toString(), QStringLiteral("9.18"));
    EXPECT_EQ(blaetter[2].zellen.count({28, 2}), 0u);
}

}  // namespace
