/*
 * Turns loaded faults without a linked network record into result rows held in the map ergv. The
 * constructor fixes the offered columns, filters and row variables; berechne settles the active
 * columns, walks the faults and stores a vector of cells under a key carrying network data and the
 * fault number. fuelle_zeile copies the row at ergv_it into value_vector, so berechne has to run
 * first. zeige_maske goes the other way and finds the fault again from the row's texts. Column ids
 * share one number space: administrative ids below ffeld_offset, fault-table fields from there,
 * status ids from fstatus_start.
 */
#include "zevav/evaluations/causwertmeldliste.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/strom_datenstruktur.h"


ORV_KLASSE_DEF(CAuswertMeldliste, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;
constexpr unsigned kTabelleStoerungen = 19;  // e_t_stoerungen
// Each id needs a case in the second switch of baue_zellen; without one its cell would stay an
// invalid QVariant.
const int kVerwaltung[] = {84, 109, 110, 111, 112, 113, 115, 125};

// The stored count and the real list size are kept separately, so an index must fit both before
// the list is read. Negative indexes fail too.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

const CDBTabelle* stoerungstabelle() { return gib_db_tabelle(kTabelleStoerungen); }

QVariant zeitzelle(const CZeitVDN& zeit)
{
    // Invalid times and years outside 1 to 3000 become an empty string instead of a date.
    if (zeit.ist_ungueltig() || zeit.gib_jahr() <= 0 || zeit.gib_jahr() > 3000) return QString();
    return zeit.gib_qdatetime();
}

}  // namespace

const std::vector<unsigned>& CAuswertMeldliste::gib_meldungsfelder()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    // The sequence is deliberate data, not a sorted range: 721 stands before 720 and 749 comes
    // last, 38 fields in all.
    static const std::vector<unsigned> felder = [] {
        std::vector<unsigned> f = {714, 715, 713, 716, 717, 718, 719, 721, 720, 722, 723,
                                   724, 725, 726, 727, 728, 729};
        for (unsigned n = 730; n <= 745; ++n) f.push_back(n);
        for (unsigned n : {747u, 748u, 750u, 751u, 749u}) f.push_back(n);
        return f;
    }();
    return felder;
}

CAuswertMeldliste::CAuswertMeldliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    fawmode = 0;
    ffeld_offset = FFELD_OFFSET;
    ergall.clear();
    for (int id : kVerwaltung) ergall.append(Ergebnis(id, false));
    // The offset keeps field numbers clear of the administrative ids: field 714 becomes id 1214
    // and the highest, 751, becomes 1251, still below fstatus_start at 5001. With the eight
    // administrative ids this makes 46 offered columns.
    for (unsigned n : gib_meldungsfelder()) ergall.append(Ergebnis(ffeld_offset + static_cast<int>(n), false));
    erg_all = ergall.size();
    fstatus_start = FSTATUS_START;
    erg_typ.clear();
    ergall_base.clear();
    for (const Ergebnis& e : ergall) ergall_base.append(Ergebnis(e.first, false));
    erg_col = 0;

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    // ergall has to be filled by now, since the loop below adds a search column to filter 47 only
    // if its id is found there. Id 90 is not in ergall, so it is added by hand and the loop passes
    // over it.
    const std::vector<int> such = gib_suchspalten(0);
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        fuege_filtereintrag_an(gib_spaltenueberschrift_id(90), 47);
        for (size_t i = 1; i < such.size(); ++i) {
            const int id = such[i];
            if (id == 90) continue;
            bool angeboten = false;
            for (const Ergebnis& e : ergall) angeboten = angeboten || e.first == id;
            if (angeboten) fuege_filtereintrag_an(gib_spaltenueberschrift_id(id), 47);
        }
    }

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    // The heading changes with the same customer version that makes gib_stoerungsnummer_text
    // return a two-part number.
    const CQString nummer = gib_ovmisc_kundenversion() == 33 ? gib_variablen_text(9)
                                                             : CQString(tr("Störungs-\nNummer"));
    setze_auswahl(nummer, true, 9, 0, CQString(), CQString());
    markiere_variante(9);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertMeldliste::~CAuswertMeldliste() = default;

// ---- headings, formats, configuration ----

CQString CAuswertMeldliste::gib_eigener_titel(int32_t id)
{
    // Status ids count from fstatus_start, so id 5003 asks for class name 2.
    return CQString(gib_plausiklassen_name(id - fstatus_start) + QStringLiteral("-") + tr("Status"));
}

