// Sums of stage quantities of a fault: the weight of a selection, the sum
// engine with its interruption periods, the splits by stage kind, the
// minute sums and the network-charge loss.
#include "foundation/widgets/zonenbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdnnetzwerte.h"
#include "zevav/model/vu_auswahl.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace vu_auswahl;

namespace {

using Stufenliste = CStoerung::Stufenliste;
using Wert = double (*)(const CVersorgungsstufen&);

// Carries the integer mark for a missing value over to the double mark. 99999999 is exact in a
// double, so the later comparisons with NGD are reliable. The second overload does the same for
// signed counts.
double zahl(uint32_t wert) { return wert == NG ? NGD : static_cast<double>(wert); }
double zahl(int32_t wert) { return wert == static_cast<int32_t>(NG) ? NGD : static_cast<double>(wert); }

// The quantity numbers used by the sums: 0 to 4 name single quantities, 5 to 12 the customer
// classes 0 to 7, so 7 reads class 2. An unknown number yields the mark for a missing value.
double mengenwert(int menge, const CVersorgungsstufen& vu)
{
    switch (menge) {
    case 0: return vu.gib_unterbr_wirkleistung_direkt();
    case 1: return vu.gib_unterbr_scheinleistung();
    case 2: return zahl(vu.gib_anz_unterbr_kunden_geregelt());
    case 3: return zahl(vu.gib_anz_unterbr_stationen_direkt());
    case 4: return vu.gib_energie();
    default:
        if (menge >= 5 && menge <= 12) return zahl(vu.gib_kundenklasse(menge - 5));
        return NGD;
    }
}

// The sum starts as NGD, meaning that no value has been seen, and the first real value replaces
// the mark. From NGD, the values 5, NGD and 3 give 5, 5 and 8. A real 0 turns the sum into 0,
// which keeps it distinct from no value.
void addiere(double& summe, double wert)
{
    if (wert == NGD) return;
    summe = summe == NGD ? wert : summe + wert;
}

bool ist_auswahl_789(int auswahl) { return auswahl == 7 || auswahl == 8 || auswahl == 9; }

// KEIN_GEBIET switches the filter off; otherwise only stages with exactly this area pass.
bool passt_gebiet(const CVersorgungsstufen& vu, unsigned gebiet)
{
    return gebiet == CStoerung::KEIN_GEBIET || vu.gib_area() == static_cast<int32_t>(gebiet);
}

// In capture modes OA and OB a stage of fvutyp 1 under selection 0 counts
// only when the network's stage-count check sets both flags; a fault
// without a network record takes it.
bool passt_netz(const CStoerung& st, const CVu_base& vu, int auswahl)
{
    if (!st.ist_erfassungsmodus_2_oder_3() || auswahl != 0 || vu.gib_vutyp() != 1) return true;
    const std::shared_ptr<CGGDatensatz> netz = st.gib_ggdatensatz();
    if (!netz) return true;
    const std::pair<bool, bool> flags = netz->zaehle_unterlagerte_trafos();
    return flags.first && flags.second;
}

// An empty list stands for the fault's own stages. A caller whose filter leaves nothing must not
// pass the empty result on, or it gets the sum of the whole fault. The result is a reference, so
// the list passed in has to outlive its use.
const Stufenliste& liste_oder_eigene(const Stufenliste& stufen, const CStoerung& st)
{
    return stufen.empty() ? st.gib_versorgungsstufen() : stufen;
}

// Takes a stage out of the VDN statistics for the life of the object and
// puts it back on every way out.
class CStationsdoppel {
public:
    CStationsdoppel() = default;
    CStationsdoppel(const CStationsdoppel&) = delete;
    CStationsdoppel& operator=(const CStationsdoppel&) = delete;
    ~CStationsdoppel()
    {
        // Only stages that were relevant before are in the list, so setting true restores exactly
        // their former state.
        for (CVersorgungsstufen* vu : fstufen) vu->setze_vdnrelevant(true);
    }
    // The first relevant stage with a given station text and identifier stays in, and later ones
    // with the same pair are taken out, so the list order decides which one counts. Stages with
    // both texts empty are not compared. The flag is changed on the stage itself: everything that
    // reads it while this object lives sees the reduced set.
    void nimm_aus(const Stufenliste& stufen)
    {
        QSet<QString> gesehen;
        for (CVersorgungsstufen* vu : stufen) {
            if (!vu || !vu->ist_vdnrelevant()) continue;
            const QString schluessel = QString(vu->gib_sttext()) + QString(vu->gib_stkennung());
            if (schluessel.isEmpty()) continue;
            if (gesehen.contains(schluessel)) {
                vu->setze_vdnrelevant(false);
                fstufen.push_back(vu);
            } else {
                gesehen.insert(schluessel);
            }
        }
    }

