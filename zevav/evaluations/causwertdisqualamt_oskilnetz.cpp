// DISQUAL per office (and district) of the Oskil network: construction,
// headings, the run and the output row.
#include "zevav/evaluations/causwertdisqualamt_oskilnetz.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/meldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/db/cidatabase.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/statistik_wahl.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/strom_datenstruktur.h"

#include <exception>
#include <set>

// The class registers under number 48 below; the district variant is reached through the protected
// constructor with its flag set, and number 49 is then set in baue_auf().
ORV_KLASSE_DEF_NAME(CAuswertDisqualAmt_OskilNetz, CAuswertungen, "CAuswertDisqualAmt_OskilNetz")

ORV_AUSWERTUNG_REGISTRIEREN(48, CAuswertDisqualAmt_OskilNetz)

using namespace disqual_regional;

namespace {

constexpr int kSparteStrom = 0;
// Marker for a number that does not exist. bilde_zellen() writes it into the two count columns of
// a row without stages and into a column it does not know, so a reader can tell it from a counted
// 0.
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;
constexpr unsigned int kTabelleGemeinden = e_t_vadro_gemeinden;

// Municipality-table columns.
constexpr int kSrOn = 645;
// The municipality numbers are positions within the table. A result column carries them shifted by
// ftabellenbasis, so 646 becomes id 500 + 646 = 1146, and bilde_zellen() subtracts the base again
// before it compares.
constexpr int kSrLv = 646;
constexpr int kLv = 647;
constexpr int kJahr = 650;
constexpr int kAmt = 653;
constexpr int kKreis = 654;

// Computed columns.
constexpr int kTu = 56;
// The computed columns keep their plain catalogue numbers. They have to stay below ftabellenbasis
// (500), because the headings, the formats and the cells use that limit to tell them from table
// columns.
constexpr int kHu = 57;
constexpr int kQu = 58;
constexpr int kAnzahlStoerungen = 407;
constexpr int kAnzahlVu = 408;

// Checks the index against the counter and the container size, since the two are kept separately
// and an index must lie below both.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// Prefers the table description from the structure of the open database and falls back to the
// general one when the description, the database, its structure or the table in it is missing. The
// fallback result is passed on unchecked, so callers test for null.
const CDBTabelle* gemeindetabelle()
{
    if (CIDataBase::ist_tabelle_beschrieben(kTabelleGemeinden)) {
        CIDataBase* db = gib_zevav_datenbank();
        CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
        if (struktur)
            if (const CDBTabelle* t = struktur->gib_tabelle(kTabelleGemeinden)) return t;
    }
    return gib_db_tabelle(kTabelleGemeinden);
}

}  // namespace

CAuswertDisqualAmt_OskilNetz::CAuswertDisqualAmt_OskilNetz(QObject* parent, const CQString& name)
    : CAuswertDisqualAmt_OskilNetz(parent, name, false)
{
}

// fkreis has to be set before baue_auf() runs, because the evaluation number, the column list and
// the first setting depend on it.
CAuswertDisqualAmt_OskilNetz::CAuswertDisqualAmt_OskilNetz(QObject* parent, const CQString& name, bool kreis)
    : CAuswertungen(parent, name), fkreis(kreis)
{
    baue_auf();
}

CAuswertDisqualAmt_OskilNetz::~CAuswertDisqualAmt_OskilNetz() = default;

