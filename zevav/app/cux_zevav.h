// The electricity sector's module object: one per program run, created by
// erzeuge_zevav_modul on the first switch to the electricity sector and kept
// behind gib_zevav_modul. It creates the sector's actions, menus, toolbars,
// data dock and settings dialog, starts the sector (working directory,
// connections, load behind a log dialog) and carries the sector's commands.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <utility>

class CAwAuswahlliste;
class CDockAuswahl;
class CGGDatensatzBasis;
class CItemInterface;
class CMainWindowInterface;
class CQLogBase;
class CQMenu;
class CQToolBar;
class CRegion;
class CSchaden;
class CStandort;
class CStoerung;
class CStoerungsfilter;
class CWorkThread;
class CZevavEinstellungen;
class CZevavVerwaltung;
class QAction;
class QLabel;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QVariant;
class QWidget;
class CZeitVDN;

class CUX_Zevav : public QObject {
    Q_OBJECT
public:
    // Only erzeuge_zevav_modul constructs it, once; no Qt parent.
    CUX_Zevav(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt, bool konstruktionsflag);
    // Deletes none of the actions, menus, toolbars, the dock or the settings
    // dialog: their Qt parents own them.
    ~CUX_Zevav() override;

    bool ist_ende_angefordert() const { return fende_angefordert; }
    void setze_ende_angefordert(bool ende) { fende_angefordert = ende; }

    // ==== module functions ====
    // ---- construction, actions, menus, toolbars, file menu ----

    void baue_dateimenue();
    void importiere_leitsystem_verzeichnis();

    // ---- end of construction group ----


    // ---- start, connections, loading, binary data files ----

    void verbinde_datenbanken();
    void daten_einlesen();
    void aktualisiere_toolbars();
    void nach_dem_laden();
    bool sichere_datendateien(bool datenbankvariante);

    // ---- end of start group ----


    // ---- menu rebuild, exports, import starts and guards ----

    void passe_menues_an();
    void speichere_einstellungen();
    void starte_netzexport(int assistentenart);
    void starte_stoerungsexport(int assistentenart);
    void exportiere_stoerungen_csv(int schemaart);
    void exportiere_strukturdaten(int art);
    bool bestaetige_aktive_filter();
    bool pruefe_dso_flag();
    void zeige_hinweis_nicht_implementiert();
    void importiere_netze_excel(const CQString& datei);
    void importiere_netzdaten(const CQString& datei, bool danach_loeschen);
    void importiere_stoerungsdaten(const CQString& datei, bool danach_loeschen);
    bool lies_importbeschreibung(bool netzimport, const CQString& datei, CQLogBase* job);
    void ImpStoerungenExcel(const CQString& datei);

    // ---- end of menu group ----


    // ---- windows, browsing, network and fault commands, activation ----

    void zeige_im_datenbaum(CStoerung* stoerung);
    CStoerung* gib_aktive_stoerung();
    std::shared_ptr<CGGDatensatzBasis> gib_aktives_netz();
    void blaettere_stoerung(bool vorwaerts, int ordnungsmodus);
    void schliesse_datenfenster(bool erzwingen, int art);
    void blende_modul_ein();
    void blende_modul_aus();
    void beim_programmende();
    void sperre_bedienung(bool sperren);
    void aktualisiere_datenbaum();
    void erneuere_einstellungsseiten();

    // Finding and focusing the data windows (sub-windows of the MDI area);
    // records are compared by identity.
    bool fokussiere_fenster(CItemInterface* datensatz);
    // With no fault: the first fault entry form that shows none.
    QWidget* finde_stoerungsfenster(CStoerung* stoerung);

    // Opening the data windows; an open window of the record is focused.
    void o2_client_netzmaske(const std::shared_ptr<CGGDatensatzBasis>& netz);
    void zeige_neues_virtuelles_netz(const std::shared_ptr<CGGDatensatzBasis>& netz);
    void zeige_region(CRegion* region, int option);
    void zeige_standort(CStandort* standort, int option);
    void oeffne_stoerungsfenster(CStoerung* stoerung, unsigned char modus, bool bearbeiten);
    QWidget* suche_stoerungsfenster(CStoerung* stoerung, bool fokus);
    void oeffne_tickerfenster(CStoerung* stoerung);
    void oeffne_kurzmeldungsfenster(CStoerung* stoerung, const QVariant& daten);
    void oeffne_wartenfenster(CStoerung* stoerung, const QVariant& daten);
    // schliesse_datenfenster: art 0 all kinds, 1 networks, 2 faults, 3
    // damages, 4 none, 5 regions; with art 0 and erzwingen clear only the
    // forms of edited records close. These close every form of their kind.
    void schliesse_netzfenster();
    void schliesse_stoerungsfenster();
    void SchliesseAlleSchadFenster();

