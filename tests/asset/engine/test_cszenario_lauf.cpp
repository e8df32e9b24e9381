// The yearly cycle and the budget procedures on hand-made working sets in
// memory: each renewal strategy on a small case with numbers worked out by
// hand, replacements, minimum counts and the ranking of the optimal renewal.
#include "asset/ckostenmodell.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/cszenario.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/asset/engine/lauf_testhilfen.h"
#include "tests/asset/kosten_testhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace orvesta::test;

namespace {

// One row type for three lists of CMitschrift; in the counting list the last field holds packed
// counts instead of a quantity.
struct SMenge {
    int objekt, jahr, baujahr;
    double menge;
    bool operator==(const SMenge& o) const
    {
        // Quantities come out of divisions, so they are compared with a tolerance; the keys must
        // match exactly.
        return objekt == o.objekt && jahr == o.jahr && baujahr == o.baujahr && std::abs(menge - o.menge) < 1e-9;
    }
};

// Filled by position in ergebnis_ergaenzen(), so the order of the fields has to stay in step with
// that call.
struct SErgebnis {
    int objekt, jahr, schaeden, stoerungen;
    double erneuert, kosten_schaden, kosten_stoerung, kosten_erneuerung, rueckstau;
};

// Lets GoogleTest print readable rows when a comparison of lists fails.
std::ostream& operator<<(std::ostream& os, const SMenge& m)
{
    return os << "(" << m.objekt << " " << m.jahr << " " << m.baujahr << " " << m.menge << ")";
}

// Keeps what the cycle writes; the objects are told apart by their id.
class CMitschrift : public CLaufSchreiber {
public:
    bool menge_ergaenzen(CSimulation& o, int jahr, int baujahr, double menge) override
    {
        mengen.push_back({o.fid, jahr, baujahr, menge});
        return true;
    }
    bool menge_update(CSimulation& o, int jahr, int baujahr, int d, int s, int nd, double menge) override
    {
        // A negative quantity marks a call that only reports counts. Damages and failures are
        // packed into one number: 3 and 7 give 3007, 0 and 10 give 10. This stays unambiguous
        // while the failures are below 1000.
        if (menge < 0)
            zaehlungen.push_back({o.fid, jahr, baujahr, static_cast<double>(d * 1000 + s)});
        else
            korrekturen.push_back({o.fid, jahr, baujahr, menge});
        (void)nd;
        return true;
    }
    bool ergebnis_ergaenzen(CSimuErgebnis* speicher, int jahr, int d, int s, double erneuert, double ks, double kst,
                            double ke, double rueckstau) override
    {
        // A call without a result store is noted under -9, which keeps it apart from the total at
        // -1.
        ergebnisse.push_back({speicher ? speicher->fsimulation_id : -9, jahr, d, s, erneuert, ks, kst, ke, rueckstau});
        return true;
    }
    // Returns the first matching row or nullptr. The pointer leads into the vector and is valid
    // only until the next result is added.
    const SErgebnis* ergebnis(int objekt, int jahr) const
    {
        for (const SErgebnis& e : ergebnisse)
            if (e.objekt == objekt && e.jahr == jahr) return &e;
        return nullptr;
    }
    std::vector<SMenge> mengen, zaehlungen, korrekturen;
    std::vector<SErgebnis> ergebnisse;
};

// A working set built by hand, as the preparation leaves it.
class Lauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf"));
        sz.fid = 1;
        sz.fstartjahr = 2025;
        sz.fdatenjahr = 2024;
        // Gives the total rows the id under which the tests look them up.
        sz.fergebnis->fsimulation_id = -1;
    }

    // An object; curves of one rate for every age unless given.
    CSimulation& objekt(int id, bool stueck, std::map<int32_t, double> mengen, int nd, double ke,
                        double schaden = 0.0, double stoerung = 0.0)
    {
        // The objects are owned by objekte_, their result stores by speicher_ and the curves by
        // kurven_; the scenario's list gets plain pointers. The returned reference stays valid
        // when further objects are added, because the vector moves the owning pointers and not the
        // objects.
        auto o = std::make_unique<CSimulation>();
        o->fid = id;
        o->fmengenobjekt.fschluessel = (stueck ? menge_der_klasse("1", 2024, 2, 1, 2, 1, 3)
                                               : menge_der_klasse("1", 2024, 2, 3, 1, 2, 0))
                                          .fschluessel;
        o->fmengenobjekt.setze_beschriftungen();
        o->fstueck = stueck;
        o->fmengen = std::move(mengen);
        o->fnutzungsdauer = nd;
        o->fkosten_erneuerung = ke;
        o->fkosten_schaden = 2.0;
        o->fkosten_stoerung = 3.0;
        // A single point at age 0 serves as the rate for every age.
        o->falterungsmodell_schaden = kurve({{0, schaden}});
        o->falterungsmodell_stoerung = kurve({{0, stoerung}});
        auto speicher = std::make_unique<CSimuErgebnis>();
        speicher->fsimulation_id = id;
        o->fergebnisse = speicher.get();
        speicher_.push_back(std::move(speicher));
        // The list is keyed by the test's own id, so two objects may have the same class key here.
        sz.fsimulationsliste[id] = o.get();
        objekte_.push_back(std::move(o));
        return *objekte_.back();
    }
    CAlterungsModell* kurve(std::initializer_list<std::pair<int, double>> punkte)
    {
        kurven_.push_back(std::make_unique<CAlterungsModell>());
        setze_kurve(*kurven_.back(), punkte);
        return kurven_.back().get();
    }
    // A rate for each age 0..60: `jung` below `ab`, `alt` from it on.
    CAlterungsModell* stufe(int ab, double jung, double alt)
    {
        kurven_.push_back(std::make_unique<CAlterungsModell>());
        // With ab = 30, age 29 gets `jung` and age 30 gets `alt`.
        for (int a = 0; a <= 60; ++a)
            kurven_.back()->haenge_punkt_an(new CKurvenPunkt(a, a < ab ? jung : alt, 0, 0));
        return kurven_.back().get();
    }
    void jahre(int anzahl)
    {
        // The unspent rest passes from year to year within one call but starts at 0 in the next,
        // as does the year at fstartjahr. A test that checks the rest calls berechne_jahr()
        // itself.
        double rest = 0;
        int fortschritt = 0;
        for (int j = sz.fstartjahr; j < sz.fstartjahr + anzahl; ++j)
            ASSERT_TRUE(sz.berechne_jahr(j, schreiber, rest, fortschritt));
    }

    Cszenario sz;
    CMitschrift schreiber;
    std::vector<std::unique_ptr<CSimulation>> objekte_;
    std::vector<std::unique_ptr<CAlterungsModell>> kurven_;
    std::vector<std::unique_ptr<CSimuErgebnis>> speicher_;
};

}  // namespace

