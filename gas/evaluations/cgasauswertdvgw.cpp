/*
 * Builds the rows of four damage tables that differ only in an STabelle description: the thin
 * classes at the end pass theirs to the base class, whose methods forward to the free functions
 * here. Set-up offers columns and grouping variables; a run then empties the row map, writes a
 * length row per block of nets and adds a row per block and damage cause. Both kinds share the map
 * fwerte and are told apart by fwert1 of the key, 99 for lengths and the cause code for damages.
 * The chosen columns in erg_typ fix the cell order, so they are built before the rows.
 */
#include "gas/evaluations/cgasauswertdvgw.h"

#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <limits>

namespace gas_dvgw {

namespace {

// Marker for an unset key field or cell. The double twin can be compared with == because 99999999
// is exactly representable.
constexpr int kOffen = 99999999;
constexpr double kOffenWert = 99999999.0;
// Row codes of the damage-cause field.
constexpr int kLaengenzeile = 99;
// Grouping variable of the damage cause.
constexpr int kVariableUrsache = 10;

bool ist_versorgung(const CGasSchaden& s) { return s.ist_ortsnetz(); }
bool ist_anschluss(const CGasSchaden& s) { return s.ist_hausanschluss(); }
bool ist_hochdruck(const CGasSchaden& s) { return s.ist_hochdruck(); }

const std::vector<int> kVersorgung{36, 61, 62, 37, 63, 64, 38, 39, 40, 41, 65, 66, 42, 67, 68};

// With 0 every stage except 4 and 5 passes, so 3 and 6 both do; with 4 only stage 4 passes. This
// is what keeps K3 and K4 apart, as both accept damages through ist_hochdruck.
bool passt_druckstufe(const STabelle& t, int stufe)
{
    if (t.druckstufe == 0) return stufe != 4 && stufe != 5;
    return stufe == t.druckstufe;
}

// "0" to "6" and "9"; any other text none.
int gib_ursache(const CQString& text)
{
    // The text must match exactly: "3" gives 3, while "7", "8", "03" or an empty text gives
    // kOffen, and berechne then drops the damage.
    static const QStringList codes{"0", "1", "2", "3", "4", "5", "6", "9"};
    return codes.contains(text) ? text.toInt() : kOffen;
}

}  // namespace

// Searches linearly because a row is found by passt_zu, not by key equality, so the map's own
// lookup would not do. With several fitting rows the first in map order takes the damage.
void zaehle(CGasAuswertungen::WerteMap& zeilen, const CGasAuswertSchluessel& k, const std::vector<double>& zellen)
{
    for (auto& [schluessel, zeile] : zeilen) {
        if (!schluessel.passt_zu(k)) continue;
        // Stops at the shorter of the two vectors. A row 1, 99999999 that receives 1, 1 becomes 2,
        // 1: the unset cell is replaced, not added to.
        for (size_t j = 0; j < zeile.size() && j < zellen.size(); ++j)
            zeile[j] = zeile[j] == kOffenWert ? zellen[j] : zeile[j] + zellen[j];
        return;
    }
    zeilen.emplace(k, zellen);
}

const STabelle& gib_tabelle_k1()
{
    // A function-local static, so the reference stays valid for the evaluations that keep it in
    // ftabelle. Nets of any stage but 4 and 5 get a row, yet their lengths are asked for with
    // stage 9 in the probe.
    static const STabelle t{6, kVersorgung, 0, 9, true, false, ist_versorgung, gib_sv_gas_auswertkonf_dvgw_vlth};
    return t;
}

const STabelle& gib_tabelle_k2()
{
    // The only table that leaves the row's own pressure stage in the length probe, writes no
    // column into the damage key and runs the DVGW check.
    static const STabelle t{7,
                            {43, 69, 70, 44, 71, 72, 45, 46, 47, 48, 73, 74, 49, 75, 76},
                            0,
                            kOffen,
                            false,
                            true,
                            ist_anschluss,
                            gib_sv_gas_auswertkonf_dvgw_alth};
    return t;
}

const STabelle& gib_tabelle_k3()
{
    // Stage 4 serves twice, as the filter for nets and faults and as the stage in the length
    // probe; K4 does the same with 5.
    static const STabelle t{8, {36, 61, 62, 37, 63, 64, 38, 39, 40}, 4, 4, true, false, ist_hochdruck,
                            gib_sv_gas_auswertkonf_dvgw_hlth};
    return t;
}

const STabelle& gib_tabelle_k4()
{
    static const STabelle t{9, {36, 61, 62, 77, 78}, 5, 5, true, false, ist_hochdruck,
                            gib_sv_gas_auswertkonf_dvgw_h16lth};
    return t;
}

void richte_ein(CGasAuswertungen& a, const STabelle& t)
{
    // Pairs of variable id and preselection: 5 and 4 start chosen, 2 and 1 are only offered.
    richte_tabelle_ein(a, t.nummer, t.spalten, {{2, false}, {1, false}, {5, true}, {4, true}});
}

void richte_tabelle_ein(CGasAuswertungen& a, int nummer, const std::vector<int>& spalten,
                        const std::vector<std::pair<int, bool>>& variationen)
{
    a.setze_auswertungsnummer(nummer);
    // Emptied first, so that a repeated set-up replaces the offered columns instead of appending
    // them again.
    a.ergall.clear();
    for (int id : spalten) a.ergall.append({id, false});
    a.erg_all = a.ergall.size();
    a.baue_aktive_varianten();
    a.loesche_auswahl_zwei();
    a.loesche_auswahl();
    for (const auto& [id, gewaehlt] : variationen)
        a.setze_auswahl(CGasmisc::gib_variablentitel(id), gewaehlt, id, 0, CQString(), CQString());
    a.loesche_zaehler();
    a.num_of_colums = 0;
    a.num_of_rows = 0;
    a.start_summe_col = a.var_col;
}

void bereite_tabellenlauf_vor(CGasAuswertungen& a)
{
    // The sum row is wanted (no column is summed); the flags only, as this
    // runs on the worker thread.
    a.b_summiere = true;
    a.bildesummen = true;
    CGasAuswertSchluessel vorlage;
    // This assignment replaces the whole filter key, so the settings of fstatistikart and fwert1
    // have to come after it.
    a.ffiltersatz = a.baue_schluesselvorlage(vorlage, false);
    // Statistics kind 2 leaves out the nets of capture scheme A.
    a.ffiltersatz.fstatistikart = 2;
    a.ffiltersatz.fwert1 = 0;
    a.fuege_gruppierung_ein(kVariableUrsache, -1);
    a.baue_spalten();
    a.fwerte.clear();
    // Clearing the map invalidates iterators to its rows, so the row cursor must be parked at the
    // end.
    a.fzeiger = a.fwerte.end();
    a.num_of_rows = 0;
}

// The length pass comes first and does not look at damages, so a block without any damage still
// shows its length row.
int berechne(CGasAuswertungen& a, const STabelle& t)
{
    bereite_tabellenlauf_vor(a);
    const QVector<int>& spalten = a.erg_typ;
    const size_t n = static_cast<size_t>(spalten.size());

    // Pipeline lengths of every block that has a net.
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = a.gib_netz_zeilenschluessel(k, netz, zaehlt);
        if (!zaehlt || !passt_druckstufe(t, netz->gib_schluessel().gib_druckstufe())) continue;
        // 99 cannot collide with a cause code, since gib_ursache yields only 0 to 6 and 9.
        k.fwert1 = kLaengenzeile;
        k.fwert2 = 0;
        std::vector<double> zeile(n, 0.0);
        for (size_t j = 0; j < n; ++j) {
            // Column id and stage go into a copy, because k must stay the same for all cells of
            // the row. For K1 and column 36 the probe carries fwert2 = 36 and fdruckstufe = 9.
            CGasAuswertSchluessel probe = k;
            probe.fwert2 = spalten[static_cast<int>(j)];
            if (t.probe_druckstufe != kOffen) probe.fdruckstufe = t.probe_druckstufe;
            zeile[j] = a.summiere_netzwert(probe);
        }
        // Assigned, not added: the probes depend only on the key, so a second net of the same
        // block computes the same row again, and adding would double the lengths.
        a.fwerte[k] = zeile;
    }

