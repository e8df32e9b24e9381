/*
 * Hands the sewage module four callbacks that build the network form, the fault form and the two
 * kinds of XML report in a given QMdiArea, so that the module can open them through its hooks.
 */
#include "abwasser/forms/aw_formular_registrierung.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/forms/cawnetzerfassungwidget.h"
#include "abwasser/forms/cawstoerungerfassungwidget.h"
#include "abwasser/forms/cawxmlbericht.h"

#include <QMdiArea>

void registriere_aw_formulare()
{
    registriere_aw_netzformular([](QMdiArea* mdi, CAWNetz* netz, bool neu) -> CAWFormular* {
        auto* formular = new CAWNetzErfassungWidget(mdi, CQString("CNetzfenster"));
        formular->setObjectName(QStringLiteral("CNetzfenster"));
        // Filled before it is returned, so the caller gets a form that already shows its network.
        formular->zeige_netz(netz, neu);
        return formular;
    });
    registriere_aw_stoerungformular([](QMdiArea* mdi, CAWStoerung* stoerung, bool neu) -> CAWFormular* {
        auto* formular = new CAWStoerungErfassungWidget(mdi, CQString("CStoerungsfenster"));
        formular->setObjectName(QStringLiteral("CStoerungsfenster"));
        formular->zeige_stoerung(stoerung, neu);
        return formular;
    });
    // Unlike the form hooks, the report hooks return nothing: the caller gets no pointer to the
    // report window.
    registriere_aw_netzbericht([](QMdiArea* mdi, CAWNetz* netz) {
        auto* bericht = new CAWXmlBericht(mdi, CQString(QObject::tr("Bericht")));
        bericht->zeige_netzbericht(netz);
    });
    registriere_aw_stoerungsbericht(
        [](QMdiArea* mdi, CAWStoerung* stoerung, const QString& vorlage, const QString& titel) {
            auto* bericht = new CAWXmlBericht(mdi, CQString(QObject::tr("Bericht")));
            bericht->zeige_stoerungsbericht(stoerung, CQString(vorlage), CQString(titel));
        });
}
