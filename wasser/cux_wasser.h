// The water sector's module object: one per program run, made on the first
// switch to sector 2 and kept until the program ends. It holds the water
// actions, menus, toolbars, data dock and administration object, opens and
// finds the record windows and carries the commands.
#pragma once

#include "wasser/cwasserthread.h"
#include "sektor/csektormodul.h"

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QPointer>

#include <memory>

class CMainWindowInterface;
class CQAction;
class CQLogBase;
class CQMenu;
class CQToolBar;
class CWasserDatenDock;
class CWasserEinstellungen;
class CWasserNetz;
class CWasserRechte;
class CWasserSchluessel;
class CWasserStoerung;
class CWasserVerwaltung;
class QAction;
class QMainWindow;
class QMdiSubWindow;
class QWidget;

// The default configuration text of the fault list started from the menu,
// used while "/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_HM" is empty.
CQString gib_wasser_standard_stoeliste();

class CUX_Wasser : public CSektorModulRahmen {
    Q_OBJECT
public:
    // Only the water start constructs it, once; no Qt parent.
    CUX_Wasser(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt);
    ~CUX_Wasser() override;

    // The module object; null before the first start of the sector.
    static CUX_Wasser* gib_instanz();

    // ---- menus ----
    void baue_dateimenue();
    // Repeatable: never duplicates an entry.
    void baue_menues();

    // ---- basic load, connection, loading job ----
    // Catalogues, damage codes, operators, connection; false when the
    // sector cannot be used.
    bool lade_grunddaten();
    bool verbinde_datenbank();
    // Start-up load (job mode 0), then the data tree.
    void lade_daten();
    // Discards the loaded records and reads all again (job mode 1).
    void lese_datenbank_neu();
    void aktualisiere_datenbaum();

    // ---- start, leaving, program end ----
    void zeige_modul();
    void verstecke_modul();
    void beende_modul();
    void aktualisiere_einstellungsdialog();

    // ---- CSektorModul ----
    void schliesse_modus() override { verstecke_modul(); }
    void beim_programmende() override { beende_modul(); }
    void lade_anlaufdaten() override;
    void aktualisiere_einstellungsseiten() override { aktualisiere_einstellungsdialog(); }
    void importiere_netzdaten_datei(const QString& datei, bool loeschen) override
    {
        importiere_netzdatei(datei, loeschen);
    }
    void importiere_stoerungsdaten_datei(const QString& datei, bool loeschen) override
    {
        importiere_stoerungsdatei(datei, loeschen);
    }
    void importiere_stoerungen_excel(const QString& datei) override { importiere_excel_datei(datei); }

    // ---- windows ----
    // Enabling rules for the active widget; true for a fault form.
    bool setze_aktionen_fuer_fenster(QWidget* widget);
    void aktualisiere_aktives_fenster();
    // Focuses an open form of that very record object; false when none.
    bool zeige_offenes_fenster(const void* datensatz);
    void oeffne_netzfenster(CWasserNetz* netz, bool neu);
    void oeffne_stoerungsfenster(CWasserStoerung* stoerung, bool neu);
    // The network of the active network form; null when none.
    CWasserNetz* gib_aktives_netz() const;
    // Takes the form's texts into the fault first; null when none.
    CWasserStoerung* gib_aktive_stoerung();
    // Open network forms, those in edit, open fault forms, those in edit.
    void zaehle_offene_fenster(int* netzfenster, int* netze_in_bearbeitung, int* stoerungsfenster,
                               int* stoerungen_in_bearbeitung) const;

    // ---- data operations ----
    bool loesche_netz(bool interaktiv, bool mit_stoerungen, CWasserNetz* netz);
    bool loesche_stoerung(CWasserStoerung* stoerung);
    void kopiere_netze_vorjahr(int jahr);
    // Closes all windows, empties both trees, destroys every record in memory.
    void leere_daten();
    void importiere_netzdatei(const QString& datei, bool loesche_datei);
    void importiere_stoerungsdatei(const QString& datei, bool loesche_datei);
    void importiere_excel_datei(const QString& datei);
    // The description named by "/Orvesta/KonfigWasserimport" for the data
    // file becomes the current import description; false when not set.
    bool lade_importkonfiguration(const QString& datei, CQLogBase* log);

