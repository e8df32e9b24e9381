#include "foundation/core/math/statistik.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/io/zeilen.h"
#include "foundation/core/textwert.h"
#include "foundation/core/zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>
#include <ostream>

ORV_NUR_RECORD_DEF(CStatistik<double>, "CStatistik")

namespace {

[[noreturn]] void wirf(const char* methode, const CString& text)
{
    throw CFehler(E_FATALER_FEHLER, CStatistik<double>::klassen_id(), methode,
                  text.als_std_string());
}

CString tr(const char* text)
{
    return uebersetze(CString(text), CObjekt::klassen_id());
}

// ---------------------------------------------------------------------------
// Two-phase hyperexponential fit

struct TPunkt {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

TPunkt operator+(const TPunkt& p, const TPunkt& q)
{
    return {p.a + q.a, p.b + q.b, p.c + q.c};
}

TPunkt operator-(const TPunkt& p, const TPunkt& q)
{
    return {p.a - q.a, p.b - q.b, p.c - q.c};
}

TPunkt operator*(double f, const TPunkt& p)
{
    return {f * p.a, f * p.b, f * p.c};
}

class CHyperFehler {
public:
    explicit CHyperFehler(std::vector<double> sortiert)
    {
        const double n = static_cast<double>(sortiert.size());
        for (size_t i = 0; i < sortiert.size(); ++i) {
            if (i == 0 || sortiert[i] != sortiert[i - 1]) {
                fx.push_back(sortiert[i]);
                ff.push_back(static_cast<double>(i + 1) / n);
            }
        }
    }

    size_t anzahl() const { return fx.size(); }

    double operator()(const TPunkt& p) const
    {
        if (!std::isfinite(p.a))
            return 1e20;
        // Fold a into [-1, 1] (2 - |a| while |a| > 1), in closed form.
        double a = p.a;
        if (std::fabs(a) > 1.0) {
            double rest = std::fmod(std::fabs(a) - 1.0, 2.0);
            if (rest == 0.0)
                rest = 2.0;
            a = 2.0 - (1.0 + rest);
        }
        a = std::fabs(a);
        const double b = std::fabs(p.b);
        const double c = std::fabs(p.c);
        if (b == 0.0 || c == 0.0)
            return 1e20;
        double summe = 0.0;
        for (size_t k = 0; k < fx.size(); ++k) {
            const double d =
                ff[k] - 1.0 + a * std::exp(-fx[k] / b) + (1.0 - a) * std::exp(-fx[k] / c);
            summe += d * d;
        }
        return summe;
    }

private:
    std::vector<double> fx;
    std::vector<double> ff;
};

// ---------------------------------------------------------------------------
// Autoregression

bool loese_gleichungssystem(std::vector<std::vector<double>>& m, std::vector<double>& v)
{
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        size_t zeile = i;
        double groesste = std::fabs(m[i][i]);
        for (size_t j = i + 1; j < n; ++j) {
            const double h = std::fabs(m[j][i]);
            if (h > groesste) {
                groesste = h;
                zeile = j;
            }
        }
        if (zeile != i) {
            std::swap(m[i], m[zeile]);
            std::swap(v[i], v[zeile]);
        }
        const double pivot = m[i][i];
        if (pivot == 0.0)
            return false;
        for (size_t j = i + 1; j < n; ++j) {
            const double q = -m[j][i] / pivot;
            m[j][i] = 0.0;
            for (size_t k = i + 1; k < n; ++k)
                m[j][k] += q * m[i][k];
            v[j] += q * v[i];
        }
    }
    for (size_t i = n; i-- > 0;) {
        for (size_t j = n - 1; j > i; --j)
            v[i] -= m[i][j] * v[j];
        v[i] /= m[i][i];
    }
    return true;
}

bool ar_kleinste_quadrate(const std::vector<double>& y, unsigned int grad, double* koeffizienten)
{
    const long laenge = static_cast<long>(y.size());
    const long p = static_cast<long>(grad);
    std::vector<std::vector<double>> m(grad, std::vector<double>(grad, 0.0));
    std::vector<double> v(grad, 0.0);
    for (long i = p - 1; i <= laenge - 2; ++i) {
        for (long j = 0; j < p; ++j) {
            const double yj = y[static_cast<size_t>(i - j)];
            v[static_cast<size_t>(j)] += y[static_cast<size_t>(i + 1)] * yj;
            for (long k = j; k < p; ++k)
                m[static_cast<size_t>(j)][static_cast<size_t>(k)] +=
                    yj * y[static_cast<size_t>(i - k)];
        }
    }
    const double teiler = static_cast<double>(laenge - p);
    for (size_t i = 0; i < grad; ++i) {
        v[i] /= teiler;
        for (size_t j = i; j < grad; ++j) {
            m[i][j] /= teiler;
            m[j][i] = m[i][j];
        }
    }
    if (!loese_gleichungssystem(m, v))
        return false;
    std::copy(v.begin(), v.end(), koeffizienten);
    return true;
}

// Burg's recursion; per/pef are the backward/forward prediction errors,
// g the filter of the current order (1-based).
bool ar_maximale_entropie(const std::vector<double>& y, unsigned int grad, double* koeffizienten)
{
    const long laenge = static_cast<long>(y.size());
    std::vector<double> per(static_cast<size_t>(laenge) + 2, 0.0);
    std::vector<double> pef(static_cast<size_t>(laenge) + 2, 0.0);
    std::vector<double> g(grad + 2, 0.0);
    std::vector<double> h(grad + 2, 0.0);
    for (long nn = 2; nn <= static_cast<long>(grad) + 1; ++nn) {
        const long n = nn - 2;
        double sn = 0.0;
        double sd = 0.0;
        long jj = laenge - n - 1;
        for (long j = 1; j <= jj; ++j) {
            const double t1 = y[static_cast<size_t>(j + n)] + pef[static_cast<size_t>(j)];
            const double t2 = y[static_cast<size_t>(j - 1)] + per[static_cast<size_t>(j)];
            sn -= 2.0 * t1 * t2;
            sd += t1 * t1 + t2 * t2;
        }
        const double t = sn / sd;
        g[static_cast<size_t>(nn)] = t;
        if (n != 0) {
            for (long j = 2; j < nn; ++j)
                h[static_cast<size_t>(j)] =
                    g[static_cast<size_t>(j)] + t * g[static_cast<size_t>(n - j + 3)];
            for (long j = 2; j < nn; ++j)
                g[static_cast<size_t>(j)] = h[static_cast<size_t>(j)];
            --jj;
        }
        for (long j = 1; j <= jj; ++j) {
            const size_t u = static_cast<size_t>(j);
            per[u] += t * pef[u] + t * y[static_cast<size_t>(j + n)];
            pef[u] = pef[u + 1] + t * per[u + 1] + t * y[u];
        }
    }
    for (unsigned int i = 1; i <= grad; ++i)
        koeffizienten[i - 1] = -g[i + 1];
    return true;
}

} // namespace

