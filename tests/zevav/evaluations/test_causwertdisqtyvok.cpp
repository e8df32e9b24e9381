// Reliability indices of customer version 23: worked examples of the six
// indices, the rows of a run and their order, desktop against server.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "auswertung_testdaten.h"
#include "lokal_server_testhilfe.h"

#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungpresentation.h"
#include "zevav/evaluations/czevavawinterface.h"
#include "zevav/model/vdnnetzwerte.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"

#include <QDir>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using auswertung_test::AuswertungTestdaten;
using auswertung_test::netzschluessel;

constexpr double kOhne = 99999999.0;

// One interruption: duration in seconds from 1 March 2023 08:00, customers,
// customer-minutes, MVA, MVA-minutes (99999999: not known), area.
struct SUnterbrechung {
    int sekunden;
    double kunden;
    double kundenminuten;
    double mva;
    double mvaminuten;
    int gebiet;
};

class DisqTYVOK : public AuswertungTestdaten {
protected:
    // A medium-voltage network of scheme B with customers and rated power.
    std::shared_ptr<CGGDatensatz> mittelspannung(const char* nr, double kunden, double sr, int jahr = 2023,
                                                 int spg = 2)
    {
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(spg, "0100", nr, static_cast<uint32_t>(jahr)));
        EXPECT_TRUE(n);
        n->setze_schema(1);
        n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        n->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, sr);
        fnetze.push_back(n);
        return n;
    }
    CStoerung& unterbrechung(const std::shared_ptr<CGGDatensatz>& netz, const SUnterbrechung& u, int jahr = 2023)
    {
        CStoerung* st = unterbrechungsstoerung(netz);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        CZeitVDN beginn(1, 3, jahr, 8, 0, 0, 0);
        vu->setze_beginn_direkt(beginn);
        beginn.addiere_sekunden(u.sekunden);
        vu->setze_ende_direkt(beginn);
        if (u.kunden != kOhne) vu->setze_anz_unterbr_kunden_direkt(static_cast<uint32_t>(u.kunden));
        vu->setze_ausgef_kundenmin(u.kundenminuten);
        vu->setze_unterbr_scheinleistung_direkt(u.mva);
        vu->setze_ausgef_mvamin(u.mvaminuten);
        vu->setze_area(u.gebiet);
        return *st;
    }
    // The worked example: a network of 1000 customers and 50 MVA with four
    // interruptions.
    //   A  45 s  200 customers  150 cust.-min  2 MVA    1.5 MVA-min  area 0
    //   B 150 s  100 customers  250 cust.-min  1 MVA    2.5 MVA-min  area 1
    //   C 240 s   50 customers  200 cust.-min  0.5 MVA  2 MVA-min    area 2
    //   D 1200 s customers unknown              3 MVA   60 MVA-min   area 1
    std::vector<CStoerung*> beispiel(const std::shared_ptr<CGGDatensatz>& netz)
    {
        std::vector<CStoerung*> s;
        s.push_back(&unterbrechung(netz, {45, 200, 150, 2, 1.5, 0}));
        s.push_back(&unterbrechung(netz, {150, 100, 250, 1, 2.5, 1}));
        s.push_back(&unterbrechung(netz, {240, 50, 200, 0.5, 2, 2}));
        s.push_back(&unterbrechung(netz, {1200, kOhne, kOhne, 3, 60, 1}));
        return s;
    }
};

void erwarte(double ist, double soll, const char* was, int fall)
{
    if (soll == kOhne)
        EXPECT_EQ(ist, kOhne) << was << " case " << fall;
    else
        EXPECT_NEAR(ist, soll, 1e-9) << was << " case " << fall;
}

