/*
 * Answers the general evaluation interface for gas. Names and texts come from CGasmisc, while
 * starting an evaluation goes through a function that is registered at run time and kept in one
 * shared place. Until that function is registered, both start methods return false.
 */
#include "gas/evaluations/cgasawinterface.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/gui/covmisc.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

namespace {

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
    // This column counts as a code column for customer version 24 alone.
    case e_go_s_code2: return gib_ovmisc_kundenversion() == 24;
    default: return false;
    }
}

// A local static is created on first use, so registration works even during the start-up of other
// static objects. It is empty until then.
FGasAutoAuswertung& auto_auswertung()
{
    static FGasAutoAuswertung ausfuehrung;
    return ausfuehrung;
}

}  // namespace

CGasAWInterface::~CGasAWInterface() = default;

CQString CGasAWInterface::gib_auswertungsname(int typ) { return CGasmisc::gib_auswertungsname(typ); }

CQString CGasAWInterface::gib_typname(int typ)
{
    // Negative numbers are caught here because the cast below would turn -1 into the largest
    // unsigned value.
    if (typ < 0) return CQString("?aw?");
    return CGasmisc::gib_auswertungs_id(static_cast<unsigned>(typ));
}

bool CGasAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                     bool mit_fenster, const bool& mit_einstellungen,
                                                     const bool& berechnen, const int& modus)
{
    const FGasAutoAuswertung& ausfuehrung = auto_auswertung();
    // Here the definition is left untouched and stays with the caller, unlike a refusal in
    // starte_auswertung.
    if (!ausfuehrung) return false;
    return ausfuehrung(konfiguration, jahr, name, mit_fenster, mit_einstellungen, berechnen, modus);
}

// Takes over the definition: when it refuses, it deletes it, so the caller must not use the
// pointer afterwards.
bool CGasAWInterface::starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                                        const bool& erstes, const bool& zweites, const int& modus)
{
    // Only a number with a maker reaches an evaluation that takes it over.
    if (!konfiguration || !auto_auswertung() || !gib_gas_auswertung_fabrik(konfiguration->gib_nummer())) {
        // Also reached with a null pointer, for which delete does nothing.
        delete konfiguration;
        return false;
    }
    return starte_gespeicherte_auswertung(konfiguration, jahr, evu, zeigen, erstes, zweites, modus);
}

bool CGasAWInterface::ist_kennziffer(int nummer) { return ist_codespalte(nummer); }

// Where the interface asks for a voltage, gas answers with the pressure stage.
CQString CGasAWInterface::gib_spannungsname(int code) { return CGasmisc::gib_text_druckstufe(code); }

CQString CGasAWInterface::gib_klassenname(int nummer) { return CGasmisc::gib_text_spaltenklasse(nummer); }

int CGasAWInterface::gib_code_alle_spannungen() { return 99; }

// The same value as gib_code_alle_spannungen; change both together if the preset is to keep
// matching that code.
int CGasAWInterface::gib_spg_vorgabe() { return 99; }

// A later registration replaces the earlier one, and an empty function switches starting off
// again.
void registriere_gas_auto_auswertung(FGasAutoAuswertung ausfuehrung) { auto_auswertung() = std::move(ausfuehrung); }

const FGasAutoAuswertung& gib_gas_auto_auswertung() { return auto_auswertung(); }

// The one instance is created on the first call and not deleted here, so the pointer handed out
// below stays valid until the program ends.
CGasAWInterface* gib_gas_aw_interface()
{
    static CGasAWInterface* schnittstelle = new CGasAWInterface;
    return schnittstelle;
}

void aktiviere_gas_awinterface() { setze_aw_interface(gib_gas_aw_interface()); }
