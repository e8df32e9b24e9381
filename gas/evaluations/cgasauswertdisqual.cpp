/*
 * Works out interruption figures for groups of gas nets from the faults recorded on them.
 * auswerten first sorts the nets into rows: fzellen holds the cells and fnetze the nets of a row,
 * both under the same key. berechne_kennzahlen then collects the distinct faults of each row's
 * nets, weighs them against the customers and capacity of those nets and fills the calculated
 * columns. Rows are handed out afterwards through the shared position fzeile, so auswerten has to
 * finish before erste_zeile, naechste_zeile and fuelle_zeile are of use.
 */
#include "gas/evaluations/cgasauswertdisqual.h"

#include "gas/db/cgasdatabase.h"
#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_kennzahlen.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <limits>
#include <set>

ORV_KLASSE_DEF(CGasAuswertDisqual, CGasAuswertungen)

namespace {

// Stands for an open value: auswerten compares the pressure stage with it and writes it into the
// period of the summary key.
constexpr int kOffen = 99999999;
// Pressure-stage code of the summary row (names no pressure stage).
constexpr int kSummenstufe = 21;

// The columns auswerten fills while it groups the nets. 892 and 908 lie in the range
// berechne_kennzahlen walks over, but its switch does not name them and so leaves their cells
// alone.
enum : int { SP_NETZNAME = 31, SP_ANZAHL_NETZE = 892, SP_BETREIBER = 908 };

// Selectable columns and whether they are shown at first.
const std::vector<std::pair<int, bool>> kSpalten{
    {908, false}, {31, false},  {884, false}, {885, true},  {886, true},  {887, true},
    {892, false}, {893, false}, {896, false}, {894, false}, {895, false}, {897, false},
    {898, false}, {899, false}, {900, false}, {901, false}, {902, false}, {903, false},
    {904, false}, {905, false}, {906, false}, {907, false}};

QString tr_(const char* text) { return CGasAuswertDisqual::tr(text); }

// Hu, Qu and Tu of one customer group over a fault list.
struct SKennzahlen {
    // Affected amount set against the size of the net.
    double hu = 0.0;
    // Interruption minutes set against the size of the net.
    double qu = 0.0;
    // Interruption minutes set against the affected amount, so it does not depend on the size of
    // the net.
    double tu = 0.0;
};

// menge and netz must be in the same unit: customer counts with customer counts, power with power.
// The period is passed on to each of the three projections.
SKennzahlen kennzahlen(double menge, double minuten, double netz, const CZeitVDN& beginn, const CZeitVDN& ende)
{
    return {gib_gas_hochrechnung(menge, netz, beginn, ende), gib_gas_hochrechnung(minuten, netz, beginn, ende),
            gib_gas_hochrechnung(minuten, menge, beginn, ende)};
}

}  // namespace

