// Reliability indices of customer version 23: the run and the indices.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "evaluations/auswertungsfabrik.h"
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


#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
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
    bool gebiet = true;
};

// How the run reads the stages: the range (also as time keys, when both
// have one), the duration rule on each stage or on the fault's span, and
// what the columns need.
struct SLesart {
    const CZeitVDN& von;
    const CZeitVDN& bis;
    bool nach_stufe;
    SBedarf bedarf;
    bool mit_schluesseln = false;
    int64_t von_schluessel = 0;
    int64_t bis_schluessel = 0;

    SLesart(const CZeitVDN& v, const CZeitVDN& b, bool je_stufe, SBedarf was)
        : von(v), bis(b), nach_stufe(je_stufe), bedarf(was)
    {
        mit_schluesseln =
            vu_auswahl::gib_zeitschluessel(von, von_schluessel) && vu_auswahl::gib_zeitschluessel(bis, bis_schluessel);
    }
};

// The values of one selected stage.
void nimm_stufe(const CStoerung& st, const CVersorgungsstufen& v, uint8_t regeln, SBedarf bedarf, bool& mva_gelesen,
                bool& mva, std::vector<SStufe>& stufen)
{
    if (bedarf.leistung && !mva_gelesen) {
        mva = st.ist_mva_erfassung();
        mva_gelesen = true;
    }
    const CVu_base::SGeregelt w = v.gib_geregelte_werte(bedarf.kunden, bedarf.leistung, &st, mva);
    SStufe s;
    if (bedarf.gebiet) s.gebiet = v.gib_area();
    s.regeln = regeln;
    if (bedarf.kunden) {
        if (w.kunden != static_cast<uint32_t>(NG)) s.kunden = w.kunden;
        s.kundenminuten = w.kundenmin;
    }
    if (bedarf.leistung) {
        s.leistung = w.scheinleistung;
        s.leistungsminuten = w.mvamin;
    }
    stufen.push_back(s);
}

// The selected stages of one fault: VDN-relevant, begun within the range
// and passing at least one duration rule (the stage's own duration under
// "/Orvesta/Disqualgrenze VUStufe", else the span of the fault's stages).
// Every time compared as CZeitVDN compares.
void lies_stoerung_allgemein(const CStoerung& st, const SLesart& art, std::vector<SStufe>& stufen)
{
    bool spanne_gelesen = false;
    uint8_t spanne = 0;
    bool mva_gelesen = false;
    bool mva = false;
    for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
        if (!v || !v->ist_vdnrelevant()) continue;
        const CZeitVDN& beginn = v->gib_beginn_direkt();
        if (beginn.ist_ungueltig() || beginn < art.von || art.bis < beginn) continue;
        if (!vu_auswahl::zeiten_gueltig(*v)) continue;
        uint8_t regeln = 0;
        if (art.nach_stufe) {
            regeln = regelbits(v->gib_dauer_sekunden());
        } else {
            if (!spanne_gelesen) {
                spanne = spannenbits(st);
                spanne_gelesen = true;
            }
            regeln = spanne;
        }
        if (regeln == 0) continue;
        nimm_stufe(st, *v, regeln, art.bedarf, mva_gelesen, mva, stufen);
    }
}

