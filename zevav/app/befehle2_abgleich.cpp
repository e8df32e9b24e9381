// Re-reading the electricity data, the later control-system takeover into
// the open fault and the reconciliations with customer systems.
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

namespace {

// Deletes the sub-windows directly instead of closing them, so no close event is sent that a
// window could refuse. subWindowList returns its own list, which is why the loop goes on
// undisturbed while the area loses its windows.
void schliesse_alle_unterfenster(QMdiArea* mdi)
{
    if (!mdi) return;
    for (QMdiSubWindow* fenster : mdi->subWindowList()) delete fenster;
}

}  // namespace

// Discards the records and windows after a question, reads again from the server in client mode,
// then refreshes tree and actions. With no window open and no active client session it comes down
// to that refresh.
void CUX_Zevav::SlotDatenabgleich()
{
    QMdiArea* mdi = gib_modul_mdi();
    int offen = 0;
    // Frames without a widget do not count, so they alone do not trigger the question.
    if (mdi)
        for (QMdiSubWindow* fenster : mdi->subWindowList())
            if (fenster->widget()) ++offen;
    // Remembers that the records are discarded and the wait cursor is set. It keeps the server
    // branch from discarding a second time and makes sure the cursor is reset only if it was set
    // here.
    bool verworfen = false;
    if (offen > 0) {
        // Any answer other than Yes ends the command before data or windows are touched.
        if (CQMessageBox::question(gib_hauptwidget(), CQString("Daten neu lesen"),
                                   CQString("Alle Fenster schliessen?"), QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::NoButton) != QMessageBox::Yes)
            return;
        setze_wartecursor(true);
        verwerfe_alle_daten();
        // Lists and evaluation views would go on showing discarded records.
        schliesse_alle_unterfenster(mdi);
        verworfen = true;
    }
    // A client with a session reads again what the server holds now
    // (changes by other clients included); no window points to the old
    // records any more.
    if (ist_client_modus(CSessionVars::gib_instanz()) && CSessionVars::gib_instanz().gib_session_aktiv()) {
        if (!verworfen) {
            setze_wartecursor(true);
            verwerfe_alle_daten();
            verworfen = true;
        }
        // The memory has to be empty at this point, which the block above ensures. A failed load
        // is reported as a warning and does not end the command: the tree and the actions must
        // still be brought in line with what is in memory now.
        const CQString fehler = CImport::lade_serverdaten(nullptr, true);
        if (!fehler.isEmpty())
            CQMessageBox::warning(gib_hauptwidget(), CQString("Daten neu lesen"), fehler, QMessageBox::Ok,
                                  QMessageBox::NoButton);
    }
    aktualisiere_datenbaum();
    // The record actions follow the networks read now: closing the windows
    // set them while the memory was empty.
    SlotNeuesAktFenster(mdi ? mdi->activeSubWindow() : nullptr);
    if (verworfen) setze_wartecursor(false);
}

// Checks the database, the open fault, its write permission and its write protection in this
// order, and asks the user last. Up to that answer nothing is changed, so each early return leaves
// fault and windows as they were.
void CUX_Zevav::SlotUpdateDROENMELAbgleich()
{
    if (!mit_datenbank() || !pruefe_zevav_verbindung(false)) {
        CQMessageBox::information(
            gib_hauptwidget(), gib_programmname(),
            CQString("Funktion 'Datenübernahme vom Leitsystem' nur verfügbar, wenn Datenbank verbunden ist."));
        return;
    }
    const CQString titel("Datenübernahme Leitsystem");
    CStoerung* stoerung = gib_aktive_stoerung();
    if (!stoerung) {
        zeige_ok_hinweis(titel, CQString("Es ist keine Störung geöffnet"));
        return;
    }
    if (!stoerung->ist_schreibrechte()) {
        zeige_ok_hinweis(titel, CQString("Keine Rechte zum Modifizieren der Störung !"));
        return;
    }
    if (stoerung->ist_schreibgeschuetzt()) {
        zeige_ok_hinweis(titel, CQString("Die Störung ist schreibgeschützt und kann daher nicht modifiziert werden !"));
        return;
    }
    if (!frage_ja_nein(titel, CQString("Nachträgliche Datenübernahme vom Leitsystem?"))) return;

    // The current window goes before the takeover writes to the fault, and a new one opened at the
    // end shows the new values. The pointer fetched above is used after this deletion, so the
    // fault has to outlive the window.
    if (QMdiArea* mdi = gib_modul_mdi())
        if (QMdiSubWindow* fenster = mdi->currentSubWindow()) delete fenster;
    if (const auto& uebernimm = gib_datenbefehl_anbindung().uebernimm_leitsystemdaten)
        uebernimm(*stoerung);
    else
        meldung_nicht_implementiert(QStringLiteral("uebernimm_leitsystemdaten()"));
    // This and the reopening also run when no takeover is registered; otherwise the user would be
    // left without the window closed above.
    stoerung->setze_schreibschutz(false);
    oeffne_stoerungsfenster(stoerung, 1, false);
}

// The SAP reconciliation has nothing to do.
void CUX_Zevav::SlotSWTrevlunAbgleich() {}

void CUX_Zevav::SlotMORBRINAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotMORBRINAbgleich()")); }

void CUX_Zevav::SlotPRAMOKAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotPRAMOKAbgleich()")); }

void CUX_Zevav::SlotVADROAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotVADROAbgleich()")); }

void CUX_Zevav::SlotUmbriskAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotUmbriskAbgleich()")); }

void CUX_Zevav::SlotVadroGrevtalAbgleich()
{
    meldung_nicht_implementiert(QStringLiteral("SlotVadroGrevtalAbgleich()"));
}

void CUX_Zevav::SlotSULDRAKAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotSULDRAKAbgleich()")); }

// Runs the import in stages that can each end it: the job must be registered, the database check
// must pass and a file must be chosen. The data tree is refreshed only after the import has been
// started.
void CUX_Zevav::SlotSAP_DROENMEL_Import()
{
    if (!CImport::gib_vorgang(VORGANG_SAP_NS_STOERUNGEN)) {
        meldung_nicht_implementiert(QStringLiteral("SlotSAP_DROENMEL_Import()"));
        return;
    }
    const SBefehlsDienste& dienste = gib_befehlsdienste();
    // A missing check counts as passed; only a registered check that returns false stops the
    // import, and it does so without a message from here.
    if (dienste.pruefe_datenbank && !dienste.pruefe_datenbank()) return;
    if (!dienste.waehle_datei_lesen) return;
    const CQString datei(dienste.waehle_datei_lesen(gib_hauptwidget(), &gib_sv_privat_dirs_impstoesapcsv(),
                                                    QObject::tr("SAP-Störungsdaten (*.csv)"),
                                                    QObject::tr("SAP Niederspannungs-Störungen auswählen")));
    // An empty file name means nothing was chosen and ends the command silently.
    if (datei.isEmpty()) return;
    starte_sap_ns_stoerungen_einlesen(datei);
    aktualisiere_datenbaum();
}

// Reports itself and returns false in every case, so a caller cannot take the call for a completed
// read.
bool CUX_Zevav::SlotDBeinlesen()
{
    meldung_nie_implementiert(QStringLiteral("SlotDBeinlesen() "));
    return false;
}
