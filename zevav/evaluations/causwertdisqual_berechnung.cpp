// The DISQUAL run: parameters from the settings, the period, the networks
// assigned to rows, the DISQUAL fault filter and the faults of each row.
#include "zevav/evaluations/causwertdisqual.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vu_auswahl.h"

#include <QDebug>

#include <exception>
#include <map>

namespace {

// Runs the DISQUAL evaluation from the chosen settings to the finished rows. berechne reads the
// settings into members, builds the key mask and the columns, derives the period from the networks
// and sorts the networks into two maps with the same keys: ergv holds the cells, netzmap the
// networks behind them. berechne_zeilen then walks netzmap, lets nimm_stoerungen fill the member
// sets and counters with the faults that pass the filter, and has berechne_kennzahlen turn them
// into cells. Those sets, fnetze, the period and fkundenbezogen serve one row at a time, so they
// must fit the row before its cells are computed.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
// Sort number of the combined row in the SEQ layout.
constexpr int64_t SEQ_GESAMTZEILE = 2022000000;
// Voltage group of a combined row.
constexpr int32_t GESAMTGRUPPE = 21;

// The first value id whose catalogue text equals the text; ersatz when none.
int wert_zum_text(const CQString& text, std::initializer_list<std::pair<unsigned int, int>> werte, int ersatz)
{
    // The comparison uses the catalogue text, not the setting's id, so the order of the pairs
    // decides when two ids share a text.
    for (const auto& w : werte)
        if (text == gib_einstellungs_text(w.first)) return w.second;
    return ersatz;
}

// Fault types of the earth-fault kinds.
using stoe_gemeinsam::ist_erdschlussart;

// The total interruption in seconds passes the duration class; an unknown
// duration passes none.
bool in_dauerklasse(unsigned dauer, int klasse)
{
    // The duration is unsigned, so the marker for "not set" is cast to the same type before the
    // comparison. It has to be ruled out first, or it would be classed as an ordinary number of
    // seconds.
    return dauer != static_cast<unsigned>(NG) && ist_dauerklasse(dauer, klasse);
}

// Column ids that make berechne warn when German and Austrian networks are mixed. An id added to
// the group cells of berechne_kennzahlen belongs here too if it stays without a value for Austrian
// networks.
bool ist_gruppenspalte(int id)
{
    return (id >= 325 && id <= 336) || (id >= 431 && id <= 433) || (id >= 440 && id <= 445) ||
           (id >= 499 && id <= 501) || id == 503 || id == 505 || id == 507;
}

// Only CFehler is asked for a text here; another error derived from CFehlerBasis is logged as "?".
CQString text_des_fehlers(const CFehlerBasis& f)
{
    if (const auto* fehler = dynamic_cast<const CFehler*>(&f)) return CQString(fehler->gib_text());
    return CQString(QStringLiteral("?"));
}

}  // namespace

// Each counter is raised only when an insert into its set succeeds, so sets and counters must be
// emptied together. fanz_aus_ms2 is the exception: berechne_kennzahlen derives it from two other
// counters.
void CAuswertDisqual::setze_stoerungsmengen_zurueck(bool nur_zeile)
{
    fstoerungen.clear();
    fstoer_aus_ns.clear();
    fstoer_aus_ms.clear();
    fstoer_aus_ms2.clear();
    fstoer_aus_hs.clear();
    fstoer_aus_hoes.clear();
    fanz_stoerungen = 0;
    fanz_aus_ns = 0;
    fanz_aus_ms = 0;
    fanz_aus_ms2 = 0;
    fanz_aus_hs = 0;
    fanz_aus_hoes = 0;
    if (nur_zeile) return;
    fstoer_ns_gesamt.clear();
    fstoer_andere_gesamt.clear();
    fanz_ns_gesamt = 0;
    fanz_andere_gesamt = 0;
}

// ---- the fault filter ----

