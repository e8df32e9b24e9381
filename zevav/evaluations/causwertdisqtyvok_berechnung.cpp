// Reliability indices of customer version 23: the run and the indices.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/disqual_kennzahlen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vu_auswahl.h"
#include "zevav/model/vdnnetzwerte.h"


#include <array>
#include <unordered_map>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;

// Threshold blocks: the row's threshold setting and its duration rules for
// momentary and sustained interruptions.
struct SSchwelle {
    int32_t einstellung;
    int kurz;
    int lang;
};
constexpr std::array<SSchwelle, 3> kSchwellen = {{{65, 1, 2}, {54, 3, 4}, {68, 5, 6}}};

bool gesetzt(double w) { return w != kOhneWert; }

// What one supply stage contributes, read once per run.
struct SStufe {
    int32_t gebiet = NG;
    // Bit r: the stage passes duration rule r (1..6).
    uint8_t regeln = 0;
    double kunden = kOhneWert;
    double kundenminuten = kOhneWert;
    double leistung = kOhneWert;
    double leistungsminuten = kOhneWert;
};

// The network figures of a row: customers and installed power, unset
// values not summed.
struct SNetzsumme {
    double kunden = 0;
    double leistung = 0;
};

SNetzsumme summiere_netze(const std::vector<std::shared_ptr<CGGDatensatz>>& netze)
{
    SNetzsumme s;
    for (const auto& netz : netze) {
        if (!netz) continue;
        const double k = netz->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
        if (gesetzt(k) && k > 0) s.kunden += k;
        if (netz->ist_schema_i()) {
            const double lv = netz->gib_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE);
            if (gesetzt(lv) && lv > 0) s.kunden += lv;
        }
        const double sr = netz->gib_bemessungsscheinleistung(0);
        if (gesetzt(sr) && sr > 0) s.leistung += sr;
    }
    return s;
}

// Bit r for each duration rule r (1..6) the duration passes.
uint8_t regelbits(uint32_t sekunden)
{
    uint8_t bits = 0;
    for (int r = 1; r <= 6; ++r)
        if (ist_dauerklasse(sekunden, r)) bits |= static_cast<uint8_t>(1u << r);
    return bits;
}

// The rules the span of the fault's VDN-relevant stages with valid times
// passes (as CVu_base::ist_dauer_relevant reads it), taken once per fault.
uint8_t spannenbits(const CStoerung& st)
{
    const CZeitVDN* beginn = nullptr;
    const CZeitVDN* ende = nullptr;
    for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
        if (!v || !v->ist_vdnrelevant()) continue;
        const CZeitVDN& b = v->gib_beginn_direkt();
        const CZeitVDN& e = v->gib_ende_direkt();
        if (b.ist_ungueltig() || e.ist_ungueltig()) continue;
        if (!beginn) {
            beginn = &b;
            ende = &e;
            continue;
        }
        if (b < *beginn) beginn = &b;
        if (*ende < e) ende = &e;
    }
    if (!beginn || *ende < *beginn) return 0;
    uint32_t sekunden = vu_auswahl::sekunden_oder_ng(*beginn, *ende);
    if (sekunden == static_cast<uint32_t>(NG)) sekunden = 0;
    return regelbits(sekunden);
}

// What the row's columns need of the stages.
struct SBedarf {
    bool kunden = true;
    bool leistung = true;
};

// The selected stages of one fault: VDN-relevant, begun within the range
// and passing at least one duration rule (the stage's own duration under
// "/Orvesta/Disqualgrenze VUStufe", else the span of the fault's stages).
void lies_stoerung(const CStoerung& st, const CZeitVDN& von, const CZeitVDN& bis, bool nach_stufe,
                   SBedarf bedarf, std::vector<SStufe>& stufen)
{
    bool spanne_gelesen = false;
    uint8_t spanne = 0;
    for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
        if (!v || !v->ist_vdnrelevant()) continue;
        const CZeitVDN& beginn = v->gib_beginn_direkt();
        if (beginn.ist_ungueltig() || beginn < von || bis < beginn) continue;
        if (!vu_auswahl::zeiten_gueltig(*v)) continue;
        uint8_t regeln = 0;
        if (nach_stufe) {
            regeln = regelbits(v->gib_dauer_sekunden());
        } else {
            if (!spanne_gelesen) {
                spanne = spannenbits(st);
                spanne_gelesen = true;
            }
            regeln = spanne;
        }
        if (regeln == 0) continue;
        SStufe s;
        s.gebiet = v->gib_area();
        s.regeln = regeln;
        if (bedarf.kunden) {
            const uint32_t k = v->gib_anz_unterbr_kunden_geregelt();
            if (k != static_cast<uint32_t>(NG)) s.kunden = k;
            s.kundenminuten = v->gib_ausgef_kundenmin();
        }
        if (bedarf.leistung) {
            s.leistung = v->gib_unterbr_scheinleistung();
            s.leistungsminuten = v->gib_ausgef_mvamin();
        }
        stufen.push_back(s);
    }
}