TEST_F(Lauf, OhneErneuerungAltertNurUndZaehlt)
{
    // All three numbers must lead to a run without renewal, even though a budget is set.
    for (int strategie : {0, 30, 7}) {
        SCOPED_TRACE(strategie);
        // The list holds plain pointers to these objects, so both are emptied together before the
        // next strategy.
        objekte_.clear();
        sz.fsimulationsliste.clear();
        schreiber = CMitschrift();
        sz.fstrategie = strategie;
        sz.fbudget = 1000;
        objekt(1, true, {{2000, 100}}, 20, 5, 0.1, 0.05);
        jahre(2);
        const SErgebnis* e = schreiber.ergebnis(1, 2025);
        ASSERT_NE(e, nullptr);
        // 100 pieces at 0.1 and 0.05 give 10 damages and 5 failures; at 2 and 3 each they cost 20
        // and 15.
        EXPECT_EQ(e->schaeden, 10);
        EXPECT_EQ(e->stoerungen, 5);
        EXPECT_DOUBLE_EQ(e->kosten_schaden, 20);
        EXPECT_DOUBLE_EQ(e->kosten_stoerung, 15);
        EXPECT_DOUBLE_EQ(e->erneuert, 0);
        // The useful life is 20, so the whole cohort counts as backlog.
        EXPECT_DOUBLE_EQ(e->rueckstau, 100);  // age 24 in the year before
        const SErgebnis* summe = schreiber.ergebnis(-1, 2026);
        ASSERT_NE(summe, nullptr);
        EXPECT_EQ(summe->schaeden, 10);
        EXPECT_DOUBLE_EQ(summe->erneuert, 0);
        // Each year writes the quantities of the following one, here unchanged.
        EXPECT_EQ(schreiber.mengen, (std::vector<SMenge>{{1, 2026, 2000, 100}, {1, 2027, 2000, 100}}));
    }
}