    // Networks: the new yearly record of a key, deletion through the server.
    std::shared_ptr<CGGDatensatzBasis> lege_netzdaten_an(const CSchluessel& schluessel, CStandort* standort,
                                                         bool& angelegt);
    bool loesche_netz(bool mitstoerungen, bool mitlockmechanismus,
                      const std::shared_ptr<CGGDatensatzBasis>& netz);
    bool loesche_netz_ueber_server(bool mitstoerungen, bool mitlockmechanismus,
                                   const std::shared_ptr<CGGDatensatzBasis>& netz);

    // Faults: move under a new key (the copy is stored first), deletion.
    bool verschiebe_stoerung(CStoerung* alt, CStoerung* kopie);
    bool loesche_stoerung(CStoerung* stoerung, bool mitlock);
    bool loesche_stoerung_ueber_server(int dbid, const CZeitVDN& zeitletzteaenderung, bool mitlock);
    bool loescheAlleStoerungen(const std::shared_ptr<CGGDatensatzBasis>& netz, bool flag);

    // Fault flags and the planned-outage treatment.
    bool setzeHGStoerung(CStoerung* stoerung, const std::pair<CQString, int>& hg, const CQString& bemerkung);
    bool setze_bearbeitung_abgeschlossen(CStoerung* stoerung);
    bool BehandlungGVU1(int modus);

    // Appends the sections of the code directory to the selection list.
    static void fuelle_kennziffernverzeichnis(CAwAuswahlliste* liste);

    void passe_csv_exporte_an();
    void zeige_stoerungsliste_nach_laden();
    void verwerfe_alle_daten();

    // ---- end of window group ----


    // ---- import, export and evaluation commands ----

    // Batch entries: the file stays; structure files are not imported.
    void importiere_stoerungen_batch(const CQString& datei);
    void importiere_struktur_batch(const CQString& datei);
    void importiere_strukturdaten_datei(const CQString& datei);
    // Runs the evaluation configurations of the file into the Excel
    // workbook (stored as "/Privat/Auswertung/ExcelBook").
    void starte_batch_auswertungen(int modus, const QString& name, const QString& datei, const QString& excelbuch);

