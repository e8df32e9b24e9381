/*
 * Connects the sewage module to its navigation dialogs by registering functions that open them, so
 * callers need not know the dialog classes. The new-record functions block until the dialog is
 * closed and then hand back its result; the filter functions return at once with the dialog still
 * open.
 */
#include "abwasser/navigation/aw_navigation_registrierung.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/navigation/cawdockauswahl.h"
#include "abwasser/navigation/cawnetzfilter.h"
#include "abwasser/navigation/cawstoerungsfilter.h"
#include "abwasser/navigation/cneueawstoerung.h"
#include "abwasser/navigation/cneuesawnetz.h"

#include <QMainWindow>

namespace {

bool zeige_neues_netz(QWidget* eltern, CAWSchluessel& schluessel, CAWNetz* vorlage)
{
    CNeuesAWNetz dialog(eltern);
    if (vorlage)
        dialog.initialisiere_netzkopie(vorlage);
    else
        dialog.initialisiere_neues_netz();
    // On cancel schluessel is left untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.gib_schluessel(schluessel);
    return true;
}

SAWNeueStoerungErgebnis zeige_neue_stoerung(QWidget* eltern, CAWSchluessel& schluessel, CAWStoerung* vorlage)
{
    SAWNeueStoerungErgebnis ergebnis;
    CNeueAWStoerung dialog(eltern);
    if (vorlage)
        dialog.initialisiere_stoerungskopie(vorlage);
    else
        dialog.initialisiere_neue_stoerung();
    if (dialog.exec() != QDialog::Accepted) return ergebnis;
    ergebnis.angenommen = true;
    // With a template only the number and the key come back; without one the result takes over the
    // new fault. On cancel neither step is reached.
    if (vorlage)
        ergebnis.nummer = dialog.gib_schluessel(schluessel);
    else
        ergebnis.stoerung.reset(dialog.gib_stoerung());
    return ergebnis;
}

template <typename T>
QWidget* zeige_filter(QMainWindow* hauptfenster)
{
    // Allocated with new because the dialog outlives this call; modality is set before show(),
    // since Qt does not change it for a window already visible.
    auto* dialog = new T(hauptfenster, nullptr);
    dialog->setModal(false);
    dialog->show();
    return dialog;
}

}  // namespace

void registriere_abwasser_navigation()
{
    registriere_aw_datendock([](QMainWindow* eltern) -> CAWDatenDock* { return new CAWDockAuswahl(eltern); });
    registriere_aw_neues_netz_dialog(&zeige_neues_netz);
    registriere_aw_neue_stoerung_dialog(&zeige_neue_stoerung);
    registriere_aw_stoerungsfilter(&zeige_filter<CAWStoerungsfilter>);
    registriere_aw_netzfilter(&zeige_filter<CAWNetzfilter>);
}
