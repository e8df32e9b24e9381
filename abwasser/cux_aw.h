// The sewage sector's module object: one per program run, made on the first
// switch to sector 4 and kept until the program ends. It holds the sewage
// actions, menus, toolbars, data dock and maintenance object, opens and finds
// the record windows and carries the sewage commands.
#pragma once

#include "abwasser/cawthread.h"
#include "sektor/csektormodul.h"

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QPointer>

#include <memory>

class CABWThread;
class CAWDatenDock;
class CAWEinstellungen;
class CAWFormular;
class CAWNetz;
class CAWRechte;
class CAWSchluessel;
class CAWStoerung;
class CAWVerwaltung;
class CCBaseLog;
class CMainWindowInterface;
class CQAction;
class CQMenu;
class CQToolBar;
class QAction;
class QMainWindow;
class QMdiSubWindow;
class QWidget;

// Counts the sewage entry forms among all widgets of the application, and
// among them those whose record is in edit.
void zaehle_erfassungsfenster(int& netzfenster, int& netze_in_bearbeitung, int& stoerungsfenster,
                              int& stoerungen_in_bearbeitung);

// The actions of the module, in the order of their table.
enum class EAWAktion {
    eigenschaften,
    stoerungsliste,
    stoerungsfilter,
    netzfilter,
    datenabgleich,
    imp_netz,
    imp_stoerungen,
    imp_stoerungen_excel,
    exp_netz,
    exp_stoerungen,
    netze_vorjahr,
    neues_netz,
    netz_kopieren,
    netz_loeschen,
    netz_loeschen_mit_stoerungen,
    neue_stoerung,
    stoerung_kopieren,
    stoerung_loeschen,
    auswertungen,
    auto_auswertung,
    anzahl
};

class CUX_AW : public CSektorModulRahmen {
    Q_OBJECT
public:
    // Only the sewage start constructs it, once; no Qt parent.
    CUX_AW(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt);
    ~CUX_AW() override;

    // ---- menus ----
    void baue_dateimenue();
    // Repeatable: never duplicates an entry.
    void baue_menues();

    // ---- start, connection, loading, leaving ----
    // Operator file, user-management check, sewage database; true when the
    // sector may be used.
    bool verbinde();
    // Start-up load (job mode 0).
    void lade_daten();
    // Full re-read (job mode 1).
    void lese_datenbank_neu();
    void zeige_modul();
    void verlasse_modul();
    void beende_modul();

    // ---- CSektorModul ----
    void schliesse_modus() override { verlasse_modul(); }
    void beim_programmende() override { beende_modul(); }
    void lade_anlaufdaten() override;
    void aktualisiere_einstellungsseiten() override;
    void importiere_netzdaten_datei(const QString& datei, bool loeschen) override
    {
        importiere_netze_xml(datei, loeschen);
    }
    void importiere_stoerungsdaten_datei(const QString& datei, bool loeschen) override
    {
        importiere_stoerungen_xml(datei, loeschen);
    }
    void importiere_stoerungen_excel(const QString& datei) override;

    // ---- windows ----
    void zeige_netz(CAWNetz* netz, bool neu);
    void zeige_stoerung(CAWStoerung* stoerung, bool neu);
    // The names the navigation and forms use for the same operations.
    void oeffne_netz(CAWNetz* netz, bool& neu) { zeige_netz(netz, neu); }
    void oeffne_stoerung(CAWStoerung* stoerung, bool& neu) { zeige_stoerung(stoerung, neu); }
    // Focuses an open form of that very record object; false when none.
    bool aktiviere_offenes_fenster(const void* datensatz);
    bool ist_fenster_offen(const void* datensatz) { return aktiviere_offenes_fenster(datensatz); }
    void aktualisiere_aktionen();
    void aktualisiere_datenbaum();
    void setze_aktionen_fuer_fenster(QWidget* widget);
    // Closes the active sub-window and destroys its form at once (before the
    // record it shows goes).
    void entsorge_aktives_fenster();
    // The record of the active sub-window when it is a form of that kind.
    CAWNetz* gib_aktives_netz() const;
    // Takes the typed remark and document lists into the fault first.
    CAWStoerung* gib_aktive_stoerung();