    // Lets summenwert decide whether the caller's duration check still fits the stages.
    bool ist_leer() const { return fstufen.empty(); }

private:
    Stufenliste fstufen;
};

// The interruption periods: from the first begin and from every end of a
// pause, in time order, each with the largest value of the stages begun in
// it; summed in time order. Few periods on the keys of their times.
class CWenigePerioden {
public:
    // Keeps the period starts ascending and drops a start that is already there.
    void fuege_ein(int64_t von)
    {
        int k = 0;
        while (k < fn && fvon[k] < von) ++k;
        if (k < fn && fvon[k] == von) return;
        // Only the starts move, not the highest values. All periods therefore have to be inserted
        // before the first nimm_hoechsten, or values would end up in the wrong period.
        for (int m = fn; m > k; --m) fvon[m] = fvon[m - 1];
        fvon[k] = von;
        ++fn;
    }
    // The period a stage begun at beginn falls in: the last one from before
    // it, else the first.
    void nimm_hoechsten(int64_t beginn, double wert)
    {
        // With periods from 100 and 200, a begin of 150 goes to the first, 200 to the second, and
        // 50 also to the first because the search stops at index 0. At least one period must
        // exist, otherwise the index would be -1.
        int k = fn - 1;
        while (k > 0 && beginn < fvon[k]) --k;
        fhoechst[k] = std::max(fhoechst[k], wert);
    }
    // A period in which no stage begins stays at 0 and does not change the sum; one whose highest
    // value is the mark NGD is left out.
    double summe() const
    {
        double ergebnis = 0.0;
        for (int k = 0; k < fn; ++k)
            if (fhoechst[k] != NGD) ergebnis += fhoechst[k];
        return ergebnis;
    }

private:
    // One place more than there can be few pauses, for the period from the first begin. fuege_ein
    // does not test the size, so callers have to stay within it.
    int64_t fvon[vu_auswahl::WENIGE_STUFEN + 1];
    double fhoechst[vu_auswahl::WENIGE_STUFEN + 1] = {};
    int fn = 0;
};

// Does the same as CWenigePerioden on the times themselves, for any number of periods and for
// times without a key.
class CVielePerioden {
public:
    void fuege_ein(const CZeitVDN& von) { fperioden.emplace(von, 0.0); }
    void nimm_hoechsten(const CZeitVDN& beginn, double wert)
    {
        // upper_bound finds the first period starting after beginn, so the one before it contains
        // the begin. If there is none before it, the first period is taken. The map must not be
        // empty, which periodensumme ensures by inserting the first begin.
        auto it = fperioden.upper_bound(beginn);
        if (it != fperioden.begin()) --it;
        it->second = std::max(it->second, wert);
    }
    double summe() const
    {
        double ergebnis = 0.0;
        for (const auto& p : fperioden)
            if (p.second != NGD) ergebnis += p.second;
        return ergebnis;
    }

private:
    std::map<CZeitVDN, double> fperioden;
};

// The pause map, or the few pauses.
struct SPausenbeginne {
    // The callers set exactly one of the two pointers. Neither is owned, so what it points to has
    // to live until the sum is done. periodensumme uses wenige wherever karte is null.
    const CStoerung::Unterbrechungspausen* karte = nullptr;
    const SWenigePausen* wenige = nullptr;
};

// The stages selected from a list: few in an array with their keys, else
// (more, or a time without key) in a vector.
struct SGewaehlte {
    // While sind_wenige is true, viele is empty and the array is valid; after the switch, viele
    // alone holds the whole selection and the array is no longer read.
    SWenigeStufen wenige;
    std::vector<const CVersorgungsstufen*> viele;
    bool sind_wenige = true;

