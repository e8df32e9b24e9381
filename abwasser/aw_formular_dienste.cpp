#include "abwasser/aw_formular_dienste.h"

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

QString gib_aw_text_nicht_verfuegbar()
{
    return QCoreApplication::translate("CUX_AW", "Diese Funktion ist in dieser Installation noch nicht verfügbar.");
}

void melde_aw_nicht_verfuegbar(const QString& titel)
{
    CQMessageBox::information(gib_hauptwidget(), CQString(titel), CQString(gib_aw_text_nicht_verfuegbar()));
}

CAWFormular* als_awformular(QWidget* widget) { return dynamic_cast<CAWFormular*>(widget); }

void registriere_aw_netzformular(FAWNetzFormular fabrik) { ablage<SNetzFormular>().f = std::move(fabrik); }
void registriere_aw_stoerungformular(FAWStoerungFormular fabrik) { ablage<SStoerungFormular>().f = std::move(fabrik); }
const FAWNetzFormular& gib_aw_netzformular() { return ablage<SNetzFormular>().f; }
const FAWStoerungFormular& gib_aw_stoerungformular() { return ablage<SStoerungFormular>().f; }

void registriere_aw_datendock(FAWDatenDock fabrik) { ablage<SDatenDock>().f = std::move(fabrik); }
const FAWDatenDock& gib_aw_datendock_fabrik() { return ablage<SDatenDock>().f; }

void registriere_aw_neues_netz_dialog(FAWNeuesNetzDialog dialog) { ablage<SNeuesNetz>().f = std::move(dialog); }
const FAWNeuesNetzDialog& gib_aw_neues_netz_dialog() { return ablage<SNeuesNetz>().f; }
void registriere_aw_neue_stoerung_dialog(FAWNeueStoerungDialog dialog) { ablage<SNeueStoerung>().f = std::move(dialog); }
const FAWNeueStoerungDialog& gib_aw_neue_stoerung_dialog() { return ablage<SNeueStoerung>().f; }

void registriere_aw_stoerungsfilter(FAWFilterDialog dialog) { ablage<SStoerungsfilter>().f = std::move(dialog); }
void registriere_aw_netzfilter(FAWFilterDialog dialog) { ablage<SNetzfilter>().f = std::move(dialog); }
const FAWFilterDialog& gib_aw_stoerungsfilter() { return ablage<SStoerungsfilter>().f; }
const FAWFilterDialog& gib_aw_netzfilter() { return ablage<SNetzfilter>().f; }

void registriere_aw_auswertungsstart(FAWAuswertungen start) { ablage<SAuswertungen>().f = std::move(start); }
const FAWAuswertungen& gib_aw_auswertungsstart() { return ablage<SAuswertungen>().f; }
void registriere_aw_standard_stoeliste(FAWStandardStoeliste text) { ablage<SStandardStoeliste>().f = std::move(text); }
const FAWStandardStoeliste& gib_aw_standard_stoeliste() { return ablage<SStandardStoeliste>().f; }
void registriere_aw_autoauswertwiz(FAWAutoAuswertWiz fabrik) { ablage<SAutoAuswertWiz>().f = std::move(fabrik); }
const FAWAutoAuswertWiz& gib_aw_autoauswertwiz() { return ablage<SAutoAuswertWiz>().f; }
void registriere_aw_wiz(FAWWiz fabrik) { ablage<SWiz>().f = std::move(fabrik); }
const FAWWiz& gib_aw_wiz() { return ablage<SWiz>().f; }

void registriere_aw_interface_aktivierung(std::function<void()> aktivierung)
{
    ablage<SInterface>().f = std::move(aktivierung);
}
bool ist_aw_interface_aktivierung_registriert() { return static_cast<bool>(ablage<SInterface>().f); }
void aktiviere_aw_interface()
{
    if (ablage<SInterface>().f) ablage<SInterface>().f();
}

void registriere_aw_netzbericht(FAWNetzBericht bericht) { ablage<SNetzBericht>().f = std::move(bericht); }
void registriere_aw_stoerungsbericht(FAWStoerungsBericht bericht) { ablage<SStoerungsBericht>().f = std::move(bericht); }
const FAWNetzBericht& gib_aw_netzbericht() { return ablage<SNetzBericht>().f; }
const FAWStoerungsBericht& gib_aw_stoerungsbericht() { return ablage<SStoerungsBericht>().f; }
