/*
 * Lists gas nets one per row, with stock fields and extra columns that pick out figures by
 * pressure code, in four tables that each follow one STabelle description. The constructor turns
 * the description into the offered columns and numbers the extra ones above fspalten_basis.
 * auswerten walks the net list, drops the nets its filters reject and stores a row of cells per
 * key in fzellen. Headings, formats and cells are found by going from a column id back to the
 * description: below fspalten_basis it is a stock field, above it an extra column. auswerten has
 * to run before rows can be read.
 */
#include "gas/evaluations/cgasauswertbestand.h"

#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/evaluations/gas_zellenzeilen.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>

#include <cmath>

ORV_KLASSE_DEF(CGasAuswertBestand, CGasAuswertNetzBasis)
ORV_KLASSE_DEF(CGasAuswertBest_HA, CGasAuswertBestand)
ORV_KLASSE_DEF(CGasAuswertBest_GAL, CGasAuswertBestand)
ORV_KLASSE_DEF(CGasAuswertBest_GAL16, CGasAuswertBestand)
ORV_KLASSE_DEF(CGasAuswertBest_GTA, CGasAuswertBestand)

using namespace gas_netzzellen;

namespace gas_bestand {

namespace {

// The number an integer field holds while it is unset; roh_als_null turns it into 0.
constexpr int kUnset = CGasAuswertungen::NICHT_GESETZT;

// Pressure-code classes of the own columns.
bool bis_0_1(int c) { return c == 0 || c == 1; }
bool code_2(int c) { return c == 2; }
bool code_3(int c) { return c == 3; }
bool code_4(int c) { return c == 4; }
bool code_5(int c) { return c == 5; }
// Also true for 4 and 5, so a table that uses it for a class ending at 5 bar must keep those nets
// out through nimmt_netz.
bool nicht_0_1_2(int c) { return c != 0 && c != 1 && c != 2; }
// A code outside 0 to 5 passes too: 3 and 9 are accepted, 4 and 5 are not.
bool nicht_4_5(int c) { return c != 4 && c != 5; }
bool nicht_5(int c) { return c != 5; }

// Both ends belong to the range and the ids in ohne are left out: bereich(3, 6, {5}) gives 3, 4,
// 6. If von lies above bis the list is empty. The range goes by number, so any id numbered between
// the ends is offered as a column.
std::vector<int> bereich(int von, int bis, std::vector<int> ohne = {})
{
    std::vector<int> ids;
    for (int id = von; id <= bis; ++id)
        if (std::find(ohne.begin(), ohne.end(), id) == ohne.end()) ids.push_back(id);
    return ids;
}

// Keeps the given order, which becomes the order of the offered columns. Duplicates stay in, so an
// id named in two parts would be offered twice.
std::vector<int> verbinde(std::initializer_list<std::vector<int>> teile)
{
    std::vector<int> ids;
    for (const auto& teil : teile) ids.insert(ids.end(), teil.begin(), teil.end());
    return ids;
}

// The thirteen construction-decade lengths of the pipelines (561 unused).
std::vector<int> ltg_jahrzehnte() { return bereich(e_gn_d_l1920, e_gn_d_lbaujahrx, {561}); }

// 12.9 becomes 12 and 0.9 becomes 0. As this happens per net, the sum of the cells can lie below
// the whole-number value of the true total.
int ganz(double wert) { return static_cast<int>(std::trunc(wert)); }

// Keeps the marker for an unset field out of the cell, where it would read as a real count.
int roh_als_null(const CGasNetz& netz, int spalte)
{
    const int wert = netz.gib_int(spalte);
    return wert == kUnset ? 0 : wert;
}

}  // namespace

int gib_anzahl_hausanschluesse(const CGasNetz& netz) { return ganz(netz.gib_anzahl_ha()); }
int gib_laenge_hausanschluesse(const CGasNetz& netz) { return ganz(netz.gib_laenge_ha_dn()); }
int gib_laenge_leitungen(const CGasNetz& netz) { return ganz(netz.gib_laenge_dn()); }

// Built once on the first call and kept until the program ends, which matters because
// CGasAuswertBestand holds only a reference. C++ guards the initialisation of a static local
// against two threads arriving together.
const STabelle& gib_tabelle_ha()
{
    static const STabelle t = [] {
        STabelle t;
        t.nummer = 12;
        t.felder = verbinde({{e_gn_i_ahadn25, e_gn_i_ahadn25_50, e_gn_i_ahadn50, e_gn_i_ahadnx, e_gn_d_lhadn25,
                              e_gn_d_lhadn25_50, e_gn_d_lhadn50, e_gn_d_lhadnx, e_gn_d_lhapvc, e_gn_d_lhape80,
                              e_gn_d_lhape100, e_gn_d_lhape_x, e_gn_d_lhape_sonst, e_gn_d_lhakunstst,
                              e_gn_d_lhastahl, e_gn_d_lhaggg, e_gn_d_lhawerkstoffx},
                             bereich(e_gn_d_lha1920, e_gn_d_lhabaujahrx)});
        // The position fixes the column id: the first entry becomes 5002 and the ninth 5010.
        // Inserting an entry in the middle shifts the ids of those behind it.
        t.eigene = {
            {"Anzahl MOP <=0,1", EWert::anzahl_ha, bis_0_1, false},
            {"Anzahl MOP <0,1 <=1", EWert::anzahl_ha, code_2, false},
            {"Anzahl MOP >1 <=5", EWert::anzahl_ha, nicht_0_1_2, false},
            {"Länge MOP <=0,1", EWert::laenge_ha, bis_0_1, false},
            {"Länge MOP <0,1 <=1", EWert::laenge_ha, code_2, false},
            {"Länge MOP >1 <=5", EWert::laenge_ha, nicht_0_1_2, false},
            {"Anzahl gesamt", EWert::anzahl_ha, nullptr, true},
            {"Länge gesamt", EWert::laenge_ha, nullptr, true},
            {"DVGW-Status", EWert::status, nullptr, false},
        };
        // Keeps codes 4 and 5 out of the table, and so also out of the columns that use
        // nicht_0_1_2. Code 3 and codes outside 0 to 5 remain for those.
        t.nimmt_netz = nicht_4_5;
        t.konfiguration = &gib_sv_gas_auswertkonf_bestand_ha;
        t.kontext = "CGasAuswertBest_HA";
        return t;
    }();
    return t;
}

const STabelle& gib_tabelle_gal()
{
    static const STabelle t = [] {
        STabelle t;
        t.nummer = 13;
        t.felder = verbinde({bereich(e_gn_d_ldn100, e_gn_d_ldn700_1000),
                             {e_gn_d_ldnx, e_gn_d_lpvc, e_gn_d_lpe80, e_gn_d_lpe100, e_gn_d_lpe_x, e_gn_d_lpe_sonst},
                             bereich(e_gn_d_lkunstst, e_gn_d_lwerkstoffx), ltg_jahrzehnte()});
        // A net with code 3 fills the third column and the total, the other length columns stay
        // blank. A code none of the four classes names fills the total alone.
        t.eigene = {
            {"Länge MOP <=0,1", EWert::laenge_ltg, bis_0_1, false},
            {"Länge MOP <0,1 <=1", EWert::laenge_ltg, code_2, false},
            {"Länge MOP >1 <=5", EWert::laenge_ltg, code_3, false},
            {"Länge MOP >5 <=16", EWert::laenge_ltg, code_4, false},
            {"Länge gesamt", EWert::laenge_ltg, nullptr, true},
            {"DVGW-Status", EWert::status, nullptr, false},
        };
        // The opposite of code_5 in the table above 16 bar, so the pressure code admits a net to
        // exactly one of the two pipeline tables.
        t.nimmt_netz = nicht_5;
        t.konfiguration = &gib_sv_gas_auswertkonf_bestand_gal;
        t.kontext = "CGasAuswertBest_GAL";
        return t;
    }();
    return t;
}

const STabelle& gib_tabelle_gal16()
{
    static const STabelle t = [] {
        STabelle t;
        t.nummer = 14;
        t.felder = verbinde({bereich(e_gn_d_ldn100, e_gn_d_ldnx),
                             bereich(e_gn_d_lkunstst, e_gn_d_lst_bit_o),
                             {e_gn_d_lwerkstoffx},
                             ltg_jahrzehnte(),
                             bereich(e_gn_d_l16_25, e_gn_d_l100)});
        // Needs no columns per pressure class, since nimmt_netz lets in code 5 alone.
        t.eigene = {
            {"Länge gesamt", EWert::laenge_ltg, nullptr, true},
            {"DVGW-Status", EWert::status, nullptr, false},
        };
        t.nimmt_netz = code_5;
        t.konfiguration = &gib_sv_gas_auswertkonf_bestand_gal16;
        t.kontext = "CGasAuswertBest_GAL16";
        return t;
    }();
    return t;
}

const STabelle& gib_tabelle_gta()
{
    static const STabelle t = [] {
        STabelle t;
        t.nummer = 15;
        t.felder = verbinde({bereich(e_gn_i_amat_fern, e_gn_i_verdanla_anz),
                             {e_gn_d_verd_leistung, e_gn_i_verdeinh_anz},
                             bereich(e_gn_i_bio_350, e_gn_i_bio_700),
                             {e_gn_i_bio_fluessig, e_gn_i_bio_luft, e_gn_i_bio_sonst},
                             bereich(e_gn_i_etank_100, e_gn_i_etank_300),
                             bereich(e_gn_i_speich_kav, e_gn_i_speich_beob),
                             {e_gn_i_hdruck, e_gn_i_zaehler, e_gn_i_regelanlage, e_gn_i_messanlage, e_gn_i_zdruck}});
        // Has to be a subset of felder: the constructor looks up each offered field in this list,
        // so an id named only here would not become a column.
        t.gewaehlte_felder = {e_gn_i_hdruck, e_gn_i_zaehler, e_gn_i_regelanlage, e_gn_i_messanlage, e_gn_i_zdruck};
        // The HDRG classes stop at code 3, so a net with code 4 or 5 leaves those three cells
        // blank. The other groups split the codes into all but 4 and 5, then 4, then 5, which
        // gives a net exactly one filled cell per group.
        t.eigene = {
            {"HDRG <=0.1", EWert::hdruck, bis_0_1, false},
            {"HDRG >0.1 <=1", EWert::hdruck, code_2, false},
            {"HDRG >1 <=5", EWert::hdruck, code_3, false},
            {"GDRA <=5", EWert::regelanlage, nicht_4_5, false},
            {"GDRA >5 <=16", EWert::regelanlage, code_4, false},
            {"GDRA >16", EWert::regelanlage, code_5, false},
            {"GMA <=5", EWert::messanlage, nicht_4_5, false},
            {"GMA >5 <=16", EWert::messanlage, code_4, false},
            {"GMA >16", EWert::messanlage, code_5, false},
            {"KOMBI <=5", EWert::zdruck, nicht_4_5, false},
            {"KOMBI >5 <=16", EWert::zdruck, code_4, false},
            {"KOMBI >16", EWert::zdruck, code_5, false},
            {"DVGW-Status", EWert::status, nullptr, false},
        };
        // No pressure filter; the codes only decide which of the own columns a net fills.
        t.nimmt_netz = nullptr;
        // Keeps the stock field e_gn_i_hdruck in step with the HDRG columns, which take no net
        // with code 4 or 5 either.
        t.hdruck_bis_5_bar = true;
        t.konfiguration = &gib_sv_gas_auswertkonf_bestand_gta;
        t.kontext = "CGasAuswertBest_GTA";
        return t;
    }();
    return t;
}

}  // namespace gas_bestand