    template <class Passt>
    void waehle(const Stufenliste& stufen, Passt passt)
    {
        for (const CVersorgungsstufen* vu : stufen) {
            if (!vu || !passt(*vu)) continue;
            if (sind_wenige) {
                const int n = wenige.n;
                // The count is tested first, so the key arrays are never indexed past their end.
                // The keys are written into the free place n, which becomes part of the selection
                // only when wenige.n is raised; a time without a key leaves nothing behind.
                if (n < static_cast<int>(WENIGE_STUFEN) &&
                    gib_zeitschluessel(vu->gib_beginn_direkt(), wenige.beginn[n]) &&
                    gib_zeitschluessel(vu->gib_ende_direkt(), wenige.ende[n])) {
                    wenige.s[wenige.n++] = vu;
                    continue;
                }
                // Moves the stages taken so far ahead of the current one, which preserves the list
                // order: a 17th match follows the 16 before it. The downcast holds because only
                // CVersorgungsstufen were put into the array here. The switch is made at most
                // once.
                for (int i = 0; i < n; ++i) viele.push_back(static_cast<const CVersorgungsstufen*>(wenige.s[i]));
                sind_wenige = false;
            }
            viele.push_back(vu);
        }
    }
    bool ist_leer() const { return sind_wenige ? wenige.n == 0 : viele.empty(); }
};

// Needs at least one selected stage, since the earliest begin is taken from the first. Stages of 5
// at 10:00 and 8 at 10:20, then a pause and 4 at 12:00, give 17 when grouped. Otherwise the
// highest values of the two periods count, 8 + 4 = 12.
double periodensumme(const SGewaehlte& s, const SPausenbeginne& pausen, int menge, bool gruppiert)
{
    double summe = NGD;
    double ergebnis = 0.0;
    // The fast way works on keys throughout, so both the stages and the pauses must be in their
    // small form.
    if (s.sind_wenige && pausen.wenige) {
        const SWenigeStufen& w = s.wenige;
        int64_t beginn = w.beginn[0];
        for (int i = 1; i < w.n; ++i) beginn = std::min(beginn, w.beginn[i]);
        CWenigePerioden perioden;
        perioden.fuege_ein(beginn);
        // Each pause ends where the next stage begins, and that begin opens a new period. The
        // pauses may come from a wider selection than the stages, so some periods can remain
        // without a stage and add 0.
        for (int i = 0; i < pausen.wenige->n; ++i) perioden.fuege_ein(pausen.wenige->p[i].naechster_schluessel);
        for (int i = 0; i < w.n; ++i) {
            const double v = mengenwert(menge, static_cast<const CVersorgungsstufen&>(*w.s[i]));
            addiere(summe, v);
            perioden.nimm_hoechsten(w.beginn[i], v);
        }
        ergebnis = perioden.summe();
    } else {
        // Also reached with few stages when the pauses are given as a map, hence the copy of the
        // array into the vector.
        std::vector<const CVersorgungsstufen*> alle = s.viele;
        if (s.sind_wenige)
            for (int i = 0; i < s.wenige.n; ++i) alle.push_back(static_cast<const CVersorgungsstufen*>(s.wenige.s[i]));
        CZeitVDN beginn = alle.front()->gib_beginn_direkt();
        for (const CVersorgungsstufen* vu : alle)
            if (vu->gib_beginn_direkt() < beginn) beginn = vu->gib_beginn_direkt();
        CVielePerioden perioden;
        perioden.fuege_ein(beginn);
        // The second time of a map entry is the end of the pause, the same value that the few
        // pauses keep in naechster_beginn.
        if (pausen.karte)
            for (const auto& p : *pausen.karte) perioden.fuege_ein(p.second);
        else
            for (int i = 0; i < pausen.wenige->n; ++i) perioden.fuege_ein(*pausen.wenige->p[i].naechster_beginn);
        for (const CVersorgungsstufen* vu : alle) {
            const double v = mengenwert(menge, *vu);
            addiere(summe, v);
            perioden.nimm_hoechsten(vu->gib_beginn_direkt(), v);
        }
        ergebnis = perioden.summe();
    }
    if (gruppiert) return summe;
    // Without grouping, a sum of 0 is reported as no value; the grouped sum above can be a real 0.
    return ergebnis == 0.0 ? NGD : ergebnis;
}

double runde_anzahl(double wert) { return wert == NGD ? NGD : std::trunc(wert + 0.1); }
// Translates the mark back to its integer form; other values lose their fraction.
unsigned als_anzahl(double wert) { return wert == NGD ? NG : static_cast<unsigned>(wert); }

// The engine once with the given selection, or once per stage kind 1, 2
// (and 3) summed with the pause map of the given selection.
double summenwert(const CStoerung& st, int menge, const SPausenbeginne& pausen, bool gruppiert,
                  CDauerpruefung& dauer_aussen, int dauerklasse, int auswahl, const Stufenliste& stufen,
                  unsigned gebiet);

// Determines the pauses once, then runs the engine either once for the selection or once per kind
// and adds the parts. The three flags at the end ask for whole numbers, for kind 3 under
// selections 7 to 9, and for a split at medium voltage only.
double nach_arten(const CStoerung& st, int menge, int dauerklasse, int auswahl, const Stufenliste& stufen,
                  unsigned gebiet, bool ganzzahlig, bool art_3_bei_789, bool nur_mittelspannung)
{
    const CZonenbindung zone;
    // The pause map of the selection: few pauses without the map.
    CDauerpruefung dauer(dauerklasse);
    SWenigeStufen wenige;
    SWenigePausen wenige_pausen;
    CStoerung::Unterbrechungspausen karte;
    SPausenbeginne pausen;
    // The pauses come from the fault's own stages even when a list is passed, so a partial list is
    // measured against the interruption periods of the whole fault. The map is built only if the
    // selection does not fit the small form. pausen merely points to the local results, which
    // therefore stay in this scope.
    if (waehle_wenige(st.gib_versorgungsstufen(), dauer, auswahl, false, wenige)) {
        gib_pausen(wenige, wenige_pausen);
        pausen.wenige = &wenige_pausen;
    } else {
        karte = st.gib_unterbrechungspausen(dauerklasse, auswahl);
        pausen.karte = &karte;
    }
    const bool gruppiert = st.ist_vu_gruppiert();
    if (!st.teilt_vu_nach_arten(auswahl, nur_mittelspannung)) {
        const double wert = summenwert(st, menge, pausen, gruppiert, dauer, dauerklasse, auswahl, stufen, gebiet);
        return ganzzahlig ? runde_anzahl(wert) : wert;
    }
    // Kind 3 joins only under the mode rule, and under selections 7 to 9 only if the caller asks
    // for it.
    const bool dritte = st.gilt_modusregel(true) && (art_3_bei_789 || !ist_auswahl_789(auswahl));
    double summe = 0.0;
    for (int art = 1; art <= (dritte ? 3 : 2); ++art) {
        double teil = summenwert(st, menge, pausen, gruppiert, dauer, dauerklasse, art, stufen, gebiet);
        // Each part is rounded before it is added, so 2.5 and 3.5 give 2 + 3 = 5 and not 6.
        if (ganzzahlig) teil = runde_anzahl(teil);
        if (teil != NGD) summe += teil;
    }
    // As in the period sum, a total of 0 means no value.
    return summe == 0.0 ? NGD : summe;
}

// The defaults check the network, ignore the area and leave kind 4 out of selections 7 to 9;
// callers change only what differs. The area counts only together with gebiet_filter.
struct SDirekt {
    bool gebiet_filter = false;
    unsigned gebiet = CStoerung::KEIN_GEBIET;
    bool netzpruefung = true;
    bool mit_art_4 = false;
};

// Adds up each matching stage without looking for the highest value per interruption period,
// unlike the engine above. The tests for relevance, duration, area, network and kind all have to
// pass. A fault of weight 0 yields no value, not 0.
double direkte_summe(const CStoerung& st, const Stufenliste& stufen, int dauerklasse, int auswahl, Wert wert,
                     const SDirekt& art)
{
    const double w = st.gib_gewichtung(auswahl);
    if (w == 0.0) return NGD;
    const CZonenbindung zone;
    double summe = NGD;
    CDauerpruefung dauer(dauerklasse);
    for (const CVersorgungsstufen* vu : liste_oder_eigene(stufen, st)) {
        if (!vu || !vu->ist_vdnrelevant() || !dauer.ist_relevant(*vu)) continue;
        if (art.gebiet_filter && !passt_gebiet(*vu, art.gebiet)) continue;
        if (art.netzpruefung && !passt_netz(st, *vu, auswahl)) continue;
        if (!passt_art(gib_art(*vu), auswahl, art.mit_art_4)) continue;
        addiere(summe, wert(*vu));
    }
    // gib_gewichtung returns only 0, 0.5 or 1, and 0 has already left the function, so 0.5 is the
    // only weight to apply. The mark must not be halved, or it would look like a quantity.
    if (summe != NGD && w == 0.5) summe *= 0.5;
    return summe;
}

// Applies no selection, duration class or relevance; only stages of fvutyp 1 are left out. Zero
// values are skipped, so a fault with nothing but zeros yields the mark for no value.
double einfache_summe(const CStoerung& st, const Stufenliste& stufen, Wert wert)
{
    double summe = NGD;
    for (const CVersorgungsstufen* vu : liste_oder_eigene(stufen, st)) {
        if (!vu || vu->gib_vutyp() == 1) continue;
        const double v = wert(*vu);
        if (v != 0.0) addiere(summe, v);
    }
    return summe;
}

// Plain functions with the signature of Wert, so that one summing loop serves them all. The counts
// pass through zahl because addiere recognises a missing value only in its double form.
double wirkleistung(const CVersorgungsstufen& vu) { return vu.gib_unterbr_wirkleistung_direkt(); }
double scheinleistung(const CVersorgungsstufen& vu) { return vu.gib_unterbr_scheinleistung(); }
double kunden(const CVersorgungsstufen& vu) { return zahl(vu.gib_anz_unterbr_kunden_geregelt()); }
double stationen(const CVersorgungsstufen& vu) { return zahl(vu.gib_anz_unterbr_stationen_direkt()); }
double mwmin(const CVersorgungsstufen& vu) { return vu.gib_ausgef_mwmin(); }
double mvamin(const CVersorgungsstufen& vu) { return vu.gib_ausgef_mvamin(); }
double kundenmin(const CVersorgungsstufen& vu) { return vu.gib_ausgef_kundenmin(); }
double stationenmin(const CVersorgungsstufen& vu) { return vu.gib_ausgef_stationenmin(); }
// The class is a template argument because a Wert receives only the stage; each class thus has a
// function address of its own for the table in gib_vu_kundengruppe_minuten.
template <int KLASSE>
double klassenmin(const CVersorgungsstufen& vu)
{
    return vu.gib_kundenklasse_min(KLASSE);
}

}  // namespace