    // ---- end of command group ----

signals:
    // Asks the main window to end the program (connected to its SlotBeenden).
    void prg_beenden_signal();

public slots:
    // imports
    void SlotImpNetzBin();
    void SlotImpNetzFNN();
    void SlotImpNetzVDN();
    void SlotImpStruktur();
    void SlotImpStrukturExcel();
    void SlotImpStoerungenBin();
    void SlotImpStoerungenFNN();
    void SlotImpStoerungenVDN();
    void SlotImpStoerungenExcel();
    void SlotImpNetzeExcel();
    void SlotImpSchaedenZEL();
    void SlotImpAnwenderverwaltung();
    void SlotExcelImport();
    // exports
    void SlotExpNetzZEL();
    void SlotExpNetzVDN();
    void SlotExpStrukturVDN();
    void SlotExpStrukturZEL();
    void SlotExpNetzXUEV();
    void SlotExpStoerungenZEL();
    void SlotExpStoerungenCSVSchemaA();
    void SlotExpStoerungenCSVSchemaB();
    void SlotExpStoerungenCSVSchemaA_OE();
    void SlotExpStoerungenCSVSchemaB_OE();
    void SlotExpStoerungenCSVSchemaC();
    void SlotExpStoerungenVDN();
    void SlotExpStoerungenXUEV();
    void SlotExpSchaedenZEL();
    void SlotExpSchaedenFNN();
    void SlotExpAnwenderverwaltung();
    void SlotBNAexportNeu();
    void SlotECGExport();
    // anonymisation
    void SlotAnonymNetzBin();
    void SlotAnonymNetzVDN();
    void SlotAnonymStoeBin();
    void SlotAnonymStoeVDN();
    void SlotAuswahlAnonymJahr();
    // faults
    void SlotNeuStoerungsDaten();
    void SlotKopiereStoerungsDaten();
    void SlotStoerungUmbenennen();
    void SlotStoerungLoeschen();
    void SlotStoerungNach();
    void SlotStoerungVor();
    void SlotStoerungFehlerNach();
    void SlotStoerungFehlerVor();
    void SlotStoerungNichtFertigNach();
    void SlotStoerungNichtFertigVor();
    void SlotStoerungLoescheFehler();
    void Slot_DB_loeschen();
    void Slot_Zeige_Stoerung(CStoerung* astoerung);
    void Slot_Entferne_Schadennr(CStoerung* astoerung, CSchaden* aschaden);
    // networks
    void SlotVorjahrNetzDaten();
    void SlotNeuNetzDaten();
    void SlotNeuVirtuellesNetz();
    void SlotKopiereNetzDaten();
    void SlotNetzdatenLoeschen(bool amitstoerungen = false);
    void SlotLeereNetzdatenLoeschen();
    void SlotNetzdatenStoerungenLoeschen();
    void SlotEVUdatenLoeschen();
    // regions and sites
    void SlotNeuRegionDaten();
    void SlotModRegionDaten();
    void SlotRegionLoeschen();
    void SlotNeuStandortDaten();
    void SlotModStandortDaten();
    void SlotStandortLoeschen();
    // lists and filters
    void Liste();
    void SlotListeND();
    void SlotListeST();
    void SlotStoeliste();
    void SlotStoeSuchen();
    void SlotListeSF();
    void SlotFilter();
    void SlotNetzFilter();
    void SlotFilterStatus();
    void SlotNetzFilterStatus();
    // checks
    void SlotStoerungPruefberichtAlle();
    void SlotNetzPruefberichtAlle();
    void SlotFEPruefberichtGG();
    // data synchronisation
    void SlotDatenabgleich();
    void SlotSWTrevlunAbgleich();
    void SlotMORBRINAbgleich();
    void SlotMAXIMOAbgleich();
    void SlotPRAMOKAbgleich();
    void SlotVADROAbgleich();
    void SlotUmbriskAbgleich();
    void SlotVadroGrevtalAbgleich();
    void SlotSULDRAKAbgleich();
    void SlotSULDRAKNLSImport();
    void SlotKalvendraAbgleich();
    void SlotUpdateDROENMELAbgleich();
    void SlotSAP_DROENMEL_Import();
    void SlotMAXIMOTimer();
    bool SlotDBeinlesen();
    // evaluations and reports
    void SlotDisAuswertung();
    void SlotZVKENNAuswertung();
    void SlotGenericAuswertung();
    void SlotAutoAuswertung();
    void SlotKabelAuswertungBaujahr();
    void SlotKabelAuswertungStoerungsmonat();
    void SlotVadroTagesbericht();
    void SlotVadroTagesberichtNS();
    void SlotVadroKonzession();
    void SlotBNAExcel();
    void SlotBNAAuswertung(QAction* action);
    void SlotHUVANTO_WFM_AUFTRAG();
    // module
    void SlotNichtImplementiert();
    void setzeStatus(CQString statustext);
    void SlotEigenschaften();
    void SlotEigenschaftenTab(int page);
    void slot_zeitverzoegerung();
    void SlotTest();

protected slots:
    void SlotNeuesAktFenster(QMdiSubWindow* window);

public:
    // ==== state (read by the module's own parts and its tests) ====
    QMainWindow* fhauptfenster = nullptr;
    CMainWindowInterface* ffensterobjekt = nullptr;
    bool fkonstruktionsflag = false;
    QMdiArea* fmdi = nullptr;
    QMenuBar* fmenueleiste = nullptr;
    QStatusBar* fstatusleiste = nullptr;
    CDockAuswahl* fdock = nullptr;
    CZevavEinstellungen* feinstellungen = nullptr;
    bool fende_angefordert = false;
    CSchluessel fneues_netz_schluessel;
    QDate fheute;
    CZevavVerwaltung* fverwaltung = nullptr;
    CWorkThread* fworkthread = nullptr;
    QAction* fakt_leitsystem_xml_import = nullptr;
    QPointer<CStoerungsfilter> fstoerungsfilter;

