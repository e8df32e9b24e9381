#include "tests/zevav/model/vu_summen_testhilfe.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cst_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vu_summen_test;

class BasisAusfallTest : public SummenTest {
protected:
    CSt_base& basis(int modus = 0, int spg = 2)
    {
        fbasen.push_back(std::make_unique<CSt_base>(modus, spg));
        CSt_base& b = *fbasen.back();
        b.setze_schluessel(netz_test::schluessel(spg, "100", "1", 2016));
        return b;
    }
    static CZeitVDN um(const char* t)
    {
        std::string s = std::string("01.02.2016 ") + t;
        if (s.size() == 16) s += ":00";
        return CZeitVDN(s.c_str());
    }
    // A base stage between the clock times with the stage type, the MVA and
    // the customers; the minutes are 10 times the MVA and the customers.
    static CVu_base& stufe(CSt_base& b, const char* von, const char* bis, int vutyp = 0, double mva = 1,
                           uint32_t kunden = 10)
    {
        auto* vu = new CVu_base(&b);
        if (von) vu->setze_beginn_direkt(um(von));
        if (bis) vu->setze_ende_direkt(um(bis));
        vu->setze_vutyp(vutyp);
        vu->setze_unterbr_wirkleistung_direkt(mva / 2);
        vu->setze_unterbr_scheinleistung_direkt(mva);
        vu->setze_anz_unterbr_kunden_direkt(kunden);
        vu->setze_anz_unterbr_stationen_direkt(kunden == NG ? NG : kunden / 10);
        vu->setze_ausgef_mvamin(mva == NGD ? NGD : mva * 10);
        vu->setze_ausgef_kundenmin(kunden == NG ? NGD : kunden * 10.0);
        b.fuege_basis_vu_an(vu);
        return *vu;
    }

    std::vector<std::unique_ptr<CSt_base>> fbasen;
};

TEST_F(BasisAusfallTest, RecordWithoutStages)
{
    const CSt_base& b = basis();
    EXPECT_TRUE(b.gib_vu_beginn(0, 0).ist_ungueltig());
    EXPECT_TRUE(b.gib_vu_ende_netto(0, 0).ist_ungueltig());
    EXPECT_TRUE(b.gib_unterbrechungspausen(0, 0).empty());
    EXPECT_EQ(b.gib_vu_gesamtdauer(0, 0), NG);
    EXPECT_EQ(b.gib_vu_summe(0, 0), NGD);
    EXPECT_EQ(b.gib_vu_anzahl(0, 0), static_cast<int>(NG));
    EXPECT_EQ(b.gib_vu_stationen(0, 0), static_cast<int>(NG));
    EXPECT_EQ(b.gib_vu_wert(0, 0), NGD);
    EXPECT_EQ(b.gib_vu_kundenminuten(0, 0), NGD);
    EXPECT_EQ(b.gib_vu_kundenminuten_liste(0, 0), NGD);
}

TEST_F(BasisAusfallTest, DurationClassOnTheStagesOwnDuration)
{
    // One character per class 0 to 7: x passes.
    struct Fall {
        int sekunden;
        const char* klassen;
    };
    const Fall faelle[] = {{1, "-x-x-x--"},   {2, "xx-x-x--"},   {60, "xx-x-x--"},  {61, "x-xx-x--"},
                           {180, "x-xx-x--"}, {181, "x-x-xx--"}, {300, "x-x-xx--"}, {301, "x-x-x-x-"}};
    for (const Fall& f : faelle) {
        CSt_base& b = basis();
        CVu_base& vu = stufe(b, "10:00", "10:00", 0, 2);
        CZeitVDN ende = um("10:00");
        ende.addiere_sekunden(f.sekunden);
        vu.setze_ende_direkt(ende);
        for (int k = 0; k < 8; ++k) {
            const bool erwartet = f.klassen[k] == 'x';
            EXPECT_EQ(b.gib_vu_summe(k, 0), erwartet ? 2.0 : NGD) << f.sekunden << " s, class " << k;
            EXPECT_EQ(b.gib_vu_gesamtdauer(k, 0), erwartet ? static_cast<unsigned>(f.sekunden) : NG)
                << f.sekunden << " s, class " << k;
        }
    }
    // A longer second stage does not lift a short one into class 2.
    CSt_base& b = basis();
    stufe(b, "10:00", "10:00:30", 0, 1);
    stufe(b, "10:00", "10:10", 0, 4);
    EXPECT_EQ(b.gib_vu_summe(2, 0), 4.0);
    EXPECT_EQ(b.gib_vu_summe(1, 0), 1.0);
}

