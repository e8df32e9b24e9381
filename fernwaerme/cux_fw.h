// The district-heating sector's module object: one per program run, made on
// the first switch to sector 3 and kept until the program ends. It holds the
// district-heating actions, menus, toolbars, data dock and administration
// object, opens and finds the record windows and carries the commands.
#pragma once

#include "fernwaerme/cfwthread.h"
#include "sektor/csektormodul.h"

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QPointer>

#include <memory>

class CFWDatenDock;
class CFWEinstellungen;
class CFWNetz;
class CFWRechte;
class CFWSchluessel;
class CFWStoerung;
class CFWVerwaltung;
class CMainWindowInterface;
class CQAction;
class CQMenu;
class CQToolBar;
class QAction;
class QMainWindow;
class QMdiSubWindow;
class QWidget;

// Counts the district-heating entry forms among all widgets of the
// application, and among them those whose record is in edit.
void zaehle_offene_fenster(int* netzfenster, int* netze_in_bearbeitung, int* stoerungsfenster,
                           int* stoerungen_in_bearbeitung);

// "/Privat/Fernwaerme_Erfassungsjahr": the report year preset of the dialogs.
unsigned gib_fw_erfassungsjahr();
void setze_fw_erfassungsjahr(const unsigned* jahr);
// The operator and network number used last.
void setze_letzte_evu_nr(const CQString& text);
void setze_letzte_netz_nr(const CQString& text);

// Copies every network of *jahr - 1 into the report year *jahr.
void KopiereNetze(const unsigned* jahr);

class CUX_FW : public CSektorModulRahmen {
    Q_OBJECT
public:
    // Only the district-heating start constructs it, once; no Qt parent.
    CUX_FW(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt);
    ~CUX_FW() override;

    // The module object; null before the first start of the sector.
    static CUX_FW* gib_instanz();

    // ---- menus ----
    void fuelle_dateimenue();
    // Repeatable: never duplicates an entry.
    void baue_menues();

    // ---- start, connection, loading, leaving ----
    // Operator list, user-management check, database; true when the sector
    // may be used.
    bool verbinde_fernwaerme_datenbank();
    bool verbinde_datenbank();
    // Start-up load (job mode 0).
    void daten_einlesen();
    void aktiviere_modul();
    void schliesse_modul();
    void programmende();
    void aktualisiere_einstellungen();

    // ---- CSektorModul ----
    void schliesse_modus() override { schliesse_modul(); }
    void beim_programmende() override { programmende(); }
    void lade_anlaufdaten() override;
    void aktualisiere_einstellungsseiten() override { aktualisiere_einstellungen(); }
    void importiere_netzdaten_datei(const QString& datei, bool loeschen) override
    {
        importiere_netzdatei(datei, &loeschen);
    }
    void importiere_stoerungsdaten_datei(const QString& datei, bool loeschen) override
    {
        importiere_stoerungsdatei(datei, &loeschen);
    }

    // ---- windows ----
    // Focuses an open form of that very record object; false when none.
    bool zeige_offenes_fenster(const void* datensatz);
    void oeffne_netz(CFWNetz* netz, bool flag);
    void oeffne_stoerung(CFWStoerung* stoerung, bool flag);
    void aktualisiere_fenster();
    void aktualisiere_datenbaum();
    // Enabling rules for the active widget; true for a fault form.
    bool setze_aktionen(QWidget* widget);
    // The network of the active network form; null when none.
    CFWNetz* gib_aktuelles_netz() const;
    // Takes the form's entries into the fault first; null when none.
    CFWStoerung* gib_aktuelle_stoerung();

    // ---- data operations ----
    bool loesche_netzdaten(const bool* amitstoerungen, CFWNetz* netz);
    bool loesche_stoerung(CFWStoerung* stoerung);
    // Closes all windows, empties both trees, destroys every record in memory.
    void leere_daten();
    void importiere_netzdatei(const QString& datei, const bool* entfernen);
    void importiere_stoerungsdatei(const QString& datei, const bool* entfernen);

    // ---- accessors ----
    CFWSchluessel& gib_schluessel() { return *fschluessel; }
    CFWDatenDock* gib_datendock() const { return fdock; }
    CFWVerwaltung* gib_verwaltung() const { return fverwaltung; }
    // The rights page of the administration; null while none.
    CFWRechte* gib_rechteseite() const;
    CFWEinstellungen* gib_einstellungsdialog() const { return feinstellungen; }
    CFWThread* gib_ladedialog() const { return fthread; }
    const QDate& gib_datum() const { return fdatum; }
    bool gib_flag() const { return fflag; }
    void setze_flag(bool flag) { fflag = flag; }

    CQAction* fa_eigenschaften = nullptr;
    CQAction* fa_stoeliste = nullptr;
    CQAction* fa_datenabgleich = nullptr;
    CQAction* fa_imp_netz = nullptr;
    CQAction* fa_imp_stoerungen = nullptr;
    CQAction* fa_exp_netz = nullptr;
    CQAction* fa_exp_stoerungen = nullptr;
    CQAction* fa_filter = nullptr;
    CQAction* fa_netzfilter = nullptr;
    CQMenu* fm_datentransfer = nullptr;
    CQMenu* fm_import = nullptr;
    CQMenu* fm_export = nullptr;
    CQMenu* fm_netze = nullptr;
    QAction* fmb_netze = nullptr;
    CQAction* fa_vorjahr = nullptr;
    CQAction* fa_neues_netz = nullptr;
    CQAction* fa_kopiere_netz = nullptr;
    CQAction* fa_loesche_netz = nullptr;
    CQAction* fa_loesche_netz_stoerungen = nullptr;
    CQMenu* fm_stoerungen = nullptr;
    QAction* fmb_stoerungen = nullptr;
    CQAction* fa_neue_stoerung = nullptr;
    CQAction* fa_kopiere_stoerung = nullptr;
    CQAction* fa_loesche_stoerung = nullptr;
    CQToolBar* ftb_netz = nullptr;
    CQToolBar* ftb_stoerung = nullptr;
    CQToolBar* ftb_tools = nullptr;
    CQMenu* fm_auswertung = nullptr;
    QAction* fmb_auswertung = nullptr;
    CQAction* fa_auswertung = nullptr;
    CQAction* fa_autoauswertung = nullptr;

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

protected slots:
    void SlotNeuesAktFenster(QMdiSubWindow* widget);

private:
    // Why the fault may not go with its network here; empty when it may.
    QString pruefe_stoerung_loeschbar(CFWStoerung* stoerung);
    // Documents, tree item and record of a fault deleted in the database.
    void entferne_stoerung(CFWStoerung* stoerung);
    // Closes the active sub-window and destroys its form at once (before the
    // record it shows goes).
    void schliesse_aktives_fenster();
    // The steps after a connection: dock tab, report year (at least 2008),
    // key numbers emptied, menus rebuilt.
    void uebernimm_verbindung();
    // Runs the loading dialog in the mode.
    void lade(int modus);
    friend void datenbank_neu_einlesen(CUX_FW* modul);

    QPointer<CFWThread> fthread;
    CFWEinstellungen* feinstellungen = nullptr;
    CFWVerwaltung* fverwaltung = nullptr;
    CFWDatenDock* fdock = nullptr;
    bool fflag = false;
    QDate fdatum;
    std::unique_ptr<CFWSchluessel> fschluessel;
};

// Discards every record and reads all again from the database (job mode 1).
void datenbank_neu_einlesen(CUX_FW* modul);
