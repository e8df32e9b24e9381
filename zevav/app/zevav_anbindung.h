// What the electricity module needs of the forms, dialogs and windows of
// later layers (settings pages, data dock, entry and master-data forms, list
// windows, evaluations). Each layer registers its part at start-up; an
// empty entry means the service is absent and the command says so.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <vector>

class CDatenInterface;
class CDockAuswahl;
class CStoerung;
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
    // Installs the help system as event filter on the settings dialog.
    std::function<void(CZevavEinstellungen*)> installiere_hilfesystem;
    // The data interface of the electricity evaluations (never freed).
    std::function<CDatenInterface*()> erzeuge_auswertungs_daten_interface;
    // The selection table: columns, rows, accept-button text, title, the
    // most rows that may be marked; runs modally. True when accepted; the
    // marked rows (ascending) in markiert.
    std::function<bool(QWidget* eltern, const QStringList& spalten, const std::vector<QStringList>& zeilen,
                       const CQString& knopf, const CQString& titel, int max_markiert,
                       std::vector<int>& markiert)>
        waehle_tabellenzeilen;
    // The service groups responsible for a control area.
    std::function<std::vector<int>(const CQString& gebiet)> gib_gruppen_fuer_gebiet;
    // Clears the faults tree of the data dock.
    std::function<void(CDockAuswahl*)> leere_stoerungsbaum;
    // Opens a fault in a fault window for editing.
    std::function<void(CStoerung*)> oeffne_stoerung_zum_bearbeiten;
    // Refreshes the visible fault lists.
    std::function<void()> aktualisiere_listenfenster;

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
