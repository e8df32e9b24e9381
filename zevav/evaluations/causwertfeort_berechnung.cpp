// Fault-location statistics: the run.
#include "zevav/evaluations/causwertfeort.h"

#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/causwertstoe3.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <climits>
#include <exception>
#include <iterator>
#include <memory>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;

bool ist_dauerspalte(int t) { return t == 540 || t == 541 || t == 542; }
// A duration of 0 counts as not recorded, just like the unset marker, so it does not pull down the
// minimum or the median.
bool hat_dauer(double d) { return d != 0 && d != kOhneWert; }
// The counts related to the reference quantity of the row's code.
bool ist_bezogen(int t) { return t == 31 || (t >= 40 && t <= 45); }

// The median of ascending durations: the element at half their number.
double median(const std::multiset<double>& dauern)
{
    // The set must not be empty, which addiere checks first. An even number is not averaged: 1, 2,
    // 4 and 8 hours give index 2 and so 4.
    auto it = dauern.begin();
    std::advance(it, static_cast<long>(dauern.size() / 2));
    return *it;
}

// The first row in key order that matches the key (passt_zu). A key with a
// sort number can only match rows of sort number 0 (they come first) and
// rows of its own number, so only those are walked.
CAuswertungen::ErgebnisMap::iterator finde_zeile(CAuswertungen::ErgebnisMap& erg, const CASchluessel& k)
{
    auto it = erg.begin();
    for (; it != erg.end() && (k.seq == 0 || it->first.seq == 0); ++it)
        if (it->first.passt_zu(k)) return it;
    if (k.seq == 0) return erg.end();
    // The smallest key of this sort number, as the start for lower_bound. A field that takes part
    // in the key order has to stand at its lowest value here, or the walk could begin behind a
    // matching row.
    CASchluessel unten;
    unten.seq = k.seq;
    unten.jahr = 0;
    unten.modus = unten.stime = unten.spgruppe = unten.netzart = unten.sternpunkt = unten.erdschluss = INT32_MIN;
    unten.upar = unten.upar1 = unten.upar2 = unten.upar3 = INT32_MIN;
    for (it = erg.lower_bound(unten); it != erg.end() && it->first.seq == k.seq; ++it)
        if (it->first.passt_zu(k)) return it;
    return erg.end();
}

}  // namespace

// ---- run ----

bool CAuswertFEort::berechne()
{
    // The options go back to their defaults first, because the loop below writes a field just when
    // its filter occurs in the settings. After the counting, the steps build on each other: event
    // rows are copied from the raw totals, the layout is filled up, the counts are related to the
    // equipment, and the shares come last, when the event rows exist.
    fseq = false;
    fereignisfilter = 1;
    fschadensfilter = false;
    fnur_mit_schaden = true;
    fohne_trafo = false;
    fortauswahl = 0;
    setze_summiere(true);

    int statistikart = 0;
    int seq_position = -1;
    bool mit_code = false;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned klasse = gib_filterkennung(i);
        const bool gesetzt = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        switch (klasse) {
        case 0:
            if (gesetzt) seq_position = i;
            break;
        case 1:
            if (!gesetzt) break;
            if (text == gib_einstellungs_text(1)) statistikart = 1;
            if (text == gib_einstellungs_text(2)) statistikart = 2;
            break;
        case 24:
            fortauswahl = 0;
            if (gesetzt && text == gib_einstellungs_text(24)) fortauswahl = 1;
            if (gesetzt && text == gib_einstellungs_text(163)) fortauswahl = 2;
            break;
        case 25: mit_code = gesetzt; break;
        case 26:
            fschadensfilter = gesetzt;
            // The filter's shown value turns the test round: with it, locations whose gib_schaden
            // is 1 are dropped, otherwise those are the ones kept.
            if (gesetzt) fnur_mit_schaden = !zeigt_filter_wert(i);
            break;
        case 34: fohne_trafo = gesetzt; break;
        case 51: fereignisfilter = stoe_gemeinsam::lies_hg_modus(text, fereignisfilter); break;
        default: break;
        }
    }
    // The fixed layout belongs to the fault statistics only.
    if (seq_position >= 0 && statistikart != 2) setze_filter_gewaehlt(seq_position, false);
    fseq = seq_position >= 0 && statistikart == 2;
    setze_summiere(!fseq);
    fsuchfilter = set_stoerungs_filter();

    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // In this pattern key, 0 leaves a dimension out and the unset marker asks for it to be split
    // by; zaehle_stoerung tests for the marker and then puts the fault's own value into its key.
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i) || gib_variationskennung(i) != 10) continue;
        const CQString text = gib_variationsname(i, false);
        if (text == gib_variablen_text(12))
            fawschluessel.upar2 = NG;
        else if (text == gib_variablen_text(15))
            fawschluessel.upar3 = NG;
        else
            fawschluessel.upar = NG;
    }
    fawschluessel.spar = CQString("?");
    fuege_gruppierung_ein(13, -1);
    if (mit_code) fuege_gruppierung_ein(14, -1);

    baue_spalten();
    // Rows and duration sets share their keys, so both are emptied together; durations left from
    // an earlier run would enter the new minimum, maximum and median.
    erg.clear();
    fdauern.clear();
    num_of_rows = 0;
    if (fseq) erzeuge_ergebniszeilen(NG, NG, false, false);

    stoe_gemeinsam::fuer_jede_stoerung([this](CSt_base* satz, CStoerung* stoerung) {
        if (ist_abgebrochen()) return false;
        stoe_gemeinsam::fange_je_stoerung(satz, "berechne", [&] { zaehle_stoerung(*satz, stoerung); });
        return true;
    });
    fdauern.clear();
    if (ist_abgebrochen()) return false;

    bilde_ereigniszeilen();
    vervollstaendige_layout();
    if (ist_abgebrochen()) return false;
    if (!beziehe_auf_betriebsmittel()) return false;

    // With SEQ shares of the group's "Ereignisse" row (of the same time
    // slice too), else of the group's total.
    const auto ereignisse = [this](const CASchluessel& k) { return fseq && k.spar == QLatin1String("009"); };
    CAuswertStoe3::berechne_anteile(erg, erg_typ, ereignisse, nullptr);
    num_of_rows = static_cast<int>(erg.size());
    return true;
}

