// Which table lists a fault: the damaged object by its location and the
// reportable events, on the shipped "Stoerungsort" and "Unfallart"
// catalogues.
#include "gas/evaluations/cgasauswertereignis_regeln.h"

#include "tests/gas/evaluations/dvgwereignis_testhilfen.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CErgFixture;

// One expected result per fault. The rows fill this struct by position, so a new or moved member
// means changing every row of the table below. Location and event kind are kept as text because
// spellings such as "08" and the empty code are cases of their own.
struct Fall {
    const char* ort;
    const char* art;
    int verletzte;
    int tote;
    // At most one of the three is true in a row, since the location settles which table can list
    // the fault: 2 goes to the line table, 10 to the installations, 4 to the customers.
    bool ltg, gta, ku;  // listed in the table
    // Not the same as being listed: "8" with "10" is in the line table, yet expects no immediate
    // report.
    bool sofort;
};

// By hand from the rules: lines 1, 2, 3, 8, 9 report 11-15, 20 or any
// person, plus "10" at 2, 3, 8; installations 11-15, 20, 30, 40, 50;
// customers 4/5 11-15, 30, 40. "10" away from 2, 3, 8, "9x" and codes
// outside the catalogue report nothing.
const Fall kFaelle[] = {
    {"8", "10", 0, 0, true, false, false, false},
    {"2", "10", 0, 0, true, false, false, false},
    {"1", "10", 0, 0, false, false, false, false},
    {"9", "10", 0, 0, false, false, false, false},
    {"2", "30", 0, 0, false, false, false, false},
    {"2", "30", 1, 0, true, false, false, true},
    {"3", "30", 0, 2, true, false, false, true},
    {"2", "12", 0, 0, true, false, false, true},
    {"10", "30", 0, 0, false, true, false, true},
    {"10", "50", 0, 0, false, true, false, true},
    {"10", "10", 0, 0, false, false, false, false},
    {"4", "30", 0, 0, false, false, true, true},
    {"5", "40", 0, 0, false, false, true, true},
    {"4", "20", 3, 1, false, false, false, false},
    {"4", "50", 0, 0, false, false, false, false},
    {"2", "91", 1, 0, false, false, false, false},
    {"10", "91", 0, 0, false, false, false, false},
    {"2", "77", 1, 1, false, false, false, false},  // no event-kind code
    {"4", "", 1, 0, false, false, false, false},
    {"98", "12", 0, 0, false, false, false, false},
    {"99", "12", 0, 0, false, false, false, false},
    {"77", "12", 0, 0, false, false, false, false},  // no location code
    {"08", "12", 0, 0, true, false, false, true},
    {"04", "12", 0, 0, false, false, true, true},    // a whole number, as in the line test
    {"04", "10", 0, 0, false, false, false, false},
};

TEST(DvgwEreignisRegeln, TablesAndImmediateReports)
{
    CErgFixture f;
    for (const Fall& fall : kFaelle) {
        // Each pass creates another fault with the same number "1"; the checks below receive s
        // itself, so the number plays no part in finding it.
        CGasStoerung& s = f.neu("1", fall.ort, fall.art, fall.verletzte, fall.tote);
        // The expectations do not stop the loop, so a failure needs the row in its message, for
        // example "2/30/1/0" for one injured person.
        const std::string name = std::string(fall.ort) + "/" + fall.art + "/" + std::to_string(fall.verletzte) + "/" +
                                 std::to_string(fall.tote);
        // All three tables are asked about each fault, so one that turns up in a second table
        // fails as well as one that is missing from its own.
        EXPECT_EQ(gas_dvgw_ereignis::gehoert_zur_tabelle(EGasEreignistabelle::leitung, s), fall.ltg) << name;
        EXPECT_EQ(gas_dvgw_ereignis::gehoert_zur_tabelle(EGasEreignistabelle::anlage, s), fall.gta) << name;
        EXPECT_EQ(gas_dvgw_ereignis::gehoert_zur_tabelle(EGasEreignistabelle::kunde, s), fall.ku) << name;
        EXPECT_EQ(gas_dvgw_ereignis::ist_sofortmeldung(s), fall.sofort) << name;
    }
}

