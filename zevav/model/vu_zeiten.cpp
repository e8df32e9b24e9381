// Stage selection of a fault and the interruption times built on it: pause
// map, begin, net end and net durations.
#include "foundation/widgets/zonenbindung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vu_auswahl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace vu_auswahl {

// Shifts the type by one so that 0 stays free for "all kinds" in passt_art: type 0 is kind 1, type
// 1 is kind 2, type 2 is kind 3. Type 4 keeps its number.
int gib_art(const CVu_base& vu)
{
    const int32_t typ = vu.gib_vutyp();
    return typ == 4 ? 4 : typ + 1;
}

bool passt_art(int art, int auswahl, bool mit_art_4)
{
    // 1 to 4 ask for exactly that kind. 7, 8 and 9 share one group, kinds 1 and 2, joined by kind
    // 4 only when the caller allows it. Other values select nothing.
    switch (auswahl) {
    case 0: return true;
    case 1:
    case 2:
    case 3:
    case 4: return art == auswahl;
    case 7:
    case 8:
    case 9: return art == 1 || art == 2 || (mit_art_4 && art == 4);
    default: return false;
    }
}

bool zeiten_gueltig(const CVu_base& vu)
{
    return !vu.gib_beginn_direkt().ist_ungueltig() && !vu.gib_ende_direkt().ist_ungueltig();
}

bool ist_ausgewaehlt(const CVu_base& vu, int dauerklasse, int auswahl, bool mit_art_4)
{
    // The check lives for this one stage only. Loops should use the overload below and pass the
    // same check for all stages.
    CDauerpruefung dauer(dauerklasse);
    return ist_ausgewaehlt(vu, dauer, auswahl, mit_art_4);
}

bool ist_ausgewaehlt(const CVu_base& vu, CDauerpruefung& dauer, int auswahl, bool mit_art_4)
{
    // The kind first: it is the cheap test. ist_relevant holds only for
    // valid times.
    return vu.ist_vdnrelevant() && passt_art(gib_art(vu), auswahl, mit_art_4) && dauer.ist_relevant(vu);
}

unsigned sekunden_oder_ng(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    // Unusable times give NG rather than 0, so a caller can tell "no duration" from a span of zero
    // length.
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn) return NG;
    const int32_t d = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    return d < 0 || d == static_cast<int32_t>(NG) ? NG : static_cast<unsigned>(d);
}

void fruehester_beginn(const Stufenauswahl& s, CZeitVDN& beginn)
{
    // A valid time passed in takes part in the comparison, and an empty selection leaves it
    // unchanged. Callers that want the stages alone pass a fresh time.
    for (const CVu_base* vu : s)
        if (beginn.ist_ungueltig() || vu->gib_beginn_direkt() < beginn) beginn = vu->gib_beginn_direkt();
}

void spaetestes_ende(const Stufenauswahl& s, CZeitVDN& ende)
{
    for (const CVu_base* vu : s)
        if (ende.ist_ungueltig() || ende < vu->gib_ende_direkt()) ende = vu->gib_ende_direkt();
}

namespace {

// Every stage against every other: without allocations, for few stages.
Pausen pausen_paarweise(const Stufenauswahl& s)
{
    Pausen pausen;
    for (size_t i = 0; i < s.size(); ++i) {
        // The end e opens a pause if no other stage covers it; the pause lasts until the next
        // begin after e. With 10:00 to 10:10, 10:05 to 10:20 and 10:30 to 10:40 only 10:20
        // qualifies and is paired with 10:30.
        const CZeitVDN& e = s[i]->gib_ende_direkt();
        CZeitVDN kandidat;
        bool offen = false;
        for (size_t j = 0; j < s.size(); ++j) {
            if (j == i) continue;
            const CZeitVDN& bj = s[j]->gib_beginn_direkt();
            const CZeitVDN& ej = s[j]->gib_ende_direkt();
            // A stage that begins exactly at e and runs longer also covers it, so stages that
            // follow each other without a gap give no pause.
            if (!(e < bj) && e < ej) {
                offen = false;
                break;
            }
            // Of stages ending together only the last in list order opens a pause.
            if (ej == e && j > i) {
                offen = false;
                break;
            }
            if (e < bj && (!offen || bj < kandidat)) {
                kandidat = bj;
                offen = true;
            }
        }
        if (offen) pausen[e] = kandidat;
    }
    return pausen;
}

// Up to this many stages the pairs are cheaper than the sort.
constexpr size_t PAARWEISE_BIS = 16;

}  // namespace