    // Damages of the DVGW-relevant faults.
    int fehlerhaft = 0;
    for (CGasStoerung* stoerung : CGasStoerung::geladene_stoerungen()) {
        if (!stoerung || !stoerung->gib_netz() || !stoerung->gib_bool(e_gs_b_DVGWrelevant)) continue;
        // The stage is taken from the fault's own key, whereas the grouping key below comes from
        // the fault's net.
        if (!passt_druckstufe(t, stoerung->gib_schluessel().gib_druckstufe())) continue;
        const CGasSchluessel schluessel = stoerung->gib_netz()->gib_schluessel();
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = a.gib_zeilenschluessel_schema(k, schluessel, false, zaehlt);
        if (!zaehlt) continue;
        // Checked only after the grouping key has accepted the fault, so faults outside the
        // selection do not raise the number in the warning.
        if (t.mit_pruefung) {
            CQString meldungen;
            if (!plausi_dvgw(*stoerung, meldungen, false, true, false)) {
                ++fehlerhaft;
                continue;
            }
        }
        const std::vector<CGasSchaden*> schaeden = stoerung->gib_schaeden();
        for (const CGasSchaden* schaden : schaeden) {
            if (!schaden || !t.passt_schaden(*schaden)) continue;
            // k is reused for all damages of the fault; without this reset a damage with no cause
            // would be counted under the cause of the one before it.
            k.fwert1 = kOffen;
            const CQString ursache = schaden->gib_schadensursache();
            const CQString ort = schaden->gib_schadensort();
            if (!ursache.isEmpty()) {
                k.fwert1 = gib_ursache(ursache);
                if (t.mit_spaltenfeld) k.fwert2 = CGasmisc::gib_spalte_zu_anlagenkennung(ort);
            }
            if (k.fwert1 == kOffen) continue;
            std::vector<double> zellen(n, 0.0);
            // A damage scores 1 in each chosen column its site code fits, so it may count in
            // several columns or in none.
            for (size_t j = 0; j < n; ++j)
                if (CGasmisc::passt_anlagenkennung(ort, spalten[static_cast<int>(j)])) zellen[j] = 1.0;
            zaehle(a.fwerte, k, zellen);
        }
    }
    a.num_of_rows = static_cast<int>(a.fwerte.size());
    a.fzeiger = a.fwerte.end();
    return fehlerhaft;
}