    // ---- accessors ----
    CWasserSchluessel& gib_schluessel() { return *fschluessel; }
    CWasserDatenDock* gib_datendock() const { return fdock; }
    CWasserVerwaltung* gib_verwaltung() const { return fverwaltung; }
    // The rights page of the administration; null while none.
    CWasserRechte* gib_rechteseite() const;
    CWasserEinstellungen* gib_einstellungsdialog() const { return feinstellungen; }
    CWasserThread* gib_ladedialog() const { return fthread; }
    const QDate& gib_datum() const { return fdatum; }

    CQAction* fa_eigenschaften = nullptr;
    CQAction* fa_stoeliste = nullptr;
    CQAction* fa_filter = nullptr;
    CQAction* fa_netzfilter = nullptr;
    CQAction* fa_datenabgleich = nullptr;
    CQAction* fa_imp_netz = nullptr;
    CQAction* fa_imp_stoerungen = nullptr;
    CQAction* fa_imp_excel = nullptr;
    CQAction* fa_exp_netz = nullptr;
    CQAction* fa_exp_stoerungen = nullptr;
    CQAction* fa_vorjahr = nullptr;
    CQAction* fa_neues_netz = nullptr;
    CQAction* fa_kopiere_netz = nullptr;
    CQAction* fa_loesche_netz = nullptr;
    CQAction* fa_loesche_netz_stoerungen = nullptr;
    CQAction* fa_neue_stoerung = nullptr;
    CQAction* fa_kopiere_stoerung = nullptr;
    CQAction* fa_loesche_stoerung = nullptr;
    CQAction* fa_auswertung = nullptr;
    CQAction* fa_autoauswertung = nullptr;
    CQAction* fa_dvgw_export = nullptr;
    CQMenu* fm_datentransfer = nullptr;
    CQMenu* fm_import = nullptr;
    CQMenu* fm_export = nullptr;
    CQMenu* fm_netze = nullptr;
    CQMenu* fm_stoerungen = nullptr;
    CQMenu* fm_auswertung = nullptr;
    QAction* fmb_netze = nullptr;
    QAction* fmb_stoerungen = nullptr;
    QAction* fmb_auswertung = nullptr;
    CQToolBar* ftb_netz = nullptr;
    CQToolBar* ftb_stoerung = nullptr;
    CQToolBar* ftb_tools = nullptr;

public slots:
    void SlotNeueStoerungsDaten();
    void SlotKopiereStoerungsDaten();
    void SlotStoerungsdatenLoeschen();
    void SlotEigenschaften();
    void SlotEigenschaftenTab(int page);
    void SlotStoeliste();
    void SlotDatenabgleich();
    void SlotImpNetzXML();
    void SlotImpStoerungenXML();
    void SlotExpNetzZEL();
    void SlotExpStoerungenZEL();
    void SlotVorjahrNetzDaten();
    void SlotNeuNetzDaten();
    void SlotKopiereNetzDaten();
    void SlotLeereNetzdatenLoeschen();
    void SlotNetzdatenStoerungenLoeschen();
    void SlotNetzdatenLoeschen(bool amitstoerungen = false);
    void SlotGenericAuswertung();
    void SlotAutoAuswertung();
    void SlotFilter();
    void SlotNetzFilter();
    void SlotFilterStatus();
    void SlotNetzFilterStatus();
    void SlotImpStoerungenExcel();
    void SlotDVGWexport();

protected slots:
    void SlotNeuesAktFenster(QMdiSubWindow* widget);

private:
    // The steps after a connection: dock tab, entry year (at least 2008),
    // key numbers emptied, menus completed.
    void uebernimm_verbindung();
    // Fills "Importieren" and "Exportieren" again.
    void fuelle_transfermenues();
    // Closes the active sub-window and destroys its form at once (before the
    // record it shows goes).
    void schliesse_aktives_fenster();
    // Documents, tree item and record of a fault whose rows are deleted.
    void entferne_stoerung(CWasserStoerung* stoerung);
    // Runs the loading dialog in the mode.
    void lade(int modus);

    QPointer<CWasserThread> fthread;
    CWasserEinstellungen* feinstellungen = nullptr;
    CWasserVerwaltung* fverwaltung = nullptr;
    CWasserDatenDock* fdock = nullptr;
    QDate fdatum;
    std::unique_ptr<CWasserSchluessel> fschluessel;
};
