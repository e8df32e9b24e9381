// The run of the fault list per municipality: the settings read once, the
// municipality looked up, then one pass over the loaded faults, each that
// passes the filters giving one row.
#include "zevav/evaluations/causwertstoegemeindeliste.h"

#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/vu_auswahl.h"

namespace {

// Unset marker for the filters and the period grouping; each test against NG further down skips
// its step when the value is still unset.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// Pairs the number of a settings text with the value the run uses for it.
struct SLabel {
    unsigned label;
    int wert;
};

// Several labels may lead to one class: 16 and 53 both give 0, 15 and 54 both give 4. The table is
// searched from the left, so with equal texts the first entry wins.
constexpr SLabel DAUERLABEL[] = {{16, 0}, {53, 0}, {64, 1}, {65, 2}, {66, 3}, {15, 4}, {54, 4}, {67, 5}, {68, 6}};
// Values for passt_stoerungskategorie. 54 and 55 are also set directly in berechne when the filter
// is not a list choice.
constexpr SLabel ARTLABEL[] = {{18, 54}, {17, 55}, {28, 61}, {118, 67}, {119, 68}, {120, 69}, {125, 72}};

// Compares the shown text, not a number, so text must come from the same settings texts as the
// labels. Without a match it returns false and leaves wert as the caller set it.
template <size_t N>
bool finde(const SLabel (&tabelle)[N], const CQString& text, int& wert)
{
    for (const SLabel& l : tabelle)
        if (text == gib_einstellungs_text(l.label)) {
            wert = l.wert;
            return true;
        }
    return false;
}

// An unknown text gives 0, the same as labels 16 and 53, so the caller cannot tell the two cases
// apart.
int dauerklasse(const CQString& text)
{
    int wert = 0;
    return finde(DAUERLABEL, text, wert) ? wert : 0;
}


}  // namespace

