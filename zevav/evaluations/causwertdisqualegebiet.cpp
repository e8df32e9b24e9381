/*
 * Evaluates the medium-voltage faults of one report year per earth-fault area and adds a total
 * row. The constructor sets up columns, settings and three fixed variations. The run first creates
 * one row per area key, then sorts the stages of the year's faults by designation, and finally
 * checks each row's candidates against the settings and calculates the figures. The finished cells
 * lie in ergv, from where fuelle_zeile() copies the row at ergv_it into the output. Column
 * numbers, active columns and cells share one order, so baue_spalten() has to run before cells are
 * built.
 */
#include "zevav/evaluations/causwertdisqualegebiet.h"

#include "evaluations/spaltenbeschreibung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"

#include <map>
#include <set>

ORV_KLASSE_DEF(CAuswertDisqualEGebiet, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(22, CAuswertDisqualEGebiet)

using namespace disqual_regional;

namespace {

// Result columns in ergall order, with their initial state.
const std::vector<std::pair<int, bool>>& spalten()
{
    // Each pair holds a column number and whether the column is active at first. A number added
    // here also needs a case in bilde_werte(); otherwise its cells stay empty.
    static const std::vector<std::pair<int, bool>> liste = {
        {128, false}, {379, true},  {407, false}, {408, false}, {56, true},   {57, true},
        {58, true},   {375, false}, {378, false}, {450, false}, {449, false}, {377, false},
        {376, false}, {448, false}, {380, false}, {381, false}, {382, false}};
    return liste;
}

// Turns the marker for an unset number into an empty cell, so that it does not appear as a figure.
// A real 0 is kept. anzahl() does the same for counts.
QVariant zahl(double wert) { return wert == NICHT_GESETZT_D ? QVariant() : QVariant(wert); }
QVariant anzahl(uint32_t wert) { return wert == NICHT_GESETZT_U ? QVariant() : QVariant(wert); }

}  // namespace

CAuswertDisqualEGebiet::CAuswertDisqualEGebiet(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    erg_all = 0;
    ergall.clear();
    for (const auto& [id, aktiv] : spalten()) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    }
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    setze_disqual_einstellungen(*this, false, true);
    loesche_auswahl();
    // The numbers 2, 1 and 24 are the same ones fuelle_zeile() translates into year, evunummer and
    // netz_nr. A further variation needs a case there as well.
    setze_feste_variante(*this, 2);
    setze_feste_variante(*this, 1);
    setze_feste_variante(*this, 24);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertDisqualEGebiet::~CAuswertDisqualEGebiet() = default;

CQString CAuswertDisqualEGebiet::gib_spaltenueberschrift_id(int32_t id) { return gib_katalogueberschrift(METHODE, id); }

CQString CAuswertDisqualEGebiet::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_disqualegebiet().gib_qwert();
}

void CAuswertDisqualEGebiet::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_disqualegebiet().setze_qwert(text);
}

void CAuswertDisqualEGebiet::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 24: value_vector.append(QString(k.netz_nr)); break;
        // An unknown variation gets an empty cell, so the result values behind it keep their
        // position.
        default: value_vector.append(QVariant()); break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

// Fills the medium-voltage part alone, because nimmt_stufe() admits no other faults. The reference
// sum follows the chosen mode and the pseudolast setting, and the fault count uses the same
// stages, window and modes as the figures.
SDisqualWerte CAuswertDisqualEGebiet::berechne_zeile(const std::vector<const CVu_base*>& stufen,
                                                     const std::vector<SRegionalsatz>& gebiete,
                                                     const SZeitfenster& fenster, const SDisqualModi& modi)
{
    SDisqualWerte w;
    const double r = summiere_sr(gebiete, ESummenform::egebiet, modi.disqual_modus, modi.pseudolast);
    w.ms = berechne_teil(false, stufen, fenster, modi.disqual_modus, modi.dauerklasse, r);
    w.anzahl_stoerungen = static_cast<uint32_t>(
        gib_stoerungen(false, stufen, fenster, modi.disqual_modus, modi.dauerklasse).size());
    return w;
}