// The sums rely on the results being just 0, 0.5 or 1. Force majeure is decided first: it gives 0,
// except in customer version 1 while fhg_verwendet is not set, where the fault counts fully. After
// that come the cause category and the repercussion code.
double CStoerung::gib_gewichtung(int auswahl) const
{
    if (auswahl != 8) return 1.0;
    if (ist_hoehere_gewalt()) return gib_kundenversion() == 1 && !fhg_verwendet ? 1.0 : 0.0;
    if (pruefe_anlass_kategorie()) return fanlass == 49 ? 0.0 : 0.5;
    return hat_rueckwirkungscode(gib_jahr() >= 2020) ? 0.0 : 1.0;
}

namespace {

// gib_vu_summenwert with the duration check of the caller's loop; a check
// of its own where doubles are taken out.
double summenwert(const CStoerung& st, int menge, const SPausenbeginne& pausen, bool gruppiert,
                  CDauerpruefung& dauer_aussen, int dauerklasse, int auswahl, const Stufenliste& stufen,
                  unsigned gebiet)
{
    const double w = st.gib_gewichtung(auswahl);
    if (w == 0.0) return NGD;
    CStationsdoppel doppel;
    // Only for the apparent power in a DSO evaluation. The doubles are sought among all stages of
    // the fault, not in the list passed in, and stay out until this function returns.
    if (menge == 1 && ist_dso_auswertung_im_lauf()) doppel.nimm_aus(st.gib_versorgungsstufen());
    if (ist_auswahl_789(auswahl)) {
        const std::shared_ptr<CGGDatensatz> netz = st.gib_ggdatensatz();
        // A network marked as an industrial network has no value under selections 7 to 9.
        if (netz && netz->gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ) == 1.0) return NGD;
    }

