// Fault list per earth-fault area: construction, headings and formats, the
// run, the row output and the row actions.
#include "zevav/evaluations/causwertstoeegebietliste.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/rechte.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/stoerungsliste.h"

#include <algorithm>

// Lists the faults of one earth-fault area and report year, one row each. The constructor offers
// value columns, filters and key columns; auswerten() reads the chosen settings into an SLauf,
// walks a copy of the loaded faults and stores the cells of those that pass in the map ergv under
// a row key. Output then walks ergv through ergv_it: fuelle_zeile() writes the key cells and
// appends the stored ones, in the order erg_typ had during the run. The row actions go the other
// way and find the fault again from the cells of a displayed row.
ORV_KLASSE_DEF(CAuswertStoeEGebietliste, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(40, CAuswertStoeEGebietliste)

using namespace stoe_gemeinsam;

namespace {

// Marks a choice that was not made. kategorie and lauf.dauerfilter start with it, and the run
// skips the matching test while it is still there.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
// Table whose column names and data types serve the ids from fdb_erste_id up to fstatus_erste_id.
constexpr unsigned kTabelleGebiete = 21;

// The value entries in their order; 174 and 206 are active.
constexpr int kWerte[] = {
    // network and area
    414, 93, 84, 86, 95, 96, 97, 98, 462, 463, 464, 128, 379, 375, 378, 450, 449, 377, 376, 448, 380, 381, 382,
    // fault
    99, 422, 319, 100, 101, 102, 103, 104, 259, 301, 164, 389, 109, 110, 111, 112, 113, 400, 401, 114, 115, 302, 303,
    465, 466,
    // sums over the fault's stages in the area
    306, 307, 424, 117, 118, 425, 429, 310, 311, 427, 121, 122, 428, 430,
    // further fault data
    411, 412, 125, 126, 127, 128, 129, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150,
    151, 152, 153, 337, 468, 174,
    // first fault location
    178, 258, 179, 180, 257, 405, 181, 183, 184, 185, 188, 186, 451, 190, 317, 191, 318, 187, 195, 346,
    // stages
    206, 210, 211, 212, 231, 402, 214, 215, 216, 218, 219, 220, 312, 221, 222, 314, 315, 388, 316, 403, 404, 338};

// Ties the id of a settings text to the value the run works with. Filters are read back by their
// displayed text, so the id is turned into text again for the comparison.
struct SLabel {
    unsigned label;
    int wert;
};
// Serves both the duration filter 53 and the sum class 15, whose choices show the same texts. Two
// labels may share a value: 16 and 53 both give 0, 15 and 54 both give 4.
constexpr SLabel kDauerlabel[] = {{16, 0}, {53, 0}, {64, 1}, {65, 2}, {66, 3}, {15, 4}, {54, 4}, {67, 5}, {68, 6}};
// Choices of filter 17 with the number that goes to passt_stoerungskategorie(); the text of id 28
// gives 61, for example.
constexpr SLabel kArtlabel[] = {{18, 54}, {17, 55}, {28, 61}, {118, 67}, {119, 68}, {120, 69}};

// Takes the first entry whose settings text equals the given one. Without a match it returns false
// and leaves wert as it was, so each caller decides on its own fallback. The array reference lets
// the compiler deduce N, so tables of different length need no size argument.
template <size_t N>
bool finde_label(const SLabel (&tabelle)[N], const CQString& text, int& wert)
{
    for (const SLabel& l : tabelle)
        if (text == gib_einstellungs_text(l.label)) {
            wert = l.wert;
            return true;
        }
    return false;
}

}  // namespace

CAuswertStoeEGebietliste::CAuswertStoeEGebietliste(QObject* parent, const CQString& name)
    : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    // Stays null without a data structure; headings of table columns then read "?DB?" and their
    // format is -1.
    if (const CDBDatenstruktur* struktur = gib_db_datenstruktur()) fegebiet_tabelle = struktur->gib_tabelle(kTabelleGebiete);
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool oesterreich = ist_oesterreich_variante();

    std::vector<std::pair<int, bool>> angebot;
    for (int id : kWerte) angebot.emplace_back(id, id == 174 || id == 206);
    // Splits the column ids into three ranges: catalogue values below fdb_erste_id, table columns
    // from there, status columns from fstatus_erste_id on. With the start value 500, min() leaves
    // fdb_erste_id at 500. Headings, formats and cells test these bounds, so the order of the
    // ranges must hold.
    fstatus_erste_id = 5001;
    fdb_erste_id = std::min(fdb_erste_id, fstatus_erste_id);
    angebot.emplace_back(fstatus_erste_id, false);
    // The class number is the offset in the status range: class 1 becomes id 5002 and class 2
    // becomes 5003. Offset 0, id 5001, is the fault's own check status and needs no class.
    for (int klasse : gib_plausiklassen())
        if (klasse == 1 || klasse == 2) angebot.emplace_back(fstatus_erste_id + klasse, false);
    biete_spalten_an(*this, angebot);
    loesche_auswahl_zwei();

    auto wahl = [this](std::initializer_list<unsigned> ids, int kennung) {
        for (unsigned id : ids) fuege_filtereintrag_an(gib_einstellungs_text(id), kennung);
    };
    setze_auswahl_zwei(gib_einstellungs_text(114), true, 114, 4, CQString(tr("nur")), CQString());
    wahl({115}, 114);
    setze_auswahl_zwei(gib_einstellungs_text(146), true, 146, 14, CQString(tr("nur E-Gebiet")), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(17), false, 17, 4, CQString(), CQString());
    wahl({18, 28, 118, 119, 120}, 17);
    setze_auswahl_zwei(gib_einstellungs_text(144), false, 144, 12, CQString(tr("nur Anlass")), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(53), false, 53, 4, CQString(tr("nur")), CQString());
    wahl({64, 65, 66, 54, 67, 68}, 53);
    setze_auswahl_zwei(gib_einstellungs_text(148), true, 148, 5, CQString(tr("Disqual nach")),
                       CQString(tr("FNN: Qu, Hu nach FNN\n§ 52:Qu, Hu nach BNA, keine Berücksichtigung von "
                                   "Weiterverteilern\nQ-Element:Qu, Hu nach BNA, ohne Rückw., ohne HG, ohne "
                                   "Zählerwechsel, GVU mit 50%, keine Berücksichtigung von Weiterverteilern")));
    wahl({149, 150}, 148);
    // Shows the text of id 53 but is registered under 15, so the same seven duration texts appear
    // in two filters. Filter 53 picks faults by duration, 15 sets the class for the sums; as the
    // texts are alike, auswerten() has to tell them apart by filter id.
    setze_auswahl_zwei(gib_einstellungs_text(53), true, 15, 5, CQString(tr("Sum. Unterbr.")), CQString());
    wahl({64, 65, 66, 54, 67, 68}, 15);
    setze_auswahl_zwei(gib_einstellungs_text(162), false, 162, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(51), false, 51, 5, CQString(), CQString());
    wahl({52, 143}, 51);
    // These three choices are left out when ist_oesterreich_variante() holds, except in customer
    // version 25.
    if (!oesterreich || kv == 25) wahl({155, 156, 157}, 51);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_spalten_ueberschrift(92), true, 47, 10, CQString(), CQString());
    fuege_filtereintrag_an(gib_spalten_ueberschrift(90), 47);
    // Headings 92 and 90 already lead the search filter, so they are skipped here to avoid double
    // entries. Of the other search columns, just those listed in kWerte are added.
    for (int such : gib_suchspalten(0)) {
        if (such == 90 || such == 92) continue;
        if (std::find(std::begin(kWerte), std::end(kWerte), such) != std::end(kWerte))
            fuege_filtereintrag_an(gib_spalten_ueberschrift(such), 47);
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    for (unsigned id : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(id), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    // Customer version 33 has its own heading here because its fault numbers carry a suffix, which
    // the run appends to key column 9.
    const CQString nummer = kv == 33 ? gib_variablen_text(9) : CQString(tr("Störungs-\nNummer"));
    setze_auswahl(nummer, true, 9, 0, CQString(), CQString());
    markiere_variante(9);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    // Sums start right behind the key columns, which fill the first var_col places of a row.
    start_summe_col = var_col;
}

CAuswertStoeEGebietliste::~CAuswertStoeEGebietliste() = default;

// ---- headings, formats, sums ----

CQString CAuswertStoeEGebietliste::gib_statustitel(int32_t id) const
{
    // The offset in the status range is the class number, so id 5002 asks for the name of class 1.
    // A class without a name shows "?pn?" in its place.
    QString name = gib_plausiklassen_name(id - fstatus_erste_id);
    if (name.isEmpty()) name = QStringLiteral("?pn?");
    return CQString(name + QStringLiteral("-") + tr("Status"));
}

// A stored heading wins over the built-in ones; after that the range of the id decides. The lower
// ranges are tested first, so the offset for the table stays in range: id 503 asks for table
// column 3.
CQString CAuswertStoeEGebietliste::gib_spaltenueberschrift_id(int32_t id)
{
    const QString gespeichert = gib_spaltenueberschrift(0, METHODE, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    if (id < fdb_erste_id) return CAuswertungen::gib_spaltenueberschrift_id(id);
    if (id < fstatus_erste_id) {
        if (!fegebiet_tabelle) return CQString("?DB?");
        return fegebiet_tabelle->gib_gui_name(static_cast<unsigned>(id - fdb_erste_id));
    }
    return gib_statustitel(id);
}

// Catalogue values answer with their number of decimals, the other columns with a fixed code. The
// range tests must come before the table is asked: the offset is cast to unsigned, and an id below
// fdb_erste_id would wrap to a huge column number.
int CAuswertStoeEGebietliste::gib_aktives_format(int i)
{
    if (!ist_aktive_spalte(i)) return 0;
    const int32_t id = erg_typ[i];
    if (id < fdb_erste_id) return gib_wert_nachkommastellen(id);
    if (id >= fstatus_erste_id) return -1;
    if (!fegebiet_tabelle) return -1;
    switch (fegebiet_tabelle->gib_datentyp(static_cast<unsigned>(id - fdb_erste_id))) {
    case 4: return 1;
    case 19:
    case 20:
    case 21: return -2;
    default: return -1;
    }
}

bool CAuswertStoeEGebietliste::ist_summierbar(int i)
{
    // The active test has to stand first: && stops there, so erg_typ is not read for a column that
    // is not active.
    return ist_aktive_spalte(i) && ist_summenspalte_wert(erg_typ[i]);
}

CQString CAuswertStoeEGebietliste::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_stoeegebietliste().gib_qwert();
}

void CAuswertStoeEGebietliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_stoeegebietliste().setze_qwert(text);
}

