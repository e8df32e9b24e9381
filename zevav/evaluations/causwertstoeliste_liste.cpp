// Building the fault list: the options read once per run, then one pass over
// the faults in memory, each that passes the filters giving one row.
#include "zevav/evaluations/causwertstoeliste.h"

#include "evaluations/auswertungsfabrik.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vu_auswahl.h"

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// Pairs the number of a translated label with the value that auswerten() stores when a filter
// shows that label.
struct SLabel {
    unsigned label;
    int wert;
};

// Duration labels in the order they are compared.
constexpr SLabel DAUERLABEL[] = {{16, 0}, {53, 0}, {64, 1}, {65, 2}, {66, 3}, {15, 4}, {54, 4}, {67, 5}, {68, 6}};
// These values go to passt_stoerungskategorie() as they are, except 72, which auswerten() tests
// itself.
constexpr SLabel GVULABEL[] = {{18, 54}, {17, 55}, {28, 61}, {118, 67}, {119, 68}, {120, 69}, {125, 72}};
constexpr SLabel HGLABEL[] = {{51, 1}, {52, 0}, {143, 9}, {155, 2}, {160, 5}, {156, 3}, {157, 4}};

// The labels translated once per run.
struct SLabeltexte {
    template <size_t N>
    static std::vector<std::pair<CQString, int>> mache(const SLabel (&tabelle)[N])
    {
        std::vector<std::pair<CQString, int>> texte;
        for (const SLabel& l : tabelle) texte.emplace_back(gib_einstellungs_text(l.label), l.wert);
        return texte;
    }
    std::vector<std::pair<CQString, int>> dauer = mache(DAUERLABEL);
    std::vector<std::pair<CQString, int>> gvu = mache(GVULABEL);
    std::vector<std::pair<CQString, int>> hg = mache(HGLABEL);
    CQString zuvkenn = gib_einstellungs_text(154);
    CQString qelement = gib_einstellungs_text(150);
    CQString para52 = gib_einstellungs_text(149);

    // The first equal text wins, and wert is untouched when none matches. The callers choose the
    // fallback: the duration filters take 0, the others keep their previous value.
    static bool finde(const std::vector<std::pair<CQString, int>>& texte, const CQString& text, int& wert)
    {
        for (const auto& t : texte)
            if (t.first == text) {
                wert = t.second;
                return true;
            }
        return false;
    }
};

// Earth-fault types of the fault record.

}  // namespace

