#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/netzpruefung_oe.h"
#include "zevav/model/netzregeln.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

const char* const REGELN =
    "Stat07;C %1\n"
    "Stat08;T0 %1\n"
    "Stat09;J %1\n"
    "Stat10;%1 um %2 von %3 auf %4\n"
    "Stat14;NS %1 X %2\n"
    "Stat15;T %1\n"
    "Stat21;%1 um %2 von %3 auf %4\n";

class VuvStatistik : public SammlungTest {
protected:
    VuvStatistik()
    {
        loesche_netzregeln();
        const QString pfad = fdir.filePath("b.inf");
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(REGELN);
        f.close();
        importiere_netzregel(CQString(""), CQString(pfad), false);
    }
    ~VuvStatistik() override { loesche_netzregeln(); }

    static std::shared_ptr<CGGDatensatz> netz(int spg, const char* evu, const char* nr, uint32_t jahr,
                                              uint32_t schema, int stp = 2)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(spg, evu, nr, jahr, stp));
        n->fschema = schema;
        return n;
    }
    // The findings without the trailing separators.
    static QStringList befunde(uint32_t jahr, const char* evu, bool* leer = nullptr)
    {
        QString text;
        const bool ergebnis = pruefe_vuv_netzstatistik(jahr, CQString(evu), text);
        if (leer) *leer = ergebnis;
        QStringList liste = text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts);
        return liste;
    }

    QTemporaryDir fdir;
};

TEST_F(VuvStatistik, KundengrenzeNachBetreiber)
{
    struct SFall {
        const char* evu;
        double kunden;
        bool meldet;
    } faelle[] = {
        {"5000", 1000000, false}, {"5000", 1200000, true},  {"7214", 1200000, false},
        {"AT001000", 4000000, false}, {"AT001000", 4000001, true}, {"0080", 4000001.9, true},
    };
    for (const SFall& f : faelle) {
        leere_netze();
        auto ns = netz(0, f.evu, "N1", 2020, E_SCHEMA_FNN_B);
        ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, f.kunden);
        const QStringList b = befunde(2020, f.evu);
        EXPECT_EQ(b.contains(QStringLiteral("Stat07 : C %1").arg(static_cast<long long>(f.kunden))), f.meldet)
            << f.evu << " " << b.join('|').toStdString();
    }
}

TEST_F(VuvStatistik, LeistungUndLeistungJeKunde)
{
    struct SFall {
        const char* evu;
        double sl6;
        double kunden;
        QStringList erwartet;
    } faelle[] = {
        {"5000", 8, 0, {}},
        {"5000", 5000, 0, {"Stat15 : T 5000"}},
        {"5000", 5001, 0, {"Stat08 : T0 5001", "Stat15 : T 5001"}},
        {"1000", 5001, 0, {"Stat15 : T 5001"}},
        {"1000", 15001, 0, {"Stat08 : T0 15001", "Stat15 : T 15001"}},
        // 1000 x 20 / 2000 is exactly the limit.
        {"5000", 20, 2000, {"Stat15 : T 20"}},
        {"5000", 20, 1000, {"Stat09 : J 20", "Stat15 : T 20"}},
    };
    for (const SFall& f : faelle) {
        leere_netze();
        auto ms = netz(1, f.evu, "M1", 2020, E_SCHEMA_OE_B);
        ms->addiere_vdn_scheinleistungwert(6, f.sl6);
        ms->addiere_vdn_freileitungwert(0, 1.0);
        if (f.kunden > 0) {
            auto ns = netz(0, f.evu, "N1", 2020, E_SCHEMA_FNN_B);
            ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, f.kunden);
        }
        EXPECT_EQ(befunde(2020, f.evu), f.erwartet) << f.evu << " " << f.sl6 << " " << f.kunden;
    }
}

