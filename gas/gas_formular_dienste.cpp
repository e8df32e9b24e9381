/*
 * Connects the gas module frame with the subsystems that supply its forms, dialogs, data dock and
 * commands. Start-up code stores a callable through a registriere function, and the frame later
 * fetches it or runs it through a wrapper. Single callables are stored by wrapper type, the menu
 * commands in an array indexed by EGasBefehl. Getters hand out the possibly empty callable, so
 * their callers must test it first, whereas the wrappers for the message list, status text and
 * evaluation interface do that test themselves.
 */
#include "gas/gas_formular_dienste.h"

#include "sektor/sektor_ablage.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

namespace {

// The type argument alone selects the slot in sektor_ablage, so each callable needs its own
// struct. SStoerungFormular and SKurzmeldungFormular hold the same function type, as do
// SMeldungsliste and SAuswertungsschnittstelle; keyed by the function type, those pairs would
// collide.
struct SNetzFormular { FGasNetzFormular f; };
struct SOdorierungFormular { FGasOdorierungFormular f; };
struct SStoerungFormular { FGasStoerungFormular f; };
struct SKurzmeldungFormular { FGasStoerungFormular f; };
struct SNeueStoerung { FGasNeueStoerungDialog f; };
struct SDatenDock { FGasDatenDock f; };
struct SMeldungsliste { std::function<void()> f; };
struct SMeldungsstatus { std::function<QString()> f; };
struct SAuswertungsschnittstelle { std::function<void()> f; };

std::array<FGasBefehl, static_cast<size_t>(EGasBefehl::anzahl)>& befehle()
{
    static std::array<FGasBefehl, static_cast<size_t>(EGasBefehl::anzahl)> liste;
    return liste;
}

}  // namespace

QString gib_text_nicht_verfuegbar() { return gib_sektor_text_nicht_verfuegbar("CUX_Gas"); }

void melde_nicht_verfuegbar(const QString& titel) { melde_sektor_nicht_verfuegbar(titel, "CUX_Gas"); }

// This is a cast across to a second base class, since CGasFormular does not derive from QWidget. A
// static_cast would not compile here, and a null widget gives null.
CGasFormular* als_gasformular(QWidget* widget) { return dynamic_cast<CGasFormular*>(widget); }

void registriere_gas_netzformular(FGasNetzFormular fabrik) { sektor_ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_gas_odorierungformular(FGasOdorierungFormular fabrik)
{
    sektor_ablage<SOdorierungFormular>().f = std::move(fabrik);
}
void registriere_gas_stoerungformular(FGasStoerungFormular fabrik) { sektor_ablage<SStoerungFormular>().f = std::move(fabrik); }
void registriere_gas_kurzmeldungformular(FGasStoerungFormular fabrik)
{
    sektor_ablage<SKurzmeldungFormular>().f = std::move(fabrik);
}
const FGasNetzFormular& gib_gas_netzformular() { return sektor_ablage<SNetzFormular>().f; }
const FGasOdorierungFormular& gib_gas_odorierungformular() { return sektor_ablage<SOdorierungFormular>().f; }
const FGasStoerungFormular& gib_gas_stoerungformular() { return sektor_ablage<SStoerungFormular>().f; }
const FGasStoerungFormular& gib_gas_kurzmeldungformular() { return sektor_ablage<SKurzmeldungFormular>().f; }

void registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog dialog) { sektor_ablage<SNeueStoerung>().f = std::move(dialog); }
const FGasNeueStoerungDialog& gib_gas_neue_stoerung_dialog() { return sektor_ablage<SNeueStoerung>().f; }

void registriere_gas_datendock(FGasDatenDock fabrik) { sektor_ablage<SDatenDock>().f = std::move(fabrik); }
const FGasDatenDock& gib_gas_datendock_fabrik() { return sektor_ablage<SDatenDock>().f; }

// A value outside the twelve commands is ignored. Converting to size_t first turns a negative
// value into a huge one, so the single comparison covers both ends.
void registriere_gas_befehl(EGasBefehl befehl, FGasBefehl ausfuehrung)
{
    const auto i = static_cast<size_t>(befehl);
    if (i < befehle().size()) befehle()[i] = std::move(ausfuehrung);
}

// Commands outside the range get the static empty callable, which the caller sees just like an
// unregistered command.
const FGasBefehl& gib_gas_befehl(EGasBefehl befehl)
{
    static const FGasBefehl leer;
    const auto i = static_cast<size_t>(befehl);
    return i < befehle().size() ? befehle()[i] : leer;
}

void registriere_gas_meldungsliste_aktualisierung(std::function<void()> aktualisierung)
{
    sektor_ablage<SMeldungsliste>().f = std::move(aktualisierung);
}

void registriere_gas_meldungsstatus_text(std::function<QString()> text) { sektor_ablage<SMeldungsstatus>().f = std::move(text); }

// Calling an empty std::function throws std::bad_function_call, so the test makes a missing
// registration a quiet no-op.
void aktualisiere_gas_meldungsliste()
{
    if (sektor_ablage<SMeldungsliste>().f) sektor_ablage<SMeldungsliste>().f();
}

// Without a registered source the text is empty, so the caller needs no check of its own.
QString gib_gas_meldungsstatus_text()
{
    return sektor_ablage<SMeldungsstatus>().f ? sektor_ablage<SMeldungsstatus>().f() : QString();
}

void registriere_gas_auswertungsschnittstelle(std::function<void()> aktivierung)
{
    sektor_ablage<SAuswertungsschnittstelle>().f = std::move(aktivierung);
}

bool ist_gas_auswertungsschnittstelle_registriert() { return static_cast<bool>(sektor_ablage<SAuswertungsschnittstelle>().f); }

// Does nothing when no activation is registered; callers that need to know ask
// ist_gas_auswertungsschnittstelle_registriert() first.
void aktiviere_gas_auswertungsschnittstelle()
{
    if (sektor_ablage<SAuswertungsschnittstelle>().f) sektor_ablage<SAuswertungsschnittstelle>().f();
}