CQString CAuswertMeldliste::gib_spaltenueberschrift_id(int32_t id)
{
    // A heading found for this evaluation wins. Otherwise the id range decides: 125 takes the
    // general column heading, 1214 the name of fault-table field 1214 - 500 = 714, and ids from
    // 5001 the status title.
    const QString tabelle = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!tabelle.isEmpty()) return tabelle;
    if (id < ffeld_offset) return gib_spalten_ueberschrift(id);
    if (id < fstatus_start) {
        const CDBTabelle* t = stoerungstabelle();
        return t ? t->gib_gui_name(static_cast<unsigned>(id - ffeld_offset)) : CQString("?gui?");
    }
    return gib_eigener_titel(id);
}

CQString CAuswertMeldliste::gib_ergebnisvariable(int i)
{
    if (!in_liste(i, erg_all, ergall.size())) return QStringLiteral("???");
    const int id = ergall[i].first;
    // Fault-table and status columns yield an empty string here, which keeps them distinct from
    // the question marks of an index outside the list.
    return id < ffeld_offset ? gib_spalten_schluessel(id) : CQString();
}

int CAuswertMeldliste::gib_aktives_format(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return 0;
    const int id = erg_typ[i];
    if (id < ffeld_offset) return gib_wert_nachkommastellen(id);
    if (id >= fstatus_start) return -1;
    const CDBTabelle* t = stoerungstabelle();
    // Without a table the type becomes 99999999, which matches none of the tests below and ends in
    // -1. A field of type 4 gives 1, one of type 21 gives -2.
    const unsigned typ = t ? t->gib_datentyp(static_cast<unsigned>(id - ffeld_offset)) : 99999999u;
    if (typ == 4) return 1;
    if (typ == 19 || typ == 20 || typ == 21) return -2;
    return -1;
}

CQString CAuswertMeldliste::gib_konfigurationsschluessel(int modus)
{
    switch (modus) {
    case 1: return QStringLiteral("/Privat/Auswertung/Konfiguration/Meldliste_HM");
    case 2: return QStringLiteral("/Privat/Auswertung/Konfiguration/Meldliste_Filter");
    default: return QStringLiteral("/Privat/Auswertung/Konfiguration/Meldliste");
    }
}

CQString CAuswertMeldliste::lese_konfiguration()
{
    return gib_text_einstellung(gib_konfigurationsschluessel(0).toStdString());
}

void CAuswertMeldliste::schreibe_konfiguration(CQString text)
{
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("schreibe_konfiguration"),
                          CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(fawmode)));
    setze_einstellung_wert(gib_konfigurationsschluessel(fawmode).toStdString(), text);
}

CQString CAuswertMeldliste::gib_titel()
{
    if (fawmode == 1) return gib_auswertungsname();
    const CQString basis = CAuswertungen::gib_titel();
    if (fawmode == 2) return CQString(basis + QStringLiteral(" (") + tr("Stationsfilter") + QStringLiteral(")"));
    return basis;
}

// ---- the run ----

CQString CAuswertMeldliste::gib_stoerungsnummer_text(const CStoerung& stoerung)
{
    // berechne stores this text in the row key and suche_stoerung_zeile compares against it, so
    // both must go through this method. In customer version 33 the parts 12 and 7 become 12_7.
    if (gib_ovmisc_kundenversion() == 33)
        return CQString(QString(stoerung.gib_o()) + QLatin1Char('_') + QString(stoerung.gib_kokrs_nr()));
    return stoerung.gib_o();
}

bool CAuswertMeldliste::darf_meldung_lesen(const CStoerung& stoerung)
{
    if (!CAuswertungsfabrik::gib_laufende_sitzung()) return true;
    // berechne has already dropped linked faults, so for its rows the lookup by key decides. If no
    // network is found for the key, the answer is false and the report stays out of the list.
    if (stoerung.gib_gg()) return darf_stoerung_auswerten(&stoerung);
    const std::shared_ptr<CGGDatensatz> netz = gib_netz_zu_schluessel(stoerung.gib_schluessel());
    return netz && darf_netz_auswerten(netz.get());
}

