// The DISQUAL evaluation: offers by customer version, worked examples of
// Hu, Qu and Tu per voltage group and period, the medium-voltage methods,
// the combined row of the SEQ layout, the duration classes of the fault
// filter, faults that throw, cancellation, the message and the same rows
// locally and through the server's factory.
#include "tests/support/logmitschnitt.h"
#include "tests/zevav/evaluations/disqual_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/evaluations/causwertdisqual.h"
#include "zevav/evaluations/disqual_kennzahlen.h"
#include "zevav/evaluations/katalog_einstellungen.h"

#include "o2_zevav_auswertung.pb.h"

#include <functional>
#include <map>
#include <memory>

using namespace disqual_test;

namespace {

// The evaluation with an optional fixed begin filter and a fault that
// throws when the search filter tests it.
class CTestDisqual : public CAuswertDisqual {
public:
    CTestDisqual()
    {
        auswerteevu = CQString("Alle");
        auswertejahr = 0;
        auswertespg = 20;
    }
    bool set_stoerungs_filter() override
    {
        const bool an = CAuswertDisqual::set_stoerungs_filter();
        if (fvon.ist_ungueltig()) return an || !fwirft.isEmpty();
        b_filter_sbegvon = true;
        filter_sbegvon = fvon;
        b_filter_sbegbis = !fbis.ist_ungueltig();
        filter_sbegbis = fbis;
        return an || !fwirft.isEmpty();
    }
    bool pruefe_stoerungsfilter(CStoerung* st, CVDNFehlerort* fe, CVu_base* vu) override
    {
        if (st && st->gib_o() == fwirft) throw CFehler(E_PROGRAMMIERFEHLER, "Testfehler");
        return fwirft.isEmpty() ? CAuswertDisqual::pruefe_stoerungsfilter(st, fe, vu) : true;
    }
    void zeige(std::initializer_list<int> ids)
    {
        erg_typ.clear();
        for (int id : ids) erg_typ.append(id);
        erg_col = erg_typ.size();
    }
    CZeitVDN fvon;
    CZeitVDN fbis;
    CQString fwirft;
};

// Cells of a row by column id (after the key columns).
std::map<int, QVariant> zellen(const CAuswertungen& a, const QVector<QVariant>& zeile)
{
    std::map<int, QVariant> m;
    for (int j = 0; j < a.erg_typ.size(); ++j) m[a.erg_typ[j]] = zeile.value(a.var_col + j);
    return m;
}

// The worked example of 2016: a low-voltage network "0100" of 200
// customers and a medium-voltage network "0200" (group 2) of 40
// customers, 50 MVA and 10 stations.
//   S1 (NS, origin NS): 30 min, 20 customers           -> 600 customer-min
//   S2 (NS, origin MS): 60 min, 10 customers           -> 600 customer-min
//   S3 (MS, no origin): 20 min, 30 customers, 5 MVA, 2 stations
//                       -> 600 customer-min, 100 MVA-min, 40 station-min
//   S4 (NS): 2 min, below "VU>3Min"; S5 (NS): no end, duration unknown.
class Disqual : public DisqualDaten {
protected:
    Disqual()
    {
        ns = netz("0100", 0, 200, 0);
        ms = netz("0200", 2, 40, 50, 10);
        fall(ns, {{"01.02.2016 10:00:00", "01.02.2016 10:30:00", 20, 0}}, 0);
        fall(ns, {{"01.02.2016 11:00:00", "01.02.2016 12:00:00", 10, 0}}, 2);
        fall(ms, {{"01.02.2016 10:00:00", "01.02.2016 10:20:00", 30, 5, 2}});
        fall(ns, {{"01.02.2016 14:00:00", "01.02.2016 14:02:00", 50, 0}});
        fall(ns, {{"01.02.2016 15:00:00", nullptr, 50, 0}});
    }
    // Rows by voltage group of their key.
    std::map<int, std::map<int, QVariant>> rechne(CTestDisqual& a)
    {
        EXPECT_TRUE(a.werte_aus(false));
        // The row walk shows every row: key columns, then the cells.
        const std::vector<QVector<QVariant>> zeilen = zeilen_von(a);
        EXPECT_EQ(zeilen.size(), a.ergv.size());
        std::map<int, std::map<int, QVariant>> r;
        size_t i = 0;
        for (const auto& e : a.ergv) {
            if (i < zeilen.size()) r[e.first.spgruppe] = zellen(a, zeilen[i]);
            ++i;
        }
        return r;
    }
    std::shared_ptr<CGGDatensatz> ns, ms;
};

TEST(DisqualKennzahlen, IndicesFromSumsAndPeriod)
{
    using namespace disqual_kennzahlen;
    // 30 of 200 customers interrupted for 1200 customer-minutes in a year.
    const SIndizes i = berechne_indizes(200, 30, 1200, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(i.hu, 0.15);
    EXPECT_DOUBLE_EQ(i.qu, 6.0);
    EXPECT_DOUBLE_EQ(i.tu, 40.0);
    // No network total, no interruption: the replacement, scaled or not.
    for (double ersatz : {0.0, KEIN_WERT}) {
        const SIndizes leer = berechne_indizes(0, 0, 0, 2.0, ersatz);
        EXPECT_EQ(leer.hu, ersatz);
        EXPECT_EQ(leer.qu, ersatz);
        EXPECT_EQ(leer.tu, ersatz);
        EXPECT_EQ(teile(KEIN_WERT, 10, ersatz), ersatz);
    }
    // A calendar year gives F = P = 1; half a year F = Y / P.
    const CZeitVDN januar(1, 1, 2016, 0, 0, 0, 0), silvester(31, 12, 2016, 23, 59, 59, 0), juli(1, 7, 2016, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(gib_jahresfaktor(januar, silvester), 1.0);
    EXPECT_DOUBLE_EQ(gib_jahresanteil(januar, silvester), 1.0);
    const double y = CZeitVDN::gib_differenz_sekunden(silvester, januar);
    const double p = CZeitVDN::gib_differenz_sekunden(juli, januar);
    EXPECT_DOUBLE_EQ(gib_jahresfaktor(januar, juli), y / p);
    EXPECT_DOUBLE_EQ(gib_jahresanteil(januar, juli), p / y);
    // Two calendar years count two years.
    const CZeitVDN silvester2017(31, 12, 2017, 23, 59, 59, 0);
    EXPECT_DOUBLE_EQ(gib_jahresfaktor(januar, silvester2017),
                     2 * y / CZeitVDN::gib_differenz_sekunden(silvester2017, januar));
    EXPECT_EQ(gib_jahresfaktor(januar, januar), 0.0);
    EXPECT_EQ(gib_jahresfaktor(CZeitVDN(), silvester), 0.0);
    SSummenspalten s;
    ASSERT_TRUE(gib_summenspalten(124, s));
    EXPECT_EQ(s.bestand, 409);
    EXPECT_EQ(s.unterbrochen, 413);
    EXPECT_EQ(s.minuten, 527);
    EXPECT_FALSE(gib_summenspalten(125, s));
}

TEST_F(Disqual, OffersByCustomerVersion)
{
    struct Fall {
        unsigned kv;
        int spalten;
        int erste;
        bool netzspalten;  // settings 47/48/44..46 and the variation "Netz-Nummer"
        bool hg_sturm;
        bool seq;
        const char* dauer;
    };
    const Fall faelle[] = {
        {0, 82, 93, true, true, false, "Disqual org (VU>3Min)"},
        {91, 81, 54, false, true, false, "Disqual org (VU>3Min)"},
        {9, 82, 93, true, true, true, "Disqual org (VU>3Min)"},
        {5, 67, 93, true, false, false, "Disqual org (VU>3Min)"},
        {25, 82, 93, true, true, false, "Disqual org (VU>3Min)"},
        {23, 82, 93, true, true, false, "Disqual ähnl. (VU>1s)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kv);
        setze_kundenversion(f.kv);
        CAuswertDisqual a;
        EXPECT_EQ(a.aktuelle_auswertung, 7);
        EXPECT_EQ(a.erg_all, f.spalten);
        EXPECT_EQ(a.ergall.value(0).first, f.erste);
        EXPECT_EQ(einstellung(a, 47) >= 0, f.netzspalten);
        EXPECT_EQ(einstellung(a, 99999999) >= 0, f.netzspalten);
        EXPECT_EQ(variation(a, 5) >= 0, f.netzspalten);
        EXPECT_EQ(a.combo_settings_vector.value(einstellung(a, 51)).contains(gib_einstellungs_text(155)), f.hg_sturm);
        EXPECT_EQ(a.ist_filter_gewaehlt(einstellung(a, 0)), f.seq);
        EXPECT_EQ(a.gib_filtername(einstellung(a, 15), true), CQString(f.dauer));
        // Every default column is one the run fills: counts and indices.
        QStringList aktiv;
        for (int i = 0; i < a.erg_col; ++i) aktiv << a.gib_aktive_ueberschrift(i);
        const QStringList erwartet = f.seq ? QStringList{"Tu [min]", "Hu [1/a]", "Qu [min/a]"}
                                           : QStringList{"Anzahl", "Tu [min]", "Hu [1/a]", "Qu [min/a]"};
        EXPECT_EQ(aktiv, erwartet);
        EXPECT_EQ(a.gib_aktive_ueberschrift(a.erg_col), CQString("???"));
        EXPECT_EQ(a.gib_ergebnisueberschrift(-1), CQString("???"));
        EXPECT_EQ(a.gib_aktives_format(-1), 0);
        EXPECT_FALSE(a.ist_summierbar(a.erg_col));
    }
}

TEST_F(Disqual, CalendarYearPerVoltageGroup)
{
    // Low voltage, customer-weighted, 2016 whole (F = 1):
    //   Hu = (20 + 10) / 200 = 0.15, Qu = 1200 / 200 = 6, Tu = 1200 / 30 = 40;
    //   from NS (S1) Hu 0.1, Qu 3, Tu 30; from MS (S2) Hu 0.05, Qu 3, Tu 60.
    // Medium voltage, "b Unterbrochene Leistung": Hu = 5 / 50 = 0.1,
    //   Qu = 100 / 50 = 2, Tu = 100 / 5 = 20; origin MS the same.
    // S4 (2 min) and S5 (unknown duration) are not counted.
    CTestDisqual a;
    a.zeige({55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 287, 281, 232, 233, 234, 235, 236, 237, 409, 413});
    auto r = rechne(a);
    ASSERT_EQ(r.size(), 2u);
    auto& n = r[0];
    EXPECT_EQ(n[55].toInt(), 2);
    EXPECT_DOUBLE_EQ(n[57].toDouble(), 0.15);
    EXPECT_DOUBLE_EQ(n[58].toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(n[56].toDouble(), 40.0);
    EXPECT_EQ(n[60].toInt(), 1);
    EXPECT_DOUBLE_EQ(n[62].toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(n[63].toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(n[61].toDouble(), 30.0);
    EXPECT_EQ(n[64].toInt(), 1);
    EXPECT_DOUBLE_EQ(n[66].toDouble(), 0.05);
    EXPECT_DOUBLE_EQ(n[65].toDouble(), 60.0);
    EXPECT_EQ(n[287].toInt(), 2);
    EXPECT_DOUBLE_EQ(n[281].toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(n[232].toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(n[234].toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(n[236].toDouble(), 1200.0);

    auto& m = r[2];
    EXPECT_EQ(m[55].toInt(), 1);
    EXPECT_DOUBLE_EQ(m[57].toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(m[58].toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(m[56].toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(m[66].toDouble(), 0.1);
    EXPECT_FALSE(m[62].isValid());  // nothing from low voltage: shown empty
    EXPECT_EQ(a.ergv.rbegin()->second[static_cast<size_t>(a.erg_typ.indexOf(62))].toDouble(), KW);
    EXPECT_DOUBLE_EQ(m[232].toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(m[233].toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(m[409].toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(m[235].toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(m[237].toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(m[413].toDouble(), 2.0);
}

TEST_F(Disqual, MediumVoltageMethods)
{
    // The medium-voltage row by "DISQUAL Methode in MS"; "Hu aus MS" stays
    // power-weighted (0.1):
    //   a: Hu = 30 / 40 = 0.75, Qu = 600 / 40 = 15, Tu = 20;
    //   b: 0.1, 2, 20;  c: Hu = 2 / 10 = 0.2, Qu = 40 / 10 = 4, Tu = 20.
    struct Fall {
        unsigned wert;
        double hu, qu, tu;
    };
    for (const Fall& f : {Fall{122, 0.75, 15, 20}, Fall{123, 0.1, 2, 20}, Fall{124, 0.2, 4, 20}}) {
        SCOPED_TRACE(f.wert);
        CTestDisqual a;
        waehle(a, 123, gib_einstellungs_text(f.wert));
        a.zeige({56, 57, 58, 66});
        auto r = rechne(a);
        EXPECT_EQ(a.gib_disqual_methode_in_ms(), static_cast<int>(f.wert));
        EXPECT_DOUBLE_EQ(r[2][57].toDouble(), f.hu);
        EXPECT_DOUBLE_EQ(r[2][58].toDouble(), f.qu);
        EXPECT_DOUBLE_EQ(r[2][56].toDouble(), f.tu);
        EXPECT_DOUBLE_EQ(r[2][66].toDouble(), 0.1);
        // The low-voltage row is customer-weighted whatever the method.
        EXPECT_DOUBLE_EQ(r[0][57].toDouble(), 0.15);
    }
}

TEST_F(Disqual, HalfYearAnnualisesIndicesAndScalesNetworkSums)
{
    // 1 January to 1 July 2016: F = Y / P (about 2), P / Y for the sums.
    CTestDisqual a;
    a.fvon = CZeitVDN(1, 1, 2016, 0, 0, 0, 0);
    a.fbis = CZeitVDN(1, 7, 2016, 0, 0, 0, 0);
    a.zeige({56, 57, 58, 232});
    auto r = rechne(a);
    const double f = disqual_kennzahlen::gib_jahresfaktor(a.fvon, a.fbis);
    EXPECT_GT(f, 1.9);
    EXPECT_DOUBLE_EQ(r[0][57].toDouble(), 0.15 * f);
    EXPECT_DOUBLE_EQ(r[0][58].toDouble(), 6.0 * f);
    EXPECT_DOUBLE_EQ(r[0][56].toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(r[0][232].toDouble(), 200.0 / f);
}

TEST_F(Disqual, CombinedRowOfSeqIsAnnualisedAndShowsStations)
{
    // SEQ without other groupings: every network also in the combined row
    // (group 21, seq 2022000000) over NS = {S1, S2}, other = {S3}:
    //   CUST = 240, SR = 50; Hu = (30 / 240 + 5 / 50) * F = 0.225 F,
    //   Qu = (1200 / 240 + 100 / 50) * F = 7 F, Tu = 7 / 0.225;
    //   interrupted stations 2 (those of the other voltages' faults),
    //   customers of the networks (200 + 40) * P.
    CTestDisqual a;
    setze(a, 0, true);
    a.fvon = CZeitVDN(1, 1, 2016, 0, 0, 0, 0);
    a.fbis = CZeitVDN(1, 7, 2016, 0, 0, 0, 0);
    a.zeige({54, 55, 56, 57, 58, 232, 235, 413});
    ASSERT_TRUE(a.werte_aus(false));
    const double f = disqual_kennzahlen::gib_jahresfaktor(a.fvon, a.fbis);
    CASchluessel gesamt;
    bool gefunden = false;
    for (const auto& [k, werte] : a.ergv) {
        if (k.spgruppe != 21) continue;
        gefunden = true;
        gesamt = k;
        std::map<int, QVariant> c;
        for (int j = 0; j < a.erg_typ.size(); ++j) c[a.erg_typ[j]] = werte[static_cast<size_t>(j)];
        EXPECT_DOUBLE_EQ(c[54].toDouble(), 2.0);
        EXPECT_EQ(c[55].toInt(), 3);
        EXPECT_NEAR(c[57].toDouble(), 0.225 * f, 1e-12);
        EXPECT_NEAR(c[58].toDouble(), 7.0 * f, 1e-12);
        EXPECT_NEAR(c[56].toDouble(), 7.0 / 0.225, 1e-9);
        EXPECT_DOUBLE_EQ(c[235].toDouble(), 5.0);
        EXPECT_DOUBLE_EQ(c[413].toDouble(), 2.0);
        EXPECT_NEAR(c[232].toDouble(), 240.0 / f, 1e-9);
    }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(gesamt.seq, 2022000000);
    EXPECT_FALSE(a.b_summiere);
}

TEST_F(Disqual, SettingsGiveTheRunParameters)
{
    struct Fall {
        unsigned nach;       // "Disqual nach" entry
        unsigned ereignis;   // exceptional-event entry
        unsigned art;        // fault-kind entry (0: not ticked)
        int gruppe, filter, stoerungsart;
    };
    const Fall faelle[] = {
        {148, 51, 0, 0, 1, 99999999},
        {151, 52, 18, 1, 0, 54},
        {159, 143, 119, 4, 9, 68},
        {149, 155, 17, 7, 2, 55},
        // "Q-Element" takes every exceptional event whatever was chosen.
        {150, 52, 0, 8, 1, 99999999},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nach);
        CTestDisqual a;
        waehle(a, 148, gib_einstellungs_text(f.nach));
        waehle(a, 51, gib_einstellungs_text(f.ereignis));
        if (f.art) {
            setze(a, 17, true);
            waehle(a, 17, gib_einstellungs_text(f.art));
        }
        ASSERT_TRUE(a.werte_aus(false));
        EXPECT_EQ(a.fgruppe, f.gruppe);
        EXPECT_EQ(a.fereignisfilter, f.filter);
        EXPECT_EQ(a.fstoerungsart, f.stoerungsart);
    }
}

TEST_F(Disqual, SeqWithYearGroupingAndNoYearIsDropped)
{
    CTestDisqual a;
    setze(a, 0, true);
    a.setze_variation_gewaehlt(variation(a, 2), true);
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_FALSE(a.ist_filter_gewaehlt(einstellung(a, 0)));
    EXPECT_TRUE(a.b_summiere);
    EXPECT_EQ(a.var_typ.indexOf(0), -1);
    for (const auto& e : a.ergv) EXPECT_NE(e.first.spgruppe, 21);
}

TEST_F(Disqual, MediumVoltageByOperatorAddsACombinedRow)
{
    // Medium voltage only, by operator: "0200" (50 MVA, S3: 5 MVA, 100
    // MVA-min) and "0300" (20 MVA, 2 MVA for 30 min: 60 MVA-min), and the
    // row over both (group 21): Hu = 7 / 70 = 0.1, Qu = 160 / 70,
    // Tu = 160 / 7.
    auto zweites = netz("0300", 2, 0, 20);
    fall(zweites, {{"01.02.2016 10:00:00", "01.02.2016 10:30:00", 0, 2}});
    CTestDisqual a;
    a.auswertespg = 11;
    a.setze_variation_gewaehlt(variation(a, 1), true);
    a.zeige({54, 56, 57, 58});
    ASSERT_TRUE(a.werte_aus(false));
    std::map<CQString, std::map<int, double>> r;
    for (const auto& [k, werte] : a.ergv)
        for (int j = 0; j < a.erg_typ.size(); ++j)
            r[k.spgruppe == 21 ? CQString("gesamt") : k.evunummer][a.erg_typ[j]] = werte[static_cast<size_t>(j)].toDouble();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r["0200"][57], 0.1);
    EXPECT_DOUBLE_EQ(r["0300"][58], 3.0);
    EXPECT_DOUBLE_EQ(r["gesamt"][54], 2.0);
    EXPECT_DOUBLE_EQ(r["gesamt"][57], 0.1);
    EXPECT_DOUBLE_EQ(r["gesamt"][58], 160.0 / 70);
    EXPECT_DOUBLE_EQ(r["gesamt"][56], 160.0 / 7);
}

TEST_F(Disqual, DurationClassesAndUnknownDuration)
{
    // Class: 0 > 1 s, 1 <= 60 s, 2 > 60 s, 3 <= 180 s, 4 > 180 s, 5 <= 300 s,
    // 6 > 300 s; an unknown duration passes none of them.
    CStoerung& s60 = fall(ns, {{"01.03.2016 10:00:00", "01.03.2016 10:01:00", 1, 0}});
    CStoerung& s181 = fall(ns, {{"01.03.2016 10:00:00", "01.03.2016 10:03:01", 1, 0}});
    CStoerung& s300 = fall(ns, {{"01.03.2016 10:00:00", "01.03.2016 10:05:00", 1, 0}});
    CStoerung& offen = *fstoerungen[4];
    ASSERT_EQ(offen.gib_vu_gesamtdauer(0, 0), 99999999u);
    struct Fall {
        CStoerung* st;
        bool klasse[7];
    };
    const Fall faelle[] = {
        {&s60, {true, true, false, true, false, true, false}},
        {&s181, {true, false, true, false, true, true, false}},
        {&s300, {true, false, true, false, true, true, false}},
        {&offen, {false, false, false, false, false, false, false}},
    };
    CTestDisqual a;
    for (const Fall& f : faelle)
        for (int k = 0; k <= 6; ++k) {
            a.fdauerklasse = k;
            EXPECT_EQ(a.ist_disqual_stoerung(f.st), f.klasse[k]) << f.st->gib_o().toStdString() << " class " << k;
        }
}

// Scheme B counts only faults with a supply interruption. A fault read back
// from the database has no interruption code (it is stored but read only
// for scheme-A networks): then its relevant stages decide, as in memory.
TEST_F(Disqual, SchemeBNeedsAnInterruptionAlsoWithoutCode)
{
    struct Fall {
        const char* name;
        int code;  // 99999999: not set (read back from the database)
        bool mit_stufe;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"Code 1", 1, true, true},
        {"Code 0", 0, true, false},
        {"ohne Code, relevante Stufe", 99999999, true, true},
        {"ohne Code, ohne Stufe", 99999999, false, false},
    };
    CTestDisqual a;
    a.fdauerklasse = 0;
    for (const Fall& f : faelle) {
        CStoerung& st = f.mit_stufe ? fall(ns, {{"01.03.2016 10:00:00", "01.03.2016 10:10:00", 5, 0}})
                                    : fall(ns, {});
        st.setze_erfassungsmodus_nr(1);
        st.setze_unterbrechung(f.code);
        if (f.mit_stufe)
            for (CVersorgungsstufen* vu : st.gib_versorgungsstufen()) vu->setze_vdnrelevant(true);
        EXPECT_EQ(a.ist_disqual_stoerung(&st), f.erwartet) << f.name;
    }
}

TEST_F(Disqual, DurationSettingTextSelectsTheClass)
{
    // "VU<=1Min" keeps S4 (2 min) out, "VU>1Min" takes it; an unknown text
    // is class 0 (> 1 s).
    struct Fall {
        CQString text;
        int klasse;
        int anzahl_ns;
    };
    for (const Fall& f : {Fall{gib_einstellungs_text(64), 1, 0}, Fall{gib_einstellungs_text(65), 2, 3},
                          Fall{gib_einstellungs_text(15), 4, 2}, Fall{CQString("unbekannt"), 0, 3}}) {
        SCOPED_TRACE(f.text.toStdString());
        CTestDisqual a;
        const int i = einstellung(a, 15);
        a.buttname_settings_vector[i] = f.text;
        a.zeige({55});
        auto r = rechne(a);
        EXPECT_EQ(a.fdauerklasse, f.klasse);
        EXPECT_EQ(r[0][55].toInt(), f.anzahl_ns);
    }
}

TEST_F(Disqual, FaultThatThrowsIsLoggedAndTheRunGoesOn)
{
    orvesta::test::CLogMitschnitt log;
    CTestDisqual a;
    a.fwirft = CQString("S2");
    a.zeige({55, 57});
    auto r = rechne(a);
    EXPECT_EQ(a.fanz_fehlerhaft, 1);
    const QString zeile = QStringLiteral("Störung %1: Testfehler").arg(QString(fstoerungen[1]->gib_schluessel_text()));
    EXPECT_EQ(log.zeilen.filter(zeile).size(), 1) << log.zeilen.join('\n').toStdString();
    EXPECT_EQ(r[0][55].toInt(), 1);
    EXPECT_DOUBLE_EQ(r[0][57].toDouble(), 0.1);
    EXPECT_EQ(r[2][55].toInt(), 1);
}

TEST_F(Disqual, AustrianNetworkLeavesGroupColumnsEmpty)
{
    // One network in schema OA: the group columns have no value, the BNA
    // columns are still computed.
    auto oe = netz("0300", 0, 100, 0, 0, 2016, 2);
    fall(oe, {{"01.02.2016 10:00:00", "01.02.2016 10:30:00", 10, 0}});
    CTestDisqual a;
    a.zeige({325, 331, 443});
    auto r = rechne(a);
    EXPECT_TRUE(a.foe_netze);
    EXPECT_TRUE(a.fde_netze);
    EXPECT_FALSE(r[0][325].isValid());
    EXPECT_FALSE(r[2][331].isValid());
    EXPECT_TRUE(r[0][443].isValid());
}

TEST_F(Disqual, CancelledRunAnswersFalse)
{
    CTestDisqual a;
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
}

TEST_F(Disqual, WrongRequestCaseIsNotRead)
{
    CTestDisqual a;
    a.auswertejahr = 2015;
    o2_zevav::MAuswertungAntwort antwort;
    antwort.mutable_anfrage()->mutable_stoerungen();
    a.rpcDeserialize(antwort);
    EXPECT_EQ(a.auswertejahr, 2015);
    o2_zevav::MAuswertungAnfrage anfrage;
    a.rpcSerialize(&anfrage);
    EXPECT_EQ(anfrage.speziell_case(), o2_zevav::MAuswertungAnfrage::kDisqual);
}

TEST_F(Disqual, AnswerWithUnknownColumnsOrShortRowsIsRefused)
{
    // A computed answer, then the same with a column the class does not
    // offer, and with a row missing a cell.
    struct Fall {
        const char* was;
        std::function<void(CTestDisqual&)> verdirb;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"as computed", [](CTestDisqual&) {}, true},
        {"unknown column", [](CTestDisqual& a) { a.erg_typ[1] = 4711; }, false},
        {"short row", [](CTestDisqual& a) { a.ergv.begin()->second.pop_back(); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CTestDisqual sender;
        sender.zeige({55, 57});
        ASSERT_TRUE(sender.werte_aus(false));
        f.verdirb(sender);
        o2_zevav::MAuswertungAntwort antwort;
        sender.rpcSerialize(antwort.mutable_anfrage());
        CTestDisqual empfaenger;
        empfaenger.zeige({55, 57});
        empfaenger.rpcDeserialize(antwort);
        EXPECT_EQ(empfaenger.num_of_rows > 0, f.angenommen);
        EXPECT_EQ(empfaenger.erg_typ, (QVector<int>{55, 57}));
        EXPECT_EQ(zeilen_von(empfaenger).size(), f.angenommen ? 2u : 0u);
    }
}

TEST_F(Disqual, SameRowsLocallyAndOnTheServer)
{
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        auto a = std::make_unique<CTestDisqual>();
        a->zeige({55, 56, 57, 58, 62, 66, 232, 233, 234, 235, 236, 237});
        return std::unique_ptr<CAuswertungen>(a.release());
    });
    ASSERT_EQ(r.lokal.size(), 2u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