CGasAuswertDisqual::CGasAuswertDisqual(QObject* parent, const CQString& name) : CGasAuswertungen(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    ergall.clear();
    for (const auto& [id, gezeigt] : kSpalten) ergall.append({id, gezeigt});
    erg_all = ergall.size();
    // Columns with lower ids are skipped by berechne_kennzahlen and keep what auswerten put there.
    ferste_katalogspalte = 821;
    baue_aktive_varianten();
    loesche_auswahl_zwei();

    CGasDataBase* db = gib_gas_datenbank();
    // Offered only if there is a database with a non-empty NC list; the label depends on the
    // customer version.
    if (db && !db->gib_liste_NC().isEmpty())
        setze_auswahl_zwei(CGasmisc::gib_settingtext(82), false, 82, 17,
                           gib_ovmisc_kundenversion() == 1 ? tr_("nur KC") : tr_("nur Gebiet"), CQString());
    // Texts 21 and 22 become further entries of filter 20, so it is one filter with several
    // values. lies_fehlerauswahl tells them apart by comparing the label, which means both places
    // must use the same text ids.
    setze_auswahl_zwei(CGasmisc::gib_settingtext(20), false, 20, 4, CQString(), CQString());
    fuege_filtereintrag_an(CGasmisc::gib_settingtext(21), 20);
    fuege_filtereintrag_an(CGasmisc::gib_settingtext(22), 20);
    // Text 52 is the second value of filter 51. Which of the two labels is shown decides whether
    // force majeure counts.
    setze_auswahl_zwei(CGasmisc::gib_settingtext(51), true, 51, 3, CQString(), CQString());
    setze_filterwert(CGasmisc::gib_settingtext(52), false, 51);
    setze_auswahl_zwei(CGasmisc::gib_settingtext(48), false, 48, 7, CQString(), CQString());

    // Search columns: yes/no, text and date-time columns of the fault table.
    const CDBTabelle* tabelle = db ? db->gib_tabelle(e_t_gasstoerungen) : nullptr;
    // Stays true until a searchable column has been added, so the first of them is passed as the
    // first entry and the later ones are not.
    bool erstes = true;
    for (const auto& eintrag : kSpalten) {
        // A copy, because fuege_suchbegriff_an takes a pointer to a changeable int and kSpalten is
        // constant.
        int spalte = eintrag.first;
        // Without the fault table the type becomes a number that matches none of the searchable
        // types, so the columns are not offered for searching.
        const unsigned typ = tabelle ? tabelle->gib_datentyp(static_cast<unsigned>(spalte)) : 99999999u;
        const bool suchbar = typ == 1 || typ == 18 || typ == 21;
        if (spalte != 131 && !suchbar) continue;
        fuege_suchbegriff_an(&spalte, erstes);
        if (suchbar) erstes = false;
    }
    for (int id : {44}) setze_auswahl_zwei(CGasmisc::gib_settingtext(id), false, id, 7, CQString(), CQString());
    for (int id : {45, 46}) setze_auswahl_zwei(CGasmisc::gib_settingtext(id), false, id, 9, CQString(), CQString());

    loesche_auswahl();
    // All four start ticked. auswerten reads 1 as grouping by operator, 2 by year and 5 by net.
    for (int id : {2, 1, 5, 4}) setze_auswahl(CGasmisc::gib_variablentitel(id), true, id, 0, CQString(), CQString());
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
}

CGasAuswertDisqual::~CGasAuswertDisqual() = default;

// Filters that are absent leave the defaults of SFehlerauswahl in place. mit_filter is not set
// here; auswerten adds it from set_stoe_filter().
CGasAuswertDisqual::SFehlerauswahl CGasAuswertDisqual::lies_fehlerauswahl()
{
    SFehlerauswahl auswahl;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        // art becomes 1 for planned faults only, 2 for unplanned ones only and 0 for both, as
        // zaehlt_stoerung applies it. An unticked filter does not touch it.
        if (id == 20 && ist_filter_gewaehlt(i) && gib_filterart(i) == 4) {
            const CQString wert = gib_filtername(i, false);
            if (wert == CGasmisc::gib_settingtext(20))
                auswahl.art = 1;
            else if (wert == CGasmisc::gib_settingtext(21) || wert == CGasmisc::gib_settingtext(22))
                auswahl.art = 2;
            else
                auswahl.art = 0;
        } else if (id == 51) {
            // The entry's label decides, not its tick.
            auswahl.mit_hoeherer_gewalt = !zeigt_filter_wert(i);
        }
    }
    return auswahl;
}

// A fault has to pass every test. The search filter comes last, so it runs only for faults the
// simpler tests have let through; its parameter is not const, hence the cast.
bool CGasAuswertDisqual::zaehlt_stoerung(const CGasStoerung& s, const SFehlerauswahl& auswahl)
{
    if (!s.gib_bool(e_gs_b_BNArelevant) || !s.ist_vu_relevant()) return false;
    if (!auswahl.mit_hoeherer_gewalt && s.ist_hoehere_gewalt()) return false;
    if (auswahl.art == 1 && !s.ist_geplant()) return false;
    if (auswahl.art == 2 && s.ist_geplant()) return false;
    if (auswahl.mit_filter && !pruefe_stoerung_filter(const_cast<CGasStoerung*>(&s), nullptr, nullptr)) return false;
    return true;
}

