#include "gas/evaluations/cgasawinterface.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/gui/covmisc.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct SAuswertung {
    const char* name;
    const char* typ;
};

// Display names and type keys of the gas evaluation numbers 0 to 28.
const SAuswertung auswertungen[] = {
    {"Netz", "etypagas_netz"},
    {"Störungsliste", "etypagas_stoeliste"},
    {"VU-Liste", "etypagas_vuliste"},
    {"Schadenliste", "etypagas_schadenliste"},
    {"Meldungsliste", "etypagas_meldliste"},
    {"Disqual", "etypagas_disqual"},
    {"K1 DVGW Versorgungsl.", "etypagas_dvgw_vltg"},
    {"K2 DVGW Anschlussl.", "etypagas_dvgw_altg"},
    {"K3 DVGW Hochdruckl.", "etypagas_dvgw_hltg"},
    {"K4 DVGW Höchstdruckl.", "etypagas_dvgw_h16ltg"},
    {"Odorierungen", "etypagas_odorierung"},
    {"DVGW Geruchsmeldungen", "etypagas_gasgeruch"},
    {"DVGW Bestand Hausanschlüsse", "etypagas_dvgwbest_ha"},
    {"DVGW Bestand Leitungen <=16bar", "etypagas_dvgwbest_ltg"},
    {"DVGW Bestand Leitungen >16bar", "etypagas_dvgwbest_ltg16"},
    {"DVGW Bestand gastechnische Anlagen", "etypagas_dvgwbest_gta"},
    {"DVGW Ereignisse HAL", "etypagas_dvgw_erg_hal"},
    {"DVGW Ereignisse GTA", "etypagas_dvgw_erg_gta"},
    {"DVGW Ereignisse KU", "etypagas_dvgw_erg_ku"},
    {"ÖVGW Ereignisse HAL <= 6 bar", "etypagas_oevgw_hal1"},
    {"ÖVGW Ereignisse HAL > 6 bar", "etypagas_oevgw_hal2"},
    {"ÖVGW Ereignisse MOP <= 6 bar", "etypagas_oevgw_mop1"},
    {"ÖVGW Ereignisse MOP > 6 bar", "etypagas_oevgw_mop2"},
    {"Störungsliste Kundenanlage", "etypagas_stoeliste_ku"},
    {"Störungsliste Gast. Anlage", "etypagas_stoeliste_an"},
    {"Störungsliste Ltg. HAS", "etypagas_stoeliste_lh"},
    {"Plausibilitätsprüfung Netz", nullptr},
    {"Plausibilitätsprüfung Störung", nullptr},
    {"Plausibilitätsprüfung Odorierung", nullptr},
};

const SAuswertung* finde_auswertung(int typ)
{
    if (typ < 0 || typ >= static_cast<int>(std::size(auswertungen))) return nullptr;
    return &auswertungen[typ];
}

QString tr_(const char* text) { return QCoreApplication::translate("CGasAWInterface", text); }

// The columns that hold a code of a key catalogue.
bool ist_codespalte(int nummer)
{
    switch (nummer) {
    case e_gs_s_a:
    case e_gs_s_b:
    case e_gs_s_hr:
    case e_gs_s_us:
    case e_gs_s_uo:
    case e_gs_s_ua:
    case e_gs_s_uav:
    case e_gs_s_uus:
    case e_gs_s_uar:
    case e_gs_s_urm:
    case e_gs_s_unw:
    case e_gs_s_meld_art:
    case e_gs_s_ursache:
    case e_gs_s_mop:
    case e_gs_s_dn:
    case e_gs_s_material:
    case e_gs_s_bjahr:
    case e_gs_s_erstmeldung:
    case e_gs_s_leckage:
    case e_gs_s_bauteil:
    case e_gs_s_stoerort:
    case e_go_s_so:
    case e_go_s_su:
    case e_go_s_druck: return true;
    case e_go_s_code2: return gib_ovmisc_kundenversion() == 24;
    default: return false;
    }
}