// The same in one pass over the stages, the times compared by their keys
// (which order as CZeitVDN does); a fault with a time of the valid years
// without a key, or with more stages in the range than the pass keeps, is
// read by lies_stoerung_allgemein.
void lies_stoerung(const CStoerung& st, const SLesart& art, std::vector<SStufe>& stufen)
{
    if (!art.mit_schluesseln) {
        lies_stoerung_allgemein(st, art, stufen);
        return;
    }
    // A valid time's key, or false for an invalid one; nullopt for a valid
    // year whose parts have no key.
    const auto schluessel = [](const CZeitVDN& z, int64_t& k) -> std::optional<bool> {
        if (vu_auswahl::gib_zeitschluessel(z, k)) return true;
        if (z.gib_jahr() <= 0 || z.gib_jahr() > 3000) return false;
        return std::nullopt;
    };
    const CVersorgungsstufen* gewaehlt[vu_auswahl::WENIGE_STUFEN];
    size_t anzahl = 0;
    // The span of the VDN-relevant stages with valid times (the first of
    // equal times kept, as spannenbits keeps it).
    const CVersorgungsstufen* erste = nullptr;
    const CVersorgungsstufen* letzte = nullptr;
    int64_t fruehester = 0;
    int64_t spaetester = 0;
    for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
        if (!v || !v->ist_vdnrelevant()) continue;
        int64_t b = 0;
        int64_t e = 0;
        const std::optional<bool> b_gueltig = schluessel(v->gib_beginn_direkt(), b);
        const std::optional<bool> e_gueltig = schluessel(v->gib_ende_direkt(), e);
        if (!b_gueltig || !e_gueltig) {
            lies_stoerung_allgemein(st, art, stufen);
            return;
        }
        if (!*b_gueltig || !*e_gueltig) continue;
        if (!erste) {
            erste = letzte = v;
            fruehester = b;
            spaetester = e;
        } else {
            if (b < fruehester) {
                erste = v;
                fruehester = b;
            }
            if (spaetester < e) {
                letzte = v;
                spaetester = e;
            }
        }
        if (b < art.von_schluessel || art.bis_schluessel < b) continue;
        if (anzahl == vu_auswahl::WENIGE_STUFEN) {
            lies_stoerung_allgemein(st, art, stufen);
            return;
        }
        gewaehlt[anzahl++] = v;
    }
    if (anzahl == 0) return;
    uint8_t spanne = 0;
    if (!art.nach_stufe && spaetester >= fruehester) {
        uint32_t sekunden = vu_auswahl::sekunden_oder_ng(erste->gib_beginn_direkt(), letzte->gib_ende_direkt());
        if (sekunden == static_cast<uint32_t>(NG)) sekunden = 0;
        spanne = regelbits(sekunden);
    }
    bool mva_gelesen = false;
    bool mva = false;
    for (size_t i = 0; i < anzahl; ++i) {
        const CVersorgungsstufen& v = *gewaehlt[i];
        const uint8_t regeln = art.nach_stufe ? regelbits(v.gib_dauer_sekunden()) : spanne;
        if (regeln == 0) continue;
        nimm_stufe(st, v, regeln, art.bedarf, mva_gelesen, mva, stufen);
    }
}

// The stages of one fault read into stufen; a fault that throws leaves
// nothing there and gives the reason.
bool lies_stoerung_sicher(const CStoerung& st, const SLesart& art, std::vector<SStufe>& stufen, QString& grund)
{
    const size_t vorher = stufen.size();
    try {
        lies_stoerung(st, art, stufen);
        return true;
    } catch (CQFehler& f) {
        grund = f.gib_text();
    } catch (CFehler& f) {
        grund = QString::fromStdString(f.gib_text());
    } catch (const std::exception& f) {
        grund = QString::fromUtf8(f.what());
    }
    stufen.resize(vorher);
    return false;
}

constexpr const char* kMethode = "CAuswertDisqTYVOK::auswerten";

// The sums of one row, in stage order: customers of momentary and of
// sustained interruptions, customer-minutes of sustained ones, and the
// customer-minutes over customers of the stages where both are known.
struct SZeilensumme {
    double kunden_kurz = 0, kunden_lang = 0, minuten_lang = 0;
    double caidi_minuten = 0, caidi_kunden = 0;
};
// One threshold: its rows (the three areas, or row 0 for all areas) and
// the sums over all areas for ASIFI and ASIDI.
struct SSchwellensumme {
    SZeilensumme zeile[3];
    double alle_kunden = 0, alle_minuten = 0, alle_leistung = 0, alle_leistungsminuten = 0;
};
struct SSummen {
    SSchwellensumme schwelle[3];
    // Selected faults.
    int64_t stoerungen = 0;

