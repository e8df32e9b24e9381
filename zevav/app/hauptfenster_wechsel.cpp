// Sector switching, the end of the program and the window's close handling.
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/hauptfenster_intern.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "zevav/app/cux_zevav.h"

#include "users/anmeldung/cacluser.h"
#include "users/db/cbvdatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/umgebung.h"

#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

// The static is created on the first call, so a unit can fill its hook no matter which one is
// initialised first. Callers get the object itself, and an assignment takes effect at once.
SHauptfensterHaken& gib_hauptfenster_haken()
{
    static SHauptfensterHaken anbindung;
    return anbindung;
}

namespace {

// Gives the address of the member, so that wechsle_modus can also replace the module. Sector 0 has
// a pointer of another type and yields null, as does KEIN_SEKTOR; callers handle sector 0
// separately.
CSektorModul** sektormodul(OrvestaQtMainWindow* f, unsigned modus)
{
    switch (modus) {
    case 1: return &f->fgas;
    case 2: return &f->fwasser;
    case 3: return &f->ffw;
    case 4: return &f->faw;
    case 5: return &f->fasset;
    default: return nullptr;
    }
}

}  // namespace

void OrvestaQtMainWindow::SlotUX_Modus(QAction* aktion)
{
    if (!aktion || !fmodusmenue) return;
    wechsle_modus(gib_eintrags_id(fmodusmenue, aktion), false);
}

// All checks come before the old module is closed, so a refused switch leaves the old sector
// running. After them the order is fixed: close the old module, set the new sector, start the new
// module.
void OrvestaQtMainWindow::wechsle_modus(int modus, bool anlauf)
{
    const QString name = gib_modulname(static_cast<unsigned>(modus));
    // The negative test also catches a menu action without a valid id. setze_modus(KEIN_SEKTOR)
    // then only sets the menu entries again and keeps the sector.
    if (modus < 0 || !hat_modulrecht(static_cast<unsigned>(modus))) {
        setze_modus(KEIN_SEKTOR);
        CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                              tr("Sie haben keine Berechtigung für das Modul '%1'").arg(name));
        return;
    }
    zeige_statusmeldung(tr("Wechsel in den Modus '") + name + QLatin1Char('\''), 2000);
    // Sectors 0 to 5 can be started here; a higher number gets the status message and nothing
    // else.
    if (modus > 5) return;
    const unsigned neu = static_cast<unsigned>(modus);
    // Sector 0 needs no registered start function, because erzeuge_zevav_modul serves when its
    // hook is empty.
    if (neu != 0 && !gib_sektorstart(modus)) {
        setze_modus(KEIN_SEKTOR);
        CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                              tr("Das Modul '%1' ist in dieser Installation nicht vorhanden").arg(name));
        return;
    }

    // Must be read before setze_modus(neu) overwrites it. At the first start it is KEIN_SEKTOR,
    // and neither branch closes anything.
    const unsigned alt = gib_aktueller_sektor();
    if (alt == 0) {
        if (fzevav) fzevav->blende_modul_aus();
    } else if (CSektorModul** m = sektormodul(this, alt)) {
        if (*m) (*m)->schliesse_modus();
    }

    // Set before the module starts, so that code running during its creation already gets the new
    // number from gib_aktueller_sektor.
    setze_modus(neu);

    // 0 and 5 have their own start paths. The last branch is left with 1 to 4, for which
    // sektormodul gives no null and the start function was checked above.
    if (neu == 0) {
        const auto& start = gib_hauptfenster_haken().starte_zevav;
        fzevav = start ? start(fhauptfenster, this, true, anlauf)
                       : erzeuge_zevav_modul(fhauptfenster, this, true, anlauf);
        // The start may return the module that is already connected; UniqueConnection keeps
        // SlotBeenden from running twice for one signal.
        if (fzevav)
            connect(fzevav, &CUX_Zevav::prg_beenden_signal, this, &OrvestaQtMainWindow::SlotBeenden,
                    Qt::UniqueConnection);
        if (gib_ovmisc_kundenversion() == 23 && ist_tyvok_scada_only() && anlauf)
            setze_modusmenue_sichtbar(false);
    } else if (neu == 5) {
        starte_asset_simulation(true, anlauf);
    } else {
        *sektormodul(this, neu) = gib_sektorstart(modus)(fhauptfenster, this, true, anlauf);
    }
}

// Works on the module that wechsle_modus has created; if its pointer is null, nothing is loaded.
void OrvestaQtMainWindow::lade_moduldaten()
{
    // The first sector started without its load (see wechsle_modus).
    const unsigned sektor = gib_aktueller_sektor();
    if (sektor == 0) {
        if (fzevav) fzevav->daten_einlesen();
    } else if (CSektorModul** modul = sektormodul(this, sektor)) {
        if (*modul) (*modul)->lade_anlaufdaten();
    }
}

void OrvestaQtMainWindow::starte_asset_simulation(bool flag, bool anlauf)
{
    const FSektorStart& start = gib_sektorstart(5);
    if (!start) return;
    // The environment is loaded once, before the first start. fmisc also decides in closeEvent
    // whether a working directory is saved.
    if (!fasset && !fmisc) {
        fmisc = COVmisc::gib_instanz();
        fmisc->lade_umgebung();
    }
    fasset = start(fhauptfenster, this, flag, anlauf);
}

