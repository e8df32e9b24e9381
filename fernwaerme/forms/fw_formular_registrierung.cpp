/*
 * Connects the module to its windows through four callbacks, so that the module can open forms and
 * reports without knowing their classes. Each callback creates a new window on the MDI area it is
 * given and hands it the record. The two form callbacks return the window as CFWFormular, the two
 * report callbacks return nothing.
 */
#include "fernwaerme/forms/fw_formular_registrierung.h"

#include "fernwaerme/forms/cfwnetzerfassungwidget.h"
#include "fernwaerme/forms/cfwstoerungerfassungwidget.h"
#include "fernwaerme/forms/cfwxmlbericht.h"
#include "fernwaerme/fw_formular_dienste.h"

#include <QMdiArea>

void registriere_fernwaerme_formulare()
{
    // The stated return type turns the concrete widget into the interface; without it the lambda
    // would return CFWNetzErfassungWidget*.
    registriere_fw_netzformular([](QMdiArea* mdi, CFWNetz* netz, bool neu) -> CFWFormular* {
        auto* formular = new CFWNetzErfassungWidget(mdi, CQString("CNetzfenster"));
        formular->setObjectName(QStringLiteral("CNetzfenster"));
        formular->setze_netz(netz, neu);
        return formular;
    });
    registriere_fw_stoerungformular([](QMdiArea* mdi, CFWStoerung* stoerung, bool neu) -> CFWFormular* {
        auto* formular = new CFWStoerungErfassungWidget(mdi, "CStoerungsfenster");
        formular->setObjectName(QStringLiteral("CStoerungsfenster"));
        formular->setze_stoerung(stoerung, neu);
        return formular;
    });
    registriere_fw_netzbericht([](QMdiArea* mdi, CFWNetz* netz) {
        auto* bericht = new CFWXmlBericht(mdi, CQString(QObject::tr("Bericht")), false);
        bericht->zeige_netzbericht(netz);
    });
    // Template and caption may be empty; zeige_stoerungsbericht then puts in its own defaults.
    registriere_fw_stoerungsbericht(
        [](QMdiArea* mdi, CFWStoerung* stoerung, const QString& vorlage, const QString& titel) {
            auto* bericht = new CFWXmlBericht(mdi, CQString(QObject::tr("Bericht")), false);
            bericht->zeige_stoerungsbericht(stoerung, CQString(vorlage), CQString(titel));
        });
}
