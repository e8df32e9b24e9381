#include "tests/zevav/model/vu_summen_testhilfe.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

namespace {

using namespace vu_summen_test;

class NetzkennzahlenTest : public SummenTest {
protected:
    // A low-voltage fault of 2016 with 600 customer-minutes and 5 MVA-minutes.
    CStoerung& ns_fall()
    {
        CStoerung& st = fall(0);
        CVersorgungsstufen& v = vu(st, "10:00", "10:10", 0, 1);
        v.setze_ausgef_kundenmin(600);
        v.setze_ausgef_mvamin(5);
        return st;
    }
    const CZeitVDN fjanuar{1, 1, 2016, 0, 0, 0, 0};
    const CZeitVDN fsilvester{31, 12, 2016, 23, 59, 59, 0};
};

TEST_F(NetzkennzahlenTest, CustomerMinutesPerCustomerOverAYear)
{
    CStoerung& st = ns_fall();
    auto n = netz(st, 0);
    const std::vector<CNetzZeiger> netze{n};
    const CStoerungsmenge menge{&st};
    // No customers: value 0, the fault still counted.
    EXPECT_EQ(gib_nichtverfuegbarkeit_kunden(netze, menge, fjanuar, fsilvester, 0, 4), std::make_pair(0.0, 1));
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 200.9);  // truncated to 200
    const auto r = gib_nichtverfuegbarkeit_kunden(netze, menge, fjanuar, fsilvester, 0, 4);
    EXPECT_NEAR(r.first, 3.0, 1e-9);
    EXPECT_EQ(r.second, 1);
    EXPECT_NEAR(gib_nichtverfuegbarkeit(true, netze, menge, fjanuar, fsilvester, 0, 4), 3.0, 1e-9);
    // Half the year doubles the figure; a range into the next year counts two years.
    const CZeitVDN juli(1, 7, 2016, 0, 0, 0, 0);
    const double halb = CZeitVDN::gib_differenz_sekunden(fsilvester, fjanuar) /
                        static_cast<double>(CZeitVDN::gib_differenz_sekunden(juli, fjanuar));
    EXPECT_NEAR(gib_nichtverfuegbarkeit(true, netze, menge, fjanuar, juli, 0, 4), 3.0 * halb, 1e-9);
    const CZeitVDN neujahr(1, 1, 2017, 0, 0, 0, 0);
    const double zwei = 2.0 * CZeitVDN::gib_differenz_sekunden(fsilvester, fjanuar) /
                        CZeitVDN::gib_differenz_sekunden(neujahr, fjanuar);
    EXPECT_NEAR(gib_nichtverfuegbarkeit(true, netze, menge, fjanuar, neujahr, 0, 4), 3.0 * zwei, 1e-9);
    // An empty range.
    EXPECT_EQ(gib_nichtverfuegbarkeit(true, netze, menge, fjanuar, fjanuar, 0, 4), 0.0);
    // Selection 2 outside the Austrian variant.
    EXPECT_EQ(gib_nichtverfuegbarkeit_kunden(netze, menge, fjanuar, fsilvester, 2, 4), std::make_pair(0.0, 0));
}

TEST_F(NetzkennzahlenTest, MvaMinutesPerInstalledPower)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    CStoerung& st = ns_fall();
    auto n = netz(st, 0);
    const std::vector<CNetzZeiger> netze{n, nullptr};
    const CStoerungsmenge menge{&st};
    EXPECT_EQ(gib_nichtverfuegbarkeit_leistung(netze, menge, fjanuar, fsilvester, 0, 4), std::make_pair(0.0, 1));
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 2.5);
    EXPECT_NEAR(gib_nichtverfuegbarkeit(false, netze, menge, fjanuar, fsilvester, 0, 4), 2.0, 1e-9);
}

}  // namespace
