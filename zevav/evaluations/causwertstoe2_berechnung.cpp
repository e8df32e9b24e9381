// Fault statistics 2: the run.
#include "zevav/evaluations/causwertstoe2.h"

#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

using namespace stoe_gemeinsam;

namespace {

// Runs the second fault statistic. The settings are first turned into filter members and a
// grouping key. One pass over the faults then adds each accepted fault to its own row and, when
// grouped by cause, to total rows as well. After the pass, empty counts are marked as having no
// value, percentages are formed if needed, and the counts are related to the network inventory.
// This order matters, because the percentages are worked out before the cells are related to the
// inventory.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;

// The duration class of a chosen text; 99999999 for any other.
int32_t dauerklasse_zum_text(const CQString& text)
{
    // The choice is matched by text because all duration entries are registered under one
    // identifier. Text 65, for example, gives class 2, which passes durations above 60 seconds.
    const std::pair<unsigned, int32_t> klassen[] = {{53, 0}, {64, 1}, {65, 2}, {66, 3}, {54, 4}, {67, 5}, {68, 6}};
    for (const auto& [id, klasse] : klassen)
        if (text == gib_einstellungs_text(id)) return klasse;
    // berechne() takes this value as no duration filter at all, so an unknown text drops no fault.
    return NG;
}

// A VDN-relevant stage of stage kind 0, 1 or 4.
bool hat_disqual_stufe(const CStoerung& st)
{
    // One matching stage is enough. Null entries are skipped, and a fault without stages yields
    // false.
    for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
        if (!v || !v->ist_vdnrelevant()) continue;
        const int32_t art = v->gib_vutyp();
        if (art == 0 || art == 1 || art == 4) return true;
    }
    return false;
}

}  // namespace

bool CAuswertStoe2::passt_dauerklasse(uint32_t dauer, int32_t klasse)
{
    // An unknown duration passes no class, the "more than" ones included.
    if (dauer == static_cast<uint32_t>(NICHT_GESETZT)) return false;
    // Classes 1 to 6 form complementary pairs at 60, 180 and 300 seconds, with the limit itself in
    // the lower class: 180 passes class 3 but not 4. Class 0 needs more than one second, so 1
    // fails and 2 passes.
    switch (klasse) {
    case 0: return dauer > 1;
    case 1: return dauer <= 60;
    case 2: return dauer > 60;
    case 3: return dauer <= 180;
    case 4: return dauer > 180;
    case 5: return dauer <= 300;
    case 6: return dauer > 300;
    default: return false;
    }
}

int CAuswertStoe2::gib_ausfallart_kategorie(const CQString& code, bool nur_erster_fehlerort)
{
    // The namespace has to be written out; the bare name would find this member first and call
    // itself without end.
    return stoe_gemeinsam::gib_ausfallart_kategorie(code, nur_erster_fehlerort);
}

uint32_t CAuswertStoe2::gib_netzbezug(int typ)
{
    // A column that shows an inventory value and the columns related to it return the same number:
    // 242 shows value 9 and 32 is related to it. A type missing here returns 0 and so has no
    // network reference.
    switch (typ) {
    case 0: case 31: case 38: case 39: case 470: case 543: return 1;
    case 242: case 32: return 9;
    case 243: case 33: return 2;
    case 245: case 36: return 6;
    case 246: case 35: case 255: return 25;
    case 247: return 26;
    case 248: case 34: case 251: return 41;
    case 260: case 37: case 252: case 256: return 21;
    case 359: case 361: return 85;
    default: return 0;
    }
}

