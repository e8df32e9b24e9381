#include "fernwaerme/fw_formular_dienste.h"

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

QString gib_fw_text_nicht_verfuegbar()
{
    return QCoreApplication::translate("CUX_FW", "Diese Funktion ist in dieser Installation noch nicht verfügbar.");
}

void melde_fw_nicht_verfuegbar(const QString& titel)
{
    CQMessageBox::information(gib_hauptwidget(), CQString(titel), CQString(gib_fw_text_nicht_verfuegbar()));
}

CFWFormular* als_fwformular(QWidget* widget) { return dynamic_cast<CFWFormular*>(widget); }

void registriere_fw_netzformular(FFWNetzFormular fabrik) { ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_fw_stoerungformular(FFWStoerungFormular fabrik) { ablage<SStoerungFormular>().f = std::move(fabrik); }
const FFWNetzFormular& gib_fw_netzformular() { return ablage<SNetzFormular>().f; }
const FFWStoerungFormular& gib_fw_stoerungformular() { return ablage<SStoerungFormular>().f; }

void registriere_fw_datendock(FFWDatenDock fabrik) { ablage<SDatenDock>().f = std::move(fabrik); }
const FFWDatenDock& gib_fw_datendock_fabrik() { return ablage<SDatenDock>().f; }

void registriere_fw_neues_netz_dialog(FFWNeuesNetzDialog dialog) { ablage<SNeuesNetz>().f = std::move(dialog); }
const FFWNeuesNetzDialog& gib_fw_neues_netz_dialog() { return ablage<SNeuesNetz>().f; }
void registriere_fw_neue_stoerung_dialog(FFWNeueStoerungDialog dialog) { ablage<SNeueStoerung>().f = std::move(dialog); }
const FFWNeueStoerungDialog& gib_fw_neue_stoerung_dialog() { return ablage<SNeueStoerung>().f; }

void registriere_fw_stoerungsfilter(FFWFilterDialog dialog) { ablage<SStoerungsfilter>().f = std::move(dialog); }
void registriere_fw_netzfilter(FFWFilterDialog dialog) { ablage<SNetzfilter>().f = std::move(dialog); }
const FFWFilterDialog& gib_fw_stoerungsfilter() { return ablage<SStoerungsfilter>().f; }
const FFWFilterDialog& gib_fw_netzfilter() { return ablage<SNetzfilter>().f; }

void registriere_fw_auswertungsstart(FFWAuswertungen start) { ablage<SAuswertungen>().f = std::move(start); }
const FFWAuswertungen& gib_fw_auswertungsstart() { return ablage<SAuswertungen>().f; }
void registriere_fw_standard_stoeliste(FFWStandardStoeliste text) { ablage<SStandardStoeliste>().f = std::move(text); }
const FFWStandardStoeliste& gib_fw_standard_stoeliste() { return ablage<SStandardStoeliste>().f; }
void registriere_fw_autoauswertwiz(FFWAutoAuswertWiz fabrik) { ablage<SAutoAuswertWiz>().f = std::move(fabrik); }
const FFWAutoAuswertWiz& gib_fw_autoauswertwiz() { return ablage<SAutoAuswertWiz>().f; }
void registriere_fw_wiz(FFWWiz fabrik) { ablage<SWiz>().f = std::move(fabrik); }
const FFWWiz& gib_fw_wiz() { return ablage<SWiz>().f; }

void registriere_fw_auswertungsinterface(std::function<void()> aktivierung)
{
    ablage<SInterface>().f = std::move(aktivierung);
}
bool ist_fw_interface_aktivierung_registriert() { return static_cast<bool>(ablage<SInterface>().f); }
void aktiviere_fw_interface()
{
    if (ablage<SInterface>().f) ablage<SInterface>().f();
}

void registriere_fw_netzbericht(FFWNetzBericht bericht) { ablage<SNetzBericht>().f = std::move(bericht); }
void registriere_fw_stoerungsbericht(FFWStoerungsBericht bericht) { ablage<SStoerungsBericht>().f = std::move(bericht); }
const FFWNetzBericht& gib_fw_netzbericht() { return ablage<SNetzBericht>().f; }
const FFWStoerungsBericht& gib_fw_stoerungsbericht() { return ablage<SStoerungsBericht>().f; }