TEST_F(DisqTYVOK, KennzahlenDesBeispiels)
{
    auto n = mittelspannung("1", 1000, 50);
    const std::vector<CStoerung*> st = beispiel(n);
    const CZeitVDN von(1, 1, 2023, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, 2023, 23, 59, 59, 0);
    // 1 January to 15 March 23:59:59 (no change of daylight saving time):
    // the year's 365 days - 1 s over the range's 74 days - 1 s.
    const CZeitVDN halbjahr(15, 3, 2023, 23, 59, 59, 0);
    const double h = (365.0 * 86400 - 1) / (74.0 * 86400 - 1);
    struct Fall {
        int kurz, lang;
        int32_t gebiet;
        bool ns;
        bool halb;
        double maifi, saifi, saidi, caidi, asifi, asidi;
    };
    const Fall faelle[] = {
        // 1 minute: momentary {A}, sustained {B, C, D}; D has no customers.
        // MAIFI 200/1000, SAIFI 150/1000, SAIDI 450/1000, CAIDI 450/150,
        // ASIFI (1+0.5+3)/50, ASIDI (2.5+2+60)/50.
        {1, 2, 99999999, false, false, 0.2, 0.15, 0.45, 3.0, 0.09, 1.29},
        // 3 minutes: momentary {A, B}, sustained {C, D}.
        {3, 4, 99999999, false, false, 0.3, 0.05, 0.2, 4.0, 0.07, 1.24},
        // 5 minutes: momentary {A, B, C}, sustained {D} without known
        // customers: SAIFI and SAIDI 0, CAIDI without value.
        {5, 6, 99999999, false, false, 0.35, 0.0, 0.0, kOhne, 0.06, 1.2},
        // Area 1 (B, D): MAIFI none, SAIFI 100/1000, SAIDI 250/1000, CAIDI
        // 2.5; ASIFI and ASIDI stay over all areas.
        {1, 2, 1, false, false, 0.0, 0.1, 0.25, 2.5, 0.09, 1.29},
        // Low voltage: ASIFI and ASIDI by customers over all areas.
        {1, 2, 1, true, false, 0.0, 0.1, 0.25, 2.5, 0.15, 0.45},
        // Part of a year: the frequencies and SAIDI, ASIFI, ASIDI scale,
        // CAIDI does not.
        {1, 2, 99999999, false, true, 0.2 * h, 0.15 * h, 0.45 * h, 3.0, 0.09 * h, 1.29 * h},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        const auto k = CAuswertDisqTYVOK::berechne_kennzahlen({n}, st, von, f.halb ? halbjahr : bis, f.ns, f.kurz,
                                                              f.lang, f.gebiet);
        erwarte(k.maifi, f.maifi, "MAIFI", i);
        erwarte(k.saifi, f.saifi, "SAIFI", i);
        erwarte(k.saidi, f.saidi, "SAIDI", i);
        erwarte(k.caidi, f.caidi, "CAIDI", i);
        erwarte(k.asifi, f.asifi, "ASIFI", i);
        erwarte(k.asidi, f.asidi, "ASIDI", i);
        ++i;
    }
}

TEST_F(DisqTYVOK, OhneNennerKeinWert)
{
    // Customers and rated power unknown: no index is divided by nothing.
    auto n = mittelspannung("1", kOhne, kOhne);
    const std::vector<CStoerung*> st = beispiel(n);
    const auto k = CAuswertDisqTYVOK::berechne_kennzahlen({n}, st, CZeitVDN(1, 1, 2023, 0, 0, 0, 0),
                                                          CZeitVDN(31, 12, 2023, 23, 59, 59, 0), false, 1, 2, kOhne);
    for (double w : {k.maifi, k.saifi, k.saidi, k.asifi, k.asidi}) EXPECT_EQ(w, kOhne);
    EXPECT_DOUBLE_EQ(k.caidi, 3.0) << "CAIDI needs no network figure";
}

TEST_F(DisqTYVOK, UnbekannteDauerZaehltNirgends)
{
    auto n = mittelspannung("1", 1000, 50);
    CStoerung& st = unterbrechung(n, {300, 100, 500, 1, 5, 0});
    st.gib_versorgungsstufen()[0]->setze_ende_direkt(CZeitVDN());
    for (int r = 0; r < 3; ++r) {
        const auto k = CAuswertDisqTYVOK::berechne_kennzahlen({n}, {&st}, CZeitVDN(1, 1, 2023, 0, 0, 0, 0),
                                                              CZeitVDN(31, 12, 2023, 23, 59, 59, 0), false,
                                                              2 * r + 1, 2 * r + 2, kOhne);
        EXPECT_EQ(k.maifi, 0.0) << r;
        EXPECT_EQ(k.saifi, 0.0) << r;
    }
}

// The evaluation with its variations set.
std::unique_ptr<CAuswertungen> tyvok(bool betreiber, bool gebiet)
{
    auto a = std::make_unique<CAuswertDisqTYVOK>();
    a->setze_jahr(2023);
    a->setze_auswerteevu(CQString("Alle"));
    a->setze_auswertespg(20);
    for (int i = 0; i < a->num_of_variation; ++i) {
        const unsigned id = a->gib_variationskennung(i);
        if (id == 1) a->setze_variation_gewaehlt(i, betreiber);
        if (id == 23) a->setze_variation_gewaehlt(i, gebiet);
    }
    return a;
}