// Rows are searched with passt_zu instead of a map lookup, so keys may match without being
// identical; the first match takes the net. The net count adds up, 1.0 three times giving 3.0,
// while the other cells take the value of the latest net.
void CGasAuswertDisqual::fuege_netz_ein(const CGasAuswertSchluessel& k, CGasNetz* netz,
                                        const std::vector<QVariant>& zellen)
{
    for (auto& [schluessel, zeile] : fzellen) {
        if (!schluessel.passt_zu(k)) continue;
        for (size_t j = 0; j < zeile.size() && j < zellen.size(); ++j)
            zeile[j] = erg_typ[static_cast<int>(j)] == SP_ANZAHL_NETZE ? zeile[j].toDouble() + zellen[j].toDouble()
                                                                      : zellen[j];
        // Filed under the key of the row found, not under k, because berechne_kennzahlen looks the
        // nets up with the row's key.
        fnetze[schluessel].push_back(netz);
        return;
    }
    fzellen.emplace(k, zellen);
    fnetze[k] = {netz};
}

bool CGasAuswertDisqual::auswerten(int*)
{
    // The sum row is wanted (no column is summed); the flags only, as this
    // runs on the worker thread.
    b_summiere = true;
    bildesummen = true;
    SFehlerauswahl auswahl = lies_fehlerauswahl();
    auswahl.mit_filter = set_stoe_filter();
    CGasAuswertSchluessel vorlage;
    ffiltersatz = baue_schluesselvorlage(vorlage, false);

    bool nach_jahr = false;
    bool nach_netz = false;
    bool nach_betreiber = false;
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 1: nach_betreiber = true; break;
        case 2: nach_jahr = true; break;
        case 5: nach_netz = true; break;
        default: break;
        }
    }
    baue_spalten();
    fzellen.clear();
    fnetze.clear();
    fzeile = fzellen.end();
    num_of_rows = 0;

    const int stufe = gib_druckstufe();
    // A summary row is made only for a particular pressure stage, with rows split by operator or
    // net and not by year. So it cannot occur together with figures calculated year by year, which
    // need a year in the key.
    const bool mit_summe = stufe != kOffen && stufe != 99 && !nach_jahr && (nach_betreiber || nach_netz);
    CGasAuswertSchluessel summe;
    summe.fdruckstufe = kSummenstufe;
    summe.fperiode = kOffen;

    // Start values beyond real years, so the first counted net replaces both. If no net counts, no
    // row exists and the period made from them is not used.
    int kleinstes_jahr = 9999;
    int groesstes_jahr = 0;
    const size_t n = static_cast<size_t>(erg_typ.size());
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_netz_zeilenschluessel(k, netz, zaehlt);
        if (!zaehlt) continue;
        if (auswahl.mit_filter && !pruefe_netz_suche(netz)) continue;
        if (fzeit_von_aktiv && k.fjahr < fzeit_von.gib_jahr()) continue;
        if (fzeit_bis_aktiv && k.fjahr > fzeit_bis.gib_jahr()) continue;
        // Must come before the year in the key is set to 0, or the period would begin in year 0.
        kleinstes_jahr = std::min(kleinstes_jahr, k.fjahr);
        groesstes_jahr = std::max(groesstes_jahr, k.fjahr);
        // Records of one net in several years share a row.
        if (auswertejahr == 0 && !nach_jahr) k.fjahr = 0;

        // Cells of calculated columns stay empty here and are filled by berechne_kennzahlen.
        std::vector<QVariant> zellen(n);
        for (size_t j = 0; j < n; ++j) {
            switch (erg_typ[static_cast<int>(j)]) {
            case SP_NETZNAME: zellen[j] = nach_netz ? QString(netz->gib_netzname()) : QString(); break;
            case SP_ANZAHL_NETZE: zellen[j] = 1.0; break;
            case SP_BETREIBER:
                zellen[j] = QString(CGasNetze::gib_netzbetreibername(netz->gib_schluessel().gib_evunummer()));
                break;
            default: break;
            }
        }
        // Taken only now, since the year in the key may just have been reset.
        k.fzeilennr = gib_zeilennummer(k);
        fuege_netz_ein(k, netz, zellen);
        // The net goes in a second time under the summary key. The summary is thus calculated from
        // the faults and customers of the nets themselves; adding up the rates of the rows would
        // give wrong figures.
        if (mit_summe) {
            for (size_t j = 0; j < n; ++j)
                if (erg_typ[static_cast<int>(j)] == SP_NETZNAME) zellen[j] = QString();
            fuege_netz_ein(summe, netz, zellen);
        }
    }
    num_of_rows = static_cast<int>(fzellen.size());

    // Whole years from the earliest to the latest net record: 2019 and 2021 give 1 January 2019 to
    // 31 December 2021.
    CZeitVDN beginn(1, 1, kleinstes_jahr, 0, 0, 0, 0);
    CZeitVDN ende(31, 12, groesstes_jahr, 23, 59, 59, 0);
    if (fzeit_von_aktiv) {
        beginn = fzeit_von;
        // With a start but no end, the period closes with the start's year: from 15 March 2020 it
        // runs to 31 December 2020.
        ende = fzeit_bis_aktiv ? fzeit_bis : CZeitVDN(31, 12, fzeit_von.gib_jahr(), 23, 59, 59, 0);
    }
    berechne_kennzahlen(auswahl, beginn, ende, auswertejahr == 0 && nach_jahr && !fzeit_von_aktiv);
    fzeile = fzellen.end();
    return true;
}

