// Fault statistics 3: the run and the shares.
#include "zevav/evaluations/causwertstoe3.h"

#include "foundation/gui/covmisc.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/ecg_export.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <exception>
#include <map>
#include <memory>

namespace {

// Counts faults into keyed rows and turns the counts into values per 100 km and per cent. berechne
// first reads the settings into members and a key pattern, in which NG marks a cause, effect,
// fault type or outage type that splits the rows and 0 one that does not; the later steps test for
// that NG. Each fault is then filtered, given a key and added to its row and, in the fseq layout,
// to subtotal rows. The event rows are copied from the subtotals while these are still plain
// counts, then come the conversion by circuit length and, last, the shares.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
// The same sentinel as a cell value: "no value", as distinct from a count of 0.
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;

bool zwischen(int w, int von, int bis) { return w >= von && w <= bis; }

using stoe_gemeinsam::ist_erdschlussart;
bool ist_ohne_aus(int aw) { return aw == 0 || aw == 28 || aw == 29; }
// A fault with no value set counts like code 1.
bool ist_vu_kennung(int u) { return u == 1 || u == NG; }

// The "bez." columns, per 100 km of circuit length.
bool ist_bezogen(int t)
{
    // Codes 46 to 52 and 365 hold the same raw count as 24 to 30 and 364; being listed here is
    // what gets them scaled later.
    return zwischen(t, 31, 52) || t == 251 || t == 252 || t == 255 || t == 256 || t == 359 || t == 365;
}

// The share columns and the count they share.
bool ist_anteil(int t) { return zwischen(t, 262, 268) || t == 292; }

// Earth-fault and short-circuit counts of the fault type and effect.
int fehlerartwert(int t, int fa, int aw)
{
    // Each case pairs a plain count with its per-100-km twin; both return the raw 0 or 1. Columns
    // 25 and 26 split on the effect: fault type 3 with effect 28 counts in 25, with effect 5 in
    // 26. Fault type 5 with effect 28 counts in neither of these two, but does in 364.
    switch (t) {
    case 24: case 46: return ist_erdschlussart(fa) ? 1 : 0;
    case 25: case 47: return zwischen(fa, 0, 4) && ist_ohne_aus(aw) ? 1 : 0;
    case 26: case 48: return zwischen(fa, 0, 5) && !ist_ohne_aus(aw) ? 1 : 0;
    case 27: case 49: return fa == 6 ? 1 : 0;
    case 28: case 50: return zwischen(fa, 7, 9) ? 1 : 0;
    case 29: case 51: return zwischen(fa, 10, 13) ? 1 : 0;
    case 30: case 52: return zwischen(fa, 14, 16) ? 1 : 0;
    case 364: case 365: return fa == 5 ? 1 : 0;
    default: return 0;
    }
}

// Outage-type row of a VDN outage-type code text; NG for "Z" (no row).
int32_t ausfallart_zeile(const std::string& code)
{
    // Row numbers differ from the codes from "4" on: "4" gives row 3, "8" gives row 5, and "5",
    // "6", "7" and "9" share row 10. Any other text gives NG, and the caller then drops the fault.
    if (code == "0") return 0;
    if (code == "1") return 1;
    if (code == "2") return 2;
    if (code == "4") return 3;
    if (code == "U") return 4;
    if (code == "8") return 5;
    if (code == "F") return 6;
    if (code == "5" || code == "6" || code == "7" || code == "9") return 10;
    return NG;
}

// Cause category of the third pass; NG when the cause has none.
int anlasskategorie(int a)
{
    // A category is named by the first cause code of its range, so cause 20 gives 13 and cause 13
    // gives itself. Causes such as 24 to 33 or 85 belong to none.
    if (zwischen(a, 1, 12)) return 1;
    if (zwischen(a, 13, 23)) return 13;
    if (zwischen(a, 34, 40)) return 34;
    if (zwischen(a, 41, 44) || a == 84 || a == 86 || a == 87) return 41;
    return NG;
}

int auswirkungskategorie(int a)
{
    // 57 and 58 are the subtotal codes that ist_summenzeile recognises; a new category has to be
    // added there as well.
    if (zwischen(a, 1, 17)) return 57;
    if (zwischen(a, 18, 21)) return 58;
    return NG;
}

int fehlerartkategorie(int f)
{
    // The ranges are the same as those of columns 28, 29 and 30 in fehlerartwert. Types 0 to 6
    // have no category, and 18 to 20 are also listed in ist_summenzeile.
    if (zwischen(f, 7, 9)) return 18;
    if (zwischen(f, 10, 13)) return 19;
    if (zwischen(f, 14, 16)) return 20;
    return NG;
}

}  // namespace

