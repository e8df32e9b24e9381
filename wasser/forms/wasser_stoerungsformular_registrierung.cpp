/*
 * Hands the water module two lambdas, one that opens a fault in an MDI form and one that runs the
 * modal dialog for a new fault. Neither captures anything, so they depend only on their arguments.
 */
#include "wasser/forms/wasser_stoerungsformular_registrierung.h"

#include "wasser/forms/cneuewasserstoerung.h"
#include "wasser/forms/cwasserstoerungerfassungwidget.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/wasser_formular_dienste.h"

#include <QMdiArea>

void registriere_wasser_stoerungsformulare()
{
    registriere_wasser_stoerungformular([](QMdiArea* mdi, CWasserStoerung* stoerung, bool neu) -> CWasserFormular* {
        auto* formular = new CWasserStoerungErfassungWidget(mdi, "CStoerungsfenster");
        formular->setObjectName(QStringLiteral("CStoerungsfenster"));
        formular->setze_stoerung(stoerung, neu);
        return formular;
    });
    registriere_wasser_neue_stoerung_dialog(
        [](QWidget* eltern, CWasserSchluessel& schluessel, CWasserStoerung* vorlage) {
            // Returned untouched when the dialog is cancelled, so callers must look at angenommen
            // first.
            SWasserNeueStoerungErgebnis ergebnis;
            CNeueWasserStoerung dialog(eltern);
            if (vorlage)
                dialog.setze_stoerung(vorlage);
            else
                dialog.settings();
            if (dialog.exec() != QDialog::Accepted)
                return ergebnis;
            ergebnis.angenommen = true;
            // With a template only the number comes back; without one the result takes over the
            // new fault object. Both are read while the local dialog still exists.
            if (vorlage) {
                CQString nummer;
                dialog.results(&schluessel, nummer);
                ergebnis.nummer = nummer;
            } else
                ergebnis.stoerung.reset(dialog.gib_stoerung());
            return ergebnis;
        });
}
