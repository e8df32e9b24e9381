/*
 * Finds, focuses and opens damage entry forms for callers that hold a plain QWidget or a damage; a
 * form is recognised by its cast to CSchadenErfassungWidget.
 */
#include "damage/schaden_formzugang.h"

#include "damage/cschadenerfassungwidget.h"

#include "foundation/shell/camisc.h"

#include <QMdiArea>
#include <QMdiSubWindow>

bool ist_schadensform(QWidget* widget) { return qobject_cast<CSchadenErfassungWidget*>(widget) != nullptr; }

CSchaden* gib_schaden_der_form(QWidget* widget)
{
    auto* form = qobject_cast<CSchadenErfassungWidget*>(widget);
    return form ? form->gib_schaden() : nullptr;
}

bool aktiviere_schadensform(CSchaden* schaden)
{
    QMdiArea* mdi = gib_mdi_bereich();
    if (!schaden || !mdi) return false;
    for (QMdiSubWindow* fenster : mdi->subWindowList(QMdiArea::CreationOrder)) {
        auto* form = qobject_cast<CSchadenErfassungWidget*>(fenster->widget());
        // Other widgets fail the cast and are passed over. Damages are compared by address, so a
        // second record with the same number is no match.
        if (!form || form->gib_schaden() != schaden) continue;
        form->setFocus();
        return true;
    }
    return false;
}

QWidget* oeffne_schadensform(CSchaden* schaden, bool neu)
{
    auto* form = new CSchadenErfassungWidget(gib_mdi_bereich(), CQString("CEventwindow"));
    form->lade_schaden(schaden, neu);
    form->zeige_fenster();
    return form;
}