bool autoregression(const double* werte, unsigned int anzahl, unsigned int grad,
                    double* koeffizienten, unsigned int methode)
{
    if (methode > 1)
        return false;
    // Without a value beyond the degree the sums have no terms.
    if (grad > 0 && anzahl <= grad)
        return false;
    try {
        std::vector<double> y(werte, werte + anzahl);
        double mittel = 0.0;
        for (double w : y)
            mittel += w;
        if (anzahl > 0)
            mittel /= anzahl;
        for (double& w : y)
            w -= mittel;
        if (methode == 0)
            return ar_kleinste_quadrate(y, grad, koeffizienten);
        return ar_maximale_entropie(y, grad, koeffizienten);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// CStatistik<double>

CStatistik<double>::CStatistik() = default;

CStatistik<double>::CStatistik(const std::string& pfad)
{
    std::ifstream ein(pfad);
    if (!ein)
        wirf("BITTE_ERGAENZEN_2",
             tr("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(CString(pfad)));
    try {
        std::string zeile;
        int zaehler = 0;
        while (lese_naechste_zeile(ein, zeile, zaehler, true))
            push_back(string_zu_double(zeile));
    } catch (CFehlerIONetz& fehler) {
        if (!fehler.gib_datei().empty())
            throw;
        CFehlerIONetz kopie(fehler);
        kopie.setze_datei(pfad);
        throw kopie;
    }
}

CStatistik<double>::~CStatistik() = default;

bool CStatistik<double>::ist_typ(KlassenId id) const
{
    return id == klassen_id() || CObjekt::ist_typ(id);
}

void CStatistik<double>::ausgabe(std::ostream& os) const
{
    for (double wert : *this)
        os << wert << '\n';
}

double CStatistik<double>::mittelwert() const
{
    double summe = 0.0;
    for (double wert : *this)
        summe += wert;
    return summe / static_cast<double>(size());
}

double CStatistik<double>::standardabweichung() const
{
    const double mittel = mittelwert();
    double summe = 0.0;
    for (double wert : *this)
        summe += (wert - mittel) * (wert - mittel);
    return std::sqrt(summe / static_cast<double>(size()));
}

double CStatistik<double>::mittelwert_exponentialverteilung_schaetzen(unsigned int stufen) const
{
    if (empty())
        return 0.0;
    std::vector<double> sortiert(begin(), end());
    std::sort(sortiert.begin(), sortiert.end());
    if (sortiert.front() == sortiert.back())
        return sortiert.front();
    return mittelwert_exponentialverteilung(sortiert, stufen, -1.0, -1.0);
}

double CStatistik<double>::mittelwert_exponentialverteilung(const std::vector<double>& sortiert,
                                                            unsigned int stufen,
                                                            double untergrenze,
                                                            double obergrenze) const
{
    if (sortiert.empty())
        wirf("mittelwert_exponentialverteilung",
             tr("kein Element vorhanden bei der Ermittlung des Mittelawertes!"));
    if (sortiert.size() == 1)
        return sortiert.front();
    const double unten = untergrenze >= 0.0 ? untergrenze : sortiert.front();
    const double oben = obergrenze >= 0.0 ? obergrenze : sortiert.back();
    const double schritt = (oben - unten) / 10.0;
    const double n = static_cast<double>(sortiert.size());

    double kandidat[11];
    int beste = -1;
    double bester_fehler = 1e8;
    double m = unten;
    for (int i = 0; i < 11; ++i) {
        if (i > 0)
            m += schritt;
        kandidat[i] = m;
        double fehler = 0.0;
        for (size_t j = 0; j < sortiert.size(); ++j) {
            const double d =
                1.0 - std::exp(-sortiert[j] / m) - static_cast<double>(j + 1) / n;
            fehler += d * d;
        }
        if (fehler < bester_fehler) {
            bester_fehler = fehler;
            beste = i;
        }
    }
    if (beste < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (stufen < 2)
        return kandidat[beste];
    const double neu_unten = kandidat[beste > 0 ? beste - 1 : 0];
    const double neu_oben = kandidat[beste < 10 ? beste + 1 : 10];
    return mittelwert_exponentialverteilung(sortiert, stufen - 1, neu_unten, neu_oben);
}

double CStatistik<double>::hyperexponentialverteilung(double& gewicht, double& mittelwert_1,
                                                      double& mittelwert_2) const
{
    std::vector<double> sortiert(begin(), end());
    std::sort(sortiert.begin(), sortiert.end());
    const CHyperFehler fehler_von(sortiert);

    TPunkt ecke[4];
    ecke[0] = {0.5, 10.0, 30.0};
    for (int i = 1; i < 4; ++i) {
        ecke[i] = ecke[0];
        double& koordinate = i == 1 ? ecke[i].a : (i == 2 ? ecke[i].b : ecke[i].c);
        koordinate = koordinate == 0.0 ? 0.00025 : koordinate * 1.05;
    }
    double fehler[4];

    TPunkt bester_punkt = ecke[0];
    double kleinster_fehler = std::numeric_limits<double>::infinity();
    auto merke = [&](const TPunkt& p, double f) {
        if (f < kleinster_fehler) {
            kleinster_fehler = f;
            bester_punkt = p;
        }
    };

    double streuung = 1e10;
    for (int iteration = 0; iteration < 1000 && streuung >= 1e-8; ++iteration) {
        for (int i = 0; i < 4; ++i)
            fehler[i] = fehler_von(ecke[i]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3 - i; ++j)
                if (fehler[j + 1] < fehler[j]) {
                    std::swap(fehler[j], fehler[j + 1]);
                    std::swap(ecke[j], ecke[j + 1]);
                }

        TPunkt mitte = (1.0 / 3.0) * (ecke[0] + ecke[1] + ecke[2]);
        mitte = {std::fabs(mitte.a), std::fabs(mitte.b), std::fabs(mitte.c)};

        const TPunkt r = 2.0 * mitte - ecke[3];
        const double fr = fehler_von(r);
        if (fr < fehler[0]) {
            const TPunkt e = 2.0 * r - mitte;
            const double fe = fehler_von(e);
            if (fe < fehler[0]) {
                ecke[3] = e;
                fehler[3] = fe;
            } else {
                ecke[3] = r;
                fehler[3] = fr;
            }
        } else if (fr <= fehler[2]) {
            ecke[3] = r;
            fehler[3] = fr;
        } else {
            if (fr <= fehler[3]) {
                ecke[3] = r;
                fehler[3] = fehler_von(ecke[3]);
            }
            const TPunkt k = 0.5 * (ecke[3] + mitte);
            const double fk = fehler_von(k);
            if (fk > fehler[3]) {
                for (int i = 1; i < 4; ++i)
                    ecke[i] = 0.5 * (ecke[i] + ecke[0]);
            } else {
                ecke[3] = k;
                fehler[3] = fk;
            }
        }

        fehler[0] = fehler_von(ecke[0]);
        fehler[3] = fehler_von(ecke[3]);
        merke(ecke[0], fehler[0]);
        merke(ecke[3], fehler[3]);

        const double fm = fehler_von(mitte);
        double summe = 0.0;
        for (int i = 0; i < 4; ++i)
            summe += (fehler[i] - fm) * (fehler[i] - fm);
        streuung = std::sqrt(summe / 3.0);
    }

    gewicht = bester_punkt.a;
    mittelwert_1 = bester_punkt.b;
    mittelwert_2 = bester_punkt.c;
    return std::sqrt(kleinster_fehler / static_cast<double>(fehler_von.anzahl()));
}

void CStatistik<double>::ermittle_ac(int n, std::vector<double>& ergebnis) const
{
    // Too little data is the caller's input error: it must not end the
    // program (and with it the user's unsaved work).
    if (n <= 0)
        throw CFehler(E_EINGABEFEHLER, CStatistik<double>::klassen_id(), "ermittle_ac",
                      itoa(n, 0) + " columns is too few");
    if (size() < static_cast<size_t>(n))
        wirf("ermittle_ac", tr("zu wenig Daten"));

    const size_t lags = static_cast<size_t>(n);
    std::vector<double> mittel(lags, 0.0);
    std::vector<double> kovarianz(lags, 0.0);
    std::vector<double> d(lags, 0.0);
    long schritte = 0;
    // The ring holds the last n values; its oldest is (*this)[t - n + 1].
    for (size_t t = lags - 1; t < size(); ++t) {
        ++schritte;
        const double i = static_cast<double>(schritte);
        const size_t aeltester = t + 1 - lags;
        for (size_t j = 0; j < lags; ++j) {
            d[j] = (*this)[aeltester + j] - mittel[j];
            mittel[j] += d[j] / i;
            kovarianz[j] += ((i - 1.0) / i) * d[0] * d[j];
        }
    }
    std::fprintf(stderr, "%d rows read\n", static_cast<int>(size()));
    if (schritte <= 1)
        throw CFehler(E_EINGABEFEHLER, CStatistik<double>::klassen_id(), "ermittle_ac",
                      "not enough data");
    ergebnis.assign(lags, 0.0);
    for (size_t j = 0; j < lags; ++j)
        ergebnis[j] = kovarianz[j] / kovarianz[0];
}

double CStatistik<double>::ermittle_ar(unsigned int p, std::vector<double>& koeffizienten,
                                       unsigned int methode, unsigned int fenster) const
{
    if (methode > 1)
        wirf("ermittle_ar", tr("Unzulaessige Optimierungsmethode"));
    koeffizienten.resize(p);
    if (!autoregression(data(), static_cast<unsigned int>(size()), p, koeffizienten.data(),
                        methode))
        wirf("ermittle_ar", tr("Ermittung von AR fehlgeschlagen."));

    const double mittel = mittelwert();
    std::vector<double> y(begin(), end());
    for (double& w : y)
        w -= mittel;

    const size_t n = y.size();
    const size_t start = static_cast<size_t>(fenster) + p < n ? n - fenster : 0;
    double summe = 0.0;
    long anzahl = 0;
    for (size_t t = start; t < n; ++t) {
        if (t <= p)
            continue;
        double vorhersage = 0.0;
        for (size_t k = 0; k < p; ++k)
            vorhersage += koeffizienten[k] * y[t - k - 1];
        summe += (vorhersage - y[t]) * (vorhersage - y[t]);
        ++anzahl;
    }
    return std::sqrt(summe / static_cast<double>(anzahl));
}
