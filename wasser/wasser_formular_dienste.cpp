#include "wasser/wasser_formular_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// One store per hook kind, made on first use.
template <typename F>
F& ablage()
{
    static F f;
    return f;
}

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

QString gib_wasser_text_nicht_verfuegbar()
{
    return QCoreApplication::translate("CUX_Wasser", "Diese Funktion ist in dieser Installation noch nicht verfügbar.");
}

void melde_wasser_nicht_verfuegbar(const QString& titel)
{
    CQMessageBox::information(gib_hauptwidget(), CQString(titel), CQString(gib_wasser_text_nicht_verfuegbar()));
}

CWasserFormular* als_wasserformular(QWidget* widget) { return dynamic_cast<CWasserFormular*>(widget); }

void registriere_wasser_netzformular(FWasserNetzFormular fabrik) { ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_wasser_stoerungformular(FWasserStoerungFormular fabrik)
{
    ablage<SStoerungFormular>().f = std::move(fabrik);
}
const FWasserNetzFormular& gib_wasser_netzformular() { return ablage<SNetzFormular>().f; }
const FWasserStoerungFormular& gib_wasser_stoerungformular() { return ablage<SStoerungFormular>().f; }

void registriere_wasser_datendock(FWasserDatenDock fabrik) { ablage<SDatenDock>().f = std::move(fabrik); }
const FWasserDatenDock& gib_wasser_datendock_fabrik() { return ablage<SDatenDock>().f; }

void registriere_wasser_neues_netz_dialog(FWasserNeuesNetzDialog dialog) { ablage<SNeuesNetz>().f = std::move(dialog); }
const FWasserNeuesNetzDialog& gib_wasser_neues_netz_dialog() { return ablage<SNeuesNetz>().f; }
void registriere_wasser_neue_stoerung_dialog(FWasserNeueStoerungDialog dialog)
{
    ablage<SNeueStoerung>().f = std::move(dialog);
}
const FWasserNeueStoerungDialog& gib_wasser_neue_stoerung_dialog() { return ablage<SNeueStoerung>().f; }

void registriere_wasser_stoerungsfilter(FWasserFilterDialog dialog) { ablage<SStoerungsfilter>().f = std::move(dialog); }
void registriere_wasser_netzfilter(FWasserFilterDialog dialog) { ablage<SNetzfilter>().f = std::move(dialog); }
const FWasserFilterDialog& gib_wasser_stoerungsfilter() { return ablage<SStoerungsfilter>().f; }
const FWasserFilterDialog& gib_wasser_netzfilter() { return ablage<SNetzfilter>().f; }

void registriere_wasser_wiz(FWasserWiz fabrik) { ablage<SWiz>().f = std::move(fabrik); }
const FWasserWiz& gib_wasser_wiz() { return ablage<SWiz>().f; }

void registriere_wasser_auswertungsstart(FWasserAuswertungen start) { ablage<SAuswertungen>().f = std::move(start); }
const FWasserAuswertungen& gib_wasser_auswertungsstart() { return ablage<SAuswertungen>().f; }
void registriere_wasser_autoauswertwiz(FWasserAutoAuswertWiz fabrik) { ablage<SAutoAuswertWiz>().f = std::move(fabrik); }
const FWasserAutoAuswertWiz& gib_wasser_autoauswertwiz() { return ablage<SAutoAuswertWiz>().f; }

void registriere_wasser_auswertungsinterface(std::function<void()> aktivierung)
{
    ablage<SInterface>().f = std::move(aktivierung);
}
bool ist_wasser_interface_aktivierung_registriert() { return static_cast<bool>(ablage<SInterface>().f); }
void aktiviere_wasser_interface()
{
    if (ablage<SInterface>().f) ablage<SInterface>().f();
}

void registriere_wasser_dvgw_dialog(FWasserDVGWDialog dialog) { ablage<SDVGWDialog>().f = std::move(dialog); }
const FWasserDVGWDialog& gib_wasser_dvgw_dialog() { return ablage<SDVGWDialog>().f; }
