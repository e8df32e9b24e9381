/*
 * Helpers for forms that tie check boxes to yes/no columns of a fault record: they create the box
 * and its grid, fill the boxes and write a changed state back.
 */
#include "gas/anlagen/gas_anlagendetail.h"

#include "gas/model/cgasstoerung.h"

#include <QCheckBox>
#include <QGridLayout>

QCheckBox* gib_gas_komponentbox(QWidget* eltern, QGridLayout* gitter, int zeile, const char* name,
                                const QString& text)
{
    auto* box = new QCheckBox(text, eltern);
    box->setObjectName(QLatin1String(name));
    gitter->addWidget(box, zeile, 0);
    return box;
}

void zeige_gas_komponenten(const std::vector<SGasKomponente>& boxen, const CGasStoerung& stoerung)
{
    // setChecked emits toggled when the state changes, so callers have to block the boxes first if
    // their slots are not to run.
    for (const SGasKomponente& k : boxen)
        k.box->setChecked(stoerung.gib_bool(k.spalte));
}

void schreibe_gas_komponente(CGasStoerung* stoerung, int spalte, bool wert)
{
    if (stoerung)
        stoerung->setze_bool(spalte, wert);
}

QGridLayout* gib_gas_detailgitter(QWidget* eltern, const char* name)
{
    // Without a widget the caller has to add the grid to another layout.
    auto* gitter = eltern ? new QGridLayout(eltern) : new QGridLayout();
    gitter->setObjectName(QLatin1String(name));
    gitter->setSpacing(3);
    if (eltern)
        gitter->setContentsMargins(3, 3, 3, 3);
    return gitter;
}