QStringList spalte(const std::vector<QStringList>& zeilen, int c)
{
    QStringList s;
    for (const QStringList& z : zeilen) s << (c < z.size() ? z[c] : QStringLiteral("<none>"));
    return s;
}

TEST_F(DisqTYVOK, ZeilenInDerReihenfolgeDerSchwellen)
{
    auto n = mittelspannung("1", 1000, 50);
    beispiel(n);
    {
        // Without the operator and area variations: the threshold column
        // only, rows 1, 3, 5 minutes (sorted by threshold id they would read
        // 3, 1, 5 minutes).
        std::unique_ptr<CAuswertungen> a = tyvok(false, false);
        ASSERT_TRUE(a->werte_aus(false));
        const auto zeilen = orvesta::test::zeilen_als_text(*a);
        ASSERT_EQ(zeilen.size(), 3u);
        EXPECT_EQ(spalte(zeilen, 0), (QStringList{"VU>1Min", "VU>3Min", "VU>5Min"}));
        // MAIFI, SAIFI, SAIDI, CAIDI of the worked example.
        EXPECT_NEAR(zeilen[0][1].toDouble(), 0.2, 1e-9);
        EXPECT_NEAR(zeilen[0][3].toDouble(), 0.45, 1e-9);
        EXPECT_NEAR(zeilen[1][4].toDouble(), 4.0, 1e-9);
        EXPECT_EQ(zeilen[2][4].toDouble(), kOhne) << "CAIDI without value";
        for (int i = 0; i < a->num_of_settings; ++i)
            if (a->gib_filterkennung(i) == 0) EXPECT_FALSE(a->ist_filter_gewaehlt(i));
    }
    {
        // With the area variation: SEQ, threshold, area; 9 rows in creation
        // order, the areas I, S, C per threshold.
        std::unique_ptr<CAuswertungen> a = tyvok(false, true);
        ASSERT_TRUE(a->werte_aus(false));
        const auto zeilen = orvesta::test::zeilen_als_text(*a);
        ASSERT_EQ(zeilen.size(), 9u);
        EXPECT_EQ(spalte(zeilen, 0), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(spalte(zeilen, 1), (QStringList{"VU>1Min", "VU>1Min", "VU>1Min", "VU>3Min", "VU>3Min", "VU>3Min",
                                                  "VU>5Min", "VU>5Min", "VU>5Min"}));
        EXPECT_EQ(spalte(zeilen, 2), (QStringList{"I", "S", "C", "I", "S", "C", "I", "S", "C"}));
        for (int i = 0; i < a->num_of_settings; ++i)
            if (a->gib_filterkennung(i) == 0) EXPECT_TRUE(a->ist_filter_gewaehlt(i));
    }
}

TEST_F(DisqTYVOK, GruppeOhneStoerungenOhneWerte)
{
    mittelspannung("1", 1000, 50);
    std::unique_ptr<CAuswertungen> a = tyvok(false, false);
    ASSERT_TRUE(a->werte_aus(false));
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 3u);
    for (const QStringList& z : zeilen)
        for (int c = 1; c < z.size(); ++c) EXPECT_EQ(z[c].toDouble(), kOhne);
}

TEST_F(DisqTYVOK, AbbruchBeimZulassen)
{
    auto n = mittelspannung("1", 1000, 50);
    beispiel(n);
    std::unique_ptr<CAuswertungen> a = tyvok(false, false);
    ASSERT_TRUE(a->werte_aus(false));
    const size_t vorher = a->ergv.size();
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->ergv.size(), vorher) << "rows of the run before stay";
}

// Cancelled while the faults are walked: no rows of partial sums, and the
// run answers false.
TEST_F(DisqTYVOK, AbbruchImStoerungsdurchlaufAntwortetFalsch)
{
    class CAbbrechend : public CAuswertDisqTYVOK {
    public:
        bool set_stoerungs_filter() override { return true; }
        bool pruefe_stoerungsfilter(CStoerung*, CVDNFehlerort*, CVu_base*) override
        {
            fabbruch = true;
            return true;
        }
    };
    auto n = mittelspannung("1", 1000, 50);
    beispiel(n);
    CAbbrechend a;
    a.setze_jahr(2023);
    a.setze_auswerteevu(CQString("Alle"));
    a.setze_auswertespg(20);
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_TRUE(a.ergv.empty());
    EXPECT_EQ(a.num_of_rows, 0);
}

