// The kept stage sums of a fault: the inputs of the figures copied into one
// block, compared byte by byte; the stages' part only when the stage stand
// or the stage list differs from the one of the copy.
#include "zevav/model/vu_summenspeicher.h"

#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zonenbindung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vu_auswahl.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Fields in an order without padding: the blocks compare by memcmp.
struct SStufe {
    double scheinleistung;
    double mvamin;
    int64_t beginn;
    int64_t ende;
    uint32_t kunden;
    uint32_t stationen;
    int32_t vutyp;
    int32_t vdnrelevant;
};
static_assert(sizeof(SStufe) == 2 * sizeof(double) + 2 * sizeof(int64_t) + 4 * sizeof(int32_t),
              "SStufe without padding");

struct SKopf {
    uint64_t zone;
    int32_t dauerklasse;
    int32_t frei0;
    int32_t stufen;
    int32_t gruppiert;
    int32_t jahr;
    int32_t spgruppe;
    int32_t klasse_je_stufe;
    int32_t frei;
};
static_assert(sizeof(SKopf) == sizeof(uint64_t) + 8 * sizeof(int32_t), "SKopf without padding");

constexpr int STUFEN = 8;
// Selections 0 to 4 are kept side by side over the same inputs.
constexpr int AUSWAHLEN = 5;

struct SEingaben {
    SKopf kopf;
    SStufe stufen[STUFEN];

    std::size_t laenge() const
    {
        return offsetof(SEingaben, stufen) + static_cast<std::size_t>(kopf.stufen) * sizeof(SStufe);
    }
};

// The time's key, -1 for the empty time; false for parts without a key.
bool packe(const CZeitVDN& z, int64_t& wert)
{
    if (vu_auswahl::gib_zeitschluessel(z, wert)) return true;
    wert = -1;
    return (z.gib_jahr() | z.gib_monat() | z.gib_tag() | z.gib_stunde() | z.gib_minute() | z.gib_sekunde() |
            z.gib_millisek()) == 0;
}

// The inputs every figure reads, in the case kept: no Austrian capture
// scheme, a selection 0 to 4 (7 to 9 read weights and the network's
// industry flag), at most STUFEN stages, all of this fault. Beyond the stages: the grouping,
// the year and the voltage group (the kind split), the duration-class
// setting and the zone of the time computations.
bool nimm_kopf(const CStoerung& st, int dauerklasse, SKopf& k)
{
    const std::vector<CVersorgungsstufen*>& stufen = st.gib_versorgungsstufen();
    if (stufen.size() > static_cast<std::size_t>(STUFEN) || st.ist_erfassungsmodus_2_oder_3()) return false;
    k.zone = gib_zonenstand();
    k.dauerklasse = dauerklasse;
    k.frei0 = 0;
    k.stufen = static_cast<int32_t>(stufen.size());
    k.gruppiert = static_cast<int32_t>(st.gib_vu_gruppiert_nach_stationen());
    k.jahr = static_cast<int32_t>(st.gib_jahr());
    k.spgruppe = static_cast<int32_t>(st.schluessel().spgruppe);
    k.klasse_je_stufe = vu_auswahl::ist_dauerklasse_je_stufe_im_lauf() ? 1 : 0;
    k.frei = 0;
    return true;
}

// The stages' part of the inputs, after nimm_kopf.
bool nimm_stufen(const CStoerung& st, SEingaben& e)
{
    const std::vector<CVersorgungsstufen*>& stufen = st.gib_versorgungsstufen();
    // The owners first: the stages' memory is fetched side by side.
    const CSt_base* eigen = &st;
    for (const CVersorgungsstufen* vu : stufen)
        if (!vu || vu->gib_eigentuemer() != eigen) return false;
    for (std::size_t i = 0; i < stufen.size(); ++i) {
        const CVersorgungsstufen* vu = stufen[i];
        SStufe& s = e.stufen[i];
        if (!packe(vu->gib_beginn_direkt(), s.beginn) || !packe(vu->gib_ende_direkt(), s.ende)) return false;
        s.scheinleistung = vu->gib_unterbr_scheinleistung_direkt();
        s.mvamin = vu->gib_ausgef_mvamin_direkt();
        s.kunden = vu->gib_anz_unterbr_kunden_direkt();
        s.stationen = vu->gib_anz_unterbr_stationen_direkt();
        s.vutyp = vu->gib_vutyp();
        s.vdnrelevant = vu->ist_vdnrelevant() ? 1 : 0;
    }
    return true;
}