bool CAuswertFEort::zaehle_stoerung(CSt_base& satz, CStoerung* stoerung)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = satz.gib_netz();
    if (!netz || !darf_netz_auswerten(netz.get())) return false;
    if (stoerung && !darf_stoerung_auswerten(stoerung)) return false;

    bool passt = false;
    const bool modus_passt = satz.ist_erfassungsmodus_passend();
    CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), modus_passt, passt);
    if (!passt) return false;
    if (!stoe_gemeinsam::passt_hg_modus(satz, fereignisfilter)) return false;
    if (fsuchfilter) {
        const bool gefunden = stoerung ? pruefe_stoerungsfilter(stoerung, nullptr, nullptr)
                                       : pruefe_stoerungsfilter_basis(&satz);
        if (!gefunden) return false;
    }
    if (fawschluessel.stime != NG) k.stime = gib_periodennummer(fawschluessel.stime, satz.gib_ta());
    const uint64_t basis = fseq ? gib_seq_basis(fawschluessel, k) : 0;
    k.seq = 0;
    if (fawschluessel.upar == NG && ist_nicht_variante_23()) {
        const int anlass = satz.gib_anlass();
        // A missing cause becomes -1 instead of the unset marker, which in fawschluessel means
        // splitting. Faults without a cause so keep a value of their own.
        k.upar = anlass == NG ? -1 : anlass;
    }
    if (fawschluessel.upar2 == NG) k.upar2 = satz.gib_fehlerart() == NG ? -1 : satz.gib_fehlerart();
    if (fawschluessel.upar3 == NG) {
        k.upar3 = -1;
        if (stoerung)
            if (const CVDNFehlerort* erster = stoerung->gib_erster_fehlerort())
                k.upar3 = erster->gib_ausfallart() == NG ? -1 : erster->gib_ausfallart();
    }

    std::vector<const CFe_base*> orte;
    if (stoerung)
        for (const CVDNFehlerort* fe : stoerung->gib_fehlerorte()) orte.push_back(fe);
    else
        for (const CFe_base* fe : satz.gib_basisfe()) orte.push_back(fe);
    for (size_t i = 0; i < orte.size(); ++i) {
        // With three locations, 0 counts all three, 1 the first, and 2 the second and third. The
        // position in the list decides, even if a location is later dropped by a filter.
        if (fortauswahl == 1 && i > 0) break;
        if (fortauswahl == 2 && i == 0) continue;
        if (ist_abgebrochen()) return false;
        if (orte[i]) zaehle_fehlerort(satz, stoerung, *orte[i], k, basis);
    }
    return true;
}

