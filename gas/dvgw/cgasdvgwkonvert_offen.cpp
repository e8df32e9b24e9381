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

void CGasDVGWKonvert::SendeBestandHA_slot() { melde_dvgw_nicht_verfuegbar(this, tr("Melde Bestandsdaten Hausanschlüsse")); }
void CGasDVGWKonvert::SendeBestandDsoGt16bar_slot()
{
    melde_dvgw_nicht_verfuegbar(this, tr("Melde Bestandsdaten Gasleitungen > 16 bar"));
}
void CGasDVGWKonvert::SendeBestandDsoLe16bar_slot()
{
    melde_dvgw_nicht_verfuegbar(this, tr("Melde Bestandsdaten Gasleitungen <= 16 bar"));
}
void CGasDVGWKonvert::SendeBestandGasTechnischeAnlagen_slot()
{
    melde_dvgw_nicht_verfuegbar(this, tr("Melde Bestandsdaten gastechnische Anlagen"));
}
void CGasDVGWKonvert::SendeEreignisHausanschluss_slot()
{
    melde_dvgw_nicht_verfuegbar(this, tr("Melde Ereignisse Hausanschluss"));
}
void CGasDVGWKonvert::SendeEreignisGasTechnischeAnlage_slot()
{
    melde_dvgw_nicht_verfuegbar(this, tr("Melde Ereignisse gastechnische Anlagen"));
}
void CGasDVGWKonvert::SendeEreignisKundenanlage_slot()
{
    melde_dvgw_nicht_verfuegbar(this, tr("Melde Ereignisse Kundenanlagen"));
}
void CGasDVGWKonvert::sende_ereignis_hausanschluss(CGasStoerung*)
{
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Melde Ereignis Hausanschluss"));
}
void CGasDVGWKonvert::sende_ereignis_kundenanlage(CGasStoerung*)
{
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Melde Ereignis Kundenanlage"));
}
void CGasDVGWKonvert::sende_ereignis_gastechnische_anlage(CGasStoerung*)
{
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Melde Ereignis gastechnische Anlage"));
}

void CGasDVGWKonvert::SendeVuGas_slot() { melde_dvgw_nicht_verfuegbar(this, tr("Melde VuGas")); }
void CGasDVGWKonvert::LeseVuGas_slot() { melde_dvgw_nicht_verfuegbar(this, tr("Zeige VuGas")); }