// ---- the run ----

bool CAuswertStoeEGebietliste::auswerten()
{
    // Works in three stages: read the settings, look up the area, walk the faults. What is the
    // same for all rows goes into lauf before the loop; just lauf.stufen is replaced for each
    // fault.
    bildesummen = true;
    setze_schwelle_stoerung(53);
    setze_schwelle_vu(15);

    SLauf lauf;
    int32_t hg_modus = 1;
    int kategorie = NG;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        int wert = 0;
        switch (id) {
        case 15: case 16: case 64: case 65: case 66: case 67: case 68:
            // Read even when the filter is not ticked, because the sums need a class in any case.
            // An unknown text gives 0; without such a filter the 4 set in SLauf remains.
            lauf.summenklasse = finde_label(kDauerlabel, text, wert) ? wert : 0;
            break;
        case 17:
            // An unknown text leaves the category unset and so switches the test off, unlike
            // filter 53, which falls back to class 0.
            if (an && finde_label(kArtlabel, text, wert)) kategorie = wert;
            break;
        case 51: case 52: case 143: case 155: case 156: case 157:
            hg_modus = lies_hg_modus(text, hg_modus);
            break;
        case 53:
            if (an) lauf.dauerfilter = finde_label(kDauerlabel, text, wert) ? wert : 0;
            break;
        case 148: case 149: case 150:
            // Text 150 gives variant 8, text 149 gives 7, and the first choice or an unknown text
            // gives 0. The number goes into the stage sums and into the shares in Qu and Hu.
            lauf.variante = text == gib_einstellungs_text(150) ? 8 : (text == gib_einstellungs_text(149) ? 7 : 0);
            break;
        case 162:
            if (an) lauf.pseudolast = true;
            break;
        default: break;
        }
    }
    setze_summiere(true);
    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    // Network and fault number differ from row to row; the loop writes both into the row key
    // itself.
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 1) mit_evu = true;
    // Several operators may be in the result although the operator is no key column. Key column 1
    // is then added, because gib_stoerung_zur_zeile() needs the operator of the row to find its
    // fault.
    if (!mit_evu && (fawschluessel.evunummer == QLatin1String("Alle") || ist_regionsname(auswerteevu))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    // Emptied before the area is looked up, so a run that stops there leaves no rows of an earlier
    // run behind.
    ergv.clear();
    num_of_rows = 0;

    const CQString name = gib_egebiet();
    const std::optional<disqual_regional::SRegionalsatz> gebiet = gebietsanteile::gib_egebiet_des_jahres(auswertejahr, name);
    if (!gebiet) {
        CQCat::gib_instanz()->info(CQString(tr("E-Gebiet bez. Störungsliste: kein E-Gebiet '%1' im Jahr %2")
                                                .arg(name)
                                                .arg(auswertejahr)));
        return false;
    }
    lauf.gebiet = *gebiet;
    // Covers the report year from its first to its last second; columns 465 and 466 compute the
    // area shares within these bounds.
    lauf.von = CZeitVDN(1, 1, auswertejahr, 0, 0, 0, 0);
    lauf.bis = CZeitVDN(31, 12, auswertejahr, 23, 59, 59, 0);
    // Affects the fault time in column 99 and begin, end and duration of the stage in 210 to 212;
    // other times stay date values.
    lauf.zeit_als_text = ist_oracle() && gib_zeitformat() == 2;
    // The documents' owners once for the run, not one query per row.
    if (erg_typ.contains(389)) {
        CIDataBase* db = gib_zevav_datenbank();
        const CQString fehler = db ? db->lies_stoerungen_mit_dokumenten(lauf.dokumente) : CQString("Datenbank NICHT verbunden !");
        // If reading fails, column 389 stays empty. An unread set would otherwise look like "no
        // documents" for every fault.
        lauf.mit_dokumenten = fehler.isEmpty();
        if (!lauf.mit_dokumenten) CQCat::gib_instanz()->error(fehler);
    }
    CDatenInterface* schnittstelle = gib_auswertungs_daten_interface();
    const bool ledravon = gib_ovmisc_kundenversion() == 33;

    bool abgebrochen = false;
    // A copy: the list may grow under the walk when the GUI thread loads faults.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        // The body is a lambda, so each return in it drops just this fault and the walk goes on
        // with the next one.
        fange_je_stoerung(st, "CAuswertStoeEGebietliste::auswerten", [&] {
            if (!darf_stoerung_auswerten(st)) return;
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            if (!netz || !darf_netz_auswerten(netz.get())) return;
            const CSchluessel netzschluessel = netz->gib_schluessel_wert();
            const bool modus_a = st->ist_erfassungsmodus_passend();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, modus_a, passt);
            if (!passt || !passt_hg_modus(*st, hg_modus)) return;
            // Needed only with a chosen duration. When modus_a is false, the fault must also have
            // gib_unterbrechung() equal to 1. An unset total duration fails here and does not
            // reach the class test.
            if (lauf.dauerfilter != NG) {
                if (!modus_a && st->gib_unterbrechung() != 1) return;
                const unsigned dauer = st->gib_vu_gesamtdauer(0, 0);
                if (dauer == static_cast<unsigned>(NG) || !ist_dauerklasse(dauer, lauf.dauerfilter)) return;
            }
            // Overwrites these parts with those of the fault's network, so key columns 5 to 7 and
            // value columns 96 to 98 show the network of the row and not a setting.
            k.netz_nr = netzschluessel.netz_nr;
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.spar = st->gib_o();
            // Number 12 with the suffix value A becomes "12_A". gib_stoerung_zur_zeile() cuts the
            // endings _A and _V off again, so both places must agree on the form.
            if (ledravon) k.spar = CQString(QString(st->gib_o()) + QLatin1Char('_') + QString(st->gib_kokrs_nr()));
            if (kategorie != NG && !stoe_gemeinsam::passt_stoerungskategorie(*this, *st, kategorie)) return;
            if (mit_filter && !pruefe_stoerungsfilter_basis(st)) return;
            // Only faults that touch the area: an empty stage list would make
            // the stage sums run over all stages of the fault.
            lauf.stufen = st->gib_vu_mit_droenmel_station_text(name);
            if (lauf.stufen.empty()) return;
            if (fawschluessel.stime != NG) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            // Must come before the cells are made: column 111 gets its value from this shared
            // interface, which answers for the fault set last.
            if (schnittstelle) schnittstelle->setze_stoerung(st);
            std::vector<QVariant> zeile(static_cast<size_t>(erg_typ.size()));
            // Cell j belongs to column erg_typ[j]; fuelle_zeile() appends the cells without
            // looking at the ids and depends on this order.
            for (int j = 0; j < erg_typ.size(); ++j) zeile[static_cast<size_t>(j)] = gib_zelle(erg_typ[j], st, k, lauf);
            // Equal keys keep both rows: the later one counts up upar.
            auto platz = ergv.try_emplace(k);
            // try_emplace() leaves the map unchanged when the key is taken, so an earlier row is
            // not overwritten. With upar starting at 0, three faults with equal keys get 0, 1 and
            // 2.
            while (!platz.second) {
                ++k.upar;
                platz = ergv.try_emplace(k);
            }
            platz.first->second = std::move(zeile);
        });
    }
    num_of_rows = static_cast<int>(ergv.size());
    // After a cancel an empty result says nothing about the filters, so the message is left out.
    if (ergv.empty() && !abgebrochen)
        CQCat::gib_instanz()->info(
            CQString(tr("E-Gebiet bez. Störungsliste: keine Störung des Jahres %1 im E-Gebiet '%2' passt zu den Filtern")
                         .arg(auswertejahr)
                         .arg(name)));
    return !abgebrochen;
}