TEST_F(VuvStatistik, AenderungGegenVorjahr)
{
    struct SFall {
        double vorher;
        double jetzt;
        bool meldet;
    } faelle[] = {
        {100, 115, false}, {100, 85, false}, {100, 115.5, true}, {100, 80, true}, {0, 1000, false},
        {200, 0, true},
    };
    for (const SFall& f : faelle) {
        leere_netze();
        netz(5, "5000", "H1", 2019, E_SCHEMA_FNN_A)->addiere_vdn_scheinleistungwert(16, f.vorher);
        netz(5, "5000", "H1", 2020, E_SCHEMA_FNN_A)->addiere_vdn_scheinleistungwert(16, f.jetzt);
        const QStringList b = befunde(2020, "5000");
        const QString text = QStringLiteral("Stat10 : den Summenwert der installierten MVA Netzkuppel-Trafos um %1 "
                                            "von %2 auf %3")
                                 .arg(QString::number(100.0 * std::abs((f.jetzt - f.vorher) / f.vorher), 'g'))
                                 .arg(f.vorher)
                                 .arg(f.jetzt);
        EXPECT_EQ(b, f.meldet ? QStringList{text} : QStringList()) << f.vorher << " " << f.jetzt;
    }
}

TEST_F(VuvStatistik, ReihenfolgeGanzzahlenUndSternpunkt)
{
    // Star point 3 in schema B: the line length counts for "geerdet".
    auto alt = netz(5, "5000", "H1", 2019, E_SCHEMA_FNN_B, 3);
    alt->addiere_vdn_freileitungwert(0, 10);
    alt->addiere_vdn_netzwert(E_VDN_NETZ_NS_VERTEILER, 10.9);
    alt->addiere_vdn_feldwert(1, 0, 20);
    auto neu = netz(5, "5000", "H1", 2020, E_SCHEMA_FNN_B, 3);
    neu->addiere_vdn_freileitungwert(0, 20);
    neu->addiere_vdn_netzwert(E_VDN_NETZ_NS_VERTEILER, 12.9);
    neu->addiere_vdn_feldwert(1, 0, 20);
    bool leer = true;
    EXPECT_EQ(befunde(2020, "5000", &leer),
              QStringList({"Stat10 : die Stromkreislänge Freileitung um 100 von 10 auf 20",
                           "Stat10 : die Anzahl NS-Verteiler um 20 von 10 auf 12",
                           "Stat21 : geerdet um 100 von 10 auf 20"}));
    EXPECT_FALSE(leer);
}

TEST_F(VuvStatistik, NiederspannungOAZaehltNurImVorjahr)
{
    auto alt = netz(0, "5000", "N1", 2019, E_SCHEMA_OE_A);
    alt->addiere_vdn_scheinleistungwert(5, 100);
    auto neu = netz(0, "5000", "N1", 2020, E_SCHEMA_OE_A);
    neu->addiere_vdn_scheinleistungwert(5, 100);
    neu->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 2000000);
    EXPECT_EQ(befunde(2020, "5000"),
              QStringList({"Stat10 : den Summenwert der installierten MVA ONS-Trafos um 100 von 100 auf 0"}));
}

TEST_F(VuvStatistik, StationenNurInEinerNetzart)
{
    auto ns = netz(0, "5000", "N1", 2020, E_SCHEMA_FNN_A);
    auto ms = netz(1, "5000", "M1", 2020, E_SCHEMA_FNN_A);
    ns->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 3);
    EXPECT_EQ(befunde(2020, "5000"), QStringList({"Stat14 : NS 3 X 0"}));
    ms->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 2);
    EXPECT_EQ(befunde(2020, "5000"), QStringList());
}

TEST_F(VuvStatistik, OhneNetzeBleibtDerTextUnveraendert)
{
    QString text;
    EXPECT_TRUE(pruefe_vuv_netzstatistik(2020, CQString("5000"), text));
    EXPECT_TRUE(text.isEmpty());
    text = QStringLiteral("vorher");
    EXPECT_FALSE(pruefe_vuv_netzstatistik(2020, CQString("5000"), text));
    EXPECT_EQ(text, QStringLiteral("vorher"));
}

TEST_F(VuvStatistik, FehlendeRegelBleibtEinBefund)
{
    loesche_netzregeln();
    netz(0, "5000", "N1", 2020, E_SCHEMA_FNN_B)->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1200000);
    bool leer = true;
    EXPECT_EQ(befunde(2020, "5000", &leer), QStringList({"Stat07 : "}));
    EXPECT_FALSE(leer);
}

}  // namespace