TEST_F(BasisAusfallTest, StagesWithoutUsableTimesAreNeverSelected)
{
    CSt_base& b = basis();
    stufe(b, "10:00", nullptr, 0, 1);
    stufe(b, nullptr, "10:30", 0, 2);
    stufe(b, "10:30", "10:00", 0, 4);  // end before begin
    EXPECT_TRUE(b.gib_vu_beginn(0, 0).ist_ungueltig());
    EXPECT_EQ(b.gib_vu_gesamtdauer(0, 0), NG);
    EXPECT_EQ(b.gib_vu_summe(0, 0), NGD);
    EXPECT_EQ(b.gib_vu_wert(0, 0), NGD);
    stufe(b, "11:00", "11:10", 0, 8);
    EXPECT_EQ(b.gib_vu_beginn(0, 0), um("11:00"));
    EXPECT_EQ(b.gib_vu_summe(0, 0), 8.0);
    EXPECT_EQ(b.gib_vu_wert(0, 0), 80.0);
}

TEST_F(BasisAusfallTest, StageSelectionByKind)
{
    CSt_base& b = basis();
    // fvutyp 0 to 4 with the MVA 1, 2, 4, 8, 16; a stage outside the VDN
    // statistics adds nothing.
    for (int typ = 0; typ <= 4; ++typ) stufe(b, "10:00", "10:30", typ, 1 << typ);
    stufe(b, "10:00", "10:30", 0, 32).setze_vdnrelevant(false);
    struct Fall {
        int auswahl;
        double mva;
    };
    for (const Fall& f : {Fall{0, 31}, Fall{1, 1}, Fall{2, 2}, Fall{3, 4}, Fall{4, 24}, Fall{5, NGD}, Fall{6, NGD},
                          Fall{7, 3}, Fall{8, 3}, Fall{9, 3}, Fall{10, NGD}}) {
        EXPECT_EQ(b.gib_vu_summe(0, f.auswahl), f.mva) << "selection " << f.auswahl;
        EXPECT_EQ(b.gib_vu_wert(0, f.auswahl), f.mva == NGD ? NGD : 10 * f.mva) << "selection " << f.auswahl;
        EXPECT_EQ(b.gib_vu_beginn(0, f.auswahl).ist_ungueltig(), f.mva == NGD) << "selection " << f.auswahl;
    }
}

TEST_F(BasisAusfallTest, PausesAndNetDuration)
{
    struct Stufe {
        const char* von;
        const char* bis;
        int vutyp;
    };
    struct Fall {
        const char* was;
        std::vector<Stufe> stufen;
        int auswahl;
        size_t pausen;
        const char* netto_ende;
        unsigned dauer;
    };
    const Fall faelle[] = {
        {"gap of ten minutes", {{"10:00", "10:20", 0}, {"10:30", "10:45", 0}}, 0, 1, "10:35", 2100},
        {"overlap", {{"10:00", "10:30", 0}, {"10:20", "11:00", 0}}, 0, 0, "11:00", 3600},
        {"gap bridged by another kind",
         {{"10:00", "10:20", 0}, {"10:15", "10:35", 3}, {"10:30", "10:45", 0}},
         0,
         0,
         "10:45",
         2700},
        {"the bridging kind not selected",
         {{"10:00", "10:20", 0}, {"10:15", "10:35", 3}, {"10:30", "10:45", 0}},
         1,
         1,
         "10:35",
         2100},
        {"two gaps", {{"10:00", "10:10", 0}, {"10:20", "10:30", 1}, {"10:40", "10:50", 0}}, 0, 2, "10:30", 1800},
        {"equal ends", {{"10:00", "10:20", 0}, {"10:05", "10:20", 0}, {"10:30", "10:40", 0}}, 0, 1, "10:30", 1800},
    };
    for (const Fall& f : faelle) {
        CSt_base& b = basis();
        for (const Stufe& s : f.stufen) stufe(b, s.von, s.bis, s.vutyp);
        EXPECT_EQ(b.gib_unterbrechungspausen(0, f.auswahl).size(), f.pausen) << f.was;
        EXPECT_EQ(b.gib_vu_beginn(0, f.auswahl), um("10:00")) << f.was;
        EXPECT_EQ(b.gib_vu_ende_netto(0, f.auswahl), um(f.netto_ende)) << f.was;
        EXPECT_EQ(b.gib_vu_gesamtdauer(0, f.auswahl), f.dauer) << f.was;
    }
    CSt_base& b = basis();
    stufe(b, "10:00", "10:20");
    stufe(b, "10:30", "10:45");
    const CSt_base::Unterbrechungspausen pausen = b.gib_unterbrechungspausen(0, 0);
    ASSERT_EQ(pausen.size(), 1u);
    EXPECT_EQ(pausen.begin()->first, um("10:20"));
    EXPECT_EQ(pausen.begin()->second, um("10:30"));
}