namespace {

// Tests 5 to 7 of the filter, shared by both record forms.
struct SFilterfall {
    unsigned dauer;
    bool hoehere_gewalt;
    int hg;
    bool geplant;
    // Filled from ist_unterbrechung_vdn for a full fault and from ist_unterbrechung_basis for a
    // base record.
    bool stochastisch;
    int fehlerart;
};

// Applies the duration class, the event filter and the fault type in that order; a fault must pass
// all three. The parameters come from the members that berechne set from the settings, so the
// filter gives meaningful answers only after that step.
bool passt_dauer_ereignis_art(const CAuswertDisqual& a, const SFilterfall& f)
{
    // When the limit applies per supply stage, the total duration of the fault is not tested here.
    if (!ist_disqualgrenze_je_vustufe() && !in_dauerklasse(f.dauer, a.fdauerklasse)) return false;
    // Value 0 keeps faults without force majeure and 9 only those with it. The values 2, 3 and 4
    // ask for the same number in hg, but 5 asks for hg 9. The default value 1 falls through to the
    // last case and lets every event pass.
    switch (a.fereignisfilter) {
    case 0: if (f.hoehere_gewalt) return false; break;
    case 9: if (!f.hoehere_gewalt) return false; break;
    case 2: if (f.hg != 2) return false; break;
    case 3: if (f.hg != 3) return false; break;
    case 4: if (f.hg != 4) return false; break;
    case 5: if (f.hg != 9) return false; break;
    default: break;
    }
    // Type 68 is type 54 without the earth-fault kinds. With the type not set, the last case
    // accepts planned and unplanned faults alike.
    switch (a.fstoerungsart) {
    case 54: return !f.geplant && f.stochastisch;
    case 55: return f.geplant;
    case 68: return !f.geplant && f.stochastisch && !ist_erdschlussart(f.fehlerart);
    default: return true;
    }
}

}  // namespace

// Runs the tests in sequence and stops at the first that fails; the search filter comes last and
// is asked only when one is active. The supply stages must have been read before the call, because
// the stage test walks them.
bool CAuswertDisqual::ist_disqual_stoerung(CStoerung* st)
{
    if (!st) return false;
    if (!st->ist_vdnrelevant(false)) return false;
    // For these two groupings one relevant stage of type 0, 1 or 4 is enough to keep the fault. A
    // fault without stages is rejected, since nothing sets the flag.
    if (fdisqual_nach == 7 || fdisqual_nach == 8) {
        bool relevant = false;
        for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen()) {
            if (!vu || !vu->ist_vdnrelevant()) continue;
            const int typ = vu->gib_vutyp();
            if (typ == 0 || typ == 1 || typ == 4) relevant = true;
        }
        if (!relevant) return false;
    }
    if (st->gib_pruefstatus_vdn() == 2) return false;
    if (!zaehlt_im_erfassungsmodus(st)) return false;
    const SFilterfall f{st->gib_vu_gesamtdauer(0, 0), st->ist_hoehere_gewalt(), st->gib_hg(),
                        st->pruefe_anlass_kategorie(), ist_unterbrechung_vdn(st), st->gib_fehlerart()};
    if (!passt_dauer_ereignis_art(*this, f)) return false;
    return !fsuchfilter || pruefe_stoerungsfilter(st, nullptr, nullptr);
}

// The counterpart for base records. It has no stage test, so fdisqual_nach has no influence here,
// and it shares the tests on duration, event and type with the full form.
bool CAuswertDisqual::ist_disqual_basisstoerung(CSt_base* st)
{
    if (!st) return false;
    if (st->gib_pruefstatus_vdn() == 2) return false;
    // A record in another capture mode still passes if it is an interruption.
    if (!st->ist_erfassungsmodus_normal() && !ist_unterbrechung_basis(st)) return false;
    const SFilterfall f{st->gib_vu_gesamtdauer(0, 0), st->ist_hoehere_gewalt(), st->gib_hg(),
                        st->ist_basis_anlass_kategorie(), ist_unterbrechung_basis(st), st->gib_fehlerart()};
    if (!passt_dauer_ereignis_art(*this, f)) return false;
    return !fsuchfilter || pruefe_stoerungsfilter_basis(st);
}

// ---- the run ----

