/*
 * Builds a result table of fault protection records from the faults in memory and maps a table row
 * back to its fault. The constructor offers the columns, search entries and variations; berechne
 * then turns the settings into a selection key, fixes the columns and walks the faults, writing
 * the rows into ergv. Column ids carry the routing: ids below schutz_offset are answered from
 * catalogue, fault and network data, higher ones from the protection table after the offset is
 * taken off. Headings, formats and cells follow this split, so a new column needs a consistent id
 * in each of them. The row action does not use ergv but reads the key texts back from the
 * displayed row.
 */
#include "zevav/evaluations/causwertschutzliste.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertmeldliste.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/satzliste_gemeinsam.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/schutz.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/vdncodes.h"

#include <QDateTime>

#include <algorithm>

ORV_KLASSE_DEF(CAuswertSchutzliste, CAuswertungen)

namespace {

// Serves two purposes: as an integer value it marks a protection field without a value, and as a
// data type it stands for "no table description", which matches no type case.
constexpr unsigned kUngesetzt = 99999999u;
constexpr const char* kKonfiguration = "/Privat/Auswertung/Konfiguration/Schutzliste";

// May yield null; the callers in this file test for it and fall back to a placeholder heading,
// format -1 or empty cells.
const CDBTabelle* schutztabelle() { return gib_db_tabelle(CSchutz::TABELLE); }

// Replaces a null string by an empty one that is not null, so a text cell holds a real string even
// when there is nothing to show.
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }

}  // namespace

