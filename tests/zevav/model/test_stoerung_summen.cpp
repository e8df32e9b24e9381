#include "tests/zevav/model/vu_summen_testhilfe.h"
#include "zevav/model/stoerung_summen.h"

#include <gtest/gtest.h>

namespace {

using namespace vu_summen_test;

class StoerungSummenTest : public SummenTest {
protected:
    // A full fault with one stage from the clock time for 30 minutes.
    CStoerung& voll(const char* beginn, uint32_t kunden, double mva)
    {
        CStoerung& st = fall();
        const std::string b = std::string("01.02.2016 ") + beginn + ":00";
        CVersorgungsstufen& v = stufe(st, b.c_str(), nullptr);
        CZeitVDN ende(b.c_str());
        ende.addiere_sekunden(1800);
        v.setze_ende_direkt(ende);
        v.setze_anz_unterbr_kunden_direkt(kunden);
        v.setze_anz_unterbr_stationen_direkt(kunden == NG ? NG : kunden / 10);
        v.setze_unterbr_wirkleistung_direkt(1);  // with stations: the apparent power as entered
        v.setze_unterbr_scheinleistung_direkt(mva);
        v.setze_ausgef_mvamin(mva == NGD ? NGD : mva * 30);
        v.setze_ausgef_kundenmin(kunden == NG ? NGD : kunden * 30.0);
        v.setze_ausgef_stationenmin(kunden == NG ? NGD : kunden * 3.0);
        return st;
    }
    // A base record with one base stage of 30 minutes.
    CSt_base& basis(const char* beginn, uint32_t kunden, double mva, int anlass = 99999999)
    {
        fbasen.push_back(std::make_unique<CSt_base>(0, 2));
        CSt_base& b = *fbasen.back();
        b.setze_anlass_nr(anlass);
        auto* vu = new CVu_base(&b);
        const std::string t = std::string("01.02.2016 ") + beginn + ":00";
        vu->setze_beginn_direkt(CZeitVDN(t.c_str()));
        CZeitVDN ende(t.c_str());
        ende.addiere_sekunden(1800);
        vu->setze_ende_direkt(ende);
        vu->setze_vutyp(0);
        vu->setze_anz_unterbr_kunden_direkt(kunden);
        vu->setze_anz_unterbr_stationen_direkt(kunden == NG ? NG : kunden / 10);
        vu->setze_unterbr_scheinleistung_direkt(mva);
        vu->setze_ausgef_mvamin(mva == NGD ? NGD : mva * 30);
        vu->setze_ausgef_kundenmin(kunden == NG ? NGD : kunden * 30.0);
        b.fuege_basis_vu_an(vu);
        return b;
    }
    static CZeitVDN um(const char* t) { return CZeitVDN((std::string("01.02.2016 ") + t + ":00").c_str()); }

