/*
 * Tests the statistics on a series of numbers: loading from a file, mean and deviation, fitted
 * exponential distributions, autocorrelation and autoregression. The estimators mostly get a
 * series drawn with known parameters from a generator with a fixed seed, so each run sees the same
 * data and the result can be held against the true values within a tolerance. The remaining tests
 * pin down small series that can be worked out by hand, and the type and text of the errors for
 * unusable input.
 */
#include "foundation/core/math/statistik.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/math/zufall.h"
#include "tests/foundation/core/protokollfaenger.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using orvesta::test::ImTempVerzeichnis;

CStatistik<double> reihe(std::initializer_list<double> werte)
{
    CStatistik<double> s;
    s.assign(werte);
    return s;
}

// AR(2) series x_t = 0.5 x_{t-1} - 0.3 x_{t-2} + e_t, e ~ N(0, 1), around 4.
CStatistik<double> ar2_reihe(int anzahl)
{
    CZufallsgenerator g(42);
    CStatistik<double> s;
    // The recurrence starts from zero without a run-in; over 5000 values that start hardly weighs.
    double x1 = 0.0, x2 = 0.0;
    for (int i = 0; i < anzahl; ++i) {
        const double x = 0.5 * x1 - 0.3 * x2 + g.normalverteilt(1.0, 0.0);
        // The 4 is added to the stored value only. Inside the recurrence it would feed back and
        // move the mean to 4 / (1 - 0.5 + 0.3) = 5.
        s.push_back(x + 4.0);
        // The older value must be taken over before x1 is overwritten.
        x2 = x1;
        x1 = x;
    }
    return s;
}

// Root mean square error of F(x) = 1 - a exp(-x/b) - (1 - a) exp(-x/c)
// against the empirical distribution (first position of each value / N).
double anpassungsfehler(const CStatistik<double>& s, double a, double b, double c)
{
    // Sorting needs a copy, since the series is constant and its order in time carries meaning.
    std::vector<double> x(s.begin(), s.end());
    std::sort(x.begin(), x.end());
    double aa = std::fabs(a);
    // Folds the weight back into 0 to 1 by reflection: 1.3 becomes 0.7, and 3.5 becomes 1.5 and
    // then 0.5.
    while (aa > 1.0)
        aa = std::fabs(2.0 - aa);
    double summe = 0.0;
    size_t k = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        // Equal values form one point, taken at their first position: for 1, 1, 2 the points are
        // 1/3 at 1 and 3/3 at 2.
        if (i > 0 && x[i] == x[i - 1])
            continue;
        const double f = static_cast<double>(i + 1) / x.size();
        const double d = f - 1.0 + aa * std::exp(-x[i] / std::fabs(b)) +
                         (1.0 - aa) * std::exp(-x[i] / std::fabs(c));
        summe += d * d;
        ++k;
    }
    // The mean is taken over the k distinct values, not over the series length. The series must
    // not be empty, or this divides 0 by 0.
    return std::sqrt(summe / k);
}

class StatistikDatei : public ImTempVerzeichnis {};

TEST_F(StatistikDatei, LiestWerteUndMeldetSchlechteZeilen)
{
    orvesta::test::schreibe_datei(fverz.pfad("reihe.txt"),
                                  "! Dauern\n1.5\n\n  2 ! Kommentar\nabc\n4\n");
    // Has to exist before the series is read, because the message about the bad line comes from
    // the constructor.
    CProtokollPaar log;
    const CStatistik<double> s(fverz.pfad("reihe.txt"));
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], 1.5);
    EXPECT_EQ(s[1], 2.0);
    // A line that is no number does not stop the reading: it keeps its place in the series with
    // this value and causes one message.
    EXPECT_EQ(s[2], 99999999.0);
    EXPECT_EQ(s[3], 4.0);
    ASSERT_EQ(log.text.fzeilen.size(), 1u);
    EXPECT_EQ(log.text.fzeilen[0].first, "Buchstabe bei Umwandlung von string in double: abc");
}

TEST_F(StatistikDatei, FehlendeDateiIstFatalerFehler)
{
    const std::string pfad = fverz.pfad("fehlt.txt");
    try {
        CStatistik<double> s(pfad);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_klasse(), CStatistik<double>::klassen_id());
        EXPECT_EQ(f.gib_methode(), "BITTE_ERGAENZEN_2");
        EXPECT_EQ(f.gib_text(), "Kann Datei '" + pfad + "' nicht zum Lesen oeffnen!");
    }
}