    // gebiete: a row per area 0..2; else row 0 takes every stage. An unset
    // value adds +0.0, which leaves a sum as it is (a sum starts at +0.0
    // and is never -0.0).
    void addiere(const SStufe& s, bool gebiete)
    {
        const auto wert = [](double w) { return gesetzt(w) ? w : 0.0; };
        const double kunden = wert(s.kunden);
        const double minuten = wert(s.kundenminuten);
        const double leistung = wert(s.leistung);
        const double leistungsminuten = wert(s.leistungsminuten);
        const bool beide = gesetzt(s.kunden) && gesetzt(s.kundenminuten);
        const double caidi_kunden = beide ? s.kunden : 0.0;
        const double caidi_minuten = beide ? s.kundenminuten : 0.0;
        const int zeile = gebiete ? (s.gebiet >= 0 && s.gebiet <= 2 ? s.gebiet : -1) : 0;
        for (size_t t = 0; t < kSchwellen.size(); ++t) {
            SSchwellensumme& w = schwelle[t];
            const bool lang_passt = (s.regeln & (1u << kSchwellen[t].lang)) != 0;
            if (lang_passt) {
                w.alle_kunden += kunden;
                w.alle_minuten += minuten;
                w.alle_leistung += leistung;
                w.alle_leistungsminuten += leistungsminuten;
            }
            if (zeile < 0) continue;
            SZeilensumme& z = w.zeile[zeile];
            if (s.regeln & (1u << kSchwellen[t].kurz)) z.kunden_kurz += kunden;
            if (!lang_passt) continue;
            z.kunden_lang += kunden;
            z.minuten_lang += minuten;
            z.caidi_kunden += caidi_kunden;
            z.caidi_minuten += caidi_minuten;
        }
    }
    // The sums of the next block of faults, added in block order.
    void addiere(const SSummen& b)
    {
        for (size_t t = 0; t < kSchwellen.size(); ++t) {
            SSchwellensumme& w = schwelle[t];
            const SSchwellensumme& v = b.schwelle[t];
            for (int i = 0; i < 3; ++i) {
                w.zeile[i].kunden_kurz += v.zeile[i].kunden_kurz;
                w.zeile[i].kunden_lang += v.zeile[i].kunden_lang;
                w.zeile[i].minuten_lang += v.zeile[i].minuten_lang;
                w.zeile[i].caidi_minuten += v.zeile[i].caidi_minuten;
                w.zeile[i].caidi_kunden += v.zeile[i].caidi_kunden;
            }
            w.alle_kunden += v.alle_kunden;
            w.alle_minuten += v.alle_minuten;
            w.alle_leistung += v.alle_leistung;
            w.alle_leistungsminuten += v.alle_leistungsminuten;
        }
        stoerungen += b.stoerungen;
    }
};

// n * f / nenner (annualised); no value without a denominator.
double je_jahr(double n, double f, double nenner)
{
    const double q = disqual_kennzahlen::teile(n, nenner, kOhneWert);
    return q == kOhneWert || !(f > 0) ? kOhneWert : q * f;
}

