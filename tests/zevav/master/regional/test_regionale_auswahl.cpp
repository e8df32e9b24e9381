// The regions' side of the figures: the stages of the loaded faults per
// municipality, earth-fault area, office, district and customer centre,
// the totals of the regions, and a figure through a family's rules.
#include "zevav/master/regional/regionale_auswahl.h"

#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/master/regional/egebiet_testhilfe.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

using namespace orvesta::test;
namespace rk = regionale_kennzahlen;

namespace {

// One stage of a fault as the tests write it down. Since relevant is true by default, only a stage
// that should be skipped has to name it.
struct SStufe {
    const char* gemeinde;
    const char* egebiet;
    const char* amt;
    const char* kreis;
    uint32_t kunden;
    bool relevant = true;
};

// Builds faults and municipalities in memory and puts them into the global lists that the
// selection functions search. The faults belong to fstoerungen; the global list holds plain
// pointers to them.
class RegionaleAuswahl : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite,
                                                    QString::fromUtf8(kZevavBasisbeschreibung) +
                                                        QString::fromUtf8(regional_test::kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        loesche_servicegruppen();
        // Ties service group 7 to the name "KC Nord", the link by which a fault reaches its
        // customer centre.
        erzeuge_servicegruppe(7, 1, CQString("SL"), CQString("KC Nord"));
        gib_alle_stoerungen().clear();
    }
    void TearDown() override
    {
        // The global list is emptied before fstoerungen destroys the faults, so it never holds
        // pointers to deleted objects.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        loesche_servicegruppen();
        CVADRO_Gemeinden::loesche_alle();
        fdb.reset();
    }
    // A loaded fault of the year (group 0: low voltage) with its stages.
    CStoerung* stoerung(unsigned jahr, int spgruppe, const std::vector<SStufe>& stufen, int servicegruppe = -1)
    {
        auto st = std::make_unique<CStoerung>(1, spgruppe);
        // The key is changed in a copy and then set again as a whole; changing s alone would not
        // reach the fault.
        CSchluessel s = st->gib_schluessel();
        s.jahr = jahr;
        s.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        st->setze_schluessel(s);
        st->setze_vadroideinsatz(servicegruppe);
        for (const SStufe& d : stufen) {
            auto* vu = new CVersorgungsstufen(st.get());
            vu->setze_gemeindeschluessel(CQString(d.gemeinde));
            // Three region names travel in fields with other names: the earth-fault area in the
            // station text, the office in uw and the district in abgang.
            vu->setze_droenmel_station_text_direkt(CQString(d.egebiet));
            vu->setze_uw(CQString(d.amt));
            vu->setze_abgang(CQString(d.kreis));
            vu->setze_anz_unterbr_kunden_direkt(d.kunden);
            vu->setze_vdnrelevant(d.relevant);
            // Every stage lasts one hour, from 10:00 to 11:00 on 1 June of the fault's year.
            vu->setze_beginn_direkt(CZeitVDN(1, 6, static_cast<int>(jahr), 10, 0, 0, 0));
            vu->setze_ende_direkt(CZeitVDN(1, 6, static_cast<int>(jahr), 11, 0, 0, 0));
            st->gib_versorgungsstufen().push_back(vu);
        }
        // The plain pointer stays valid after the move below, since moving a unique_ptr hands over
        // ownership without moving the fault.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }
    // The customer numbers serve as names of the stages: they differ within a test, so the list
    // shows which stages were chosen and in what order.
    static std::vector<uint32_t> kunden(const rk::CStufen& stufen)
    {
        std::vector<uint32_t> k;
        for (const CVu_base* vu : stufen) k.push_back(vu->gib_anz_unterbr_kunden_direkt());
        return k;
    }
    // Adds a municipality to the global list. sr_lv is fixed at 1.0, and figures not set here stay
    // unset, which the totals count as 0.
    CVADROGemeinde* gemeinde(unsigned jahr, const char* tp, unsigned lv, double on)
    {
        auto* g = new CVADROGemeinde();
        g->setze_uint(e_vadrogem_i_jahr, jahr);
        g->setze_string(e_vadrogem_s_sap_tp, CQString(tp));
        g->setze_uint(e_vadrogem_i_lv, lv);
        g->setze_double(e_vadrogem_d_sr_on, on);
        g->setze_double(e_vadrogem_d_sr_lv, 1.0);
        CVADRO_Gemeinden::fuege_hinzu(g);
        return g;
    }

    CBVTestMiscDaten fmisc;
    rstest::CBoxAntworten fantworten;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

TEST_F(RegionaleAuswahl, StufenJeRegion)
{
    // One fault with three stages: 20 belongs to another municipality and 30 is not relevant, so
    // for TP1 only 10 can be chosen from it.
    stoerung(2012, 0, {{"TP1", "Nord", "Amt A", "Kreis K", 10}, {"TP2", "Süd", "Amt B", "Kreis K", 20},
                       {"TP1", "Nord", "Amt A", "Kreis L", 30, false}});
    stoerung(2012, 1, {{"TP1", "Süd", "Amt A", "Kreis L", 40}}, 7);
    stoerung(2011, 0, {{"TP1", "Nord", "Amt A", "Kreis K", 50}}, 7);
    // The municipality's own year, its key, relevant stages only.
    CVADROGemeinde* tp1 = gemeinde(2012, "TP1", 100, 2.0);
    // 10 comes from the first fault and 40 from the second; 50 has the right key but belongs to
    // 2011.
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen(*tp1)), (std::vector<uint32_t>{10, 40}));
    // The voltage group of the fault divides the two: group 0 gives 10 here, group 1 gives 40 in
    // the next line.
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen_ns(*tp1, 99999999u)), (std::vector<uint32_t>{10}));
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen_ms(*tp1, 99999999u)), (std::vector<uint32_t>{40}));
    // Counts faults, not stages: the two of 2012 that have a relevant stage for TP1.
    EXPECT_EQ(rk::gib_stoerungen(*tp1).size(), 2u);
    // The 2011 fault without year test for one fault.
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen_stoerung(*tp1, *fstoerungen[2])), (std::vector<uint32_t>{50}));
    const CErdschlussGebiete nord(1, 2012, CQString("Nord"), CQString("N1"), CQString(), 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // 40 lies in "Süd", 30 is not relevant and 50 is of 2011, which leaves 10.
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen(nord, 2012)), (std::vector<uint32_t>{10}));
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen_amt(2012, CQString("Amt A"))), (std::vector<uint32_t>{10, 40}));
    // A district can span municipalities: 10 is from TP1 and 20 from TP2.
    EXPECT_EQ(kunden(rk::gib_versorgungsstufen_kreis(2012, CQString("Kreis K"))), (std::vector<uint32_t>{10, 20}));
    // The customer centre by the service group the fault names.
    CVADRONC nc;
    // Only the name is set; the year comes with each call.
    nc.setze_string(e_vadronc_s_nc, CQString("KC Nord"));
    // The first fault of 2012 names no service group and is passed over, which leaves the single
    // stage of the second one.
    EXPECT_EQ(rk::gib_versorgungsstufen(nc, 2012).size(), 1u);
    EXPECT_EQ(rk::gib_versorgungsstufen(nc, 2011).size(), 1u);
    EXPECT_TRUE(rk::gib_versorgungsstufen(nc, 2010).empty());
}