using namespace gas_bestand;

namespace {

// Null if there is no database access or no structure; baue_zeile hands that null on to
// zelle_nach_datentyp.
const CDBTabelle* netztabelle()
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    return struktur ? struktur->gib_tabelle(e_t_gasnetze) : nullptr;
}

}  // namespace

// tabelle is kept by reference and must outlive the object, as the statics behind the gib_tabelle
// functions do.
CGasAuswertBestand::CGasAuswertBestand(QObject* parent, const CQString& name, const STabelle& tabelle)
    : CGasAuswertNetzBasis(parent, name), ftabelle(tabelle)
{
    setze_auswertungsnummer(tabelle.nummer);
    ergall.clear();
    for (int id : tabelle.felder) {
        const bool gewaehlt = std::find(tabelle.gewaehlte_felder.begin(), tabelle.gewaehlte_felder.end(), id) !=
                              tabelle.gewaehlte_felder.end();
        ergall.append({id, gewaehlt});
    }
    // The base id itself names no column: entry n gets 5001 + 1 + n, so the first own column is
    // 5002. gib_eigenspalte reverses this sum, and both must change together.
    fspalten_basis = SPALTEN_BASIS;
    fstatusspalten_start = fspalten_basis;
    for (size_t n = 0; n < tabelle.eigene.size(); ++n)
        ergall.append({fspalten_basis + 1 + static_cast<int>(n), tabelle.eigene[n].gewaehlt});
    // Taken only after stock fields and own columns are in ergall, because the heading functions
    // use it as their upper bound.
    erg_all = ergall.size();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    // Filter 93 starts ticked, so by default auswerten leaves out nets with a DVGW fault.
    setze_auswahl_zwei(CGasmisc::gib_settingtext(93), true, 93, 0, CQString(), CQString());
    loesche_auswahl();
    // Offered in this order; 5 and 4 start ticked, and the ticked ones are also marked as
    // variants.
    for (const auto& [id, gewaehlt] : {std::pair{2, false}, {1, false}, {5, true}, {4, true}}) {
        setze_auswahl(CGasmisc::gib_variablentitel(id), gewaehlt, id, 0, CQString(), CQString());
        if (gewaehlt) markiere_variante(id);
    }
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CGasAuswertBestand::~CGasAuswertBestand() = default;

// Maps 5002 to entry 0 and, for the nine house-connection columns, 5010 to entry 8. Stock ids,
// 5001 and ids past the last entry give null, which callers have to test.
const SEigenspalte* CGasAuswertBestand::gib_eigenspalte(int spalten_id) const
{
    const int n = spalten_id - fspalten_basis;
    if (n < 1 || n > static_cast<int>(ftabelle.eigene.size())) return nullptr;
    return &ftabelle.eigene[static_cast<size_t>(n - 1)];
}

CQString CGasAuswertBestand::gib_zusatzspalten_ueberschrift(int spalten_id) const
{
    const SEigenspalte* spalte = gib_eigenspalte(spalten_id);
    return spalte ? CQString(QObject::tr(spalte->titel)) : CQString("?");
}

// A non-empty text from gib_spaltenueberschrift wins; the standard title is only the fallback.
CQString CGasAuswertBestand::gib_titel_id(int spalten_id)
{
    const QString eigen = gib_spaltenueberschrift(1, aktuelle_auswertung, spalten_id);
    if (!eigen.isEmpty()) return CQString(eigen);
    if (spalten_id < fspalten_basis) return CGasmisc::gib_spaltentitel(static_cast<unsigned>(spalten_id));
    return gib_zusatzspalten_ueberschrift(spalten_id);
}

// i counts the chosen columns in erg_typ, whereas gib_ergebnisueberschrift counts the offered ones
// in ergall, so the two indexes must not be exchanged.
CQString CGasAuswertBestand::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return gib_titel_id(erg_typ[i]);
}