// ---- shares ----

void CAuswertStoe3::berechne_anteile(ErgebnisMap& ergebnis, const QVector<int>& typen,
                                     const std::function<bool(const CASchluessel&)>& ist_bezugszeile,
                                     const std::function<bool(const CASchluessel&)>& zaehlt_zum_bezug)
{
    // Positions of the share columns in the rows, not their type codes.
    std::vector<int> spalten;
    for (int i = 0; i < typen.size(); ++i)
        if (ist_anteil(typen[i])) spalten.push_back(i);
    if (spalten.empty()) return;

    // The group of a row: its key without the row's own code, cause,
    // effect, fault type, outage type and sort number. Pre-created rows
    // and rows of faults may fill the unused network fields differently,
    // so groups are matched like keys (an unset field matches any).
    const auto gruppe_von = [](CASchluessel k) {
        k.spar = CQString();
        k.upar = k.upar1 = k.upar2 = k.upar3 = NG;
        k.seq = 0;
        return k;
    };
    // bezugszeile points into the copy zaehlung, which stays unchanged until the method ends.
    struct SGruppe {
        std::vector<double> summe;
        const std::vector<double>* bezugszeile = nullptr;
    };
    // A sum starts as "no value" and takes over the first real value, so a group without any
    // values does not end up with a total of 0.
    const auto addiere = [&spalten](std::vector<double>& summe, const std::vector<double>& zeile) {
        for (int i : spalten) {
            if (i >= static_cast<int>(zeile.size())) continue;
            const double w = zeile[static_cast<size_t>(i)];
            if (w == kOhneWert) continue;
            double& z = summe[static_cast<size_t>(i)];
            z = z == kOhneWert ? w : z + w;
        }
    };
    // References are read from the counts, never from converted cells.
    const ErgebnisMap zaehlung = ergebnis;
    // The map compares keys exactly, so keys that differ only in an unset field form separate
    // groups here; passt_zu brings them together below.
    std::map<CASchluessel, SGruppe> gruppen;
    for (const auto& [k, zeile] : zaehlung) {
        SGruppe& g = gruppen[gruppe_von(k)];
        if (g.summe.empty()) g.summe.assign(static_cast<size_t>(typen.size()), kOhneWert);
        if (ist_bezugszeile && ist_bezugszeile(k)) {
            // The first reference row in key order wins. Reference rows are never added to the
            // sum.
            if (!g.bezugszeile) g.bezugszeile = &zeile;
        } else if (!zaehlt_zum_bezug || zaehlt_zum_bezug(k)) {
            addiere(g.summe, zeile);
        }
    }
    for (auto& [k, zeile] : ergebnis) {
        // Reference rows keep their counts; subtotal rows are converted like the others.
        if (ist_bezugszeile && ist_bezugszeile(k)) continue;
        const CASchluessel g = gruppe_von(k);
        // The group's reference row, else the total of its matching groups.
        const std::vector<double>* bezug = nullptr;
        // A reference row in any matching group takes precedence over totals, even if the row's
        // own group has none.
        for (const auto& [gk, gruppe] : gruppen)
            if (gruppe.bezugszeile && gk.passt_zu(g)) {
                bezug = gruppe.bezugszeile;
                break;
            }
        std::vector<double> summe(static_cast<size_t>(typen.size()), kOhneWert);
        if (!bezug) {
            // The total runs over all matching groups. With counts 3 and 9 and no reference row it
            // is 12, which gives shares of 25 and 75.
            for (const auto& [gk, gruppe] : gruppen)
                if (gk.passt_zu(g)) addiere(summe, gruppe.summe);
            bezug = &summe;
        }
        for (int i : spalten) {
            if (i >= static_cast<int>(zeile.size())) continue;
            double& z = zeile[static_cast<size_t>(i)];
            if (z == kOhneWert) continue;
            const double b = i < static_cast<int>(bezug->size()) ? (*bezug)[static_cast<size_t>(i)] : kOhneWert;
            // The negated comparisons send zero, negative and NaN values to "no value", and the
            // division is reached only with a reference above 0.
            z = !(z > 0) || b == kOhneWert || !(b > 0) ? kOhneWert : 100.0 * z / b;
        }
    }
}

