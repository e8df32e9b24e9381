// The user-administration entries of the File menu and the window's small
// commands: password, user administration, help, control data, page set-up.
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/orvestaqtmainwindow.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/cbvdatabase.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/steuer/gui/csteuerdatenwidget.h"

#include <QAction>

bool ist_verifizierter_administrator()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    return sv.ist_client_modus() && sv.gib_session_aktiv() && mit_benutzerverwaltung() && gib_meine_user_id() >= 0
           && ist_benutzer_admin();
}

void OrvestaQtMainWindow::setze_benutzeraktionen(int erzwingen)
{
    for (QAction* a : {fakt_anwenderverwaltung, fakt_kennwort, fakt_steuerdaten})
        if (a) a->setEnabled(false);
    // Without a completed login nobody is an administrator: the forced call
    // after a failed base login enables nothing.
    if (erzwingen & 0xff) return;

    const bool admin = ist_verifizierter_administrator();
    if (fakt_anwenderverwaltung) fakt_anwenderverwaltung->setEnabled(admin);
    if (fakt_steuerdaten) fakt_steuerdaten->setEnabled(admin);
    if (fakt_kennwort) fakt_kennwort->setEnabled(ist_bv_datenbank_offen());
    setze_modus(gib_ux_modus());
}

void OrvestaQtMainWindow::SlotKennwort()
{
    if (ist_bv_datenbank_offen()) {
        CUserMan::kennwort_aendern();
        return;
    }
    CQMessageBox::warning(gib_hauptwidget(), gib_programmname(), tr("Keine Verbingung zur Datenbank !"));
}

// The user administration window made at start-up, with the sectors'
// pages (the electricity administration and its regional lists among them).
void OrvestaQtMainWindow::SlotBenutzerVwtg()
{
    if (auto* verwaltung = qobject_cast<CBenutzerVerwaltung*>(fanwenderverwaltung)) {
        verwaltung->zeige_fenster();
        return;
    }
    meldung_nicht_implementiert(QStringLiteral("Anwenderverwaltung"));
}

void OrvestaQtMainWindow::SlotManual()
{
    const auto& hilfe = gib_hauptfenster_haken().zeige_hilfe;
    if (!hilfe) return;
    if (gib_ux_modus() == 5)
        hilfe(CQString("asset_simulation"), true);
    else
        hilfe(CQString("default"), false);
}

void OrvestaQtMainWindow::SlotSteuerdaten()
{
    if (!ist_verifizierter_administrator()) return;
    if (!fsteuerdaten_editor)
        fsteuerdaten_editor = new CSteuerDatenWidget(fhauptfenster, CQString("steuerdaten"), 0, Qt::WindowFlags());
    fsteuerdaten_editor->exec();
}

void OrvestaQtMainWindow::SlotSeiteEinrichten()
{
    if (!fseite_einrichten) {
        fseite_einrichten = new CSeiteEinrichtenWidget(fhauptfenster);
        CAmisc::gib_instanz()->setze_seiteneinrichtung(fseite_einrichten);
    }
    fseite_einrichten->exec();
}

// A developer's test of the drop handling; no entry leads here.
void OrvestaQtMainWindow::SlotTEST() {}