    // ---- data operations ----
    // Copies every network of jahr - 1 into jahr.
    void KopiereNetze(int jahr);
    bool loesche_netz(bool interaktiv, bool mit_stoerungen, CAWNetz* netz);
    bool loesche_stoerung(CAWStoerung* stoerung);
    // Closes all windows, empties both trees, destroys every record in memory.
    void verwerfe_daten();
    void importiere_netze_xml(const QString& datei, bool datei_loeschen);
    void importiere_stoerungen_xml(const QString& datei, bool datei_loeschen);

    // ---- accessors ----
    CAWSchluessel& gib_schluessel() { return *fschluessel; }
    CAWDatenDock* gib_datendock() const { return fdock; }
    CAWVerwaltung* gib_verwaltung() const { return fverwaltung; }
    // The sewage rights page of the administration; null while none.
    CAWRechte* gib_rechteseite() const;
    CAWEinstellungen* gib_einstellungsdialog() const { return feinstellungen; }
    CABWThread* gib_startdialog() const { return fstartdialog; }
    const QDate& gib_erstelldatum() const { return fdatum; }
    bool ist_laden_unterdrueckt() const { return fladen_unterdrueckt; }
    void setze_laden_unterdrueckt(bool an) { fladen_unterdrueckt = an; }
    QAction* gib_aktion(EAWAktion aktion) const;
    CQMenu* gib_menue_datentransfer() const { return fmenue_datentransfer; }
    CQMenu* gib_menue_importieren() const { return fmenue_importieren; }
    CQMenu* gib_menue_exportieren() const { return fmenue_exportieren; }
    CQMenu* gib_menue_netze() const { return fmenue_netze; }
    CQMenu* gib_menue_stoerungen() const { return fmenue_stoerungen; }
    CQMenu* gib_menue_auswertung() const { return fmenue_auswertung; }
    CQToolBar* gib_toolbar_netze() const { return ftoolbar_netze; }
    CQToolBar* gib_toolbar_stoerungen() const { return ftoolbar_stoerungen; }
    CQToolBar* gib_toolbar_werkzeuge() const { return ftoolbar_werkzeuge; }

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
    void SlotImpStoerungenExcel();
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
    // The steps after a connection: dock tab, report year (at least 2008),
    // last key emptied, menus rebuilt.
    void uebernimm_verbindung();
    QMainWindow* fhauptfenster_qt = nullptr;
    QPointer<CABWThread> fstartdialog;
    CAWDatenDock* fdock = nullptr;
    CAWEinstellungen* feinstellungen = nullptr;
    CQAction* faktionen[static_cast<int>(EAWAktion::anzahl)] = {};
    CQMenu* fmenue_datentransfer = nullptr;
    CQMenu* fmenue_importieren = nullptr;
    CQMenu* fmenue_exportieren = nullptr;
    CQMenu* fmenue_netze = nullptr;
    CQMenu* fmenue_stoerungen = nullptr;
    CQMenu* fmenue_auswertung = nullptr;
    QAction* feintrag_netze = nullptr;
    QAction* feintrag_stoerungen = nullptr;
    QAction* feintrag_auswertung = nullptr;
    CQToolBar* ftoolbar_netze = nullptr;
    CQToolBar* ftoolbar_stoerungen = nullptr;
    CQToolBar* ftoolbar_werkzeuge = nullptr;
    CAWVerwaltung* fverwaltung = nullptr;
    bool fladen_unterdrueckt = false;
    QDate fdatum;
    std::unique_ptr<CAWSchluessel> fschluessel;
};