CQString CGasAuswertBestand::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gib_titel_id(ergall[i].first);
}

// A stock field yields its tag. The description holds no tag for own columns, so their heading
// takes its place.
CQString CGasAuswertBestand::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    const int id = ergall[i].first;
    if (id < fspalten_basis) return CGasmisc::gib_spaltentag(static_cast<unsigned>(id));
    return gib_zusatzspalten_ueberschrift(id);
}

// Negative means text, in line with baue_zeile, which starts cells of negative type as blank text.
// Among the own columns this applies to the status.
int CGasAuswertBestand::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    const int id = erg_typ[i];
    if (id < fspalten_basis) return CGasmisc::gib_spaltentyp(static_cast<unsigned>(id));
    const SEigenspalte* spalte = gib_eigenspalte(id);
    return spalte && spalte->wert == EWert::status ? -1 : 0;
}

// Answers false for each column while b_summiere is off; auswerten switches it on. The status is
// excluded because its cells hold words.
bool CGasAuswertBestand::ist_summierbar(int i)
{
    if (!b_summiere || i < 0 || i >= erg_col || i >= erg_typ.size()) return false;
    const int id = erg_typ[i];
    if (id < fspalten_basis) return CGasmisc::ist_summierbar(static_cast<unsigned>(id));
    const SEigenspalte* spalte = gib_eigenspalte(id);
    return spalte && spalte->wert != EWert::status;
}

