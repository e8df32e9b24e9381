#include "gas/evaluations/gas_auswertung_fabrik.h"

#include <gtest/gtest.h>

TEST(GasAuswertungFabrik, NumbersOutsideTheTableAreIgnored)
{
    registriere_gas_auswertung(-1, [] { return static_cast<CGasAuswertungen*>(nullptr); });
    registriere_gas_auswertung(gas_auswertung_anzahl, [] { return static_cast<CGasAuswertungen*>(nullptr); });
    EXPECT_FALSE(static_cast<bool>(gib_gas_auswertung_fabrik(-1)));
    EXPECT_FALSE(static_cast<bool>(gib_gas_auswertung_fabrik(gas_auswertung_anzahl)));
    registriere_gas_auswertung(28, [] { return static_cast<CGasAuswertungen*>(nullptr); });
    EXPECT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(28)));
    registriere_gas_auswertung(28, nullptr);
    EXPECT_FALSE(static_cast<bool>(gib_gas_auswertung_fabrik(28)));
}