CAuswertDisqTYVOK::SKennzahlen rechne(const SSchwellensumme& w, const SZeilensumme& z, const SNetzsumme& netz,
                                      double faktor, bool niederspannung)
{
    CAuswertDisqTYVOK::SKennzahlen k;
    k.maifi = je_jahr(z.kunden_kurz, faktor, netz.kunden);
    k.saifi = je_jahr(z.kunden_lang, faktor, netz.kunden);
    k.saidi = je_jahr(z.minuten_lang, faktor, netz.kunden);
    k.caidi = disqual_kennzahlen::teile(z.caidi_minuten, z.caidi_kunden, kOhneWert);
    if (niederspannung) {
        k.asifi = je_jahr(w.alle_kunden, faktor, netz.kunden);
        k.asidi = je_jahr(w.alle_minuten, faktor, netz.kunden);
    } else {
        k.asifi = je_jahr(w.alle_leistung, faktor, netz.leistung);
        k.asidi = je_jahr(w.alle_leistungsminuten, faktor, netz.leistung);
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
    SSummen summen;
};

// Faults per block: the sums of a group are taken per block of the fault
// list and the blocks added in list order, so that the figures do not
// depend on how many threads read the blocks.
constexpr size_t kBlock = 4096;

// Where a fault's network leads: the group, and whether the session may
// read the network (known for the networks of the groups).
struct SNetzziel {
    long gruppe = -1;
    bool darf = true;
};

// One block of faults, read on any thread.
struct SBlock {
    // Group, sums of its faults of the block (in block order of first
    // appearance).
    std::vector<std::pair<size_t, SSummen>> summen;
    // Faults that threw, with the reason, in list order.
    std::vector<std::pair<CStoerung*, QString>> fehler;
    // A fault of the block needs the run's own thread (filter, or the read
    // right of a network outside the groups): the block is read there.
    bool im_lauf = false;
};

// The faults lie apart in memory, each over some lines of its record and
// of its stages: the walk asks for the lines of the faults ahead, the
// record's lines first, its stage list once the record has come, and the
// stages once the list has come.
constexpr size_t kVorausRecord = 16;
constexpr size_t kVorausListe = 10;
constexpr size_t kVorausStufen = 5;

inline void hole_zeile(const void* p) { __builtin_prefetch(p, 0, 3); }

// Always inlined: GCC drops the call of a function that only prefetches
// as one without effect.
__attribute__((always_inline)) inline void hole_voraus(const std::vector<CStoerung*>& alle, size_t i)
{
    if (i + kVorausRecord < alle.size()) {
        if (const CStoerung* st = alle[i + kVorausRecord]) {
            hole_zeile(st);
            hole_zeile(&st->schluessel());
            hole_zeile(&st->gib_pruefstatus_vdn());
            // The list's three pointers may lie across two lines.
            const auto* liste = reinterpret_cast<const char*>(&st->gib_versorgungsstufen());
            hole_zeile(liste);
            hole_zeile(liste + sizeof(std::vector<CVersorgungsstufen*>) - 1);
            // The fault's VDN flag lies before this time.
            hole_zeile(reinterpret_cast<const char*>(&st->gib_zeitletzteaenderung()) - 8);
        }
    }
    if (i + kVorausListe < alle.size()) {
        if (const CStoerung* st = alle[i + kVorausListe]) {
            const std::vector<CVersorgungsstufen*>& stufen = st->gib_versorgungsstufen();
            if (!stufen.empty()) hole_zeile(stufen.data());
        }
    }
    if (i + kVorausStufen < alle.size()) {
        if (const CStoerung* st = alle[i + kVorausStufen]) {
            // The values of CVu_base that the walk reads.
            for (const CVersorgungsstufen* v : st->gib_versorgungsstufen()) {
                const char* p = reinterpret_cast<const char*>(v);
                if (!p) continue;
                for (size_t versatz = 0; versatz < sizeof(CVu_base); versatz += 64) hole_zeile(p + versatz);
                hole_zeile(p + sizeof(CVu_base) - 1);
            }
        }
    }
}

}  // namespace

