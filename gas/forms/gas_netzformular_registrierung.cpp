/*
 * Registers one factory each for the net form and the odorisation form, so that callers can open
 * them through the form services. Each factory creates the form with the MDI area as parent, fills
 * it with the record and returns it without showing it.
 */
#include "gas/forms/gas_netzformular_registrierung.h"

#include "gas/forms/cgasnetzerfassungwidget.h"
#include "gas/forms/codorierungerfassungwidget.h"
#include "gas/gas_formular_dienste.h"

#include <QMdiArea>

void registriere_gas_netz_und_odorierungsformulare()
{
    registriere_gas_netzformular([](QMdiArea* bereich, CGasNetz* netz, bool neu) -> CGasFormular* {
        auto* form = new CGasNetzErfassungWidget(bereich, CQString("CNetzfenster"));
        form->setze_netz(netz, neu);
        return form;
    });
    registriere_gas_odorierungformular([](QMdiArea* bereich, COdorierung* odorierung, bool neu) -> CGasFormular* {
        auto* form = new COdorierungErfassungWidget(bereich, CQString("COdorierungfenster"));
        form->setObjectName(QStringLiteral("COdorierungfenster"));
        form->setze_odorierung(odorierung, neu);
        return form;
    });
}