TEST_F(BasisAusfallTest, WeightOfSelection8)
{
    struct Fall {
        const char* was;
        int anlass;
        bool hoehere_gewalt;
        int ltg_erster_fe;
        double gewicht;
    };
    const Fall faelle[] = {
        {"plain", 99999999, false, 99999999, 1},
        {"force majeure", 47, true, 99999999, 0},
        {"cause 45", 45, false, 99999999, 0.5},
        {"cause 47", 47, false, 24, 0.5},
        {"cause 48", 48, false, 99999999, 0.5},
        {"cause 49", 49, false, 99999999, 0},
        {"cause 50", 50, false, 99999999, 1},
        {"cause 44", 44, false, 99999999, 1},
        {"cause 75", 75, false, 99999999, 0.5},
        {"cause 79", 79, false, 99999999, 0.5},
        {"cause 80", 80, false, 99999999, 1},
        {"feedback first location", 99999999, false, 24, 0},
        {"other first location", 99999999, false, 10, 1},
    };
    for (const Fall& f : faelle) {
        CSt_base& b = basis();
        b.setze_anlass_nr(f.anlass);
        if (f.hoehere_gewalt) b.setze_hg(1);
        if (f.ltg_erster_fe != 99999999) {
            auto* fe = new CFe_base(&b);
            fe->setze_ltg(f.ltg_erster_fe);
            b.fuege_basis_fe_an(fe);
        }
        stufe(b, "10:00", "10:20", 0, 4, 25);
        EXPECT_EQ(b.gib_gewichtung(8), f.gewicht) << f.was;
        for (int auswahl : {0, 1, 7, 9}) EXPECT_EQ(b.gib_gewichtung(auswahl), 1.0) << f.was;
        const double mva = f.gewicht == 0 ? NGD : 4 * f.gewicht;
        EXPECT_EQ(b.gib_vu_summe(0, 8), mva) << f.was;
        EXPECT_EQ(b.gib_vu_kundenminuten(0, 8), f.gewicht == 0 ? NGD : 250 * f.gewicht) << f.was;
        // 12.5 + 0.1 truncated for half the weight.
        EXPECT_EQ(b.gib_vu_anzahl(0, 8), f.gewicht == 0 ? static_cast<int>(NG) : f.gewicht == 1 ? 25 : 12) << f.was;
        // The duration asks no weight.
        EXPECT_EQ(b.gib_vu_gesamtdauer(0, 8), 1200u) << f.was;
        EXPECT_EQ(b.gib_vu_summe(0, 9), 4.0) << f.was;
    }
}

TEST_F(BasisAusfallTest, UnsetStageValuesAreNoTerms)
{
    CSt_base& b = basis();
    stufe(b, "10:00", "10:20", 0, NGD, NG);
    EXPECT_EQ(b.gib_vu_anzahl(0, 0), static_cast<int>(NG));
    EXPECT_EQ(b.gib_vu_stationen(0, 0), static_cast<int>(NG));
    EXPECT_EQ(b.gib_vu_summe(0, 0), NGD);
    EXPECT_EQ(b.gib_vu_wert(0, 0), NGD);
    EXPECT_EQ(b.gib_vu_kundenminuten(0, 0), NGD);
    stufe(b, "10:10", "10:30", 1, 3, 40);
    EXPECT_EQ(b.gib_vu_anzahl(0, 0), 40);
    EXPECT_EQ(b.gib_vu_stationen(0, 0), 4);
    EXPECT_EQ(b.gib_vu_summe(0, 0), 3.0);
    EXPECT_EQ(b.gib_vu_wert(0, 0), 30.0);
    EXPECT_EQ(b.gib_vu_kundenminuten(0, 0), 400.0);
    // A stored 0 is a value.
    stufe(b, "10:20", "10:40", 0, 0, 0);
    EXPECT_EQ(b.gib_vu_anzahl(0, 0), 40);
    EXPECT_EQ(b.gib_vu_summe(0, 0), 3.0);
}

