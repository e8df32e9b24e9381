/*
 * Computes four damage tables with one procedure that is steered by an STabelle. A concrete class
 * passes its description to CGasAuswertOEVGW, whose constructor sets up columns and groupings and
 * whose auswerten runs berechne. That fills fwerte in two passes, stock rows from the nets and
 * then cause rows from the loaded faults, with fwert1 telling the row kinds apart under a grouping
 * key. Setup, headings, formats and counting are shared with gas_dvgw.
 */
#include "gas/evaluations/cgasauswertoevgw.h"

#include "gas/evaluations/cgasauswertdvgw.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"

namespace gas_oevgw {

namespace {

// Marks a cause category that has no row; berechne skips such damages.
constexpr int kOffen = 99999999;
// Customer version whose cause category comes from the fault's occasion.
constexpr unsigned kVersionAnlass = 24;

}  // namespace

// The static object is built on the first call and lives until the program ends, which lets
// CGasAuswertOEVGW hold a mere reference to it. The configuration is stored as a function, so its
// object is fetched only when the configuration is read or written.
const STabelle& gib_tabelle_hal1()
{
    static const STabelle t{19,
                            {e_gn_i_a_stahl1, e_gn_i_a_pe1, e_gn_i_a_GGG1, e_gn_i_a_GG, e_gn_i_a_pvc,
                             e_gn_i_a_nselbst, e_gn_i_a_sonst1, e_gn_i_zdruck},
                            "1",
                            98,
                            gib_sv_gas_auswertkonf_oevgw_hal1};
    return t;
}

// The pressure codes do not follow the table numbers: 19, 20, 21 and 22 use "1", "3", "2" and "4".
const STabelle& gib_tabelle_hal2()
{
    static const STabelle t{20,
                            {e_gn_i_a_stahl2, e_gn_i_a_pe2, e_gn_i_a_GGG2, e_gn_i_a_sonst2, e_gn_i_hdruck},
                            "3",
                            98,
                            gib_sv_gas_auswertkonf_oevgw_hal2};
    return t;
}

const STabelle& gib_tabelle_mop1()
{
    static const STabelle t{21,
                            {e_gn_d_v_stahl1, e_gn_d_v_pe1, e_gn_d_v_guss1, e_gn_d_v_grauguss1, e_gn_d_v_pvc1,
                             e_gn_d_v_stahl5, e_gn_d_v_stahl3, e_gn_i_regelanlage},
                            "2",
                            99,
                            gib_sv_gas_auswertkonf_oevgw_mop1};
    return t;
}

const STabelle& gib_tabelle_mop2()
{
    static const STabelle t{22,
                            {e_gn_d_v_stahl2, e_gn_d_v_pe2, e_gn_d_v_guss2, e_gn_d_v_grauguss2, e_gn_d_v_pvc2,
                             e_gn_d_v_stahl4, e_gn_i_messanlage},
                            "4",
                            99,
                            gib_sv_gas_auswertkonf_oevgw_mop2};
    return t;
}

// The whole text is compared, so an empty category or "01" gives kOffen.
int gib_ursachenzeile(const CQString& kategorie)
{
    if (kategorie == QLatin1String("1")) return 10;
    if (kategorie == QLatin1String("2")) return 11;
    if (kategorie == QLatin1String("3")) return 12;
    return kOffen;
}

// In a count table (98) every column is whole; in a length table (99) only the two named ones are.
// For table 21, e_gn_d_v_pe1 gives false and e_gn_i_regelanlage true. A further whole-number
// column in a length table must be added here, since berechne picks the summing method by this.
bool ist_ganzzahlig(const STabelle& t, int spalte)
{
    return t.bestandszeile == 98 || spalte == e_gn_i_regelanlage || spalte == e_gn_i_messanlage;
}

void richte_ein(CGasAuswertungen& a, const STabelle& t)
{
    gas_dvgw::richte_tabelle_ein(a, t.nummer, t.spalten, {{2, false}, {1, false}, {5, true}});
}

void berechne(CGasAuswertungen& a, const STabelle& t)
{
    gas_dvgw::bereite_tabellenlauf_vor(a);
    const QVector<int>& spalten = a.erg_typ;
    const size_t n = static_cast<size_t>(spalten.size());

    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (!netz) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = a.gib_netz_zeilenschluessel(k, netz, zaehlt);
        if (!zaehlt) continue;
        // Keeps the stock row apart from the cause rows 10 to 12 of the same grouping.
        k.fwert1 = t.bestandszeile;
        std::vector<double> zeile(n, 0.0);
        for (size_t j = 0; j < n; ++j) {
            // The column id travels in fwert2 of a copy, so the key k under which the row is
            // stored stays free of it.
            CGasAuswertSchluessel probe = k;
            probe.fwert2 = spalten[static_cast<int>(j)];
            zeile[j] = ist_ganzzahlig(t, probe.fwert2) ? a.summiere_netzwert_ganz(probe) : a.summiere_netzwert(probe);
        }
        // Assigned, not added: the sums are asked by key and not by net, so two nets with the same
        // k arrive at the same row, and adding would double it.
        a.fwerte[k] = zeile;
    }