std::vector<QVariant> CAuswertMeldliste::baue_zellen(const CStoerung& st, const CDBTabelle* tabelle)
{
    // The row gets its full width at once, so a column without a value still holds its place and
    // the cells after it stay under their headings.
    std::vector<QVariant> zellen(static_cast<size_t>(std::max(erg_col, 0)));
    for (int c = 0; c < erg_col && c < erg_typ.size(); ++c) {
        const int id = erg_typ[c];
        QVariant& z = zellen[static_cast<size_t>(c)];
        if (id >= ffeld_offset && id < fstatus_start) {
            // Set ahead of the checks, so a missing table, a fault without a report or a field
            // type other than 18 and 21 leaves empty text.
            z = QString();
            if (!tabelle || !st.hat_meldung()) continue;
            const unsigned spalte = static_cast<unsigned>(id - ffeld_offset);
            const CDBDaten& daten = st.gib_meldung()->gib_daten();
            switch (tabelle->gib_datentyp(spalte)) {
            case 21: z = zeitzelle(daten.gib_zeit(spalte)); break;
            case 18: z = QString(daten.gib_string(spalte)); break;
            default: break;
            }
            continue;
        }
        switch (id) {
        case 84: z = st.gib_iddatenbank(); break;
        case 109: z = QString(st.gib_userersteaenderung()); break;
        case 110: z = st.gib_zeitersteaenderung().gib_qdatetime(); break;
        case 111: z = COVSDatenInterface::gib_stoerungsdatenwert(st, 111); break;
        case 112: z = QString(st.gib_userletzteaenderung()); break;
        case 113: z = st.gib_zeitletzteaenderung().gib_qdatetime(); break;
        case 115: z = QString(st.ist_geschlossen() ? fsja : fsnein); break;
        case 125: z = QString(st.gib_bemerkung()); break;
        default: break;
        }
    }
    return zellen;
}

bool CAuswertMeldliste::berechne()
{
    summiere_geaendert(false);
    // Its result decides whether the loop puts faults through pruefe_stoerungsfilter_basis at all.
    const bool mit_suche = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    // baue_zellen sizes and fills a row from erg_col and erg_typ, so the columns must be settled
    // before the loop and stay unchanged during it.
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    const CDBTabelle* tabelle = stoerungstabelle();
    // A copy: the list may grow while the GUI thread loads faults.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    bool abgebrochen = false;
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        // suche_stoerung_zeile applies the same test; if the two differed, a listed row might lead
        // to no fault or to another one.
        if (!st || st->gib_gg()) continue;
        const CSchluessel netzschluessel = st->gib_schluessel();
        bool passt = false;
        CASchluessel k = bilde_auswertungsschluessel(netzschluessel, true, passt);
        if (!passt) continue;
        // Callers' names, addresses and telephones: only what the session
        // may read.
        if (!darf_meldung_lesen(*st)) continue;
        k.netz_nr = netzschluessel.netz_nr;
        k.netzart = static_cast<int32_t>(netzschluessel.netzart);
        k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
        k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
        k.spar = gib_stoerungsnummer_text(*st);
        if (mit_suche && !pruefe_stoerungsfilter_basis(st)) continue;
        ergv[k] = baue_zellen(*st, tabelle);
    }
    // Taken from the map and not counted in the loop, because faults with equal keys share one
    // entry, where the later cells replace the earlier ones. It is set after a cancel too, so it
    // matches the rows kept.
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

// ---- rows and row action ----

void CAuswertMeldliste::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    // Variables go out in var_typ order and the cells follow directly. An id without a case
    // appends nothing and would shift the cells one place to the left, so a newly offered variable
    // needs a case here.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 9: value_vector.append(QString(k.spar)); break;
        default: break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

CStoerung* CAuswertMeldliste::suche_stoerung_zeile(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, false, 9);
    CQString evu = b.evu;
    const uint32_t jahr = b.jahr;
    const CQString& nummer = b.nummer;
    // "Alle" and a region name stand for no single operator.
    if (evu == QLatin1String("Alle") || evu == text_alle() || ist_regionsname(evu)) evu = CQString();
    // Year and number must match; the operator narrows the search if one is known. If operators A
    // and B both have number 17 in 2021, a row of A finds A's fault, while an emptied operator
    // takes the first match in list order.
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st || st->gib_gg()) continue;
        const CSchluessel s = st->gib_schluessel();
        if (s.jahr != jahr || gib_stoerungsnummer_text(*st) != nummer) continue;
        if (!evu.isEmpty() && s.evunummer != evu) continue;
        return st;
    }
    return nullptr;
}

void CAuswertMeldliste::zeige_maske(int zeile)
{
    CStoerung* st = suche_stoerung_zeile(zeile);
    const SStoelisteAnbindung& anbindung = gib_stoeliste_anbindung();
    // The opening function is a hook that may be unset, so it is tested before the call. An unset
    // hook and a row without a fault both end in the signal tone.
    if (!st || !anbindung.oeffne_stoerung) {
        signalton();
        return;
    }
    anbindung.oeffne_stoerung(st);
}

// The number repeats METHODE, which the constructor sets as the current evaluation; the two have
// to stay equal.
ORV_AUSWERTUNG_REGISTRIEREN(23, CAuswertMeldliste)