// The record class of a column: 1 network, 2 fault, 3 damage, 4 supply
// stage, 5 odorisation; 0 none. Above 820 the computed columns, or the
// text column of the code column id - 820.
int satzklasse(int id)
{
    int n = id;
    if (id > 820) {
        if (ist_codespalte(id - 820)) {
            n = id - 820;
        } else {
            if (id <= 829) return 1;
            if ((id >= 869 && id <= 883) || id == 890 || id == 891 || (id >= 909 && id <= 917) ||
                (id >= 919 && id <= 928))
                return 2;
            if (id == 888 || id == 889 || id == 918) return 4;
            return 0;
        }
    }
    if (n == 10 || (n >= 20 && n < 100)) return 1;
    if (n == 11 || (n >= 100 && n < 300)) return 2;
    if (n == 12 || (n >= 300 && n < 340)) return 3;
    if (n == 13 || (n >= 340 && n < 390)) return 4;
    if (n == 15 || (n >= 702 && n < 820)) return 5;
    return 0;
}

FGasAutoAuswertung& auto_auswertung()
{
    static FGasAutoAuswertung ausfuehrung;
    return ausfuehrung;
}

}  // namespace

CGasAWInterface::~CGasAWInterface() = default;

CQString CGasAWInterface::gib_auswertungsname(int typ)
{
    const SAuswertung* a = finde_auswertung(typ);
    return a ? CQString(tr_(a->name)) : CQString("?aw?");
}

CQString CGasAWInterface::gib_typname(int typ)
{
    const SAuswertung* a = finde_auswertung(typ);
    return a && a->typ ? CQString(a->typ) : CQString("?aw?");
}

bool CGasAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                     bool mit_fenster, const bool& mit_einstellungen,
                                                     const bool& berechnen, const int& modus)
{
    const FGasAutoAuswertung& ausfuehrung = auto_auswertung();
    if (!ausfuehrung) return false;
    return ausfuehrung(konfiguration, jahr, name, mit_fenster, mit_einstellungen, berechnen, modus);
}

bool CGasAWInterface::starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                                        const bool& erstes, const bool& zweites, const int& modus)
{
    // Only a number with a maker reaches an evaluation that takes it over.
    if (!konfiguration || !auto_auswertung() || !gib_gas_auswertung_fabrik(konfiguration->gib_nummer())) {
        delete konfiguration;
        return false;
    }
    return starte_gespeicherte_auswertung(konfiguration, jahr, evu, zeigen, erstes, zweites, modus);
}

bool CGasAWInterface::ist_kennziffer(int nummer) { return ist_codespalte(nummer); }

CQString CGasAWInterface::gib_spannungsname(int code) { return CGasmisc::gib_druckstufe_text(code); }

CQString CGasAWInterface::gib_klassenname(int nummer)
{
    switch (satzklasse(nummer)) {
    case 1: return CQString(tr_("Netz"));
    case 2: return CQString(tr_("Störung"));
    case 3: return CQString(tr_("Schäden"));
    case 4: return CQString(tr_("VU"));
    case 5: return CQString(tr_("Odorierung"));
    default: return CQString("?klasse");
    }
}

int CGasAWInterface::gib_code_alle_spannungen() { return 99; }

int CGasAWInterface::gib_spg_vorgabe() { return 99; }

void registriere_gas_auto_auswertung(FGasAutoAuswertung ausfuehrung) { auto_auswertung() = std::move(ausfuehrung); }

const FGasAutoAuswertung& gib_gas_auto_auswertung() { return auto_auswertung(); }

CGasAWInterface* gib_gas_aw_interface()
{
    static CGasAWInterface* schnittstelle = new CGasAWInterface;
    return schnittstelle;
}

void aktiviere_gas_awinterface() { setze_aw_interface(gib_gas_aw_interface()); }