void CAuswertDisqualAmt_OskilNetz::baue_auf()
{
    setze_aktuelle_auswertung(fkreis ? 49 : METHODE);
    ftabellenbasis = 500;
    ergall.clear();
    erg_all = 0;
    // Appends the column and raises erg_all in the same step, so that counter and list stay equal.
    // Columns should be added through this helper only.
    const auto spalte = [this](int32_t id, bool aktiv) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    };
    const int b = ftabellenbasis;
    spalte(b + kJahr, false);
    // The grouping column comes first among the active ones: the office here, or the district in
    // the next line. The office evaluation also offers the district further down, initially
    // switched off, while the district evaluation has no office column.
    if (!fkreis) spalte(b + kAmt, true);
    if (fkreis) spalte(b + kKreis, true);
    spalte(b + kLv, true);
    spalte(b + kSrOn, true);
    spalte(b + kSrLv, true);
    if (!fkreis) spalte(b + kKreis, false);
    spalte(kAnzahlStoerungen, false);
    spalte(kAnzahlVu, false);
    spalte(kTu, true);
    spalte(kHu, true);
    spalte(kQu, true);
    fstatusbasis = 5001;
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    if (fkreis)
        setze_auswahl_zwei(gib_einstellungs_text(168), false, 168, 28, tr("nur Kreis"), CQString());
    else
        setze_auswahl_zwei(gib_einstellungs_text(167), false, 167, 27, tr("nur Amt"), CQString());
    const QString tipp =
        tr("FNN: Auswertung nach FNN\n§ 52:Auswertung nach BNA, keine Berücksichtigung von Weiterverteilern\n"
           "Q-Element:Auswertung nach BNA, ohne Rückw., ohne HG, ohne Zählerwechsel, GVU mit 50%, keine "
           "Berücksichtigung von Weiterverteilern\n") +
        tr("ON-Trafo/LV:Auswertung nur nach ON-Trafo/LV\nLV-Trafo:Auswertung nur nach LV-Trafo\n"
           "Weiterverteiler:Auswertung nur nach Weiterverteiler");
    setze_auswahl_zwei(gib_einstellungs_text(148), true, 148, 5, tr("Disqual nach"), CQString(tipp));
    // The entries are attached to setting 148 by its number, so that setting has to be created
    // first. The same holds for 15 and its six entries below.
    for (unsigned k : {149u, 150u, 151u, 152u}) fuege_filtereintrag_an(gib_einstellungs_text(k), 148);
    setze_auswahl_zwei(gib_einstellungs_text(15), true, 15, 5, CQString(), CQString());
    for (unsigned k : {16u, 64u, 65u, 66u, 67u, 68u}) fuege_filtereintrag_an(gib_einstellungs_text(k), 15);
    hoehere_gewalt::fuege_einstellung_an(*this, false);
    setze_auswahl_zwei(gib_einstellungs_text(17), false, 17, 2, CQString(), CQString());
    setze_filterwert(gib_einstellungs_text(18), false, 17);
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());
    const unsigned kv = gib_ovmisc_kundenversion();
    // Setting 0 starts switched on for the customer versions 9 and 79 and switched off otherwise.
    setze_auswahl_zwei(gib_einstellungs_text(0), kv == 9 || kv == 79, 0, 0, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), true, 2, 0, CQString(), CQString());
    markiere_variante(2);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    // The result columns start behind the variation columns, so var_col is read after the
    // variation has been set up and marked.
    start_summe_col = var_col;
}

// ---- columns ----

CQString CAuswertDisqualAmt_OskilNetz::gib_spaltenueberschrift_id(int32_t id)
{
    // A stored heading wins over the built-in ones. Without one, the id range decides: below 500
    // the column catalogue, from 500 to 5000 the municipality table, and from 5001 the
    // placeholder. Id 1153, for example, asks the table for column 653.
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return gespeichert;
    if (id < ftabellenbasis) return gib_spalten_ueberschrift(id);
    if (id < fstatusbasis) {
        const CDBTabelle* t = gemeindetabelle();
        return t ? t->gib_gui_name(static_cast<unsigned int>(id - ftabellenbasis)) : CQString("?gui?");
    }
    return QStringLiteral("???");
}

// Returns the decimal places of a computed column from the catalogue, or for a table column a code
// derived from its data type. An index outside the active columns gives 0, and a missing table
// description gives -1, the same as the default type.
int CAuswertDisqualAmt_OskilNetz::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    const int32_t id = erg_typ[i];
    if (id < ftabellenbasis) return gib_wert_nachkommastellen(id);
    if (id >= fstatusbasis) return -1;
    const CDBTabelle* t = gemeindetabelle();
    if (!t) return -1;
    switch (t->gib_datentyp(static_cast<unsigned int>(id - ftabellenbasis))) {
    case 4: return 1;
    case 19:
    case 20:
    case 21: return -2;
    default: return -1;
    }
}

bool CAuswertDisqualAmt_OskilNetz::ist_summierbar(int) { return false; }

// Office and district evaluation keep their column configuration in separate variables. Reading
// and writing both go through this choice, so they cannot end up on different ones.
CQStringSteuer& CAuswertDisqualAmt_OskilNetz::gib_konfigurationsvariable() const
{
    return fkreis ? gib_sv_privat_auswertung_konfiguration_disqualkreis_oskilnetz()
                  : gib_sv_privat_auswertung_konfiguration_disqualamt_oskilnetz();
}