// The mode rule where the kind split counts a third kind by it.
int32_t dritte_art(const CStoerung& st, int auswahl, bool nur_mittelspannung)
{
    return st.teilt_vu_nach_arten(auswahl, nur_mittelspannung) && st.gilt_modusregel(true) ? 1 : 0;
}

// The capture of the entered powers, on the first stage as taken in e (its
// values are the stage's while the inputs stay).
bool ist_mva(const CStoerung& st, const SEingaben& e)
{
    if (e.kopf.stufen == 0) return st.ist_mva_erfassung_bei(false, 0, 0.0);
    return st.ist_mva_erfassung_bei(true, e.stufen[0].stationen, e.stufen[0].scheinleistung);
}

// What a figure reads beyond the common inputs, as a number; -1 when it is
// not kept. The powers are the entered ones under MVA capture only (else
// estimated from the network record); the DSO evaluation takes duplicate
// stations out of the MVA.
int32_t gib_eigene_eingaben(const CStoerung& st, const SEingaben& e, int auswahl, CVuSummenspeicher::EWert wert)
{
    switch (wert) {
    case CVuSummenspeicher::SUMME:
        if (vu_auswahl::ist_dso_auswertung_im_lauf() || !ist_mva(st, e)) return -1;
        return dritte_art(st, auswahl, false);
    case CVuSummenspeicher::ANZAHL: return dritte_art(st, auswahl, true);
    case CVuSummenspeicher::STATIONEN: return dritte_art(st, auswahl, false);
    case CVuSummenspeicher::WERT: return ist_mva(st, e) ? 0 : -1;
    default: return 0;
    }
}

// All figures' own inputs at once, as gib_eigene_eingaben gives each.
void gib_alle_eigenen_eingaben(const CStoerung& st, const SEingaben& e, int auswahl, int32_t* eigene)
{
    const bool mva = ist_mva(st, e);
    const int32_t dritte = dritte_art(st, auswahl, false);
    eigene[CVuSummenspeicher::SUMME] = vu_auswahl::ist_dso_auswertung_im_lauf() || !mva ? -1 : dritte;
    eigene[CVuSummenspeicher::ANZAHL] = dritte_art(st, auswahl, true);
    eigene[CVuSummenspeicher::STATIONEN] = dritte;
    eigene[CVuSummenspeicher::WERT] = mva ? 0 : -1;
    eigene[CVuSummenspeicher::DAUER] = 0;
}

}  // namespace

// The figures of one selection: the read-only run in which its own inputs
// were taken (0: none), the figures kept or computed in that run, and the
// figures kept with the own inputs they were computed from.
struct SAuswahlwerte {
    uint64_t lauf = 0;
    unsigned im_lauf = 0;
    unsigned vorhanden = 0;
    double werte[CVuSummenspeicher::ANZAHL_WERTE];
    int32_t eigene_im_lauf[CVuSummenspeicher::ANZAHL_WERTE];
    int32_t eigene[CVuSummenspeicher::ANZAHL_WERTE];
};

struct CVuSummenspeicher::SEintrag {
    // The read-only run in which the inputs were last compared (0: none).
    uint64_t lauf = 0;
    int32_t dauerklasse = 0;
    SAuswahlwerte auswahlen[AUSWAHLEN];
    // The stages' stand and list when the inputs were taken (mit_stand):
    // while both stay, the stages' part of the inputs stays.
    uint64_t stufenstand = 0;
    bool mit_stand = false;
    std::size_t laenge = 0;
    const CVersorgungsstufen* stufen[STUFEN];
    SEingaben eingaben;
};

CVuSummenspeicher::CVuSummenspeicher() = default;

CVuSummenspeicher::CVuSummenspeicher(const CVuSummenspeicher&) {}

CVuSummenspeicher& CVuSummenspeicher::operator=(const CVuSummenspeicher&) { return *this; }

