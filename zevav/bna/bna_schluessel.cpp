/*
 * Translates interruption types and causes between code and text, decides when two amounts or
 * durations count as equal, and builds the keys by which records are paired. The pass number given
 * to the BNA_KEY constructor decides which fields are copied, and the others keep their defaults.
 * Two comparisons work on these keys: passt_zu allows tolerances and treats the two sides
 * differently, while operator< is exact and serves ordered containers. Keys that differ under
 * operator< can therefore still match under passt_zu.
 */
#include "zevav/bna/bna_schluessel.h"

#include "foundation/core/nichtgesetzt.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/bna_kategorien.h"
#include "zevav/model/cstoerung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// Percent of the larger magnitude, no absolute tolerance.
bool ungefaehr(double a, double b, double prozent) { return gleich_mit_toleranz(a, b, prozent, 0.0); }

// b rounded as its text with that many decimals reads back.
double gerundet(double b, int stellen)
{
    // Keeps the count within 0 to 15 decimals; a setting of 20 works like 15.
    if (stellen < 0) stellen = 0;
    if (stellen > 15) stellen = 15;
    return QString::number(b, 'f', stellen).toDouble();
}

}  // namespace

// ---------------------------------------------------------------------------
// Number of decimals

BNA_KONTEXT BNA_KONTEXT::aus_prozess()
{
    BNA_KONTEXT kontext;
    kontext.kommastellen = gib_bna_kommastellen();
    return kontext;
}

// ---------------------------------------------------------------------------
// Code tables

CQString gib_bna_unterbrechungsart(const CStoerung& stoerung)
{
    return CQString(stoerung.pruefe_anlass_kategorie() ? QStringLiteral("G") : QStringLiteral("U"));
}

CQString gib_unterbrechungsart_text(const CQString& art)
{
    if (art == QLatin1String("G")) return CQString(QStringLiteral("geplant"));
    if (art == QLatin1String("U")) return CQString(QStringLiteral("ungeplant"));
    return CQString(QStringLiteral("NichtGesetzt"));
}

int bna_anlass_nr_aus_kuerzel(const CQString& kuerzel)
{
    return static_cast<int>(gib_bna_kategorie_code(kuerzel));
}

CQString gib_bna_anlass_kuerzel(int nr)
{
    // Caught before the cast, which would turn -1 into 4294967295.
    if (nr < 0) return CQString(QStringLiteral("NichtGesetzt"));
    return gib_bna_kategorie_kuerzel(static_cast<unsigned>(nr));
}

CQString gib_bna_anlass(const CStoerung& stoerung) { return gib_bna_anlass_kuerzel(stoerung.gib_bna_anlass_nr()); }

CQString gib_bna_anlass_text(const CQString& kuerzel) { return gib_bna_kategorie_text(kuerzel); }

unsigned gib_bna_anlass_nr(const CStoerung& stoerung) { return static_cast<unsigned>(stoerung.gib_bna_anlass_nr()); }

// ---------------------------------------------------------------------------
// Tolerant comparison

bool ist_gleich_toleranz(double a, double b) { return ist_gleich_toleranz(a, b, gib_bna_kommastellen()); }

// Not symmetric, as just b is rounded. With 2 decimals, a = 0.12 and b = 0.1249 match because b
// rounds to 0.12; with the values swapped, 0.1249 is more than 1 per cent away from 0.11, 0.12 and
// 0.13, so the result is false.
bool ist_gleich_toleranz(double a, double b, int kommastellen)
{
    if (a > 1.0 && b > 1.0) return ungefaehr(a, b, 0.5);
    if (ungefaehr(a, b, 1.0)) return true;
    int stellen = kommastellen;
    double schritt = 0.01;
    // Two decimals are too coarse here: a = 0.004 and b = 0.0034 match, since b rounds to 0.003
    // and one step up is 0.004.
    if (a < 0.01) {
        stellen = 3;
        schritt = 0.001;
    }
    const double r = gerundet(b, stellen);
    return ungefaehr(a, r, 1.0) || ungefaehr(a, r + schritt, 1.0) || ungefaehr(a, r - schritt, 1.0);
}