void CGasAuswertDisqual::berechne_kennzahlen(const SFehlerauswahl& auswahl, const CZeitVDN& beginn,
                                             const CZeitVDN& ende, bool jahre_einzeln)
{
    // Runs after the grouping is complete, as the figures need the full net list of a row.
    for (auto& [k, zeile] : fzellen) {
        CZeitVDN von = beginn;
        CZeitVDN bis = ende;
        if (jahre_einzeln) {
            // The key still holds its year here, because auswerten clears it only when rows are
            // not split by year.
            von = CZeitVDN(1, 1, k.fjahr, 0, 0, 0, 0);
            bis = CZeitVDN(31, 12, k.fjahr, 23, 59, 59, 0);
        }
        const std::vector<CGasNetz*>& netze = fnetze[k];
        // Sets of pointers, so a fault attached to several nets of the row counts once.
        std::set<CGasStoerung*> alle;
        std::set<CGasStoerung*> kg1;
        std::set<CGasStoerung*> kg2;
        for (const CGasNetz* netz : netze) {
            for (CGasStoerung* s : netz->gib_stoerungen()) {
                if (!s || !zaehlt_stoerung(*s, auswahl)) continue;
                alle.insert(s);
                // The two tests are independent, so a fault can be in both groups. With 4 faults
                // in the first, 3 in the second and 2 in both, alle holds 5 if none lacks a stage.
                if (s->hat_stufe_mit_kg_1()) kg1.insert(s);
                if (s->hat_stufe_ohne_kg_1()) kg2.insert(s);
            }
        }
        const double n1 = CGasNetze::summe_letztverbraucher(netze);
        const int leistung = CGasNetze::summe_leistung(netze);
        const int nachgelagert = CGasNetze::summe_kapazitaet_nachgelagert(netze);
        // The conversion to double comes before the addition, so two large int values cannot
        // overflow.
        const double n2 = static_cast<double>(leistung) + nachgelagert;

        struct SSummen {
            double lv = 0, lvmin = 0, c = 0, cmin = 0;
        };
        // Each sum returns a pair of which only the first part is used. The period limits the
        // sums, whereas the fault counts come from the size of the sets.
        auto summen = [&](const std::set<CGasStoerung*>& liste) {
            return SSummen{static_cast<double>(CGasStoerungen::summe_lv(liste, von, bis, 0).first),
                           CGasStoerungen::summe_lvmin(liste, von, bis, 0).first,
                           CGasStoerungen::summe_leistung(liste, von, bis, 0).first,
                           CGasStoerungen::summe_leistungmin(liste, von, bis, 0).first};
        };
        const SSummen a = summen(alle);
        const SSummen s1 = summen(kg1);
        const SSummen s2 = summen(kg2);
        // The first group is measured by customers against n1, the second by power against n2.
        const SKennzahlen alle1 = kennzahlen(a.lv, a.lvmin, n1, von, bis);
        const SKennzahlen alle2 = kennzahlen(a.c, a.cmin, n2, von, bis);
        const SKennzahlen g1 = kennzahlen(s1.lv, s1.lvmin, n1, von, bis);
        const SKennzahlen g2 = kennzahlen(s2.c, s2.cmin, n2, von, bis);
        // The overall figures cover both bases. Customers and power have different units, so each
        // is related to its own base before the results are added.
        const double hu = alle1.hu + alle2.hu;
        const double qu = alle1.qu + alle2.qu;

        for (size_t j = 0; j < zeile.size(); ++j) {
            const int id = erg_typ[static_cast<int>(j)];
            if (id < ferste_katalogspalte) continue;
            QVariant& z = zeile[j];
            switch (id) {
            case 884: z = static_cast<int>(alle.size()); break;
            // Derived from the combined totals: with hu 0.05 and qu 2.5 the cell shows 50. Without
            // interruptions hu is 0 and the cell shows 0 instead of dividing by it.
            case 885: z = hu == 0.0 ? 0.0 : qu / hu; break;
            case 886: z = hu; break;
            case 887: z = qu; break;
            case 893: z = static_cast<int>(kg1.size()); break;
            case 894: z = g1.hu; break;
            case 895: z = g1.qu; break;
            case 896: z = g1.tu; break;
            case 897: z = static_cast<int>(kg2.size()); break;
            case 898: z = g2.hu; break;
            case 899: z = g2.qu; break;
            case 900: z = g2.tu; break;
            case 901: z = static_cast<unsigned>(n1); break;
            case 902: z = static_cast<unsigned>(nachgelagert); break;
            case 903: z = static_cast<unsigned>(leistung); break;
            case 904: z = a.lv; break;
            case 905: z = a.c; break;
            case 906: z = a.lvmin; break;
            case 907: z = a.cmin; break;
            default: break;
            }
        }
    }
}

