// Helpers of the engine's record and run tests: a connected simulation
// database per test (SQLite or the MariaDB test server), quantity keys of
// a few classes and aging curves built in memory.
#pragma once

#include "asset/asset_bezeichner.h"
#include "asset/calterungsmodell.h"
#include "asset/cmengeobject.h"
#include "asset/engine/asset_verbindungen.h"
#include "tests/asset/engine/simulation_testdatenbank.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

namespace orvesta::test {

// A connected simulation database for each test of the suite.
class SimulationsDbTest : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CSimulationsTestDb>(GetParam());
        if (!fdb->bereit()) {
            if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << fdb->grund().toStdString();
            FAIL() << fdb->grund().toStdString();
        }
        ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        ASSERT_TRUE(verbinde_simulationsdatenbank());
    }
    void TearDown() override { fdb.reset(); }

    static QSqlDatabase qdb() { return CSimulationsTestDb::qdb(); }
    static QString tab(unsigned int nr) { return CSimulationsTestDb::tabelle(nr); }
    static QString sp(unsigned int tabelle, unsigned int nr) { return CSimulationsTestDb::spalte(tabelle, nr); }
    std::vector<QStringList> zeilen(const QString& sql) const { return lese_test_zeilen(qdb(), sql); }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(qdb(), text); }

    // An aging model row of the class with its curve points (age, rate).
    void alterungsmodell(int id, const CMengeObject& art, const char* nummer, int typ,
                         const std::vector<std::pair<int, double>>& punkte)
    {
        ASSERT_TRUE(schreibe_test_alterungsmodell(id, art, "", nummer, typ, punkte));
    }

    std::unique_ptr<CSimulationsTestDb> fdb;
};

inline std::string sim_art_name(const ::testing::TestParamInfo<CSimulationsTestDb::EArt>& info)
{
    return info.param == CSimulationsTestDb::SQLite ? "SQLite" : "MariaDB";
}

// A quantity object of the operator, year and class.
inline CMengeObject menge_der_klasse(const char* evunr, uint32_t jahr, int spg, uint32_t klasse, uint32_t unter,
                                     uint32_t typ1, uint32_t typ2)
{
    CMengeObject m;
    m.fschluessel.fnetzschluessel.evunummer = CQString(evunr);
    m.fschluessel.fnetzschluessel.jahr = jahr;
    m.fschluessel.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
    m.fschluessel.fclass = klasse;
    m.fschluessel.fsubclass = unter;
    m.fschluessel.ftyp1 = typ1;
    m.fschluessel.ftyp2 = typ2;
    m.setze_beschriftungen();
    return m;
}

// Points (age, rate) of a curve; the bounds are half and twice the rate.
inline void setze_kurve(CAlterungsModell& modell, std::initializer_list<std::pair<int, double>> punkte)
{
    for (const auto& [alter, rate] : punkte)
        modell.haenge_punkt_an(new CKurvenPunkt(static_cast<uint32_t>(alter), rate, rate / 2, rate * 2));
    modell.verkette_punkte();
}

}  // namespace orvesta::test