    // After the doubles are taken out: they count for no span.
    CDauerpruefung dauer_eigen(dauerklasse);
    // The caller's check may already remember a span that includes the doubles, so it is reused
    // only if none was taken out; otherwise a fresh one measures the span again.
    CDauerpruefung& dauer = doppel.ist_leer() ? dauer_aussen : dauer_eigen;
    SGewaehlte s;
    s.waehle(liste_oder_eigene(stufen, st), [&](const CVersorgungsstufen& vu) {
        return ist_ausgewaehlt(vu, dauer, auswahl, false) && passt_gebiet(vu, gebiet) && passt_netz(st, vu, auswahl);
    });
    // periodensumme reads the first stage without a test, so an empty selection has to end here.
    if (s.ist_leer()) return NGD;
    double ergebnis = periodensumme(s, pausen, menge, gruppiert);
    if (ergebnis != NGD && w == 0.5) ergebnis *= 0.5;
    return ergebnis;
}

}  // namespace

double CStoerung::gib_vu_summenwert(int menge, const Unterbrechungspausen& pausen, bool gruppiert, int dauerklasse,
                                    int auswahl, const Stufenliste& stufen, unsigned gebiet) const
{
    // The entry for callers with a pause map of their own. The map is only pointed to, for the
    // duration of the call, and no split by kind takes place.
    CDauerpruefung dauer(dauerklasse);
    SPausenbeginne beginne;
    beginne.karte = &pausen;
    return summenwert(*this, menge, beginne, gruppiert, dauer, dauerklasse, auswahl, stufen, gebiet);
}

