// The four inventory senders of the DVGW dialog: both dates emptied and
// the status file written, the totals of the year and operator summed, the
// request sent; only an accepted report gets its date back.
#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/g410_bestandsmeldung.h"

#include "gas/dvgw/gasdvgw_antwort.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "foundation/core/fangen.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString tr_dvgw(const char* text) { return QCoreApplication::translate("CGasDVGWKonvert", text); }

// No net of the year and operator: a report of zeros would wipe the
// operator's inventory at the DVGW.
void melde_keine_bestandsnetze(QWidget* eltern, int jahr, const CQString& betrieb)
{
    const QString text =
        tr_dvgw("Für das Berichtsjahr %1 und den Netzbetreiber %2 ist kein Gasnetz geladen.").arg(jahr).arg(betrieb)
        + QLatin1Char('\n') + tr_dvgw("Ohne Netze werden keine Bestandsdaten an die DVGW gemeldet.");
    QMessageBox::warning(eltern, gib_programmname(), text, QMessageBox::Ok);
}

// True when the service accepted the report.
template <class B>
bool sende_bestand(CGasDVGWKonvert& d, const SG410Bestandsmeldung& meldung, B (*ermittle)(int, const CQString&),
                   QtSoapStruct (*baue)(const B&, const CQString&))
{
    d.*meldung.datum = CQString();
    d.fdatum_status = CQString();
    d.schreibe_statusdatei();
    auto* job = new CDvgwSoap(&d, d.fdvgw_benutzer, d.fdvgw_kennwort, 1, d.fverbose, d.ftestsystem);
    job->setWindowTitle(tr_dvgw("Orvesta - GAS Datenübertragung DVGW"));
    const CQString titel(QString::fromUtf8(meldung.titel));
    job->neue_titelzeile(CQString(QStringLiteral("Sende ") + titel));
    QtSoapMessage anfrage;
    anfrage.setMethod(QLatin1String(meldung.methode), dvgw_proc_pfad);
    const B bestand = ermittle(gib_bestand_jahr(d.fjahr), CQString(d.fbetriebsnummer));
    if (bestand.fdvgw_fehler) {
        // Never shown; deleting it drops the job's login.
        delete job;
        if (bestand.fnetzfehler)
            d.zeige_netzfehler_bestand(gib_bestand_jahr(d.fjahr));
        else
            melde_keine_bestandsnetze(&d, bestand.fjahr, d.fbetriebsnummer);
        return false;
    }
    anfrage.addMethodArgument(baue(bestand, d.fcorpid));
    QByteArray antwort;
    job->sende(&anfrage, &antwort);
    if (CDvgwSoap::war_abgebrochen() || CDvgwSoap::hatte_fehler()) return false;
    return !pruefe_dvgw_antwort(antwort, titel);
}

}  // namespace

void CGasDVGWKonvert::SendeBestandHA_slot()
{
    if (!sende_bestand(*this, gib_meldung_bestand_ha(), &ermittle_bestand_ha, &baue_bestand_ha)) return;
    fdatum_bestand_ha = jetzt_text();
    schreibe_statusdatei();
}

void CGasDVGWKonvert::SendeBestandDsoLe16bar_slot()
{
    if (!sende_bestand(*this, gib_meldung_bestand_dso_le16(), &ermittle_bestand_dso_le16, &baue_bestand_dso_le16))
        return;
    fdatum_bestand_dso_le16 = jetzt_text();
    schreibe_statusdatei();
}

void CGasDVGWKonvert::SendeBestandDsoGt16bar_slot()
{
    if (!sende_bestand(*this, gib_meldung_bestand_dso_gt16(), &ermittle_bestand_dso_gt16, &baue_bestand_dso_gt16))
        return;
    fdatum_bestand_dso_gt16 = jetzt_text();
    schreibe_statusdatei();
}

void CGasDVGWKonvert::SendeBestandGasTechnischeAnlagen_slot()
{
    if (!sende_bestand(*this, gib_meldung_bestand_gta(), &ermittle_bestand_gta, &baue_bestand_gta)) return;
    fdatum_bestand_gta = jetzt_text();
    schreibe_statusdatei();
}