TEST(Statistik, KlassenprotokollUndKennzahlen)
{
    // The sum is 40, so the mean is 5. The squared deviations add up to 32, and 32 / 8 = 4 gives a
    // deviation of 2. The divisor is the full count; with 7 the result would be about 2.14.
    const CStatistik<double> s = reihe({2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0});
    // The object names CObjekt as its own class, although ist_typ also accepts the CStatistik
    // record.
    EXPECT_EQ(s.gib_klassen_id(), CObjekt::klassen_id());
    EXPECT_TRUE(s.ist_typ(CStatistik<double>::klassen_id()));
    EXPECT_TRUE(s.ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(CStatistik<double>::klassen_id()), "CStatistik");
    EXPECT_DOUBLE_EQ(s.mittelwert(), 5.0);
    EXPECT_DOUBLE_EQ(s.standardabweichung(), 2.0);
}

TEST(Statistik, ExponentialverteilungSonderfaelle)
{
    // An empty series gives 0 here, whereas the call with an empty list further down throws.
    EXPECT_EQ(CStatistik<double>().mittelwert_exponentialverteilung_schaetzen(3), 0.0);
    EXPECT_EQ(reihe({4, 4, 4}).mittelwert_exponentialverteilung_schaetzen(3), 4.0);
    const double m = reihe({5, 1, 5}).mittelwert_exponentialverteilung_schaetzen(1);
    // Levels 1: one of the grid points 1, 1.4, ..., 5.
    const double stelle = (m - 1.0) / 0.4;
    // Ten steps from the smallest to the largest value are (5 - 1) / 10 = 0.4 wide, so a grid
    // point gives a whole number here, apart from rounding.
    EXPECT_NEAR(stelle, std::round(stelle), 1e-9);
    EXPECT_GE(m, 1.0);
    EXPECT_LE(m, 5.0);

    const CStatistik<double> leer;
    try {
        leer.mittelwert_exponentialverteilung({}, 2, -1, -1);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_methode(), "mittelwert_exponentialverteilung");
        EXPECT_EQ(f.gib_text(), "kein Element vorhanden bei der Ermittlung des Mittelawertes!");
    }
    // A single element in the list is the answer, even for an empty series.
    EXPECT_EQ(leer.mittelwert_exponentialverteilung({7.0}, 2, -1, -1), 7.0);
}

TEST(Statistik, ExponentialverteilungSchaetztMittelwert)
{
    CZufallsgenerator g(3);
    CStatistik<double> s;
    // Turns uniform numbers into exponential ones with mean 20. The factor just below 1 keeps the
    // logarithm finite: for a draw of 1 the argument is still 0.000001, which gives about 276.
    for (int i = 0; i < 2000; ++i)
        s.push_back(-20.0 * std::log(1.0 - 0.999999 * g.gleichverteilt()));
    const double grob = s.mittelwert_exponentialverteilung_schaetzen(1);
    const double fein = s.mittelwert_exponentialverteilung_schaetzen(6);
    EXPECT_NEAR(fein, 20.0, 2.0);
    // Six levels must come at least as close to the true mean as one; the small addend allows for
    // rounding.
    EXPECT_LE(std::fabs(fein - 20.0), std::fabs(grob - 20.0) + 1e-9);
}

TEST(Statistik, HyperexponentialverteilungPasstSichAn)
{
    CZufallsgenerator g(9);
    CStatistik<double> s;
    for (int i = 0; i < 3000; ++i) {
        // The first draw picks the component, mean 5 in three of ten cases and 60 otherwise; a
        // second draw then gives the value.
        const double mittel = g.gleichverteilt() < 0.3 ? 5.0 : 60.0;
        s.push_back(-mittel * std::log(1.0 - 0.999999 * g.gleichverteilt()));
    }
    double a = 0, b = 0, c = 0;
    const double rms = s.hyperexponentialverteilung(a, b, c);
    EXPECT_LT(rms, 0.02);

    // The returned error must belong to the returned parameters, so it is computed again from them
    // independently.
    EXPECT_NEAR(rms, anpassungsfehler(s, a, b, c), 1e-12);
    // The fit may deliver the two components in either order and with either sign, so only sorted
    // magnitudes can be compared.
    const double kurz = std::min(std::fabs(b), std::fabs(c));
    const double lang = std::max(std::fabs(b), std::fabs(c));
    EXPECT_NEAR(kurz, 5.0, 2.5);
    EXPECT_NEAR(lang, 60.0, 10.0);
}

TEST(Statistik, EmpirischeVerteilungMitGleichenWerten)
{
    // Series 1, 1, 2: two points, F = 1/3 at 1 and 1 at 2.
    const CStatistik<double> s = reihe({1, 1, 2});
    double a = 0, b = 0, c = 0;
    const double rms = s.hyperexponentialverteilung(a, b, c);
    double aa = std::fabs(a);
    while (aa > 1.0)
        aa = std::fabs(2.0 - aa);
    // Deviation at a single point, written out again so that this result does not rest on
    // anpassungsfehler alone.
    auto d = [&](double x, double f) {
        return f - 1.0 + aa * std::exp(-x / std::fabs(b)) + (1.0 - aa) * std::exp(-x / std::fabs(c));
    };
    // Two distinct values, so the sum is divided by 2 although the series has three entries.
    EXPECT_NEAR(rms, std::sqrt((d(1, 1.0 / 3) * d(1, 1.0 / 3) + d(2, 1) * d(2, 1)) / 2), 1e-12);
    EXPECT_NEAR(rms, anpassungsfehler(s, a, b, c), 1e-12);
    EXPECT_NE(b, 0.0);
    EXPECT_NE(c, 0.0);
}