CQString gib_titel(const CGasAuswertungen& a, int spalten_id)
{
    return gas_netzzellen::gib_spaltentitel(a.aktuelle_auswertung, static_cast<unsigned>(spalten_id),
                                            std::numeric_limits<unsigned>::max());
}

CQString gib_aktive_ueberschrift(const CGasAuswertungen& a, int i)
{
    if (i < 0 || i >= a.erg_col || i >= a.erg_typ.size()) return CQString("???");
    return gib_titel(a, a.erg_typ[i]);
}

int gib_aktives_format(const CGasAuswertungen& a, int i)
{
    if (i < 0 || i >= a.erg_col || i >= a.erg_typ.size()) return 0;
    return CGasmisc::gib_spaltentyp(static_cast<unsigned>(a.erg_typ[i]));
}

CQString gib_ergebnisueberschrift(const CGasAuswertungen& a, int i)
{
    if (i < 0 || i >= a.erg_all || i >= a.ergall.size()) return CQString("???");
    return gib_titel(a, a.ergall[i].first);
}

// The texts are prepared before the switch of thread. The lambda captures them by reference, so
// fuehre_im_gui_thread_aus must not return before the box has been closed.
void zeige_fehlerwarnung(int anzahl)
{
    auto text = [](const char* t) { return QCoreApplication::translate("CGasAuswertDVGW_Alth", t); };
    const QString titel = text("Warnung");
    const QString meldung = text("Achtung: %1 Störung(en) mit DVGW-fehlerhaft.").arg(anzahl);
    const QString knopf = text("Ok");
    fuehre_im_gui_thread_aus([&] {
        QMessageBox box(QMessageBox::Warning, titel, meldung, QMessageBox::NoButton, gib_hauptwidget());
        box.setObjectName(QStringLiteral("DVGW_Warnung"));
        QPushButton* ok = box.addButton(knopf, QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.exec();
    });
}

}  // namespace gas_dvgw

ORV_KLASSE_DEF(CGasAuswertDVGW, CGasAuswertungen)

CGasAuswertDVGW::CGasAuswertDVGW(QObject* parent, const CQString& name, const gas_dvgw::STabelle& tabelle)
    : CGasAuswertungen(parent, name), ftabelle(tabelle)
{
    // Only a reference to the description is kept, so it has to outlive the evaluation.
    gas_dvgw::richte_ein(*this, ftabelle);
}

CGasAuswertDVGW::~CGasAuswertDVGW() = default;

// Returns true even when no row was built or faults were left out; the latter shows only in the
// warning.
bool CGasAuswertDVGW::auswerten(int*)
{
    const int fehlerhaft = gas_dvgw::berechne(*this, ftabelle);
    if (ftabelle.mit_pruefung && fehlerhaft > 0) gas_dvgw::zeige_fehlerwarnung(fehlerhaft);
    return true;
}

CQString CGasAuswertDVGW::gib_aktive_ueberschrift(int i) { return gas_dvgw::gib_aktive_ueberschrift(*this, i); }

int CGasAuswertDVGW::gib_aktives_format(int i) { return gas_dvgw::gib_aktives_format(*this, i); }

CQString CGasAuswertDVGW::lese_konfiguration() { return ftabelle.konfiguration().gib_qwert(); }

void CGasAuswertDVGW::schreibe_konfiguration(CQString text) { ftabelle.konfiguration().setze_qwert(text); }

CQString CGasAuswertDVGW::gib_ergebnisueberschrift(int i) { return gas_dvgw::gib_ergebnisueberschrift(*this, i); }

bool CGasAuswertDVGW::ist_summierbar(int) { return false; }

// tabelle() is static and can therefore be called while the base class is still being constructed.
#define GAS_DVGW_TABELLE(KLASSE)                                                                      \
    ORV_KLASSE_DEF(KLASSE, CGasAuswertDVGW)                                                           \
    KLASSE::KLASSE(QObject* parent, const CQString& name) : CGasAuswertDVGW(parent, name, tabelle()) {} \
    KLASSE::~KLASSE() = default;

GAS_DVGW_TABELLE(CGasAuswertDVGW_Vlth)
GAS_DVGW_TABELLE(CGasAuswertDVGW_Alth)
GAS_DVGW_TABELLE(CGasAuswertDVGW_Hlth)
GAS_DVGW_TABELLE(CGasAuswertDVGW_H16lth)

#undef GAS_DVGW_TABELLE
