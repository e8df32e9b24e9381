// Outage durations by fault-location kind: the five statistics rows by
// nearest rank, the one-year limit and its log line, "< 500 h", the list of
// fault locations and the same rows locally and through the server.
#include "tests/support/logmitschnitt.h"
#include "tests/zevav/evaluations/disqual_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/evaluations/causwertausdauer.h"
#include "zevav/model/cvdnfehlerort.h"

#include <map>
#include <memory>
#include <vector>

using namespace disqual_test;

namespace {

// A fault location: kind (ltg 2 overhead line, 3 cable; t1 1 switchgear;
// t3 2 transformer) and outage hours.
struct SOrt {
    int ltg;
    int t1;
    int t3;
    double stunden;
};
constexpr int X = 99999999;
SOrt freileitung(double h) { return {2, X, X, h}; }
SOrt kabel(double h) { return {3, X, X, h}; }
SOrt schaltanlage(double h) { return {X, 1, X, h}; }
SOrt sonstiges(double h) { return {X, X, X, h}; }

class CTestAusdauer : public CAuswertAusdauer {
public:
    CTestAusdauer()
    {
        auswerteevu = CQString("Alle");
        auswertejahr = 0;
        auswertespg = 20;
    }
    // With a fault number set, the search filter is on and throws for it.
    bool set_stoerungs_filter() override { return CAuswertAusdauer::set_stoerungs_filter() || !fwirft.isEmpty(); }
    bool pruefe_stoerungsfilter(CStoerung* st, CVDNFehlerort* fe, CVu_base* vu) override
    {
        if (st && st->gib_o() == fwirft) throw CFehler(E_PROGRAMMIERFEHLER, "Testfehler");
        return fwirft.isEmpty() ? CAuswertAusdauer::pruefe_stoerungsfilter(st, fe, vu) : true;
    }
    CQString fwirft;
};

// Schema-B networks of 2016: medium voltage "0100" (group 2) and low
// voltage "0200".
//   M1: overhead line 1 h, cable 2 h       M2: overhead line 3 h and 4 h
//   M3: cable 8760.5 h (left out), cable 8760 h
//   M4 (planned): a location of no kind, 5 h -> "Alle Fehlerorte" only
//   L1 (low voltage): switchgear 6 h -> "FE Uw/Ss oT", "FE Sonstiges", "Alle"
class Ausdauer : public DisqualDaten {
protected:
    Ausdauer()
    {
        ms = netz("0100", 2, 0, 10);
        ns = netz("0200", 0, 100, 0);
        orte(ms, {freileitung(1), kabel(2)});
        orte(ms, {freileitung(3), freileitung(4)});
        orte(ms, {kabel(8760.5), kabel(8760)});
        orte(ms, {sonstiges(5)}, true);
        orte(ns, {schaltanlage(6)});
    }
    CStoerung& orte(const std::shared_ptr<CGGDatensatz>& n, const std::vector<SOrt>& liste, bool geplant = false)
    {
        CStoerung& st = fall(n, {});
        if (geplant) {
            st.setze_anlass_nr(45);
            st.gib_anlass1()->setze_anlass(45);
        }
        for (const SOrt& o : liste) {
            CVDNFehlerort* fe = st.neuer_fehlerort(true);
            fe->setze_ltg(o.ltg);
            fe->setze_t1(o.t1);
            fe->setze_t3(o.t3);
            fe->setze_ausdauer_direkt(o.stunden);
        }
        return st;
    }
    // Cells by (voltage group, row kind, column id).
    std::map<std::pair<int, int>, std::map<int, double>> rechne(CTestAusdauer& a)
    {
        EXPECT_TRUE(a.werte_aus(false));
        std::map<std::pair<int, int>, std::map<int, double>> r;
        for (const auto& [k, werte] : a.erg)
            for (int j = 0; j < a.erg_typ.size(); ++j) r[{k.spgruppe, k.upar}][a.erg_typ[j]] = werte[static_cast<size_t>(j)];
        return r;
    }
    std::shared_ptr<CGGDatensatz> ms, ns;
};

TEST(AusdauerStatistik, NearestRankQuartilesAndMean)
{
    struct Fall {
        std::vector<double> dauern;
        double erwartet[5];  // events, 25 %, 50 %, 75 %, mean
    };
    const Fall faelle[] = {
        {{7}, {1, 7, 7, 7, 7}},
        {{1, 2, 3, 4}, {4, 1, 2, 3, 2.5}},
        {{1, 5}, {2, 1, 1, 5, 3}},
        {{5, 5, 1}, {3, 1, 5, 5, 11.0 / 3}},
        {{}, {KW, KW, KW, KW, KW}},
    };
    for (const Fall& f : faelle)
        for (int e = 1; e <= 5; ++e)
            EXPECT_DOUBLE_EQ(CAuswertAusdauer::gib_statistik(f.dauern, e), f.erwartet[e - 1])
                << f.dauern.size() << " durations, row " << e;
}

TEST_F(Ausdauer, OffersAndHeadings)
{
    CTestAusdauer a;
    EXPECT_EQ(a.aktuelle_auswertung, 9);
    EXPECT_EQ(a.erg_all, 11);
    EXPECT_EQ(a.erg_typ, (QVector<int>{3, 4, 249, 250, 253, 254, 9, 10}));
    EXPECT_EQ(a.gib_aktive_ueberschrift(0), CQString("FE Freileitung"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(8), CQString("???"));
    EXPECT_EQ(a.gib_aktives_format(0), 3);
    EXPECT_EQ(a.gib_aktives_format(8), 0);
    EXPECT_FALSE(a.ist_summierbar(0));
    for (unsigned id : {114u, 26u, 51u, 0u, 33u, 35u}) EXPECT_GE(einstellung(a, id), 0) << id;
}

TEST_F(Ausdauer, StatisticsRowsPerVoltageGroup)
{
    // Medium voltage: overhead line 1, 3, 4; cable 2, 8760; all 1, 2, 3, 4,
    // 5, 8760. Nearest rank: rank = ceil(p n / 100).
    orvesta::test::CLogMitschnitt log;
    CTestAusdauer a;
    auto r = rechne(a);
    const std::map<int, std::vector<double>> ms_erwartet = {
        {3, {3, 1, 3, 4, 8.0 / 3}},
        {4, {2, 2, 2, 8760, 4381}},
        {10, {6, 2, 3, 5, 8775.0 / 6}},
        {9, {KW, KW, KW, KW, KW}},
    };
    for (const auto& [id, werte] : ms_erwartet)
        for (int e = 1; e <= 5; ++e) EXPECT_DOUBLE_EQ((r[{2, e}][id]), werte[e - 1]) << "column " << id << " row " << e;
    // Low voltage: the switchgear location counts as other and without
    // transformer, one duration of 6 h.
    for (int id : {249, 9, 10}) {
        EXPECT_DOUBLE_EQ((r[{0, 1}][id]), 1.0) << id;
        for (int e = 2; e <= 5; ++e) EXPECT_DOUBLE_EQ((r[{0, e}][id]), 6.0) << id;
    }
    EXPECT_EQ((r[{0, 1}][250]), KW);
    EXPECT_EQ(a.num_of_rows, 10);
    // The location above a year is reported with its place and duration.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("FE 1 ED 8760.5 : Ausdauer > 8760 h !")).size(), 1) << log.zeilen.join('\n').toStdString();
    // The row walk shows the row kind as text and no value as empty.
    const auto zeilen = zeilen_von(a);
    ASSERT_FALSE(zeilen.empty());
    QStringList arten;
    for (const auto& z : zeilen) arten << z.value(a.var_typ.indexOf(16)).toString();
    EXPECT_EQ(arten.mid(0, 5), (QStringList{"Ereignisse", "25 %", "50 %", "75 %", "Mittelwert"}));
    EXPECT_FALSE(zeilen.front().value(a.var_col + a.erg_typ.indexOf(250)).isValid());
}

TEST_F(Ausdauer, LimitOf500HoursLeavesOutLongerOnesSilently)
{
    orvesta::test::CLogMitschnitt log;
    CTestAusdauer a;
    setze(a, 35, true);
    auto r = rechne(a);
    EXPECT_DOUBLE_EQ((r[{2, 1}][4]), 1.0);  // only the 2 h cable
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Ausdauer > 8760 h")).isEmpty());
}

TEST_F(Ausdauer, ListOfFaultLocations)
{
    // One row per counted location: network, fault number and its place
    // in the fault; a location without duration keeps its place.
    CStoerung& st = orte(ms, {kabel(0), kabel(1.5)});
    CTestAusdauer a;
    setze(a, 33, true);
    EXPECT_TRUE(a.werte_aus(false));
    EXPECT_TRUE(a.fliste_fehlerorte);
    EXPECT_EQ(a.var_typ.mid(a.var_typ.size() - 3), (QVector<int>{5, 9, 17}));
    bool gefunden = false;
    int zeilen_m3 = 0;
    for (const auto& [k, werte] : a.erg) {
        if (k.spar == st.gib_o()) {
            gefunden = true;
            EXPECT_EQ(k.upar, 2);
            EXPECT_EQ(k.netz_nr, ms->gib_schluessel_wert().netz_nr);
            EXPECT_DOUBLE_EQ(werte[static_cast<size_t>(a.erg_typ.indexOf(4))], 1.5);
            EXPECT_EQ(werte[static_cast<size_t>(a.erg_typ.indexOf(3))], KW);
        }
        if (k.spar == fstoerungen[2]->gib_o()) ++zeilen_m3;
    }
    EXPECT_TRUE(gefunden);
    // The year limit does not apply to the list.
    EXPECT_EQ(zeilen_m3, 2);
}

TEST_F(Ausdauer, FaultsOfSchemaANetworksNeverCount)
{
    auto a_netz = netz("0300", 2, 0, 10, 0, 2016, 0);
    orte(a_netz, {freileitung(100)});
    CTestAusdauer a;
    auto r = rechne(a);
    EXPECT_DOUBLE_EQ((r[{2, 1}][3]), 3.0);
}

TEST_F(Ausdauer, FaultThatThrowsIsLoggedAndTheRunGoesOn)
{
    // M2 (overhead lines 3 h and 4 h) throws: overhead line keeps only 1 h.
    orvesta::test::CLogMitschnitt log;
    CTestAusdauer a;
    a.fwirft = fstoerungen[1]->gib_o();
    auto r = rechne(a);
    EXPECT_EQ(a.fanz_fehlerhaft, 1);
    EXPECT_DOUBLE_EQ((r[{2, 1}][3]), 1.0);
    EXPECT_DOUBLE_EQ((r[{2, 1}][4]), 2.0);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Testfehler")).size(), 1) << log.zeilen.join('\n').toStdString();
}

TEST_F(Ausdauer, CancelledRunAnswersFalse)
{
    CTestAusdauer a;
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
}

TEST_F(Ausdauer, SameRowsLocallyAndOnTheServer)
{
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(new CTestAusdauer()); });
    ASSERT_EQ(r.lokal.size(), 10u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
