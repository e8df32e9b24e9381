// The VuGas buttons of the DVGW dialog: the BNetzA interruption data sent
// through the DVGW service, and the answers of the last transaction shown.
#include "gas/dvgw/cgasdvgwkonvert.h"

#include "evaluations/reports/cgxmlbericht.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"
#include "gas/dvgw/cdvgwbnasoap.h"
#include "gas/dvgw/gasdvgw_zugang.h"

#include <QFile>

namespace {

// Only marked for translation here. The text is translated by tr when a slot runs, because no
// translator is installed yet when constants are initialised.
const char* const kVuGasBericht = QT_TRANSLATE_NOOP("CGasDVGWKonvert", "VuGas (BNetzA Daten nach Paragraph 52)");

// Both slots build their paths here, so reading finds what sending left. Year 2023, operator 1234
// and ".xml" give GAS_2023_1234_dvgwdaten.xml in the output folder.
QString vugas_datei(const CQString& jahr, const CQString& betrieb, const char* endung)
{
    return gib_dvgw_ausgabeordner() + QLatin1Char('/') + QStringLiteral("GAS_%1_%2_dvgwdaten").arg(jahr, betrieb) +
           QLatin1String(endung);
}

}  // namespace

// Clears the date, transaction number and status date and saves that before sending, so a failed
// transfer does not keep the values of the one before.
void CGasDVGWKonvert::SendeVuGas_slot()
{
    const QString bericht = tr(kVuGasBericht);
    fdatum_bnadaten = CQString();
    ftransaktionsnummer = CQString();
    fdatum_status = CQString();
    schreibe_statusdatei();

    const QString xml = vugas_datei(fjahr, fbetriebsnummer, ".xml");
    // Removes the old answer file, so that LeseVuGas_slot cannot show an earlier transaction as
    // the result of this one.
    if (QFile::exists(xml)) QFile::remove(xml);

    auto* job = new CDvgwBNASoap(this, fdvgw_benutzer, fdvgw_kennwort, fverbose, ftestsystem);
    job->setWindowTitle(tr("Orvesta - GAS Datenübertragung DVGW"));
    job->neue_titelzeile(CQString(tr("Sende ") + bericht));
    job->starte_vugas(CQString(bericht), fbetriebsnummer, fjahr, true, CQString());

    // Success has to be reported expressly: a run that was neither cancelled nor faulty but did
    // not set vugas_erfolgreich also counts as failed.
    const bool fehlgeschlagen =
        CDvgwBNASoap::abgebrochen || CDvgwBNASoap::fehler_aufgetreten || !CDvgwBNASoap::vugas_erfolgreich;
    // Taken over even after a failure; only the date depends on success.
    ftransaktionsnummer = gib_vugas_transaktionsnummer();
    if (!fehlgeschlagen) {
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        fdatum_bnadaten = CQString(jetzt.gib_qdatetime().toString(Qt::SystemLocaleShortDate));
    }
    schreibe_statusdatei();
}

// Shows the XML file of the chosen year and operator through the stylesheet, with the HTML file
// next to it in the output folder. Nothing is requested from the portal.
void CGasDVGWKonvert::LeseVuGas_slot()
{
    const QString xml = vugas_datei(fjahr, fbetriebsnummer, ".xml");
    const QString html = vugas_datei(fjahr, fbetriebsnummer, ".html");
    const QString stil = suche_support_datei(QStringLiteral("dvgw_webclient.xsl"), true, true);
    auto* bericht = new CGXmlBericht(gib_hauptwidget(), CQString(tr(kVuGasBericht)));
    bericht->setze_positionsfest(true);
    bericht->setze_ausgabeverzeichnis(CQString(gib_dvgw_ausgabeordner()));
    bericht->setze_htmldatei(CQString(html));
    bericht->zeige_bericht(CQString(stil), CQString(xml), false);
}