bool CAuswertFEort::zaehle_fehlerort(CSt_base& satz, CStoerung* stoerung, const CFe_base& ort, CASchluessel k,
                                     uint64_t basis)
{
    k.spar = CQString(QString::fromLatin1(ort.gib_vdn_code().c_str()));
    if (fschadensfilter && (fnur_mit_schaden ? ort.gib_schaden() != 1 : ort.gib_schaden() == 1)) return false;
    const bool standard = ist_nicht_variante_23();
    if (!fseq) {
        if (k.spar.isEmpty()) return false;
        if (standard && satz.ist_erfassungsmodus_passend()) {
            // These two codes get the names that beziehe_auf_betriebsmittel looks for to pick
            // quantities 95 and 94; unchanged, they would be related like ordinary codes.
            if (k.spar == QLatin1String("179")) k.spar = CQString("17A");
            if (k.spar == QLatin1String("T79")) k.spar = CQString("T7A");
        }
    } else if (!setze_fe_code(basis, k)) {
        // A location whose code setze_fe_code rejects is dropped before the first addiere, so it
        // is missing from the total and group rows too.
        return false;
    }

    const double dauer = ort.gib_ausdauer();
    std::vector<double> werte(static_cast<size_t>(erg_col), 0.0);
    for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
        if (ist_abgebrochen()) return false;
        const int t = erg_typ[i];
        if (ist_dauerspalte(t)) {
            // No duration is no value, not 0 hours.
            werte[static_cast<size_t>(i)] = hat_dauer(dauer) ? dauer : kOhneWert;
            continue;
        }
        const int c = stoerung ? gib_stoerungswert(stoerung, t) : gib_stoerungswert_basis(&satz, t);
        // The value belongs to the fault but is added per location: a fault with value 1 and two
        // counted locations adds 2 to a row they share. Negative results leave the cell at 0.
        if (c >= 0) werte[static_cast<size_t>(i)] = c;
    }

    addiere(k, werte, dauer);
    if (!fseq || !standard) return true;
    CASchluessel summe = k;
    summe.spar = CQString("008");
    setze_fe_code(basis, summe);
    addiere(summe, werte, dauer);

    // Leaving out transformer faults affects the groups 001 and 002 alone; the location still
    // counts in its own row and in 008.
    const bool trafo_aus = fohne_trafo && ort.ist_transformatorfehler();
    const char* gruppe = nullptr;
    if (ort.ist_kabel())
        gruppe = "005";
    else if (ort.ist_schaltanlage())
        gruppe = trafo_aus ? nullptr : "001";
    else if (ort.ist_ortsnetzstation())
        gruppe = trafo_aus ? nullptr : "002";
    else if (ort.ist_sonstiger_fehlerort())
        gruppe = "004";
    if (gruppe) {
        CASchluessel g = k;
        g.spar = CQString(gruppe);
        setze_fe_code(basis, g);
        addiere(g, werte, dauer);
    }
    return true;
}

void CAuswertFEort::addiere(const CASchluessel& schluessel, const std::vector<double>& werte, double dauer)
{
    const auto zeile = finde_zeile(erg, schluessel);
    if (zeile == erg.end()) {
        // For a new row the duration itself is already minimum, maximum and median, so the values
        // go in as they are and the duration is kept for later locations.
        if (hat_dauer(dauer)) fdauern[schluessel].insert(dauer);
        erg.emplace(schluessel, werte);
        return;
    }
    // Each row keeps the durations of every location counted into it.
    const std::multiset<double>* dauern = nullptr;
    if (hat_dauer(dauer)) {
        // Filed under the key of the row found, not the key asked for: passt_zu may accept a row
        // whose key differs, and the durations must stay with that row.
        std::multiset<double>& alle = fdauern[zeile->first];
        alle.insert(dauer);
        dauern = &alle;
    } else {
        const auto it = fdauern.find(zeile->first);
        if (it != fdauern.end()) dauern = &it->second;
    }
    std::vector<double>& zellen = zeile->second;
    if (zellen.size() < werte.size()) zellen.resize(werte.size(), kOhneWert);
    for (int i = 0; i < static_cast<int>(werte.size()) && i < erg_typ.size(); ++i) {
        double& z = zellen[static_cast<size_t>(i)];
        const int t = erg_typ[i];
        if (ist_dauerspalte(t)) {
            // The figures are worked out afresh from the whole set: 2, 3 and 10 hours give 2 for
            // 540, 10 for 541 and 3 for 542. Without a recorded duration the cell keeps what it
            // has.
            if (dauern && !dauern->empty())
                z = t == 540 ? *dauern->begin() : t == 541 ? *dauern->rbegin() : median(*dauern);
            continue;
        }
        const double w = werte[static_cast<size_t>(i)];
        // An unset cell takes the value over, as adding would treat the marker as a number.
        z = z == kOhneWert ? w : z + w;
    }
}

