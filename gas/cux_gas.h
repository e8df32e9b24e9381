// The gas sector's module object: one per program run, made by the gas
// start on the first switch to sector 1 and kept until the program ends. It
// holds the gas actions, menus, toolbars, data dock, administration object
// and status label, opens and finds the record windows and carries the gas
// commands.
#pragma once

#include "gas/cgasthread.h"
#include "sektor/csektormodul.h"

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QPointer>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CAwAuswahlliste;
class CCBaseLog;
class CGasDatenDock;
class CGasEinstellungen;
class CGasFormular;
class CGasNetz;
class CGasSchluessel;
class CGasStoerung;
class CGasVerwaltung;
class CMainWindowInterface;
class COdorierung;
class CQAction;
class CQMenu;
class CQToolBar;
class QAction;
class QDialog;
class QMainWindow;
class QMdiSubWindow;
class QWidget;

// The six counts of zaehle_gasformulare.
struct SGasFormularZahlen {
    int netze = 0;
    int netze_in_bearbeitung = 0;
    int stoerungen = 0;
    int stoerungen_in_bearbeitung = 0;
    int odorierungen = 0;
    int odorierungen_in_bearbeitung = 0;
};
// Counts the gas entry forms among all widgets of the application.
SGasFormularZahlen zaehle_gasformulare();
// "/Privat/GasFilter/Filter aktiv" on and "/Privat/GasFilter/Auswahlart" not 0.
bool ist_gas_stoerungsfilter_aktiv();
// A copy of the fault under the key with the number, in edit mode, created
// and last changed now by the user, its net the loaded one of the key's
// year, operator and net number when the original had a net.
std::unique_ptr<CGasStoerung> erzeuge_stoerungskopie(const CGasStoerung& quelle, const CGasSchluessel& schluessel,
                                                    const CQString& nummer, const CQString& anwender);
// Rows of the gas code directory: per catalogue a title row, its entries
// (codes starting with "#" left out) and, but after the last, an empty row.
std::vector<std::pair<CQString, CQString>> gib_gas_kennziffernzeilen();
// The loaded fault nearest in report time after (before) the current one,
// same second included; the first met wins a tie. Null: none.
CGasStoerung* finde_nachbar_nach_meldezeit(const CGasStoerung* aktuell, bool vorwaerts,
                                          const std::vector<CGasStoerung*>& stoerungen);

class CUX_Gas : public CSektorModulRahmen {
    Q_OBJECT
public:
    // Only the gas start constructs it, once; no Qt parent. The flag is kept
    // for the caller's signature and not used.
    CUX_Gas(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt, bool flag);
    ~CUX_Gas() override;

    // ---- construction, menus ----
    void baue_dateimenue();
    // Repeatable: never duplicates an entry.
    void baue_menues();

    // ---- start and close ----
    bool initialisiere_modul();
    void aktiviere_modul();
    void melde_rechteseite_an();
    void lese_daten_ein();
    // The load a first start with ohne_laden left out.
    void lade_anlaufdaten() override;
    // The gas database connected after a first start that could not: the
    // first-start reading is done now and, in the gas sector, the menus,
    // toolbars and dock appear.
    void nach_datenbankverbindung();
    void lese_datenbank_neu_ein();
    void aktualisiere_datenbaum();
    void schliesse_modul();
    void erneuere_einstellungsdialog();

    // ---- CSektorModul ----
    void schliesse_modus() override { schliesse_modul(); }
    void beim_programmende() override;
    void aktualisiere_einstellungsseiten() override { erneuere_einstellungsdialog(); }

    // ---- windows and navigation ----
    void aktualisiere_aktionen(QWidget* widget);
    void zeige_netz(CGasNetz* netz, bool neu);
    void zeige_odorierung(COdorierung* odorierung, bool neu);
    void zeige_stoerung(CGasStoerung* stoerung, bool neu, bool bearbeiten);
    void zeige_kurzmeldung(CGasStoerung* stoerung, bool neu);
    // Records are compared by identity.
    bool aktiviere_fenster_zu(const void* datensatz);
    CGasFormular* gib_stoerungsfenster(CGasStoerung* stoerung);
    // ordnung 0: order of the fault tree; otherwise by report time.
    void blaettere_stoerung(bool vorwaerts, int ordnung);
    void aktualisiere_fensterzustand();
    CGasStoerung* gib_aktive_stoerung();
    CGasNetz* gib_aktives_netz();
    COdorierung* gib_aktive_odorierung();
    // The form of the active sub-window; null when none or not a gas form.
    CGasFormular* gib_aktives_formular() const;

