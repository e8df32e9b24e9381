/*
 * Registers the gas fault list and the command that starts it. The command reads a definition
 * text, parses it, fixes its number and mode, and passes it to the automatic run function obtained
 * from the factory module. That function has to be registered beforehand; without it the user gets
 * a message and nothing starts.
 */
#include "gas/evaluations/gas_stoerungsliste_registrierung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/steuer/einstellungswerte.h"
#include "gas/evaluations/cgasauswertstoeliste.h"
#include "gas/evaluations/cgasawinterface.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"

#include <QDebug>
#include <QMainWindow>
#include <QMessageBox>

#include <memory>

// The gas module's fault-list action: the stored mode-1 definition, else the
// built-in one, run unattended as the fault list in mode 1.
bool starte_gas_stoerungsliste(QMainWindow* hauptfenster)
{
    CQString konfiguration = gib_text_einstellung(CGasAuswertStoeliste::gib_konfigurationsschluessel(1));
    if (konfiguration.isEmpty()) konfiguration = CGasAuswertStoeliste::gib_standardkonfiguration();
    qDebug().noquote() << QStringLiteral("Stoerungsliste von HM Konf:%1").arg(QString(konfiguration));
    // The unique_ptr frees the parsed definition if the early return below is taken because no run
    // function is available.
    std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(konfiguration));
    const FGasAutoAuswertung& lauf = gib_gas_auto_auswertung();
    if (!konf || !lauf) {
        QMessageBox::information(hauptfenster, QObject::tr("Störungsliste"),
                                 QString(gib_text_gas_funktion_nicht_verfuegbar()));
        return false;
    }
    // Number and mode are set after parsing, so they win over whatever the text contained.
    konf->setze_nummer(CGasAuswertStoeliste::kNummer);
    konf->setze_awmode(1);
    // The run owns a definition it takes.
    CBasisAuswertKonf* uebergeben = konf.release();
    const bool gestartet = lauf(uebergeben, 0, CQString("Alle"), true, false, true, 1);
    return gestartet;
}

void registriere_gas_stoerungsliste()
{
    registriere_gas_auswertung(CGasAuswertStoeliste::kNummer,
                               [] { return new CGasAuswertStoeliste(nullptr, CQString("CGasAuswertStoeliste")); });
    registriere_gas_befehl(EGasBefehl::stoerungsliste,
                           [](QMainWindow* hauptfenster, int) { return starte_gas_stoerungsliste(hauptfenster); });
}