CQString CAuswertDisqualAmt_OskilNetz::lese_konfiguration() { return gib_konfigurationsvariable().gib_qwert(); }

void CAuswertDisqualAmt_OskilNetz::schreibe_konfiguration(CQString text)
{
    gib_konfigurationsvariable().setze_qwert(text);
}

void CAuswertDisqualAmt_OskilNetz::fuelle_zeile()
{
    // Cleared before the iterator is tested, so a position past the last row leaves an empty row
    // and not the values of the row before.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        // For this evaluation netz_nr holds the group name that auswerten() put into the key, or
        // the label of the total row.
        case 25: value_vector.append(QString(k.netz_nr)); break;
        default: break;
        }
    }
    // The cells were built in the order of erg_typ by bilde_zellen(), so they can be appended
    // behind the variation values without any mapping.
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

// ---- run ----

CQString CAuswertDisqualAmt_OskilNetz::gib_gruppe(const SRegionalsatz& satz) const
{
    return fkreis ? satz.kreis : satz.amt;
}

// The stage names its group through other fields than the municipality record: gib_abgang() for
// the district and gib_uw() for the office. gib_stufen() compares the text for equality, so a
// stage joins a row only if both spellings agree exactly.
CQString CAuswertDisqualAmt_OskilNetz::gib_gruppe(const CVersorgungsstufen& stufe) const
{
    return fkreis ? stufe.gib_abgang() : stufe.gib_uw();
}

SDisqualWerte CAuswertDisqualAmt_OskilNetz::berechne_werte(const std::vector<const CVu_base*>& stufen,
                                                         const std::vector<SRegionalsatz>& saetze,
                                                         const SZeitfenster& fenster, const SDisqualModi& modi)
{
    // The stages are split by the voltage of their fault because the two parts have different
    // reference sums: end consumers for low voltage, and for medium voltage the sum that belongs
    // to the chosen mode. A stage without a fault, or with a fault of neither voltage, enters no
    // part.
    std::vector<const CVu_base*> ns;
    std::vector<const CVu_base*> ms;
    for (const CVu_base* vu : stufen) {
        const CStoerung* st = vu ? vu->gib_stoerung() : nullptr;
        if (!st) continue;
        if (st->ist_niederspannung()) ns.push_back(vu);
        else if (st->ist_mittelspannung()) ms.push_back(vu);
    }
    SDisqualWerte w;
    w.ns = berechne_teil(true, ns, fenster, modi.disqual_modus, modi.dauerklasse, summiere_lv(saetze));
    w.ms = berechne_teil(false, ms, fenster, modi.disqual_modus, modi.dauerklasse,
                         summiere_sr(saetze, ESummenform::oskil, modi.disqual_modus, false));
    // The two counts can be added without counting a fault twice, since the split above puts the
    // stages of one fault into the same list. Three low-voltage and two medium-voltage faults give
    // 5.
    w.anzahl_stoerungen = static_cast<uint32_t>(
        gib_stoerungen(true, ns, fenster, modi.disqual_modus, modi.dauerklasse).size() +
        gib_stoerungen(false, ms, fenster, modi.disqual_modus, modi.dauerklasse).size());
    return w;
}

// Walks through the faults in memory anew for each row, so the cost grows with rows times faults.
// After a cancel the list is incomplete; auswerten() therefore asks for the cancel again before it
// uses the result.
std::vector<const CVu_base*> CAuswertDisqualAmt_OskilNetz::gib_stufen(const CQString& name, int jahr,
                                                                     const SDisqualModi& modi, bool suchfilter)
{
    std::vector<const CVu_base*> stufen;
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (ist_abgebrochen()) break;
        if (!st || !st->ist_vdnrelevant() || st->schluessel().jahr != static_cast<uint32_t>(jahr)) continue;
        if (!darf_stoerung_auswerten(st)) continue;
        // The try block encloses a single fault, so an error is reported for that fault and the
        // loop goes on with the next. Stages of the fault that were admitted before the error stay
        // in the list.
        try {
            for (CVersorgungsstufen* vu : st->gib_versorgungsstufen()) {
                if (!vu || !vu->ist_vdnrelevant() || gib_gruppe(*vu) != name) continue;
                if (st->ist_hochspannung()) continue;
                // The voltage selection works by exclusion: 10 drops medium-voltage faults and 11
                // drops low-voltage ones. With another value both stay in; high voltage is already
                // out.
                if (auswertespg == 10 && st->ist_mittelspannung()) continue;
                if (auswertespg == 11 && st->ist_niederspannung()) continue;
                const std::shared_ptr<CGGDatensatz> netz = st->gib_ggdatensatz();
                // Starts as false and is set by pruefe_netz() through the reference, so a fault
                // without a network record is not admitted.
                bool passt = false;
                if (netz) pruefe_netz(netz.get(), passt, true);
                if (!passt || !passt_stoerung_zu_modi(*st, modi)) continue;
                if (suchfilter && !pruefe_stoerungsfilter(st, nullptr, vu)) continue;
                stufen.push_back(vu);
            }
        } catch (CFehlerBasis&) {
            melde_stoerungsfehler(klassen_id(), st, tr("Fehler bei der Auswertung"));
        } catch (const std::exception& e) {
            melde_stoerungsfehler(klassen_id(), st, CQString(QString::fromLocal8Bit(e.what())));
        }
    }
    return stufen;
}