    // ---- faults ----
    // A record the new-fault dialog built: stored, then loaded, in edit
    // mode, shown; null when the database refused it (record destroyed).
    CGasStoerung* lege_neue_stoerung_an(std::unique_ptr<CGasStoerung> neu, bool wartenmodus);
    // The copy of the fault under the module's key with that number,
    // stored, saved, locked, its documents copied; with umbenennen the old
    // fault is deleted afterwards. Null when the database refused the copy.
    CGasStoerung* kopiere_stoerung(CGasStoerung* aktuell, const CQString& nummer, bool umbenennen);

    // ---- deleting ----
    bool loesche_netz(bool interaktiv, bool mitstoerungen, CGasNetz* netz);
    bool loesche_odorierung(bool interaktiv, COdorierung* odorierung);
    bool loesche_stoerung(CGasStoerung* stoerung);
    void leere_arbeitsspeicher();

    // The gas code directory: title row, entries (codes starting with "#"
    // left out), empty separator row, per catalogue.
    static void fuelle_kennziffernverzeichnis(CAwAuswahlliste* liste);

    // ---- accessors ----
    CGasSchluessel& gib_schluessel() { return *fschluessel; }
    CGasDatenDock* gib_datendock() const { return fdatendock; }
    CGasVerwaltung* gib_verwaltung() const { return fverwaltung; }
    CGasThread* gib_ladedialog() const { return fladedialog; }
    const QDate& gib_erstelldatum() const { return fdatum; }
    bool gib_einstellungen_geaendert() const { return feinstellungen_geaendert; }
    void setze_einstellungen_geaendert(bool geaendert) { feinstellungen_geaendert = geaendert; }
    bool ist_initialisiert() const { return finitialisiert; }

    // Actions by their row in the action table (1 to 41); null while absent.
    CQAction* gib_aktion(int nummer) const;
    CQMenu* gib_menue_datentransfer() const { return fmenue_datentransfer; }
    CQMenu* gib_menue_importieren() const { return fmenue_importieren; }
    CQMenu* gib_menue_exportieren() const { return fmenue_exportieren; }
    CQMenu* gib_menue_netze() const { return fmenue_netze; }
    CQMenu* gib_menue_stoerungen() const { return fmenue_stoerungen; }
    CQMenu* gib_menue_odorierungen() const { return fmenue_odorierungen; }
    CQMenu* gib_menue_auswertung() const { return fmenue_auswertung; }
    CQMenu* gib_menue_vadro() const { return fmenue_vadro; }
    CQToolBar* gib_toolbar_netze() const { return ftoolbar_netze; }
    CQToolBar* gib_toolbar_odorierungen() const { return ftoolbar_odorierungen; }
    CQToolBar* gib_toolbar_stoerungen() const { return ftoolbar_stoerungen; }
    CQToolBar* gib_toolbar_werkzeuge() const { return ftoolbar_werkzeuge; }

public slots:
    // windows
    void SlotNeuesAktFenster(QMdiSubWindow* fenster);
    // faults
    void SlotNeueStoerungsDaten();
    void SlotStoerungUmbenennen();
    void SlotKopiereStoerungsDaten();
    void SlotStoerungsdatenLoeschen();
    // browsing, properties, lists
    void SlotStoerungNach();
    void SlotStoerungVor();
    void SlotStoerungFehlerNach();
    void SlotStoerungFehlerVor();
    void SlotEigenschaften();
    void SlotEigenschaftenTab(int page);
    void SlotStoeliste();
    void SlotMeldliste_abgeschlossen();
    void SlotMeldliste_aktiv();
    // evaluations, filters, transfers, reports
    void SlotGenericAuswertung();
    void SlotAutoAuswertung();
    void SlotAktualisiereMeldungsliste();
    void SlotFilter();
    void SlotNetzFilter();
    void SlotFilterStatus();
    void SlotNetzFilterStatus();
    void SlotBNAexport();
    void SlotDVGWexport();
    void SlotVadroTagesbericht();
    void SlotVadroMonatsbericht();
    // module test (reached by name only)
    void SlotTest();