// ---- run ----

bool CAuswertStoe3::berechne()
{
    // The members keep their values between runs, so each run starts again from the defaults.
    fseq = false;
    fereignisfilter = 1;
    fnur_erster_fehlerort = true;
    fdauerklasse = NG;
    fstoerungsart = NG;
    anlass_typ = 10;
    setze_summiere(true);

    int32_t sternpunkt = NG;
    int32_t erdschluss = NG;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned klasse = gib_filterkennung(i);
        const bool gesetzt = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        switch (klasse) {
        // One chosen entry of class 0 is enough; later unchosen ones do not switch it off again.
        case 0: fseq = fseq || gesetzt; break;
        case 3:
            sternpunkt = NG;
            if (gesetzt && text == gib_einstellungs_text(9)) sternpunkt = 5;
            if (gesetzt && text == gib_einstellungs_text(7)) sternpunkt = 3;
            break;
        case 10: erdschluss = gesetzt ? 2 : NG; break;
        case 15: fdauerklasse = gib_schwellencode(15); break;
        case 17: {
            if (!gesetzt) break;
            // Pairs of setting text and internal kind. zaehle_stoerung switches on the second
            // number, so a new pair needs a case there too.
            const std::pair<unsigned, int32_t> arten[] = {{18, 54}, {17, 55}, {28, 61}, {118, 67}, {119, 68}, {120, 69}};
            for (const auto& a : arten)
                if (text == gib_einstellungs_text(a.first)) {
                    fstoerungsart = a.second;
                    break;
                }
            break;
        }
        case 51: fereignisfilter = stoe_gemeinsam::lies_hg_modus(text, fereignisfilter); break;
        default: break;
        }
    }
    fsuchfilter = set_stoerungs_filter();

    // Needs the final fseq, so it has to follow the settings loop.
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    // 0 means "not split by this field"; the variation loop below sets the chosen ones to NG.
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    filterschluessel.sternpunkt = sternpunkt;
    filterschluessel.erdschluss = erdschluss;

    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        const unsigned kennung = gib_variationskennung(i);
        int32_t* feld = nullptr;
        switch (kennung) {
        case 10:
        case 32:
        case 33:
            feld = &fawschluessel.upar;
            // The three cause variations share upar. If several are chosen, the last one decides
            // which kind of cause is read.
            anlass_typ = static_cast<int32_t>(kennung);
            break;
        case 11: feld = &fawschluessel.upar1; break;
        case 12: feld = &fawschluessel.upar2; break;
        case 15: feld = &fawschluessel.upar3; break;
        default: break;
        }
        if (!feld) continue;
        // In the fseq layout a split adds subtotal rows, and a column sum over all rows would
        // count their faults again.
        setze_summiere(!fseq);
        *feld = NG;
    }

    // Columns come before rows, since each fault's values are laid out by erg_col and erg_typ.
    baue_spalten();
    erg.clear();
    num_of_rows = 0;
    if (fseq) erzeuge_ergebniszeilen(NG, NG, false, false);

    // Returning false ends the loop. The result of zaehle_stoerung is ignored, so a skipped fault
    // does not stop the run.
    stoe_gemeinsam::fuer_jede_stoerung([this](CSt_base* satz, CStoerung* stoerung) {
        if (ist_abgebrochen()) return false;
        stoe_gemeinsam::fange_je_stoerung(satz, "berechne", [&] { zaehle_stoerung(*satz, stoerung); });
        return true;
    });
    // The loop may have ended early, and conversions must not start on partial counts.
    if (ist_abgebrochen()) return false;

    bilde_ereigniszeilen();
    if (ist_abgebrochen()) return false;

    if (!beziehe_auf_stromkreislaenge()) return false;
    // Event rows serve as the reference; where a group has none, the total leaves out the subtotal
    // rows so that no fault counts twice through them.
    berechne_anteile(erg, erg_typ, [this](const CASchluessel& k) { return ist_ereigniszeile(k); },
                     [this](const CASchluessel& k) { return !ist_summenzeile(k); });
    num_of_rows = static_cast<int>(erg.size());
    return true;
}

