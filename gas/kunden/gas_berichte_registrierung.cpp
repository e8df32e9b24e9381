#include "gas/kunden/gas_berichte_registrierung.h"

#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/forms/gas_seiten.h"
#include "gas/kunden/cgasstatusmails.h"
#include "gas/kunden/cgasxmlbericht.h"
#include "gas/meldung/gasereignis_strassen.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace {

CGasXmlBericht* neuer_bericht(QWidget* eltern)
{
    return new CGasXmlBericht(eltern, CQString(QCoreApplication::translate("CGasXmlBericht", "Bericht")), false);
}

}  // namespace

void registriere_gas_berichte_und_mails()
{
    gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht =
        [](QMdiArea* mdi, CGasStoerung* stoerung, const QString& xsl, const QString& titel, const QString&) {
            neuer_bericht(mdi)->zeige_stoerungsbericht(stoerung, CQString(xsl), CQString(titel));
        };
    registriere_gas_netzbericht(
        [](QWidget* mdi, CGasNetz& netz, const QString&) { neuer_bericht(mdi)->zeige_netzbericht(netz); });
    registriere_odorierungbericht([](QWidget* mdi, COdorierung& odorierung, const QString&) {
        neuer_bericht(mdi)->zeige_odorierungsbericht(odorierung);
    });
    // The outcome of the mail reaches the page's label; a failed save is
    // already logged and shown.
    gib_gas_weiterleitung_dienste().sende_statusmail = [](CGasStoerung* stoerung, int art,
                                                          CSSGasInterface* handle) {
        sende_stoerungsmail(stoerung, art, handle);
        return QString();
    };
    registriere_gas_sende_meldung([](CGasStoerung* stoerung, int art, const CSSGasInterface* handle) {
        sende_stoerungsmail(stoerung, art, handle);
    });
}