TEST_F(Lauf, Strategie1ErneuertUeberNutzungsdauerImBudget)
{
    sz.fstrategie = 1;
    sz.fbudget = 100;
    CSimulation& o = objekt(1, true, {{2000, 30}, {2010, 50}}, 20, 4);
    jahre(1);
    // The budget of 100 pays for 25 pieces at 4. Of the 30 from 2000, aged 25, 5 remain; those
    // from 2010 are 15 years old and not yet due. The 25 new ones form the cohort of 2025.
    EXPECT_EQ(schreiber.mengen,
              (std::vector<SMenge>{{1, 2026, 2000, 5}, {1, 2026, 2010, 50}, {1, 2026, 2025, 25}}));
    const SErgebnis* e = schreiber.ergebnis(1, 2025);
    EXPECT_DOUBLE_EQ(e->erneuert, 25);
    EXPECT_DOUBLE_EQ(e->kosten_erneuerung, 100);
    // The working set in memory must match the rows written, as the next year starts from it.
    EXPECT_EQ(o.fmengen, (std::map<int32_t, double>{{2000, 5}, {2010, 50}, {2025, 25}}));
}

TEST_F(Lauf, NeuerJahrgangVorEinemJuengerenWirdNichtMitgezaehlt)
{
    // A cohort built after the year renewed under strategy 10: the year's
    // new cohort sorts before it and the walk meets each old group once.
    sz.fstrategie = 10;
    // 100 pieces at a rate of 0.1 let 10 failures be expected where 5 are allowed, so half the
    // cohort is renewed.
    CSimulation& o = objekt(1, true, {{2030, 100}}, 40, 1, 0.0, 0.1);
    o.fmax_stoerungen = 5;
    jahre(1);
    EXPECT_EQ(schreiber.mengen, (std::vector<SMenge>{{1, 2026, 2030, 50}, {1, 2026, 2025, 50}}));
    // One count, of 0 damages and 10 failures, for the old cohort; the new one of 2025 must not
    // show up here.
    EXPECT_EQ(schreiber.zaehlungen, (std::vector<SMenge>{{1, 2025, 2030, 10}}));
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->erneuert, 50);
    EXPECT_EQ(o.fmengen, (std::map<int32_t, double>{{2025, 50}, {2030, 50}}));
}

TEST_F(Lauf, Strategie1BudgetUnterEinerEinheitErneuertEinenBruchteil)
{
    sz.fstrategie = 1;
    sz.fbudget = 2;
    objekt(1, true, {{2000, 30}}, 20, 4);
    jahre(1);
    // A budget of 2 at a price of 4 buys half a piece; the amount is not rounded down to 0.
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->erneuert, 0.5);
}

TEST_F(Lauf, Strategie10HaeltMaximaleStoerungen)
{
    sz.fstrategie = 10;
    CSimulation& o = objekt(1, true, {{1994, 100}, {2015, 100}}, 40, 1);
    // The cohort of 1994 is past the step at age 30 and fails at 0.1; that of 2015 is far below it
    // and does not fail.
    o.falterungsmodell_stoerung = stufe(30, 0.0, 0.1);
    o.fmax_stoerungen = 5;
    jahre(1);
    // Next year 10 failures expected, 5 allowed: 50 of the old group go.
    const SErgebnis* e = schreiber.ergebnis(1, 2025);
    EXPECT_DOUBLE_EQ(e->erneuert, 50);
    // The failures of the year itself are counted on the full old group, before the renewal takes
    // effect.
    EXPECT_EQ(e->stoerungen, 10);
    EXPECT_EQ(o.fmengen, (std::map<int32_t, double>{{1994, 50}, {2015, 100}, {2025, 50}}));
}