void CAuswertFEort::bilde_ereigniszeilen()
{
    if (erg.empty() || !fseq || !ist_nicht_variante_23()) return;
    // The new rows are gathered first and entered after the loop, so the walk covers just the rows
    // present before.
    std::vector<std::pair<CASchluessel, std::vector<double>>> neu;
    for (const auto& [k, zeile] : erg) {
        if (k.spar != QLatin1String("008")) continue;
        CASchluessel z = k;
        z.spar = CQString("009");
        setze_fe_code(gib_seq_basis(fawschluessel, k), z);
        std::vector<double> werte(zeile);
        for (double& w : werte)
            if (w == 0) w = kOhneWert;
        neu.emplace_back(z, std::move(werte));
    }
    for (auto& [k, werte] : neu) erg[k] = std::move(werte);
}

void CAuswertFEort::vervollstaendige_layout()
{
    if (erg.empty() || !fseq) return;
    const std::vector<CQString> codes = gib_fehlerort_zeilen(false);
    std::vector<CASchluessel> zeilen;
    // The keys are copied because the loop below adds rows to the map it would otherwise be
    // walking.
    for (const auto& e : erg) zeilen.push_back(e.first);
    for (const CASchluessel& k : zeilen) {
        if (ist_abgebrochen()) return;
        const uint64_t basis = gib_seq_basis(fawschluessel, k);
        for (const CQString& code : codes) {
            CASchluessel z = k;
            z.spar = code;
            // The base keeps a group's rows together and the position orders them within it: base
            // 2000 and position 7 give 2007.
            z.seq = static_cast<int64_t>(basis + gib_fehlerort_position(code));
            if (finde_zeile(erg, z) == erg.end())
                erg.emplace(z, std::vector<double>(static_cast<size_t>(erg_col), kOhneWert));
        }
    }
}

bool CAuswertFEort::beziehe_auf_betriebsmittel()
{
    CAuswertNetz netz(nullptr, CQString());
    uebertrage_einstellungen(&netz);
    netz.bereite_betriebsmittel_vor();
    for (auto& [k, zeile] : erg) {
        if (ist_abgebrochen()) return false;
        // Event rows keep their plain counts, since the shares worked out afterwards refer to
        // them.
        if (k.spar == QLatin1String("009")) continue;
        int menge = NG;
        if (k.spar == QLatin1String("17A")) menge = 95;
        if (k.spar == QLatin1String("T7A")) menge = 94;
        const double bezug = netz.gib_betriebsmittelwert(k, menge);
        // With 250 units the factor is 0.4, so 5 faults become 2 per 100 units. Without a positive
        // quantity there is no factor, and the count is set to unset rather than left looking like
        // a rate.
        const double faktor = bezug > 0 && bezug != kOhneWert ? 100.0 / bezug : kOhneWert;
        const double laenge = netz.gib_betriebsmittelwert(k, 1);
        const bool mit_laenge = laenge != 0 && laenge != kOhneWert;
        for (int i = 0; i < erg_col && i < erg_typ.size() && i < static_cast<int>(zeile.size()); ++i) {
            const int t = erg_typ[i];
            double& z = zeile[static_cast<size_t>(i)];
            if (t == 0) {
                z = mit_laenge ? laenge : kOhneWert;
            } else if (t == 1) {
                z = bezug;
            } else if (ist_bezogen(t) && z != kOhneWert) {
                z = faktor == kOhneWert || z == 0 ? kOhneWert : z * faktor;
            } else if (t == 543 && z != kOhneWert) {
                // Related to quantity 1 instead of the code's own equipment: 6 at a length of 300
                // gives 2 per 100.
                z = mit_laenge ? z * 100.0 / laenge : kOhneWert;
            }
        }
    }
    return true;
}
