// Sewage commands of the module frame: properties, fault list, data
// synchronisation, the file choice of the imports, evaluations and filters.
#include "abwasser/cux_aw.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/aw_verbindung.h"
#include "abwasser/caweinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/registrierung_abwasser.h"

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
#include <QMessageBox>

#include <memory>

void CUX_AW::SlotEigenschaften() { SlotEigenschaftenTab(-1); }

// The dialog is built on the first call and kept in feinstellungen, so later calls reopen the same
// object and only switch the page. The -1 from SlotEigenschaften goes on to waehle_seite
// unchanged.
void CUX_AW::SlotEigenschaftenTab(int page)
{
    if (!feinstellungen) {
        feinstellungen = new CAWEinstellungen(gib_qt_hauptfenster(), CQString("eigenschaften"), true);
        // Installed only together with a new dialog, so reopening it does not repeat the step.
        // Without a help system the dialog runs without the filter.
        if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) feinstellungen->installEventFilter(hilfe);
    }
    feinstellungen->waehle_seite(page);
    feinstellungen->exec();
}

// The configuration text comes from the stored setting or, if that is empty, from the registered
// default function. Only when both give nothing does the user get the "not available" box.
void CUX_AW::SlotStoeliste()
{
    CQString text = gib_sv_abwasser_auswertkonf_stoeliste_hm().gib_qwert();
    // The first pair of parentheses fetches the registered function, the second calls it; the test
    // before keeps an unset one from being called.
    if (text.isEmpty() && gib_aw_standard_stoeliste()) text = gib_aw_standard_stoeliste()();
    if (text.isEmpty()) {
        melde_aw_nicht_verfuegbar(tr("Störungsliste"));
        return;
    }
    qDebug().noquote() << QStringLiteral("Stoerungsliste von HM Konf:%1").arg(text);
    CBasisAuswertKonf* konf = konf_from_string(text);
    // A text that yields no configuration object ends the command without a box, unlike an empty
    // text.
    if (!konf) return;
    // These three values replace whatever the text carried. They must be set before the start,
    // because the object belongs to the run afterwards.
    konf->setze_nummer(1);
    konf->setze_evu(CQString());
    konf->setze_awmode(1);
    // The run takes the configuration.
    if (!starte_konfiguration(konf, 0, CQString(), true, false, true, 3)) melde_aw_nicht_verfuegbar(tr("Störungsliste"));
}

// Nothing is discarded before the connection is confirmed and, with forms open, the user has
// agreed; without a connection the data could not be read back.
void CUX_AW::SlotDatenabgleich()
{
    if (!ist_aw_db_verbunden()) {
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist.")));
        return;
    }
    // The sum of all forms decides whether to ask, the sum of those in editing which text to show.
    // Two network forms, one of them in editing, and no fault form give 2 + 0 > 0, so the box
    // appears, and 1 + 0 > 0, so it shows the first text.
    int netze = 0, netze_bearbeitung = 0, stoerungen = 0, stoerungen_bearbeitung = 0;
    zaehle_erfassungsfenster(netze, netze_bearbeitung, stoerungen, stoerungen_bearbeitung);
    if (netze + stoerungen > 0) {
        const QString frage = netze_bearbeitung + stoerungen_bearbeitung > 0
                                  ? tr("Alle Daten sichern, dann Datenbank neu einlesen ?")
                                  : tr("Alle Fenster schliessen, dann Datenbank neu einlesen ?");
        QMessageBox box(QMessageBox::Question, gib_programmname(), frage, QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        // Escape counts as Nein, and any result other than the Ja button leaves the data
        // untouched.
        box.setEscapeButton(nein);
        box.exec();
        if (box.clickedButton() != ja) return;
    }
    setze_wartecursor(true);
    verwerfe_daten();
    setze_wartecursor(false);
    lese_datenbank_neu();
}

namespace {

// An empty result means that there is no connection or that no file was chosen; the three import
// slots then do nothing. They all pass the same directory setting, which SlotExpNetzZEL uses too.
QString waehle_importdatei(const QString& titel, const QString& filter)
{
    if (!ist_aw_datenbank_verbunden(true)) return QString();
    return CFileDialog::waehle_datei_lesen(gib_hauptwidget(), &gib_sv_abwasser_dirs_expnetzxml(), filter, titel, true);
}

}  // namespace

void CUX_AW::SlotImpNetzXML()
{
    const QString datei = waehle_importdatei(tr("Netzdaten auswählen"), tr("Netzdaten (*.xml)"));
    // The false leaves the chosen file in place after the import.
    if (!datei.isEmpty()) importiere_netze_xml(datei, false);
}

void CUX_AW::SlotImpStoerungenXML()
{
    const QString datei = waehle_importdatei(tr("Störungsdaten auswählen"), tr("Abwasser-Störungsdaten (*.xml)"));
    if (!datei.isEmpty()) importiere_stoerungen_xml(datei, false);
}

void CUX_AW::SlotImpStoerungenExcel()
{
    const QString datei =
        waehle_importdatei(tr("Excel/CSV Störungsdaten auswählen"), tr("Störungsdaten (*.xlsx *.xls *.csv)"));
    if (!datei.isEmpty()) importiere_stoerungen_excel(datei);
}

void CUX_AW::SlotGenericAuswertung()
{
    if (!starte_auswertungen(gib_aw_auswertungsstart())) melde_aw_nicht_verfuegbar(tr("Auswertungen"));
}

void CUX_AW::SlotAutoAuswertung()
{
    if (!starte_autoauswertung(gib_aw_autoauswertwiz())) melde_aw_nicht_verfuegbar(tr("Automatische Auswertung"));
}

// After a dialog that was shown there is nothing left to do here. SlotFilterStatus runs only when
// zeige_dialog returns false, after the box; SlotNetzFilter follows the same pattern.
void CUX_AW::SlotFilter()
{
    if (zeige_dialog(gib_aw_stoerungsfilter())) return;
    melde_aw_nicht_verfuegbar(tr("Störungsfilter"));
    SlotFilterStatus();
}

void CUX_AW::SlotNetzFilter()
{
    if (zeige_dialog(gib_aw_netzfilter())) return;
    melde_aw_nicht_verfuegbar(tr("Netzfilter"));
    SlotNetzFilterStatus();
}