TEST(Statistik, Autokorrelation)
{
    const CStatistik<double> s = ar2_reihe(5000);
    std::vector<double> ac;
    // Four columns are the lags 0 to 3, and lag 0 is the series against itself, hence exactly 1.
    s.ermittle_ac(4, ac);
    ASSERT_EQ(ac.size(), 4u);
    EXPECT_DOUBLE_EQ(ac[0], 1.0);
    // rho1 = 0.5 / 1.3, rho2 = 0.5 rho1 - 0.3.
    EXPECT_NEAR(ac[1], 0.5 / 1.3, 0.05);
    // About -0.108. The mean of 4 has to be removed before multiplying; otherwise all these values
    // would lie close to 1.
    EXPECT_NEAR(ac[2], 0.5 * 0.5 / 1.3 - 0.3, 0.05);

    try {
        reihe({1, 2}).ermittle_ac(3, ac);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_methode(), "ermittle_ac");
        EXPECT_EQ(f.gib_text(), "zu wenig Daten");
    }
}

TEST(Statistik, AutokorrelationMeldetZuWenigDatenAlsEingabefehler)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    const CStatistik<double> s = reihe({1, 2, 3});
    struct Fall { int n; const char* text; };
    for (const Fall& fall : {Fall{0, "0 columns is too few"}, Fall{-2, "-2 columns is too few"},
                             Fall{3, "not enough data"}}) {
        // The preset 7 shows that the arguments are checked before the result is touched.
        std::vector<double> ac{7.0};
        try {
            s.ermittle_ac(fall.n, ac);
            // Records the failure without leaving the function, so the remaining cases still run.
            ADD_FAILURE() << "kein Fehler bei n = " << fall.n;
        } catch (const CFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
            EXPECT_EQ(f.gib_text(), fall.text);
            EXPECT_EQ(ac, std::vector<double>{7.0}) << "Ergebnis verändert bei n = " << fall.n;
        }
    }
}

TEST(Statistik, AutoregressionBeideVerfahren)
{
    const CStatistik<double> s = ar2_reihe(5000);
    for (unsigned int methode : {0u, 1u}) {
        std::vector<double> k;
        const double fehler = s.ermittle_ar(2, k, methode, 1000);
        ASSERT_EQ(k.size(), 2u);
        // The coefficients come in lag order and with the signs of the recurrence. The error is
        // near 1, the spread of the noise that was fed in.
        EXPECT_NEAR(k[0], 0.5, 0.05) << "Verfahren " << methode;
        EXPECT_NEAR(k[1], -0.3, 0.05) << "Verfahren " << methode;
        EXPECT_NEAR(fehler, 1.0, 0.1) << "Verfahren " << methode;
    }
    std::vector<double> kq(3), burg(3);
    // Degree 3 is one more than the series has, so the third coefficient must come out near 0, and
    // both methods must agree.
    ASSERT_TRUE(autoregression(s.data(), 5000, 3, kq.data(), 0));
    ASSERT_TRUE(autoregression(s.data(), 5000, 3, burg.data(), 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(kq[i], burg[i], 0.02);
    EXPECT_NEAR(burg[2], 0.0, 0.05);
}

TEST(Statistik, AutoregressionFehlerfaelle)
{
    const CStatistik<double> s = ar2_reihe(100);
    std::vector<double> k;
    try {
        s.ermittle_ar(2, k, 2, 10);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_methode(), "ermittle_ar");
        EXPECT_EQ(f.gib_text(), "Unzulaessige Optimierungsmethode");
        EXPECT_TRUE(k.empty());  // before any computation
    }
    // A constant series does not vary around its mean, so there is nothing to fit a coefficient to
    // and the result is false.
    const double konstant[] = {3, 3, 3, 3, 3, 3};
    double c[2] = {0, 0};
    EXPECT_FALSE(autoregression(konstant, 6, 1, c, 0));
    EXPECT_FALSE(autoregression(konstant, 6, 2, c, 0));
    // The free function answers an unknown method with false, where ermittle_ar throws.
    EXPECT_FALSE(autoregression(s.data(), 100, 2, c, 2));
    // No value beyond the degree: no sums to solve.
    EXPECT_FALSE(autoregression(s.data(), 2, 2, c, 0));
    EXPECT_FALSE(autoregression(s.data(), 1, 2, c, 1));
    try {
        // The same kind of series that makes the free function return false makes the method
        // throw.
        reihe({1, 1, 1, 1}).ermittle_ar(1, k, 0, 10);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Ermittung von AR fehlgeschlagen.");
    }
}

} // namespace
