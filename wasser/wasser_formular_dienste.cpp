/*
 * Keeps the factories and dialog starters through which the water module reaches its forms, dock,
 * filters, wizards and reports without including their classes. A registration function moves its
 * argument into a slot, and the matching getter returns a reference to that slot; registering
 * again replaces the former entry. Registration therefore has to come before the first use.
 */
#include "wasser/wasser_formular_dienste.h"

#include "sektor/sektor_ablage.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// The wrapper types serve as keys for sektor_ablage. The filters for faults and networks hold the
// same function type and would share one slot without their own structs. Being in an unnamed
// namespace, the types cannot be named from other source files, so access goes through the
// functions below.
struct SNetzFormular { FWasserNetzFormular f; };
struct SStoerungFormular { FWasserStoerungFormular f; };
struct SDatenDock { FWasserDatenDock f; };
struct SNeuesNetz { FWasserNeuesNetzDialog f; };
struct SNeueStoerung { FWasserNeueStoerungDialog f; };
struct SStoerungsfilter { FWasserFilterDialog f; };
struct SNetzfilter { FWasserFilterDialog f; };
struct SWiz { FWasserWiz f; };
struct SAuswertungen { FWasserAuswertungen f; };
struct SAutoAuswertWiz { FWasserAutoAuswertWiz f; };
struct SInterface { std::function<void()> f; };
struct SDVGWDialog { FWasserDVGWDialog f; };

}  // namespace

// The shared text function gets "CUX_Wasser" as its argument, the same one that the message
// function below passes.
QString gib_wasser_text_nicht_verfuegbar() { return gib_sektor_text_nicht_verfuegbar("CUX_Wasser"); }

void melde_wasser_nicht_verfuegbar(const QString& titel) { melde_sektor_nicht_verfuegbar(titel, "CUX_Wasser"); }

// Gives null for a null widget and for one that is not a CWasserFormular, so the result must be
// tested before use.
CWasserFormular* als_wasserformular(QWidget* widget) { return dynamic_cast<CWasserFormular*>(widget); }

void registriere_wasser_netzformular(FWasserNetzFormular fabrik) { sektor_ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_wasser_stoerungformular(FWasserStoerungFormular fabrik)
{
    sektor_ablage<SStoerungFormular>().f = std::move(fabrik);
}
// The reference points at the slot itself, not at a copy: a later registration shows through a
// reference that was kept.
const FWasserNetzFormular& gib_wasser_netzformular() { return sektor_ablage<SNetzFormular>().f; }
const FWasserStoerungFormular& gib_wasser_stoerungformular() { return sektor_ablage<SStoerungFormular>().f; }

void registriere_wasser_datendock(FWasserDatenDock fabrik) { sektor_ablage<SDatenDock>().f = std::move(fabrik); }
const FWasserDatenDock& gib_wasser_datendock_fabrik() { return sektor_ablage<SDatenDock>().f; }

void registriere_wasser_neues_netz_dialog(FWasserNeuesNetzDialog dialog) { sektor_ablage<SNeuesNetz>().f = std::move(dialog); }
const FWasserNeuesNetzDialog& gib_wasser_neues_netz_dialog() { return sektor_ablage<SNeuesNetz>().f; }
void registriere_wasser_neue_stoerung_dialog(FWasserNeueStoerungDialog dialog)
{
    sektor_ablage<SNeueStoerung>().f = std::move(dialog);
}
const FWasserNeueStoerungDialog& gib_wasser_neue_stoerung_dialog() { return sektor_ablage<SNeueStoerung>().f; }

// Both filters take the same function type, so the compiler does not notice when they are swapped;
// the struct named here alone keeps them apart.
void registriere_wasser_stoerungsfilter(FWasserFilterDialog dialog) { sektor_ablage<SStoerungsfilter>().f = std::move(dialog); }
void registriere_wasser_netzfilter(FWasserFilterDialog dialog) { sektor_ablage<SNetzfilter>().f = std::move(dialog); }
const FWasserFilterDialog& gib_wasser_stoerungsfilter() { return sektor_ablage<SStoerungsfilter>().f; }
const FWasserFilterDialog& gib_wasser_netzfilter() { return sektor_ablage<SNetzfilter>().f; }

void registriere_wasser_wiz(FWasserWiz fabrik) { sektor_ablage<SWiz>().f = std::move(fabrik); }
const FWasserWiz& gib_wasser_wiz() { return sektor_ablage<SWiz>().f; }

void registriere_wasser_auswertungsstart(FWasserAuswertungen start) { sektor_ablage<SAuswertungen>().f = std::move(start); }
const FWasserAuswertungen& gib_wasser_auswertungsstart() { return sektor_ablage<SAuswertungen>().f; }
void registriere_wasser_autoauswertwiz(FWasserAutoAuswertWiz fabrik) { sektor_ablage<SAutoAuswertWiz>().f = std::move(fabrik); }
const FWasserAutoAuswertWiz& gib_wasser_autoauswertwiz() { return sektor_ablage<SAutoAuswertWiz>().f; }

// Registering an empty function clears the slot, after which the query below answers false again.
void registriere_wasser_auswertungsinterface(std::function<void()> aktivierung)
{
    sektor_ablage<SInterface>().f = std::move(aktivierung);
}
// The cast is required because the conversion of std::function to bool is explicit.
bool ist_wasser_interface_aktivierung_registriert() { return static_cast<bool>(sektor_ablage<SInterface>().f); }
void aktiviere_wasser_interface()
{
    // Calling an empty std::function throws std::bad_function_call; with the test, activation
    // without a registration does nothing.
    if (sektor_ablage<SInterface>().f) sektor_ablage<SInterface>().f();
}

void registriere_wasser_dvgw_dialog(FWasserDVGWDialog dialog) { sektor_ablage<SDVGWDialog>().f = std::move(dialog); }
const FWasserDVGWDialog& gib_wasser_dvgw_dialog() { return sektor_ablage<SDVGWDialog>().f; }