TEST_F(RegionaleAuswahl, SummenUndFigurDerGemeinden)
{
    stoerung(2012, 0, {{"TP1", "", "", "", 10}, {"TP2", "", "", "", 30}});
    CVADROGemeinde* a = gemeinde(2012, "TP1", 100, 2.0);
    // Here lv and sr_on hold 99999999, the value for unset, so only the fixed sr_lv of 1.0 adds to
    // the totals.
    CVADROGemeinde* b = gemeinde(2012, "TP2", 99999999u, 99999999.0);
    const std::vector<CVADROGemeinde*> beide{a, b};
    // An unset number counts 0.
    EXPECT_EQ(rk::gib_summe_lv(beide), 100u);
    // Kind 0 without Pl.: ON + LV + WV = 2 + 1 + 1.
    EXPECT_DOUBLE_EQ(rk::gib_summe_sr(beide, 0, false), 4.0);
    // Kind 1 takes the ON value alone, 2.0 for this municipality.
    EXPECT_DOUBLE_EQ(rk::gib_sr(*a, 1, false), 2.0);
    // Both municipalities' stages over a whole year: (10 + 30) / 100 = 0.4.
    rk::CStufen stufen = rk::gib_versorgungsstufen(*a);
    const rk::CStufen zweite = rk::gib_versorgungsstufen(*b);
    // The stages are gathered per municipality and joined by hand, because gib_hu takes them
    // separately from the municipalities that supply the divisor.
    stufen.insert(stufen.end(), zweite.begin(), zweite.end());
    // The period covers all of 2012, so the hour on 1 June lies wholly inside it.
    const CZeitVDN von(1, 1, 2012, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, 2012, 23, 59, 59, 0);
    EXPECT_DOUBLE_EQ(rk::gib_hu(true, beide, stufen, von, bis, 0, 0, false), 0.4);
    // Both stages come from one fault and still count as 2, so stages are counted here and not
    // faults.
    EXPECT_EQ(rk::gib_anzahl_vu(rk::EFamilie::gemeinde, true, stufen, von, bis, 0, 0), 2);
    // Customer-based kind 2 counts nothing for municipalities.
    EXPECT_EQ(rk::gib_hu(true, beide, stufen, von, bis, 2, 0, false), 0.0);
}

}  // namespace