bool ist_gleich_abstand(int a, int b, int abstand)
{
    // Widened first, because the difference of two ints of opposite sign can overflow int.
    const long long groesser = std::max<long long>(a, b);
    const long long kleiner = std::min<long long>(a, b);
    return groesser - kleiner <= static_cast<long long>(abstand);
}

bool ist_dauer_gleich(unsigned a, unsigned b, int toleranz)
{
    // In unsigned arithmetic 3 - 5 would wrap to 4294967294; widened it is -2, so a tolerance of 2
    // accepts it.
    const long long differenz = static_cast<long long>(a) - static_cast<long long>(b);
    return std::llabs(differenz) <= static_cast<long long>(toleranz);
}

// ---------------------------------------------------------------------------
// Pass key

ORV_KLASSE_DEF(BNA_KEY, CObjekt)

BNA_KEY::BNA_KEY(int durchlauf, const CBNAStoe& satz)
    : fnetzebene(satz.fnetzebene), fbeginn(satz.fbeginn)
{
    // Pass by pass the key loses fields: 1 drops the products, 2 the cause, 3 the type, 4
    // customers and powers, 5 the duration. Dropped fields are equal in keys of the same pass, so
    // compare keys of one pass with each other.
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

bool BNA_KEY::passt_zu(const BNA_KEY& andere) const { return passt_zu(andere, BNA_KONTEXT::aus_prozess()); }

bool BNA_KEY::passt_zu(const BNA_KEY& andere, const BNA_KONTEXT& kontext) const
{
    // Exact equality is tested first, which also settles the zeros of fields left out in later
    // passes.
    const auto gleich = [&kontext](double gemeldet, double aktuell) {
        return gemeldet == aktuell || ist_gleich_toleranz(gemeldet, aktuell, kontext.kommastellen);
    };
    if (fnetzebene != andere.fnetzebene || fart != andere.fart || fanlass != andere.fanlass) return false;
    if (!(fbeginn == andere.fbeginn)) return false;
    // One minute of difference is accepted: 60 matches 61 but not 62. As 61 matches both, this
    // relation cannot serve as a container order.
    if (!ist_dauer_gleich(fdauer, andere.fdauer, 1)) return false;
    // For NS the powers and the network product are ignored; for other levels the customer count
    // is.
    if (fnetzebene == QLatin1String("NS"))
        return fletztverbraucher == andere.fletztverbraucher && gleich(andere.fktrafo_produkt, fktrafo_produkt);
    return gleich(andere.fktrafo, fktrafo) && gleich(andere.fktrafo_produkt, fktrafo_produkt) &&
           gleich(andere.fntrafo, fntrafo) && gleich(andere.fntrafo_produkt, fntrafo_produkt);
}

bool BNA_KEY::operator<(const BNA_KEY& andere) const
{
    // Bound as QString so that its own operators compare by character code, independent of the
    // locale.
    const QString& ebene = fnetzebene;
    const QString& art = fart;
    const QString& anlass = fanlass;
    const QString& andere_ebene = andere.fnetzebene;
    const QString& andere_art = andere.fart;
    const QString& anderer_anlass = andere.fanlass;
    if (ebene != andere_ebene) return ebene < andere_ebene;
    if (art != andere_art) return art < andere_art;
    if (anlass != anderer_anlass) return anlass < anderer_anlass;
    if (fbeginn < andere.fbeginn) return true;
    if (andere.fbeginn < fbeginn) return false;
    // Reached for equal begins. Amounts compare exactly, so the smallest rounding difference makes
    // another key.
    return std::tie(fdauer, fletztverbraucher, fktrafo, fntrafo, fktrafo_produkt, fntrafo_produkt) <
           std::tie(andere.fdauer, andere.fletztverbraucher, andere.fktrafo, andere.fntrafo,
                    andere.fktrafo_produkt, andere.fntrafo_produkt);
}
