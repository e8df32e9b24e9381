#include "zevav/bna/bna_schluessel.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/cbnastoe.h"

#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// Within p per cent of the larger magnitude; values below 1e-100 count as
// zero.
bool ungefaehr(double a, double b, double prozent)
{
    const bool a_null = std::fabs(a) < 1e-100;
    const bool b_null = std::fabs(b) < 1e-100;
    if (a_null && b_null) return true;
    if (a_null || b_null) return false;
    const double groesser = std::fabs(a) > std::fabs(b) ? a : b;
    return std::fabs((a - b) / groesser) * 100.0 <= prozent;
}

bool gleich_oder_tolerant(double gemeldet, double gespeichert)
{
    return gemeldet == gespeichert || ist_bna_wert_gleich(gemeldet, gespeichert);
}

}  // namespace

bool ist_bna_wert_gleich(double a, double b)
{
    if (a > 1.0 && b > 1.0) return ungefaehr(a, b, 0.5);
    if (ungefaehr(a, b, 1.0)) return true;
    int stellen = gib_bna_kommastellen();
    double schritt = 0.01;
    if (a < 0.01) {
        stellen = 3;
        schritt = 0.001;
    }
    const double faktor = std::pow(10.0, stellen);
    const double r = std::round(b * faktor) / faktor;
    return ungefaehr(a, r, 1.0) || ungefaehr(a, r + schritt, 1.0) || ungefaehr(a, r - schritt, 1.0);
}

bool ist_dauer_gleich(unsigned a, unsigned b, int toleranz)
{
    const long long differenz = static_cast<long long>(a) - static_cast<long long>(b);
    return std::llabs(differenz) <= static_cast<long long>(toleranz);
}

ORV_KLASSE_DEF(BNA_KEY, CObjekt)

BNA_KEY::BNA_KEY(int durchlauf, const CBNAStoe& satz)
    : fnetzebene(satz.fnetzebene), fbeginn(satz.fbeginn)
{
    if (durchlauf < 5) fdauer = satz.fdauer;
    if (durchlauf <= 3) {
        fletztverbraucher = satz.fkunden;
        fktrafo = satz.fktrafo;
        fntrafo = satz.fntrafo;
    }
    if (durchlauf == 0) {
        fktrafo_produkt = satz.fktrafo_produkt;
        fntrafo_produkt = satz.fntrafo_produkt;
    }
    if (durchlauf <= 2) fart = satz.funterbrechungsart;
    if (durchlauf <= 1) fanlass = satz.fanlass;
}

BNA_KEY::~BNA_KEY() = default;

void BNA_KEY::ausgabe(std::ostream&) const {}

bool BNA_KEY::passt_zu(const BNA_KEY& andere) const
{
    if (fnetzebene != andere.fnetzebene || fart != andere.fart || fanlass != andere.fanlass) return false;
    if (!(fbeginn == andere.fbeginn)) return false;
    if (!ist_dauer_gleich(fdauer, andere.fdauer, 1)) return false;
    if (fnetzebene == QLatin1String("NS"))
        return fletztverbraucher == andere.fletztverbraucher &&
               gleich_oder_tolerant(andere.fktrafo_produkt, fktrafo_produkt);
    return gleich_oder_tolerant(andere.fktrafo, fktrafo) &&
           gleich_oder_tolerant(andere.fktrafo_produkt, fktrafo_produkt) &&
           gleich_oder_tolerant(andere.fntrafo, fntrafo) &&
           gleich_oder_tolerant(andere.fntrafo_produkt, fntrafo_produkt);
}

bool BNA_KEY::operator<(const BNA_KEY& andere) const
{
    const QString& a1 = fnetzebene;
    const QString& b1 = andere.fnetzebene;
    if (a1 != b1) return a1 < b1;
    if (fart != andere.fart) return static_cast<const QString&>(fart) < static_cast<const QString&>(andere.fart);
    if (fanlass != andere.fanlass)
        return static_cast<const QString&>(fanlass) < static_cast<const QString&>(andere.fanlass);
    if (fbeginn < andere.fbeginn) return true;
    if (andere.fbeginn < fbeginn) return false;
    return std::tie(fdauer, fletztverbraucher, fktrafo, fntrafo, fktrafo_produkt, fntrafo_produkt) <
           std::tie(andere.fdauer, andere.fletztverbraucher, andere.fktrafo, andere.fntrafo,
                    andere.fktrafo_produkt, andere.fntrafo_produkt);
}