Pausen gib_pausen(const Stufenauswahl& s)
{
    // Both ways, and the version for SWenigeStufen, have to give the same pauses. A change to the
    // rule belongs in all of them.
    if (s.size() <= PAARWEISE_BIS) return pausen_paarweise(s);
    // The stages by begin, and the latest end of each leading run of them.
    std::vector<size_t> nach_beginn(s.size());
    std::iota(nach_beginn.begin(), nach_beginn.end(), size_t{0});
    std::stable_sort(nach_beginn.begin(), nach_beginn.end(),
                     [&s](size_t a, size_t b) { return s[a]->gib_beginn_direkt() < s[b]->gib_beginn_direkt(); });
    std::vector<CZeitVDN> beginne;
    std::vector<CZeitVDN> spaetestes_ende_bis;
    beginne.reserve(s.size());
    spaetestes_ende_bis.reserve(s.size());
    for (size_t i : nach_beginn) {
        beginne.push_back(s[i]->gib_beginn_direkt());
        const CZeitVDN& ende = s[i]->gib_ende_direkt();
        // A running maximum: the ends 10:10, 10:40, 10:20 become 10:10, 10:40, 10:40. A single
        // look then tells whether one of the first stages runs beyond a given time.
        spaetestes_ende_bis.push_back(spaetestes_ende_bis.empty() || spaetestes_ende_bis.back() < ende
                                          ? ende
                                          : spaetestes_ende_bis.back());
    }
    // Of stages ending together only the last in list order opens a pause.
    std::map<CZeitVDN, size_t> letzte_mit_ende;
    // Later stages overwrite earlier ones with the same end, which leaves the last index.
    for (size_t i = 0; i < s.size(); ++i) letzte_mit_ende[s[i]->gib_ende_direkt()] = i;

    Pausen pausen;
    for (size_t i = 0; i < s.size(); ++i) {
        const CZeitVDN& e = s[i]->gib_ende_direkt();
        if (letzte_mit_ende[e] != i) continue;
        // Stages begun by e; one of them still running closes no gap.
        size_t naechste = static_cast<size_t>(std::upper_bound(beginne.begin(), beginne.end(), e) - beginne.begin());
        // The stages before naechste are those begun at or before e. Stage i may be among them but
        // does not disturb the test, since its own end is not after e.
        if (naechste > 0 && e < spaetestes_ende_bis[naechste - 1]) continue;
        // The first begin after e of another stage.
        if (naechste < s.size() && nach_beginn[naechste] == i) ++naechste;
        if (naechste < s.size()) pausen[e] = beginne[naechste];
    }
    return pausen;
}

// False means too many stages or a time without a key. w is then only partly filled and must not
// be used; the caller has to take the general way. True with n = 0 means that nothing was
// selected.
bool waehle_wenige(const std::vector<CVersorgungsstufen*>& stufen, CDauerpruefung& dauer, int auswahl,
                   bool mit_art_4, SWenigeStufen& w)
{
    w.n = 0;
    for (const CVersorgungsstufen* vu : stufen) {
        if (!vu || !ist_ausgewaehlt(*vu, dauer, auswahl, mit_art_4)) continue;
        // The test for a full array comes first, because the two calls after it already write to
        // slot w.n.
        if (w.n == static_cast<int>(WENIGE_STUFEN) || !gib_zeitschluessel(vu->gib_beginn_direkt(), w.beginn[w.n]) ||
            !gib_zeitschluessel(vu->gib_ende_direkt(), w.ende[w.n]))
            return false;
        w.s[w.n++] = vu;
    }
    return true;
}

