/*
 * Connects the dialogs of this directory to the district-heating module by handing it functions
 * that create them, so the module can open them through its hooks.
 * registriere_fernwaerme_navigation() has to run before the hooks are used. The two new-record
 * functions run a modal dialog on the stack and copy its results out before it is destroyed,
 * whereas the dock and the filter windows are created on the heap and returned to the caller.
 */
#include "fernwaerme/navigation/fw_navigation_registrierung.h"

#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/navigation/cfwdockauswahl.h"
#include "fernwaerme/navigation/cfwnetzfilter.h"
#include "fernwaerme/navigation/cfwstoerungsfilter.h"
#include "fernwaerme/navigation/cneuefwstoerung.h"
#include "fernwaerme/navigation/cneuesfwnetz.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {

bool zeige_neues_netz(QWidget* eltern, CFWSchluessel& schluessel, CFWNetz* vorlage)
{
    CNeuesFWNetz dialog(eltern, nullptr, true);
    if (vorlage)
        dialog.setze_netz(vorlage);
    else
        dialog.settings(schluessel);
    // On cancel the function leaves before results(), so neither the caller's key nor the stored
    // entry year is changed by it.
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.results(&schluessel);
    return true;
}

SFWNeueStoerungErgebnis zeige_neue_stoerung(QWidget* eltern, CFWSchluessel& schluessel, CFWStoerung* vorlage)
{
    SFWNeueStoerungErgebnis ergebnis;
    CNeueFWStoerung dialog(eltern, nullptr, true);
    if (vorlage)
        dialog.setze_stoerung(vorlage, 1, schluessel);
    else
        dialog.settings(schluessel);
    // A cancelled dialog yields the result as it was default-constructed.
    if (dialog.exec() != QDialog::Accepted) return ergebnis;
    ergebnis.angenommen = true;
    // With a template the caller gets the key and the new number; without one it gets the finished
    // record, which ergebnis.stoerung takes over from the dialog.
    if (vorlage) {
        CQString nummer;
        dialog.results(&schluessel, nummer);
        ergebnis.nummer = nummer;
    } else {
        ergebnis.stoerung.reset(dialog.gib_stoerung());
    }
    return ergebnis;
}

template <typename T>
QWidget* zeige_filter(QMainWindow* hauptfenster, const char* name)
{
    // The window must be on the heap: it is not modal, so show() returns at once and the window
    // outlives this call.
    auto* dialog = new T(hauptfenster, QCoreApplication::translate("CUX_FW", name));
    dialog->setModal(false);
    dialog->show();
    return dialog;
}

}  // namespace

void registriere_fernwaerme_navigation()
{
    registriere_fw_datendock([](QMainWindow* eltern) -> CFWDatenDock* { return new CFWDockAuswahl(eltern); });
    registriere_fw_neues_netz_dialog(&zeige_neues_netz);
    registriere_fw_neue_stoerung_dialog(&zeige_neue_stoerung);
    registriere_fw_stoerungsfilter(
        [](QMainWindow* fenster) { return zeige_filter<CFWStoerungsfilter>(fenster, "FernwärmeStörungsfilter"); });
    registriere_fw_netzfilter(
        [](QMainWindow* fenster) { return zeige_filter<CFWNetzfilter>(fenster, "FernwärmeNetzfilter"); });
}
