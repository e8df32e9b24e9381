/*
 * Checks the reliability figures calculated from networks and faults: frequency, unavailability
 * and mean duration by customers, power or stations, plus network sizes, line lengths and the
 * assignment of loaded faults to networks and periods. Three fixtures build on one another: a
 * single low-voltage fault, a set of three faults with a base record, and faults entered in the
 * global lists. Many of the functions return a pair, the value and the number of faults counted;
 * dividing by a missing size gives the value 0 but keeps the count. Expected values are written as
 * quotients so that their terms can be traced.
 */
#include "tests/zevav/model/vu_summen_testhilfe.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/vdnnetzwerte.h"

#include "zevav/model/cggdatensatzvirtuell.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
    // From fjanuar to here is what the figures treat as one full year, one second short of 366
    // days; partial ranges are scaled against this length.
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
    // The variant with a leading flag returns the value alone: true asks for the customer figure,
    // here 600 / 200 = 3, and false for the one by power.
    EXPECT_NEAR(gib_nichtverfuegbarkeit(true, netze, menge, fjanuar, fsilvester, 0, 4), 3.0, 1e-9);
    // Half the year doubles the figure; a range into the next year counts two years.
    const CZeitVDN juli(1, 7, 2016, 0, 0, 0, 0);
    // The figure is multiplied by the length of the year over the length of the range. January to
    // June has 182 of 366 days, so the factor is about 2.01 and the result about 6.03. The cast
    // prevents an integer division.
    const double halb = CZeitVDN::gib_differenz_sekunden(fsilvester, fjanuar) /
                        static_cast<double>(CZeitVDN::gib_differenz_sekunden(juli, fjanuar));
    EXPECT_NEAR(gib_nichtverfuegbarkeit(true, netze, menge, fjanuar, juli, 0, 4), 3.0 * halb, 1e-9);
    const CZeitVDN neujahr(1, 1, 2017, 0, 0, 0, 0);
    // The range is only one second longer but touches 2017, so two calendar years enter the
    // scaling and the figure nearly doubles, from 3 to almost 6.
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
    // The null entry must be passed over; the 5 MVA-minutes are divided by the 2.5 of the one real
    // network, which gives 2.0.
    const std::vector<CNetzZeiger> netze{n, nullptr};
    const CStoerungsmenge menge{&st};
    // No installed power has been entered yet, so this is the zero-size case for the power figure;
    // the fault is counted all the same.
    EXPECT_EQ(gib_nichtverfuegbarkeit_leistung(netze, menge, fjanuar, fsilvester, 0, 4), std::make_pair(0.0, 1));
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 2.5);
    EXPECT_NEAR(gib_nichtverfuegbarkeit(false, netze, menge, fjanuar, fsilvester, 0, 4), 2.0, 1e-9);
}