CAuswertSchutzliste::CAuswertSchutzliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    // Set before any heading is fetched, because gib_spaltenueberschrift_id uses
    // aktuelle_auswertung to look up headings.
    setze_aktuelle_auswertung(METHODE);
    schutz_offset = SCHUTZ_OFFSET;

    // Pairs of column id and flag, collected in the order in which they are offered.
    std::vector<std::pair<int, bool>> angebot;
    for (int id : {414, 93, 84, 95, 96, 97, 98, 100}) angebot.emplace_back(id, false);
    // Customer version 33 alone gets the column with the EDFS cause text, placed between 100 and
    // 99.
    if (gib_ovmisc_kundenversion() == 33) angebot.emplace_back(567, false);
    for (int id : {99, 125}) angebot.emplace_back(id, false);
    // A table column becomes an id by adding the offset: 852 gives 1352 and 853 gives 1353, the
    // two columns offered with the flag true.
    for (int e : {852, 850, 853, 856, 857, 854, 855, 858, 859, 860, 861, 862, 863, 864, 865})
        angebot.emplace_back(schutz_offset + e, e == 852 || e == 853);
    // Must come before the search entries below, which are checked against ergall.
    stoe_gemeinsam::biete_spalten_an(*this, angebot);

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(0);
    // With no search columns entry 47 is left out altogether; otherwise the first one forms the
    // entry and the later ones are appended to it.
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        for (size_t i = 1; i < such.size(); ++i) {
            const int id = such[i];
            // Keeps a search column out of the filter when this list does not offer it, for
            // example 567 under a customer version other than 33.
            const bool angeboten =
                std::any_of(ergall.begin(), ergall.end(), [id](const Ergebnis& e) { return e.first == id; });
            if (angeboten) fuege_filtereintrag_an(gib_spaltenueberschrift_id(id), 47);
        }
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    // These three become choices inside variation 26, not variations of their own.
    for (unsigned v : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(v), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    stoe_gemeinsam::registriere_spannungsvariation(*this);
    markiere_variante(3);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertSchutzliste::~CAuswertSchutzliste() = default;

// ---- headings, formats, configuration ----

CQString CAuswertSchutzliste::gib_spaltenueberschrift_id(int32_t id)
{
    // Catalogue headings are settled here; the stored heading and the table name below concern
    // protection columns. Id 1353, for example, asks the table for column 853.
    if (id < schutz_offset) return gib_katalogueberschrift(aktuelle_auswertung, id);
    const QString gespeichert = gib_spaltenueberschrift(0, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    const CDBTabelle* t = schutztabelle();
    const CQString name = t ? t->gib_gui_name(static_cast<unsigned>(id - schutz_offset)) : CQString();
    // A missing table and a missing name end in the same visible placeholder, so the column still
    // has a heading.
    return name.isEmpty() ? CQString("?gui?") : name;
}

CQString CAuswertSchutzliste::gib_ergebnisvariable(int i)
{
    if (!ist_ergebnisspalte(i)) return CQString(QStringLiteral("???"));
    const int id = ergall[i].first;
    return id < schutz_offset ? CAuswertungen::gib_ergebnisvariable(i) : CQString();
}

int CAuswertSchutzliste::gib_aktives_format(int i)
{
    if (!ist_aktive_spalte(i)) return 0;
    const int id = erg_typ[i];
    if (id < schutz_offset) return gib_katalogformat(i);
    const CDBTabelle* t = schutztabelle();
    // Without a table the type becomes kUngesetzt, which matches neither test below and so ends in
    // -1.
    const unsigned typ = t ? t->gib_datentyp(static_cast<unsigned>(id - schutz_offset)) : kUngesetzt;
    if (typ == 4) return 1;
    if (typ == 19 || typ == 20 || typ == 21) return -2;
    return -1;
}

CQString CAuswertSchutzliste::lese_konfiguration()
{
    gib_sv_privat_auswertung_konfiguration_schutzliste();
    // Reads through the same path constant that schreibe_konfiguration writes to, so the two stay
    // on one setting.
    return gib_text_einstellung(kKonfiguration);
}

void CAuswertSchutzliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_schutzliste();
    setze_einstellung_wert(kKonfiguration, text);
}

// ---- cells ----

QVariant CAuswertSchutzliste::gib_schutzzelle(int32_t id, const CSchutz& schutz, const CDBTabelle* tabelle) const
{
    if (!tabelle) return text(QString());
    // The id must not be below the offset, or the unsigned result wraps to a huge column number;
    // berechne tests this before calling.
    const unsigned e = static_cast<unsigned>(id - schutz_offset);
    switch (tabelle->gib_datentyp(e)) {
    case 1: return text(schutz.gib_bool(e) ? tr("X") : QString());
    case 21: {
        const CZeitVDN zeit = schutz.gib_zeit(e);
        // An unset time is no value: an empty cell, not a date of year 0.
        if (zeit.ist_ungueltig() || zeit.gib_jahr() <= 0) return text(QString());
        return QVariant(zeit.gib_qdatetime());
    }
    case 18: {
        const CQString wert = schutz.gib_string(e);
        // The kind column stores a code, which is translated to its display text; other text
        // columns are shown as stored.
        if (e != CSchutz::SPALTE_ART) return text(wert);
        return text(gib_schutzart_text(gib_schutzart(wert)));
    }
    case 8:
    case 17: {
        const int wert = schutz.gib_int(e);
        // The marker fits into an int, so the cast does not change it. A real 0 is not the marker
        // and is shown as "0".
        if (static_cast<unsigned>(wert) == kUngesetzt) return text(QString());
        return text(QStringLiteral("%1").arg(wert));
    }
    default: return text(QString());
    }
}

// Cell for a catalogue id. Columns 96 to 98 are taken from the row key, so the caller must have
// filled netzart, sternpunkt and erdschluss in it beforehand.
QVariant CAuswertSchutzliste::gib_stoerungszelle(int32_t id, const CStoerung& st, const CASchluessel& zeile) const
{
    const std::shared_ptr<CGGDatensatzBasis> basis = st.gib_gg();
    // The cast gives null for a missing record and for one of another derived type. Columns 414
    // and 93 need the derived type, while 95 manages with the base.
    const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(basis);
    switch (id) {
    case 414:
        if (!netz || netz->gib_name().isEmpty()) return text(QString());
        return text(CVDNmisc::gib_instanz()->gib_text(netz->gib_schluessel_wert().evunummer, true));
    case 93: return netz && !netz->gib_beschreibung().isEmpty() ? text(netz->gib_beschreibung()) : QVariant();
    case 84: return QVariant(static_cast<uint>(st.gib_iddatenbank()));
    case 95:
        return basis ? text(gib_spannungsgruppe_text(basis->gib_schluessel_wert().spgruppe)) : QVariant();
    case 96: return text(gib_netzart_bezeichnung(static_cast<ENetzart>(zeile.netzart)));
    case 97: return text(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(zeile.sternpunkt)));
    case 98: return text(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(zeile.erdschluss)));
    case 100: {
        CInfoBasis* katalog = st.gib_anlasskatalog();
        const CQString code = CQString(QString::fromLatin1(st.gib_anlass_text().c_str()));
        // The code is looked up only once it is known to exist; no catalogue, no code or an
        // unknown code leaves the cell empty.
        if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 567: {
        const CQString code = CQString(QString::fromLatin1(st.gib_anlass_edfs().c_str()));
        CInfoBasis& katalog = gib_eingebaute_infobasis("Stoerungsanlass EDFS");
        if (code.isEmpty() || !katalog.existiert_code(code, false)) return text(QString());
        return text(katalog.gib_kurztext(code));
    }
    case 99:
        if (st.gib_ta().ist_ungueltig()) return QVariant();
        return QVariant(st.gib_ta().gib_qdatetime());
    case 125: return text(st.gib_bemerkung());
    default: return QVariant();
    }
}

