// The result grid: one row for every combination of year, period, voltage,
// network kind, star point, earth fault and variation value that the key
// mask leaves open, each numbered by seq so that the rows sort year by
// year, then by period, voltage, kind, star point and earth fault.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/widgets/czeitvdn.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

bool offen(int32_t maske, int32_t zeile) { return maske == NG && zeile != NG; }

// Largest number of periods of the years first..last for the period kind.
int gib_perioden(int art, int erstes, int letztes)
{
    switch (art) {
    case 26:
    case 39: {
        int n = 1;
        for (int j = erstes; j <= letztes; ++j)
            n = std::max(n, art == 26 ? CZeitVDN::gib_wochen_im_jahr(j) : CZeitVDN::gib_tage_im_jahr(j));
        return n;
    }
    case 27: return 12;
    case 28: return 4;
    case 29: return 2;
    default: return 1;
    }
}

}  // namespace

uint64_t CAuswertungen::gib_seq_basis(const CASchluessel& f, const CASchluessel& k)
{
    const int typ = gib_aktuelle_auswertung();
    uint64_t c = 1;
    if (f.upar == NG) c = 1000;
    if ((typ == 3 || typ == 4) && (f.upar1 == NG || f.upar2 == NG || f.upar3 == NG)) c = 1000;
    if (typ == 5 || typ == 6) c = 1000;
    if (typ == 28 && (f.upar == NG || f.upar1 == NG || f.upar2 == NG || f.spar == QLatin1String("?"))) c = 1000;

    const bool periode = f.stime != NG;
    const uint64_t w_erd = c;
    const uint64_t w_stern = offen(f.sternpunkt, k.sternpunkt) ? 10 * w_erd : c;
    const uint64_t w_netz = offen(f.netzart, k.netzart) ? 10 * w_stern : w_stern;
    const uint64_t w_grp = offen(f.spgruppe, k.spgruppe) ? 10 * w_netz : w_netz;
    const uint64_t w_per = periode ? 100 * w_grp : c;
    // The year weight lies above everything below it: above up to 366
    // periods, or above the voltage weight when there is no period, so
    // that no row of one year sorts among the rows of the next.
    const uint64_t w_jahr = periode ? 1000 * w_per : 100 * w_grp;

    uint64_t summe = 0;
    if (b_vari_jahr) summe += (static_cast<uint64_t>(k.jahr) - 1990) * w_jahr;
    if (periode) summe += static_cast<uint64_t>(static_cast<int64_t>(k.stime)) * w_per;
    if (offen(f.spgruppe, k.spgruppe)) summe += static_cast<uint64_t>(k.spgruppe + 1) * w_grp;
    if (offen(f.netzart, k.netzart)) summe += static_cast<uint64_t>(k.netzart + 1) * w_netz;
    if (offen(f.sternpunkt, k.sternpunkt)) summe += static_cast<uint64_t>(k.sternpunkt + 1) * w_stern;
    if (offen(f.erdschluss, k.erdschluss)) summe += static_cast<uint64_t>(k.erdschluss + 1) * w_erd;
    return summe;
}