void gib_pausen(const SWenigeStufen& w, SWenigePausen& pausen)
{
    // As pausen_paarweise, on the keys.
    pausen.n = 0;
    for (int i = 0; i < w.n; ++i) {
        const int64_t e = w.ende[i];
        // Takes the place of the flag and the time in pausen_paarweise: -1 means that no pause is
        // open.
        int kandidat = -1;
        for (int j = 0; j < w.n; ++j) {
            if (j == i) continue;
            const int64_t bj = w.beginn[j];
            const int64_t ej = w.ende[j];
            if (!(e < bj) && e < ej) {
                kandidat = -1;
                break;
            }
            if (ej == e && j > i) {
                kandidat = -1;
                break;
            }
            if (e < bj && (kandidat < 0 || bj < w.beginn[kandidat])) kandidat = j;
        }
        // Each stage adds at most one pause. The entries point to times inside the stages, so they
        // hold only while those stages exist and stay unchanged.
        if (kandidat >= 0)
            pausen.p[pausen.n++] = {&w.s[i]->gib_ende_direkt(), &w.s[kandidat]->gib_beginn_direkt(),
                                    w.beginn[kandidat]};
    }
}

int64_t pausen_sekunden(const Pausen& pausen)
{
    int64_t summe = 0;
    for (const auto& p : pausen) {
        const int32_t d = CZeitVDN::gib_differenz_sekunden(p.second, p.first);
        // Differences that are not positive or not available are left out, so a pause can never
        // lengthen the net duration.
        if (d > 0 && d != static_cast<int32_t>(NG)) summe += d;
    }
    return summe;
}

CZeitVDN netto(CZeitVDN ende, const Pausen& pausen)
{
    // The result is a calculated time, not one at which supply returned: an end of 10:40 with a
    // pause of 600 s becomes 10:30. Measured from the begin it gives the net duration. An invalid
    // end stays invalid.
    if (!ende.ist_ungueltig()) ende.addiere_sekunden(-static_cast<int>(pausen_sekunden(pausen)));
    return ende;
}

CStufenplaetze::CStufenplaetze(const CStoerung& st)
{
    // The sorted order is required, because each stage is compared only with the last one that
    // received a number; stages with equal times must be neighbours.
    const std::vector<CVersorgungsstufen*> sortiert = st.gib_versorgungsstufen_sortiert();
    fleer = sortiert.empty();
    fplaetze.reserve(sortiert.size());
    int nummer = 0;
    const CVersorgungsstufen* gezaehlt = nullptr;
    for (size_t i = 0; i < sortiert.size(); ++i) {
        const CVersorgungsstufen* v = sortiert[i];
        const bool wie_gezaehlt = gezaehlt && v->gib_beginn_direkt() == gezaehlt->gib_beginn_direkt() &&
                                  v->gib_ende_direkt() == gezaehlt->gib_ende_direkt();
        if (!wie_gezaehlt) gezaehlt = v;
        // Each stage gets a position, but of stages with equal times only the first gets a number.
        // Three stages of which the first two have equal times get positions 1, 2, 3 and numbers
        // 1, 0, 2.
        const SPlatz platz{static_cast<unsigned>(i + 1), wie_gezaehlt ? 0 : ++nummer};
        // A stage listed twice keeps its first place and first number.
        const auto neu = fplaetze.emplace(v, platz);
        if (!neu.second && neu.first->second.nummer == 0) neu.first->second.nummer = platz.nummer;
    }
}

unsigned CStufenplaetze::gib_position(const CVu_base& v) const
{
    // A fault without stages is kept apart from a stage that is not in the list, which gives 0.
    if (fleer) return 0xFFFFFFFFu;
    const auto it = fplaetze.find(&v);
    return it == fplaetze.end() ? 0 : it->second.position;
}

int CStufenplaetze::gib_nummer(const CVu_base& v) const
{
    // The search goes by address, so a copy of a stage is not found. 0 can also mean that an
    // earlier stage has the same times.
    const auto it = fplaetze.find(&v);
    return it == fplaetze.end() ? 0 : it->second.nummer;
}

}  // namespace vu_auswahl

using namespace vu_auswahl;