CQString CGasAuswertBestand::lese_konfiguration() { return ftabelle.konfiguration().gib_qwert(); }

void CGasAuswertBestand::schreibe_konfiguration(CQString text) { ftabelle.konfiguration().setze_qwert(text); }

void CGasAuswertBestand::zeige_maske(int zeile) { zeige_netzmaske(*this, zeile); }

// Adds exactly one cell per entry of erg_typ, blank or not, so cell j belongs to column
// erg_typ[j]. In the house-connection table a net with code 2 and 40 connections gets blanks in
// 5002 and 5004, and 40 in 5003 and in the total 5008.
std::vector<QVariant> CGasAuswertBestand::baue_zeile(CGasNetz& netz)
{
    const CDBTabelle* tabelle = netztabelle();
    const int code = netz.gib_schluessel().gib_druckstufe();
    std::vector<QVariant> zeile;
    zeile.reserve(static_cast<size_t>(erg_typ.size()));
    for (int id : erg_typ) {
        QVariant zelle(0.0);
        if (id < fspalten_basis) {
            // The fallback is chosen before the lookup: blank for text, 0.0 for numbers. Stock ids
            // from 820 up keep it, as only lower ids are read from the net.
            if (CGasmisc::gib_spaltentyp(static_cast<unsigned>(id)) < 0) zelle = QString();
            if (id < 820)
                zelle = zelle_nach_datentyp(netz, static_cast<unsigned>(id), tabelle, zelle, ftabelle.kontext);
            // Must follow the lookup, as it replaces the stored value.
            if (ftabelle.hdruck_bis_5_bar && id == e_gn_i_hdruck && (code == 4 || code == 5)) zelle = 0;
            zeile.push_back(zelle);
            continue;
        }
        // Blank instead of 0 tells a net outside the column's class from one inside it whose
        // figure is 0.
        zelle = QString();
        const SEigenspalte* spalte = gib_eigenspalte(id);
        if (spalte && (!spalte->klasse || spalte->klasse(code))) {
            switch (spalte->wert) {
            case EWert::anzahl_ha: zelle = gib_anzahl_hausanschluesse(netz); break;
            case EWert::laenge_ha: zelle = gib_laenge_hausanschluesse(netz); break;
            case EWert::laenge_ltg: zelle = gib_laenge_leitungen(netz); break;
            case EWert::hdruck: zelle = roh_als_null(netz, e_gn_i_hdruck); break;
            case EWert::regelanlage: zelle = roh_als_null(netz, e_gn_i_regelanlage); break;
            case EWert::messanlage: zelle = roh_als_null(netz, e_gn_i_messanlage); break;
            case EWert::zdruck: zelle = roh_als_null(netz, e_gn_i_zdruck); break;
            case EWert::status: {
                CQString meldungen;
                // True means a fault was found. Only the verdict is shown; the collected messages
                // are dropped.
                const bool fehler = plausi_dvgw_netz(netz, meldungen);
                zelle = QCoreApplication::translate(ftabelle.kontext, fehler ? "Fehler" : "OK");
                break;
            }
            }
        }
        zeile.push_back(zelle);
    }
    return zeile;
}