TEST_F(BasisAusfallTest, EngineQuantitiesAndStageLists)
{
    CSt_base& b = basis();
    CVu_base& a = stufe(b, "10:00", "10:20", 0, 4, 30);
    CVu_base& c = stufe(b, "10:10", "10:30", 0, 2, 15);
    EXPECT_EQ(b.gib_vu_summenwert(0, 0, 0), 3.0);
    EXPECT_EQ(b.gib_vu_summenwert(1, 0, 0), 6.0);
    EXPECT_EQ(b.gib_vu_summenwert(2, 0, 0), 45.0);
    EXPECT_EQ(b.gib_vu_summenwert(3, 0, 0), 4.0);
    EXPECT_EQ(b.gib_vu_summenwert(4, 0, 0), NGD);
    EXPECT_EQ(b.gib_vu_summenwert(-1, 0, 0), NGD);
    // A caller's list replaces the own stages, under the same filters.
    EXPECT_EQ(b.gib_vu_summe(0, 0, {&c}), 2.0);
    EXPECT_EQ(b.gib_vu_anzahl(0, 0, {&a}), 30);
    EXPECT_EQ(b.gib_vu_wert(0, 0, {&a}), 40.0);
    EXPECT_EQ(b.gib_vu_kundenminuten_liste(0, 0, {&c}), 150.0);
    EXPECT_EQ(b.gib_vu_kundenminuten_liste(0, 0), 450.0);
    EXPECT_EQ(b.gib_vu_summe(0, 3, {&c}), NGD);
}

TEST_F(BasisAusfallTest, NetworkCheckOfModesOaAndOb)
{
    // Austrian networks: group 3 sets both stage-count flags, group 2 only
    // the first.
    auto beide = netz_test::netz(netz_test::schluessel(3, "100", "1", 2016), 2);
    auto nur_erstes = netz_test::netz(netz_test::schluessel(2, "100", "1", 2016), 2);
    struct Fall {
        const char* was;
        int modus;
        std::shared_ptr<CGGDatensatzBasis> netz;
        int auswahl;
        double mva;
    };
    const std::shared_ptr<CGGDatensatzBasis> virtuell = std::make_shared<CGGDatensatzVirtuell>();
    std::static_pointer_cast<CGGDatensatzVirtuell>(virtuell)->setze_mutternetz(nur_erstes);
    const Fall faelle[] = {
        {"OA, both flags", 2, beide, 0, 3},
        {"OA, one flag", 2, nur_erstes, 0, 1},
        {"OB, one flag", 3, nur_erstes, 0, 1},
        {"OA, one flag, selection 2", 2, nur_erstes, 2, 2},
        {"OA, one flag, selection 9", 2, nur_erstes, 9, 3},
        {"mode 0, one flag", 0, nur_erstes, 0, 3},
        {"OA, no network", 2, nullptr, 0, 3},
        {"OA, virtual network", 2, virtuell, 0, 3},
    };
    for (const Fall& f : faelle) {
        CSt_base& b = basis(f.modus, 2);
        b.setze_gg(f.netz);
        stufe(b, "10:00", "10:20", 0, 1, 10);
        stufe(b, "10:00", "10:20", 1, 2, 20);
        EXPECT_EQ(b.gib_vu_summe(0, f.auswahl), f.mva) << f.was;
        EXPECT_EQ(b.gib_vu_anzahl(0, f.auswahl), static_cast<int>(10 * f.mva)) << f.was;
        EXPECT_EQ(b.gib_vu_wert(0, f.auswahl), 10 * f.mva) << f.was;
        EXPECT_EQ(b.gib_vu_kundenminuten(0, f.auswahl), 100 * f.mva) << f.was;
        // The times ask no network.
        EXPECT_EQ(b.gib_vu_gesamtdauer(0, f.auswahl), 1200u) << f.was;
    }
}

}  // namespace
