// The program's main window as the sector modules and the shared code see
// it: the six window operations, the menus that the modules fill and the
// process-wide flags of the program start. The main window registers itself
// (setze_hauptfenster); until then, and always in the server, there is none.
#pragma once

#include <QMainWindow>

#include <functional>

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

// A sector module other than electricity (gas 1, water 2, district heating 3,
// sewage 4, asset simulation 5) as the main window drives it: made once,
// started again on every switch to its sector, never deleted.
class CSektorModul {
public:
    virtual ~CSektorModul() = default;
    // Leaves the sector: closes its windows, empties the File menu, hides
    // its menus, toolbars and dock.
    virtual void schliesse_modus() = 0;
    // Closes all of its windows (without asking when erzwingen is set).
    virtual void schliesse_fenster(bool erzwingen) = 0;
    // The program ends: closes its windows, saves its layout and settings.
    virtual void beim_programmende() = 0;
    virtual void setze_ende_angefordert(bool ende) = 0;
    virtual bool ist_ende_angefordert() const = 0;
    // Its settings dialog rebuilds its pages (none: nothing).
    virtual void aktualisiere_einstellungsseiten() {}
    // The load a start with the start-up flag left out; the main window runs
    // it once its set-up is done (default: nothing to load).
    virtual void lade_anlaufdaten() {}
    // Imports of a dropped file; each returns when its job has ended.
    // loeschen: the file is a temporary copy, deleted after a successful
    // import. Default (the sector has no such import): nothing.
    virtual void importiere_netzdaten_datei(const QString& datei, bool loeschen) { (void)datei; (void)loeschen; }
    virtual void importiere_stoerungsdaten_datei(const QString& datei, bool loeschen) { (void)datei; (void)loeschen; }
    // Gas: the odorisation data of an exchange file.
    virtual void importiere_odorierungsdaten_datei(const QString& datei, bool loeschen) { (void)datei; (void)loeschen; }
    // Faults of a CSV or Excel file.
    virtual void importiere_stoerungen_excel(const QString& datei) { (void)datei; }
};

// The start of a sector module: (main window, window object, flag, start-up
// flag) -> the module, made on the first call and started again on every
// later one. Registered by the sector's area; empty: the sector is absent.
using FSektorStart = std::function<CSektorModul*(QMainWindow*, CMainWindowInterface*, bool, bool)>;
// Sector 1 to 5; other numbers are ignored (set) or empty (get).
void setze_sektorstart(int sektor, FSektorStart start);
const FSektorStart& gib_sektorstart(int sektor);
