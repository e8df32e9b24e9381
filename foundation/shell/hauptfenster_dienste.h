// The program's main window as the sector modules and the shared code see
// it: the six window operations, the menus that the modules fill and the
// process-wide flags of the program start. The main window registers itself
// (setze_hauptfenster); until then, and always in the server, there is none.
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

class CMainWindowInterface : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    // 1: enables the user-administration entries by the user's rights and
    // reapplies the stored mode (force flag: its lowest byte counts).
    virtual void setze_benutzeraktionen(int erzwingen) { (void)erzwingen; }
    // 2: every open sector module rebuilds its settings pages.
    virtual void aktualisiere_einstellungsseiten() {}
    // 3: closes all windows of every open module without asking.
    virtual void schliesse_modulfenster() {}
    // 4: sets the program-end flag of the window and of every open module.
    virtual void fordere_programmende_an() {}
    // 5: true when any of these flags is set.
    virtual bool ist_programmende_angefordert() { return false; }
    // 6: part 0 appends the entry (when not null) and the fixed head entries
    // of the File menu; any other part a separator and the fixed tail.
    virtual void baue_dateimenue(int teil, QAction* eintrag) { (void)teil; (void)eintrag; }

    // Where the sector modules place their entries; null while absent.
    // The File menu "&Datei" (parent of the modules' file actions).
    virtual QMenu* gib_dateimenue() { return nullptr; }
    // The menu-bar entry of "&Fenster": modules insert their menus before it.
    virtual QAction* gib_fenstermenue_eintrag() { return nullptr; }
    // The help menu "&Hilfe" (right of "&Fenster").
    virtual QMenu* gib_hilfemenue() { return nullptr; }
};

// The process-wide main window (not owned); null until registered.
CMainWindowInterface* gib_hauptfenster();
void setze_hauptfenster(CMainWindowInterface* fenster);

// Start flags of the desktop program, set by its command line.
// "nlsimport": control-system import mode.
bool ist_nlsimport_modus();
void setze_nlsimport_modus(bool an);