// Decides on a single candidate. The year, the designation and the relevance have already been
// checked when the candidates were collected; here follow voltage, network, modes and, if active,
// the search filter.
bool CAuswertDisqualEGebiet::nimmt_stufe(const CVu_base& stufe, const SDisqualModi& modi, bool suche_aktiv)
{
    CStoerung* st = stufe.gib_stoerung();
    if (!st || !st->ist_mittelspannung()) return false;
    const int g = auswertespg;
    // With 11 or 20 selected the voltage group is not compared, so medium-voltage faults of any
    // group pass. With another value the group in the fault key has to be equal to it.
    if (g != 11 && g != 20 && st->gib_schluessel().spgruppe != g) return false;
    auto* netz = dynamic_cast<CGGDatensatz*>(st->gib_netz().get());
    if (!netz) return false;
    bool geeignet = false;
    pruefe_netz(netz, geeignet, true);
    if (!geeignet) return false;
    if (!passt_stoerung_zu_modi(*st, modi)) return false;
    // The filter takes a pointer to a non-const stage, while the candidate lists hold const ones;
    // hence the cast.
    if (suche_aktiv && !pruefe_stoerungsfilter(st, nullptr, const_cast<CVu_base*>(&stufe))) return false;
    return true;
}

std::vector<QVariant> CAuswertDisqualEGebiet::bilde_werte(const SZeile& z, const SDisqualModi& modi,
                                                          bool summe) const
{
    // Without stages the two count cells stay empty. The columns 56 to 58 are still filled from
    // z.werte, and the area data are shown as well.
    const bool leer = z.stufen.empty();
    const SRegionalsatz* erstes = z.gebiete.empty() ? nullptr : &z.gebiete.front();
    // Shortcut for the power sums of the row's areas. The first argument selects the kind of sum:
    // the columns 376, 377 and 448 to 450 ask for a fixed kind from 1 to 5, and only 378 takes the
    // pseudolast setting into account.
    const auto sr = [&](int k, bool pl) { return summiere_sr(z.gebiete, ESummenform::egebiet, k, pl); };
    // Master data of the first area; the total sums them over its areas.
    const auto erster_wert = [&](double SRegionalsatz::*feld) -> QVariant {
        if (summe) {
            double s = 0.0;
            // Unset values are left out, because adding the marker would spoil the sum. 12.5,
            // unset and 7.5 give 20.0. If no area has a value, the total shows 0.0, whereas a
            // single row shows an empty cell.
            for (const SRegionalsatz& g : z.gebiete)
                if (g.*feld != NICHT_GESETZT_D) s += g.*feld;
            return s;
        }
        return erstes ? zahl(erstes->*feld) : QVariant();
    };
    std::vector<QVariant> werte;
    for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
        switch (erg_typ[i]) {
        case 128:
            // The designation of the row's number; none for an empty number.
            if (summe || !erstes || erstes->nummer.isEmpty()) {
                werte.emplace_back(QString());
                break;
            }
            werte.emplace_back(QString(erstes->bezeichnung));
            break;
        case 379: werte.push_back(summe || !erstes ? QVariant() : QVariant(QString(erstes->netz_nr))); break;
        case 407: werte.push_back(leer ? QVariant() : QVariant(z.werte.anzahl_stoerungen)); break;
        case 408: werte.push_back(leer ? QVariant() : QVariant(z.werte.anzahl_vu())); break;
        case 56: werte.emplace_back(z.werte.tu()); break;
        case 57: werte.emplace_back(z.werte.hu()); break;
        case 58: werte.emplace_back(z.werte.qu()); break;
        case 375: werte.emplace_back(summiere_lv(z.gebiete)); break;
        case 378: werte.emplace_back(sr(0, modi.pseudolast)); break;
        case 450: werte.emplace_back(sr(4, false)); break;
        case 449: werte.emplace_back(sr(5, false)); break;
        case 377: werte.emplace_back(sr(1, false)); break;
        case 376: werte.emplace_back(sr(2, false)); break;
        case 448: werte.emplace_back(sr(3, false)); break;
        case 380:
            if (summe) {
                // Same rule as erster_wert, written out because this field is an unsigned count
                // with a marker of its own.
                uint32_t s = 0;
                for (const SRegionalsatz& g : z.gebiete)
                    if (g.anz_stat != NICHT_GESETZT_U) s += g.anz_stat;
                werte.emplace_back(s);
            } else {
                werte.push_back(erstes ? anzahl(erstes->anz_stat) : QVariant());
            }
            break;
        case 381: werte.push_back(erster_wert(&SRegionalsatz::kabel)); break;
        case 382: werte.push_back(erster_wert(&SRegionalsatz::ltg)); break;
        default: werte.emplace_back(); break;
        }
    }
    return werte;
}