// Three faults of 2016 and a base record on one low-voltage network: 200
// customers, 2.5 MVA installed, 10 local stations.
class KennzahlenTest : public NetzkennzahlenTest {
protected:
    // Builds the data on which the figures below rest, so changing a number here shifts many
    // expected values. Fault a gives 20 customers for 10 minutes, b gives 10 for 30 minutes, and
    // the third has a duration but no values. The base record adds 30 customers with 900
    // customer-minutes.
    KennzahlenTest()
    {
        einstellung("/Orvesta/Unterbrocheneenergie", true);
        CStoerung& a = werte(fall(0), "10:00", "10:10", 20, 2);
        CStoerung& b = werte(fall(0), "11:00", "11:30", 10, 1);
        CStoerung& ohne = werte(fall(0), "13:00", "13:10", NG, NGD);
        fnetz = netz(a, 0);
        fnetz->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 200);
        fnetz->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 2.5);
        fnetz->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
        fbasis = std::make_unique<CSt_base>(0, 0);
        // The base record takes over the key of fault a. Its one stage of 30 minutes is filled by
        // hand, since the helper werte works on the stages of ordinary faults.
        fbasis->setze_schluessel(a.gib_schluessel());
        auto* vu = new CVu_base(fbasis.get());
        vu->setze_beginn_direkt(CZeitVDN("01.02.2016 12:00:00"));
        vu->setze_ende_direkt(CZeitVDN("01.02.2016 12:30:00"));
        vu->setze_vutyp(0);
        vu->setze_anz_unterbr_kunden_direkt(30);
        vu->setze_anz_unterbr_stationen_direkt(3);
        vu->setze_unterbr_scheinleistung_direkt(3);
        vu->setze_ausgef_kundenmin(900);
        vu->setze_ausgef_mvamin(90);
        fbasis->fuege_basis_vu_an(vu);
        // The set holds bare pointers. The base record is kept alive by fbasis, which is declared
        // before the set and so is destroyed after it.
        fmenge = {&a, &b, &ohne, fbasis.get()};
        fnetze = {fnetz};
    }
    // One stage; customer-, MVA- and station-minutes are the values times
    // the stage's minutes.
    static CStoerung& werte(CStoerung& st, const char* von, const char* bis, uint32_t kunden, double mva)
    {
        CVersorgungsstufen& v = vu(st, von, bis, 0, 1);
        const double minuten = v.gib_dauer_sekunden() / 60.0;
        v.setze_anz_unterbr_kunden_direkt(kunden);
        // Integer division: 20 customers become 2 stations and 10 become 1. The marker for a
        // missing value is tested first, or a tenth of it would pass as a real number of stations.
        v.setze_anz_unterbr_stationen_direkt(kunden == NG ? NG : kunden / 10);
        v.setze_unterbr_scheinleistung_direkt(mva);
        // Products are formed only from real values, for example 20 customers times 10 minutes =
        // 200. A missing value changes from the integer marker NG to the floating-point marker
        // NGD.
        v.setze_ausgef_kundenmin(kunden == NG ? NGD : kunden * minuten);
        v.setze_ausgef_mvamin(mva == NGD ? NGD : mva * minuten);
        v.setze_ausgef_stationenmin(kunden == NG ? NGD : kunden / 10 * minuten);
        return st;
    }

    std::shared_ptr<CGGDatensatz> fnetz;
    std::unique_ptr<CSt_base> fbasis;
    CStoerungsmenge fmenge;
    std::vector<CNetzZeiger> fnetze;
};

TEST_F(KennzahlenTest, FiguresOverAWholeYear)
{
    // Customers 20 + 10 + 30 of 200; customer-minutes 200 + 300 + 900; MVA
    // 2 + 1 + 3 of 2.5; MVA-minutes 20 + 30 + 90; stations 2 + 1 + 3 of 10;
    // station-minutes 20 + 30 and the base record's 900 customer-minutes.
    // The fault without values is counted nowhere.
    struct Fall {
        // All six figures share one signature, so a table of function pointers can run them
        // through the same checks. The name in the first member identifies the failing row.
        const char* was;
        std::pair<double, int> (*figur)(const std::vector<CNetzZeiger>&, const CStoerungsmenge&, const CZeitVDN&,
                                        const CZeitVDN&, int, int);
        double wert;
    };
    const Fall faelle[] = {
        {"frequency per customer", gib_haeufigkeit_kunden, 60.0 / 200},
        {"unavailability per customer", gib_nichtverfuegbarkeit_kunden, 1400.0 / 200},
        {"frequency per power", gib_haeufigkeit_leistung, 6.0 / 2.5},
        {"unavailability per power", gib_nichtverfuegbarkeit_leistung, 140.0 / 2.5},
        {"frequency per station", gib_haeufigkeit_stationen, 6.0 / 10},
        {"unavailability per station", gib_nichtverfuegbarkeit_stationen, 950.0 / 10},
    };
    for (const Fall& f : faelle) {
        const std::pair<double, int> r = f.figur(fnetze, fmenge, fjanuar, fsilvester, 0, 0);
        EXPECT_NEAR(r.first, f.wert, 1e-9) << f.was;
        // Three and not four: the fault without values is left out, while the base record counts
        // like a fault.
        EXPECT_EQ(r.second, 3) << f.was;
        // No size: value 0, the count kept.
        EXPECT_EQ(f.figur({}, fmenge, fjanuar, fsilvester, 0, 0), std::make_pair(0.0, 3)) << f.was;
    }
    // The flag again selects customers or power: 60 / 200 = 0.3 and 6 / 2.5 = 2.4.
    EXPECT_NEAR(gib_haeufigkeit(true, fnetze, fmenge, fjanuar, fsilvester, 0, 0), 0.3, 1e-9);
    EXPECT_NEAR(gib_haeufigkeit(false, fnetze, fmenge, fjanuar, fsilvester, 0, 0), 2.4, 1e-9);
    EXPECT_EQ(gib_anzahl_haeufigkeit(true, fnetze, fmenge, fjanuar, fsilvester, 0, 0), 3);
    EXPECT_EQ(gib_anzahl_haeufigkeit(false, fnetze, fmenge, fjanuar, fsilvester, 0, 0), 3);
    // Selection 2 outside the Austrian variant.
    EXPECT_EQ(gib_haeufigkeit_kunden(fnetze, fmenge, fjanuar, fsilvester, 2, 0), std::make_pair(0.0, 0));
    // A range into the next year counts two years.
    const CZeitVDN neujahr(1, 1, 2017, 0, 0, 0, 0);
    const double zwei = 2.0 * CZeitVDN::gib_differenz_sekunden(fsilvester, fjanuar) /
                        CZeitVDN::gib_differenz_sekunden(neujahr, fjanuar);
    EXPECT_NEAR(gib_haeufigkeit(true, fnetze, fmenge, fjanuar, neujahr, 0, 0), 0.3 * zwei, 1e-9);
}