// ---- the run ----

bool CAuswertSchutzliste::berechne()
{
    summiere_geaendert(false);
    const bool mit_filter = set_stoerungs_filter();
    // The selection key gets fixed fillers in upar, upar1, netz_nr and spar, because the real
    // values are set per row on k further down.
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 1) mit_evu = true;
    // A selection covering several operators, either everything or a region, names no single
    // operator. The number is therefore cleared and grouping 1 added, so that the rows show whose
    // fault they are.
    if (!mit_evu && (fawschluessel.evunummer == text_alle() || fawschluessel.evunummer == QLatin1String("Alle") ||
                     ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    fuege_gruppierung_ein(5, -1);
    // Grouping 9 is also the id that suche_stoerung_zeile passes when it reads a row, so the row
    // action depends on it.
    fuege_gruppierung_ein(9, -1);
    // Runs after the groupings are inserted and before the loop, which relies on erg_typ and
    // erg_col.
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    const CDBTabelle* tabelle = schutztabelle();
    // Counts how many faults pass each stage, so that an empty result can be reported with the
    // stage at which they dropped out.
    satzliste::SLaufzaehler zaehler;
    bool abgebrochen = false;
    // A copy: the GUI thread may load faults while the run reads them.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        ++zaehler.stoerungen;
        // A return inside this lambda ends the current fault, not the run; a cancellation
        // therefore travels through abgebrochen, which is tested after the call.
        stoe_gemeinsam::fange_je_stoerung(st, "berechne", [&] {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            if (!netz || !darf_stoerung_auswerten(st)) return;
            ++zaehler.mit_netz;
            const CSchluessel netzschluessel = netz->gib_schluessel_wert();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, st->ist_erfassungsmodus_passend(), passt);
            if (!passt) return;
            // The filter decides per fault (asked with the fault alone).
            if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
            ++zaehler.ausgewaehlt;
            k.netz_nr = netzschluessel.netz_nr;
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.spar = CAuswertMeldliste::gib_stoerungsnummer_text(*st);
            // The period number is derived from the fault's time only when the selection asks for
            // a period.
            if (fawschluessel.stime != NICHT_GESETZT) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            // Two faults whose numbers compare equal keep their rows apart.
            k.upar1 = st->gib_iddatenbank();
            k.upar2 = 0;
            // Every record, by running number (equal numbers in the fault's order).
            const std::vector<CSchutz*> schutz = st->gib_schutz_sortiert();
            if (!schutz.empty()) ++zaehler.mit_saetzen;
            for (size_t p = 0; p < schutz.size(); ++p) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    return;
                }
                // The position in the sorted list keeps the records of one fault apart: three
                // records get 0, 1 and 2, even when their running numbers are equal.
                k.upar = static_cast<int32_t>(p);
                // The lower bound of 0 stops a negative erg_col from turning into a huge size.
                // Cells that no branch below fills stay invalid variants.
                std::vector<QVariant> zellen(static_cast<size_t>(std::max(erg_col, 0)));
                for (int c = 0; c < erg_col && c < erg_typ.size(); ++c) {
                    const int id = erg_typ[c];
                    if (id > schutz_offset)
                        zellen[static_cast<size_t>(c)] = gib_schutzzelle(id, *schutz[p], tabelle);
                    else if (gib_datensatzebene(id) == 0)
                        zellen[static_cast<size_t>(c)] = gib_stoerungszelle(id, *st, k);
                }
                satzliste::trage_ein(ergv, k, std::move(zellen));
            }
        });
        if (abgebrochen) break;
    }
    num_of_rows = static_cast<int>(ergv.size());
    // A cancelled run says nothing about the data, so the message is kept for runs that went
    // through to the end.
    if (num_of_rows == 0 && !abgebrochen) satzliste::melde_leeres_ergebnis(*this, "berechne", zaehler, mit_filter);
    return !abgebrochen;
}

// ---- rows and row action ----

void CAuswertSchutzliste::fuelle_zeile() { satzliste::fuelle_zeile(*this); }

CStoerung* CAuswertSchutzliste::suche_stoerung_zeile(int zeile)
{
    if (zeile < 0) return nullptr;
    // The row is resolved from its displayed operator, year, network number and fault number, not
    // from a stored pointer.
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 9);
    return satzliste::finde_stoerung(b.evu, b.jahr, b.netz_nr, b.nummer);
}

void CAuswertSchutzliste::zeige_maske(int zeile)
{
    if (zeile < 0) return;
    satzliste::oeffne_stoerung(suche_stoerung_zeile(zeile));
}

// The number must stay equal to METHODE, which the constructor sets as the current evaluation.
ORV_AUSWERTUNG_REGISTRIEREN(38, CAuswertSchutzliste)
