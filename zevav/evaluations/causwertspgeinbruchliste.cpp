// The voltage-dip list: construction, headings and formats, the run, the
// cells, the row output and the row action.
#include "zevav/evaluations/causwertspgeinbruchliste.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/datensatzliste_zellen.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "evaluations/spaltenbeschreibung.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/stromglobal.h"

#include <algorithm>
#include <utility>

ORV_KLASSE_DEF(CAuswertSpgEinbruchliste, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(43, CAuswertSpgEinbruchliste)

namespace {

// Marks a value that is not set; the cell code compares it with both int and double values.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr int kSparteStrom = 0;

// Built on the first call and shared by all instances. The constructor uses it both to offer the
// columns and to check the search columns, so the two cannot drift apart. Ids from 500 up are
// columns of the dip table: 1368 is column 868 and 1420 is column 920.
const std::vector<std::pair<int, bool>>& angebot()
{
    static const std::vector<std::pair<int, bool>> spalten = {
        {414, false},  {93, false},   {84, false},   {95, false},   {96, false},   {97, false},
        {98, false},   {100, false},  {99, false},   {125, false},  {1368, true},  {1369, true},
        {1370, true},  {1371, false}, {1372, false}, {1420, false}, {1373, false}, {1374, false}};
    return spalten;
}

// May be null; gib_einbruchszelle then returns empty cells.
const CDBTabelle* einbruchstabelle() { return gib_db_tabelle(CSpannungseinbruch::TABELLE); }

// An empty string that is not null, the common result for dip cells without a value.
QVariant leer() { return QVariant(QString(QLatin1String(""))); }

}  // namespace

CAuswertSpgEinbruchliste::CAuswertSpgEinbruchliste(QObject* parent, const CQString& name)
    : CAuswertungen(parent, name)
{
    // Needed before the headings below, which are looked up under the current evaluation.
    setze_aktuelle_auswertung(METHODE);
    ffeld_offset = FFELD_OFFSET;
    stoe_gemeinsam::biete_spalten_an(*this, angebot());

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(0);
    // The first search column forms entry 47 and the rest are appended to it; without search
    // columns the entry does not appear.
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        for (size_t i = 1; i < such.size(); ++i) {
            // Later search columns that this list does not offer are left out of the filter.
            const bool angeboten = std::any_of(angebot().begin(), angebot().end(),
                                               [&](const std::pair<int, bool>& a) { return a.first == such[i]; });
            if (angeboten) fuege_filtereintrag_an(gib_spaltenueberschrift_id(such[i]), 47);
        }
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    for (unsigned v : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(v), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    if (verwendet_region()) setze_auswahl(gib_variablen_text(40), false, 40, 0, CQString(), CQString());
    // The site variation appears when either regions or sites are in use, the region variation
    // above only with regions. Ids 40 and 41 are the ones berechne looks for when it fills the
    // key.
    if (verwendet_region() || verwendet_standort())
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    stoe_gemeinsam::registriere_spannungsvariation(*this);
    markiere_variante(3);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertSpgEinbruchliste::~CAuswertSpgEinbruchliste() = default;

// ---- headings, formats, configuration ----

CQString CAuswertSpgEinbruchliste::gib_spaltenueberschrift_id(int32_t id)
{
    // A stored heading wins for both kinds of column. Without one, an id below the offset goes to
    // the catalogue and a higher one to the table, so 1369 asks for column 869.
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    if (id < ffeld_offset) return gib_spalten_ueberschrift(id);
    return datensatzliste::gib_spaltentitel(einbruchstabelle(), static_cast<unsigned>(id - ffeld_offset));
}

int CAuswertSpgEinbruchliste::gib_aktives_format(int i)
{
    // Tested first, because i indexes erg_typ on the next line.
    if (!ist_aktive_spalte(i)) return 0;
    const int id = erg_typ[i];
    // Catalogue columns use their number of decimals as the format; dip columns derive it from the
    // table description.
    if (id < ffeld_offset) return gib_wert_nachkommastellen(id);
    return datensatzliste::gib_spaltenformat(einbruchstabelle(), static_cast<unsigned>(id - ffeld_offset));
}

CQString CAuswertSpgEinbruchliste::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_spgeinbruchliste().gib_qwert();
}

void CAuswertSpgEinbruchliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_spgeinbruchliste().setze_qwert(text);
}

// ---- cells ----

QVariant CAuswertSpgEinbruchliste::gib_einbruchszelle(const CSpannungseinbruch& e, unsigned spalte,
                                                     const CDBTabelle* tabelle)
{
    if (!tabelle) return leer();
    // The type in the table description decides which getter reads the value, so a column whose
    // type has no case here shows an empty cell.
    switch (tabelle->gib_datentyp(spalte)) {
    case 1: return QVariant(e.gib_daten().gib_bool(spalte) ? tr("X") : QString(QLatin1String("")));
    case 21: return datensatzliste::gib_zeitzelle(e.gib_zeit(spalte));
    case 18: {
        const CQString t = e.gib_string(spalte);
        return QVariant(t.isNull() ? QString(QLatin1String("")) : QString(t));
    }
    case 4: {
        // An unset value is no value: shown empty, never as 0.
        const double wert = e.gib_double(spalte, true);
        // The exact comparison holds, because a 32-bit integer converts to double without loss.
        if (wert == static_cast<double>(NG)) return leer();
        return QVariant(wert);
    }
    case 8:
    case 17: {
        const int wert = e.gib_uint(spalte, true);
        if (wert == NG) return leer();
        // The number is handed over as decimal text, not as a numeric variant; an unset one has
        // already left as an empty cell.
        return QVariant(QStringLiteral("%1").arg(wert, 0, 10));
    }
    default: return leer();
    }
}

// ---- the run ----

bool CAuswertSpgEinbruchliste::berechne()
{
    summiere_geaendert(false);
    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // These parts tell rows apart and are filled on the row keys later, so the selection key
    // carries neutral values in them.
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false;
    bool mit_region = false;
    bool mit_standort = false;
    // The chosen variations are noted once here, so the loop over the faults need not search them
    // again.
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 1: mit_evu = true; break;
        case 40: mit_region = true; break;
        case 41: mit_standort = true; break;
        default: break;
        }
    }
    // When the selection means everything or a region and the operator is not a chosen variation,
    // the operator is cleared and added as a grouping, so each row still names its own.
    if (!mit_evu && (fawschluessel.evunummer == QLatin1String("Alle") || fawschluessel.evunummer == text_alle() ||
                     ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    fuege_gruppierung_ein(5, -1);
    // The row action passes the same id 9 when it reads the fault back from a row.
    fuege_gruppierung_ein(9, -1);
    // Fixes the result columns after the last grouping is inserted; the cell loop below depends on
    // them.
    baue_spalten();
    ergv.clear();
    // Clearing the map invalidates its iterators, and fuelle_zeile compares ergv_it with the end.
    ergv_it = ergv.end();
    num_of_rows = 0;

    CDatenInterface* schnittstelle = gib_auswertungs_daten_interface();
    const CDBTabelle* tabelle = einbruchstabelle();
    const bool mit_zeit = stoe_gemeinsam::ist_zeitschnitt(fawschluessel.stime);
    // The smaller of the two counts keeps the index into erg_typ in range.
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));

    // A copy: the list may grow while the GUI thread loads faults.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    bool abgebrochen = false;
    int gelesen = 0;
    int zugelassen = 0;
    int32_t laufend = 0;
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        ++gelesen;
        // Numbers the faults by their place among the non-null entries, including those rejected
        // further down: if the second of three is rejected, the third still has number 2.
        const int32_t nummer = laufend++;
        stoe_gemeinsam::fange_je_stoerung(st, "CAuswertSpgEinbruchliste::berechne", [&] {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            if (!netz) return;
            if (!darf_netz_auswerten(netz.get()) || !darf_stoerung_auswerten(st)) return;
            const CSchluessel netzschluessel = netz->gib_schluessel_wert();
            bool passt = false;
            // Gives the key for the fault and reports through passt whether it belongs to the
            // selection; the fields set below are added to this key.
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, st->ist_erfassungsmodus_passend(), passt);
            if (!passt) return;
            // Region and site enter the key only when chosen as variations, so that rows are not
            // divided by something that was not asked for.
            if (mit_region) k.region = netz->gib_regionname();
            if (mit_standort) k.standort = netz->gib_standortname();
            k.netz_nr = netzschluessel.netz_nr;
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.spar = datensatzliste::gib_stoerungsnummer_text(*st);
            // Two faults with one number text keep their own rows.
            k.upar1 = st->gib_iddatenbank();
            // Still separates two faults when their database ids are equal as well.
            k.upar2 = nummer;
            if (mit_zeit) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            if (schnittstelle) schnittstelle->setze_stoerung(st);
            if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
            ++zugelassen;

            // The rows of a fault are gathered here and moved to ergv at the end. If an exception
            // leaves the lambda halfway, ergv has none of this fault's rows.
            VariantMap zeilen;
            int32_t position = 0;
            for (CSpannungseinbruch* e : st->gib_spgeinbrueche_sortiert()) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    // Leaves the dip loop but not the lambda, so the rows finished before a
                    // cancellation are still carried over.
                    break;
                }
                // Counted before the null test, so a position matches the place in the sorted
                // list: dip, null, dip gives the rows 0 and 2.
                const int32_t pos = position++;
                if (!e) continue;
                // A copy per dip, so that setting upar leaves the fault's key untouched for the
                // next one.
                CASchluessel z = k;
                z.upar = pos;
                std::vector<QVariant> zellen;
                zellen.reserve(static_cast<size_t>(spalten));
                // One cell is appended per column in either branch, which keeps the cell index
                // equal to the column index. Column 95 is answered from the network key; the other
                // catalogue columns come from the shared helper.
                for (int c = 0; c < spalten; ++c) {
                    const int32_t id = erg_typ[c];
                    if (id >= ffeld_offset)
                        zellen.push_back(gib_einbruchszelle(*e, static_cast<unsigned>(id - ffeld_offset), tabelle));
                    else if (id == 95)
                        zellen.push_back(QVariant(QString(netzschluessel.gib_spannungsebene_text(true))));
                    else
                        zellen.push_back(datensatzliste::gib_stoerungszelle(id, *st, z));
                }
                zeilen[z] = std::move(zellen);
            }
            // The key is const in the map and gets copied, while the cells are moved.
            for (auto& [z, zellen] : zeilen) ergv[z] = std::move(zellen);
        });
        // The cancellation inside the lambda set the flag; the loop over the faults can be left
        // only here.
        if (abgebrochen) break;
    }
    num_of_rows = static_cast<int>(ergv.size());
    // The two counts show whether no faults were read or none got past the filters.
    if (num_of_rows == 0) datensatzliste::melde_leeres_ergebnis("CAuswertSpgEinbruchliste", gelesen, zugelassen);
    return !abgebrochen;
}

// ---- rows and row action ----

void CAuswertSpgEinbruchliste::fuelle_zeile()
{
    value_vector.clear();
    // At the end position the vector stays empty; otherwise the key cells come first and the
    // result cells follow in column order.
    if (ergv_it == ergv.end()) return;
    datensatzliste::haenge_schluesselzellen_an(*this, ergv_it->first);
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

CStoerung* CAuswertSpgEinbruchliste::suche_stoerung_zeile(int zeile)
{
    // The row is identified by its key texts, which are then matched against the loaded faults.
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 9);
    return datensatzliste::finde_stoerung(b.netz_nr, b.evu, b.jahr, b.nummer);
}

void CAuswertSpgEinbruchliste::zeige_maske(int zeile)
{
    CStoerung* st = suche_stoerung_zeile(zeile);
    const SStoelisteAnbindung& anbindung = gib_stoeliste_anbindung();
    // A row without a matching fault and an opening hook that is not set are answered alike, with
    // a beep.
    if (!st || !anbindung.oeffne_stoerung) {
        signalton();
        return;
    }
    anbindung.oeffne_stoerung(st);
}