    // With version 24 the category comes from the fault, so all its damages share one; otherwise
    // each damage brings its own.
    const bool nach_anlass = gib_ovmisc_kundenversion() == kVersionAnlass;
    for (CGasStoerung* stoerung : CGasStoerung::geladene_stoerungen()) {
        if (!stoerung || !stoerung->gib_netz()) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = a.gib_zeilenschluessel_schema(k, stoerung->gib_netz()->gib_schluessel(), false, zaehlt);
        if (!zaehlt) continue;
        for (const CGasSchaden* schaden : stoerung->gib_schaeden()) {
            // The pressure is tested per damage, so one fault can contribute to several of the
            // tables.
            if (!schaden || schaden->gib_druck() != QLatin1String(t.druck)) continue;
            const CQString kategorie =
                nach_anlass ? stoerung->gib_ursache_aus_anlass() : schaden->gib_schadensursache();
            // k is reused for all damages of the fault, so fwert1 is set anew for each.
            k.fwert1 = gib_ursachenzeile(kategorie);
            if (k.fwert1 == kOffen) continue;
            const CQString material = schaden->gib_schadensort();
            std::vector<double> zellen(n, 0.0);
            // A damage counts 1 in every shown column its material code fits, be it several or
            // none. If only the second of three fits, zellen is 0, 1, 0.
            for (size_t j = 0; j < n; ++j)
                if (CGasmisc::passt_anlagenkennung(material, spalten[static_cast<int>(j)])) zellen[j] = 1.0;
            gas_dvgw::zaehle(a.fwerte, k, zellen);
        }
    }
    a.num_of_rows = static_cast<int>(a.fwerte.size());
    a.fzeiger = a.fwerte.end();
}

}  // namespace gas_oevgw

ORV_KLASSE_DEF(CGasAuswertOEVGW, CGasAuswertungen)

CGasAuswertOEVGW::CGasAuswertOEVGW(QObject* parent, const CQString& name, const gas_oevgw::STabelle& tabelle)
    : CGasAuswertungen(parent, name), ftabelle(tabelle)
{
    gas_oevgw::richte_ein(*this, ftabelle);
}

CGasAuswertOEVGW::~CGasAuswertOEVGW() = default;

bool CGasAuswertOEVGW::auswerten(int*)
{
    gas_oevgw::berechne(*this, ftabelle);
    return true;
}

CQString CGasAuswertOEVGW::gib_aktive_ueberschrift(int i) { return gas_dvgw::gib_aktive_ueberschrift(*this, i); }

int CGasAuswertOEVGW::gib_aktives_format(int i) { return gas_dvgw::gib_aktives_format(*this, i); }

CQString CGasAuswertOEVGW::lese_konfiguration() { return ftabelle.konfiguration().gib_qwert(); }

void CGasAuswertOEVGW::schreibe_konfiguration(CQString text) { ftabelle.konfiguration().setze_qwert(text); }

CQString CGasAuswertOEVGW::gib_ergebnisueberschrift(int i) { return gas_dvgw::gib_ergebnisueberschrift(*this, i); }

bool CGasAuswertOEVGW::ist_summierbar(int) { return false; }

// Works before the base object exists because tabelle() is static. The macro ends with its own
// semicolon, so its uses carry none.
#define GAS_OEVGW_TABELLE(KLASSE)                                                                       \
    ORV_KLASSE_DEF(KLASSE, CGasAuswertOEVGW)                                                            \
    KLASSE::KLASSE(QObject* parent, const CQString& name) : CGasAuswertOEVGW(parent, name, tabelle()) {} \
    KLASSE::~KLASSE() = default;

GAS_OEVGW_TABELLE(CGasAuswertOEVGW_HAL1)
GAS_OEVGW_TABELLE(CGasAuswertOEVGW_HAL2)
GAS_OEVGW_TABELLE(CGasAuswertOEVGW_MOP1)
GAS_OEVGW_TABELLE(CGasAuswertOEVGW_MOP2)

#undef GAS_OEVGW_TABELLE