TEST_F(KennzahlenTest, SizesOfTheNetworks)
{
    // The same network is listed twice and counts twice, since the sums do not look for
    // duplicates: 2 × 200 customers, 2 × 2.5 MVA and 2 × 10 stations. The virtual network and the
    // null entry add nothing.
    const std::vector<CNetzZeiger> mit_virtuellem{fnetz, std::make_shared<CGGDatensatzVirtuell>(), nullptr, fnetz};
    EXPECT_EQ(gib_kunden(mit_virtuellem, 0), 400.0);
    EXPECT_EQ(gib_leistung(mit_virtuellem, 0), 5.0);
    EXPECT_EQ(gib_stationen(mit_virtuellem), 20.0);
    // Selection 3 takes no network customers.
    EXPECT_EQ(gib_kunden(fnetze, 3), 0.0);
}

TEST_F(KennzahlenTest, MeanDurations)
{
    // Mean durations divide minutes by what was interrupted and not by the size of the networks,
    // so these functions take no list of networks.
    struct Fall {
        const char* was;
        std::pair<double, int> (*figur)(const CStoerungsmenge&, const CZeitVDN&, const CZeitVDN&, int, int);
        double wert;
    };
    const Fall faelle[] = {
        {"per customer", gib_dauer_kunden, 1400.0 / 60},
        {"per power", gib_dauer_leistung, 140.0 / 6},
        {"per station", gib_dauer_stationen, 950.0 / 6},
    };
    for (const Fall& f : faelle) {
        const std::pair<double, int> r = f.figur(fmenge, fjanuar, fsilvester, 0, 0);
        // The customer row is 200 + 300 + 900 minutes over 20 + 10 + 30 customers, about 23.3
        // minutes.
        EXPECT_NEAR(r.first, f.wert, 1e-9) << f.was;
        EXPECT_EQ(r.second, 3) << f.was;
        // Only faults beginning in the range: from 13:00 the one without values.
        EXPECT_EQ(f.figur(fmenge, CZeitVDN("01.02.2016 13:00:00"), fsilvester, 0, 0), std::make_pair(0.0, 0)) << f.was;
        EXPECT_EQ(f.figur({}, fjanuar, fsilvester, 0, 0), std::make_pair(0.0, 0)) << f.was;
    }
    // The start of the range is inclusive: the fault beginning exactly at 11:00 is taken along
    // with the base record from 12:00. That gives 300 + 900 minutes over 10 + 30 customers, or 30.
    const auto ab_elf = gib_dauer_kunden(fmenge, CZeitVDN("01.02.2016 11:00:00"), fsilvester, 0, 0);
    EXPECT_NEAR(ab_elf.first, 1200.0 / 40, 1e-9);
    EXPECT_EQ(ab_elf.second, 2);
    EXPECT_NEAR(gib_mittlere_dauer(true, fmenge, fjanuar, fsilvester, 0, 0), 1400.0 / 60, 1e-9);
    EXPECT_NEAR(gib_mittlere_dauer(false, fmenge, fjanuar, fsilvester, 0, 0), 140.0 / 6, 1e-9);
    EXPECT_EQ(gib_anzahl_mittlere_dauer(true, fmenge, fjanuar, fsilvester, 0, 0), 3);
    EXPECT_EQ(gib_dauer_kunden(fmenge, fjanuar, fsilvester, 2, 0), std::make_pair(0.0, 0));
    // A base record with customers but no stored customer-minutes: counted,
    // the minutes no term.
    CSt_base ohne_minuten(0, 0);
    ohne_minuten.setze_schluessel(fbasis->gib_schluessel());
    auto* vu = new CVu_base(&ohne_minuten);
    vu->setze_beginn_direkt(CZeitVDN("01.02.2016 14:00:00"));
    vu->setze_ende_direkt(CZeitVDN("01.02.2016 14:10:00"));
    vu->setze_vutyp(0);
    vu->setze_anz_unterbr_kunden_direkt(40);
    ohne_minuten.fuege_basis_vu_an(vu);
    fmenge.insert(&ohne_minuten);
    const auto r = gib_dauer_kunden(fmenge, fjanuar, fsilvester, 0, 0);
    // The 40 extra customers raise the divisor from 60 to 100 while the minutes stay at 1400, so
    // the mean falls to 14 and the count rises to 4.
    EXPECT_NEAR(r.first, 1400.0 / 100, 1e-9);
    EXPECT_EQ(r.second, 4);
}

