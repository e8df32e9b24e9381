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

void CGasDVGWKonvert::lese_dvgw_daten(int art, CGasStoerung*)
{
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Lese DVGW-Daten (Art %1)").arg(art));
}
void CGasDVGWKonvert::LeseBestandHA_slot() { lese_dvgw_daten(0, nullptr); }
void CGasDVGWKonvert::LeseBestandTsoGt16bar_slot() { lese_dvgw_daten(1, nullptr); }
void CGasDVGWKonvert::LeseBestandTsoLe16bar_slot() { lese_dvgw_daten(2, nullptr); }
void CGasDVGWKonvert::LeseBestandDsoGt16bar_slot() { lese_dvgw_daten(3, nullptr); }
void CGasDVGWKonvert::LeseBestandDsoLe16bar_slot() { lese_dvgw_daten(4, nullptr); }
void CGasDVGWKonvert::LeseBestandGasTechnischeAnlagen_slot() { lese_dvgw_daten(5, nullptr); }
void CGasDVGWKonvert::LeseEreignisHausanschluss_slot() { lese_dvgw_daten(6, nullptr); }
void CGasDVGWKonvert::LeseEreignisGasTechnischeAnlage_slot() { lese_dvgw_daten(7, nullptr); }
void CGasDVGWKonvert::LeseEreignisKundenanlage_slot() { lese_dvgw_daten(8, nullptr); }

void CGasDVGWKonvert::lese_ereignisse(int art)
{
    melde_dvgw_nicht_verfuegbar(this, tr("Lese Ereignisliste (Art %1)").arg(art));
}
void CGasDVGWKonvert::LeseHausanschluss_slot() { lese_ereignisse(0); }
void CGasDVGWKonvert::LeseKundenanlage_slot() { lese_ereignisse(1); }
void CGasDVGWKonvert::LeseGasTechnischeAnlage_slot() { lese_ereignisse(2); }

void CGasDVGWKonvert::lese_ereignis_pdf(int art, CGasStoerung*, bool& gefunden)
{
    gefunden = false;
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Lese Ereignis (PDF, Art %1)").arg(art));
}
bool CGasDVGWKonvert::loesche_ereignis(int art, CGasStoerung*)
{
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Lösche Ereignis (Art %1)").arg(art));
    return false;
}
void CGasDVGWKonvert::loesche_dvgw_ereignis(CGasStoerung*)
{
    melde_dvgw_nicht_verfuegbar(gib_hauptwidget(), tr("Lösche DVGW-Ereignis"));
}

void CGasDVGWKonvert::SendeOdorieriung_slot() { melde_dvgw_nicht_verfuegbar(this, tr("Melde Odorierung")); }
