// The run of the DISQUAL evaluations over a table of regions.
#include "zevav/evaluations/disqual_regional.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/strom_datenstruktur.h"

#include <map>

namespace disqual_regional {

namespace {

// First argument of the lookup of configured headings in gib_regionale_ueberschrift.
constexpr int kSparteStrom = 0;

bool ist_ganzzahl(unsigned int typ) { return typ == 6 || typ == 8 || typ == 17; }

// Working state of one result row. A region row holds exactly one record, since later records of
// the same key are skipped; the total row collects the records and stages of all finished rows.
struct SZeile {
    std::vector<SRegionalsatz> saetze;
    std::vector<const CVu_base*> ns;
    std::vector<const CVu_base*> ms;
    SDisqualWerte werte;
};

// A stage taken by the admission of the run.
bool nimmt(CAuswertungen& a, const CStoerung& st, const CVu_base& vu, const SDisqualModi& modi, bool suche_aktiv,
           std::map<const CGGDatensatz*, bool>& netze)
{
    // High-voltage faults belong to neither part. Setting 20 admits both remaining levels, 10
    // drops medium-voltage faults and 11 drops low-voltage faults.
    if (st.ist_hochspannung()) return false;
    const int g = a.gib_auswertespg();
    if (g != 20) {
        if (st.ist_mittelspannung() && g == 10) return false;
        if (st.ist_niederspannung() && g == 11) return false;
    }
    auto* netz = dynamic_cast<CGGDatensatz*>(st.gib_netz().get());
    if (!netz) return false;
    // The suitability of a network is determined once and kept in netze for the whole run, so many
    // stages of one network cost a single pruefe_netz call.
    auto it = netze.find(netz);
    if (it == netze.end()) {
        bool geeignet = false;
        a.pruefe_netz(netz, geeignet, true);
        it = netze.emplace(netz, geeignet).first;
    }
    if (!it->second) return false;
    if (!passt_stoerung_zu_modi(st, modi)) return false;
    if (suche_aktiv &&
        !a.pruefe_stoerungsfilter(const_cast<CStoerung*>(&st), nullptr, const_cast<CVu_base*>(&vu)))
        return false;
    return true;
}

std::vector<QVariant> bilde_werte(CAuswertungen& a, const STabellenlauf& lauf, const SZeile& z, bool summe)
{
    // Without admitted stages both counts stay blank, while Tu, Hu and Qu are still written.
    // Stages that were admitted but fail the period or duration test do not make the row empty, so
    // its counts can read 0.
    const bool leer = z.ns.empty() && z.ms.empty();
    bool beschriftet = false;
    std::vector<QVariant> werte;
    for (int i = 0; i < a.erg_col && i < a.erg_typ.size(); ++i) {
        const int id = a.erg_typ[i];
        switch (id) {
        case 407: werte.push_back(leer ? QVariant() : QVariant(z.werte.anzahl_stoerungen)); continue;
        case 408: werte.push_back(leer ? QVariant() : QVariant(z.werte.anzahl_vu())); continue;
        case 56: werte.emplace_back(z.werte.tu()); continue;
        case 57: werte.emplace_back(z.werte.hu()); continue;
        case 58: werte.emplace_back(z.werte.qu()); continue;
        default: break;
        }
        if (id < TABELLENBASIS || id >= STATUSBASIS || z.saetze.empty()) {
            werte.emplace_back();
            continue;
        }
        // Id 1150, for example, is column 650 of the table.
        const auto spalte = static_cast<unsigned int>(id - TABELLENBASIS);
        if (!summe) {
            werte.push_back(gib_tabellenwert(z.saetze.front(), lauf.tabelle, spalte));
            continue;
        }
        // The total adds the numbers up; its first text column names it, the
        // year has no total.
        const unsigned int typ = gib_tabellen_datentyp(lauf.tabelle, spalte);
        // Only the first text column in display order gets the label; later text columns of the
        // total stay blank.
        if (typ == 18 && !beschriftet) {
            beschriftet = true;
            werte.emplace_back(QObject::tr("Summe"));
            continue;
        }
        // Columns 650 and 836 are integers, so they have to be excluded by number or the years
        // would be added up.
        if (!(typ == 4 || ist_ganzzahl(typ)) || spalte == 650 || spalte == 836) {
            werte.emplace_back();
            continue;
        }
        // Unset values enter the sum as 0, because gib_tabellenwert has already replaced 99999999.
        // Integer columns are summed as double and converted back at the end.
        double s = 0.0;
        for (const SRegionalsatz& r : z.saetze) s += gib_tabellenwert(r, lauf.tabelle, spalte).toDouble();
        werte.emplace_back(typ == 4 ? QVariant(s) : QVariant(static_cast<qlonglong>(s)));
    }
    return werte;
}

}  // namespace

unsigned int gib_tabellen_datentyp(unsigned int tabelle, unsigned int spalte)
{
    const CDBTabelle* t = gib_db_tabelle(tabelle);
    const unsigned int typ = t ? t->gib_datentyp(spalte) : NICHT_GESETZT_U;
    // The type in the description takes precedence; the list below is reached only when the table
    // or the column's type is missing.
    if (typ != NICHT_GESETZT_U) return typ;
    // Without a description the column's kind follows its name (_s_ text,
    // _d_ floating point, _i_ integer).
    switch (spalte) {
    case 641:
    case 642:
    case 653:
    case 654:
    case 834: return 18;
    case 643:
    case 644:
    case 645:
    case 646:
    case 651:
    case 837:
    case 838:
    case 839:
    case 840:
    case 841: return 4;
    case 647:
    case 648:
    case 649:
    case 650:
    case 652:
    case 656:
    case 835:
    case 836:
    case 842:
    case 843:
    case 844:
    case 845: return 8;
    default: return NICHT_GESETZT_U;
    }
}

QVariant gib_tabellenwert(const SRegionalsatz& satz, unsigned int tabelle, unsigned int spalte)
{
    const unsigned int typ = gib_tabellen_datentyp(tabelle, spalte);
    // A column absent from the record is treated like an unset one: a number column gives 0, a
    // text column an empty text.
    const auto it = satz.spalten.find(spalte);
    const QVariant roh = it == satz.spalten.end() ? QVariant() : it->second;
    if (ist_ganzzahl(typ)) {
        const qlonglong n = roh.toLongLong();
        return (!roh.isValid() || n == NICHT_GESETZT) ? QVariant(0) : QVariant(n);
    }
    if (typ == 4) {
        const double d = roh.toDouble();
        return (!roh.isValid() || d == NICHT_GESETZT_D) ? QVariant(0.0) : QVariant(d);
    }
    if (typ == 18) return QVariant(roh.toString());
    return QVariant();
}

CQString gib_regionale_ueberschrift(int methode, int id, unsigned int tabelle)
{
    const QString eigen = gib_spaltenueberschrift(kSparteStrom, methode, id);
    // A configured heading wins for catalogue ids and table columns alike; only without one does
    // the id range decide where the name comes from.
    if (!eigen.isEmpty()) return CQString(eigen);
    if (id < TABELLENBASIS) return gib_spalten_ueberschrift(id);
    const CDBTabelle* t = gib_db_tabelle(tabelle);
    if (!t) return CQString(QStringLiteral("?gui?"));
    return t->gib_gui_name(static_cast<unsigned int>(id - TABELLENBASIS));
}

void fuelle_ergv_zeile(CAuswertungen& a)
{
    // Cleared before the end check, so a cursor at the end leaves an empty vector and not the
    // previous row's values. The caller has to position ergv_it first, as werte_tabelle_aus leaves
    // it at the end.
    a.value_vector.clear();
    if (a.ergv_it == a.ergv.end()) return;
    const CASchluessel& k = a.ergv_it->first;
    for (int i = 0; i < a.var_col && i < a.var_typ.size(); ++i) {
        switch (a.var_typ[i]) {
        case 0: a.value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: a.value_vector.append(QString(k.evunummer)); break;
        case 2: a.value_vector.append(static_cast<int>(k.jahr)); break;
        case 24: a.value_vector.append(QString(k.netz_nr)); break;
        default: a.value_vector.append(QVariant()); break;
        }
    }
    for (const QVariant& v : a.ergv_it->second) a.value_vector.append(v);
}

// Works in three passes: collect the rows, index the candidate stages of all faults by region,
// then admit and compute row by row. The index spares a walk over all faults for each region.
bool werte_tabelle_aus(CAuswertungen& a, const STabellenlauf& lauf, const SDisqualModi& modi, bool suche_aktiv,
                       bool jahr_variiert)
{
    a.ergv.clear();
    a.ergv_it = a.ergv.end();
    a.num_of_rows = 0;
    std::map<CASchluessel, SZeile> zeilen;
    for (int jahr : lauf.jahre) {
        for (const SRegionalsatz& r : gib_saetze(lauf.liste, jahr)) {
            if (a.ist_abgebrochen()) {
                a.num_of_rows = static_cast<int>(zeilen.size());
                return false;
            }
            if (!lauf.nur_nummer.isEmpty() && r.nummer != lauf.nur_nummer) continue;
            const int zeilenjahr = lauf.zeilenjahr_aus_satz ? r.jahr : a.auswertejahr;
            const CASchluessel k = gib_zeilenschluessel(a, zeilenjahr, r.nummer);
            // With zeilenjahr_aus_satz off, records of different years fall on the same key. For
            // years 2022 and 2023 and report year 2023, a region found in both keeps only its 2022
            // record, because that year is read first.
            if (zeilen.count(k)) continue;
            zeilen[k].saetze.push_back(r);
        }
    }
    a.num_of_rows = static_cast<int>(zeilen.size());

    // Candidate stages by (year, key text), once over the faults in memory.
    std::map<std::pair<int, CQString>, std::vector<std::pair<const CStoerung*, const CVu_base*>>> kandidaten;
    // Uses the record's own year, which can differ from the year in the row key, since faults are
    // matched against the year the master data belong to.
    std::set<std::pair<int, CQString>> gesucht;
    for (const auto& [k, z] : zeilen)
        for (const SRegionalsatz& r : z.saetze) gesucht.insert({r.jahr, r.nummer});
    std::set<int> jahre_gesucht;
    for (const auto& g : gesucht) jahre_gesucht.insert(g.first);
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (a.ist_abgebrochen()) break;
        if (!st || !st->ist_vdnrelevant(false)) continue;
        // An exception ends the work on this fault only; candidates it had already entered remain
        // in the index.
        fuer_stoerung(a, st, "auswerten", [&] {
            for (int jahr : jahre_gesucht) {
                if (!ist_stoerung_im_jahr(*st, jahr)) continue;
                for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen()) {
                    if (!vu || !vu->ist_vdnrelevant()) continue;
                    // A stage that names no region yields an empty key text and is dropped by the
                    // lookup unless a wanted record has an empty number.
                    const std::pair<int, CQString> schluessel{jahr, lauf.gib_stufenschluessel(*st, *vu)};
                    if (gesucht.count(schluessel)) kandidaten[schluessel].push_back({st, vu});
                }
            }
        });
    }

    std::map<const CGGDatensatz*, bool> netze;
    bool abgebrochen = false;
    SZeile gesamt;
    for (auto& eintrag : zeilen) {
        const auto& k = eintrag.first;
        auto& z = eintrag.second;
        if (a.ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        // The period follows the year in the row key, so rows of different years can have
        // different periods within one run.
        const SZeitfenster fenster = gib_zeitfenster(a, a.auswertejahr, jahr_variiert, static_cast<int>(k.jahr));
        // Keeps a stage from entering the same row twice; it starts afresh for each row.
        std::set<const CVu_base*> genommen;
        for (const SRegionalsatz& r : z.saetze) {
            // A region without candidates gets an empty list here and still becomes a row.
            for (const auto& kandidat : kandidaten[{r.jahr, r.nummer}]) {
                const auto* st = kandidat.first;
                const auto* vu = kandidat.second;
                if (a.ist_abgebrochen()) break;
                fuer_stoerung(a, const_cast<CStoerung*>(st), "auswerten", [&] {
                    if (genommen.count(vu) || !nimmt(a, *st, *vu, modi, suche_aktiv, netze)) return;
                    genommen.insert(vu);
                    (st->ist_niederspannung() ? z.ns : z.ms).push_back(vu);
                });
            }
        }
        const int m = modi.disqual_modus;
        const int d = modi.dauerklasse;
        // The reference sums are formed even when no stage was admitted, so that a region without
        // interruptions still enlarges the reference of the total.
        z.werte.ns = berechne_teil(true, z.ns, fenster, m, d, summiere_lv(z.saetze));
        z.werte.ms = berechne_teil(false, z.ms, fenster, m, d, summiere_sr(z.saetze, lauf.form, m, modi.pseudolast));
        // The two sets cannot share a fault, as one takes low-voltage faults and the other all the
        // rest, so their sizes may be added without counting a fault twice.
        z.werte.anzahl_stoerungen = static_cast<uint32_t>(gib_stoerungen(true, z.ns, fenster, m, d).size() +
                                                          gib_stoerungen(false, z.ms, fenster, m, d).size());
        a.ergv[k] = bilde_werte(a, lauf, z, false);
        // In the total, the records feed the column sums and the stage lists only decide whether
        // the counts are blank; its figures come from addiere below.
        gesamt.saetze.insert(gesamt.saetze.end(), z.saetze.begin(), z.saetze.end());
        gesamt.ns.insert(gesamt.ns.end(), z.ns.begin(), z.ns.end());
        gesamt.ms.insert(gesamt.ms.end(), z.ms.begin(), z.ms.end());
        // Adding quantities weights the regions by size: 10 of 100 and 90 of 300 customers give
        // 100 / 400 = 0.25, not 0.2 as the mean of 0.1 and 0.3.
        gesamt.werte.addiere(z.werte);
    }
    // A single row would only be repeated by a total, and after a cancellation the total would
    // cover just part of the regions.
    if (!modi.seq && !abgebrochen && zeilen.size() > 1) {
        CASchluessel k = gib_zeilenschluessel(a, a.auswertejahr, CQString(QObject::tr("Summe")));
        // fuelle_ergv_zeile shows this value in variant column 0.
        k.seq = 1;
        a.ergv[k] = bilde_werte(a, lauf, gesamt, true);
    }
    // Counts the rows actually stored: the total is included, and rows not reached before a
    // cancellation are not.
    a.num_of_rows = static_cast<int>(a.ergv.size());
    a.ergv_it = a.ergv.end();
    return !abgebrochen;
}

}  // namespace disqual_regional