TEST_F(KennzahlenTest, MeanInterruptionDuration)
{
    // 10, 30, 10 and 30 minutes; the fault without values has a duration.
    EXPECT_NEAR(gib_mittlere_unterbrechungsdauer(fmenge, fjanuar, fsilvester, 0, 0), 20.0, 1e-9);
    // Class 4 takes all, class 1 none; an empty range gives 0.
    EXPECT_NEAR(gib_mittlere_unterbrechungsdauer(fmenge, fjanuar, fsilvester, 0, 4), 20.0, 1e-9);
    EXPECT_EQ(gib_mittlere_unterbrechungsdauer(fmenge, fjanuar, fsilvester, 0, 1), 0.0);
    EXPECT_EQ(gib_mittlere_unterbrechungsdauer(fmenge, fjanuar, fjanuar, 0, 0), 0.0);
    // Selection 3 takes no stage of type 0.
    EXPECT_EQ(gib_mittlere_unterbrechungsdauer(fmenge, fjanuar, fsilvester, 3, 0), 0.0);
}

TEST_F(KennzahlenTest, LineLengths)
{
    fnetz->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 10);
    fnetz->addiere_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, 5);
    auto zweites = netz_test::netz(netz_test::schluessel(0, "100", "2", 2016), 0);
    // The network has a cable length but no overhead length. The missing value must not spoil the
    // sum: overhead stays at 10, cable is 5 + 7, and the total is 22.
    zweites->addiere_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, 7);  // no overhead line: no term
    const std::vector<CNetzZeiger> netze{fnetz, zweites, nullptr};
    EXPECT_EQ(gib_laenge_freileitung(netze), 10.0);
    EXPECT_EQ(gib_laenge_kabel(netze), 12.0);
    EXPECT_EQ(gib_laenge_gesamt(netze), 22.0);
    EXPECT_EQ(gib_laenge_gesamt({}), 0.0);
}