// Puts the key cells first and the stored value cells behind them. At the end of ergv the row
// stays empty.
void CAuswertStoeEGebietliste::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString(formatiere_zahl(static_cast<int64_t>(k.seq)))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7:
            value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt))));
            break;
        case 9: value_vector.append(QString(k.spar)); break;
        case 26:
        case 28:
        case 29: value_vector.append(static_cast<int>(k.stime)); break;
        // The leading zero makes the texts sort in calendar order: 3 gives "03_" and the month
        // name, 11 gives "11_". Without it, 10 would sort before 3.
        case 27: {
            const QString nummer = k.stime >= 0 && k.stime < 10 ? QStringLiteral("0%1").arg(k.stime)
                                                                : QString::number(k.stime);
            value_vector.append(
                QStringLiteral("%1_%2").arg(nummer, QString(gib_monatsname(static_cast<unsigned int>(k.stime)))));
            break;
        }
        // A key type without a case still takes its place; otherwise the cells behind it would
        // slide one column to the left.
        default: value_vector.append(QVariant()); break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}

// ---- row actions ----

CStoerung* CAuswertStoeEGebietliste::gib_stoerung_zur_zeile(int zeile)
{
    // ergv holds no pointer to the fault, so it is searched again by the cells of the row.
    const SZeilenbezug bezug = lies_zeilenbezug(zeile, true, 9);
    CQString nummer = bezug.nummer;
    if (gib_ovmisc_kundenversion() == 33)
        for (const char* marke : {"_A", "_V"})
            if (nummer.endsWith(QLatin1String(marke))) {
                nummer.chop(2);
                break;
            }
    // Network and fault number are both needed for the search; a row without them has no fault.
    if (bezug.netz_nr.isEmpty() || nummer.isEmpty()) return nullptr;
    return finde_stoerung(bezug.netz_nr, bezug.evu, bezug.jahr, nummer);
}

void CAuswertStoeEGebietliste::zeige_maske(int zeile)
{
    CStoerung* st = gib_stoerung_zur_zeile(zeile);
    if (!st) {
        signalton();
        return;
    }
    // The callback may be unset, and calling an empty one would fail; the row action then does
    // nothing.
    if (gib_stoeliste_anbindung().oeffne_stoerung) gib_stoeliste_anbindung().oeffne_stoerung(st);
}

void CAuswertStoeEGebietliste::loesche_zeile(int zeile)
{
    // Hands over the lookup as a function, so the shared action can turn row numbers into faults
    // by the rules of this list, including the suffix of version 33.
    loesche_markierte(zeile, [this](int z) { return gib_stoerung_zur_zeile(z); });
}

void CAuswertStoeEGebietliste::setze_hoehere_gewalt(int zeile)
{
    // Uses the same lookup as deleting, so both actions reach the same fault for a given row.
    setze_hg_markierte(zeile, [this](int z) { return gib_stoerung_zur_zeile(z); });
}