double CStoerung::gib_vu_wirkleistung(int dauerklasse, int auswahl) const
{
    return nach_arten(*this, 0, dauerklasse, auswahl, {}, KEIN_GEBIET, false, false, false);
}

// Selections 1 to 4 already name a single kind, so there is nothing to split. The split also
// requires a year after 2005: a fault of 2005 is summed in one run, one of 2006 by kinds.
bool CStoerung::teilt_vu_nach_arten(int auswahl, bool nur_mittelspannung) const
{
    return !ist_vu_gruppiert() && (auswahl == 0 || ist_auswahl_789(auswahl)) && !ist_erfassungsmodus_2_oder_3() &&
           gib_jahr() > 2005 && (!nur_mittelspannung || ist_mittelspannung());
}

namespace {

// Apparent power, not rounded. It is the one quantity here for which kind 3 also counts under
// selections 7 to 9.
double vu_summe(const CStoerung& st, int dauerklasse, int auswahl, const Stufenliste& stufen)
{
    return nach_arten(st, 1, dauerklasse, auswahl, stufen, CStoerung::KEIN_GEBIET, false, true, false);
}
// Customers, as whole numbers, split by kind only for medium-voltage faults. The stations below
// are rounded too but split at other voltages as well.
double vu_anzahl(const CStoerung& st, int dauerklasse, int auswahl, const Stufenliste& stufen, unsigned gebiet)
{
    return nach_arten(st, 2, dauerklasse, auswahl, stufen, gebiet, true, false, true);
}
double vu_stationen(const CStoerung& st, int dauerklasse, int auswahl)
{
    return nach_arten(st, 3, dauerklasse, auswahl, {}, CStoerung::KEIN_GEBIET, true, false, false);
}
double vu_wert(const CStoerung& st, int dauerklasse, int auswahl, const Stufenliste& stufen)
{
    return direkte_summe(st, stufen, dauerklasse, auswahl, mvamin, SDirekt());
}

// Over the own stages, for the store.
double eigene_summe(const CStoerung& st, int dauerklasse, int auswahl)
{
    return vu_summe(st, dauerklasse, auswahl, {});
}
double eigene_anzahl(const CStoerung& st, int dauerklasse, int auswahl)
{
    return vu_anzahl(st, dauerklasse, auswahl, {}, CStoerung::KEIN_GEBIET);
}
double eigener_wert(const CStoerung& st, int dauerklasse, int auswahl) { return vu_wert(st, dauerklasse, auswahl, {}); }
// The seconds pass through the store as a double, which holds each 32-bit number exactly;
// gib_vu_gesamtdauer turns them back without loss.
double eigene_dauer(const CStoerung& st, int dauerklasse, int auswahl)
{
    return gib_netto_dauer(st, dauerklasse, auswahl);
}

}  // namespace

double CStoerung::gib_vu_summe(int dauerklasse, int auswahl, const Stufenliste& stufen) const
{
    // A list of the caller's is summed afresh, because the store is asked by duration class,
    // selection and quantity and could not tell two lists apart.
    if (!stufen.empty()) return vu_summe(*this, dauerklasse, auswahl, stufen);
    return fvu_summen.gib(*this, dauerklasse, auswahl, CVuSummenspeicher::SUMME, eigene_summe);
}