// The selected stages of the faults. A fault that throws is logged with its
// number and left out; the others are read. Runs inside a check run
// (vu_auswahl::CPruefLauf) where the caller has one.
void lies_stufen(const std::vector<CStoerung*>& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                 std::vector<SStufe>& stufen, SBedarf bedarf = {})
{
    const bool nach_stufe = vu_auswahl::ist_dauerklasse_je_stufe_im_lauf();
    constexpr const char* kMethode = "CAuswertDisqTYVOK::auswerten";
    for (CStoerung* st : stoerungen) {
        if (!st) continue;
        const size_t vorher = stufen.size();
        try {
            lies_stoerung(*st, von, bis, nach_stufe, bedarf, stufen);
        } catch (CQFehler& f) {
            stufen.resize(vorher);
            stoe_gemeinsam::melde_stoerungsfehler(st, kMethode, f.gib_text());
        } catch (CFehler& f) {
            stufen.resize(vorher);
            stoe_gemeinsam::melde_stoerungsfehler(st, kMethode, QString::fromStdString(f.gib_text()));
        } catch (const std::exception& f) {
            stufen.resize(vorher);
            stoe_gemeinsam::melde_stoerungsfehler(st, kMethode, QString::fromUtf8(f.what()));
        }
    }
}

// n * f / nenner (annualised); no value without a denominator.
double je_jahr(double n, double f, double nenner)
{
    const double q = disqual_kennzahlen::teile(n, nenner, kOhneWert);
    return q == kOhneWert || !(f > 0) ? kOhneWert : q * f;
}

CAuswertDisqTYVOK::SKennzahlen rechne(const std::vector<SStufe>& stufen, const SNetzsumme& netz, double faktor,
                                      bool niederspannung, int kurz, int lang, int32_t gebiet)
{
    const uint8_t bit_kurz = static_cast<uint8_t>(1u << kurz);
    const uint8_t bit_lang = static_cast<uint8_t>(1u << lang);
    double kunden_kurz = 0, kunden_lang = 0, minuten_lang = 0;
    // Customer-minutes over customers of the stages where both are known.
    double caidi_minuten = 0, caidi_kunden = 0;
    // All areas, for ASIFI and ASIDI.
    double alle_kunden = 0, alle_minuten = 0, alle_leistung = 0, alle_leistungsminuten = 0;
    for (const SStufe& s : stufen) {
        const bool lang_passt = (s.regeln & bit_lang) != 0;
        if (lang_passt) {
            if (gesetzt(s.kunden)) alle_kunden += s.kunden;
            if (gesetzt(s.kundenminuten)) alle_minuten += s.kundenminuten;
            if (gesetzt(s.leistung)) alle_leistung += s.leistung;
            if (gesetzt(s.leistungsminuten)) alle_leistungsminuten += s.leistungsminuten;
        }
        if (gebiet != NG && s.gebiet != gebiet) continue;
        if ((s.regeln & bit_kurz) && gesetzt(s.kunden)) kunden_kurz += s.kunden;
        if (!lang_passt) continue;
        if (gesetzt(s.kunden)) kunden_lang += s.kunden;
        if (gesetzt(s.kundenminuten)) minuten_lang += s.kundenminuten;
        if (gesetzt(s.kunden) && gesetzt(s.kundenminuten)) {
            caidi_kunden += s.kunden;
            caidi_minuten += s.kundenminuten;
        }
    }
    CAuswertDisqTYVOK::SKennzahlen k;
    k.maifi = je_jahr(kunden_kurz, faktor, netz.kunden);
    k.saifi = je_jahr(kunden_lang, faktor, netz.kunden);
    k.saidi = je_jahr(minuten_lang, faktor, netz.kunden);
    k.caidi = disqual_kennzahlen::teile(caidi_minuten, caidi_kunden, kOhneWert);
    if (niederspannung) {
        k.asifi = je_jahr(alle_kunden, faktor, netz.kunden);
        k.asidi = je_jahr(alle_minuten, faktor, netz.kunden);
    } else {
        k.asifi = je_jahr(alle_leistung, faktor, netz.leistung);
        k.asidi = je_jahr(alle_leistungsminuten, faktor, netz.leistung);
    }
    return k;
}