TEST_F(Lauf, Strategie20VerteiltAnteileUndRundetStueck)
{
    CKostenTestKatalog katalog;
    sz.fstrategie = 20;
    sz.fbudget = 100;
    CSimulation& a = objekt(1, true, {{2000, 100}}, 20, 8);
    CSimulation& b = objekt(2, false, {{1990, 15}}, 20, 2);
    CSimulation& c = objekt(3, false, {}, 20, 2);
    // Without its own subclass this object would share the cost row of b.
    c.fmengenobjekt.fschluessel.fsubclass = 3;
    // Shares of the cost model: 60, 40 and 50 for the class without quantity.
    sz.fkostenmodell.ftabelle = std::make_shared<CKostenTableModel>();
    int nummer = 0;
    for (const auto& [o, anteil] : {std::pair{&a, 60.0}, {&b, 40.0}, {&c, 50.0}}) {
        auto* z = new CKostenZeile(o->fmengenobjekt);
        z->fart.fschluessel = o->fmengenobjekt.fschluessel;
        z->fart.fmit_subclass = true;
        // The row applies to class and subclass, whatever the types are.
        z->fart.fmit_typ1 = z->fart.fmit_typ2 = false;
        z->fnummer = nummer++;
        // The share is set on both the row and the object, as the preparation would leave them.
        z->fanteil_budget = anteil;
        sz.fkostenmodell.gib_kostentabelle()->fuege_zeile_an(z);
        o->fanteil_budget = anteil;
    }
    // Called directly instead of through jahre(), because the rest has to be read and carried into
    // the second year.
    double rest = 0;
    int fortschritt = 0;
    ASSERT_TRUE(sz.berechne_jahr(2025, schreiber, rest, fortschritt));
    EXPECT_DOUBLE_EQ(a.fanteil_budget, 60);
    // An object without quantity drops out of the distribution. The shares of the other two then
    // add up to 100, so a keeps its 60.
    EXPECT_DOUBLE_EQ(c.fanteil_budget, 0);
    EXPECT_DOUBLE_EQ(c.fbudget, 0);
    // 60 / 8 = 7.5 pieces, rounded to 8 (64 T€); 15 km for 30 of 40 T€.
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->erneuert, 8);
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->kosten_erneuerung, 64);
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(2, 2025)->erneuert, 15);
    // The rest is what b could not use: 15 km at 2 cost 30 of its 40.
    EXPECT_DOUBLE_EQ(rest, 10);
    // The rest goes into the next year's parts.
    ASSERT_TRUE(sz.berechne_jahr(2026, schreiber, rest, fortschritt));
    // 100 plus the rest of 10 is divided 60 to 40, giving 66 and 44.
    EXPECT_DOUBLE_EQ(a.fbudget, 66);
    EXPECT_DOUBLE_EQ(b.fbudget, 44);
}

