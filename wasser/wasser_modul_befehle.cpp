// Water commands of the module frame: properties, fault list, data
// comparison, the file choice of the imports, evaluations, filters and the
// DVGW transfer.
#include "wasser/cux_wasser.h"

#include "wasser/cwassereinstellungen.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_formular_dienste.h"
#include "wasser/wasser_verbindung.h"
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/auto/cbasisautoauswertwiz.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisauswertthread.h"
#include "evaluations/chilfesystem.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QDebug>
#include <QMainWindow>

#include <memory>

// Runs the menu commands of the water module that need no record of their own. Commands served by
// a higher library fetch the registered function, hand it to a start helper and show the "not
// available" box when that reports false. The import commands ask for a file first and pass a
// non-empty path on to the import methods. The data comparison throws away the loaded records and
// reads the database again, after asking if record windows are open. The settings dialog is the
// one object kept between calls.
void CUX_Wasser::SlotEigenschaften() { SlotEigenschaftenTab(-1); }

// The dialog is made on the first call and reused later, so the help system's event filter is
// installed once. SlotEigenschaften passes page -1, which names no particular page.
void CUX_Wasser::SlotEigenschaftenTab(int page)
{
    if (!feinstellungen) {
        feinstellungen = new CWasserEinstellungen(gib_qt_hauptfenster(), CQString("eigenschaften"), 1);
        if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) feinstellungen->installEventFilter(hilfe);
    }
    feinstellungen->zeige_seite(page);
    feinstellungen->exec();
}

void CUX_Wasser::SlotStoeliste()
{
    CQString text = gib_sv_wasser_auswertkonf_stoeliste_hm().gib_qwert();
    // An empty setting falls back to the built-in fault list, so the parser gets a configuration
    // text on the first use too.
    if (text.isEmpty()) text = gib_wasser_standard_stoeliste();
    qDebug().noquote() << QStringLiteral("Stoerungsliste von HM Konf:%1").arg(text);
    CBasisAuswertKonf* konf = konf_from_string(text);
    if (!konf) return;
    konf->setze_nummer(1);
    konf->setze_evu(CQString("Alle"));
    konf->setze_spg(99);
    konf->setze_awmode(1);
    // The run takes the configuration.
    if (!starte_konfiguration(konf, 0, CQString("Alle"), true, false, true, 3))
        melde_wasser_nicht_verfuegbar(tr("Störungsliste"));
}

void CUX_Wasser::SlotDatenabgleich()
{
    if (!ist_wasser_db_verbunden()) {
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist.")));
        return;
    }
    int netze = 0, netze_bearbeitung = 0, stoerungen = 0, stoerungen_bearbeitung = 0;
    // Example: two network forms and one fault form, one of them being edited, give 3 windows and
    // 1 in edit, so the question speaks of saving. With none in edit it speaks of closing, and
    // with no form open nothing is asked.
    zaehle_offene_fenster(&netze, &netze_bearbeitung, &stoerungen, &stoerungen_bearbeitung);
    if (netze + stoerungen > 0) {
        const QString frage = netze_bearbeitung + stoerungen_bearbeitung > 0
                                  ? tr("Alle Daten sichern, dann Datenbank neu einlesen ?")
                                  : tr("Alle Fenster schliessen, dann Datenbank neu einlesen ?");
        if (!frage_sektor_ja(frage)) return;
    }
    setze_wartecursor(true);
    leere_daten();
    setze_wartecursor(false);
    lese_datenbank_neu();
}

namespace {

// An empty result stands for a missing connection as well as a cancelled choice, and callers then
// do nothing. The three imports and the network export share one remembered directory setting.
QString waehle_importdatei(const QString& titel, const QString& filter)
{
    if (!pruefe_wasser_verbindung(true)) return QString();
    return CFileDialog::waehle_datei_lesen(gib_hauptwidget(), &gib_sv_wasser_dirs_expnetzxml(), filter, titel, true);
}

}  // namespace

void CUX_Wasser::SlotImpNetzXML()
{
    const QString datei = waehle_importdatei(tr("Netzdaten auswählen"), tr("Netzdaten (*.xml)"));
    if (!datei.isEmpty()) importiere_netzdatei(datei, false);
}

void CUX_Wasser::SlotImpStoerungenXML()
{
    const QString datei = waehle_importdatei(tr("Störungsdaten auswählen"), tr("Wasser-Störungsdaten (*.xml)"));
    if (!datei.isEmpty()) importiere_stoerungsdatei(datei, false);
}

void CUX_Wasser::SlotImpStoerungenExcel()
{
    const QString datei =
        waehle_importdatei(tr("Excel/CSV Störungsdaten auswählen"), tr("Störungsdaten (*.xlsx *.xls *.csv)"));
    if (!datei.isEmpty()) importiere_excel_datei(datei);
}

void CUX_Wasser::SlotGenericAuswertung()
{
    if (!starte_auswertungen(gib_wasser_auswertungsstart())) melde_wasser_nicht_verfuegbar(tr("Auswertungen"));
}

void CUX_Wasser::SlotAutoAuswertung()
{
    if (!starte_autoauswertung(gib_wasser_autoauswertwiz()))
        melde_wasser_nicht_verfuegbar(tr("Automatische Auswertung"));
}

void CUX_Wasser::SlotFilter()
{
    // The status slot is called here only when no dialog could be shown.
    if (zeige_dialog(gib_wasser_stoerungsfilter())) return;
    melde_wasser_nicht_verfuegbar(tr("Störungsfilter"));
    SlotFilterStatus();
}

void CUX_Wasser::SlotNetzFilter()
{
    if (zeige_dialog(gib_wasser_netzfilter())) return;
    melde_wasser_nicht_verfuegbar(tr("Netzfilter"));
    SlotNetzFilterStatus();
}

void CUX_Wasser::SlotDVGWexport()
{
    const FWasserDVGWDialog& dialog = gib_wasser_dvgw_dialog();
    // Tested first because calling an empty std::function throws std::bad_function_call.
    if (!dialog) {
        melde_wasser_nicht_verfuegbar(tr("DVGW-Export"));
        return;
    }
    dialog(gib_qt_hauptfenster());
}