// Closes the current sector's data windows first; closeAllWindows then leads to closeEvent, where
// the user can still say no.
void OrvestaQtMainWindow::SlotBeenden()
{
    const unsigned modus = gib_aktueller_sektor();
    if (modus == 0) {
        if (fzevav) fzevav->schliesse_datenfenster(false, 0);
    } else if (CSektorModul** m = sektormodul(this, modus)) {
        if (*m) (*m)->schliesse_fenster(false);
    }
    QApplication::closeAllWindows();
}

// Nothing is saved until the question is answered. Then come settings, modules, logout, user
// database and the control file, in that order.
void OrvestaQtMainWindow::closeEvent(QCloseEvent* ereignis)
{
    // After a failed or cancelled login the program ends without a question.
    if (!ist_programmende_angefordert() && gib_sv_abfrage_windowclose().gib_wert() == E_JA) {
        CQMessageBox frage(QMessageBox::Question, tr("Fenster schließen"), tr("Orvesta wirklich beenden ?"),
                           QMessageBox::NoButton, this);
        QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
        // "Nein" is both default and escape button, so Enter, Esc or closing the box keeps the
        // program running.
        frage.setDefaultButton(nein);
        frage.setEscapeButton(nein);
        frage.exec();
        if (frage.clickedButton() != ja) {
            ereignis->ignore();
            return;
        }
    }

    gib_fenster_einstellung("/Privat/Geometrie/MainwindowX").setze_wert(static_cast<unsigned>(x()));
    gib_fenster_einstellung("/Privat/Geometrie/MainwindowY").setze_wert(static_cast<unsigned>(y()));
    gib_fenster_einstellung("/Privat/Geometrie/MainwindowWidth").setze_wert(static_cast<unsigned>(width()));
    gib_fenster_einstellung("/Privat/Geometrie/MainwindowHeight").setze_wert(static_cast<unsigned>(height()));
    gib_fenster_einstellung("/Privat/Geometrie/MainwindowMaximized").setze_wert(isMaximized() ? 1u : 0u);

    QString name = QStringLiteral("?modus?");
    // Serves the log line only. The last existing module in this list gives the name: with fgas
    // and fasset both set, it is that of sector 5.
    const std::pair<const void*, unsigned> module[] = {{fgas, 1}, {fzevav, 0}, {fwasser, 2},
                                                       {ffw, 3},  {faw, 4},    {fasset, 5}};
    for (const auto& m : module)
        if (m.first) name = gib_modulname(m.second);
    CQCat::gib_instanz()->info(QStringLiteral("closeEvent: ") + tr("Beende Modus") + QLatin1Char(' ') + name);

    // The last sector is kept on every close.
    const unsigned modus = gib_aktueller_sektor();
    // KEIN_SEKTOR is above 5, so a close before the first sector leaves the stored mode as it was.
    if (modus <= 5) setze_ux_modus(modus);
    if (fmisc) setze_arbeitsverzeichnis(CQString(fmisc->gib_arbeitsverzeichnis().absolutePath()));

    // The modules finish while the login and the user database still exist; both go in the lines
    // after this.
    if (fgas) fgas->beim_programmende();
    if (fzevav) fzevav->beim_programmende();
    for (CSektorModul* m : {fwasser, ffw, faw, fasset})
        if (m) m->beim_programmende();

    logout();
    if (gib_bv_datenbank()) setze_bv_datenbank(nullptr);
    schliesse_browser_dialoge(this);
    // Stands after the last setting changed here and after the modules' own end steps, so that
    // their values are included.
    schreibe_steuerdatei();
    CMainWindowInterface::closeEvent(ereignis);
}

// Goes through every module, while SlotBeenden closes only the windows of the current sector.
void OrvestaQtMainWindow::schliesse_modulfenster()
{
    if (fzevav) fzevav->schliesse_datenfenster(true, 0);
    for (CSektorModul* m : {fgas, fwasser, ffw, faw, fasset})
        if (m) m->schliesse_fenster(true);
}

// Only marks the end in the window and its modules. Closing happens later, in
// slot_zeitverzoegerung.
void OrvestaQtMainWindow::fordere_programmende_an()
{
    fprogrammende = true;
    if (fzevav) fzevav->setze_ende_angefordert(true);
    for (CSektorModul* m : {fgas, fwasser, ffw, faw, fasset})
        if (m) m->setze_ende_angefordert(true);
}

// A module can ask for the end by its own flag, so one set flag among window and modules is
// enough.
bool OrvestaQtMainWindow::ist_programmende_angefordert()
{
    if (fprogrammende) return true;
    if (fzevav && fzevav->ist_ende_angefordert()) return true;
    for (CSektorModul* m : {fgas, fwasser, ffw, faw, fasset})
        if (m && m->ist_ende_angefordert()) return true;
    return false;
}

void OrvestaQtMainWindow::slot_zeitverzoegerung()
{
    if (gib_aktueller_sektor() == 0 && fzevav) fzevav->slot_zeitverzoegerung();
    // closeEvent finds the same flag set and ends without its question.
    if (fprogrammende) QApplication::closeAllWindows();
}