bool CAuswertStoeliste::auswerten()
{
    // The list only reads the faults: their kept stage sums are compared
    // with their inputs once per run.
    const vu_auswahl::CLeselauf leselauf;
    bildesummen = true;
    setze_schwelle_stoerung(53);
    setze_schwelle_vu(15);
    const SLabeltexte labels;

    SStoelisteLauf lauf;
    // These references write straight into lauf, so what the loop below reads from the settings
    // reaches gib_zelle() with no further copying.
    int& dauerklasse = lauf.dauerklasse;
    int& vu_dauerfilter = lauf.vu_dauerfilter;
    int& hg_modus = lauf.hg_modus;
    int& gvu_filter = lauf.gvu_filter;
    int& kennzahl_norm = lauf.kennzahl_norm;
    bool& nur_zuvkenn = lauf.nur_zuvkenn;

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        int wert = 0;
        switch (id) {
        case 15: case 16: case 64: case 65: case 66: case 67: case 68:
            dauerklasse = SLabeltexte::finde(labels.dauer, text, wert) ? wert : 0;
            break;
        // A filter of kind 4 names its category by label. Any other kind is a yes or no choice,
        // with 54 for yes and 55 for no, the values that labels 18 and 17 stand for in GVULABEL.
        case 17:
            if (!an) break;
            if (gib_filterart(i) == 4) {
                if (SLabeltexte::finde(labels.gvu, text, wert)) gvu_filter = wert;
            } else {
                gvu_filter = zeigt_filter_wert(i) ? 54 : 55;
            }
            break;
        case 51: case 52: case 143: case 155: case 156: case 157: case 160:
            if (SLabeltexte::finde(labels.hg, text, wert)) hg_modus = wert;
            break;
        case 53:
            if (an) vu_dauerfilter = SLabeltexte::finde(labels.dauer, text, wert) ? wert : 0;
            break;
        case 114:
            if (an) nur_zuvkenn = i < buttname_settings_vector.size() && buttname_settings_vector[i] == labels.zuvkenn;
            break;
        case 148: case 149: case 150:
            kennzahl_norm = text == labels.qelement ? 8 : (text == labels.para52 ? 7 : 0);
            break;
        default: break;
        }
    }
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 1: lauf.mit_evu = true; break;
        case 40: lauf.mit_region = true; break;
        case 41: lauf.mit_standort = true; break;
        default: break;
        }
    }

    // The feedback faults once for the run, not per cell.
    lauf.rueckwirkungen = gib_rueckwirkungsstoerungen();
    lauf.mit_rueckwirkungen = true;
    lauf.zeit_als_text = ist_oracle() && gib_zeitformat() == 2 ? 1 : 0;
    // lauf keeps the addresses of the locals texte and zeiten, so it is valid only during this
    // call and must not be stored anywhere.
    const SStoelisteTexte texte = gib_texte();
    lauf.texte = &texte;
    QHash<qint64, QDateTime> zeiten;
    lauf.zeiten = &zeiten;
    // The documents' owners once for the run, not one SELECT per row; when
    // that fails the cells ask (and report) as before.
    if (erg_typ.contains(389)) {
        // An empty return text means success. Without a database, or after an error text,
        // mit_dokumenten is not switched on.
        if (CIDataBase* db = gib_zevav_datenbank())
            lauf.mit_dokumenten = db->lies_stoerungen_mit_dokumenten(lauf.dokumente).isEmpty();
    }

    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // upar starts at 0 because the insertion below counts it up to separate equal keys. The "?" in
    // netz_nr and spar is replaced for each fault before its row is stored.
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    // With "Alle" or a region the evu can differ from row to row, so it leaves the common key and
    // becomes grouping column 1, from which suche_stoerung_zeile() reads it back. This has to
    // happen before baue_spalten() lays out the columns.
    if (!lauf.mit_evu && (fawschluessel.evunummer == QLatin1String("Alle") || ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    // On the server only the networks the session may read.
    const SAuswertungsSitzung* sitzung = CAuswertungsfabrik::gib_laufende_sitzung();
    CDatenInterface* schnittstelle = gib_auswertungs_daten_interface();
    const bool ledravon = gib_ovmisc_kundenversion() == 33;

    // A copy: the list may change under the walk's feet when the GUI thread
    // loads faults; the faults themselves are read as they are.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        // A cancel ends the walk but not the method: the rows gathered so far stay in ergv, are
        // counted, and the result is true.
        if (ist_abgebrochen()) break;
        if (!st) continue;
        if (nur_zuvkenn && !st->ist_zuvkenn_relevant()) continue;
        // The local shared_ptr keeps the network alive while this fault is worked on, even if the
        // fault is given another one meanwhile.
        const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
        if (!netz) continue;
        if (sitzung && !sitzung->darf_netz_lesen(netz->gib_iddatenbank())) continue;
        const CSchluessel netzschluessel = netz->gib_schluessel_wert();
        bool passt = false;
        CASchluessel schluessel = bilde_auswertungsschluessel(netzschluessel, st->ist_erfassungsmodus_passend(), passt);
        if (!passt) continue;
        if (lauf.mit_region) schluessel.region = netz->gib_regionname();
        if (lauf.mit_standort) schluessel.standort = netz->gib_standortname();

        // Mode 1 lets everything through, 0 drops force majeure and 9 keeps nothing else. Modes 2,
        // 3 and 4 want exactly that gib_hg() value, so mode 3 drops a fault with 2; mode 5 wants
        // the value 9.
        if (hg_modus != 1) {
            const bool hg = st->ist_hoehere_gewalt();
            const int art = st->gib_hg();
            if (hg_modus == 0 && hg) continue;
            if (hg_modus == 9 && !hg) continue;
            if ((hg_modus == 2 || hg_modus == 3 || hg_modus == 4) && art != hg_modus) continue;
            if (hg_modus == 5 && art != 9) continue;
        }
        if (schnittstelle) (void)schnittstelle->gib_vu_text(st);

        if (vu_dauerfilter != NG) {
            if (!st->ist_erfassungsmodus_passend() && st->gib_unterbrechung() != 1) continue;
            const unsigned dauer = st->gib_vu_gesamtdauer(0, 0);
            // The duration is unsigned, so the mark for "not set" is cast before comparing. A
            // fault without a duration is dropped and not treated as a very long one.
            if (dauer == static_cast<unsigned>(NG) || !ist_dauerklasse(dauer, vu_dauerfilter)) continue;
        }

        schluessel.netz_nr = netzschluessel.netz_nr;
        schluessel.netzart = static_cast<int32_t>(netzschluessel.netzart);
        schluessel.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
        schluessel.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
        schluessel.spar = st->gib_o();
        // Number 123 with "A" from gib_kokrs_nr() becomes "123_A"; suche_stoerung_zeile() has to
        // know such endings to find the fault again.
        if (ledravon) schluessel.spar = CQString(QString(st->gib_o()) + QLatin1Char('_') + QString(st->gib_kokrs_nr()));

        // Category 72 first drops faults for which pruefe_anlass_kategorie() holds. Of the rest,
        // an earth fault stays only with an interruption of more than three minutes, while other
        // kinds stay regardless of duration.
        if (gvu_filter == 72) {
            if (st->pruefe_anlass_kategorie() ||
                !(ist_unterbrechung_ueber_3min(st) || !stoe_gemeinsam::ist_erdschlussart(st->gib_fehlerart())))
                continue;
        } else if (gvu_filter != NG && !stoe_gemeinsam::passt_stoerungskategorie(*this, *st, gvu_filter)) {
            continue;
        }
        if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) continue;
        if (fawschluessel.stime != NG) schluessel.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());

        if (schnittstelle) schnittstelle->setze_stoerung(st);
        std::vector<QVariant> zeile(static_cast<size_t>(erg_typ.size()));
        // The cells follow the order of erg_typ, and baue_zeile() later appends them unchanged
        // behind the grouping cells, so both must keep the same order.
        for (int j = 0; j < erg_typ.size(); ++j) zeile[static_cast<size_t>(j)] = gib_zelle(erg_typ[j], st, schluessel, lauf);

        // Equal keys (two faults of one network with one number) keep both
        // rows: the later one counts up upar, which sorts last.
        auto platz = ergv.try_emplace(schluessel);
        // try_emplace() changes nothing when the key exists. A third fault with the same key finds
        // upar 0 and 1 taken and is stored under 2; the finished row is moved in only once a free
        // place is found.
        while (!platz.second) {
            ++schluessel.upar;
            platz = ergv.try_emplace(schluessel);
        }
        platz.first->second = std::move(zeile);
    }
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}
