/*
 * Checks the shares of municipalities and earth-fault areas in supply interruptions, and the
 * lookups around them. The share functions take regional records, supply stages and a period,
 * filter and weigh the stages, and divide by the installed power or, in the customer-based branch,
 * by the customer count. Their results are scaled to a year. Other tests select stages, faults and
 * records instead, and read the faults held in memory or the fixture's record lists, which must be
 * filled before the call.
 */
#include "disqual_regional_testhilfe.h"

#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace disqual_regional_test;
using namespace gebietsanteile;

namespace {

// 365 x 86400 - 1, the seconds from the first to the last second of 2023; periods here end at
// 23:59:59.
constexpr double kJahr2023 = 31535999.0;

// The standard municipality of these tests. Its powers ON 4, LV 6 and WV 5 give the divisor 15 met
// in many expectations, and 45 with the pseudo loads 10 and 20.
SRegionalsatz gemeinde(int jahr, const char* tp, uint32_t anz_lv = 200)
{
    SRegionalsatz g = satz(jahr, tp, "Gemeinde", 4, 6, 5, anz_lv);
    g.sr_lv_pl = 10;
    g.sr_wv_pl = 20;
    return g;
}

// The default period is the full year 2023, for which the annual factor is 1, so most expected
// values are plain quotients.
class Gebietsanteile : public DisqualRegionalTest {
protected:
    const CZeitVDN von{1, 1, 2023, 0, 0, 0, 0};
    const CZeitVDN bis{31, 12, 2023, 23, 59, 59, 0};
    // The share functions work on base-class stages, so the stages of the fault are converted
    // before the call.
    static Stufen stufen_von(const CStoerung& st) { return als_basisstufen(st.gib_versorgungsstufen()); }
};

// Shares of one medium-voltage fault (1 MVA for 60 min, so 60 MVA min) in a
// municipality of ON 4, LV 6, WV 5 MVA (pseudo loads 10 / 20) by method and
// cause: the divisor follows the method, Q-Element weighs planned causes
// half and force majeure and a planned meter change (49) not at all.
TEST_F(Gebietsanteile, MunicipalityShareByMethodAndWeight)
{
    auto ms = netz(2, 2023, "MS1");
    const Gebiete g = {gemeinde(2023, "TP1")};
    // Each row gives the divisor and the weight expected. Method 0 divides by 4 + 6 + 5 = 15 and
    // ignores cause and force majeure; methods 7 and 8 divide by ON plus LV = 10. Method 8 with
    // planned cause 45 gives 0.5 / 10 = 0.05 for hu and 60 x 0.5 / 10 = 3 for qu.
    struct SFall {
        int methode;
        int anlass;
        bool hg;
        bool pseudolast;
        double bezug;
        double gewicht;
    } const faelle[] = {
        {0, 1, false, false, 15, 1},   {0, 1, false, true, 45, 1}, {7, 1, false, false, 10, 1},
        {8, 1, false, false, 10, 1},   {8, 45, false, false, 10, 0.5}, {8, 49, false, false, 10, 0},
        {8, 1, true, false, 10, 0},    {0, 45, true, false, 15, 1},
    };
    for (const SFall& f : faelle) {
        CStoerung& st = fall(*ms, "03.03.2023 10:00", {{3600, 1.0, NICHT_GESETZT_U, "", "TP1"}}, f.anlass);
        if (f.hg) {
            st.setze_hg(1);
            st.setze_hoehere_gewalt(true);
        }
        // Only the stages of this round's fault are handed over, so the faults of earlier rounds
        // do not add to the result.
        const Stufen s = stufen_von(st);
        EXPECT_NEAR(gib_gemeinde_anteil_hu(false, g, s, von, bis, f.methode, 0, f.pseudolast), f.gewicht / f.bezug,
                    1e-12)
            << f.methode << " " << f.anlass;
        EXPECT_NEAR(gib_gemeinde_anteil_qu(false, g, s, von, bis, f.methode, 0, f.pseudolast),
                    60.0 * f.gewicht / f.bezug, 1e-9)
            << f.methode << " " << f.anlass;
    }
}

// Low voltage: customers and customer minutes over the customer count; an
// unset customer count is skipped; no reference gives 0, never inf or NaN.
TEST_F(Gebietsanteile, LowVoltageBranchUnsetValuesAndZeroDivisor)
{
    auto ns = netz(0, 2023, "NS1");
    // The first stage has 50 customers for 3600 s, that is 50 x 60 = 3000 customer minutes. The
    // second has no count and must add nothing.
    CStoerung& st = fall(*ns, "03.03.2023 10:00",
                         {{3600, NICHT_GESETZT_D, 50, "", "TP1"}, {3600, NICHT_GESETZT_D, NICHT_GESETZT_U, "", "TP1"}});
    const Stufen s = stufen_von(st);
    // The second record has no customer count. Taken at face value, 99999999 would swamp the
    // divisor of 200 and push the shares close to 0.
    const Gebiete g = {gemeinde(2023, "TP1", 200), gemeinde(2023, "TP1", NICHT_GESETZT_U)};
    EXPECT_NEAR(gib_gemeinde_anteil_hu(true, g, s, von, bis, 0, 0, false), 50.0 / 200, 1e-12);
    EXPECT_NEAR(gib_gemeinde_anteil_qu(true, g, s, von, bis, 0, 0, false), 3000.0 / 200, 1e-9);
    EXPECT_NEAR(berechne_nichtverfuegbarkeit(true, g, s, von, bis, 0, 0, false), 3000.0 / 200, 1e-9);
    EXPECT_NEAR(berechne_unterbrechungshaeufigkeit(true, g, s, von, bis, 0, 0, false), 50.0 / 200, 1e-12);

    // Only the year is set, so the record matches the period but offers no reference to divide by;
    // the last case passes no record at all.
    SRegionalsatz leer;
    leer.jahr = 2023;
    for (double wert : {gib_gemeinde_anteil_hu(true, {leer}, s, von, bis, 0, 0, false),
                        gib_gemeinde_anteil_qu(false, {leer}, s, von, bis, 0, 0, true),
                        gib_egebiet_anteil_qu(true, {leer}, s, von, bis, 0, 0, false),
                        berechne_nichtverfuegbarkeit(false, {leer}, s, von, bis, 0, 0, false),
                        berechne_unterbrechungshaeufigkeit(true, {}, s, von, bis, 0, 0, false)})
        EXPECT_EQ(wert, 0.0);
    // A period without seconds: 0 as well.
    EXPECT_EQ(berechne_nichtverfuegbarkeit(true, g, s, von, von, 0, 0, false), 0.0);
}

// A period across the turn of the year is annualised once, by the seconds
// of its start's year over its own seconds; its end belongs to it.
TEST_F(Gebietsanteile, PeriodAcrossAYearAndItsEnd)
{
    // The period runs from July 2023 to June 2024 and holds 366 days because of 29 February. The
    // factor is therefore 365 days over 366, about 0.997, taken from 2023 as the year of the
    // start.
    auto ms = netz(2, 2023, "MS1");
    CStoerung& a = fall(*ms, "01.08.2023 10:00", {{3600, 1.0}});
    CStoerung& b = fall(*ms, "01.02.2024 10:00", {{3600, 2.0}});
    const CZeitVDN p_von(1, 7, 2023, 0, 0, 0, 0);
    const CZeitVDN p_bis(30, 6, 2024, 23, 59, 59, 0);
    const double p = CZeitVDN::gib_differenz_sekunden(p_bis, p_von);
    // The stage of 2024 counts although the only area record is of 2023.
    Stufen s = stufen_von(a);
    s.push_back(b.gib_versorgungsstufen().front());
    const Gebiete g = {satz(2023, "E1", "Nord", 10, 0, 0)};
    // Method 1 divides by the ON power of 10. The stages add up to 1 + 2 = 3 MVA here, and to 60 +
    // 120 = 180 MVA min in the next check.
    EXPECT_NEAR(gib_egebiet_anteil_hu(false, g, s, p_von, p_bis, 1, 0, false), 3.0 * kJahr2023 / p / 10, 1e-12);
    EXPECT_NEAR(gib_egebiet_anteil_qu(false, g, s, p_von, p_bis, 1, 0, false), 180.0 * kJahr2023 / p / 10, 1e-9);

    // A stage beginning on the period's last second counts.
    CStoerung& spaet = fall(*ms, "31.12.2023 23:59", {{3600, 1.0, NICHT_GESETZT_U, "", "", 0, 59}});
    const Gebiete m = {gemeinde(2023, "TP1")};
    const double faktor = kJahr2023 / CZeitVDN::gib_differenz_sekunden(bis, von);
    EXPECT_NEAR(berechne_unterbrechungshaeufigkeit(false, m, stufen_von(spaet), von, bis, 0, 0, false),
                faktor / 15, 1e-12);
    EXPECT_NEAR(gib_gemeinde_anteil_hu(false, m, stufen_von(spaet), von, bis, 0, 0, false), faktor / 15, 1e-12);
}

// Duration classes at their bounds: 1 s, 60 s, 180 s and 300 s stay on the
// lower side.
TEST_F(Gebietsanteile, DurationClassesAtTheirBounds)
{
    auto ms = netz(2, 2023, "MS1");
    const Gebiete g = {gemeinde(2023, "TP1")};
    struct SFall {
        // Each bound is tried from both sides: 60 s belongs to class 1 and 61 s to class 2, 180 s
        // to class 3 and 181 s to class 4, 300 s to class 5 and 301 s to class 6. Class 0 takes no
        // upper bound but still leaves out a stage of 1 s.
        int dauer;
        int klasse;
        bool zaehlt;
    } const faelle[] = {{1, 0, false}, {2, 0, true},    {60, 1, true},   {60, 2, false}, {61, 2, true},
                        {180, 3, true}, {180, 4, false}, {181, 4, true},  {300, 5, true}, {300, 6, false},
                        {301, 6, true}};
    for (const SFall& f : faelle) {
        CStoerung& st = fall(*ms, "03.03.2023 10:00", {{f.dauer, 1.5}});
        const double hu = berechne_unterbrechungshaeufigkeit(false, g, stufen_von(st), von, bis, 0, f.klasse, false);
        // A stage that counts gives 1.5 / 15 = 0.1, one outside the class exactly nothing.
        EXPECT_NEAR(hu, f.zaehlt ? 1.5 / 15 : 0.0, 1e-12) << f.dauer << " s, class " << f.klasse;
    }
}

// The concession's area selector by stage kind and capture mode: under the
// Austrian modes 2 and 3 a stage passes 1, 7, 8 and 9 and never 2 and 3.
TEST_F(Gebietsanteile, AreaSelectorByStageKindAndCaptureMode)
{
    auto ms = netz(2, 2023, "MS1");
    const Gebiete g = {gemeinde(2023, "TP1")};
    // In mode 0 selectors 1, 2 and 3 pick the stage types 0, 1 and 2, and selector 0 lets type 2
    // pass as well. The customer-based count leaves out a type 1 stage under selector 2, though
    // the same stage counts by power. In modes 2 and 3 the type no longer decides.
    struct SFall {
        int vutyp;
        int modus;
        int auswahl;
        bool kundenbasiert;
        bool zaehlt;
    } const faelle[] = {
        {0, 0, 1, false, true},  {1, 0, 1, false, false}, {1, 0, 2, false, true},  {1, 0, 2, true, false},
        {2, 0, 3, false, true},  {0, 0, 3, false, false}, {2, 0, 7, false, false}, {1, 0, 9, false, true},
        {1, 2, 1, false, true},  {1, 3, 7, false, true},  {1, 2, 2, false, false}, {2, 3, 3, false, false},
        {2, 2, 8, false, true},  {2, 0, 0, false, true},
    };
    for (const SFall& f : faelle) {
        // The stage carries both 1 MVA and 10 customers, so a result of 0 comes from the selector
        // and not from a missing value.
        CStoerung& st = fall(*ms, "03.03.2023 10:00", {{3600, 1.0, 10, "", "", f.vutyp}});
        st.setze_erfassungsmodus_nr(f.modus);
        const double n = berechne_unterbrechungshaeufigkeit(f.kundenbasiert, g, stufen_von(st), von, bis, f.auswahl,
                                                            0, false);
        // Only zero or not zero is compared, which keeps the table free of divisors.
        EXPECT_EQ(n > 0.0, f.zaehlt) << "type " << f.vutyp << " mode " << f.modus << " selector " << f.auswahl;
    }
}

// Interrupted customers are summed as whole numbers, a halved count rounded
// down per stage (Q-Element, planned: 3 -> 1, twice 2, not 3).
TEST_F(Gebietsanteile, HalvedCustomerCountsRoundDown)
{
    auto ns = netz(0, 2023, "NS1");
    // Cause 45 is planned, so method 8 takes half of each stage: 3 x 0.5 = 1.5, cut to 1, twice.
    // Halving the sum of 6 instead would give 3 and fail the test.
    CStoerung& st = fall(*ns, "03.03.2023 10:00", {{3600, NICHT_GESETZT_D, 3}, {3600, NICHT_GESETZT_D, 3, "", "", 0, 7200}},
                         45);
    const Gebiete g = {gemeinde(2023, "TP1", 100)};
    const double faktor = kJahr2023 / CZeitVDN::gib_differenz_sekunden(bis, von);
    EXPECT_NEAR(berechne_unterbrechungshaeufigkeit(true, g, stufen_von(st), von, bis, 8, 0, false), 2.0 * faktor / 100,
                1e-12);
    // The minutes are halved exactly: 2 x 180 x 0.5.
    EXPECT_NEAR(berechne_nichtverfuegbarkeit(true, g, stufen_von(st), von, bis, 8, 0, false), 180.0 * faktor / 100,
                1e-9);
}

TEST_F(Gebietsanteile, InstalledPowerAndAreaSums)
{
    const SRegionalsatz g = gemeinde(2023, "TP1");
    // The pseudo loads change only the selectors that include LV or WV: ON stays 4 under selector
    // 1, LV goes from 6 to 6 + 10 = 16 under selector 2, and selector 3 gives 5 + 20 = 25.
    struct SFall {
        int auswahl;
        bool pl;
        double leistung;
    } const faelle[] = {{0, false, 15}, {0, true, 45}, {1, true, 4},  {2, false, 6}, {2, true, 16},
                        {3, true, 25},  {4, true, 20}, {8, false, 10}};
    for (const SFall& f : faelle)
        EXPECT_DOUBLE_EQ(gib_installierte_leistung(g, f.auswahl, f.pl), f.leistung) << f.auswahl << " " << f.pl;
    EXPECT_EQ(gib_anzahl_letztverbraucher(g), 200u);

    // E2 has no customer count and is left out of the customer sum, 30 + 12 = 42. Its power still
    // counts: 3 x 45 = 135 with pseudo loads.
    const Gebiete gebiete = {gemeinde(2023, "E1", 30), gemeinde(2023, "E2", NICHT_GESETZT_U), gemeinde(2023, "E3", 12)};
    EXPECT_EQ(gib_egebiet_anz_lv(gebiete), 42u);
    EXPECT_DOUBLE_EQ(gib_egebiet_sr(gebiete, 4, false), 30.0);
    EXPECT_DOUBLE_EQ(gib_egebiet_sr(gebiete, 0, true), 135.0);
}

TEST_F(Gebietsanteile, AreaLookupByYearAndName)
{
    // The same name stands in two years with different numbers, so a lookup by name alone could
    // return the number of the wrong year.
    fsaetze[EListe::erdschlussgebiete] = {satz(2022, "7", "Nord", 1, 1, 1), satz(2023, "8", "Nord", 1, 1, 1)};
    struct SFall {
        int jahr;
        const char* name;
        // A name that is not found comes back unchanged instead of empty, and the comparison
        // respects case: \"nord\" does not find \"Nord\".
        const char* text;
    } const faelle[] = {{2023, "Nord", "8"}, {2022, "Nord", "7"}, {2023, "Süd", "Süd"}, {2023, "nord", "nord"},
                        {2023, "", ""}};
    for (const SFall& f : faelle) {
        EXPECT_EQ(QString(gib_egebiet_text(f.jahr, CQString(f.name))), QString::fromUtf8(f.text)) << f.name;
        EXPECT_EQ(QString(gib_erdschlussgebiet_nummer(f.jahr, CQString(f.name))), QString::fromUtf8(f.text));
    }
    ASSERT_TRUE(gib_egebiet_des_jahres(2023, CQString("Nord")));
    EXPECT_EQ(QString(gib_egebiet_des_jahres(2023, CQString("Nord"))->nummer), QStringLiteral("8"));
    // Unlike the text lookups, this one has no fallback: a year without a record gives an empty
    // result, which callers must test before reading it.
    EXPECT_FALSE(gib_egebiet_des_jahres(2024, CQString("Nord")));
    // -1 gives an empty text and -2 the question marks; the other number tried is written out as
    // digits.
    EXPECT_EQ(QString(gib_gebietsservice_text(-1)), QString());
    EXPECT_EQ(QString(gib_gebietsservice_text(-2)), QStringLiteral("???"));
    EXPECT_EQ(QString(gib_gebietsservice_text(4711)), QStringLiteral("4711"));
}

TEST_F(Gebietsanteile, ConcessionClassOfAFault)
{
    auto ms = netz(2, 2023, "MS1");
    struct SFall {
        int anlass;
        const char* text;
        bool hg;
        int klasse;
    } const faelle[] = {{1, "", true, 804},   {45, "G4", true, 804}, {45, "G4", false, 805}, {46, "G1", false, 806},
                        {5, "", false, 800},  {13, "", false, 801},  {41, "", false, 803},   {30, "", false, 802}};
    for (const SFall& f : faelle) {
        // The faults have no stages, so the class must come from the fault's own data alone.
        CStoerung& st = fall(*ms, "03.03.2023 10:00", {}, f.anlass);
        st.gib_anlass1()->setze_text(f.text);
        if (f.hg) {
            st.setze_hg(1);
            st.setze_hoehere_gewalt(true);
        }
        EXPECT_EQ(gib_konzessionsklasse(st), f.klasse) << f.anlass << " " << f.text;
    }
}

// The selections over the loaded faults: stages of the record's technical
// place and year, VDN-relevant faults and stages only, each fault once.
TEST_F(Gebietsanteile, StagesAndFaultsOfAMunicipality)
{
    auto ns = netz(0, 2023, "NS1");
    auto ms = netz(2, 2023, "MS1");
    // A network of the same name in 2022; its fault at TP1 checks that the year of the record is
    // compared and not only the technical place.
    auto ms22 = netz(2, 2022, "MS1");
    const SRegionalsatz g = gemeinde(2023, "TP1");
    // Three stages, two of them at TP1 with one at TP2 between them, to show both the filter and
    // the order of the result.
    CStoerung& zwei = fall(*ms, "03.03.2023 10:00", {{600, 1, 5, "", "TP1"}, {600, 1, 5, "", "TP2"}, {600, 1, 5, "", "TP1"}});
    CStoerung& aus = fall(*ms, "04.03.2023 10:00", {{600, 1, 5, "", "TP1"}, {600, 1, 5, "", "TP1"}});
    aus.gib_versorgungsstufen()[0]->setze_vdnrelevant(false);
    CStoerung& nicht = fall(*ms, "05.03.2023 10:00", {{600, 1, 5, "", "TP1"}});
    nicht.setze_vdnrelevant(false);
    CStoerung& ns_fall = fall(*ns, "06.03.2023 10:00", {{600, NICHT_GESETZT_D, 5, "", "TP1"}}, 45);
    fall(*ms22, "06.03.2022 10:00", {{600, 1, 5, "", "TP1"}});

    // The plain selection goes by place only and finds both stages of aus. The relevant one drops
    // the stage marked not VDN-relevant, and gives nothing for a fault that is itself not
    // relevant.
    EXPECT_EQ(gib_stufen_in_gemeinde(g, aus).size(), 2u);
    EXPECT_EQ(gib_relevante_stufen_in_gemeinde(g, aus).size(), 1u);
    EXPECT_TRUE(gib_relevante_stufen_in_gemeinde(g, nicht).empty());
    EXPECT_EQ(gib_stufen_in_gemeinde(g, nicht).size(), 1u);
    ASSERT_EQ(gib_versorgungsstufen_der_stoerung(g, zwei).size(), 2u);
    // The second hit is the stage at index 2: TP2 is skipped and the order within the fault is
    // kept.
    EXPECT_EQ(gib_versorgungsstufen_der_stoerung(g, zwei)[1], zwei.gib_versorgungsstufen()[2]);

    // Zwei appears once despite two matching stages. The irrelevant fault and the one of 2022 are
    // missing, and the rest stand in the order they were created.
    EXPECT_EQ(gib_stoerungen_der_gemeinde(g), (std::vector<CStoerung*>{&zwei, &aus, &ns_fall}));
    // The unset value as class means no filter by class. The three stages are two of zwei and the
    // one relevant stage of aus.
    EXPECT_EQ(gib_ms_versorgungsstufen(g, NICHT_GESETZT_U).size(), 3u);
    EXPECT_EQ(gib_ns_versorgungsstufen(g, NICHT_GESETZT_U).size(), 1u);
    // The low-voltage fault has cause 45 without the text G4 and falls into class 806, so asking
    // for 800 finds nothing.
    EXPECT_EQ(gib_ns_versorgungsstufen(g, 806).size(), 1u);
    EXPECT_TRUE(gib_ns_versorgungsstufen(g, 800).empty());
    EXPECT_EQ(gib_ms_versorgungsstufen(g, 800).size(), 3u);
    EXPECT_TRUE(gib_stoerungen_der_gemeinde(gemeinde(2023, "TP9")).empty());
}

// Municipalities met by stages over a range of years: a technical place met
// in the first year is listed for every later year with a record too.
TEST_F(Gebietsanteile, MunicipalitiesWithFaultsOverYears)
{
    auto a22 = netz(2, 2022, "MS1");
    auto a23 = netz(2, 2023, "MS1");
    // The second stage has no technical place and must not lead to an entry.
    fall(*a22, "03.03.2022 10:00", {{600, 1, 5, "", "TP2"}, {600, 1, 5, "", ""}});
    fall(*a23, "03.03.2023 10:00", {{600, 1, 5, "", "TP1"}});
    // TP3 has a record but no stage, so it must not be listed as having faults. TP1 has no record
    // for 2022.
    fsaetze[EListe::gemeinden] = {gemeinde(2022, "TP2"), gemeinde(2023, "TP2"), gemeinde(2023, "TP1"),
                                  gemeinde(2023, "TP3")};
    auto orte = [](const std::vector<SRegionalsatz>& saetze) {
        QStringList r;
        for (const SRegionalsatz& s : saetze) r << QString("%1/%2").arg(s.jahr).arg(QString(s.nummer));
        return r.join(' ');
    };
    // 2023/TP2 is listed although its only stage lies in 2022. The result is sorted by year and
    // then by place, not in the order of the records.
    EXPECT_EQ(orte(gib_gemeinden_mit_stoerungen(2022, 2023, CQString())), QStringLiteral("2022/TP2 2023/TP1 2023/TP2"));
    // With the range starting in 2023 the stage at TP2 lies outside it, and the place no longer
    // carries over.
    EXPECT_EQ(orte(gib_gemeinden_mit_stoerungen(2023, 2023, CQString())), QStringLiteral("2023/TP1"));
    // The last argument limits the search to one operator: \"0200\" finds nothing, while \"0100\"
    // gives the full list.
    EXPECT_EQ(orte(gib_gemeinden_mit_stoerungen(2022, 2023, CQString("0200"))), QString());
    EXPECT_EQ(orte(gib_gemeinden_mit_stoerungen(2022, 2023, CQString("0100"))), QStringLiteral("2022/TP2 2023/TP1 2023/TP2"));
    // This selection leaves faults aside, so TP3 is included, and it keeps the stored order. Year
    // 0 gives the records of every year.
    EXPECT_EQ(orte(gib_gemeinden_des_jahres(2023)), QStringLiteral("2023/TP2 2023/TP1 2023/TP3"));
    EXPECT_EQ(gib_gemeinden_des_jahres(0).size(), 4u);
    ASSERT_TRUE(gib_gemeinde_des_jahres(2023, CQString("TP1")));
    EXPECT_FALSE(gib_gemeinde_des_jahres(2022, CQString("TP1")));
    EXPECT_FALSE(gib_gemeinde_des_jahres(2023, CQString()));
}

}  // namespace