bool CAuswertStoe3::ist_ereigniszeile(const CASchluessel& k) const
{
    if (!fseq) return false;
    // Only cause variation 10 has an event row; 32 and 33 fall through to the next tests. The
    // codes 58, 56 and 22 have to match those set in bilde_ereigniszeilen.
    if (fawschluessel.upar == NG && anlass_typ == 10) return k.upar == 58;
    if (fawschluessel.upar1 == NG) return k.upar1 == 56;
    if (fawschluessel.upar2 == NG) return k.upar2 == 22;
    return false;
}

bool CAuswertStoe3::ist_summenzeile(const CASchluessel& k) const
{
    if (!fseq) return false;
    if (fawschluessel.upar == NG) return k.upar == 57 || k.upar == 58;
    if (fawschluessel.upar1 == NG) return k.upar1 == 55 || k.upar1 == 56 || k.upar1 == 57 || k.upar1 == 58;
    if (fawschluessel.upar2 == NG) return k.upar2 == 21 || k.upar2 == 22 || zwischen(k.upar2, 18, 20);
    return false;
}

// Runs the cheap exclusions first, then builds the key, then the values, and adds to erg only at
// the end, so a fault rejected on the way leaves no trace in the rows. Without a CStoerung the
// record's own basis methods are used instead.
bool CAuswertStoe3::zaehle_stoerung(CSt_base& satz, CStoerung* stoerung)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = satz.gib_netz();
    if (!netz || !darf_netz_auswerten(netz.get())) return false;
    if (stoerung && !darf_stoerung_auswerten(stoerung)) return false;

    bool passt = false;
    const bool modus_passt = satz.ist_erfassungsmodus_passend();
    CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), modus_passt, passt);
    if (!passt) return false;
    if (!stoe_gemeinsam::passt_hg_modus(satz, fereignisfilter)) return false;

    const bool hat_vu = stoerung ? ist_unterbrechung_vdn(stoerung) : ist_unterbrechung_basis(&satz);
    if (fdauerklasse != NG) {
        // A duration class implies an interruption, so faults without one are dropped as soon as a
        // class is set.
        if (!hat_vu) return false;
        const unsigned dauer = stoerung ? stoerung->gib_vu_gesamtdauer(0, 0) : satz.gib_vu_gesamtdauer(0, 0);
        // An unknown duration passes no class.
        if (dauer == static_cast<unsigned>(NG) || !passt_dauer_zur_schwelle(dauer, fdauerklasse)) return false;
    }
    if (fsuchfilter) {
        const bool gefunden = stoerung ? pruefe_stoerungsfilter(stoerung, nullptr, nullptr)
                                       : pruefe_stoerungsfilter_basis(&satz);
        if (!gefunden) return false;
    }
    const int anlass = satz.gib_anlass();
    const int fehlerart = satz.gib_fehlerart();
    const int auswirkung = satz.gib_auswirkung();
    if (fstoerungsart != NG) {
        const bool geplant = stoe_gemeinsam::ist_anlass_geplant(anlass);
        const bool vu_kennung = ist_vu_kennung(satz.gib_unterbrechung());
        const bool erdschluss = ist_erdschlussart(fehlerart);
        bool weg = false;
        // Each case states when a fault is dropped. An unplanned earth fault with hat_vu passes 54
        // but not 68. Kinds 67 and 69 test the recorded code instead of hat_vu, and there an unset
        // code counts as an interruption.
        switch (fstoerungsart) {
        case 54: weg = geplant || !hat_vu; break;
        case 55: weg = !geplant; break;
        case 61: weg = geplant; break;
        case 67: weg = geplant || vu_kennung; break;
        case 68: weg = geplant || !hat_vu || erdschluss; break;
        case 69: weg = geplant || vu_kennung || erdschluss; break;
        default: break;
        }
        if (weg) return false;
    }
    if (fawschluessel.stime != NG) k.stime = gib_periodennummer(fawschluessel.stime, satz.gib_ta());
    // Worked out after the time slice is set, as it depends on the key. The same base is passed on
    // for the subtotals of this fault.
    const uint64_t basis = fseq ? gib_seq_basis(fawschluessel, k) : 0;
    k.seq = static_cast<int64_t>(basis);

    const bool standard = ist_nicht_variante_23();
    if (fawschluessel.upar == NG) {
        if (standard) {
            int32_t wert = NG;
            if (anlass_typ == 10) {
                wert = anlass;
            } else if (!stoerung) {
                // Variations 32 and 33 read their value from the CStoerung, so a record without
                // one cannot be placed in a row.
                return false;
            } else if (anlass_typ == 32) {
                wert = CECG_Export().gib_unterbrechungsart(stoerung);
            } else {
                wert = static_cast<int32_t>(gib_bna_anlass_nr(*stoerung));
            }
            if (wert == NG || !setze_anlass(basis, k, wert)) return false;
        } else {
            if (!stoerung) return false;
            // Variant 23 splits by the cause's text instead of its number, and gets no subtotal
            // rows below.
            if (!setze_anlass_text(basis, k, CQString(QString::fromStdString(stoerung->gib_anlass_text())), -1))
                return false;
        }
    }
    if (fawschluessel.upar1 == NG && !setze_upar1(basis, k, auswirkung)) return false;
    if (fawschluessel.upar2 == NG && !setze_upar2(basis, k, fehlerart)) return false;
    if (fawschluessel.upar3 == NG) {
        // With no CStoerung or no first fault location the type stays NG and the fault is still
        // counted; an empty code or one without a row drops it.
        k.upar3 = NG;
        if (stoerung) {
            if (const CVDNFehlerort* erster = stoerung->gib_erster_fehlerort()) {
                const std::string code = erster->gib_ausfallart_code();
                if (code.empty()) return false;
                // Refuses a code it does not know.
                gib_vdn_ausfallart(code);
                const int32_t art = ausfallart_zeile(code);
                if (art == NG) return false;
                k.upar3 = art;
                // Added to the base, so the rows sort by outage-type position within their block.
                if (fseq) k.seq += static_cast<int64_t>(gib_ausfallart_position(art));
            }
        }
    }

    std::vector<double> werte(static_cast<size_t>(erg_col), 0.0);
    bool etwas = false;
    for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
        const int t = erg_typ[i];
        int w = 0;
        if (gib_datensatzebene(t) == 1) {
            const int orte = stoerung ? zaehle_fehlerorte(stoerung, true, t, 0)
                                      : zaehle_fehlerorte_basis(&satz, true, t, 0);
            // Fault locations only decide yes or no: a fault with three matching locations adds 1,
            // not 3.
            w = orte > 0 ? 1 : 0;
        } else {
            w = stoerung ? gib_stoerungswert(stoerung, t) : gib_stoerungswert_basis(&satz, t);
            // A negative result means the count was not decided there, so fault type and effect
            // decide. Column 27 with fault type 6 then gets 1.
            if (w < 0) w = fehlerartwert(t, fehlerart, auswirkung);
        }
        werte[static_cast<size_t>(i)] = w;
        if (w > 0) etwas = true;
    }
    // Without fseq a fault that counts in no column must not create an empty row; with fseq it is
    // added even if all its values are 0.
    if (!fseq && !etwas) return false;

    addiere(k, werte);
    if (!fseq || !standard) return true;
    // Only the first split in the order cause, effect, fault type gets subtotals. Cause 20 is
    // added to its own row, to 57 and to category 13; cause 13 only to its own row and 57.
    if (fawschluessel.upar == NG) {
        CASchluessel summe = k;
        if (setze_anlass(basis, summe, 57)) addiere(summe, werte);
        if (anlass_typ == 10 && gib_ovmisc_kundenversion() != 25) {
            const int kategorie = anlasskategorie(anlass);
            CASchluessel gruppe = k;
            // A cause that is its category's own code has only its row.
            if (kategorie != NG && kategorie != k.upar && setze_anlass(basis, gruppe, kategorie))
                addiere(gruppe, werte);
        }
    } else if (fawschluessel.upar1 == NG) {
        CASchluessel summe = k;
        if (setze_upar1(basis, summe, 55)) addiere(summe, werte);
        // Effect 18 is added to its own row, to 55 and to 58; an effect above 21 has no category
        // row.
        const int kategorie = auswirkungskategorie(auswirkung);
        CASchluessel gruppe = k;
        if (kategorie != NG && setze_upar1(basis, gruppe, kategorie)) addiere(gruppe, werte);
    } else if (fawschluessel.upar2 == NG) {
        CASchluessel summe = k;
        if (setze_upar2(basis, summe, 21)) addiere(summe, werte);
        // Fault type 8 is added to its own row, to 21 and to 18.
        const int kategorie = fehlerartkategorie(fehlerart);
        CASchluessel gruppe = k;
        if (kategorie != NG && setze_upar2(basis, gruppe, kategorie)) addiere(gruppe, werte);
    }
    return true;
}