unsigned CStoerung::gib_vu_anzahl(int dauerklasse, int auswahl, const Stufenliste& stufen, unsigned gebiet) const
{
    // An area filter bypasses the store for the same reason as a list does.
    if (!stufen.empty() || gebiet != KEIN_GEBIET)
        return als_anzahl(vu_anzahl(*this, dauerklasse, auswahl, stufen, gebiet));
    return als_anzahl(fvu_summen.gib(*this, dauerklasse, auswahl, CVuSummenspeicher::ANZAHL, eigene_anzahl));
}

unsigned CStoerung::gib_vu_stationen(int dauerklasse, int auswahl) const
{
    return als_anzahl(fvu_summen.gib(*this, dauerklasse, auswahl, CVuSummenspeicher::STATIONEN, vu_stationen));
}

unsigned CStoerung::gib_vu_gesamtdauer(int dauerklasse, int auswahl) const
{
    return static_cast<unsigned>(fvu_summen.gib(*this, dauerklasse, auswahl, CVuSummenspeicher::DAUER, eigene_dauer));
}

double CStoerung::gib_vu_energie(const Stufenliste& stufen, int dauerklasse, int auswahl) const
{
    // Runs the engine once over the whole selection with its pause map, without a split by kind
    // and without the store.
    return gib_vu_summenwert(4, gib_unterbrechungspausen(dauerklasse, auswahl), ist_vu_gruppiert(), dauerklasse,
                             auswahl, stufen);
}

double CStoerung::gib_vu_mwmin(int dauerklasse, int auswahl) const
{
    SDirekt art;
    // The real power minutes count stages regardless of the network's stage-count check, in
    // contrast to the MVA minutes of gib_vu_wert.
    art.netzpruefung = false;
    return direkte_summe(*this, {}, dauerklasse, auswahl, mwmin, art);
}

double CStoerung::gib_vu_wert(int dauerklasse, int auswahl, const Stufenliste& stufen) const
{
    if (!stufen.empty()) return vu_wert(*this, dauerklasse, auswahl, stufen);
    return fvu_summen.gib(*this, dauerklasse, auswahl, CVuSummenspeicher::WERT, eigener_wert);
}

double CStoerung::gib_vu_wert_gefiltert(int dauerklasse, int auswahl, const Stufenliste& stufen, unsigned gebiet) const
{
    // Sums customer minutes. With KEIN_GEBIET the filter lets each stage through, and kind 4
    // counts under selections 7 to 9.
    SDirekt art;
    art.gebiet_filter = true;
    art.gebiet = gebiet;
    art.mit_art_4 = true;
    return direkte_summe(*this, stufen, dauerklasse, auswahl, kundenmin, art);
}

double CStoerung::gib_vu_stationenmin(int dauerklasse, int auswahl) const
{
    SDirekt art;
    art.mit_art_4 = true;
    return direkte_summe(*this, {}, dauerklasse, auswahl, stationenmin, art);
}

double CStoerung::gib_vu_kundengruppe_minuten(int gruppe, int dauerklasse, int auswahl,
                                              const Stufenliste& stufen) const
{
    static const Wert werte[CVersorgungsstufen::ANZAHL_KLASSEN] = {klassenmin<0>, klassenmin<1>, klassenmin<2>,
                                                                   klassenmin<3>, klassenmin<4>, klassenmin<5>,
                                                                   klassenmin<6>, klassenmin<7>};
    // The groups are numbered as in mengenwert, 5 to 12 for the classes 0 to 7. The range has to
    // be tested before the table is indexed; group 5 takes entry 0, group 12 entry 7.
    if (gruppe < 5 || gruppe > 12) return NGD;
    return direkte_summe(*this, stufen, dauerklasse, auswahl, werte[gruppe - 5], SDirekt());
}

// Joins the non-empty texts in list order with semicolons. Equal texts of several stages are
// repeated, and without a match the result is empty.
CQString CStoerung::gib_vu_betroffene_nb(int dauerklasse, int auswahl, const Stufenliste& stufen) const
{
    QStringList texte;
    CDauerpruefung dauer(dauerklasse);
    for (const CVersorgungsstufen* vu : liste_oder_eigene(stufen, *this)) {
        if (!vu || vu->gib_vutyp() == 1 || !ist_ausgewaehlt(*vu, dauer, auswahl, false)) continue;
        const QString text = vu->gib_betroffene_nb();
        if (!text.isEmpty()) texte << text;
    }
    return CQString(texte.join(QLatin1Char(';')));
}

double CStoerung::gib_wirkleistung_summe(const Stufenliste& stufen) const
{
    return einfache_summe(*this, stufen, wirkleistung);
}