namespace {

using Netzliste = std::vector<CNetzZeiger>;
using Netzmap = std::map<CASchluessel, Netzliste>;

// Merges a network's cells into the first row that fits the key, or makes
// the row; true when a row was made.
bool ordne_zu(CAuswertungen::VariantMap& zeilen, Netzmap& netze, const CASchluessel& k,
              const std::vector<QVariant>& zellen, int spalte_anzahl, const CNetzZeiger& netz)
{
    // A linear search is needed because passt_zu decides whether a row fits, not equality of the
    // keys. Only the network count adds up: a row holding 2 that receives a cell of 1 becomes 3.
    // The other cells take the value of the network merged last. Without a count column
    // spalte_anzahl is -1 and no index matches it.
    for (auto& [schluessel, werte] : zeilen) {
        if (!schluessel.passt_zu(k)) continue;
        for (size_t j = 0; j < zellen.size() && j < werte.size(); ++j) {
            if (static_cast<int>(j) == spalte_anzahl)
                werte[j] = werte[j].toDouble() + zellen[j].toDouble();
            else
                werte[j] = zellen[j];
        }
        netze[schluessel].push_back(netz);
        return false;
    }
    // The row enters both maps under the same key, because berechne_zeilen walks netzmap and
    // berechne_kennzahlen looks the key up in ergv.
    zeilen[k] = zellen;
    netze[k] = Netzliste{netz};
    return true;
}

}  // namespace