    // ---- commands (H)
    // previous-year copy: the loaded records of jahr - 1 into jahr
    void KopiereNetze(int jahr);
    void KopiereOdorierungen(int jahr);
    // file intake; loeschen: the file is deleted after the import
    void importiere_netze_xml(const QString& datei, bool loeschen);
    void importiere_stoerungen_xml(const QString& datei, bool loeschen);
    void importiere_odorierungen_xml(const QString& datei, bool loeschen);
    void importiere_stoerungen_excel(const QString& datei) override;
    // files dropped on the main window
    void importiere_netzdaten_datei(const QString& datei, bool loeschen) override;
    void importiere_stoerungsdaten_datei(const QString& datei, bool loeschen) override;
    void importiere_odorierungsdaten_datei(const QString& datei, bool loeschen) override;
    // nets
    void SlotVorjahrNetzDaten();
    void SlotNeuNetzDaten();
    void SlotKopiereNetzDaten();
    void SlotLeereNetzdatenLoeschen();
    void SlotNetzdatenStoerungenLoeschen();
    void SlotNetzdatenLoeschen(bool amitstoerungen = false);
    // odorisation records
    void SlotVorjahrOdorierungenDaten();
    void SlotNeuOdorierungenDaten();
    void SlotKopiereOdorierungenDaten();
    void SlotOdorierungenLoeschen();
    // exchange XML
    void SlotImpNetzXML();
    void SlotImpStoerungenXML();
    void SlotImpOdorierungenXML();
    void SlotExpNetzZEL();
    void SlotExpOdorierungenZEL();
    void SlotExpStoerungenZEL();
    // spreadsheet imports
    void SlotExcelimport();
    void SlotGasSAP_DROENMEL_Import();
    void SlotImpStoerungenExcel();
    // re-reading, GIS takeover
    void SlotDatenabgleich();
    void SlotVADROAbgleich();
    // regulator's survey workbook
    void SlotGaserhebungsbogen();
    // ---- end of commands (H)

private:
    CQAction* neue_aktion(int nummer, const QString& text, const char* icon, const char* slot);
    void fuelle_importieren();
    void fuelle_exportieren();
    void fuelle_menue_netze();
    void fuelle_menue_stoerungen();
    void fuelle_werkzeuge();
    // Runs the registered command of a later subsystem; without one the
    // "not available" box.
    bool fuehre_befehl_aus(int befehl, const QString& titel, int argument);
    void blaettere_fehlerhafte(bool vorwaerts);
    void erstelle_stoerung_unter_neuem_schluessel(bool umbenennen);

    QPointer<CGasThread> fladedialog;
    CGasEinstellungen* feinstellungen = nullptr;
    std::array<CQAction*, 42> faktionen{};
    CQMenu* fmenue_datentransfer = nullptr;
    CQMenu* fmenue_importieren = nullptr;
    CQMenu* fmenue_exportieren = nullptr;
    CQMenu* fmenue_vadro = nullptr;
    CQMenu* fmenue_netze = nullptr;
    CQMenu* fmenue_odorierungen = nullptr;
    CQMenu* fmenue_stoerungen = nullptr;
    CQMenu* fmenue_auswertung = nullptr;
    QAction* feintrag_vadro = nullptr;
    CQToolBar* ftoolbar_netze = nullptr;
    CQToolBar* ftoolbar_odorierungen = nullptr;
    CQToolBar* ftoolbar_stoerungen = nullptr;
    CQToolBar* ftoolbar_werkzeuge = nullptr;
    CGasVerwaltung* fverwaltung = nullptr;
    QPointer<QDialog> fbna_dialog;
    QPointer<QDialog> fdvgw_dialog;
    CGasDatenDock* fdatendock = nullptr;
    bool feinstellungen_geaendert = false;
    bool finitialisiert = false;
    QDate fdatum;
    std::unique_ptr<CGasSchluessel> fschluessel;
};
