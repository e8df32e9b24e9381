/*
 * Turns a stored fault into one reportable interruption, all within the constructor. The checks
 * come first and can end it early, so a rejected fault leaves a partly filled record: cause and
 * interruption type are set, the amounts stay 0. A record that passes gets its level from
 * spgruppe, and its amounts from the getters used for that level. Only a failed check status and a
 * shortened text leave a message in fmeldungen; a fault that is irrelevant or too short is dropped
 * silently.
 */
#include "zevav/bna/cbnastoe.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/model/cstoerung.h"

#include <cmath>

namespace {

constexpr unsigned NICHT_GESETZT = 99999999u;

// Zero and negative amounts count as missing too, so the field keeps its default 0.
bool ist_wert(double wert) { return wert != 99999999.0 && wert > 0.0; }

// A product the fault cannot determine counts as 0.
double produkt(double wert) { return wert == 99999999.0 ? 0.0 : wert; }

}  // namespace

ORV_KLASSE_DEF(CBNAStoe, CObjekt)

CBNAStoe::CBNAStoe(CBNANetz* netz) : fnetz(netz) {}

CBNAStoe::CBNAStoe(CBNANetz* netz, CStoerung* stoerung, bool behalte_text) : fstoerung(stoerung), fnetz(netz)
{
    if (stoerung == nullptr) return;
    CStoerung& f = *stoerung;
    fgueltig = f.ist_bnarelevant();
    if (fgueltig && f.gib_pruefstatus_vdn() != 1) {
        fmeldungen << QStringLiteral("Die Störung %1 ist fehlerhaft!").arg(f.gib_schluessel_text());
        ffehlerhaft = true;
        fgueltig = false;
    }
    // Set before the exit below, so rejected faults carry both values as well.
    funterbrechungsart = gib_bna_unterbrechungsart(f);
    fanlass = gib_bna_anlass(f);
    if (!fgueltig) return;

    unsigned sekunden = f.gib_vu_gesamtdauer(0, 0);
    if (sekunden == NICHT_GESETZT) sekunden = 0;
    // Rounded before the limit is tested: 209 s gives 3 and is dropped, 210 s gives 4 and stays
    // valid.
    fdauer = static_cast<unsigned>(std::lround(sekunden / 60.0));
    fgueltig = fdauer > 3;
    fbeginn = f.gib_vu_beginn(4, 0);
    if (fanlass == QLatin1String("HG")) {
        fhoehere_gewalt = f.gib_naturkatastrophe();
        if (!behalte_text && fhoehere_gewalt.size() > MAX_HG_TEXT) {
            // Taken before the cut, so the message names the full length: a text of 300 characters
            // is kept as 250 and reported as 300.
            const int laenge = fhoehere_gewalt.size();
            fhoehere_gewalt.truncate(MAX_HG_TEXT);
            fwarnung = true;
            fmeldungen << QStringLiteral("Warnung Störung %1: %2")
                              .arg(f.gib_schluessel_text(),
                                   QStringLiteral("Text zur höheren Gewalt abgeschnitten (Länge %1). BNetzA "
                                                  "erlaubt max. 250 Zeichen (Stand 20.11.13)")
                                       .arg(laenge));
        }
    }
    if (!fgueltig) return;

    const int gruppe = static_cast<int>(f.schluessel().spgruppe);
    bool ktrafo = false;
    bool ntrafo = false;
    if (gruppe == 0) {
        const unsigned kunden = f.gib_vu_anzahl(0, 0);
        if (kunden != NICHT_GESETZT && kunden > 0) fkunden = kunden;
    } else {
        const double k = f.gib_vu_summe(0, 2);
        const double n = f.gib_vu_summe(0, 1);
        ktrafo = ist_wert(k);
        ntrafo = ist_wert(n);
        if (ktrafo) fktrafo = k;
        if (ntrafo) fntrafo = n;
    }
    if (gruppe == 0) {
        fnetzebene = CQString(QStringLiteral("NS"));
        fns = true;
        // For NS the customer count doubles as fktrafo; without customers both it and the product
        // stay 0.
        if (fkunden > 0) {
            fktrafo = fkunden;
            fktrafo_produkt = produkt(f.gib_vu_wert_gefiltert(0, 0));
        }
    } else if (gruppe >= 1 && gruppe <= 4) {
        fnetzebene = CQString(QStringLiteral("MS"));
        fms = true;
        if (ktrafo) fktrafo_produkt = produkt(f.gib_vu_wert(0, 2));
        if (ntrafo) fntrafo_produkt = produkt(f.gib_vu_wert(0, 1));
    } else {
        // Whatever lies outside 0 to 7 ends up as HoeS.
        const bool hs = gruppe >= 5 && gruppe <= 7;
        fnetzebene = CQString(hs ? QStringLiteral("HS") : QStringLiteral("HoeS"));
        (hs ? fhs : fhoes) = true;
        if (ktrafo) fktrafo_produkt = produkt(f.gib_vu_mwmin(0, 2));
        if (ntrafo) fntrafo_produkt = produkt(f.gib_vu_mwmin(0, 1));
    }
}

CBNAStoe::~CBNAStoe() = default;

void CBNAStoe::ausgabe(std::ostream&) const {}