    std::vector<std::unique_ptr<CSt_base>> fbasen;
};

TEST_F(StoerungSummenTest, EmptySetAndNothingInRange)
{
    const CStoerungsmenge leer;
    EXPECT_EQ(summiere_vu_anzahl(leer, um("00:00"), um("23:00"), 0, 0, NG), std::make_pair(0, 0));
    EXPECT_EQ(summiere_vu_wert(leer, um("00:00"), um("23:00"), 0, 0), std::make_pair(0.0, 0));
    const CStoerungsmenge eine{&voll("10:00", 10, 1)};
    EXPECT_EQ(summiere_vu_anzahl(eine, um("11:00"), um("23:00"), 0, 0, NG), std::make_pair(0, 0));
}

TEST_F(StoerungSummenTest, BeginMustLieInTheHalfOpenRange)
{
    CStoerung& a = voll("10:00", 10, 1);
    CStoerung& b = voll("11:00", 20, 2);
    CStoerung& c = voll("12:00", 40, 4);
    CStoerung& ohne = fall();  // no stage: invalid begin
    const CStoerungsmenge menge{&a, &b, &c, &ohne};
    struct Fall {
        const char* von;
        const char* bis;
        int kunden;
        int anzahl;
    };
    for (const Fall& f : {Fall{"10:00", "12:00", 30, 2}, Fall{"10:01", "12:01", 60, 2}, Fall{"09:00", "10:00", 0, 0},
                          Fall{"00:00", "23:00", 70, 3}}) {
        EXPECT_EQ(summiere_vu_anzahl(menge, um(f.von), um(f.bis), 0, 0, NG), std::make_pair(f.kunden, f.anzahl))
            << f.von << " " << f.bis;
    }
}

TEST_F(StoerungSummenTest, EachSumOverFullFaultsAndBaseRecords)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    CStoerung& a = voll("10:00", 10, 1);
    CSt_base& b = basis("11:00", 20, 2);
    CStoerung& ohne = voll("12:00", NG, NGD);  // unset values: neither summed nor counted
    CSt_base& b_ohne = basis("13:00", NG, NGD);
    const CStoerungsmenge menge{&a, &b, &ohne, &b_ohne};
    const CZeitVDN von = um("00:00");
    const CZeitVDN bis = um("23:00");
    EXPECT_EQ(summiere_vu_anzahl(menge, von, bis, 0, 0, NG), std::make_pair(30, 2));
    EXPECT_EQ(summiere_vu_stationen(menge, von, bis, 0, 0), std::make_pair(3, 2));
    EXPECT_EQ(summiere_vu_summe(menge, von, bis, 0, 0), std::make_pair(3.0, 2));
    EXPECT_EQ(summiere_vu_wert(menge, von, bis, 0, 0), std::make_pair(90.0, 2));
    EXPECT_EQ(summiere_vu_kundenminuten(menge, von, bis, 0, 0, NG), std::make_pair(900.0, 2));
    // A base record adds its customer-minutes here.
    EXPECT_EQ(summiere_vu_stationenmin(menge, von, bis, 0, 0), std::make_pair(30.0 + 600.0, 2));
    // Duration class 1 (at most 60 s) takes none of the 30-minute stages.
    EXPECT_EQ(summiere_vu_wert(menge, von, bis, 0, 1), std::make_pair(0.0, 0));
}

TEST_F(StoerungSummenTest, AreaFilterOfTheFullFaults)
{
    CStoerung& a = voll("10:00", 10, 1);
    a.gib_versorgungsstufen()[0]->setze_area(2);
    CStoerung& b = voll("11:00", 20, 2);
    b.gib_versorgungsstufen()[0]->setze_area(1);
    const CStoerungsmenge menge{&a, &b};
    EXPECT_EQ(summiere_vu_anzahl(menge, um("00:00"), um("23:00"), 0, 0, 1), std::make_pair(20, 1));
    EXPECT_EQ(summiere_vu_kundenminuten(menge, um("00:00"), um("23:00"), 0, 0, 2), std::make_pair(300.0, 1));
}

TEST_F(StoerungSummenTest, Selection8WeighsTheApparentPower)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    CStoerung& halb = voll("10:00", 10, 4);
    halbes_gewicht(halb);
    CStoerung& null = voll("11:00", 10, 8);
    kein_gewicht(null);
    CStoerung& eins = voll("12:00", 10, 2);
    stoerung_test::setze_geplant(null, true);
    stoerung_test::setze_geplant(eins, true);
    CSt_base& b_halb = basis("13:00", 10, 16, 47);
    CSt_base& b_null = basis("14:00", 10, 32, 49);
    const CStoerungsmenge menge{&halb, &null, &eins, &b_halb, &b_null};
    const CZeitVDN von = um("00:00");
    const CZeitVDN bis = um("23:00");
    // Every full fault is planned. The weight counts once:
    // full faults' MVA sums are split by kind and so unweighted, the set
    // weights them; base records weight their own sum.
    EXPECT_EQ(summiere_vu_summe(menge, von, bis, 8, 0), std::make_pair(2.0 + 1.0 + 8.0, 3));
    EXPECT_EQ(summiere_vu_summe(menge, von, bis, 9, 0), std::make_pair(4.0 + 8.0 + 2.0 + 16.0 + 32.0, 5));
    // Grouped by stations the sum is not split: the engine weights, and the
    // set does not weight a second time.
    halb.setze_vu_gruppiert(true);
    ASSERT_FALSE(halb.teilt_vu_nach_arten(8));
    EXPECT_EQ(summiere_vu_summe(CStoerungsmenge{&halb}, von, bis, 8, 0), std::make_pair(2.0, 1));
    // The weighted direct sums leave the weight-0 faults out.
    EXPECT_EQ(summiere_vu_wert(menge, von, bis, 8, 0), std::make_pair(60.0 + 30.0 + 240.0, 3));
}

}  // namespace