void CAuswertStoe3::addiere(const CASchluessel& schluessel, const std::vector<double>& werte)
{
    stoe_gemeinsam::addiere_in_zeile(erg, schluessel, werte, true);
}

// Makes an event row from every total row: same counts, but with the event code and with zeros
// turned into "no value". It has to run before the conversions, as its rows are the reference for
// the shares and need plain counts.
void CAuswertStoe3::bilde_ereigniszeilen()
{
    if (erg.empty() || !fseq) return;
    // Member pointers let one loop serve all three splits: the field to test and the method that
    // writes the event code.
    int32_t CASchluessel::*feld = nullptr;
    int summe = 0;
    int ereignisse = 0;
    bool (CAuswertungen::*setze)(uint64_t, CASchluessel&, int) = nullptr;
    if (fawschluessel.upar == NG && anlass_typ == 10) {
        feld = &CASchluessel::upar;
        summe = 57;
        ereignisse = 58;
        setze = &CAuswertungen::setze_anlass;
    } else if (fawschluessel.upar1 == NG) {
        feld = &CASchluessel::upar1;
        summe = 55;
        ereignisse = 56;
        setze = &CAuswertungen::setze_upar1;
    } else if (fawschluessel.upar2 == NG) {
        feld = &CASchluessel::upar2;
        summe = 21;
        ereignisse = 22;
        setze = &CAuswertungen::setze_upar2;
    } else {
        return;
    }
    // New rows are collected first, so the loop does not change erg while walking through it.
    std::vector<std::pair<CASchluessel, std::vector<double>>> neu;
    for (const auto& [k, zeile] : erg) {
        if (k.*feld != summe) continue;
        CASchluessel z = k;
        if (!(this->*setze)(gib_seq_basis(fawschluessel, k), z, ereignisse)) continue;
        std::vector<double> werte(zeile);
        for (double& w : werte)
            if (w == 0) w = kOhneWert;
        neu.emplace_back(z, std::move(werte));
    }
    // Replaces an event row that already exists under the same key instead of adding to it.
    for (auto& [k, werte] : neu) erg[k] = std::move(werte);
}

