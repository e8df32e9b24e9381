// The station map of customer version 1 is answered from memory for the
// same query; a new object forgets the query, and an empty map reads again.
#include "zevav/master/lookups/vadro_fe.h"

#include "tests/zevav/entry/vadro_testhilfe.h"

namespace {

using VadroFe = orvesta::test::CVadroDatenbankTest;

QStringList karte(const std::map<QString, QString>& m)
{
    QStringList t;
    for (const auto& [nummer, name] : m) t << nummer + "=" + name;
    return t;
}

TEST_P(VadroFe, NeuesObjektVergisstDieLetzteAbfrage)
{
    if (!fbereit) return;
    CVADRO_fe::loesche_ortsteile();
    ns({"KC", "Dorf", "Ober", "Zeta", "T2"});
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString())), (QStringList{"=", "T2=Zeta"}));
    ns({"KC", "Dorf", "Ober", "Alpha", "T1"});
    EXPECT_EQ(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString()).size(), 2u);
    const CVADRO_fe objekt;
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString())),
              (QStringList{"=", "T1=Alpha", "T2=Zeta"}));
    // The medium-voltage table is read only with the flag.
    EXPECT_TRUE(CVADRO_fe::gib_gemeinde(CQString("T1"), true).isEmpty());
    EXPECT_EQ(QString(CVADRO_fe::gib_gemeinde(CQString("T1"), false)), QStringLiteral("Dorf"));
    const auto leer = CVADRO_fe::gib_PLZ_Gemeindeschluessel(CQString("T9"), false);
    EXPECT_TRUE(leer.first.isEmpty() && leer.second.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroFe,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
