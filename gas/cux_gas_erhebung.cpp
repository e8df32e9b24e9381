// The regulator's gas survey workbook filled for one year and operator.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"

#include "gas/cux_gas_befehle_intern.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_erhebungsbogen_vorlage.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasstoerung.h"

#include "evaluations/cgbrowser.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QMdiArea>

using gasbefehl::tr;

void CUX_Gas::SlotGaserhebungsbogen()
{
    if (!gasbefehl::pruefe_stoerungen_komplett()) return;
    // The windows are closed before the services are tested and the wizard asks, so a missing
    // service or a cancelled wizard also returns after this step.
    schliesse_alle_fenster();
    const SGasBefehlsDienste& dienste = gib_gas_befehlsdienste();
    if (!dienste.gas_assistent || !dienste.schreibe_erhebungsbogen) {
        melde_nicht_verfuegbar(tr("Gaserhebungsbogen für BNetzA"));
        return;
    }
    const SGasAssistentErgebnis wahl = dienste.gas_assistent(gib_qt_hauptfenster(), 100);
    if (!wahl.angenommen) return;

    QString fehler;
    // Disturbances that are not yet read completely are read now. Their error texts are collected
    // over the whole loop and logged together; they do not stop the workbook from being written.
    if (CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff())
        for (CGasStoerung* stoerung : CGasStoerung::geladene_stoerungen())
            if (!stoerung->ist_komplett_eingelesen()) fehler += QString(db->lese_stoerung_vollstaendig(*stoerung));
    if (!fehler.isEmpty()) {
        gasbefehl::fehler(fehler);
        zeige_protokollfenster();
    }

    // The operator is the first word of the chosen text. Empty parts are skipped, so " 9001 Nord"
    // with its leading blank still gives "9001".
    const QString evu = wahl.netzbetreiber.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // The three texts go in with one arg call, which fills their places in a single pass; a net or
    // file name that itself contains "%3" is not expanded again.
    gasbefehl::info(
        tr("Erzeuge Erhebungsbogen %1 für %2 (%3) in %4").arg(wahl.jahr).arg(evu, wahl.netz, wahl.datei));
    try {
        const QString vorlage = suche_support_datei(QString::fromLatin1(GAS_ERHEBUNGSBOGEN_VORLAGE), true, true);
        const CQString bericht = dienste.schreibe_erhebungsbogen(vorlage, wahl.datei, wahl.jahr, evu, wahl.netz);
        // An empty report ends the command without a window; other text is logged and then shown
        // as a page.
        if (bericht.isEmpty()) return;
        gasbefehl::fehler(bericht);
        auto* fenster = new CGBrowserDiag(gib_mdi_bereich(), CQString("Bericht"));
        fenster->gib_browser()->schreibe_ausgabedatei(
            CQString(QStringLiteral("<center><h1>Erhebungsbogen</h1></center>%1").arg(QString(bericht))),
            CQString("Gaserhebungsbogen"));
        fenster->setWindowTitle(tr("Gaserhebungsbogen"));
        fenster->show();
    } catch (CFehlerBasis& f) {
        gasbefehl::fehler(tr("Fehler beim Erzeugen des Erhebungsblattes"));
        f.melde(true);
    }
}
