/*
 * Turns the counters and duration samples of an evaluation instance into one text row and prints a
 * sample in readable form. The row is gathered as strings in a fixed order and reaches the stream
 * only when complete. A field is known by its position alone, so each branch has to deliver the
 * same number of fields, empty ones included. Counts are divided by n to give rates, and
 * durations, held in minutes, by 60 to give hours.
 */
#include "zevav/model/statistik_stichprobe.h"

#include "zevav/model/auswertungbasis.h"
#include "zevav/model/betriebsmittel_zaehlung.h"
#include "zevav/model/statistiklauf.h"

#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <locale>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Fixed point, right-aligned in breite with stellen decimals, the program's
// decimal separator.
std::string fest(double wert, int breite, int stellen) { return ftoa(wert, breite, stellen, 2, 0.0, "0.0", 0, 0); }

// The stream's default form (6 significant digits), always with ".".
std::string roh(double wert)
{
    // The classic locale keeps a global locale with decimal comma or digit grouping out of the
    // number. Large values turn to exponent form: 1234567 becomes 1.23457e+06, while the unsigned
    // overload keeps all digits.
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << wert;
    return os.str();
}

std::string roh(unsigned wert) { return std::to_string(wert); }

// The emptiness test spares an empty sample the call of mittelwert; a sample of zeros alone also
// counts as having no mean.
bool hat_mittel(const CStatistik<double>& x) { return !x.empty() && x.mittelwert() > 0; }

std::string exp_feld_oder_leer(const CStatistik<double>& x)
{
    return hat_mittel(x) ? gib_exponentialmittel_feld(x) : std::string();
}

void warne_anpassung()
{
    CQLogBase* log = gib_statistik_dateiprotokoll();
    protokolliere_meldung(E_WARNUNG, CAuswertungBasis::klassen_id(), CQString("ausgabe_tervusk"),
                          tr("Keine passende Hyperexponentialfunktion gefunden"), log ? log : kein_logger());
}

// Seven fields of count c and sample x; abweichung: the fit's deviation when
// the fit was written, else 0.
void schreibe_block(std::vector<std::string>& felder, double c, const CStatistik<double>& x, double n,
                    double& abweichung)
{
    abweichung = 0.0;
    const double rate = c / n;
    if (!hat_mittel(x)) {
        felder.insert(felder.end(), {"", "", "", "", fest(rate, 9, 6), "", ""});
        return;
    }
    double w = 0.0;
    double m1 = 0.0;
    double m2 = 0.0;
    const double e = x.hyperexponentialverteilung(w, m1, m2);
    // Weights below 0.001 become 0 and those above 1 become 1 before the fit is judged, so the
    // warning can also appear for a fit that is not written.
    if (w < 0.001) {
        warne_anpassung();
        w = 0.0;
    } else if (w > 1.0) {
        warne_anpassung();
        w = 1.0;
    }
    // Only a fit with a deviation below 0.15 from at least 11 values is written. It splits the
    // rate by weight: c = 20, n = 100 and w = 0.25 give l = 0.15 and h = 0.05, together the rate
    // of 0.2.
    if (e < 0.15 && x.size() > 10) {
        double l = c * (1.0 - w) / n;
        double h = c * w / n;
        // With weight 0 the whole rate lies in l; this single component moves to h and m1, and the
        // pair l and m2 becomes 0.
        if (w == 0.0) {
            h = l;
            m1 = m2;
            l = 0.0;
            m2 = 0.0;
        }
        // Mean of both components weighted by their rates: l = 0.15, h = 0.05, m2 = 60 and m1 =
        // 240 minutes give (0.15 + 0.2) / 0.2 = 1.75 hours. A rate of 0 leaves the field empty, as
        // it cannot be the divisor.
        const std::string mittel = rate != 0.0 ? fest((l * m2 / 60.0 + h * m1 / 60.0) / rate, 7, 2) : std::string();
        felder.insert(felder.end(), {fest(l, 9, 6), fest(m2 / 60.0, 7, 2), fest(h, 9, 6), fest(m1 / 60.0, 7, 2),
                                     fest(rate, 9, 6), gib_exponentialmittel_feld(x), mittel});
        abweichung = e;
        return;
    }
    felder.insert(felder.end(), {"", "", "", "", fest(rate, 9, 6), gib_exponentialmittel_feld(x), ""});
}

// a / b as F(7, 3); F(7, 3) of 0 when b is 0.
std::string anteil(double a, double b) { return fest(b != 0.0 ? a / b : 0.0, 7, 3); }

}  // namespace

void schreibe_stichprobe(std::ostream& os, const CStatistik<double>& stichprobe, unsigned ausgabeart)
{
    // The samples have no frequency classes: their lines stay empty.
    if (ausgabeart == 1) {
        os << '\n' << '\n';
        return;
    }
    if (ausgabeart == 2) return;
    os << "Werte: ";
    for (double wert : stichprobe) os << roh(wert) << ' ';
    os << '\n';
    os << "Erwartungswert: " << roh(stichprobe.mittelwert()) << '\n';
    os << "Sigma:          " << roh(stichprobe.standardabweichung()) << '\n';
    os << "Haeufigkeitsklassen" << '\n';
    os << "     " << '\n';
    os << '\n';
}

std::string gib_exponentialmittel_feld(const CStatistik<double>& stichprobe)
{
    return fest(stichprobe.mittelwert_exponentialverteilung_schaetzen(5) / 60.0, 7, 2);
}