TEST_F(DisqTYVOK, LokalGleichServer)
{
    auto n = mittelspannung("1", 1000, 50);
    beispiel(n);
    auto n2 = mittelspannung("2", 400, 20, 2023, 3);
    unterbrechung(n2, {600, 40, 400, 1, 10, 0});
    const auto r = orvesta::test::rechne_lokal_und_am_server([] { return tyvok(true, false); });
    ASSERT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.lokal, r.server);
}

TEST_F(DisqTYVOK, ServerNurLesbareNetze)
{
    auto n = mittelspannung("1", 1000, 50);
    n->setze_iddatenbank(11);
    beispiel(n);
    auto n2 = mittelspannung("2", 400, 20);
    n2->setze_iddatenbank(12);
    unterbrechung(n2, {30, 100, 50, 1, 0.5, 0});
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t id) { return id == 11; };
    const auto r = orvesta::test::rechne_lokal_und_am_server([] { return tyvok(false, false); }, sitzung);
    ASSERT_EQ(r.lokal.size(), 3u);
    ASSERT_EQ(r.server.size(), 3u);
    // MAIFI at 1 minute: locally (200 + 100) / 1400 customers, on the server
    // only the readable network: 200 / 1000.
    EXPECT_NEAR(r.lokal[0][1].toDouble(), 300.0 / 1400.0, 1e-9);
    EXPECT_NEAR(r.server[0][1].toDouble(), 0.2, 1e-9);
}

// Fills the table model from rows computed in this process.
struct CLokaleAbstraktion : CBasisAuswertungAbstraktion {
    bool uebernimm() { return uebernimm_ergebnis(); }
};

TEST_F(DisqTYVOK, ErgebnisfensterZeigtKennzahlen)
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1200, 800);
        return m;
    }();
    setze_mdi_bereich(mdi);
    // The evaluation names come from the module's interface, as at its start.
    CBasisAWInterface* vorher = gib_aw_interface();
    aktiviere_zevav_auswertung();
    struct SZurueck {
        CBasisAWInterface* i;
        ~SZurueck() { setze_aw_interface(i); }
    } zurueck{vorher};
    // The window's evaluation choice offers this type in customer version
    // 23; the table is the same in every version.
    const unsigned kunde = gib_ovmisc_kundenversion();
    setze_kundenversion(23);
    struct SKunde {
        unsigned k;
        ~SKunde() { setze_kundenversion(k); }
    } kunde_zurueck{kunde};
    auto n = mittelspannung("1", 1000, 50);
    beispiel(n);
    std::unique_ptr<CAuswertungen> a = tyvok(false, true);
    // All six indices.
    for (int i = 0; i < a->erg_all; ++i) a->ergall[i].second = true;
    a->baue_aktive_varianten();
    auto* c = new CAuswertungControl(a.get(), CQString("CAuswertungControl"), false);
    a->setze_steuerung(c);
    c->setze_auswertung(a.get(), CAuswertDisqTYVOK::METHODE);
    auto* fenster = c->gib_auswertungspresentation();
    ASSERT_NE(fenster, nullptr);
    fenster->setze_auswertung(a.get(), CAuswertDisqTYVOK::METHODE, false);
    if (QWidget* rahmen = fenster->parentWidget()) rahmen->resize(1320, 640);
    fenster->resize(1300, 600);
    fenster->show();
    ASSERT_TRUE(a->werte_aus(true));
    CLokaleAbstraktion abstraktion;
    abstraktion.setze_auswertung(a.get());
    ASSERT_TRUE(abstraktion.uebernimm());
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    abstraktion.uebertrage_in_tabelle(tabelle);
    ASSERT_GE(tabelle->rowCount(), 9);
    EXPECT_EQ(tabelle->gib_zellen_text(0, 1), CQString("VU>1Min"));
    EXPECT_EQ(tabelle->gib_zellen_text(0, 2), CQString("I"));
    // CAIDI of area I at 1 minute: no sustained interruption, no value.
    EXPECT_EQ(tabelle->gib_zellen_text(0, 6), CQString());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/auswertung_saidi_saifi.png")));
    a->setze_steuerung(nullptr);
    fenster->close();
}

}  // namespace
