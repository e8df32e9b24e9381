// What the electricity module needs of the forms, dialogs and windows of
// later layers (settings pages, data dock, entry and master-data forms, list
// windows, evaluations). Each layer registers its part at start-up; an
// empty entry means the service is absent and the command says so.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>

class CAwAuswahlliste;
class CDockAuswahl;
class CGGDatensatzBasis;
class CRegion;
class CStandort;
class CStoerung;
class CZevavEinstellungen;
class CZevavVerwaltung;
class QAction;
class QDockWidget;
class QToolBar;
class QVariant;
class QMainWindow;
class QWidget;

// The record shown by a data window (one of the members, by its kind).
struct SFormDatensatz {
    CStoerung* stoerung = nullptr;
    std::shared_ptr<CGGDatensatzBasis> netz;
    // Damage and region forms: a record is shown, and its write status.
    bool hat_datensatz = false;
    bool in_bearbeitung = false;
};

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

    // ---- window group ----
    // Record forms (later layers). Each erzeuge_ hook makes the form with the
    // MDI area as parent and the object name, loads the record and returns
    // the form, not yet shown; the form's class (Qt inherits) tells its kind:
    // "CNetzDat", "CStoerungserfassungWidgetImpl", "CSchadenErfassungWidget",
    // "CRegionErfassungWidget", "CStandortErfassungWidget". Empty: the form
    // is not available.
    std::function<QWidget*(QWidget* eltern, const std::shared_ptr<CGGDatensatzBasis>& netz, bool virtuell)>
        erzeuge_netzform;
    std::function<QWidget*(QWidget* eltern, const CQString& name, CStoerung* stoerung, int modus)>
        erzeuge_stoerungsform;
    std::function<QWidget*(QWidget* eltern, const CQString& name, CRegion* region, int option)>
        erzeuge_regionsform;
    std::function<QWidget*(QWidget* eltern, const CQString& name, CStandort* standort, int option)>
        erzeuge_standortform;
    // Short-report forms; art 3 ticker, 2 short report, 25 control room.
    std::function<QWidget*(QWidget* eltern, const CQString& name, int art, CStoerung* stoerung,
                           const QVariant& daten)>
        erzeuge_kurzmeldungsform;
    // The record a form shows.
    std::function<SFormDatensatz(QWidget* form)> gib_formdatensatz;
    // Fault entry form: writes the shown values into its record.
    std::function<void(QWidget* form)> uebernimm_formwerte;
    // Fault entry form: shows another fault (its window stays).
    std::function<void(QWidget* form, CStoerung* stoerung, int modus)> zeige_stoerung_in_form;
    // Fault entry form: edit mode (0 ends editing and releases the lock).
    std::function<void(QWidget* form, int modus)> setze_bearbeitungsmodus;
    // Fault entry form: detaches its record from the entry widgets.
    std::function<void(QWidget* form)> loese_stoerung_von_form;
    // Fault-list window: rebuilds its contents.
    std::function<void(QWidget* liste)> baue_stoerungsliste_neu;
    // Planned-outage selection (new-fault dialog in its selection mode):
    // false when not accepted; else the report year and the network entry.
    std::function<bool(QWidget* eltern, const CQString& titel, int& jahr, CQString& netzeintrag)>
        waehle_geplante_vu;
    // Code directory: appends one row of two texts to the selection list.
    std::function<void(CAwAuswahlliste* liste, const CQString& text1, const CQString& text2)>
        fuege_auswahlzeile_an;
    // Documents of a fault copied to another; an error text, empty on success.
    std::function<CQString(CStoerung& von, CStoerung& nach)> kopiere_dokumente;
    // Customer version 24: deletes the municipality rows of the fault id.
    std::function<void(int stoerungsid)> entferne_stoerungsgemeinden;
    // The electricity evaluation interface becomes the current one.
    std::function<void()> aktiviere_auswertungsschnittstelle;
    // The administration object's network rights become those asked.
    std::function<void(CZevavVerwaltung* verwaltung)> aktiviere_netzrechte;
    // The loaded damage records are deleted.
    std::function<void()> loesche_weitere_daten;
    // The damage module's action and toolbar; null when it does not exist.
    std::function<QAction*()> gib_schadensaktion;
    std::function<QToolBar*()> gib_schadenstoolbar;

    // ---- end ----
};

SZevavAnbindung& gib_zevav_anbindung();
