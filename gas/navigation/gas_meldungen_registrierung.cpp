/*
 * Binds three gas commands and the refresh of the message list to lambdas. Each command lambda
 * creates its window when the command runs and returns true once that is done. The refresh shares
 * no pointer with the command that creates the list; it asks CGasMeldungsliste for the open one.
 */
#include "gas/navigation/gas_meldungen_registrierung.h"

#include "gas/gas_formular_dienste.h"
#include "gas/navigation/cgasfilter.h"
#include "gas/navigation/cgasmeldungsliste.h"
#include "gas/navigation/cgasnetzfilter.h"

#include "evaluations/chilfesystem.h"
#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>

void registriere_gas_meldungen_und_filter()
{
    registriere_gas_befehl(EGasBefehl::meldungsliste_aktiv, [](QMainWindow*, int) {
        QMdiArea* bereich = gib_mdi_bereich();
        // Without an MDI area the list has no parent to live in, so the command creates nothing
        // and returns false.
        if (!bereich) return false;
        new CGasMeldungsliste(bereich, "Gasmeldungen");
        return true;
    });
    registriere_gas_befehl(EGasBefehl::stoerungsfilter, [](QMainWindow* hauptfenster, int) {
        auto* dialog = new CGasStoerungsfilter(hauptfenster, "GasStoerungsfilter");
        dialog->show();
        return true;
    });
    registriere_gas_befehl(EGasBefehl::netzfilter, [](QMainWindow* hauptfenster, int) {
        auto* dialog = new CGasNetzfilter(
            hauptfenster, CQString(QCoreApplication::translate("CUX_Gas", "GasNetzfilter")));
        if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) dialog->installEventFilter(hilfe);
        dialog->zeige_als_unterfenster();
        return true;
    });
    registriere_gas_meldungsliste_aktualisierung([] {
        // With no list open the refresh does nothing.
        if (CGasMeldungsliste* liste = CGasMeldungsliste::gib_offene_liste()) liste->aktualisiere();
    });
}