bool CAuswertDisqualEGebiet::auswerten()
{
    fehlermeldungen.clear();
    const SDisqualModi modi = lies_disqual_modi(*this);
    const bool suche_aktiv = set_stoerungs_filter();
    // The total row is formed here from the summed quantities; the table
    // must not add rates up.
    setze_summiere(false);
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // Records whether the year (variation 2) is among the selected variations; gib_zeitfenster()
    // needs this for the window of each row.
    bool jahr_variiert = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 2) jahr_variiert = true;
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;

    const int jahr = auswertejahr;
    // Rows by area number; a second record of a number is not used.
    std::map<CASchluessel, SZeile> zeilen;
    for (const SRegionalsatz& gebiet : gib_saetze(EListe::erdschlussgebiete, jahr)) {
        // A cancel here can leave at once: ergv has been emptied and num_of_rows is 0, so no
        // partial rows remain.
        if (ist_abgebrochen()) return false;
        const CASchluessel k = gib_zeilenschluessel(*this, jahr, gebiet.nummer);
        if (zeilen.count(k)) continue;
        zeilen[k].gebiete.push_back(gebiet);
    }
    num_of_rows = static_cast<int>(zeilen.size());

    // Candidate stages per designation, once over the faults in memory.
    std::map<CQString, std::vector<const CVu_base*>> kandidaten;
    std::set<CQString> bezeichnungen;
    // Collecting the designations first keeps stages of other areas out of the candidate lists.
    for (const auto& [k, z] : zeilen)
        for (const SRegionalsatz& g : z.gebiete) bezeichnungen.insert(g.bezeichnung);
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (ist_abgebrochen()) break;
        if (!st || !ist_stoerung_im_jahr(*st, jahr) || !st->ist_vdnrelevant(false)) continue;
        fuer_stoerung(*this, st, "auswerten", [&] {
            // A stage is assigned by its station text, which has to equal the designation of an
            // area. The row key, in contrast, is formed from the area number.
            for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen())
                if (vu && vu->ist_vdnrelevant() && bezeichnungen.count(vu->gib_droenmel_station_text()))
                    kandidaten[vu->gib_droenmel_station_text()].push_back(vu);
        });
    }

    bool abgebrochen = false;
    SZeile gesamt;
    for (auto& eintrag : zeilen) {
        const auto& k = eintrag.first;
        auto& z = eintrag.second;
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        // Calculated per row, since the year in the row's key enters it.
        const SZeitfenster fenster = gib_zeitfenster(*this, jahr, jahr_variiert, static_cast<int>(k.jahr));
        for (const SRegionalsatz& g : z.gebiete) {
            // A designation without candidates gets an empty list through the index access, so the
            // loop simply does not run and the row keeps its area data without stages.
            for (const CVu_base* vu : kandidaten[g.bezeichnung]) {
                if (ist_abgebrochen()) break;
                fuer_stoerung(*this, vu->gib_stoerung(), "auswerten", [&] {
                    if (nimmt_stufe(*vu, modi, suche_aktiv)) z.stufen.push_back(vu);
                });
            }
        }
        // Has to follow the loop above, because the figures need the complete list of admitted
        // stages. The cells are then built from these values.
        z.werte = berechne_zeile(z.stufen, z.gebiete, fenster, modi);
        ergv[k] = bilde_werte(z, modi, false);
        gesamt.gebiete.insert(gesamt.gebiete.end(), z.gebiete.begin(), z.gebiete.end());
        gesamt.stufen.insert(gesamt.stufen.end(), z.stufen.begin(), z.stufen.end());
        // Quantities are accumulated, not rates, so that the total's rates are formed over all
        // areas together.
        gesamt.werte.addiere(z.werte);
    }
    // With a single area the total would repeat its row, so at least two are needed. It is also
    // left out when modi.seq is set or the run was cancelled.
    if (!modi.seq && !abgebrochen && zeilen.size() > 1) {
        CASchluessel k = gib_zeilenschluessel(*this, jahr, CQString(tr("Summe")));
        k.seq = 1;
        ergv[k] = bilde_werte(gesamt, modi, true);
    }
    num_of_rows = static_cast<int>(ergv.size());
    // Leaves the iterator behind the last row. fuelle_zeile() yields an empty row until the
    // iterator has been placed on one.
    ergv_it = ergv.end();
    return !abgebrochen;
}