double CStoerung::gib_scheinleistung_summe(const Stufenliste& stufen) const
{
    return einfache_summe(*this, stufen, scheinleistung);
}

unsigned CStoerung::gib_kunden_summe(const Stufenliste& stufen) const
{
    return als_anzahl(einfache_summe(*this, stufen, kunden));
}

unsigned CStoerung::gib_stationen_summe(const Stufenliste& stufen) const
{
    return als_anzahl(einfache_summe(*this, stufen, stationen));
}

namespace {

// Negative numbers and everything from 99999999 up count as not entered.
bool ist_gesetzte_anzahl(long long wert) { return wert >= 0 && wert < 99999999; }

// The member pointer lets both counts share one loop. Unset locations are skipped, so 3, unset and
// 4 give 7, and a total of 0 is reported as unset. The cap at 99999998 keeps a large sum from
// being taken for the mark, and long long keeps the addition from overflowing.
int summe_ueber_fehlerorte(const std::vector<CVDNFehlerort*>& fehlerorte, int (CVDNFehlerort::*anzahl)() const)
{
    long long summe = 0;
    for (const CVDNFehlerort* fe : fehlerorte) {
        const int wert = (fe->*anzahl)();
        if (ist_gesetzte_anzahl(wert)) summe += wert;
    }
    return summe == 0 ? 99999999 : static_cast<int>(std::min<long long>(summe, 99999998));
}

}  // namespace

int CVDNFehlerort::gib_anzahl_awe() const { return fint[0]; }

int CVDNFehlerort::gib_anzahl_ausloesungen() const
{
    // Only customer version 5 spreads the count over the fields 1 to 3. There, unset fields are
    // skipped but an entered 0 counts: 2, unset and 0 give 2, three zeros give 0, and only three
    // unset fields give the mark.
    if (gib_kundenversion() != 5) return fint[1];
    long long summe = 0;
    bool gesetzt = false;
    for (int i = 1; i <= 3; ++i) {
        if (!ist_gesetzte_anzahl(fint[i])) continue;
        summe += fint[i];
        gesetzt = true;
    }
    return gesetzt ? static_cast<int>(summe) : 99999999;
}

int CStoerung::gib_anzahl_awe() const
{
    // A number entered at the fault takes precedence; the fault locations are added up only when
    // it is unset. The trip count below follows the same rule.
    if (fanzahl_awe != 99999999u) return static_cast<int>(fanzahl_awe);
    return summe_ueber_fehlerorte(ffehlerorte, &CVDNFehlerort::gib_anzahl_awe);
}

int CStoerung::gib_anzahl_ausloesungen() const
{
    if (fanzahl_ausloesungen != 99999999u) return static_cast<int>(fanzahl_ausloesungen);
    return summe_ueber_fehlerorte(ffehlerorte, &CVDNFehlerort::gib_anzahl_ausloesungen);
}

// The sums cover duration class 4 and selection 9, with customer minutes for low voltage and MVA
// minutes for medium voltage. Faults of force majeure, unless the setting includes them, exempt
// faults, cause 49 and faults without a relevant stage give 0, as do other voltages.
double CStoerung::gib_netzentgeltverlust() const
{
    if (ist_hoehere_gewalt() && !ist_netzentgeltberechnung_bei_hg()) return 0.0;
    if (hat_rueckwirkungscode(gib_jahr() >= 2020) || fanlass == 49) return 0.0;
    if (!hat_vdnrelevante_vu(fversorgungsstufen)) return 0.0;
    const int jahr = static_cast<int>(gib_jahr());
    double wert = 0.0;
    if (ist_niederspannung()) {
        wert = gib_vu_wert_gefiltert(4, 9);
        if (wert == NGD) wert = 0.0;
    } else if (ist_mittelspannung()) {
        wert = gib_vu_wert(4, 9);
        // The mark becomes 0 before the multiplication; otherwise 99999999 would enter the loss as
        // a quantity.
        wert = wert == NGD ? 0.0 : wert * gib_netzentgeltfaktor(jahr, fschluessel.evunummer);
    }
    // Halved here because selection 9 has weight 1 in gib_gewichtung, so the sums above do not yet
    // contain the half weight of the cause category.
    if (pruefe_anlass_kategorie()) wert *= 0.5;
    return wert * gib_monetarisierungsfaktor(jahr);
}
