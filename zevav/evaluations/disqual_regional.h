// The DISQUAL method of the evaluations per master-data region (earth-fault
// area, customer centre, municipality, office, district): the run modes read
// from the filter settings, the admission of faults and stages, the period
// of a row, and the figures Hu [1/a], Qu [min/a], Tu [min] with the number
// of counted stages and of distinct faults.
//
// The figures are pure functions over the stages and the region records
// given. A part (customer-based for low voltage, power-based for medium
// voltage) keeps its annualised sums, so that parts and rows add up by
// their quantities: Hu and Qu of a sum are the summed numerators over the
// summed reference, Tu is always Qu / Hu.
//
// The regional master lists themselves belong to the administration above
// the evaluations; it hands their records in through the hook below (absent
// hook: no records).
#pragma once

#include "foundation/core/nichtgesetzt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/caschluessel.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class CAuswertungen;
class CBasisAuswertungen;
class CStoerung;
class CVu_base;

namespace disqual_regional {


// ---- regional master records ----

enum class EListe { erdschlussgebiete = 0, kundencenter = 1, gemeinden = 2, oskil_gemeinden = 3 };

// One record of a regional master list of one year, as the evaluations see
// it. Unset numbers hold 99999999.
struct SRegionalsatz {
    int jahr = 0;
    // The row key: area number, centre name, technical place.
    CQString nummer;
    // Area designation (matched with a stage's station text), centre name,
    // municipality name.
    CQString bezeichnung;
    CQString netz_nr;
    CQString amt;
    CQString kreis;
    uint32_t anz_lv = NICHT_GESETZT_U;
    uint32_t anz_stat = NICHT_GESETZT_U;
    double sr_on = NICHT_GESETZT_D;
    double sr_lv = NICHT_GESETZT_D;
    double sr_wv = NICHT_GESETZT_D;
    double sr_lv_pl = NICHT_GESETZT_D;
    double sr_wv_pl = NICHT_GESETZT_D;
    double kabel = NICHT_GESETZT_D;
    double ltg = NICHT_GESETZT_D;
    // Table rows (centres, municipalities): every column by its enumerator
    // as stored (numbers 99999999 when unset, texts).
    std::map<unsigned int, QVariant> spalten;
};

struct SRegionallistenAnbindung {
    // The records of the list whose year equals jahr, in list order; year 0:
    // all records.
    std::function<std::vector<SRegionalsatz>(EListe liste, int jahr)> gib_saetze;
};
SRegionallistenAnbindung& gib_regionallisten_anbindung();
// Through the hook; empty without one.
std::vector<SRegionalsatz> gib_saetze(EListe liste, int jahr);
// Text of a fault's deployment id in the service table: empty for -1,
// "???" for -2, the id as text when the table lacks it.
CQString gib_servicetext(int id);

// Reference sums, unset values left out. Customers: sum of anz_lv.
double summiere_lv(const std::vector<SRegionalsatz>& saetze);
// Rated power by the DISQUAL mode (selector): areas and centres 0 all three
// kinds (+ both pseudo loads), 1 ON, 2 LV (+ LV-Pl.), 3 WV (+ WV-Pl.), areas
// only 4 LV-Pl., 5 WV-Pl.; any other ON + LV (+ LV-Pl.). Municipalities as
// the areas without 4 and 5. Oskil: 1 ON, 2 LV, 3 nothing, any other ON + LV,
// never a pseudo load.
enum class ESummenform { egebiet, kundencenter, gemeinde, oskil };
double summiere_sr(const std::vector<SRegionalsatz>& saetze, ESummenform form, int modus, bool pseudolast);

// ---- run modes (filter settings) ----

struct SDisqualModi {
    // 0 FNN/OE, 1 ON-Trafo/LV, 2 LV-Trafo, 3 Weiterverteiler, 7 § 52, 8 Q-Element.
    int disqual_modus = 0;
    // 0 > 1 s, 1 <= 60 s, 2 > 60 s, 3 <= 180 s, 4 > 180 s, 5 <= 300 s, 6 > 300 s.
    int dauerklasse = 4;
    // 1 all, 0 without force majeure, 9 only force majeure, 2/3/4 only that code.
    int hg_modus = 1;
    // 99999999 no filter, 48 only planned, 0 only unplanned.
    uint32_t gvu_modus = NICHT_GESETZT_U;
    bool pseudolast = false;
    bool seq = false;
};
// Reads the entries 0, 15/16/64-68, 17, 51/52/143/155-157, 148-153 and 162
// of the evaluation's filter settings.
SDisqualModi lies_disqual_modi(CBasisAuswertungen& auswertung);

// The fault tests of the admission that depend on the modes: check status
// not 2, force majeure by hg_modus, planned by gvu_modus.
bool passt_stoerung_zu_modi(const CStoerung& stoerung, const SDisqualModi& modi);

// ---- period ----

struct SZeitfenster {
    CZeitVDN von;
    CZeitVDN bis;
};
// The period of a row of that year: the whole year, or from the begin
// filter (to the end filter when set, else to the end of the begin's year).
// Without a begin filter, with the year varied and the key pattern's year
// open, the row year's whole year.
SZeitfenster gib_zeitfenster(const CAuswertungen& auswertung, int jahr, bool jahr_variiert, int zeilenjahr);
SZeitfenster gib_jahresfenster(int jahr);
// Seconds of the begin's year over the seconds of the period; 0 when the
// period has no seconds or a time is invalid.
double gib_jahresfaktor(const SZeitfenster& fenster);

// ---- stages ----

// Duration in seconds against a class; an unknown duration (99999999)
// passes no class.
bool passt_dauer(uint32_t sekunden, int dauerklasse);
// The stage kind by the DISQUAL mode; kundenbasiert: mode 2 admits nothing.
bool passt_stufenart(const CVu_base& stufe, int modus, bool kundenbasiert);
// VDN-relevant, kind by mode, begin in [von, bis) (with bis_einschliesslich
// in [von, bis]), duration class.
bool zaehlt_stufe(const CVu_base& stufe, int modus, bool kundenbasiert, const SZeitfenster& fenster,
                  int dauerklasse, bool bis_einschliesslich = false);
// Weight: 1, under Q-Element (8) 0 for force majeure, a planned meter change
// and an unplanned feedback, 0.5 for another planned interruption.
double gib_gewicht(const CVu_base& stufe, int modus);

// ---- figures ----

// One part of a row or of a sum of rows.
struct SDisqualTeil {
    // Annualised sum of w x interrupted customers / power.
    double hu_zaehler = 0.0;
    // Annualised sum of w x customer / MVA minutes.
    double qu_zaehler = 0.0;
    // Customers or rated power of the regions.
    double bezug = 0.0;
    // Stages in the Hu sum.
    uint32_t anzahl_vu = 0;
    double hu() const;
    double qu() const;
    double tu() const;
    // Adds the quantities of a part with a reference (bezug above 0) and
    // the stage count of any.
    void addiere(const SDisqualTeil& anderer);
};

// Variants of the stage rules: the period includes its end; customers are
// summed as whole numbers (a halved count rounded down).
struct STeilregeln {
    bool bis_einschliesslich = false;
    bool kunden_ganzzahlig = false;
};

// kundenbasiert: customers and customer minutes over the customer sum,
// else rated power and MVA minutes over the power sum (bezug). A stage
// counts with its value set and a weight other than 0.
SDisqualTeil berechne_teil(bool kundenbasiert, const std::vector<const CVu_base*>& stufen,
                           const SZeitfenster& fenster, int modus, int dauerklasse, double bezug,
                           const STeilregeln& regeln = STeilregeln());
// Distinct faults among the counted stages (no weight or value test) whose
// fault's low-voltage test equals niederspannung.
std::set<const CStoerung*> gib_stoerungen(bool niederspannung, const std::vector<const CVu_base*>& stufen,
                                         const SZeitfenster& fenster, int modus, int dauerklasse);

// The figures of a row or a sum: parts added by their quantities.
struct SDisqualWerte {
    SDisqualTeil ns;
    SDisqualTeil ms;
    uint32_t anzahl_stoerungen = 0;
    double hu() const;
    double qu() const;
    // Qu / Hu; 0 when Hu is 0.
    double tu() const;
    uint32_t anzahl_vu() const { return ns.anzahl_vu + ms.anzahl_vu; }
    void addiere(const SDisqualWerte& andere);
};

// ---- pieces of the evaluations per region ----

// Tool tip of "Disqual nach": the three methods, with mit_trafoarten also
// the three transformer kinds.
CQString gib_disqual_tipp(bool mit_trafoarten);
// Appends the shared filter-setting entries: "Disqual nach" (with
// "Weiterverteiler" unless ohne_wv), the duration class, "mit Pseudolast"
// (when mit_pseudolast), force majeure, "nur GVU", the begin period and
// "SEQ".
void setze_disqual_einstellungen(CAuswertungen& auswertung, bool ohne_wv, bool mit_pseudolast);
// Appends the variation entry, ticked and locked.
void setze_feste_variante(CAuswertungen& auswertung, int variante);

// The row key of a region record (spgruppe, operator and year of the
// evaluation, sternpunkt 0, erdschluss 3, netzart unset).
CASchluessel gib_zeilenschluessel(const CAuswertungen& auswertung, int jahr, const CQString& nummer);

// A stage's fault may take part: its network is readable in this run and
// its network key's year is jahr (0: any).
bool ist_stoerung_im_jahr(const CStoerung& stoerung, int jahr);

// Runs arbeit for one fault; an exception is caught and logged with the
// fault's key ("Störung %1: %2") under the method tag, and the run goes on.
// False when it threw.
bool fuer_stoerung(CAuswertungen& auswertung, CStoerung* stoerung, const char* methode,
                   const std::function<void()>& arbeit);

// ---- the run of the evaluations over a table of regions (customer
// centres, municipalities) ----

// Result-column ids from this base up to the status base are table columns
// (id - base = column enumerator).
constexpr int TABELLENBASIS = 500;
constexpr int STATUSBASIS = 5001;

struct STabellenlauf {
    EListe liste = EListe::gemeinden;
    // Enumerator of the table description.
    unsigned int tabelle = 0;
    ESummenform form = ESummenform::gemeinde;
    // The key text by which a stage names its region; empty for a stage
    // that names none.
    std::function<CQString(const CStoerung& stoerung, const CVu_base& stufe)> gib_stufenschluessel;
    // Only the region with this number (empty: all).
    CQString nur_nummer;
    // Years of the rows; the row key takes the record's year when set,
    // else the report year.
    std::vector<int> jahre;
    bool zeilenjahr_aus_satz = true;
};

// Steps of the run after the modes and the key pattern are set: rows per
// region number and year (a second record of a key is not used), the
// stages of each row, a low-voltage part over the low-voltage faults'
// stages weighted by customers and a medium-voltage part over the
// medium-voltage faults' stages weighted by power, the table columns of the
// row's first record, and without SEQ a total row. False when cancelled.
bool werte_tabelle_aus(CAuswertungen& auswertung, const STabellenlauf& lauf, const SDisqualModi& modi,
                       bool suche_aktiv, bool jahr_variiert);

// A table column's cell by the column's data type: integer (6, 8, 17) the
// number (0 when unset), floating point (4) the number (0 when unset), text
// (18) the text; any other type an empty cell.
QVariant gib_tabellenwert(const SRegionalsatz& satz, unsigned int tabelle, unsigned int spalte);
// Heading of a result column: the configured one of the method, else the
// catalogue's (id below the table base) or the table column's display name.
CQString gib_regionale_ueberschrift(int methode, int id, unsigned int tabelle);
// Data type of a table column; 99999999 when the description lacks it.
unsigned int gib_tabellen_datentyp(unsigned int tabelle, unsigned int spalte);
// Fills value_vector from the current ergv row: variant columns 0 (seq),
// 1 (operator), 2 (year), 24 (netz_nr), then the row's values.
void fuelle_ergv_zeile(CAuswertungen& auswertung);

}  // namespace disqual_regional
