// The owner, municipality key and odorisation cells of the gas lists, read
// from the customer postcode table for the fault's location.
#include "gas/evaluations/gas_ortszellen.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"

#include "tests/gas/gas_kundentabellen.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

namespace {

// Runs one lookup test on two databases, SQLite and MariaDB, picked by the bool parameter. It
// fills a postcode table with two rows that differ in district but share postcode, place and
// operator number, registers that connection for the gas code, and reads cells for a fault located
// in one of the districts. Changing the fault's place afterwards shows what an unmatched location
// gives.
class GasOrtszellen : public ::testing::TestWithParam<bool> {
protected:
    orvesta::test::CGasTestZugriff fzugriff;
};

TEST_P(GasOrtszellen, AusDerPostleitzahlTabelleDesStoerungsorts)
{
    orvesta::test::CGasKundentabellen db(
        GetParam(),
        {"CREATE TABLE ux_VADROGAS_PLZ (PLZ VARCHAR(5), ort VARCHAR(40), ortsteil VARCHAR(40),"
         " evunummer VARCHAR(10), NC VARCHAR(10), odorierung VARCHAR(20), eigentuemer VARCHAR(40),"
         " gemeindeschluessel VARCHAR(12))",
         "INSERT INTO ux_VADROGAS_PLZ VALUES"
         " ('12345', 'Adorf', 'Nord', '9870001', 'NC1', 'THT', 'Stadtwerke', '0815'),"
         " ('12345', 'Adorf', 'Süd', '9870001', 'NC2', 'TBM', 'Gemeinde', '0816')"});
    if (!db.fgrund.isEmpty()) GTEST_SKIP() << "MariaDB-Test übersprungen: " << db.fgrund.toStdString();
    ASSERT_TRUE(db.fbereit) << db.ffehler.toStdString();
    setze_gas_verbindung(db.fverbindung);

    CGasStoerung s;
    s.setze_string(e_gs_s_stoer_plz, CQString("12345"));
    s.setze_string(e_gs_s_stoer_ort, CQString("Adorf"));
    s.setze_string(e_gs_s_stoer_ortsteil, CQString("Süd"));
    // Postcode and place fit both rows, so Gemeinde, 0816 and TBM show that the district takes
    // part in the match.
    EXPECT_EQ(gib_gas_ortszelle(s, 910).toString(), QStringLiteral("Gemeinde"));
    EXPECT_EQ(gib_gas_ortszelle(s, 911).toString(), QStringLiteral("0816"));
    EXPECT_EQ(gib_gas_ortszelle(s, 912).toString(), QStringLiteral("TBM"));
    // Comparing with QString() accepts a null string as well as an empty one.
    EXPECT_EQ(gib_gas_ortszelle(s, 909).toString(), QString());
    // A place the table does not hold: empty cells.
    s.setze_string(e_gs_s_stoer_ort, CQString("Bdorf"));
    EXPECT_EQ(gib_gas_ortszelle(s, 910).toString(), QString());
    // db goes out of scope right after this, so the registered connection is withdrawn first.
    setze_gas_verbindung(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasOrtszellen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "MariaDB" : "SQLite"; });

}  // namespace
