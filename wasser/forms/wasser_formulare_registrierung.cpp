#include "wasser/forms/wasser_formulare_registrierung.h"

#include "wasser/forms/cneueswassernetz.h"
#include "wasser/forms/cwassernetzerfassungwidget.h"
#include "wasser/forms/wasser_stoerungsformular_registrierung.h"
#include "wasser/wasser_formular_dienste.h"

#include <QMdiArea>

void registriere_wasser_formulare()
{
    registriere_wasser_netzformular([](QMdiArea* mdi, CWasserNetz* netz, bool neu) -> CWasserFormular* {
        auto* formular = new CWasserNetzErfassungWidget(mdi, CQString("CNetzfenster"));
        formular->fuelle(netz, neu);
        return formular;
    });
    registriere_wasser_neues_netz_dialog([](QWidget* eltern, CWasserSchluessel& schluessel, CWasserNetz* vorlage) {
        CNeuesWasserNetz dialog(eltern);
        if (vorlage)
            dialog.setze_netz(vorlage);
        else
            dialog.settings(schluessel);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dialog.results(schluessel);
        return true;
    });
    registriere_wasser_stoerungsformulare();
}
