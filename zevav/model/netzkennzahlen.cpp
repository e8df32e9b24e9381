// Reliability figures of networks: fault-set sums scaled to one year and
// divided by the networks' customers or installed power.
#include "zevav/model/netzkennzahlen.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <cmath>

namespace {

constexpr double NGD = 99999999.0;

void addiere_ganz(double& summe, double wert)
{
    if (wert != NGD) summe += std::trunc(wert);
}

bool eine_von(int auswahl, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (auswahl == w) return true;
    return false;
}

// The seconds of the report year of von, times the years up to bis.
double jahressekunden(const CZeitVDN& von, const CZeitVDN& bis)
{
    const int jahr = von.gib_jahr();
    double y = CZeitVDN::gib_differenz_sekunden(CZeitVDN(31, 12, jahr, 23, 59, 59, 0), CZeitVDN(1, 1, jahr, 0, 0, 0, 0));
    if (bis.gib_jahr() != jahr) y *= bis.gib_jahr() - jahr + 1;
    return y;
}

std::pair<double, int> skaliert(const std::pair<double, int>& summe, const CZeitVDN& von, const CZeitVDN& bis,
                                double teiler)
{
    if (von.ist_ungueltig() || bis.ist_ungueltig()) return {0.0, summe.second};
    const double p = CZeitVDN::gib_differenz_sekunden(bis, von);
    if (p == 0.0 || teiler == 0.0) return {0.0, summe.second};
    return {summe.first * jahressekunden(von, bis) / p / teiler, summe.second};
}

// Customers of the networks for the selection, each value truncated.
double gib_kunden(const std::vector<CNetzZeiger>& netze, int auswahl)
{
    double k = 0.0;
    for (const CNetzZeiger& zeiger : netze) {
        const std::shared_ptr<CGGDatensatz> n = std::dynamic_pointer_cast<CGGDatensatz>(zeiger);
        if (!n) continue;
        if (eine_von(auswahl, {0, 1, 7, 8, 9})) addiere_ganz(k, n->gib_vdn_netzwert(2));
        if (eine_von(auswahl, {0, 3}) && n->gilt_ab_2013(false)) addiere_ganz(k, n->gib_vdn_netzwert(6));
        if (eine_von(auswahl, {0, 4, 7, 8, 9}) && n->ist_schema_i()) addiere_ganz(k, n->gib_vdn_netzwert(7));
    }
    return k;
}

double gib_leistung(const std::vector<CNetzZeiger>& netze, int auswahl)
{
    double w = 0.0;
    for (const CNetzZeiger& zeiger : netze) {
        const std::shared_ptr<CGGDatensatz> n = std::dynamic_pointer_cast<CGGDatensatz>(zeiger);
        if (!n) continue;
        const double s = n->gib_bemessungsscheinleistung(auswahl);
        if (s != NGD) w += s;
    }
    return w;
}

}  // namespace

std::pair<double, int> gib_nichtverfuegbarkeit_kunden(const std::vector<CNetzZeiger>& netze,
                                                      const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                      const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    if (!ist_oesterreich() && auswahl == 2) return {0.0, 0};
    return skaliert(summiere_vu_kundenminuten(stoerungen, von, bis, auswahl, dauerklasse, 99999999u),
                    von, bis, gib_kunden(netze, auswahl));
}

std::pair<double, int> gib_nichtverfuegbarkeit_leistung(const std::vector<CNetzZeiger>& netze,
                                                        const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                        const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return skaliert(summiere_vu_wert(stoerungen, von, bis, auswahl, dauerklasse), von, bis,
                    gib_leistung(netze, auswahl));
}

double gib_nichtverfuegbarkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze,
                               const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int auswahl,
                               int dauerklasse)
{
    return pro_kunde ? gib_nichtverfuegbarkeit_kunden(netze, stoerungen, von, bis, auswahl, dauerklasse).first
                     : gib_nichtverfuegbarkeit_leistung(netze, stoerungen, von, bis, auswahl, dauerklasse).first;
}