namespace {

Stufenauswahl ausgewaehlte(const CStoerung::Stufenliste& stufen, int dauerklasse, int auswahl, bool mit_art_4)
{
    Stufenauswahl s;
    // One check for the whole list, so the fault's span is judged once. The selection keeps the
    // list order, on which the rule for stages ending together depends.
    CDauerpruefung dauer(dauerklasse);
    for (const CVersorgungsstufen* vu : stufen)
        if (vu && ist_ausgewaehlt(*vu, dauer, auswahl, mit_art_4)) s.push_back(vu);
    return s;
}

}  // namespace

CStoerung::Unterbrechungspausen CStoerung::gib_unterbrechungspausen(int dauerklasse, int auswahl) const
{
    return gib_pausen(ausgewaehlte(fversorgungsstufen, dauerklasse, auswahl, false));
}

CZeitVDN CStoerung::gib_vu_beginn(int dauerklasse, int auswahl) const
{
    CZeitVDN beginn;
    fruehester_beginn(ausgewaehlte(fversorgungsstufen, dauerklasse, auswahl, false), beginn);
    return beginn;
}

CZeitVDN CStoerung::gib_vu_ende_netto(int dauerklasse, int auswahl) const
{
    // Selected once and used for both the end and the pauses, so that they come from the same
    // stages.
    const Stufenauswahl s = ausgewaehlte(fversorgungsstufen, dauerklasse, auswahl, false);
    CZeitVDN ende;
    spaetestes_ende(s, ende);
    return netto(ende, gib_pausen(s));
}

CZeitVDN CStoerung::gib_vu_ende(int dauerklasse, int auswahl) const
{
    CZeitVDN ende;
    spaetestes_ende(ausgewaehlte(fversorgungsstufen, dauerklasse, auswahl, false), ende);
    return ende;
}

unsigned vu_auswahl::gib_netto_dauer(const CStoerung& st, int dauerklasse, int auswahl)
{
    // A selection without weight in this fault has no duration, which is reported as NG before any
    // stage is looked at.
    if (st.gib_gewichtung(auswahl) == 0.0) return NG;
    const CZonenbindung zone;
    const CStoerung::Stufenliste& stufen = st.gib_versorgungsstufen();
    CDauerpruefung dauer(dauerklasse);
    SWenigeStufen w;
    // The quick way for few stages works on integer keys in fixed arrays. It has to give the same
    // result as the general way below.
    if (waehle_wenige(stufen, dauer, auswahl, false, w)) {
        if (w.n == 0) return NG;
        int erste = 0;
        int letzte = 0;
        for (int i = 1; i < w.n; ++i) {
            // Earliest begin and latest end are sought separately and may belong to different
            // stages.
            if (w.beginn[i] < w.beginn[erste]) erste = i;
            if (w.ende[letzte] < w.ende[i]) letzte = i;
        }
        SWenigePausen pausen;
        gib_pausen(w, pausen);
        int64_t pause = 0;
        for (int i = 0; i < pausen.n; ++i) {
            const int32_t d = CZeitVDN::gib_differenz_sekunden(*pausen.p[i].naechster_beginn, *pausen.p[i].ende);
            // The same filter as in pausen_sekunden; the two have to stay alike.
            if (d > 0 && d != static_cast<int32_t>(NG)) pause += d;
        }
        CZeitVDN netto_ende = w.s[letzte]->gib_ende_direkt();
        netto_ende.addiere_sekunden(-static_cast<int>(pause));
        // 10:00 to 10:20 and 10:30 to 10:40: the pause of 600 s moves the end to 10:30, which
        // leaves 1800 s.
        return sekunden_oder_ng(w.s[erste]->gib_beginn_direkt(), netto_ende);
    }
    // Selects again from the full list, because waehle_wenige may have stopped halfway.
    const Stufenauswahl s = ausgewaehlte(stufen, dauerklasse, auswahl, false);
    CZeitVDN beginn;
    CZeitVDN ende;
    fruehester_beginn(s, beginn);
    spaetestes_ende(s, ende);
    return sekunden_oder_ng(beginn, netto(ende, gib_pausen(s)));
}

