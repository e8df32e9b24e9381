/*
 * Holds the functions that higher sewage libraries register and hands them to the module, which
 * thus needs no link to those libraries. Each slot is one wrapper struct stored through
 * sektor_ablage, written by a registriere_ function and read back by its gib_ counterpart. A slot
 * is empty until its library has registered, so callers test the function before they call it and
 * otherwise use melde_aw_nicht_verfuegbar.
 */
#include "abwasser/aw_formular_dienste.h"

#include "sektor/sektor_ablage.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// One struct per slot, because sektor_ablage selects the storage by type. SStoerungsfilter and
// SNetzfilter hold the same function type; without separate structs the second registration would
// overwrite the first.
struct SNetzFormular { FAWNetzFormular f; };
struct SStoerungFormular { FAWStoerungFormular f; };
struct SDatenDock { FAWDatenDock f; };
struct SNeuesNetz { FAWNeuesNetzDialog f; };
struct SNeueStoerung { FAWNeueStoerungDialog f; };
struct SStoerungsfilter { FAWFilterDialog f; };
struct SNetzfilter { FAWFilterDialog f; };
struct SAuswertungen { FAWAuswertungen f; };
struct SStandardStoeliste { FAWStandardStoeliste f; };
struct SAutoAuswertWiz { FAWAutoAuswertWiz f; };
struct SWiz { FAWWiz f; };
struct SInterface { std::function<void()> f; };
struct SNetzBericht { FAWNetzBericht f; };
struct SStoerungsBericht { FAWStoerungsBericht f; };

}  // namespace

// "CUX_AW" names the sewage sector to the shared sector functions; the message below must use the
// same key.
QString gib_aw_text_nicht_verfuegbar() { return gib_sektor_text_nicht_verfuegbar("CUX_AW"); }

void melde_aw_nicht_verfuegbar(const QString& titel) { melde_sektor_nicht_verfuegbar(titel, "CUX_AW"); }

// A cross-cast between unrelated bases: it works because QWidget is polymorphic and the forms
// derive from both classes. A null widget gives null as well.
CAWFormular* als_awformular(QWidget* widget) { return dynamic_cast<CAWFormular*>(widget); }

// Assigning replaces whatever was registered before, so the last registration counts; this holds
// for every slot below.
void registriere_aw_netzformular(FAWNetzFormular fabrik) { sektor_ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_aw_stoerungformular(FAWStoerungFormular fabrik) { sektor_ablage<SStoerungFormular>().f = std::move(fabrik); }
// Returns a reference to the slot itself, so a later registration shows through it. Calling an
// empty std::function throws std::bad_function_call, hence the test before use.
const FAWNetzFormular& gib_aw_netzformular() { return sektor_ablage<SNetzFormular>().f; }
const FAWStoerungFormular& gib_aw_stoerungformular() { return sektor_ablage<SStoerungFormular>().f; }

void registriere_aw_datendock(FAWDatenDock fabrik) { sektor_ablage<SDatenDock>().f = std::move(fabrik); }
const FAWDatenDock& gib_aw_datendock_fabrik() { return sektor_ablage<SDatenDock>().f; }

void registriere_aw_neues_netz_dialog(FAWNeuesNetzDialog dialog) { sektor_ablage<SNeuesNetz>().f = std::move(dialog); }
const FAWNeuesNetzDialog& gib_aw_neues_netz_dialog() { return sektor_ablage<SNeuesNetz>().f; }
void registriere_aw_neue_stoerung_dialog(FAWNeueStoerungDialog dialog) { sektor_ablage<SNeueStoerung>().f = std::move(dialog); }
const FAWNeueStoerungDialog& gib_aw_neue_stoerung_dialog() { return sektor_ablage<SNeueStoerung>().f; }

// The fault and network filters share the type FAWFilterDialog, so the compiler cannot notice if
// the two registrations are mixed up.
void registriere_aw_stoerungsfilter(FAWFilterDialog dialog) { sektor_ablage<SStoerungsfilter>().f = std::move(dialog); }
void registriere_aw_netzfilter(FAWFilterDialog dialog) { sektor_ablage<SNetzfilter>().f = std::move(dialog); }
const FAWFilterDialog& gib_aw_stoerungsfilter() { return sektor_ablage<SStoerungsfilter>().f; }
const FAWFilterDialog& gib_aw_netzfilter() { return sektor_ablage<SNetzfilter>().f; }

void registriere_aw_auswertungsstart(FAWAuswertungen start) { sektor_ablage<SAuswertungen>().f = std::move(start); }
const FAWAuswertungen& gib_aw_auswertungsstart() { return sektor_ablage<SAuswertungen>().f; }
void registriere_aw_standard_stoeliste(FAWStandardStoeliste text) { sektor_ablage<SStandardStoeliste>().f = std::move(text); }
const FAWStandardStoeliste& gib_aw_standard_stoeliste() { return sektor_ablage<SStandardStoeliste>().f; }
void registriere_aw_autoauswertwiz(FAWAutoAuswertWiz fabrik) { sektor_ablage<SAutoAuswertWiz>().f = std::move(fabrik); }
const FAWAutoAuswertWiz& gib_aw_autoauswertwiz() { return sektor_ablage<SAutoAuswertWiz>().f; }
void registriere_aw_wiz(FAWWiz fabrik) { sektor_ablage<SWiz>().f = std::move(fabrik); }
const FAWWiz& gib_aw_wiz() { return sektor_ablage<SWiz>().f; }

void registriere_aw_interface_aktivierung(std::function<void()> aktivierung)
{
    sektor_ablage<SInterface>().f = std::move(aktivierung);
}
bool ist_aw_interface_aktivierung_registriert() { return static_cast<bool>(sektor_ablage<SInterface>().f); }
void aktiviere_aw_interface()
{
    // Tested here, unlike the gib_ functions which leave that to the caller, so activating the
    // sector without a registered interface does nothing instead of throwing.
    if (sektor_ablage<SInterface>().f) sektor_ablage<SInterface>().f();
}

void registriere_aw_netzbericht(FAWNetzBericht bericht) { sektor_ablage<SNetzBericht>().f = std::move(bericht); }
void registriere_aw_stoerungsbericht(FAWStoerungsBericht bericht) { sektor_ablage<SStoerungsBericht>().f = std::move(bericht); }
const FAWNetzBericht& gib_aw_netzbericht() { return sektor_ablage<SNetzBericht>().f; }
const FAWStoerungsBericht& gib_aw_stoerungsbericht() { return sektor_ablage<SStoerungsBericht>().f; }
