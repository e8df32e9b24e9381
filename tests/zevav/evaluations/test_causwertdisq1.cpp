// DISQUAL by cause and fault location: the cause-group rows with "VU
// gesamt" and "Sto. Störung Gesamt", the location columns, Hu, Qu, Tu and
// counts of a worked example, unknown durations, counts per 100 units, the
// run's own network lists, and the same rows on the server.
#include "zevav/evaluations/causwertdisq1.h"

#include "lokal_server_testhilfe.h"
#include "statistik_testhilfe.h"

#include "zevav/evaluations/caschluessel.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using namespace statistik_test;

constexpr int MS = 2;
constexpr int NS = 0;

class Disq1 : public Statistik {
protected:
    void SetUp() override
    {
        fns = netz(NS);
        fns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 400);
        fms = netz(MS);
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
    }

    // A fault with one stage from 3 March 2016 10:00 of the given minutes
    // (negative: no end) and customers or MVA.
    CStoerung& vu(const std::shared_ptr<CGGDatensatz>& n, int anlass, int minuten, uint32_t kunden, double mva,
                  std::vector<SFehlerort> orte)
    {
        CStoerung& st = fehler(n, anlass, orte);
        CVersorgungsstufen* s = st.neue_versorgungsstufe(true);
        const CZeitVDN beginn(CQString("03.03.2016 10:00"));
        s->setze_beginn_direkt(beginn);
        if (minuten >= 0) {
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(minuten * 60);
            s->setze_ende_direkt(ende);
        }
        s->setze_anz_unterbr_kunden(kunden, true);
        s->setze_unterbr_scheinleistung(mva, true);
        return st;
    }

    std::unique_ptr<CAuswertDisq1> auswertung(unsigned groesse)
    {
        auto a = std::make_unique<CAuswertDisq1>();
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString("0100"));
        a->setze_auswertespg(20);
        setze_einstellung(*a, 0, false);
        setze_einstellung(*a, 19, true, gib_einstellungs_text(groesse));
        return a;
    }

    static double wert(const CAuswertungen& a, int spg, int gruppe, int id)
    {
        return zelle(a, [&](const CASchluessel& k) { return k.spgruppe == spg && k.upar == gruppe; }, id);
    }

    void beispiel()
    {
        vu(fns, 3, 60, 20, 0, {{FREILEITUNG}});  // storm: atmospheric, stochastic
        vu(fns, 45, 30, 40, 0, {});              // planned, no location
        vu(fms, 1, 30, 0, 2, {{KABEL}});
        vu(fns, 3, -1, 100, 0, {{FREILEITUNG}});  // no end: duration unknown
    }

    std::shared_ptr<CGGDatensatz> fns;
    std::shared_ptr<CGGDatensatz> fms;
};

// 2016, LV network 400 customers, MV network 10 MVA (whole year, factor 1):
//   LV storm 20 customers 60 min; LV planned 40 customers 30 min; MV cause 1
//   2 MVA 30 min; an LV fault without end is no interruption of known length.
// Hu: (0, atm.) 20/400 = 0.05 in "FE Freileitung" and "Alle"; (0, planned)
//   40/400 = 0.1 only in "Alle"; (0, VU gesamt) 60/400 = 0.15; (0, Sto.)
//   0.05; (2, atm.) 2/10 = 0.2 in "FE Kabel". Empty cells have no value.
TEST_F(Disq1, HuRechenbeispiel)
{
    beispiel();
    auto a = auswertung(20);
    ASSERT_TRUE(a->werte_aus(false));
    struct Fall {
        int spg, gruppe, spalte;
        double erwartet;
    };
    const Fall faelle[] = {
        {NS, 1, 76, 0.05},  {NS, 1, 82, 0.05},  {NS, 1, 77, OHNE}, {NS, 55, 82, 0.1}, {NS, 55, 76, OHNE},
        {NS, 56, 82, 0.15}, {NS, 56, 76, 0.05}, {NS, 54, 82, 0.05}, {MS, 1, 77, 0.2}, {MS, 56, 82, 0.2},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(wert(*a, f.spg, f.gruppe, f.spalte), f.erwartet, 1e-12)
            << f.spg << "/" << f.gruppe << "/" << f.spalte;
    EXPECT_EQ(wert(*a, NS, 54, 999), OHNE + 1) << "only rows that faults hit";
    EXPECT_EQ(a->num_of_rows, 7);
    EXPECT_FALSE(a->bilde_summen());
}

// Qu (LV VU gesamt): (20*60 + 40*30)/400 = 6 min/a; Tu = Qu/Hu = 2400/60 =
// 40 min; Tw of the two faults (60 + 30)/2 = 45 min; count 2.
TEST_F(Disq1, QuTuTwAnzahl)
{
    beispiel();
    struct Fall {
        unsigned groesse;
        double erwartet;
    };
    const Fall faelle[] = {{21, 6}, {19, 40}, {23, 45}, {30, 2}, {37, 1}, {38, 2}};
    for (const Fall& f : faelle) {
        auto a = auswertung(f.groesse);
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_NEAR(wert(*a, NS, 56, 82), f.erwartet, 1e-9) << f.groesse;
    }
}

// "Anzahl bez.": 5 overhead-line faults against 250 km of single line: 2.
TEST_F(Disq1, AnzahlBezogen)
{
    fms->addiere_vdn_freileitungwert(0, 250);
    for (int i = 0; i < 5; ++i) vu(fms, 1, 30, 0, 1, {{FREILEITUNG}});
    auto a = auswertung(31);
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_NEAR(wert(*a, MS, 1, 76), 2, 1e-12);
    EXPECT_EQ(wert(*a, MS, 1, 77), OHNE);
}

// A network selection of the thread is neither used nor changed by a run.
TEST_F(Disq1, LaufOhneGemeinsameNetzliste)
{
    beispiel();
    setze_netzauswahl({fms}, false);
    auto a = auswertung(20);
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_NEAR(wert(*a, NS, 56, 82), 0.15, 1e-12);
    ASSERT_EQ(gib_netzauswahl().size(), 1u);
    EXPECT_EQ(gib_netzauswahl().front(), fms);
    setze_netzauswahl({}, false);
}

TEST_F(Disq1, AbbruchAntwortetFalsch)
{
    beispiel();
    auto a = auswertung(20);
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(Disq1, LokalWieAmServer)
{
    beispiel();
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        std::unique_ptr<CAuswertungen> a = auswertung(21);
        return a;
    });
    EXPECT_EQ(r.lokal.size(), 7u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace

namespace {

// SEQ: every cause-group row of the voltage group is there for the LV
// group, also those no fault hit, and the row reads SEQ, group, cause text.
TEST_F(Disq1, SeqLegtAlleAnlassgruppenAn)
{
    beispiel();
    auto a = auswertung(20);
    setze_einstellung(*a, 0, true);
    ASSERT_TRUE(a->werte_aus(false));
    std::set<int> gruppen;
    for (const auto& [k, werte] : a->erg)
        if (k.spgruppe == NS) gruppen.insert(k.upar);
    EXPECT_EQ(gruppen, (std::set<int>{0, 1, 13, 34, 41, 53, 54, 55, 56}));
    EXPECT_NEAR(wert(*a, NS, 56, 82), 0.15, 1e-12);
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(a->var_typ.front(), 0);
    bool gesamt = false;
    for (const QStringList& z : zeilen)
        if (z.value(2) == QString(gib_anlass_zeilentext(56, true))) gesamt = true;
    EXPECT_TRUE(gesamt);
}

}  // namespace