std::vector<QVariant> CAuswertDisqualAmt_OskilNetz::bilde_zellen(const CQString& name, int jahr, const SZeilenwerte& z,
                                                                 bool summe)
{
    const std::vector<SRegionalsatz>& eigene = z.saetze;
    const SDisqualWerte& w = z.werte;
    // A row without admitted stages shows 0.0 for Tu, Hu and Qu but the marker kOhneWert for the
    // two counts. The sums of the municipality records are shown regardless.
    const bool ohne_stufen = z.stufen.empty();
    std::vector<QVariant> zeile;
    for (int c = 0; c < erg_col && c < erg_typ.size(); ++c) {
        const int32_t id = erg_typ[c];
        const int e = id - ftabellenbasis;
        QVariant v;
        // Ids from 500 to 5000 are table columns and are compared by e, the others by id. Id 1147
        // gives e = 647 and thus the end consumers, while 407 goes to the lower switch.
        if (id >= ftabellenbasis && id < fstatusbasis) {
            switch (e) {
            case kSrOn: v = summiere_sr(eigene, ESummenform::oskil, 1, false); break;
            case kSrLv: v = summiere_sr(eigene, ESummenform::oskil, 2, false); break;
            case kLv: v = static_cast<int>(summiere_lv(eigene)); break;
            case kJahr:
                // The total has no year.
                if (!summe) v = eigene.empty() ? jahr : eigene.front().jahr;
                break;
            case kAmt:
                // The total puts its label into the grouping column, which is the office here and
                // the district in the case below. The other name column stays empty, since a total
                // has no single office or district.
                if (summe) v = fkreis ? QVariant() : QVariant(QString(name));
                else v = QString(fkreis ? (eigene.empty() ? CQString() : eigene.front().amt) : name);
                break;
            case kKreis:
                if (fkreis) v = QString(name);
                else if (!summe && !eigene.empty()) v = QString(eigene.front().kreis);
                break;
            default: break;
            }
        } else {
            switch (id) {
            case kTu: v = ohne_stufen ? 0.0 : w.tu(); break;
            case kHu: v = ohne_stufen ? 0.0 : w.hu(); break;
            case kQu: v = ohne_stufen ? 0.0 : w.qu(); break;
            case kAnzahlStoerungen: v = ohne_stufen ? kOhneWert : static_cast<double>(w.anzahl_stoerungen); break;
            case kAnzahlVu: v = ohne_stufen ? kOhneWert : static_cast<double>(w.anzahl_vu()); break;
            default: v = kOhneWert; break;
            }
        }
        // An empty value is appended too. Skipping it would move the following values under the
        // wrong headings.
        zeile.push_back(v);
    }
    return zeile;
}