bool CAuswertDisqual::berechne()
{
    // The run only reads the faults.
    const vu_auswahl::CLeselauf leselauf;
    fanz_fehlerhaft = 0;

    // ---- step 1: parameters ----
    fdauerklasse = 4;
    // The parameters are members and keep their values between runs, so each is put back to its
    // default before the settings are read.
    fereignisfilter = 1;
    fkundenbezogen = true;
    fgesamtzeile = false;
    fdisqual_nach = 0;
    disqual_methode_in_ms = 123;
    fstoerungsart = NG;
    foe_netze = false;
    fde_netze = false;
    setze_summiere(true);
    bool seq = false;
    for (int i = 0; i < num_of_settings; ++i) {
        const CQString text = gib_filtername(i, false);
        switch (gib_filterkennung(i)) {
        case 0:
            if (ist_filter_gewaehlt(i)) seq = true;
            break;
        case 15: case 16: case 64: case 65: case 66: case 67: case 68:
            // The fallback is class 0, not the default 4 set above. The other parameters keep
            // their current value when no text matches.
            fdauerklasse = wert_zum_text(text, {{16, 0}, {64, 1}, {65, 2}, {66, 3}, {15, 4}, {67, 5}, {68, 6}}, 0);
            break;
        case 17:
            if (!ist_filter_gewaehlt(i)) break;
            // Kind 4 offers the type as a text with three choices. Any other kind is a yes/no
            // value that chooses between 54 and 55.
            if (gib_filterart(i) == 4) {
                qDebug().noquote() << QStringLiteral("Auswahl Stoerungsart: '%1'").arg(text);
                fstoerungsart = wert_zum_text(text, {{18, 54}, {17, 55}, {119, 68}}, fstoerungsart);
            } else {
                fstoerungsart = zeigt_filter_wert(i) ? 54 : 55;
            }
            break;
        case 51: case 52: case 143: case 155: case 156: case 157: case 160:
            fereignisfilter = wert_zum_text(
                text, {{51, 1}, {52, 0}, {143, 9}, {155, 2}, {160, 5}, {156, 3}, {157, 4}}, fereignisfilter);
            break;
        case 122: case 123: case 124:
            // The pairs leave out 123. Its text therefore keeps the current value, which is the
            // default 123 unless an earlier setting changed it.
            disqual_methode_in_ms = wert_zum_text(text, {{122, 122}, {124, 124}}, disqual_methode_in_ms);
            break;
        case 148: case 149: case 150: case 151: case 152: case 153: case 159:
            fdisqual_nach = wert_zum_text(
                text, {{150, 8}, {149, 7}, {159, 4}, {153, 3}, {152, 2}, {151, 1}, {148, 0}}, fdisqual_nach);
            break;
        default: break;
        }
    }

    fsuchfilter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(seq);
    const auto variation_gewaehlt = [this](std::initializer_list<int> ids) {
        for (int i = 0; i < num_of_variation; ++i) {
            if (!ist_variation_gewaehlt(i)) continue;
            const int id = static_cast<int>(gib_variationskennung(i));
            for (int w : ids)
                if (id == w) return true;
        }
        return false;
    };
    const bool nach_jahr = variation_gewaehlt({2});
    const bool nach_netz = variation_gewaehlt({5});
    // The SEQ layout is given up when the rows vary by network with no auswerteevu set and the
    // year is either fixed or not varied, or when auswertejahr is 0 and the rows vary by year. For
    // example, auswertejahr 2020 with an empty auswerteevu and variation 5 leads to the ordinary
    // layout. The setting itself is deselected as well, so that settings and result agree.
    if (seq && (((auswertejahr != 0 || !nach_jahr) && auswerteevu.isEmpty() && nach_netz) ||
                (auswertejahr == 0 && nach_jahr))) {
        seq = false;
        for (int i = 0; i < num_of_settings; ++i)
            if (gib_filterkennung(i) == 0) setze_filter_gewaehlt(i, false);
        // The key mask again, now without the SEQ column.
        fawschluessel = bilde_schluessel_aus_einstellungen(false);
    }
    fawschluessel.seq = 0;
    fawschluessel.upar = 0;
    setze_summiere(!seq);
    baue_spalten();
    // Has to follow the settings loop, which could otherwise put another event filter back.
    if (fdisqual_nach == 8) fereignisfilter = 1;
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;

    // Both positions are -1 when the column is not among the active ones, hence the tests before
    // each use.
    const int spalte_anzahl = static_cast<int>(erg_typ.indexOf(54));
    const int spalte_name = static_cast<int>(erg_typ.indexOf(93));
    // A negative column count would turn into a huge size in the cast.
    const size_t spalten = static_cast<size_t>(std::max(erg_col, 0));

    // ---- step 2: combined rows ----
    bool extra_gesamtzeile = false;
    // There are two kinds of combined row. In the SEQ layout fgesamtzeile marks a row that
    // berechne_zeilen computes in a second pass from two separate fault sets. Otherwise
    // extra_gesamtzeile only adds one more ordinary row, and fgesamtzeile stays false.
    if (seq) {
        fgesamtzeile = !variation_gewaehlt({1, 2, 5, 6, 7, 40, 41});
    } else {
        extra_gesamtzeile = auswertespg != NG && auswertespg != 20 && !nach_jahr &&
                            (variation_gewaehlt({1, 5, 6, 7, 40, 41}) || (auswertespg == 11 && b_spannungs_gruppe));
    }
    CASchluessel gesamt;
    gesamt.spgruppe = GESAMTGRUPPE;
    gesamt.sternpunkt = NG;
    gesamt.netzart = NG;
    if (seq) {
        gesamt.jahr = 0;
        gesamt.seq = SEQ_GESAMTZEILE;
    }
    Netzmap netzmap;
    if (seq) {
        // The SEQ rows exist before any network is assigned. The combined row must be added before
        // the loop that gives each row an empty network list, so that rows without networks are
        // computed too.
        erzeuge_ergebniszeilen(0, 11, false, true);
        if (fgesamtzeile) ergv[gesamt] = std::vector<QVariant>(spalten);
        for (const auto& e : ergv) netzmap[e.first];
    }

    // ---- step 3: the period ----
    // A copy: the list may change while the run walks it.
    const std::list<CNetzZeiger> alle_netze = gib_netzliste();
    int kleinstes = 9999;
    int groesstes = 0;
    for (const CNetzZeiger& basis : alle_netze) {
        if (ist_abgebrochen()) {
            num_of_rows = 0;
            return false;
        }
        auto* netz = dynamic_cast<CGGDatensatz*>(basis.get());
        if (!netz) continue;
        bool genommen = false;
        pruefe_netz(netz, genommen, false);
        if (!genommen) continue;
        const int jahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
        kleinstes = std::min(kleinstes, jahr);
        groesstes = std::max(groesstes, jahr);
    }
    fperiode_beginn = CZeitVDN(1, 1, kleinstes, 0, 0, 0, 0);
    fperiode_ende = CZeitVDN(31, 12, groesstes, 23, 59, 59, 0);
    // An explicit begin replaces the start of the year. The end is the end filter, else the
    // present moment for an interval, else the last second of a year. With a begin on 1 July 2019
    // and networks of 2018 to 2021, that year is 2021, or 2019 if the key mask holds a year.
    if (b_filter_sbegvon) {
        fperiode_beginn = filter_sbegvon;
        if (b_filter_sbegbis) {
            fperiode_ende = filter_sbegbis;
        } else if (b_filter_intervall) {
            fperiode_ende.setze_jetzt();
        } else {
            if (fawschluessel.jahr != 0) groesstes = fperiode_beginn.gib_jahr();
            fperiode_ende = CZeitVDN(31, 12, groesstes, 23, 59, 59, 0);
            // With just one network year the mask takes it over, so the rows keep their year
            // instead of having it cleared in step 4.
            if (fawschluessel.jahr == 0 && kleinstes == groesstes) fawschluessel.jahr = static_cast<uint32_t>(kleinstes);
        }
    }

    // ---- step 4: networks to rows ----
    Netzliste ausgewertet;
    for (const CNetzZeiger& basis : alle_netze) {
        if (ist_abgebrochen()) {
            num_of_rows = 0;
            return false;
        }
        auto* netz = dynamic_cast<CGGDatensatz*>(basis.get());
        if (!netz) continue;
        if (netz->ist_oe_schema() && netz->gib_schluessel_wert().spgruppe == 0 &&
            QString(netz->gib_name()).startsWith(QStringLiteral("XUEV_NS"), Qt::CaseSensitive))
            continue;
        bool genommen = false;
        CASchluessel k = pruefe_netz(netz, genommen, true);
        if (!genommen) continue;
        if (fsuchfilter && !pruefe_suchfilter_netz(netz)) continue;
        // The network's own year: the key builder may have cleared the key's.
        const int netzjahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
        // Networks belong to whole years, so the filters are compared by year: a begin in July
        // 2019 still admits the networks of 2019.
        if (b_filter_sbegvon && netzjahr < filter_sbegvon.gib_jahr()) continue;
        if (b_filter_sbegbis && netzjahr > filter_sbegbis.gib_jahr()) continue;
        // Clearing the year lets the networks of several years meet in one row.
        if (fawschluessel.jahr == 0 && !nach_jahr) k.jahr = 0;

        std::vector<QVariant> zellen(spalten);
        if (spalte_anzahl >= 0) zellen[static_cast<size_t>(spalte_anzahl)] = 1.0;
        if (spalte_name >= 0 && nach_netz) zellen[static_cast<size_t>(spalte_name)] = QString(netz->gib_beschreibung());

        // The open fields get concrete values before the sort number is built, because that number
        // is derived from the key.
        if (k.netzart == NG) k.netzart = 3;
        if (k.sternpunkt == NG) k.sternpunkt = 0;
        k.seq = static_cast<int64_t>(gib_seq_basis(fawschluessel, k));

        std::vector<CASchluessel> schluessel{k};
        if (seq && fgesamtzeile) {
            schluessel.push_back(gesamt);
        } else if (seq) {
            // Every field left open in the mask gets a subtotal row, marked by netzart 4 or
            // sternpunkt 7. With both open, a network with netzart 3 and sternpunkt 0 serves the
            // rows 3/0, 4/0, 3/7 and 4/7. Each subtotal needs its own sort number, since the
            // changed fields enter into it.
            const bool art_offen = fawschluessel.netzart == NG;
            const bool stern_offen = fawschluessel.sternpunkt == NG;
            auto teilsumme = [&](bool art, bool stern) {
                CASchluessel t = k;
                if (art) t.netzart = 4;
                if (stern) t.sternpunkt = 7;
                t.seq = static_cast<int64_t>(gib_seq_basis(fawschluessel, t));
                schluessel.push_back(t);
            };
            if (art_offen) teilsumme(true, false);
            if (stern_offen) teilsumme(false, true);
            if (art_offen && stern_offen) teilsumme(true, true);
        }
        const CNetzZeiger zeiger = basis;
        for (const CASchluessel& s : schluessel) ordne_zu(ergv, netzmap, s, zellen, spalte_anzahl, zeiger);
        // Once per network, however many rows it serves.
        ausgewertet.push_back(zeiger);
        if (extra_gesamtzeile) {
            // The extra row spans several networks, so it must not carry the name of one.
            if (spalte_name >= 0) zellen[static_cast<size_t>(spalte_name)] = QString();
            ordne_zu(ergv, netzmap, gesamt, zellen, spalte_anzahl, zeiger);
        }
    }
    if (ist_abgebrochen()) {
        num_of_rows = 0;
        return false;
    }
    num_of_rows = static_cast<int>(ergv.size());
    fgruppe = fdisqual_nach;

    // ---- step 5: Austrian and other networks ----
    for (const CNetzZeiger& n : ausgewertet) {
        if (foe_netze && fde_netze) break;
        if (n->ist_oe_schema())
            foe_netze = true;
        else
            fde_netze = true;
    }
    if (foe_netze && fde_netze) {
        bool betroffen = false;
        for (int id : erg_typ) betroffen = betroffen || ist_gruppenspalte(id);
        if (betroffen)
            protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("make_tabel"),
                                  CQString(tr("DISQUAL-Auswertung: Bei Mischung deutscher und österreichischer Netze "
                                              "sind einige Ergebnisse nicht verfügbar!")));
    }
    setze_netzauswahl_ausser_fnn(ausgewertet, false);
    // Decides for the whole run whether nimm_stoerungen reads base records or full faults; the two
    // are not mixed.
    fbasisstoerungen = !gib_alle_stoerungsbasen().empty();

    // ---- steps 6 and 7: the rows ----
    const bool abgebrochen = !berechne_zeilen(netzmap, seq, nach_jahr);
    // Placed before the test for a cancel so that both outcomes pass through it.
    setze_netzauswahl_ausser_fnn({}, true);
    if (abgebrochen) return false;
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}