bool CAuswertStoeGemeindeliste::berechne()
{
    // Needs a name: an unnamed object would be destroyed at the end of this statement instead of
    // living until berechne returns.
    const vu_auswahl::CLeselauf leselauf;
    setze_schwelle_stoerung(53);
    setze_schwelle_vu(15);

    SLauf lauf;
    // The class of labels 15 and 54; it stays when no setting with id 15, 16 or 64 to 68 is
    // present.
    lauf.summenklasse = 4;
    int hg_modus = 1;
    int art_filter = NG;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        switch (id) {
        // The text itself carries the choice, so the class is taken without looking at an. If
        // several of these ids occur, the last one counts.
        case 15: case 16: case 64: case 65: case 66: case 67: case 68:
            lauf.summenklasse = dauerklasse(text);
            break;
        case 17:
            if (!an) break;
            // A filter of kind 4 names one of several categories by its text; a text not in
            // ARTLABEL leaves art_filter unchanged. The other kinds are a plain either-or, 54 or
            // 55.
            if (gib_filterart(i) == 4) {
                int wert = 0;
                if (finde(ARTLABEL, text, wert)) art_filter = wert;
            } else {
                art_filter = zeigt_filter_wert(i) ? 54 : 55;
            }
            break;
        case 51: case 52: case 143: case 155: case 156: case 157:
            // The previous mode goes in and the new one comes out, so the result is carried from
            // one of these settings to the next.
            hg_modus = stoe_gemeinsam::lies_hg_modus(text, hg_modus);
            break;
        case 53:
            // Separate from summenklasse: vu_filter decides which faults get a row, summenklasse
            // which class the quantities in the cells are computed for.
            if (an) lauf.vu_filter = dauerklasse(text);
            break;
        case 148: case 149: case 150:
            // Becomes kennzahl_norm of the fault list below, so its numbers must keep the meaning
            // given there: 0, 7 or 8.
            lauf.methode = text == gib_einstellungs_text(150) ? 8 : (text == gib_einstellungs_text(149) ? 7 : 0);
            break;
        case 162: lauf.pseudolast = an; break;
        default: break;
        }
    }

    // Remembered so that pruefe_stoerungsfilter is called per fault only when such a filter is
    // set.
    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 1) mit_evu = true;
    // Covers all operators or a region while the operator variation is off: the operator is
    // cleared in the key and grouping 1 is added instead. This has to come before baue_spalten, so
    // that the columns are built with the grouping in place.
    if (!mit_evu && (fawschluessel.evunummer == QLatin1String("Alle") || ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    // Emptied before the municipality is looked up, so that the early return below leaves no rows
    // of an earlier run.
    ergv.clear();
    num_of_rows = 0;

    const int jahr = auswertejahr;
    const CQString schluessel = gib_gemeinde_schluessel();
    const std::optional<disqual_regional::SRegionalsatz> gemeinde = gebietsanteile::gib_gemeinde_des_jahres(jahr, schluessel);
    // An empty key and a key unknown in that year get different warnings; both end the run with
    // false and no rows.
    if (!gemeinde) {
        CQCat::gib_instanz()->warn(CQString(
            schluessel.isEmpty() ? tr("%1: keine Gemeinde gewählt, keine Zeilen").arg(gib_auswertungsname())
                                 : tr("%1: Gemeinde '%2' im Jahr %3 nicht gefunden, keine Zeilen")
                                       .arg(gib_auswertungsname(), QString(schluessel))
                                       .arg(jahr)));
        return false;
    }
    lauf.gemeinde = *gemeinde;
    const disqual_regional::SZeitfenster fenster = disqual_regional::gib_jahresfenster(jahr);
    lauf.von = fenster.von;
    lauf.bis = fenster.bis;
    // Dates become text only when both hold, an Oracle database and time format 2; otherwise the
    // cells carry date-times.
    lauf.zeit_als_text = ist_oracle() && gib_zeitformat() == 2;
    lauf.liste.dauerklasse = lauf.summenklasse;
    lauf.liste.kennzahl_norm = lauf.methode;
    // Set to 1 or 0, never left at -1, because at -1 each cell of the fault list would read the
    // settings again.
    lauf.liste.zeit_als_text = lauf.zeit_als_text ? 1 : 0;
    // Feedback faults and the owners of documents once per run, not per row.
    if (erg_typ.contains(411)) {
        lauf.liste.rueckwirkungen = gib_rueckwirkungsstoerungen();
        lauf.liste.mit_rueckwirkungen = true;
    }
    // An empty return text marks a successful read. Otherwise, or without a database,
    // mit_dokumenten is not set here and the cells do not rely on the set.
    if (erg_typ.contains(389))
        if (CIDataBase* db = gib_zevav_datenbank())
            lauf.liste.mit_dokumenten = db->lies_stoerungen_mit_dokumenten(lauf.liste.dokumente).isEmpty();

    CDatenInterface* schnittstelle = gib_auswertungs_daten_interface();
    const bool ledravon = fkundenversion == 33;
    bool abgebrochen = false;
    // A copy: the list may grow while the walk runs; the faults are only read.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        // Asked before each fault. Rows built so far stay in ergv and are counted, but berechne
        // then returns false.
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st || !darf_stoerung_auswerten(st)) continue;
        // A return inside this lambda skips only the current fault; the loop goes on with the
        // next.
        stoe_gemeinsam::fange_je_stoerung(st, "CAuswertStoeGemeindeliste::berechne", [&] {
            SFall fall;
            fall.stoerung = st;
            CSchluessel netzschluessel = st->schluessel();
            // Without a network record the fault's own key stays in use and fall.netz stays null.
            // It is also null when the record is not a CGGDatensatz.
            if (const std::shared_ptr<CGGDatensatzBasis> basis = st->gib_netz()) {
                if (!darf_netz_auswerten(basis.get())) return;
                netzschluessel = basis->gib_schluessel_wert();
                fall.netz = std::dynamic_pointer_cast<CGGDatensatz>(basis);
            }
            const bool passend = st->ist_erfassungsmodus_passend();
            bool gewaehlt = false;
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, passend, gewaehlt);
            if (!gewaehlt) return;
            if (!stoe_gemeinsam::passt_hg_modus(*st, hg_modus)) return;
            if (lauf.vu_filter != NG) {
                // With a duration filter set, a fault in a mode that does not fit is kept only if
                // its interruption value is 1; the duration is compared after that.
                if (!passend && st->gib_unterbrechung() != 1) return;
                const unsigned dauer = st->gib_vu_gesamtdauer(0, 0);
                if (!disqual_regional::passt_dauer(dauer, lauf.vu_filter)) return;
            }
            // Written after bilde_auswertungsschluessel so that the row carries the network's own
            // values, whatever the function put there.
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.netz_nr = netzschluessel.netz_nr;
            k.spar = st->gib_o();
            // Example: value A and number 7 give A_7, which keeps rows apart that would share the
            // plain value.
            if (ledravon) k.spar = CQString(QString(st->gib_o()) + QLatin1Char('_') + QString(st->gib_kokrs_nr()));
            if (art_filter != NG && !stoe_gemeinsam::passt_stoerungskategorie(*this, *st, art_filter)) return;
            if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
            // Gathered only after the filters above have passed, so rejected faults cost no stage
            // lookup.
            fall.stufen = gebietsanteile::gib_stufen_in_gemeinde(lauf.gemeinde, *st);
            fall.relevante = gebietsanteile::gib_relevante_stufen_in_gemeinde(lauf.gemeinde, *st);
            if (fawschluessel.stime != NG) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            // Copied before upar is counted up below; the cells see the key without that change.
            fall.schluessel = k;

            if (schnittstelle) schnittstelle->setze_stoerung(st);
            // One cell per entry of erg_typ, in the same order. The cells are complete before the
            // key goes into ergv, so an exception in a cell leaves no half-filled row behind.
            std::vector<QVariant> zeile(static_cast<size_t>(erg_typ.size()));
            for (int j = 0; j < erg_typ.size(); ++j) zeile[static_cast<size_t>(j)] = gib_zelle(erg_typ[j], fall, lauf);
            // Equal keys keep both rows: the later one counts up upar.
            auto platz = ergv.try_emplace(k);
            // try_emplace leaves an existing row alone. If upar n is taken, n + 1 is tried, then n
            // + 2, until one is free; this ends only because upar takes part in the comparison of
            // keys.
            while (!platz.second) {
                ++k.upar;
                platz = ergv.try_emplace(k);
            }
            platz.first->second = std::move(zeile);
        });
    }
    num_of_rows = static_cast<int>(ergv.size());
    // Says that nothing matched only after a complete pass; an aborted run may not have reached
    // the matching faults.
    if (num_of_rows == 0 && !abgebrochen)
        CQCat::gib_instanz()->info(CQString(tr("%1: keine Störung der Gemeinde '%2' im Jahr %3 passt zu den Filtern")
                                                .arg(gib_auswertungsname(), QString(schluessel))
                                                .arg(jahr)));
    return !abgebrochen;
}