TEST(DvgwEreignisRegeln, CataloguesOwnColumnsAndReference)
{
    using gas_dvgw_ereignis::gib_spaltenkatalog;
    // Each catalogue is a list of pairs: the column id and whether the column is chosen at the
    // start.
    const auto ltg = gib_spaltenkatalog(EGasEreignistabelle::leitung);
    const auto gta = gib_spaltenkatalog(EGasEreignistabelle::anlage);
    const auto ku = gib_spaltenkatalog(EGasEreignistabelle::kunde);
    // The positions read further down, up to 66 for installations and 15 for customers, lie within
    // these sizes.
    EXPECT_EQ(ltg.size(), 32u);
    EXPECT_EQ(gta.size(), 70u);
    EXPECT_EQ(ku.size(), 18u);
    // Keeps the catalogue order, so the comparisons below check the sequence of the chosen columns
    // as well as their ids.
    auto gewaehlt = [](const std::vector<std::pair<int, bool>>& k) {
        std::vector<int> ids;
        for (const auto& p : k)
            if (p.second) ids.push_back(p.first);
        return ids;
    };
    EXPECT_EQ(gewaehlt(ltg), (std::vector<int>{110, 276, 221, 124, 215, 121, 122, 5003}));
    EXPECT_EQ(gewaehlt(gta), (std::vector<int>{110, 276, 221, 124, 215, 121, 122}));
    EXPECT_EQ(gewaehlt(ku), (std::vector<int>{110, 276}));
    // Spot checks of positions: a column inserted or removed earlier in the catalogue shifts these
    // ids and fails here, even when the chosen columns stay the same.
    EXPECT_EQ(gta[6].first, 222);
    EXPECT_EQ(gta[18].first, 232);
    EXPECT_EQ(gta[66].first, 256);
    EXPECT_EQ(ku[15].first, 5002);

    using gas_dvgw_ereignis::gib_zusatzspalten_ueberschrift;
    // The ids from 5002 on belong to the single table: 5003 is the immediate report for lines but
    // the DVGW status for installations.
    EXPECT_EQ(QString(gib_zusatzspalten_ueberschrift(EGasEreignistabelle::leitung, 5003)), QStringLiteral("Sofortmeldung"));
    EXPECT_EQ(QString(gib_zusatzspalten_ueberschrift(EGasEreignistabelle::anlage, 5003)), QStringLiteral("DVGW-Status"));
    EXPECT_EQ(QString(gib_zusatzspalten_ueberschrift(EGasEreignistabelle::kunde, 5004)), QString::fromUtf8("Erläuterung"));
    // An id without a heading in the given table yields "?", not an empty text.
    EXPECT_EQ(QString(gib_zusatzspalten_ueberschrift(EGasEreignistabelle::kunde, 5005)), QStringLiteral("?"));
    EXPECT_EQ(QString(gib_zusatzspalten_ueberschrift(EGasEreignistabelle::leitung, 5001)), QStringLiteral("?"));

    CErgFixture f;
    // The reference number joins the net number of the fixture's fault and the fault number with
    // an underscore: "0815" and "17" give "0815_17".
    EXPECT_EQ(QString(gas_dvgw_ereignis::gib_referenznummer(f.neu("17", "2", "12"))), QStringLiteral("0815_17"));
}

// Catalogues of the code columns; the customer table chooses the event
// cause and installation kind per fault (2022: after the start of G 410 A
// and after 2016).
TEST(DvgwEreignisRegeln, CataloguesOfTheCodeColumns)
{
    CErgFixture f;
    using gas_dvgw_ereignis::gib_katalogname;
    const auto ltg = EGasEreignistabelle::leitung;
    const auto gta = EGasEreignistabelle::anlage;
    const auto ku = EGasEreignistabelle::kunde;
    // The two faults differ in number and location only, so a different catalogue name for the
    // same column must come from location 4 against 10.
    CGasStoerung& kunde = f.neu("1", "4", "12");
    CGasStoerung& anlage = f.neu("2", "10", "12");
    EXPECT_EQ(QString(gib_katalogname(ku, e_gs_s_uus, kunde)), QStringLiteral("Unfallursache_K"));
    EXPECT_EQ(QString(gib_katalogname(ku, e_gs_s_uus, anlage)), QStringLiteral("Unfallursache_E"));
    EXPECT_EQ(QString(gib_katalogname(ku, e_gs_s_uar, kunde)), QStringLiteral("Anlagenteile"));
    EXPECT_EQ(QString(gib_katalogname(ku, e_gs_s_komp_kunde_hausart, kunde)), QStringLiteral("Gebaeudeart"));
    EXPECT_EQ(QString(gib_katalogname(ltg, e_gs_s_bjahr, kunde)), QStringLiteral("Baujahr"));
    EXPECT_EQ(QString(gib_katalogname(gta, e_gs_s_komp_spei_typ, kunde)), QStringLiteral("Speicherart"));
    // The same column has the catalogue "Baujahr" in the line table; here the empty name says that
    // the column has no catalogue in this table.
    EXPECT_EQ(QString(gib_katalogname(gta, e_gs_s_bjahr, kunde)), QString());
    EXPECT_EQ(QString(gib_katalogname(ltg, e_gs_s_eursache_anm, kunde)), QString());
}

}  // namespace