bool CAuswertDisqualAmt_OskilNetz::auswerten()
{
    const SDisqualModi modi = lies_disqual_modi(*this);
    // The total row is a row of its own, formed from the summed quantities.
    setze_summiere(false);
    const bool suchfilter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.seq = 0;
    fawschluessel.upar = 0;
    // Has to run before rows are created, because erg_col and erg_typ determine the width of the
    // placeholder rows and the cells built later.
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;

    std::set<int> jahre;
    // A report year of 0 means that the years from gib_jahre() are run one after the other, with
    // separate rows for each.
    if (auswertejahr != 0) jahre.insert(auswertejahr);
    else jahre = gib_jahre();
    const CQString& nur = fkreis ? suchKreis : suchAmt;
    SZeilenwerte gesamt;
    int berechnet = 0;
    bool fehler = false;

    for (int jahr : jahre) {
        if (ist_abgebrochen()) break;
        const std::vector<SRegionalsatz> saetze = gib_saetze(EListe::oskil_gemeinden, jahr);
        // The set reduces the municipalities to their distinct groups. Three records of office A
        // and one of office B give two rows. Records without a group name form no row, and a
        // selected office or district leaves just that name.
        std::set<CQString> namen;
        for (const SRegionalsatz& s : saetze) {
            const CQString g = gib_gruppe(s);
            if (!g.isEmpty() && (nur.isEmpty() || nur == g)) namen.insert(g);
        }
        std::vector<CASchluessel> zeilen;
        for (const CQString& name : namen) {
            CASchluessel k;
            k.spgruppe = auswertespg;
            k.sternpunkt = 0;
            k.erdschluss = 3;
            k.evunummer = auswerteevu;
            k.netz_nr = name;
            k.jahr = static_cast<uint32_t>(jahr);
            k.netzart = NICHT_GESETZT;
            if (ergv.count(k)) continue;
            // Creates the row with empty cells before the calculation. It stays like this if the
            // calculation fails or the run is cancelled before reaching it, and it still counts in
            // num_of_rows.
            ergv[k] = std::vector<QVariant>(static_cast<size_t>(erg_col));
            zeilen.push_back(k);
        }
        if (ist_abgebrochen()) break;
        const SZeitfenster fenster = gib_zeitfenster(*this, jahr, b_vari_jahr, jahr);
        for (const CASchluessel& k : zeilen) {
            if (ist_abgebrochen()) break;
            const std::vector<const CVu_base*> stufen = gib_stufen(k.netz_nr, jahr, modi, suchfilter);
            if (ist_abgebrochen()) break;
            try {
                // The records are collected first, since berechne_werte() needs their sums as
                // reference for the stages.
                SZeilenwerte z;
                for (const SRegionalsatz& s : saetze)
                    if (gib_gruppe(s) == k.netz_nr) z.saetze.push_back(s);
                z.stufen = stufen;
                z.werte = berechne_werte(stufen, z.saetze, fenster, modi);
                ergv[k] = bilde_zellen(k.netz_nr, jahr, z, false);
                // The row enters the total after its cells have been built. If the calculation
                // throws, these lines are skipped, so neither the total nor berechnet contains the
                // row.
                gesamt.saetze.insert(gesamt.saetze.end(), z.saetze.begin(), z.saetze.end());
                gesamt.stufen.insert(gesamt.stufen.end(), z.stufen.begin(), z.stufen.end());
                gesamt.werte.addiere(z.werte);
                ++berechnet;
            } catch (CFehlerBasis&) {
                // One failed row is enough to suppress the total below, because a sum over the
                // remaining rows would look complete. The other rows are still calculated.
                fehler = true;
                protokolliere_meldung(2, klassen_id(), CQString("auswerten"),
                                      CQString(tr("%1 %2: Fehler bei der Auswertung").arg(k.netz_nr).arg(jahr)));
            }
        }
    }
    const bool abgebrochen = ist_abgebrochen();
    // A total needs at least two calculated rows, no error, no cancel and modi.seq switched off.
    // With three rows of which one failed, berechnet is 2 but there is still no total.
    if (!modi.seq && !abgebrochen && !fehler && berechnet > 1) {
        CASchluessel k;
        k.spgruppe = auswertespg;
        k.sternpunkt = 0;
        k.erdschluss = 3;
        k.evunummer = auswerteevu;
        k.netz_nr = CQString(tr("Summe"));
        k.jahr = static_cast<uint32_t>(auswertejahr);
        k.netzart = NICHT_GESETZT;
        // Sorts after every row.
        k.seq = 1;
        // Tu, Hu and Qu of the total come from the accumulated quantities in gesamt.werte and not
        // from the finished rates of the rows.
        ergv[k] = bilde_zellen(k.netz_nr, auswertejahr, gesamt, true);
    }
    num_of_rows = static_cast<int>(ergv.size());
    // Only a cancel makes the run return false. Rows that failed have been logged and do not
    // change the result.
    return !abgebrochen;
}