TEST_F(Lauf, Strategie31RangfolgeUndPlanImBudget)
{
    sz.fstrategie = 31;
    sz.fbudget = 25;
    CSimulation& a = objekt(1, true, {{1990, 10}}, 20, 2);
    // At age 35 the 10 pieces have 5 failures against 1 for new ones, a gain of 4 for a price of
    // 20 and so a ratio of 0.2.
    a.falterungsmodell_stoerung = kurve({{0, 0.1}, {35, 0.5}});
    CSimulation& b = objekt(2, false, {{2000, 10}}, 20, 1);
    b.falterungsmodell_stoerung = kurve({{0, 0.1}, {25, 0.9}});
    CSimulation& c = objekt(3, true, {{1980, 4}}, 20, 100);
    c.falterungsmodell_stoerung = kurve({{0, 0.1}, {45, 0.9}});
    // New equipment no better than the old: never ranked.
    CSimulation& d = objekt(4, true, {{1985, 4}}, 20, 1);
    // Old and new fail at the same rate, so renewing gains nothing and the object stays out of the
    // ranking.
    d.falterungsmodell_stoerung = kurve({{0, 0.5}, {40, 0.5}});
    sz.ermittle_optimale_erneuerung(2025);
    ASSERT_EQ(sz.frangliste.size(), 3u);
    // B: 8 fewer failures for 10 T€; A: 4 for 20 T€; C: no piece affordable,
    // 0/0 ranks last.
    auto it = sz.frangliste.rbegin();
    EXPECT_EQ(it->second.fsimulation, &b);
    EXPECT_DOUBLE_EQ(it->first.fverhaeltnis, 0.8);
    EXPECT_EQ((++it)->second.fsimulation, &a);
    EXPECT_DOUBLE_EQ(it->first.fdelta, 4);
    EXPECT_EQ(sz.frangliste.begin()->second.fsimulation, &c);
    // The undefined ratio must still have a fixed place in the sorted list; a plain "less than" on
    // it would be false both ways.
    EXPECT_TRUE(std::isnan(sz.frangliste.begin()->first.fverhaeltnis));
    EXPECT_EQ(b.ferneuerungsplan, (std::map<int32_t, double>{{2000, 10}}));
    // 15 T€ left for A: 7 whole pieces.
    EXPECT_EQ(a.ferneuerungsplan, (std::map<int32_t, double>{{1990, 7}}));
    EXPECT_TRUE(c.ferneuerungsplan.empty());
    EXPECT_TRUE(d.ferneuerungsplan.empty());

    // The year renews exactly the planned amounts: 7 at 2 and 10 at 1 use 24 of the 25.
    jahre(1);
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->erneuert, 7);
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(2, 2025)->erneuert, 10);
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(3, 2025)->erneuert, 0);
}

TEST_F(Lauf, Strategie32GewichtetMitReparaturkostenDesErsatzes)
{
    sz.fstrategie = 32;
    sz.fbudget = 1000;
    CSimulation& a = objekt(1, true, {{1990, 10}}, 20, 2);
    a.falterungsmodell_schaden = kurve({{0, 0.1}, {35, 0.5}});
    // Has no quantity and serves only as the replacement, whose curve and repair costs are set
    // against those of a.
    CSimulation& ersatz = objekt(2, true, {}, 20, 2);
    ersatz.falterungsmodell_schaden = kurve({{0, 0.2}});
    ersatz.fkosten_schaden = 4.0;
    a.fersatz = &ersatz;
    sz.foption1 = true;
    sz.ermittle_optimale_erneuerung(2025);
    ASSERT_EQ(sz.frangliste.size(), 1u);
    // 5 damages at 2 T€ against 2 at the replacement's 4 T€.
    EXPECT_DOUBLE_EQ(sz.frangliste.begin()->first.fdelta, 2.0);
    // At 35 years the cohort is now below its useful life of 40 and is not ranked. The second call
    // must also drop the entry of the first.
    a.fnutzungsdauer = 40;
    sz.ermittle_optimale_erneuerung(2025);
    EXPECT_TRUE(sz.frangliste.empty());
}

TEST_F(Lauf, Strategie40EinsZuEinsOhneZeitfensterNimmtDieAeltesten)
{
    sz.fstrategie = 40;
    sz.foption1 = true;
    sz.fzeitfenster = 0;
    CSimulation& o = objekt(1, true, {{2004, 10}, {2005, 7}}, 20, 1);
    jahre(1);
    // The 7 pieces from 2005 reach 20 years in 2025 and set the amount, but the pieces are taken
    // from the oldest cohort: 10 - 7 leaves 3 from 2004. The reduced quantity is written as a
    // correction for 2026.
    EXPECT_EQ(schreiber.korrekturen, (std::vector<SMenge>{{1, 2026, 2004, 3}}));
    EXPECT_EQ(o.fmengen, (std::map<int32_t, double>{{2004, 3}, {2005, 7}, {2025, 7}}));
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->erneuert, 7);
}