unsigned CStoerung::gib_vu_gesamtdauer_liste(const Stufenliste& stufen, int dauerklasse, int auswahl) const
{
    if (gib_gewichtung(auswahl) == 0.0) return NG;
    const Stufenauswahl s = ausgewaehlte(stufen, dauerklasse, auswahl, true);
    CZeitVDN beginn;
    CZeitVDN ende;
    fruehester_beginn(s, beginn);
    spaetestes_ende(s, ende);
    // Begin and end come from the list passed in, but the pauses come from the fault's own stages
    // and without kind 4 in the groups 7 to 9. gib_unterbrechungsdauer takes its pauses from the
    // passed list instead, so the two are not interchangeable.
    return sekunden_oder_ng(beginn, netto(ende, gib_unterbrechungspausen(dauerklasse, auswahl)));
}

unsigned CStoerung::gib_unterbrechungsdauer(const Stufenliste& stufen, int dauerklasse, int auswahl) const
{
    if (gib_gewichtung(auswahl) == 0.0) return NG;
    const Stufenauswahl s = ausgewaehlte(stufen, dauerklasse, auswahl, true);
    CZeitVDN beginn;
    CZeitVDN ende;
    fruehester_beginn(s, beginn);
    spaetestes_ende(s, ende);
    return sekunden_oder_ng(beginn, netto(ende, gib_pausen(s)));
}

unsigned CStoerung::gib_dauer_vutyp_2(int dauerklasse) const
{
    Stufenauswahl s;
    CDauerpruefung dauer(dauerklasse);
    for (const CVersorgungsstufen* vu : fversorgungsstufen)
        if (vu && vu->gib_vutyp() == 2 && vu->ist_vdnrelevant() && dauer.ist_relevant(*vu) && zeiten_gueltig(*vu))
            s.push_back(vu);
    CZeitVDN beginn;
    CZeitVDN ende;
    fruehester_beginn(s, beginn);
    spaetestes_ende(s, ende);
    // The gross span: pauses between the stages are not deducted.
    return sekunden_oder_ng(beginn, ende);
}

CZeitVDN CStoerung::gib_letztes_vu_ende() const
{
    Stufenauswahl s;
    // Neither relevance nor duration class matters here; both times being valid is enough.
    for (const CVersorgungsstufen* vu : fversorgungsstufen)
        if (vu && zeiten_gueltig(*vu)) s.push_back(vu);
    CZeitVDN ende;
    spaetestes_ende(s, ende);
    return ende;
}

// The begin comes from the relevant stages longer than one second, the end from all stages with
// valid times. Pauses stay included.
unsigned CStoerung::gib_gesamtspanne() const { return sekunden_oder_ng(gib_vu_beginn(0, 0), gib_letztes_vu_ende()); }

bool CStoerung::ist_vu_ueber_3_minuten() const
{
    if (!fvdnrelevant) return false;
    const unsigned dauer = gib_vu_gesamtdauer(0, 0);
    // NG has to be caught first or it would pass as a very long duration. Rounding to whole
    // minutes moves the limit: 209 s gives 3 and fails, 210 s gives 4 and passes.
    const long minuten = dauer == NG ? 0 : std::lround(dauer / 60.0);
    if (minuten <= 3) return false;
    // The duration alone is not enough; at least one relevant stage of type 0 or 1 must be
    // present.
    for (const CVersorgungsstufen* vu : fversorgungsstufen)
        if (vu && vu->ist_vdnrelevant() && (vu->gib_vutyp() == 0 || vu->gib_vutyp() == 1)) return true;
    return false;
}

bool CStoerung::hat_vutyp_1() const
{
    // Relevance and times are not asked, so a single stage of this type suffices.
    for (const CVersorgungsstufen* vu : fversorgungsstufen)
        if (vu && vu->gib_vutyp() == 1) return true;
    return false;
}

bool CStoerung::hat_vdnrelevante_vu(const Stufenliste& stufen) const
{
    // Looks at the list passed in, which need not be the fault's own. An empty list gives false.
    for (const CVersorgungsstufen* vu : stufen)
        if (vu && vu->ist_vdnrelevant()) return true;
    return false;
}