bool CAuswertStoe3::beziehe_auf_stromkreislaenge()
{
    CAuswertNetz netz(nullptr, CQString());
    // The length must follow the same settings as the faults, so they are handed over before the
    // reference is prepared.
    uebertrage_einstellungen(&netz);
    netz.bereite_bezug_vor();
    for (auto& [k, zeile] : erg) {
        if (ist_abgebrochen()) return false;
        // Event rows keep their plain counts.
        if (ist_ereigniszeile(k)) continue;
        const double laenge = netz.gib_bezugswert(k);
        const bool mit_laenge = laenge > 0 && laenge != kOhneWert;
        // With 250 km the factor is 0.4, so 5 faults become 2 per 100 km. Without a usable length
        // the factor is "no value".
        const double faktor = mit_laenge ? 100.0 / laenge : kOhneWert;
        for (int i = 0; i < erg_col && i < erg_typ.size() && i < static_cast<int>(zeile.size()); ++i) {
            const int t = erg_typ[i];
            double& z = zeile[static_cast<size_t>(i)];
            // Column type 0 shows the circuit length itself, replacing whatever was counted there.
            if (t == 0) {
                z = laenge;
            } else if (ist_bezogen(t) && z != kOhneWert) {
                // A count of 0 becomes "no value" rather than a rate of 0, as does any count
                // without a usable length.
                z = faktor == kOhneWert || z == 0 ? kOhneWert : z * faktor;
            }
        }
    }
    return true;
}
