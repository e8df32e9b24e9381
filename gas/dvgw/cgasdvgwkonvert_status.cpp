// Status check, release and the two transfer switches of the DVGW dialog.
#include "gas/dvgw/cgasdvgwkonvert.h"

#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_zugang.h"

#include "browser/zeige_url.h"
#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"

// Builds the address of the release page; for the year 2023 it ends in /g410/2023. An empty result
// means that no host is set for the chosen system, and the caller has to test for it.
QString gib_dvgw_freigabe_adresse(const CQString& jahr, bool testsystem)
{
    const QString host = gib_dvgw_portal_host(testsystem);
    if (host.isEmpty()) return QString();
    return QStringLiteral("https://%1/g410/%2").arg(host, jahr);
}

// Asks the portal about the year. The date is cleared and saved first and set again only after a
// good answer, so a cancelled or failed check leaves it empty.
void CGasDVGWKonvert::Pruefe_Status_slot()
{
    fdatum_status = CQString();
    schreibe_dvgw_status();
    auto* job = new CDvgwSoap(this, dvgw_benutzer, dvgw_passwort, 1, dvgw_verbose, dvgw_testsystem);
    job->setWindowTitle(tr("Orvesta - Gas Datenübertragung DVGW"));
    job->neue_titelzeile(CQString("DVGW Bestands- und Ereignisdaten"));
    QtSoapMessage anfrage;
    anfrage.setMethod(QStringLiteral("PruefeErfassungsjahr"), dvgw_proc_pfad);
    anfrage.addMethodArgument(QStringLiteral("jahr"), QString(), dvgw_jahr);
    QByteArray antwort;
    job->sende(&anfrage, &antwort);
    // These flags are static and belong to no single job, so they are read right after sende,
    // before another transfer can change them.
    if (CDvgwSoap::war_abgebrochen() || CDvgwSoap::hatte_fehler()) return;
    // True means that the answer reports a problem, so the date stays empty.
    if (pruefe_dvgw_antwort(antwort, CQString("DVGW Bestands- und Ereignisdaten"))) return;
    fdatum_status = jetzt_text();
    schreibe_dvgw_status();
}

void CGasDVGWKonvert::Rufe_Freigabe_slot()
{
    const QString text =
        tr("\nSie werden jetzt ins GaWaS-Webinterface GAS der DVGW weitergeleitet!!\n\n")
        + tr("Falls Sie im Browser bei GaWaS noch nicht angemeldet sind,\ngeben Sie bitte Ihre Anmeldedaten ein.\n")
        + tr("Überprüfen Sie ggf. noch einmal im GaWaS Ihre gemeldeten Daten.\n")
        + tr("Anschließend betätigen Sie den Button 'Freigabe Bestands- und Ereignisdaten'.\n\n\n")
        + tr("ACHTUNG: Nach Freigabe der Daten ist keine Datenübertragung mehr möglich!!.");
    auto* box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    box->setModal(true);
    box->haenge_text_an(CQString(text));
    box->setze_icon(1);
    box->neue_titelzeile(CQString(tr("Hinweis zur 'Freigabe Bestands- und Ereignisdaten'")));
    box->bewege_cursor(QTextCursor::Start, false);
    box->resize(500, 250);
    box->exec();
    // The address is fetched only after the notice has been closed. Without a host the user gets a
    // message and no browser is opened.
    const QString adresse = gib_dvgw_freigabe_adresse(dvgw_jahr, dvgw_testsystem);
    if (adresse.isEmpty()) {
        melde_dvgw_nicht_verfuegbar(this, tr("Freigabe (Adresse des DVGW-Portals nicht festgelegt)"));
        return;
    }
    zeige_url(adresse, true);
}

void CGasDVGWKonvert::verbose_slot(int zustand)
{
    // 2 is Qt::Checked; the partly checked state 1 counts as off.
    dvgw_verbose = zustand == 2;
    schreibe_dvgw_benutzer(this, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
}

void CGasDVGWKonvert::testsystem_slot(int zustand)
{
    // Takes effect with the next use: the status check passes this switch to its job, and the
    // release page picks its host by it.
    dvgw_testsystem = zustand == 2;
    schreibe_dvgw_benutzer(this, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
}
