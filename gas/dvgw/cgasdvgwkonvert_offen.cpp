// Functions of the DVGW dialog that this version does not offer yet: each
// tells the user so and transfers nothing.
#include "gas/dvgw/cgasdvgwkonvert.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QMessageBox>

void melde_dvgw_nicht_verfuegbar(QWidget* eltern, const QString& funktion)
{
    const QString text =
        QCoreApplication::translate("CGasDVGWKonvert", "Die Funktion '%1' ist in dieser Version nicht verfügbar.")
            .arg(funktion);
    CQCat::gib_instanz()->warn(CQString(text));
    QMessageBox::information(eltern, gib_programmname(), text, QMessageBox::Ok);
}

void CGasDVGWKonvert::SendeVuGas_slot() { melde_dvgw_nicht_verfuegbar(this, tr("Melde VuGas")); }
void CGasDVGWKonvert::LeseVuGas_slot() { melde_dvgw_nicht_verfuegbar(this, tr("Zeige VuGas")); }