CAuswertDisqTYVOK::SKennzahlen CAuswertDisqTYVOK::berechne_kennzahlen(
    const std::vector<std::shared_ptr<CGGDatensatz>>& netze, const std::vector<CStoerung*>& stoerungen,
    const CZeitVDN& von, const CZeitVDN& bis, bool niederspannung, int kurz, int lang, int32_t gebiet)
{
    const vu_auswahl::CPruefLauf lauf;
    const vu_auswahl::CLeselauf lesen;
    const SLesart art(von, bis, vu_auswahl::ist_dauerklasse_je_stufe_im_lauf(), SBedarf{});
    std::vector<SStufe> stufen;
    for (CStoerung* st : stoerungen) {
        if (!st) continue;
        QString grund;
        if (!lies_stoerung_sicher(*st, art, stufen, grund))
            stoe_gemeinsam::melde_stoerungsfehler(st, kMethode, grund);
    }
    // The sums of the rule pair asked for, by the same code as the run.
    const bool gebiete = gebiet != NG;
    SSummen summen;
    for (const SStufe& s : stufen) {
        SStufe kopie = s;
        uint8_t regeln = 0;
        if (s.regeln & (1u << kurz)) regeln |= static_cast<uint8_t>(1u << kSchwellen[0].kurz);
        if (s.regeln & (1u << lang)) regeln |= static_cast<uint8_t>(1u << kSchwellen[0].lang);
        kopie.regeln = regeln;
        summen.addiere(kopie, gebiete);
    }
    const SZeilensumme leer;
    const SZeilensumme& z = !gebiete ? summen.schwelle[0].zeile[0]
                            : gebiet >= 0 && gebiet <= 2 ? summen.schwelle[0].zeile[gebiet]
                                                         : leer;
    return rechne(summen.schwelle[0], z, summiere_netze(netze), disqual_kennzahlen::gib_jahresfaktor(von, bis),
                  niederspannung);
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

    // The faults of every group, read in blocks of the fault list (a fault
    // of a virtual network belongs to its mother network).
    const SAuswertungsSitzung* sitzung = CAuswertungsfabrik::gib_laufende_sitzung();
    std::unordered_map<const CGGDatensatzBasis*, SNetzziel> ziel_des_netzes;
    for (size_t g = 0; g < gruppen.size(); ++g)
        for (const auto& netz : gruppen[g].netze)
            ziel_des_netzes.emplace(netz.get(), SNetzziel{static_cast<long>(g), darf_netz_auswerten(netz.get())});
    // Only what the active columns show is read of the stages.
    SBedarf bedarf{false, false, gebiete};
    for (int c = 0; c < std::min(erg_col, static_cast<int>(erg_typ.size())); ++c) {
        const int id = erg_typ[c];
        if (id >= 366 && id <= 369) bedarf.kunden = true;
        if (id == 370 || id == 371) bedarf.kunden = bedarf.leistung = true;
    }
    // Nothing of the faults changes during the run.
    const vu_auswahl::CPruefLauf lauf;
    const vu_auswahl::CLeselauf lesen;
    const SLesart art(von, bis, vu_auswahl::ist_dauerklasse_je_stufe_im_lauf(), bedarf);
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    const size_t bloecke = (alle.size() + kBlock - 1) / kBlock;
    std::vector<SBlock> block(bloecke);

    // Reads block b; im_lauf on the run's own thread, which alone may ask
    // the fault filter and the session. False when it must be read there.
    auto lies_block = [&](size_t b, bool im_lauf,
                          std::unordered_map<const CGGDatensatzBasis*, long>& virtuelle,
                          std::vector<SStufe>& stufen) {
        SBlock& ergebnis = block[b];
        ergebnis.summen.clear();
        ergebnis.fehler.clear();
        std::vector<long> platz_der_gruppe;
        const size_t ende = std::min(alle.size(), (b + 1) * kBlock);
        for (size_t i = b * kBlock; i < ende; ++i) {
            if (ist_abgebrochen()) return true;
            hole_voraus(alle, i);
            CStoerung* st = alle[i];
            if (!st) continue;
            const CGGDatensatzBasis* netz = st->gib_netz_adresse();
            if (!netz) continue;
            long g = -1;
            bool bekannt = false;
            auto it = ziel_des_netzes.find(netz);
            if (it != ziel_des_netzes.end()) {
                g = it->second.gruppe;
                bekannt = it->second.darf;
            } else {
                auto v = virtuelle.find(netz);
                if (v == virtuelle.end()) {
                    long mutter = -1;
                    if (const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz)) {
                        auto m = ziel_des_netzes.find(virtuell->gib_mutternetz().get());
                        if (m != ziel_des_netzes.end()) mutter = m->second.gruppe;
                    }
                    v = virtuelle.emplace(netz, mutter).first;
                }
                g = v->second;
            }
            if (g < 0) continue;
            if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) continue;
            if (!zaehlt_im_erfassungsmodus(st)) continue;
            if (mit_filter || (sitzung && !bekannt)) {
                if (!im_lauf) return false;
                if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) continue;
                if (!darf_stoerung_auswerten(st)) continue;
            }
            const size_t gruppe = static_cast<size_t>(g);
            if (platz_der_gruppe.size() <= gruppe) platz_der_gruppe.resize(gruppen.size(), -1);
            long& platz = platz_der_gruppe[gruppe];
            if (platz < 0) {
                platz = static_cast<long>(ergebnis.summen.size());
                ergebnis.summen.emplace_back(gruppe, SSummen{});
            }
            SSummen& summen = ergebnis.summen[static_cast<size_t>(platz)].second;
            ++summen.stoerungen;
            stufen.clear();
            QString grund;
            if (!lies_stoerung_sicher(*st, art, stufen, grund)) {
                ergebnis.fehler.emplace_back(st, grund);
                continue;
            }
            for (const SStufe& s : stufen) summen.addiere(s, gebiete);
        }
        return true;
    };

    // The blocks over the threads, each taking the next free one; blocks
    // that need the run's thread are read there afterwards.
    std::atomic<size_t> naechster{0};
    std::atomic<bool> gescheitert{false};
    auto arbeite = [&](bool eigener_faden, std::exception_ptr& fehler) {
        try {
            std::optional<vu_auswahl::CLeselauf> faden_lauf;
            if (!eigener_faden) faden_lauf.emplace();
            std::unordered_map<const CGGDatensatzBasis*, long> virtuelle;
            std::vector<SStufe> stufen;
            for (;;) {
                if (gescheitert.load() || ist_abgebrochen()) return;
                const size_t b = naechster.fetch_add(1);
                if (b >= bloecke) return;
                if (!lies_block(b, false, virtuelle, stufen)) block[b].im_lauf = true;
            }
        } catch (...) {
            fehler = std::current_exception();
            gescheitert = true;
        }
    };
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    const size_t gewollt = fhoechstens > 0 ? static_cast<size_t>(fhoechstens) : std::min<size_t>(kerne, 8);
    const size_t faeden = std::min(gewollt, std::max<size_t>(1, bloecke));
    {
        std::vector<std::exception_ptr> fehler(faeden);
        std::vector<std::thread> helfer;
        for (size_t t = 1; t < faeden; ++t) {
            try {
                helfer.emplace_back(arbeite, false, std::ref(fehler[t]));
            } catch (const std::system_error&) {
                // No further thread: the others take its blocks.
                break;
            }
        }
        fthreads = static_cast<int>(helfer.size() + 1);
        arbeite(true, fehler[0]);
        for (std::thread& h : helfer) h.join();
        for (const std::exception_ptr& f : fehler)
            if (f) std::rethrow_exception(f);
    }
    {
        std::unordered_map<const CGGDatensatzBasis*, long> virtuelle;
        std::vector<SStufe> stufen;
        for (size_t b = 0; b < bloecke && !ist_abgebrochen(); ++b)
            if (block[b].im_lauf) lies_block(b, true, virtuelle, stufen);
    }
    // Cancelled in the walk: the sums are partial, no row is made of them.
    if (ist_abgebrochen()) {
        ergv.clear();
        num_of_rows = 0;
        return false;
    }
    // The blocks in list order.
    for (const SBlock& b : block) {
        for (const auto& [st, grund] : b.fehler) stoe_gemeinsam::melde_stoerungsfehler(st, kMethode, grund);
        for (const auto& [g, summen] : b.summen) gruppen[g].summen.addiere(summen);
    }

    ergv.clear();
    num_of_rows = 0;
    const double faktor = disqual_kennzahlen::gib_jahresfaktor(von, bis);
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    int64_t zaehler = 0;
    for (const SGruppe& g : gruppen) {
        if (ist_abgebrochen()) break;
        const bool niederspannung = g.schluessel.spgruppe == 0 || g.schluessel.spgruppe == 10;
        const SNetzsumme netz = summiere_netze(g.netze);
        const int zeilen = gebiete ? 9 : 3;
        for (int i = 0; i < zeilen; ++i) {
            if (ist_abgebrochen()) break;
            const size_t t = static_cast<size_t>(gebiete ? i / 3 : i);
            const SSchwelle& schwelle = kSchwellen[t];
            const int32_t gebiet = gebiete ? i % 3 : NG;
            CASchluessel k = g.schluessel;
            k.upar1 = schwelle.einstellung;
            if (gebiete) k.upar = gebiet;
            // Rows in the order of the thresholds (1, 3, 5 minutes; per
            // threshold the areas), with or without the SEQ column.
            k.seq = zaehler++;
            std::vector<QVariant> zelle(static_cast<size_t>(erg_col), QVariant(kOhneWert));
            if (g.summen.stoerungen > 0) {
                const SSchwellensumme& w = g.summen.schwelle[t];
                const SKennzahlen z = rechne(w, w.zeile[gebiete ? gebiet : 0], netz, faktor, niederspannung);
                for (int c = 0; c < spalten; ++c) zelle[static_cast<size_t>(c)] = wert_der_spalte(z, erg_typ[c]);
            }
            ergv.emplace(k, std::move(zelle));
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !ist_abgebrochen();
}