bool CAuswertStoe2::berechne()
{
    // Set back first because most branches of the loop below only switch something on; a choice
    // from an earlier run would otherwise remain.
    fnur_erster_fehlerort = true;
    fnur_stochastisch = false;
    fnur_ausschaltung = false;
    fvu_oder_aus = false;
    fereignisfilter = 1;
    fdauerklasse = NICHT_GESETZT;
    fseq = false;
    fdisqual_gruppe = 0;

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        if (id == 0) {
            if (an) fseq = true;
        } else if (id == 15 || id == 16 || (id >= 64 && id <= 68)) {
            if (an) fdauerklasse = dauerklasse_zum_text(text);
        } else if (id == 24) {
            fnur_erster_fehlerort = an;
        } else if (id == 28) {
            fnur_stochastisch = an;
        } else if (id == 29) {
            if (!an) continue;
            // For kind 4 two texts share identifier 29, so the text decides which flag is set. For
            // any other kind the tick alone means fnur_ausschaltung.
            if (gib_filterart(i) == 4) {
                if (text == gib_einstellungs_text(29)) fnur_ausschaltung = true;
                if (text == gib_einstellungs_text(39)) fvu_oder_aus = true;
            } else {
                fnur_ausschaltung = true;
            }
        } else if (ist_hg_kennung(id)) {
            fereignisfilter = lies_hg_modus(text, fereignisfilter);
        } else if (id == 148 || id == 149 || id == 150) {
            // Text 149 gives 7, text 150 gives 8 and anything else 0. Both 7 and 8 make the pass
            // require a stage accepted by hat_disqual_stufe().
            fdisqual_gruppe = text == gib_einstellungs_text(150) ? 8 : (text == gib_einstellungs_text(149) ? 7 : 0);
        }
    }
    set_stoerungs_filter();

    // With fseq the result contains total rows beside the cause rows, so a sum over all rows would
    // count faults more than once.
    setze_summiere(!fseq);
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    fawschluessel.seq = 0;
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 10: fawschluessel.upar = NG; anlass_typ = 10; break;
        case 11: fawschluessel.upar1 = NG; break;
        case 12: fawschluessel.upar2 = NG; break;
        case 15: fawschluessel.upar3 = NG; break;
        default: break;
        }
    }
    // Remembered once for the whole run: it controls the cause class of each fault, the extra
    // total rows and the percentages at the end.
    const bool anlass_gruppiert = fawschluessel.upar == NG;

    baue_spalten();
    erg.clear();
    num_of_rows = 0;
    // With the cause rows also the total rows "VU gesamt" and "Sto. Störung Gesamt".
    if (fseq) erzeuge_ergebniszeilen(NG, NG, false, false);

    const bool variante_23 = gib_ovmisc_kundenversion() == 23;
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    std::vector<int> klassen(static_cast<size_t>(spalten));
    for (int c = 0; c < spalten; ++c) klassen[static_cast<size_t>(c)] = gib_datensatzebene(erg_typ[c]);

    bool abgebrochen = false;
    fuer_jede_stoerung([&](CSt_base* basis, CStoerung* st) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            return false;
        }
        fange_je_stoerung(basis, "CAuswertStoe2::berechne", [&] {
            if (st && !darf_stoerung_auswerten(st)) return;
            const std::shared_ptr<CGGDatensatz> netz = basis->gib_ggdatensatz();
            if (!netz || !darf_netz_auswerten(netz.get())) return;
            const bool passend = basis->ist_erfassungsmodus_passend();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), passend, passt);
            if (!passt) return;
            if (!(st ? pruefe_stoerungsfilter(st, nullptr, nullptr) : pruefe_stoerungsfilter_basis(basis))) return;
            if ((fdisqual_gruppe == 7 || fdisqual_gruppe == 8) && st && !hat_disqual_stufe(*st)) return;
            if (!passt_hg_modus(*basis, fereignisfilter)) return;
            if (fnur_stochastisch && ist_anlass_geplant(basis->gib_anlass())) return;
            // A fault whose recording mode matches is exempt from this check and from the one for
            // fvu_oder_aus.
            if (fnur_ausschaltung && !passend && !ist_auswirkung_aus(basis->gib_auswirkung())) return;
            const bool mit_vu = st ? ist_unterbrechung_vdn(st) : ist_unterbrechung_basis(basis);
            // Drops a fault only if it is neither an interruption nor a trip; one of the two is
            // enough to stay.
            if (fvu_oder_aus && !passend && !mit_vu && !ist_auswirkung_aus(basis->gib_auswirkung())) return;
            if (fdauerklasse != NG) {
                // Without an interruption there is no duration to compare, so any chosen class
                // drops the fault.
                if (!mit_vu) return;
                const uint32_t dauer = st ? st->gib_vu_gesamtdauer(0, 0) : basis->gib_vu_gesamtdauer(0, 0);
                if (!passt_dauerklasse(dauer, fdauerklasse)) return;
            }
            if (ist_zeitschnitt(fawschluessel.stime))
                k.stime = gib_periodennummer(fawschluessel.stime, basis->gib_ta());
            // Kept apart from k.seq because the cause class is set up to three times per fault,
            // each time starting from this same base number.
            const uint64_t basis_seq = gib_seq_basis(fawschluessel, k);
            k.seq = static_cast<int64_t>(basis_seq);

            bool stochastisch = false;
            const bool modus_2 = k.modus == 2;
            if (anlass_gruppiert) {
                const int32_t spgruppe = k.spgruppe;
                // The value 10 applies only while the cause class is determined. The fault's own
                // voltage group is put back right afterwards, otherwise its row would be filed
                // under group 10.
                if (modus_2) k.spgruppe = 10;
                bool gesetzt = false;
                if (!variante_23) {
                    const int anlass = st ? st->gib_anlass() : basis->gib_anlass();
                    gesetzt = setze_anlassklasse(basis_seq, k, basis->gib_hr(), anlass);
                    // Cause 54 counts as stochastic without asking whether it is planned; every
                    // other cause does so only if it is not planned.
                    stochastisch = anlass == 54 ||
                                   !(st ? st->gib_anlass1()->ist_geplant() : ist_anlass_geplant(anlass));
                } else if (st) {
                    gesetzt = setze_anlass_text(basis_seq, k, CQString(QString::fromStdString(st->gib_anlass_text())),
                                                -1);
                    stochastisch = !st->pruefe_anlass_kategorie();
                }
                k.spgruppe = spgruppe;
                // A fault without a cause class gets no row. For customer version 23 this includes
                // every fault with a null st, as the class is formed from its cause text.
                if (!gesetzt) return;
            }
            if (fawschluessel.upar1 == NG) k.upar1 = basis->gib_auswirkung() == NG ? -1 : basis->gib_auswirkung();
            if (fawschluessel.upar2 == NG) k.upar2 = basis->gib_fehlerart() == NG ? -1 : basis->gib_fehlerart();
            if (fawschluessel.upar3 == NG) {
                // The part stays at NG when there is no fault location. If there is one but its
                // code has no category, the fault is dropped altogether.
                k.upar3 = NG;
                if (CVDNFehlerort* fe = st ? st->gib_erster_fehlerort() : nullptr) {
                    const CQString code(QString::fromStdString(fe->gib_ausfallart_code()));
                    const int kategorie = gib_ausfallart_kategorie(code, fnur_erster_fehlerort);
                    if (kategorie < 0) return;
                    k.upar3 = kategorie;
                    // The + 1 keeps the first category apart from the base number: with base 100,
                    // category 0 gives 101 and category 3 gives 104.
                    if (fseq) k.seq = static_cast<int64_t>(basis_seq) + kategorie + 1;
                }
            }

            std::vector<double> werte(static_cast<size_t>(spalten), 0.0);
            for (int c = 0; c < spalten; ++c) {
                const int typ = erg_typ[c];
                double& w = werte[static_cast<size_t>(c)];
                if (klassen[static_cast<size_t>(c)] == 0) {
                    // At fault level a fault counts as 1 in these types; all other columns of that
                    // level receive 0.
                    w = (typ == 2 || typ == 31 || typ == 262) ? 1.0 : 0.0;
                } else if (klassen[static_cast<size_t>(c)] == 1) {
                    const int n = st ? zaehle_fehlerorte(st, fnur_erster_fehlerort, typ, NG)
                                     : zaehle_fehlerorte_basis(basis, fnur_erster_fehlerort, typ, NG);
                    // Several matching locations still add only 1 to a column. When more than the
                    // first location is considered, a fault can count in several columns, but once
                    // in each.
                    w = n > 0 ? 1.0 : 0.0;
                }
            }
            addiere_in_zeile(erg, k, werte, true);
            if (anlass_gruppiert && !variante_23) {
                const int32_t spg = modus_2 ? 10 : NG;
                CASchluessel summe = k;
                // The total uses a copy of the key, so the remaining key parts stay those of the
                // fault. It goes to class 56, or to 54 when only stochastic faults are counted.
                if (setze_anlassklasse(basis_seq, summe, spg, fnur_stochastisch ? 54 : 56))
                    addiere_in_zeile(erg, summe, werte, true);
                // A stochastic fault also goes to class 54, making three rows in all: its own, 56
                // and 54. With fnur_stochastisch the total above has already gone to 54, and
                // adding it here again would count the fault twice.
                if (stochastisch && !fnur_stochastisch) {
                    CASchluessel sto = k;
                    if (setze_anlassklasse(basis_seq, sto, spg, 54)) addiere_in_zeile(erg, sto, werte, true);
                }
            }
        });
        return true;
    });
    // On cancelling, the rows stay as counted so far, with zeros not yet marked as empty and
    // without percentages or network reference.
    if (abgebrochen) return false;

    // A count of 0 has no value, also in the rows made in advance.
    for (auto& [k, zeile] : erg)
        for (int c = 0; c < spalten && c < static_cast<int>(zeile.size()); ++c)
            if (klassen[static_cast<size_t>(c)] == 0 || klassen[static_cast<size_t>(c)] == 1)
                if (zeile[static_cast<size_t>(c)] == 0) zeile[static_cast<size_t>(c)] = kOhneWert;

    bool mit_bezugsspalte = false;
    for (int c = 0; c < spalten; ++c)
        if (erg_typ[c] == 10 || erg_typ[c] == 39 || erg_typ[c] == 280) mit_bezugsspalte = true;
    if (fseq && anlass_gruppiert && mit_bezugsspalte) {
        const int32_t merker = fprozent_merker;
        // The marker is unset only for the duration of the call; the former value is put back so
        // that the run leaves it unchanged.
        fprozent_merker = NICHT_GESETZT;
        berechne_prozente(2);
        fprozent_merker = merker;
    }

    // Network reference: the network statistics with this evaluation's
    // selection give the inventory (gib_bestandswert).
    CAuswertNetz netzstatistik(nullptr, CQString());
    // The selection must be handed over before the inventory is prepared, so that the inventory is
    // formed for the same selection as the rows.
    uebertrage_einstellungen(&netzstatistik);
    netzstatistik.bereite_betriebsmittel_vor();
    // Lends out the address of a local object so that gib_bestandswert() can answer from it. It
    // has to be cleared before this method returns, or the member would point to a destroyed
    // object.
    fnetzstatistik = &netzstatistik;
    beziehe_auf_bestand();
    fnetzstatistik = nullptr;
    num_of_rows = static_cast<int>(erg.size());
    return true;
}