// Can be called for several networks of one row: the sets drop a fault that an earlier network
// already delivered, and the counters follow the sets. The caller empties them before the first
// network.
void CAuswertDisqual::nimm_stoerungen(const CNetzZeiger& netz, int spannung, bool gesamtzeile)
{
    const auto* daten = dynamic_cast<const CGGDatensatz*>(netz.get());
    const int jahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
    // One fault: tested, counted and sorted by the level of origin.
    const auto nimm = [&](CSt_base* st, bool angenommen) {
        if (!angenommen) return;
        if (gesamtzeile) {
            // The combined row splits by the voltage group in the fault's own key and leaves
            // fstoerungen empty; berechne_kennzahlen relies on these two sets instead.
            if (st->gib_schluessel().spgruppe == 0) {
                if (fstoer_ns_gesamt.insert(st).second) ++fanz_ns_gesamt;
            } else if (fstoer_andere_gesamt.insert(st).second) {
                ++fanz_andere_gesamt;
            }
        } else if (fstoerungen.insert(st).second) {
            ++fanz_stoerungen;
        }
        const int hr = st->gib_hr();
        int ebene = NG;
        // A fault without origin counts as level 11 if the row's voltage maps to 11, and otherwise
        // to no level. The counts per level can therefore add up to less than the total.
        if (hr == NG) {
            if (gib_spannungsebene(spannung, jahr) == 11) ebene = 11;
        } else {
            ebene = gib_spannungsebene(hr, jahr);
        }
        switch (ebene) {
        case 10:
            if (fstoer_aus_ns.insert(st).second) ++fanz_aus_ns;
            // Levels 10 and 11 also share a joint set, which serves the columns that cover both
            // origins.
            fstoer_aus_ms2.insert(st);
            break;
        case 11:
            if (fstoer_aus_ms.insert(st).second) ++fanz_aus_ms;
            fstoer_aus_ms2.insert(st);
            break;
        case 12:
            if (fstoer_aus_hs.insert(st).second) ++fanz_aus_hs;
            break;
        case 13:
            if (fstoer_aus_hoes.insert(st).second) ++fanz_aus_hoes;
            break;
        default: break;
        }
    };
    // A fault that throws is logged with its key and left out.
    const auto melde = [&](CSt_base* st, const CQString& text) {
        // Reset only at the start of a run, so a fault that throws in several rows is counted and
        // logged for each of them.
        ++fanz_fehlerhaft;
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("berechne"),
                              CQString(tr("Störung %1: %2").arg(QString(st->gib_schluessel_text()), QString(text))));
    };
    const auto pruefe = [&](CSt_base* st, bool basis) {
        // After a cancel the remaining faults are passed over quickly; berechne_zeilen notices the
        // cancel itself.
        if (!st || ist_abgebrochen()) return;
        try {
            if (basis) {
                nimm(st, ist_disqual_basisstoerung(st));
            } else {
                auto* voll = static_cast<CStoerung*>(st);
                if (!darf_stoerung_auswerten(voll)) return;
                // A fault read as a list entry gets its stages now.
                lese_vu_bei_bedarf(voll);
                nimm(st, ist_disqual_stoerung(voll));
            }
        } catch (const CFehlerBasis& f) {
            melde(st, text_des_fehlers(f));
        } catch (const std::exception& e) {
            melde(st, CQString(QString::fromUtf8(e.what())));
        }
    };
    if (fbasisstoerungen) {
        const std::vector<CSt_base*> liste = daten ? daten->gib_basisstoerungen(CGGDatensatzBasis::ALLE_URSACHEN)
                                                   : netz->gib_eigene_basisstoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
        for (CSt_base* st : liste) pruefe(st, true);
    } else {
        for (CStoerung* st : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) pruefe(st, false);
    }
}

