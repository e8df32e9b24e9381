/*
 * Holds the callbacks through which the higher libraries supply forms, dialogs, evaluations and
 * reports to the district-heating module. Each callback sits in a wrapper struct of its own, and
 * sektor_ablage, instantiated with that struct type, gives access to its slot. A register function
 * moves a callback in, replacing an earlier one, and the matching getter returns a reference into
 * the same slot. Before registration a getter yields an empty std::function, so callers test it
 * before they call it.
 */
#include "fernwaerme/fw_formular_dienste.h"

#include "sektor/sektor_ablage.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// The struct type is the key of a slot, hence one struct for each callback. SStoerungsfilter and
// SNetzfilter both wrap an FFWFilterDialog; keyed by the function type alone they would share one
// slot, and the later registration would replace the earlier.
struct SNetzFormular { FFWNetzFormular f; };
struct SStoerungFormular { FFWStoerungFormular f; };
struct SDatenDock { FFWDatenDock f; };
struct SNeuesNetz { FFWNeuesNetzDialog f; };
struct SNeueStoerung { FFWNeueStoerungDialog f; };
struct SStoerungsfilter { FFWFilterDialog f; };
struct SNetzfilter { FFWFilterDialog f; };
struct SAuswertungen { FFWAuswertungen f; };
struct SStandardStoeliste { FFWStandardStoeliste f; };
struct SAutoAuswertWiz { FFWAutoAuswertWiz f; };
struct SWiz { FFWWiz f; };
struct SInterface { std::function<void()> f; };
struct SNetzBericht { FFWNetzBericht f; };
struct SStoerungsBericht { FFWStoerungsBericht f; };

}  // namespace

QString gib_fw_text_nicht_verfuegbar() { return gib_sektor_text_nicht_verfuegbar("CUX_FW"); }

void melde_fw_nicht_verfuegbar(const QString& titel) { melde_sektor_nicht_verfuegbar(titel, "CUX_FW"); }

// A cross cast: QWidget and CFWFormular are unrelated, so it succeeds only for an object that
// inherits both. A null widget gives null as well, so callers need no test of their own.
CFWFormular* als_fwformular(QWidget* widget) { return dynamic_cast<CFWFormular*>(widget); }

void registriere_fw_netzformular(FFWNetzFormular fabrik) { sektor_ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_fw_stoerungformular(FFWStoerungFormular fabrik) { sektor_ablage<SStoerungFormular>().f = std::move(fabrik); }
const FFWNetzFormular& gib_fw_netzformular() { return sektor_ablage<SNetzFormular>().f; }
const FFWStoerungFormular& gib_fw_stoerungformular() { return sektor_ablage<SStoerungFormular>().f; }

void registriere_fw_datendock(FFWDatenDock fabrik) { sektor_ablage<SDatenDock>().f = std::move(fabrik); }
const FFWDatenDock& gib_fw_datendock_fabrik() { return sektor_ablage<SDatenDock>().f; }

void registriere_fw_neues_netz_dialog(FFWNeuesNetzDialog dialog) { sektor_ablage<SNeuesNetz>().f = std::move(dialog); }
const FFWNeuesNetzDialog& gib_fw_neues_netz_dialog() { return sektor_ablage<SNeuesNetz>().f; }
void registriere_fw_neue_stoerung_dialog(FFWNeueStoerungDialog dialog) { sektor_ablage<SNeueStoerung>().f = std::move(dialog); }
const FFWNeueStoerungDialog& gib_fw_neue_stoerung_dialog() { return sektor_ablage<SNeueStoerung>().f; }

void registriere_fw_stoerungsfilter(FFWFilterDialog dialog) { sektor_ablage<SStoerungsfilter>().f = std::move(dialog); }
void registriere_fw_netzfilter(FFWFilterDialog dialog) { sektor_ablage<SNetzfilter>().f = std::move(dialog); }
const FFWFilterDialog& gib_fw_stoerungsfilter() { return sektor_ablage<SStoerungsfilter>().f; }
const FFWFilterDialog& gib_fw_netzfilter() { return sektor_ablage<SNetzfilter>().f; }

void registriere_fw_auswertungsstart(FFWAuswertungen start) { sektor_ablage<SAuswertungen>().f = std::move(start); }
const FFWAuswertungen& gib_fw_auswertungsstart() { return sektor_ablage<SAuswertungen>().f; }
void registriere_fw_standard_stoeliste(FFWStandardStoeliste text) { sektor_ablage<SStandardStoeliste>().f = std::move(text); }
const FFWStandardStoeliste& gib_fw_standard_stoeliste() { return sektor_ablage<SStandardStoeliste>().f; }
void registriere_fw_autoauswertwiz(FFWAutoAuswertWiz fabrik) { sektor_ablage<SAutoAuswertWiz>().f = std::move(fabrik); }
const FFWAutoAuswertWiz& gib_fw_autoauswertwiz() { return sektor_ablage<SAutoAuswertWiz>().f; }
void registriere_fw_wiz(FFWWiz fabrik) { sektor_ablage<SWiz>().f = std::move(fabrik); }
const FFWWiz& gib_fw_wiz() { return sektor_ablage<SWiz>().f; }

void registriere_fw_auswertungsinterface(std::function<void()> aktivierung)
{
    sektor_ablage<SInterface>().f = std::move(aktivierung);
}
// Lets a caller tell a missing callback from one that has run, since aktiviere_fw_interface
// returns nothing in either case.
bool ist_fw_interface_aktivierung_registriert() { return static_cast<bool>(sektor_ablage<SInterface>().f); }
void aktiviere_fw_interface()
{
    // Calling an empty std::function throws std::bad_function_call; the test turns an activation
    // before registration into a no-op.
    if (sektor_ablage<SInterface>().f) sektor_ablage<SInterface>().f();
}

void registriere_fw_netzbericht(FFWNetzBericht bericht) { sektor_ablage<SNetzBericht>().f = std::move(bericht); }
void registriere_fw_stoerungsbericht(FFWStoerungsBericht bericht) { sektor_ablage<SStoerungsBericht>().f = std::move(bericht); }
const FFWNetzBericht& gib_fw_netzbericht() { return sektor_ablage<SNetzBericht>().f; }
const FFWStoerungsBericht& gib_fw_stoerungsbericht() { return sektor_ablage<SStoerungsBericht>().f; }