// Headings go by the chosen columns in erg_typ; gib_ergebnisueberschrift uses the offered ones in
// ergall.
CQString CGasAuswertDisqual::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return gas_netzzellen::gib_spaltentitel(aktuelle_auswertung, static_cast<unsigned>(erg_typ[i]),
                                            std::numeric_limits<unsigned>::max());
}

int CGasAuswertDisqual::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    return CGasmisc::gib_spaltentyp(static_cast<unsigned>(erg_typ[i]));
}

CQString CGasAuswertDisqual::lese_konfiguration() { return gib_sv_gas_auswertkonf_disqual().gib_qwert(); }

void CGasAuswertDisqual::schreibe_konfiguration(CQString text) { gib_sv_gas_auswertkonf_disqual().setze_qwert(text); }

CQString CGasAuswertDisqual::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gas_netzzellen::gib_spaltentitel(aktuelle_auswertung, static_cast<unsigned>(ergall[i].first),
                                            std::numeric_limits<unsigned>::max());
}

// Adding rates of different rows has no meaning; a total comes from the summary row instead.
bool CGasAuswertDisqual::ist_summierbar(int) { return false; }

bool CGasAuswertDisqual::erste_zeile() { return gas_netzzellen::liefere_erste_zeile(*this, fzeile); }

bool CGasAuswertDisqual::naechste_zeile() { return gas_netzzellen::liefere_naechste_zeile(*this, fzeile); }

// Reads the row at fzeile, so erste_zeile or naechste_zeile has to have set it; right after
// auswerten it stands at the end and names no row.
bool CGasAuswertDisqual::fuelle_zeile()
{
    gas_netzzellen::fuelle_werte(*this, fzeile);
    return true;
}
