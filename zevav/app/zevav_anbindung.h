// What the electricity module needs of the forms, dialogs and windows of
// later layers (settings pages, data dock, entry and master-data forms, list
// windows, evaluations). Each layer registers its part at start-up; an
// empty entry means the service is absent and the command says so.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CAwAuswahlliste;
class CDatenInterface;
class CDockAuswahl;
class CGGDatensatzBasis;
class CQLogBase;
class CRegion;
class CStandort;
class CStoerung;
class CUX_Zevav;
class CZevavEinstellungen;
class CZevavVerwaltung;
class QAction;
class QDockWidget;
class QMainWindow;
class QObject;
class QToolBar;
class QVariant;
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

    // ---- start group ----
    // The equipment-damage module (CDailySchaden): made once with the
    // module; its signals zeigestoe_signal(CStoerung*) and
    // entferne_schadennr_signal(CStoerung*, CSchaden*) are connected to the
    // module's slots. Handed the electricity database; reads its rule file
    // "schadenserfassung_regelwerk.inf" with the given log (may throw
    // CFehlerBasis); its toolbar; discards every damage.
    std::function<QObject*(CUX_Zevav*)> erzeuge_schadensmodul;
    std::function<void(QObject* schadensmodul)> uebergib_schadensdatenbank;
    std::function<void(QObject* schadensmodul, CQLogBase* log)> lese_schadensregeln;
    std::function<QToolBar*(QObject* schadensmodul)> gib_schadenstoolbar;
    std::function<void()> verwerfe_schaeden;
    // Electricity settings: the module holder, the customer-variant
    // defaults, the customer version reconciled with the data mode (shows
    // its own messages).
    std::function<void(CUX_Zevav*)> setze_einstellungsmodul;
    std::function<void(CUX_Zevav*)> setze_variantenvorgaben;
    std::function<void(CUX_Zevav*)> gleiche_kundenversion_ab;
    // Data dock: tab mode of the tree (0, 1, 2); the two tabs removed in
    // SCADA-only mode.
    std::function<void(CDockAuswahl*, int modus)> setze_baumtab_modus;
    std::function<void(CDockAuswahl*)> entferne_scada_tabs;
    // Reads the text-selection catalogues and registers them with the VDN
    // miscellany (may throw CFehlerBasis).
    std::function<void()> lese_textauswahl;
    // The administration object of the module on the main window.
    std::function<CZevavVerwaltung*(QMainWindow*)> erzeuge_verwaltung;
    // Customer databases: the NSL database (true when connected) and its
    // interface's read; customer version 1's activity, transformer and
    // station type lists (each an error text, empty on success).
    std::function<bool()> verbinde_nsl_datenbank;
    std::function<void()> lese_nls_daten;
    // The transfer of the NSL database's waiting faults: its messages,
    // empty when every fault went through.
    std::function<CQString()> importiere_nls_stoerungen;
    // The supply-interruption import from a workbook, then every stage of
    // the loaded faults marked relevant.
    std::function<void()> importiere_vu_excel;
    std::function<CQString()> lese_taetigkeiten;
    std::function<CQString()> lese_trafotypen;
    std::function<CQString()> lese_stationstypen;
    // Customer version 24: the staff list from the customer's staff table;
    // the user-management database handed to the protocol and document
    // lists.
    std::function<void()> lese_kunden_mitarbeiter;
    std::function<void()> uebergib_bv_datenbank;
    // The dialog choosing the anonymised evaluation year (FNN evaluation
    // mode): true when a year was taken over; it has then set
    // "/Privat/Dirs/EinlesenNetzbin" and "/Privat/Dirs/EinlesenStoebin",
    // emptied the loaded data and run the data load.
    std::function<bool(QWidget* eltern)> waehle_anonymes_jahr;

    // ---- menu group ----
    // The data-export wizard (parent, wizard kind): false when cancelled,
    // else the report year, the output file and the selection text.
    std::function<bool(QWidget* eltern, int art, unsigned& jahr, CQString& datei, CQString& auswahl)>
        fuehre_exportassistent_aus;
    // Empties one tree of the data dock: 0 networks, 1 faults.
    std::function<void(CDockAuswahl*, int baum)> leere_datenbaum;
    // The equipment-damage module's menu-bar entry "Schadendaten" (its
    // toolbar "toolBarSchaden": gib_schadenstoolbar); null while absent.
    std::function<QAction*()> gib_schadensmenue_eintrag;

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

    // ---- module commands ----
    // The damage module takes an active damage form over: its actions, the
    // form's request to show a fault, the damage selected in its tree.
    std::function<void(QObject* schadensmodul, QWidget* form)> uebernimm_schadensform;
    // Customer version 24: opens the order-queue window.
    std::function<void(QWidget* eltern)> zeige_auftragsauswertung;

    // ---- end ----
};

SZevavAnbindung& gib_zevav_anbindung();