void CAuswertungen::erzeuge_ergebniszeilen(int erste_gruppe, int letzte_gruppe, bool anlass, bool varianten)
{
    const bool hatte_zeilen = varianten ? !ergv.empty() : !erg.empty();

    int erstes = auswertejahr;
    int letztes = auswertejahr;
    if (auswertejahr == 0 && b_vari_jahr) {
        erstes = 9999;
        letztes = 0;
        for (uint32_t j : ::gib_jahre()) {
            erstes = std::min(erstes, static_cast<int>(j));
            letztes = std::max(letztes, static_cast<int>(j));
        }
        if (erstes > letztes) return;
    }

    int unten = 0;
    int oben = 7;
    if (erste_gruppe != NG) unten = erste_gruppe;
    if (letzte_gruppe != NG) oben = letzte_gruppe;
    if (fawschluessel.modus == 1) oben = 3;
    if (fawschluessel.modus == 2) unten = 1;
    if (auswertespg != 20) unten = oben = auswertespg;
    if (b_spannungs_gruppe) {
        unten = gib_spannungsgruppe(unten, erstes, true);
        oben = gib_spannungsgruppe(oben, erstes, false);
    } else {
        unten = gib_spannungsebene(unten, erstes);
        oben = gib_spannungsebene(oben, erstes);
    }

    const int typ = gib_aktuelle_auswertung();
    std::vector<CQString> fe_codes;
    if (typ == 5 || typ == 28 || typ == 42) fe_codes = gib_fehlerort_zeilen(typ == 5);

    const int perioden = gib_perioden(fawschluessel.stime, erstes, letztes);
    const std::vector<int> spannungen = gib_spannungswerte(b_spannungs_gruppe, fawschluessel.spgruppe, unten, oben);
    const std::vector<int> netzarten = gib_netzarten(fawschluessel.netzart);
    const std::vector<int> sternpunkte = gib_sternpunkte(fawschluessel.sternpunkt);
    const std::vector<int> erdschluesse = gib_erdschlusswerte(fawschluessel.erdschluss);
    const bool standard = ist_nicht_variante_23();
    const bool seq_space = ist_seq_space();
    const CASchluessel& f = fawschluessel;

    // The new row unless one matches it by wildcard.
    const auto zeile = [&](const CASchluessel& k) {
        if (varianten) {
            for (const auto& e : ergv)
                if (e.first.passt_zu(k)) return;
            ergv[k] = std::vector<QVariant>(static_cast<size_t>(std::max(erg_col, 0)));
        } else {
            for (const auto& e : erg)
                if (e.first.passt_zu(k)) return;
            erg[k] = std::vector<double>(static_cast<size_t>(std::max(erg_col, 0)), seq_space ? 99999999.0 : 0.0);
        }
    };
    // Writes each value with the setter; a value the setter refuses has no row.
    const auto je_wert = [&](CASchluessel k, uint64_t b, const std::vector<int>& werte,
                             const std::function<bool(uint64_t, CASchluessel&, int)>& setze) {
        for (int v : werte) {
            CASchluessel z = k;
            if (setze(b, z, v)) zeile(z);
        }
    };
    const auto schlicht = [&](CASchluessel k, uint64_t b) {
        k.seq = static_cast<int64_t>(b);
        zeile(k);
    };
    const auto mit_position = [&](CASchluessel k, uint64_t b, const std::vector<int>& werte, int32_t CASchluessel::*feld,
                                  uint32_t (*position)(const int&)) {
        for (int v : werte) {
            CASchluessel z = k;
            z.*feld = v;
            z.seq = static_cast<int64_t>(b + position(v));
            zeile(z);
        }
    };
    const auto fehlerorte = [&](CASchluessel k, uint64_t b, bool ohne_009) {
        for (const CQString& code : fe_codes) {
            if (ohne_009 && code == QLatin1String("009")) continue;
            CASchluessel z = k;
            z.spar = code;
            z.seq = static_cast<int64_t>(b + gib_fehlerort_position(code));
            zeile(z);
        }
    };
    const auto anlassklasse = [this](uint64_t b, CASchluessel& z, int v) {
        return setze_anlassklasse(b, z, z.spgruppe, v);
    };
    const auto anlasswert = [this](uint64_t b, CASchluessel& z, int v) { return setze_anlass(b, z, v); };
    const auto anlasstext = [this](uint64_t b, CASchluessel& z, int v) {
        return setze_anlass_text(b, z, CQString(), v);
    };
    const auto upar1 = [this](uint64_t b, CASchluessel& z, int v) { return setze_upar1(b, z, v); };

    // The variation values of one combination.
    const auto variation = [&](const CASchluessel& k, uint64_t b, int ebene) {
        switch (typ) {
        case 3:
        case 4:
            if (f.upar == NG) {
                if (anlass_typ == 10) {
                    if (typ == 3)
                        je_wert(k, b, gib_anlassgruppen_zeilen(static_cast<unsigned>(ebene), anlass), anlassklasse);
                    else
                        je_wert(k, b, gib_anlass_zeilen(anlass), anlasswert);
                } else if (anlass_typ == 32 || anlass_typ == 33) {
                    const std::vector<int> werte = anlass_typ == 32 ? std::vector<int>{701, 702, 703, 704, 705, 57}
                                                                    : std::vector<int>{800, 801, 802, 803, 804, 805,
                                                                                       806, 57};
                    je_wert(k, b, werte, typ == 3 ? std::function<bool(uint64_t, CASchluessel&, int)>(anlassklasse)
                                                  : std::function<bool(uint64_t, CASchluessel&, int)>(anlasswert));
                }
            } else if (f.upar1 == NG) {
                je_wert(k, b, gib_auswirkung_zeilen(), upar1);
            } else if (f.upar2 == NG) {
                mit_position(k, b, gib_fehlerart_zeilen(), &CASchluessel::upar2, &gib_fehlerart_position);
            } else if (f.upar3 == NG) {
                mit_position(k, b, gib_ausfallart_zeilen(!anlass), &CASchluessel::upar3, &gib_ausfallart_position);
            } else {
                schlicht(k, b);
            }
            break;
        case 0:
        case 7:
        case 19:
        case 22:
        case 27:
        case 46: schlicht(k, b); break;
        case 5:
        case 42: fehlerorte(k, b, false); break;
        case 6: mit_position(k, b, gib_ausfallart_zeilen(!anlass), &CASchluessel::upar3, &gib_ausfallart_position); break;
        case 28:
            if (f.upar == NG)
                je_wert(k, b, gib_anlass_zeilen(anlass), standard ? std::function<bool(uint64_t, CASchluessel&, int)>(anlasswert)
                                                                  : std::function<bool(uint64_t, CASchluessel&, int)>(anlasstext));
            else if (f.upar1 == NG)
                je_wert(k, b, gib_auswirkung_zeilen(), upar1);
            else if (f.upar2 == NG)
                mit_position(k, b, gib_fehlerart_zeilen(), &CASchluessel::upar2, &gib_fehlerart_position);
            else if (f.spar == QLatin1String("?"))
                fehlerorte(k, b, true);
            else
                schlicht(k, b);
            break;
        default:
            if (f.upar != NG) {
                schlicht(k, b);
            } else if (standard) {
                mit_position(k, b, gib_anlassgruppen_zeilen(static_cast<unsigned>(ebene), anlass), &CASchluessel::upar,
                             &gib_anlassgruppe_position);
            } else {
                je_wert(k, b, gib_anlassgruppen_zeilen(static_cast<unsigned>(ebene), anlass), anlasstext);
            }
            break;
        }
    };

    const auto kombiniere = [&](CASchluessel k) {
        for (int jahr = erstes; jahr <= letztes; ++jahr) {
            for (int p = 1; p <= perioden; ++p) {
                if (perioden > 1) k.stime = p;
                for (int spannung : spannungen) {
                    const int ebene = f.modus == 2 ? 10 : spannung;
                    for (int art : netzarten)
                        for (int stern : sternpunkte)
                            for (int erd : erdschluesse) {
                                k.jahr = static_cast<uint32_t>(jahr);
                                k.spgruppe = spannung;
                                k.netzart = art;
                                k.sternpunkt = stern;
                                k.erdschluss = erd;
                                variation(k, gib_seq_basis(f, k), ebene);
                            }
                }
            }
        }
    };

    if (!hatte_zeilen) {
        CASchluessel k;
        k.evunummer = f.evunummer;
        k.netz_nr = f.netz_nr;
        k.spgruppe = f.spgruppe;
        k.netzart = f.netzart;
        k.sternpunkt = f.sternpunkt;
        k.erdschluss = f.erdschluss;
        k.jahr = f.jahr != 0 ? f.jahr : static_cast<uint32_t>(erstes);
        k.stime = -1;
        kombiniere(k);
        return;
    }
    // Rows added on the way that sort after the current one are visited
    // too; they match themselves and add nothing.
    if (varianten) {
        for (auto it = ergv.begin(); it != ergv.end(); ++it) kombiniere(it->first);
    } else {
        for (auto it = erg.begin(); it != erg.end(); ++it) kombiniere(it->first);
    }
}