bool CGasAuswertBestand::auswerten(int*)
{
    // The sum row on; flags only, as this runs on the worker thread.
    b_summiere = true;
    bildesummen = true;
    const bool nur_fehlerfrei = ist_filter_kennung_gewaehlt(93);
    gas_zellenzeilen::bereite_auswahl_vor(*this);
    baue_spalten();
    fzellen.clear();
    fzeile = fzellen.end();
    num_of_rows = 0;
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        // Cancelling takes effect between two nets. The rows built so far stay, and the function
        // still returns true.
        if (fabbruch) break;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_netz_zeilenschluessel(k, netz, zaehlt);
        if (!zaehlt) continue;
        // Sets nets apart that agree in the chosen criteria; with equal keys the assignment below
        // would replace one net's row by another's.
        k.fnetznr = netz->gib_schluessel().gib_netznummer();
        if (nur_fehlerfrei) {
            CQString meldungen;
            if (plausi_dvgw_netz(*netz, meldungen)) continue;
        }
        if (ftabelle.nimmt_netz && !ftabelle.nimmt_netz(netz->gib_schluessel().gib_druckstufe())) continue;
        fzellen[k] = baue_zeile(*netz);
    }
    num_of_rows = static_cast<int>(fzellen.size());
    fzeile = fzellen.end();
    return true;
}

// tabelle() is static, so it can supply the base's argument before any part of the object exists.
// The other three constructors rely on this too.
CGasAuswertBest_HA::CGasAuswertBest_HA(QObject* parent, const CQString& name)
    : CGasAuswertBestand(parent, name, tabelle())
{
}
CGasAuswertBest_HA::~CGasAuswertBest_HA() = default;

CGasAuswertBest_GAL::CGasAuswertBest_GAL(QObject* parent, const CQString& name)
    : CGasAuswertBestand(parent, name, tabelle())
{
}
CGasAuswertBest_GAL::~CGasAuswertBest_GAL() = default;

CGasAuswertBest_GAL16::CGasAuswertBest_GAL16(QObject* parent, const CQString& name)
    : CGasAuswertBestand(parent, name, tabelle())
{
}
CGasAuswertBest_GAL16::~CGasAuswertBest_GAL16() = default;

CGasAuswertBest_GTA::CGasAuswertBest_GTA(QObject* parent, const CQString& name)
    : CGasAuswertBestand(parent, name, tabelle())
{
}
CGasAuswertBest_GTA::~CGasAuswertBest_GTA() = default;