class NetzStoerungslistenTest : public NetzkennzahlenTest {
protected:
    ~NetzStoerungslistenTest() override
    {
        // The global lists hold bare pointers to objects of this test. This body runs before the
        // base class parts of the fixture are destroyed, so the lists are emptied before anything
        // those parts own goes away.
        gib_alle_stoerungen().clear();
        gib_alle_stoerungsbasen().clear();
    }
    // Enters a fault in the global list as if it had been loaded. With a null start the begin is
    // not set, which the period counts have to cope with.
    CStoerung& geladen(const CNetzZeiger& n, const char* ta)
    {
        CStoerung& st = fall();
        if (ta) st.setze_ta(CZeitVDN(ta));
        st.setze_gg(n);
        gib_alle_stoerungen().push_back(&st);
        return st;
    }
};

TEST_F(NetzStoerungslistenTest, FaultsOfTheNetworksAndPerPeriod)
{
    auto n1 = netz_test::netz(netz_test::schluessel(2, "100", "1", 2016), 0);
    auto n2 = netz_test::netz(netz_test::schluessel(2, "100", "2", 2016), 0);
    auto fremd = netz_test::netz(netz_test::schluessel(2, "100", "3", 2016), 0);
    CStoerung& nov = geladen(n2, "15.11.2016 10:00:00");
    CStoerung& okt = geladen(n1, "31.10.2016 23:59:59");
    CStoerung& dez = geladen(n1, "01.12.2016 00:00:00");
    CStoerung& ohne_beginn = geladen(n2, nullptr);
    // The fault has no start, so its first change decides the period; it counts in December.
    ohne_beginn.setze_zeitersteaenderung(CZeitVDN("24.12.2016 08:00:00"));
    CStoerung& gescheitert = geladen(n1, "20.11.2016 10:00:00");
    gescheitert.setze_pruefstatus_vdn(2);
    CStoerung& nicht_relevant = geladen(n1, "21.11.2016 10:00:00");
    nicht_relevant.setze_vdnrelevant(false);
    geladen(fremd, "22.11.2016 10:00:00");
    geladen(n1, nullptr);  // neither start nor first change
    const std::vector<CNetzZeiger> netze{n1, n2, nullptr};
    const std::vector<CStoerung*> liste = gib_stoerungen_der_netze(netze);
    // The result is grouped by network and keeps the loading order within each: five faults of n1,
    // then two of n2. Failed and irrelevant faults are included, the one of the foreign network is
    // not. The fifth element stands for the fault without a date, to which the test holds no
    // reference.
    EXPECT_EQ(liste, (std::vector<CStoerung*>{&okt, &dez, &gescheitert, &nicht_relevant, liste[4], &nov,
                                              &ohne_beginn}));

    struct Fall {
        int art;
        int nummer;
        int anzahl;
    };
    // Kind 4 counts two-month periods, 3 months, 1 days of the year and 5 quarters. In the leap
    // year 2016 day 320 is 15 November and day 305 is 31 October. November gives only 1, because
    // the failed and the irrelevant fault drop out here although they are in the list above.
    // Quarter 4 takes the October fault, the November fault and the two of December.
    for (const Fall& f : {Fall{4, 6, 3}, Fall{4, 5, 1}, Fall{3, 11, 1}, Fall{3, 12, 2}, Fall{1, 320, 1},
                          Fall{1, 305, 1}, Fall{5, 4, 4}, Fall{9, 3, 0}, Fall{2, 0, 0}}) {
        EXPECT_EQ(zaehle_stoerungen_im_zeitraum(netze, f.art, f.nummer), f.anzahl) << f.art << " " << f.nummer;
    }

    CSt_base basis(0, 2);
    basis.setze_gg(n2);
    gib_alle_stoerungsbasen().push_back(&basis);
    EXPECT_EQ(gib_basisstoerungen_der_netze(netze), std::vector<CSt_base*>{&basis});
    // The base record is a local variable and ends with this function, before the destructor of
    // the fixture runs, so its pointer has to leave the global list here.
    gib_alle_stoerungsbasen().clear();
}

}  // namespace