void schreibe_tervusk_zeile(const CAuswertungBasis& b, std::ostream& os, double n, double x1, double x2, double x3,
                            double x4, unsigned c1, unsigned c2, unsigned c3, unsigned c4)
{
    // This test guards the divisions by n that follow and runs before anything is written.
    if (n == 0.0) {
        if (b.fanz_relevant != 0)
            throw CQFehler(E_SYNTAXFEHLER, b.gib_klassen_id(), CQString("ausgabe_tervusk"),
                           CQString(tr("Keine Grundgesamtheit bei %1 Stoerungen").arg(b.fanz_relevant)));
        return;
    }
    const double s2 = b.summiere_netzwert(b.fschluessel, 2);
    const double s4 = b.summiere_netzwert(b.fschluessel, 4);
    const unsigned hand = b.fanz_verzoegert + b.fanz_verzoegert_fehlerart + b.fanz_unverzoegert +
                          b.fanz_unverzoegert_fehlerart;
    // One non-zero count switches on all eight extra fields; with four zero counts the x values
    // are left out as well.
    const bool extra = c1 != 0 || c2 != 0 || c3 != 0 || c4 != 0;

    std::vector<std::string> f;
    f.reserve(64);
    // One string holds three fields, so from f[1] on f[i] is field i + 3, and 62 strings make 64
    // fields.
    f.push_back(b.gib_zeilenkopf());  // fields 1 to 3
    double abweichung_a = 0.0;
    double abweichung_b = 0.0;
    schreibe_block(f, b.fanz_ausfall, b.fdauer_ausfall, n, abweichung_a);
    schreibe_block(f, b.fanz_ausfall_gesamt, b.fdauer_gesamt, n, abweichung_b);
    f.push_back(fest(hand / n, 9, 6));
    f.push_back(exp_feld_oder_leer(b.fdauer_hand));
    f.push_back(exp_feld_oder_leer(b.fdauer_hand_fehlerart));
    f.push_back(fest(b.fanz_unverzoegert_fehlerart / n, 9, 6));
    f.push_back(fest(b.fanz_verzoegert_fehlerart / n, 9, 6));
    f.push_back(exp_feld_oder_leer(b.fdauer_unverzoegert_fehlerart));
    f.push_back(exp_feld_oder_leer(b.fdauer_verzoegert_fehlerart));
    f.push_back(exp_feld_oder_leer(b.fdauer_unverzoegert));
    f.push_back(fest(b.fanz_fehlerart / n, 9, 6));
    f.push_back(exp_feld_oder_leer(b.fdauer_fehlerart));
    const double r1 = gib_folgeortrate(b, n);
    f.push_back(r1 != 0.0 ? fest(r1, 8, 4) : std::string());
    f.push_back(exp_feld_oder_leer(b.fdauer_folgeorte));
    const double r2 = gib_mehrfachfolgeortrate(b, n);
    f.push_back(r2 != 0.0 ? fest(r2, 8, 4) : std::string());
    f.push_back(exp_feld_oder_leer(b.fdauer_folgeorte_mehrfach));
    for (double x : {x4, x3, x2, x1}) f.push_back(extra ? fest(x, 9, 6) : std::string());
    f.push_back(fest(n, 8, 1));
    f.push_back(roh(b.fanz_ausfall));
    f.insert(f.end(), {"", ""});
    f.push_back(roh(b.fanz_ausfall_gesamt));
    f.insert(f.end(), {"", ""});
    f.push_back(roh(hand));
    f.push_back(roh(b.fanz_unverzoegert));
    f.push_back(roh(b.fanz_unverzoegert_fehlerart));
    f.push_back(roh(b.fanz_verzoegert));
    f.push_back(roh(b.fanz_verzoegert_fehlerart));
    f.push_back(abweichung_a != 0.0 ? fest(abweichung_a, 7, 2) : std::string());
    f.push_back(roh(s2));
    f.push_back(roh(s4));
    f.push_back(roh(b.fanz_fehlerart));
    // The cast makes the sum a double, so it cannot wrap around as an unsigned one would; 3 and 1
    // give 0.750.
    f.push_back(b.fanz_unverzoegert != 0
                    ? anteil(b.fanz_unverzoegert, static_cast<double>(b.fanz_unverzoegert) + b.fanz_verzoegert)
                    : fest(0.0, 7, 3));
    f.push_back(roh(b.fanz_folgeorte));
    f.push_back(roh(b.fanz_folgeorte_mehrfach));
    f.push_back(b.fanz_ausfall != 0.0 ? anteil(b.fanz_ausfall_vu, b.fanz_ausfall) : fest(0.0, 6, 0));
    f.push_back(fest(0.0, 7, 3));
    f.push_back(anteil(static_cast<double>(b.fanz_unverzoegert_fehlerart) + b.fanz_unverzoegert, hand));
    f.push_back(roh(b.fanz_fehlerart16));
    f.push_back(fest(0.0, 7, 3));
    f.push_back(anteil(b.fanz_fehlerart_vu, b.fanz_fehlerart));
    for (unsigned c : {c4, c3, c2, c1}) f.push_back(extra ? roh(c) : std::string());

    std::string zeile;
    // Separators stand between the strings only. An empty string still gets its separator, which
    // keeps the later fields in place.
    for (size_t i = 0; i < f.size(); ++i) {
        if (i > 0) zeile += ';';
        zeile += f[i];
    }
    os << zeile << '\n';
}