TEST_F(Lauf, Strategie40EinsZuEinsMitZeitfensterBautRueckstauAb)
{
    sz.fstrategie = 40;
    sz.foption1 = true;
    sz.fzeitfenster = 2;
    CSimulation& o = objekt(1, true, {{2000, 4}, {2002, 8}, {2005, 6}}, 20, 1);
    o.frueckstau = 5;
    jahre(1);
    // The 11 renewed are the 6 that reach 20 years plus the backlog of 5, which takes all 4 from
    // 2000 and 1 from 2002. Emptied cohorts stay in the map with 0.
    EXPECT_EQ(o.fmengen, (std::map<int32_t, double>{{2000, 0}, {2002, 7}, {2005, 0}, {2025, 11}}));
    const SErgebnis* e = schreiber.ergebnis(1, 2025);
    EXPECT_DOUBLE_EQ(e->erneuert, 11);
    // 4 and 8 pieces were beyond the useful life when the year began; the renewal of this year
    // does not lower the figure.
    EXPECT_DOUBLE_EQ(e->rueckstau, 12);
    // A group of 0 gets no quantity row.
    EXPECT_EQ(schreiber.mengen, (std::vector<SMenge>{{1, 2026, 2002, 7}, {1, 2026, 2025, 11}}));
    EXPECT_DOUBLE_EQ(o.frueckstau, 5);
}

TEST_F(Lauf, Strategie40GleichverteilungUmDieNutzungsdauer)
{
    auto& prozent = gib_sv_assetsimulation_intervall_gleichverteilung();
    // The setting is shared by the whole process, so its value is kept and put back at the end for
    // the tests that follow.
    const double vorher = prozent.gib_wert();
    prozent.setze_wert(10.0);
    sz.fstrategie = 40;
    CSimulation& o = objekt(1, true, {{2005, 50}, {1990, 5}}, 20, 1);
    // Only the cohort of 2005 is entered as inventory; that of 1990 is left out on purpose to
    // reach the other branch.
    o.fmengenobjekt.fwerte = {{2005, 50}};
    jahre(1);
    // Window 18..22: age 20 in the start year renews a third each year; a
    // cohort outside the inventory goes at its useful life.
    EXPECT_NEAR(o.fmengen[2005], 50 - 50.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(o.fmengen[1990], 0);
    EXPECT_NEAR(schreiber.ergebnis(1, 2025)->erneuert, 5 + 50.0 / 3, 1e-9);
    prozent.setze_wert(vorher);
}

TEST_F(Lauf, UmwegfaktorGibtDieErneuerungAnDenErsatz)
{
    sz.fstrategie = 1;
    sz.fbudget = 8;
    CSimulation& o = objekt(1, true, {{2000, 5}}, 20, 4);
    CSimulation& r = objekt(2, false, {{2010, 1}}, 40, 1);
    // Each renewed piece becomes 1.5 km at the replacement, so the two objects count in different
    // units.
    o.fumwegfaktor = 1.5;
    o.fersatz = &r;
    jahre(1);
    // 2 renewed, 3 km at the replacement in this year's construction year.
    EXPECT_EQ(o.fmengen, (std::map<int32_t, double>{{2000, 3}}));
    EXPECT_EQ(r.fmengen, (std::map<int32_t, double>{{2010, 1}, {2025, 3}}));
    // The addition has been moved into the replacement's cohorts and cleared, so the next year
    // cannot add it again.
    EXPECT_DOUBLE_EQ(r.fzugang, 0);
    EXPECT_DOUBLE_EQ(schreiber.ergebnis(1, 2025)->erneuert, 2);
}

TEST_F(Lauf, MindestwertDerKurveAufDerGesamtmenge)
{
    CSimulation& o = objekt(1, true, {{2000, 100}, {2005, 100}, {2010, 100}, {2015, 100}, {2020, 100}}, 40, 1,
                            0.004, 0.0);
    // With this flag the count must come from the total quantity. Each cohort alone expects 100 *
    // 0.004 = 0.4 damages, which rounds to 0, while all 500 pieces together expect 2.
    o.falterungsmodell_schaden->fkonstant = true;
    jahre(1);
    const SErgebnis* e = schreiber.ergebnis(1, 2025);
    EXPECT_EQ(e->schaeden, 2);
    EXPECT_DOUBLE_EQ(e->kosten_schaden, 4);
    // The total row has to carry the same 2 and not a sum of the rounded cohorts.
    EXPECT_EQ(schreiber.ergebnis(-1, 2025)->schaeden, 2);
}
