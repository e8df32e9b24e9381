/*
 * Registers the factory for the fault entry form, which creates the form under the MDI area, names
 * it and loads the record before handing it back.
 */
#include "gas/forms/gas_stoerungsformular_registrierung.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/gas_formular_dienste.h"

#include <QMdiArea>

void registriere_gas_stoerungsformular()
{
    registriere_gas_stoerungformular([](QMdiArea* mdi, CGasStoerung* stoerung, bool neu) -> CGasFormular* {
        auto* formular = new CGasStoerungErfassungWidget(mdi, CQString("CStoerungsfenster"));
        formular->setObjectName(QStringLiteral("CStoerungsfenster"));
        formular->setze_stoerung(stoerung, neu, true, false);
        return formular;
    });
}