    // File-menu actions (parent: the main window's "&Datei" menu).
    QAction* fakt_Eigenschaften = nullptr;
    QAction* fakt_StoeSuchen = nullptr;
    QAction* fakt_ListeST = nullptr;
    QAction* fakt_ListeND = nullptr;
    QAction* fakt_Stoeliste = nullptr;
    QAction* fakt_ListeSF = nullptr;
    QAction* fakt_Filter = nullptr;
    QAction* fakt_NetzFilter = nullptr;
    QAction* fakt_Datenabgleich = nullptr;
    QAction* fakt_SWTrevlunAbgleich = nullptr;
    QAction* fakt_ImpStoerungenVDN_datei = nullptr;
    QAction* fakt_MAXIMOAbgleich = nullptr;
    QAction* fakt_VADROAbgleich = nullptr;
    QAction* fakt_UmbriskAbgleich = nullptr;
    QAction* fakt_SULDRAKAbgleich = nullptr;
    QAction* fakt_KalvendraAbgleich = nullptr;
    QAction* fakt_PRAMOKAbgleich = nullptr;
    QAction* fakt_UpdateDROENMELAbgleich = nullptr;
    QAction* fakt_SAP_DROENMEL_Import = nullptr;
    QAction* fakt_AuswahlAnonymJahr = nullptr;

    // Menus of the data exchange.
    CQMenu* fmenue_datentransfer = nullptr;
    CQMenu* fmenue_import = nullptr;
    CQMenu* fmenue_export = nullptr;

    // Import actions (parent: the "Importieren" submenu).
    QAction* fakt_ImpNetzBin = nullptr;
    QAction* fakt_ImpNetzVDN = nullptr;
    QAction* fakt_ImpNetzeExcel = nullptr;
    QAction* fakt_ImpStruktur = nullptr;
    QAction* fakt_ImpStrukturExcel = nullptr;
    QAction* fakt_ImpStoerungenBin = nullptr;
    QAction* fakt_ImpStoerungenVDN = nullptr;
    QAction* fakt_ImpStoerungenExcel = nullptr;
    QAction* fakt_ImpSchaedenZEL = nullptr;
    QAction* fakt_ImpAnwenderverwaltung = nullptr;

    // Export actions (parent: the "Exportieren" submenu).
    QAction* fakt_ExpNetzVDN = nullptr;
    QAction* fakt_ExpStrukturVDN = nullptr;
    QAction* fakt_ExpNetzXUEV = nullptr;
    QAction* fakt_ExpNetzZEL = nullptr;
    QAction* fakt_ExpStrukturZEL = nullptr;
    QAction* fakt_ExpStoerungenVDN = nullptr;
    QAction* fakt_ExpStoerungenXUEV = nullptr;
    QAction* fakt_ExpStoerungenZEL = nullptr;
    QAction* fakt_ExpStoerungenCSVSchemaA = nullptr;
    QAction* fakt_ExpStoerungenCSVSchemaB = nullptr;
    QAction* fakt_ExpStoerungenCSVSchemaA_OE = nullptr;
    QAction* fakt_ExpStoerungenCSVSchemaB_OE = nullptr;
    QAction* fakt_ExpStoerungenCSVSchemaC = nullptr;
    QAction* fakt_ExpSchaedenZEL = nullptr;
    QAction* fakt_ExpSchaedenFNN = nullptr;
    QAction* fakt_ExpAnwenderverwaltung = nullptr;

    // Menus in the menu bar and their menu-bar entries.
    CQMenu* fmenue_regionen = nullptr;
    CQMenu* fmenue_standorte = nullptr;
    CQMenu* fmenue_netz = nullptr;
    CQMenu* fmenue_stoerung = nullptr;
    CQMenu* fmenue_auswertung = nullptr;
    CQMenu* fmenue_extras = nullptr;
    QAction* feintrag_regionen = nullptr;
    QAction* feintrag_standorte = nullptr;
    QAction* feintrag_netz = nullptr;
    QAction* feintrag_stoerung = nullptr;
    QAction* feintrag_auswertung = nullptr;
    QAction* feintrag_extras = nullptr;

    // Region and site menus.
    QAction* fakt_NeuRegionDaten = nullptr;
    QAction* fakt_ModRegionDaten = nullptr;
    QAction* fakt_RegionLoeschen = nullptr;
    QAction* fakt_NeuStandortDaten = nullptr;
    QAction* fakt_ModStandortDaten = nullptr;
    QAction* fakt_StandortLoeschen = nullptr;

    // Network menu.
    QAction* fakt_VorjahrNetzDaten = nullptr;
    QAction* fakt_NeuNetzDaten = nullptr;
    QAction* fakt_NeuVirtuellesNetz = nullptr;
    QAction* fakt_KopiereNetzDaten = nullptr;
    QAction* fakt_LeereNetzdatenLoeschen = nullptr;
    QAction* fakt_NetzdatenStoerungenLoeschen = nullptr;