double wert_der_spalte(const CAuswertDisqTYVOK::SKennzahlen& k, int id)
{
    switch (id) {
    case 366: return k.maifi;
    case 367: return k.saifi;
    case 368: return k.saidi;
    case 369: return k.caidi;
    case 370: return k.asifi;
    case 371: return k.asidi;
    default: return kOhneWert;
    }
}

struct SGruppe {
    CASchluessel schluessel;
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    std::vector<CStoerung*> stoerungen;
};

}  // namespace

CAuswertDisqTYVOK::SKennzahlen CAuswertDisqTYVOK::berechne_kennzahlen(
    const std::vector<std::shared_ptr<CGGDatensatz>>& netze, const std::vector<CStoerung*>& stoerungen,
    const CZeitVDN& von, const CZeitVDN& bis, bool niederspannung, int kurz, int lang, int32_t gebiet)
{
    const vu_auswahl::CPruefLauf lauf;
    const vu_auswahl::CLeselauf lesen;
    std::vector<SStufe> stufen;
    lies_stufen(stoerungen, von, bis, stufen);
    return rechne(stufen, summiere_netze(netze), disqual_kennzahlen::gib_jahresfaktor(von, bis), niederspannung, kurz,
                  lang, gebiet);
}

bool CAuswertDisqTYVOK::auswerten()
{
    setze_summiere(false);
    bool gruppiert = false;
    bool gebiete = false;
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        const unsigned id = gib_variationskennung(i);
        if (id == 1 || id == 23) gruppiert = true;
        if (id == 23) gebiete = true;
    }
    // The SEQ entry follows the grouping, before the key pattern reads it.
    for (int i = 0; i < num_of_settings; ++i)
        if (gib_filterkennung(i) == 0) setze_filter_gewaehlt(i, gruppiert);
    fawschluessel = bilde_schluessel_aus_einstellungen(gruppiert);
    fawschluessel.modus = 2;
    fawschluessel.seq = 0;
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    baue_spalten();
    const bool mit_filter = set_stoerungs_filter();

    int kleinstes_jahr = 9999;
    int groesstes_jahr = 0;
    std::vector<SGruppe> gruppen;
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_alle_netze()) {
        if (ist_abgebrochen()) return false;
        if (!netz) continue;
        bool geeignet = false;
        CASchluessel k = pruefe_netz(netz.get(), geeignet, true);
        if (!geeignet) continue;
        if (mit_filter && !pruefe_suchfilter_netz(netz.get())) continue;
        // The network's own year: the key's year is already blanked when
        // the evaluation runs over all years.
        const int jahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
        if (b_filter_sbegvon && jahr < filter_sbegvon.gib_jahr()) continue;
        if (b_filter_sbegbis && jahr > filter_sbegbis.gib_jahr()) continue;
        kleinstes_jahr = std::min(kleinstes_jahr, jahr);
        groesstes_jahr = std::max(groesstes_jahr, jahr);
        if (fawschluessel.jahr == 0) k.jahr = 0;
        if (k.netzart == NG) k.netzart = 3;
        if (k.sternpunkt == NG) k.sternpunkt = 0;
        k.seq = static_cast<int64_t>(gib_seq_basis(fawschluessel, k));
        SGruppe* gruppe = nullptr;
        for (SGruppe& g : gruppen)
            if (g.schluessel.passt_zu(k)) {
                gruppe = &g;
                break;
            }
        if (!gruppe) {
            gruppen.push_back(SGruppe{k, {}, {}});
            gruppe = &gruppen.back();
        }
        gruppe->netze.push_back(netz);
    }
    if (ist_abgebrochen()) return false;
    std::stable_sort(gruppen.begin(), gruppen.end(),
                     [](const SGruppe& a, const SGruppe& b) { return a.schluessel < b.schluessel; });

    CZeitVDN von(1, 1, kleinstes_jahr, 0, 0, 0, 0);
    CZeitVDN bis(31, 12, groesstes_jahr, 23, 59, 59, 0);
    if (b_filter_sbegvon) {
        von = filter_sbegvon;
        bis = b_filter_sbegbis ? filter_sbegbis : CZeitVDN(31, 12, filter_sbegvon.gib_jahr(), 23, 59, 59, 0);
    }

    // The faults of every group in one walk of the fault list (a fault of
    // a virtual network belongs to its mother network).
    std::unordered_map<const CGGDatensatzBasis*, size_t> gruppe_des_netzes;
    for (size_t g = 0; g < gruppen.size(); ++g)
        for (const auto& netz : gruppen[g].netze) gruppe_des_netzes.emplace(netz.get(), g);
    std::unordered_map<const CGGDatensatzBasis*, long> virtuelle;
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        const CGGDatensatzBasis* netz = st->gib_netz_adresse();
        if (!netz) continue;
        auto it = gruppe_des_netzes.find(netz);
        long g = it == gruppe_des_netzes.end() ? -1 : static_cast<long>(it->second);
        if (g < 0) {
            auto v = virtuelle.find(netz);
            if (v == virtuelle.end()) {
                long mutter = -1;
                if (const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz)) {
                    auto m = gruppe_des_netzes.find(virtuell->gib_mutternetz().get());
                    if (m != gruppe_des_netzes.end()) mutter = static_cast<long>(m->second);
                }
                v = virtuelle.emplace(netz, mutter).first;
            }
            g = v->second;
        }
        if (g < 0) continue;
        if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) continue;
        if (!st->ist_erfassungsmodus_normal() && st->gib_unterbrechung_code() != "1") continue;
        if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) continue;
        if (!darf_stoerung_auswerten(st)) continue;
        gruppen[static_cast<size_t>(g)].stoerungen.push_back(st);
    }

    ergv.clear();
    num_of_rows = 0;
    const double faktor = disqual_kennzahlen::gib_jahresfaktor(von, bis);
    // Only what the active columns show is read of the stages.
    SBedarf bedarf{false, false};
    for (int c = 0; c < std::min(erg_col, static_cast<int>(erg_typ.size())); ++c) {
        const int id = erg_typ[c];
        if (id >= 366 && id <= 369) bedarf.kunden = true;
        if (id == 370 || id == 371) bedarf.kunden = bedarf.leistung = true;
    }
    // Nothing of the faults changes during the run.
    const vu_auswahl::CPruefLauf lauf;
    const vu_auswahl::CLeselauf lesen;
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    int64_t zaehler = 0;
    std::vector<SStufe> stufen;
    for (const SGruppe& g : gruppen) {
        if (ist_abgebrochen()) break;
        const bool niederspannung = g.schluessel.spgruppe == 0 || g.schluessel.spgruppe == 10;
        stufen.clear();
        lies_stufen(g.stoerungen, von, bis, stufen, bedarf);
        const SNetzsumme netz = summiere_netze(g.netze);
        const int zeilen = gebiete ? 9 : 3;
        for (int i = 0; i < zeilen; ++i) {
            if (ist_abgebrochen()) break;
            const SSchwelle& schwelle = kSchwellen[static_cast<size_t>(gebiete ? i / 3 : i)];
            const int32_t gebiet = gebiete ? i % 3 : NG;
            CASchluessel k = g.schluessel;
            k.upar1 = schwelle.einstellung;
            if (gebiete) k.upar = gebiet;
            // Rows in the order of the thresholds (1, 3, 5 minutes; per
            // threshold the areas), with or without the SEQ column.
            k.seq = zaehler++;
            std::vector<QVariant> zelle(static_cast<size_t>(erg_col), QVariant(kOhneWert));
            if (!g.stoerungen.empty()) {
                const SKennzahlen z =
                    rechne(stufen, netz, faktor, niederspannung, schwelle.kurz, schwelle.lang, gebiet);
                for (int c = 0; c < spalten; ++c) zelle[static_cast<size_t>(c)] = wert_der_spalte(z, erg_typ[c]);
            }
            ergv.emplace(k, std::move(zelle));
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}
