// What the electricity module needs of the forms, dialogs and windows of
// later layers (settings pages, data dock, entry and master-data forms, list
// windows, evaluations). Each layer registers its part at start-up; an
// empty entry means the service is absent and the command says so.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CDockAuswahl;
class CZevavEinstellungen;
class QDockWidget;
class QAction;
class QMainWindow;
class QToolBar;
class QWidget;

struct SZevavAnbindung {
    // ---- settings dialog and data dock ----
    // The settings dialog (parent, object name "eigenschaften", modal).
    std::function<CZevavEinstellungen*(QWidget* eltern)> erzeuge_einstellungen;
    // Page 0 to 8; -1 rebuilds the pages and selects the one last shown.
    std::function<void(CZevavEinstellungen*, int seite)> zeige_einstellungsseite;
    // Runs the dialog modally; its result.
    std::function<int(CZevavEinstellungen*)> fuehre_einstellungen_aus;
    // Removes and re-creates the pages.
    std::function<void(CZevavEinstellungen*, bool)> baue_einstellungsseiten_neu;
    // The data dock (no parent, empty name) and the dock widget it is.
    std::function<CDockAuswahl*()> erzeuge_datendock;
    std::function<QDockWidget*(CDockAuswahl*)> gib_dockwidget;
    // Rebuilds the trees; the tree tab saved as "/Privat/Baumtab".
    std::function<void(CDockAuswahl*)> aktualisiere_datendock;
    std::function<int(CDockAuswahl*)> gib_baumtab;

    // ---- construction group ----

    // ---- start group ----

    // ---- menu group ----
    // The data-export wizard (parent, wizard kind): false when cancelled,
    // else the report year, the output file and the selection text.
    std::function<bool(QWidget* eltern, int art, unsigned& jahr, CQString& datei, CQString& auswahl)>
        fuehre_exportassistent_aus;
    // Empties one tree of the data dock: 0 networks, 1 faults.
    std::function<void(CDockAuswahl*, int baum)> leere_datenbaum;
    // The equipment-damage module: its menu-bar entry "Schadendaten" and its
    // toolbar ("toolBarSchaden"); null while that module is absent.
    std::function<QAction*()> gib_schadensmenue_eintrag;
    std::function<QToolBar*()> gib_schadenstoolbar;

    // ---- window group ----

    // ---- end ----
};

SZevavAnbindung& gib_zevav_anbindung();
