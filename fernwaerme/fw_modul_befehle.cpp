// District-heating commands of the module frame: properties, fault list,
// data comparison, the file choice of the imports, evaluations and filters.
#include "fernwaerme/cux_fw.h"

#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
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

void CUX_FW::SlotEigenschaften() { SlotEigenschaftenTab(-1); }

// The dialog is made on the first call and kept in feinstellungen, so the event filter is
// installed once and later calls reuse the object. The tab is chosen anew before each run.
void CUX_FW::SlotEigenschaftenTab(int page)
{
    if (!feinstellungen) {
        feinstellungen = new CFWEinstellungen(gib_qt_hauptfenster(), CQString("eigenschaften"), true);
        if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) feinstellungen->installEventFilter(hilfe);
    }
    feinstellungen->waehle_reiter(page);
    feinstellungen->exec();
}

// The stored setting has precedence; the registered built-in text is asked for only when the
// setting is empty. If both give nothing, the box appears and nothing is started.
void CUX_FW::SlotStoeliste()
{
    CQString text = gib_sv_fernwaerme_auswertkonf_stoeliste_hm().gib_qwert();
    if (text.isEmpty() && gib_fw_standard_stoeliste()) text = gib_fw_standard_stoeliste()();
    if (text.isEmpty()) {
        melde_fw_nicht_verfuegbar(tr("Störungsliste"));
        return;
    }
    qDebug().noquote() << QStringLiteral("Stoerungsliste von HM Konf:%1").arg(text);
    CBasisAuswertKonf* konf = konf_from_string(text);
    // A text that yields no configuration ends the command here, without the box that a failed
    // start shows.
    if (!konf) return;
    konf->setze_nummer(1);
    konf->setze_evu(CQString("Alle"));
    konf->setze_awmode(1);
    // The run takes the configuration.
    if (!starte_konfiguration(konf, 0, CQString("Alle"), true, false, true, 3))
        melde_fw_nicht_verfuegbar(tr("Störungsliste"));
}

// Discards the loaded records and reads them again. The connection is checked first, because after
// leere_daten the database is the source from which the records come back.
void CUX_FW::SlotDatenabgleich()
{
    if (!ist_fw_datenbank_verbunden()) {
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist.")));
        return;
    }
    int netze = 0, netze_bearbeitung = 0, stoerungen = 0, stoerungen_bearbeitung = 0;
    zaehle_offene_fenster(&netze, &netze_bearbeitung, &stoerungen, &stoerungen_bearbeitung);
    // Two network windows and one fault window, with one record not released, give 3 open and 1 in
    // work, so the question speaks of saving. With 0 in work it speaks of closing only, and
    // without open windows no question is asked.
    if (netze + stoerungen > 0) {
        const QString frage = netze_bearbeitung + stoerungen_bearbeitung > 0
                                  ? tr("Alle Daten sichern, dann Datenbank neu einlesen ?")
                                  : tr("Alle Fenster schliessen, dann Datenbank neu einlesen ?");
        if (!frage_sektor_ja(frage)) return;
    }
    setze_wartecursor(true);
    leere_daten();
    setze_wartecursor(false);
    datenbank_neu_einlesen(this);
}

namespace {

// An empty result tells the import commands to do nothing, be it for a missing connection or
// because no file was chosen. Both imports use the directory setting that the network export uses
// too.
QString waehle_importdatei(const QString& titel, const QString& filter)
{
    if (!pruefe_fw_verbindung(true)) return QString();
    return CFileDialog::waehle_datei_lesen(gib_hauptwidget(), &gib_sv_fernwaerme_dirs_expnetzxml(), filter, titel,
                                           true);
}

}  // namespace

void CUX_FW::SlotImpNetzXML()
{
    const QString datei = waehle_importdatei(tr("Netzdaten auswählen"), tr("Netzdaten (*.xml)"));
    // False keeps the chosen file on disk; importiere_netzdatei removes it only for a pointer to
    // true.
    const bool entfernen = false;
    if (!datei.isEmpty()) importiere_netzdatei(datei, &entfernen);
}

void CUX_FW::SlotImpStoerungenXML()
{
    const QString datei = waehle_importdatei(tr("Störungsdaten auswählen"), tr("Fernwärme-Störungsdaten (*.xml)"));
    const bool entfernen = false;
    if (!datei.isEmpty()) importiere_stoerungsdatei(datei, &entfernen);
}

void CUX_FW::SlotGenericAuswertung()
{
    // The factory is passed on untested, possibly empty; a false result brings up the box.
    if (!starte_auswertungen(gib_fw_auswertungsstart())) melde_fw_nicht_verfuegbar(tr("Auswertungen"));
}

void CUX_FW::SlotAutoAuswertung()
{
    if (!starte_autoauswertung(gib_fw_autoauswertwiz())) melde_fw_nicht_verfuegbar(tr("Automatische Auswertung"));
}

void CUX_FW::SlotFilter()
{
    if (zeige_dialog(gib_fw_stoerungsfilter())) return;
    melde_fw_nicht_verfuegbar(tr("Störungsfilter"));
    // Runs only when no dialog was shown; with a dialog the command has already returned.
    SlotFilterStatus();
}

void CUX_FW::SlotNetzFilter()
{
    if (zeige_dialog(gib_fw_netzfilter())) return;
    melde_fw_nicht_verfuegbar(tr("Netzfilter"));
    SlotNetzFilterStatus();
}