    // Fault menu; the browsing entries are made by the menu rebuild.
    QAction* fakt_NeuStoerungsDaten = nullptr;
    QAction* fakt_KopiereStoerungsDaten = nullptr;
    QAction* fakt_StoerungUmbenennen = nullptr;
    QAction* fakt_StoerungLoeschen = nullptr;
    QAction* fakt_StoerungVor = nullptr;
    QAction* fakt_StoerungNach = nullptr;
    QAction* fakt_StoerungFehlerVor = nullptr;
    QAction* fakt_StoerungFehlerNach = nullptr;
    QAction* fakt_StoerungNichtFertigVor = nullptr;
    QAction* fakt_StoerungNichtFertigNach = nullptr;

    // Evaluation and Extras menus.
    QAction* fakt_DisAuswertung = nullptr;
    QAction* fakt_ZVKENNAuswertung = nullptr;
    QAction* fakt_GenericAuswertung = nullptr;
    QAction* fakt_AutoAuswertung = nullptr;
    QAction* fakt_StoerungPruefberichtAlle = nullptr;
    QAction* fakt_NetzPruefberichtAlle = nullptr;
    QAction* fakt_FEPruefberichtGG = nullptr;

    // Toolbars; the tools toolbar, status label and timer are made by the
    // menu rebuild.
    CQToolBar* ftoolbar_netz = nullptr;
    CQToolBar* ftoolbar_stoe = nullptr;
    CQToolBar* ftoolbar_tools = nullptr;
    QLabel* fstatus_label = nullptr;
    QTimer* fimport_timer = nullptr;

    // ---- further state: construction group ----

    // ---- further state: start group ----

    // ---- further state: menu group ----
    // Made once by the menu rebuild and kept.
    QAction* fakt_BNAexportNeu = nullptr;
    CQMenu* fmenue_anonym = nullptr;
    CQMenu* fmenue_import_fnn = nullptr;
    CQMenu* fmenue_regulierung = nullptr;
    QAction* feintrag_regulierung = nullptr;
    QAction* fakt_EVUdatenLoeschen = nullptr;
    QAction* fakt_StoerungLoescheFehler = nullptr;
    QAction* fakt_ExcelImport = nullptr;
    QAction* fakt_DB_loeschen = nullptr;
    QAction* fakt_Test = nullptr;
    QAction* fakt_HUVANTO_WFM_AUFTRAG = nullptr;
    QAction* fakt_KabelAuswertungBaujahr = nullptr;
    QAction* fakt_KabelAuswertungStoerungsmonat = nullptr;
    // Customer menu (versions 1 and 17); deleted under other versions.
    CQMenu* fmenue_kunde = nullptr;
    QAction* feintrag_kunde = nullptr;

    // ---- further state: window group ----
    // The toolbars taken off by blende_modul_aus: visible before, area.
    struct SAbgelegteToolbar {
        bool sichtbar = true;
        Qt::ToolBarArea bereich = Qt::TopToolBarArea;
    };
    std::map<const QToolBar*, SAbgelegteToolbar> fabgelegte_toolbars;
    // Marker of the list commands: 2 asks for the list after a load.
    int fliste_merker = 0;

    // ---- end of state ----
};

// The electricity module object; null until erzeuge_zevav_modul made it.
CUX_Zevav* gib_zevav_modul();

// The module a registered hook works on: the one given while it lives;
// without one (the program's start-up registers before the module
// exists), the program's module at the time the hook runs.
class CModulBezug {
public:
    explicit CModulBezug(CUX_Zevav* modul) : fmodul(modul), ffest(modul != nullptr) {}
    CUX_Zevav* get() const { return ffest ? fmodul.data() : gib_zevav_modul(); }
    CUX_Zevav* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<CUX_Zevav> fmodul;
    bool ffest;
};

// The module's services that need no module object (evaluation data
// interface, evaluation hub, BNetzA evaluation); an assigned service stays.
void registriere_zevav_modul_dienste();

// Every hook the module's commands reach (fault and master-data lists,
// BNetzA transfer, export wizard, daily report, availability, concession,
// reliability figures). With a module the hooks work on it; with none (the
// program's start-up, before the module exists) on the program's module
// when they run. The module's constructor calls it with itself.
void registriere_zevav_modul_haken(CUX_Zevav* modul);
