// The module's remaining commands: showing a fault for the damage module,
// unlinking a damage, the status text, the settings dialog, the delayed
// start action, the web channel's test pages and the region and site entries.
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/app/zevav_anbindung.h"

#include "browser/webchanneltestdaten.h"
#include "evaluations/cgbrowser.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/model/cstoerung.h"

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

// Opens the fault's window through the shared oeffne_stoerungsfenster with 0 as its second
// argument, where the later control-system takeover and the MAXIMO import pass 1.
void CUX_Zevav::Slot_Zeige_Stoerung(CStoerung* astoerung) { oeffne_stoerungsfenster(astoerung, 0, false); }

void CUX_Zevav::Slot_Entferne_Schadennr(CStoerung* astoerung, CSchaden* aschaden)
{
    // Without a fault nothing happens, not even a message. This check has to come before the error
    // text, which reads the fault's key.
    if (!astoerung) return;
    const SBefehlsDienste& d = gib_befehlsdienste();
    if (!d.entferne_schadennummer) {
        meldung_nicht_implementiert(QStringLiteral("Slot_Entferne_Schadennr()"));
        return;
    }
    // The service returns an error text, and an empty one means the link is gone. A non-empty text
    // serves here just as the sign of failure; the message shown is built below from the damage
    // and the fault key.
    if (d.entferne_schadennummer(astoerung, aschaden).isEmpty()) return;
    // The entry for the damage's identifier is optional. Without it %1 is filled with an empty
    // text and the message still appears.
    const QString schaden = d.gib_schadenkennung ? QString(d.gib_schadenkennung(aschaden)) : QString();
    const CQString text(tr("Fehler beim Löschen der Verknüpfung von Schaden %1 mit der Störung %2")
                            .arg(schaden, QString(astoerung->gib_schluessel_text())));
    CQCat::gib_instanz()->error(text);
    zeige_protokollfenster();
    QWidget* eltern = fhauptfenster ? static_cast<QWidget*>(fhauptfenster) : gib_hauptwidget();
    QMessageBox::critical(eltern, gib_programmname(), text, QMessageBox::Ok);
}

void CUX_Zevav::setzeStatus(CQString statustext)
{
    if (fstatus_label) fstatus_label->setText(statustext);
}

void CUX_Zevav::SlotEigenschaften()
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    // Customer versions 91 and 92 ask for page 8, all others pass -1. On the call that creates the
    // dialog either value is replaced by 0.
    SlotEigenschaftenTab(kunde == 91 || kunde == 92 ? 8 : -1);
}

void CUX_Zevav::SlotEigenschaftenTab(int page)
{
    const SZevavAnbindung& a = gib_zevav_anbindung();
    if (!feinstellungen) {
        if (!a.erzeuge_einstellungen) {
            meldung_nicht_implementiert(QStringLiteral("SlotEigenschaftenTab()"));
            return;
        }
        feinstellungen = a.erzeuge_einstellungen(fhauptfenster);
        if (!feinstellungen) return;
        if (a.installiere_hilfesystem) a.installiere_hilfesystem(feinstellungen);
        // A dialog created in this call starts on page 0, whatever page was asked for. The
        // requested page counts from the next call on, when feinstellungen is already set.
        page = 0;
    }
    if (a.zeige_einstellungsseite) a.zeige_einstellungsseite(feinstellungen, page);
    // The dialog stays with the module for the next call.
    if (a.fuehre_einstellungen_aus) a.fuehre_einstellungen_aus(feinstellungen);
}

void CUX_Zevav::slot_zeitverzoegerung()
{
    // A requested program end takes precedence: the signal goes out and the start evaluation is
    // not run any more.
    if (fende_angefordert) {
        emit prg_beenden_signal();
        return;
    }
    if (ist_fnn_auswertung()) SlotGenericAuswertung();
}

void CUX_Zevav::SlotTest()
{
    // The web channel's test pages: the data interface answers the pages
    // while the report viewer shows them from its working copy.
    CtestDatenInterface daten;
    const QString seite = daten.lese_arbeitsdatei(QStringLiteral("login.html"));
    QWidget* eltern = fhauptfenster ? static_cast<QWidget*>(fhauptfenster) : gib_hauptwidget();
    // The dialog is declared after the data interface and so is destroyed before it; the interface
    // therefore lives as long as the pages that query it. If login.html could not be read, the
    // dialog opens without a page.
    CGBrowserDiag dialog(eltern, CQString("WebChannelTest"));
    if (!seite.isEmpty())
        dialog.gib_browser()->zeige_quelle(CQString(daten.gib_arbeitsverzeichnis() + QStringLiteral("/login.html")));
    fuehre_dialog_aus(dialog);
}

// Defines a complete member function, so a use needs no semicolon. The slot name is turned into
// text and joined with "()": SlotNeuRegionDaten reports itself as "SlotNeuRegionDaten()".
#define BEFEHL_NICHT_IMPLEMENTIERT(slot) \
    void CUX_Zevav::slot() { meldung_nicht_implementiert(QStringLiteral(#slot "()")); }

BEFEHL_NICHT_IMPLEMENTIERT(SlotNeuRegionDaten)
BEFEHL_NICHT_IMPLEMENTIERT(SlotModRegionDaten)
BEFEHL_NICHT_IMPLEMENTIERT(SlotRegionLoeschen)
BEFEHL_NICHT_IMPLEMENTIERT(SlotNeuStandortDaten)
BEFEHL_NICHT_IMPLEMENTIERT(SlotModStandortDaten)
BEFEHL_NICHT_IMPLEMENTIERT(SlotStandortLoeschen)