CVuSummenspeicher::~CVuSummenspeicher() = default;

double CVuSummenspeicher::gib(const CStoerung& st, int dauerklasse, int auswahl, EWert wert,
                              Berechnung berechne) const
{
    if (auswahl < 0 || auswahl >= AUSWAHLEN) return berechne(st, dauerklasse, auswahl);
    if (fbelegt.test_and_set(std::memory_order_acquire)) return berechne(st, dauerklasse, auswahl);
    const struct SFreigabe {
        std::atomic_flag& belegt;
        ~SFreigabe() { belegt.clear(std::memory_order_release); }
    } freigabe{fbelegt};
    const unsigned bit = 1u << wert;
    const std::size_t nr = static_cast<std::size_t>(auswahl);
    // Inside a read-only run the inputs compared once stay as they were.
    const uint64_t lauf = vu_auswahl::gib_leselauf();
    bool verglichen = false;
    if (lauf != 0 && feintrag) {
        const SEintrag& t = *feintrag;
        if (t.lauf == lauf && t.dauerklasse == dauerklasse) {
            const SAuswahlwerte& a = t.auswahlen[nr];
            if (a.lauf == lauf && (a.im_lauf & bit)) return a.werte[wert];
            verglichen = true;
        }
    }
    if (!verglichen) {
        // Read before the stages: a change after it shows next time.
        const uint64_t stand = vu_auswahl::gib_stufenstand();
        SEingaben e;
        if (!nimm_kopf(st, dauerklasse, e.kopf)) return berechne(st, dauerklasse, auswahl);
        const std::vector<CVersorgungsstufen*>& stufen = st.gib_versorgungsstufen();
        const std::size_t laenge = e.laenge();
        const std::size_t zeiger = stufen.size() * sizeof(CVersorgungsstufen*);
        const bool stufen_wie_vorher =
            feintrag && feintrag->mit_stand && feintrag->stufenstand == stand && feintrag->laenge == laenge &&
            std::memcmp(&feintrag->eingaben.kopf, &e.kopf, sizeof(SKopf)) == 0 &&
            (zeiger == 0 || std::memcmp(feintrag->stufen, stufen.data(), zeiger) == 0);
        if (!stufen_wie_vorher) {
            if (!nimm_stufen(st, e)) return berechne(st, dauerklasse, auswahl);
            if (!feintrag) feintrag = std::make_unique<SEintrag>();
            SEintrag& t = *feintrag;
            if (t.laenge != laenge || std::memcmp(&t.eingaben, &e, laenge) != 0) {
                t.laenge = 0;
                t.lauf = 0;
                for (SAuswahlwerte& a : t.auswahlen) {
                    a.lauf = 0;
                    a.im_lauf = 0;
                    a.vorhanden = 0;
                }
                std::memcpy(&t.eingaben, &e, laenge);
                t.laenge = laenge;
                t.dauerklasse = dauerklasse;
            }
            t.mit_stand = true;
            t.stufenstand = stand;
            if (zeiger != 0) std::memcpy(t.stufen, stufen.data(), zeiger);
        }
        if (lauf != 0) feintrag->lauf = lauf;
    }
    SEintrag& t = *feintrag;
    SAuswahlwerte& a = t.auswahlen[nr];
    if (lauf != 0 && a.lauf != lauf) {
        a.lauf = lauf;
        a.im_lauf = 0;
        gib_alle_eigenen_eingaben(st, t.eingaben, auswahl, a.eigene_im_lauf);
    }
    const int32_t eigene = lauf != 0 ? a.eigene_im_lauf[wert] : gib_eigene_eingaben(st, t.eingaben, auswahl, wert);
    if (eigene < 0) return berechne(st, dauerklasse, auswahl);
    if (!(a.vorhanden & bit) || a.eigene[wert] != eigene) {
        a.vorhanden &= ~bit;
        a.im_lauf &= ~bit;
        a.werte[wert] = berechne(st, dauerklasse, auswahl);
        a.eigene[wert] = eigene;
        a.vorhanden |= bit;
    }
    if (lauf != 0) a.im_lauf |= bit;
    return a.werte[wert];
}