// Keeps one failing row from ending the run. Cells written before the error stay as they are, and
// berechne_zeilen goes on with the next row whatever is returned.
bool CAuswertDisqual::berechne_zeile(const CASchluessel& schluessel)
{
    try {
        berechne_kennzahlen(schluessel);
        return true;
    } catch (const CFehlerBasis& f) {
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("berechne_kennzahlen"), text_des_fehlers(f));
    } catch (const std::exception& e) {
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("berechne_kennzahlen"),
                              CQString(QString::fromUtf8(e.what())));
    }
    return false;
}

// The first pass computes the ordinary rows, the second the combined row of the SEQ layout. Both
// prepare the members in the same order: networks, empty sets, weighting, faults, then cells.
bool CAuswertDisqual::berechne_zeilen(const std::map<CASchluessel, std::vector<CNetzZeiger>>& netzmap, bool seq,
                                      bool nach_jahr)
{
    for (const auto& [schluessel, netze] : netzmap) {
        if (ist_abgebrochen()) return false;
        if (fgesamtzeile && schluessel.spgruppe == GESAMTGRUPPE) continue;
        fnetze = netze;
        setze_stoerungsmengen_zurueck(true);
        int v = schluessel.spgruppe;
        // The extra row of the ordinary layout carries group 21, which is no real voltage, so the
        // evaluated voltage takes its place.
        if (v == GESAMTGRUPPE && !seq) v = auswertespg;
        fkundenbezogen = v == 0 || v == 10;
        // With rows by year and no begin filter, each row is measured against its own calendar
        // year instead of the span of all networks.
        if (fawschluessel.jahr == 0 && nach_jahr && !b_filter_sbegvon) {
            const int jahr = static_cast<int>(schluessel.jahr);
            fperiode_beginn = CZeitVDN(1, 1, jahr, 0, 0, 0, 0);
            fperiode_ende = CZeitVDN(31, 12, jahr, 23, 59, 59, 0);
        }
        for (const CNetzZeiger& netz : fnetze) {
            if (ist_abgebrochen()) return false;
            if (netz) nimm_stoerungen(netz, v, false);
        }
        if (ist_abgebrochen()) return false;
        berechne_zeile(schluessel);
    }

    // The second pass is needed only when the mask leaves the voltage group open. The period needs
    // no change there, because fgesamtzeile excludes a variation by year.
    if (fawschluessel.spgruppe != NG || ergv.empty() || !seq || !fgesamtzeile) return true;
    for (const auto& [schluessel, netze] : netzmap) {
        if (ist_abgebrochen()) return false;
        if (schluessel.spgruppe != GESAMTGRUPPE) continue;
        fnetze = netze;
        setze_stoerungsmengen_zurueck(false);
        fkundenbezogen = false;
        for (const CNetzZeiger& netz : fnetze) {
            if (ist_abgebrochen()) return false;
            if (!netz) continue;
            qDebug().noquote() << QStringLiteral("AW Netz %1").arg(QString(netz->gib_text(3, false)));
            // The combined row mixes voltages, so faults without origin are judged by the voltage
            // group of their own network.
            nimm_stoerungen(netz, netz->gib_schluessel_wert().spgruppe, true);
        }
        if (ist_abgebrochen()) return false;
        berechne_zeile(schluessel);
    }
    // A cancel while the last row was being computed is reported here.
    return !ist_abgebrochen();
}
