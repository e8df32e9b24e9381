// Statistics of a series: exponential and hyperexponential fits to the
// empirical distribution, autocorrelation and autoregressive models.
#pragma once

#include "foundation/core/cbasis.h"

#include <string>
#include <vector>

template <class T>
class CStatistik;

// The series is the vector itself. Errors name the record "CStatistik";
// gib_klassen_id reports CObjekt's id, ist_typ knows both.
template <>
class CStatistik<double> : public CObjekt, public std::vector<double> {
public:
    ORV_NUR_RECORD

    CStatistik();
    // The values of the file, one per significant line ("!" comments); a line
    // that is not a number is reported and adds 99999999.0. CFehler when the
    // file cannot be opened.
    explicit CStatistik(const std::string& pfad);
    ~CStatistik() override;

    bool ist_typ(KlassenId id) const override;
    // The values, one a line.
    void ausgabe(std::ostream& os) const override;

    // Arithmetic mean: sum / count (not a number for an empty series).
    double mittelwert() const;
    // Population standard deviation: square root of the mean squared
    // deviation from the mean.
    double standardabweichung() const;

    // Fitted mean of an exponential distribution; 0 for an empty series.
    // Not a number when no candidate of the grid search has an error below 1e8.
    double mittelwert_exponentialverteilung_schaetzen(unsigned int stufen) const;
    // Grid search over sortiert between untergrenze and obergrenze (< 0: the
    // smallest / largest value), refined stufen - 1 more times.
    double mittelwert_exponentialverteilung(const std::vector<double>& sortiert,
                                            unsigned int stufen, double untergrenze,
                                            double obergrenze) const;
    // F(x) = 1 - a exp(-x/b) - (1 - a) exp(-x/c) fitted by Nelder-Mead;
    // returns the root mean square error of the fit.
    double hyperexponentialverteilung(double& gewicht, double& mittelwert_1,
                                      double& mittelwert_2) const;
    // Autocorrelation coefficients for lags 0..n-1. n <= 0 and a series too
    // short for one full step end the process (exit code 1); fewer than n
    // values raise a CFehler.
    void ermittle_ac(int n, std::vector<double>& ergebnis) const;
    // AR model of degree p (methode 0 least squares, 1 Burg); returns the root
    // mean square one-step prediction error over the last fenster values.
    double ermittle_ar(unsigned int p, std::vector<double>& koeffizienten, unsigned int methode,
                       unsigned int fenster) const;

private:
    // Kept for the equipment statistics (default empty / 0).
    std::vector<double> fwerte_2;
    std::vector<double> fwerte_3;
    double fzahl = 0.0;
};

// AR coefficients of degree grad for werte[0..anzahl-1]; methode 0 least
// squares, 1 Burg's maximum entropy; false for another method or a zero pivot.
bool autoregression(const double* werte, unsigned int anzahl, unsigned int grad,
                    double* koeffizienten, unsigned int methode);
