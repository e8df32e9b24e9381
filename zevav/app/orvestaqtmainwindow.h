// The desktop program's single main window: menu bar, status bar, MDI area
// as central widget, the log window docked at the bottom and one module
// object per sector. Made by gib_instanz, lives until program end.
#pragma once

#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/steuer/cqstring.h"

#include <QImage>
#include <QList>
#include <QPixmap>

class CDockLog;
class COVmisc;
class CQMenu;
class CQWorkspace;
class CSeiteEinrichtenWidget;
class CSektorModul;
class CSteuerDatenWidget;
class CUX_Zevav;
class QAction;
class QCloseEvent;
class QPaintEvent;
class QResizeEvent;
class QTimer;

namespace log4cpp {
class CLogInterface;
}

class OrvestaQtMainWindow : public CMainWindowInterface {
    Q_OBJECT
public:
    // The window, made on first use; null while its construction runs.
    static OrvestaQtMainWindow* gib_instanz();

    // The six main-window operations.
    void setze_benutzeraktionen(int erzwingen) override;
    void aktualisiere_einstellungsseiten() override;
    void schliesse_modulfenster() override;
    void fordere_programmende_an() override;
    bool ist_programmende_angefordert() override;
    void baue_dateimenue(int teil, QAction* eintrag) override;

    QMenu* gib_dateimenue() override;
    QAction* gib_fenstermenue_eintrag() override;
    QMenu* gib_hilfemenue() override;

    // ==== operations ====
    // ---- window group ----
    // Geometry for the user, log colours, customer-version switch.
    void richte_fenster_ein();
    // Makes the sector current; 99999999 only refreshes the mode menu.
    void setze_modus(unsigned modus);
    void setze_modusmenue_sichtbar(bool sichtbar);
    // Changes to the sector (anlauf: part of the program start).
    void wechsle_modus(int modus, bool anlauf);
    void starte_asset_simulation(bool flag, bool anlauf);
    void pruefe_windows_theme();
    void lade_arbeitsbereich_bild();
    bool setze_hintergrundbild(const CQString& pfad);
    void skaliere_hintergrundbild();
    QSize gib_arbeitsbereich_groesse() const;
    void richte_protokollfenster_ein();
    void schreibe_protokollzeile(const CQString& text);
    // ---- end of window group ----


    // ---- program group ----
    // The set-up after login: geometry, version text, user, user
    // administration with its login, stored-password conversions, page
    // set-up, first sector, window and help menus. A login that does not
    // succeed ends the program.
    void einrichten_nach_anmeldung();
    // The module of the current sector starts loading its data.
    void lade_moduldaten();
    // A single shot after 1000 ms to slot_zeitverzoegerung.
    void starte_zeitverzoegerung();
    // Manual 0 (FNN) or 1 (OE).
    void zeige_anleitung(int nummer);

    // ---- end of program group ----

public slots:
    void SlotwindowsMenuAboutToShow();
    void SlotProtokoll();
    void slot_doc_save();
    void slot_doc_print();
    void slot_doc_print_dlg();
    void SlotwindowsMenuActivated(QAction* aktion);
    void SlotWSSizeChanged();
    void slotDropXML(QStringList dateien, bool zusammen);
    void slotDropXMLEinzelimport(QStringList dateien, bool abis_tmp);
    void slotDropXMLZusammenimport(QStringList dateien, bool abis_tmp);
    void slotWSDropFile(QStringList dateien, bool zusammen);
    void slot_zeitverzoegerung();
    void SlotZeigeExplorer();
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void resize_timer_signal();
    void SlotBeenden();
    void SlotUX_Modus(QAction* aktion);
    void SlotVertical();
    void SlotTileVertical();
    void SlotCascade();
    void SlotTabbedView(bool an);
    void SlotShowAbout();
    void SlotInternet();
    void SlotBugreport();
    void SlotFNNAnleitung();
    void SlotXUEVAnleitung();
    void SlotKennziffernverzeichnis();
    void SlotSchliesseAlleFenster();
    void SlotBenutzerVwtg();
    void SlotKennwort();
    void SlotManual();
    void SlotSteuerdaten();
    void SlotSeiteEinrichten();
    void SlotTEST();

protected:
    void customEvent(QEvent* ereignis) override;

private:
    explicit OrvestaQtMainWindow(QWidget* eltern = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public:
    // ==== members, in declaration order ====
    log4cpp::CLogInterface* flog_interface = nullptr;
    CDockLog* flogfenster = nullptr;
    CSteuerDatenWidget* fsteuerdaten_editor = nullptr;
    CSeiteEinrichtenWidget* fseite_einrichten = nullptr;
    CQMenu* fdateimenue = nullptr;
    QAction* fakt_steuerdaten = nullptr;
    QAction* fakt_seite_einrichten = nullptr;
    QAction* fakt_kennwort = nullptr;
    QAction* fakt_anwenderverwaltung = nullptr;
    QAction* fakt_protokoll_speichern = nullptr;
    QAction* fakt_protokoll_drucken = nullptr;
    QAction* fakt_protokoll_drucken_default = nullptr;
    QAction* fakt_beenden = nullptr;
    CQMenu* fmodusmenue = nullptr;
    QAction* fmodusmenue_eintrag = nullptr;
    CQMenu* ffenstermenue = nullptr;
    QAction* ffenstermenue_eintrag = nullptr;
    CQMenu* fhilfemenue = nullptr;
    QAction* fhilfemenue_eintrag = nullptr;
    QAction* fakt_fnn_anleitung = nullptr;
    QAction* fakt_oe_anleitung = nullptr;
    QAction* fakt_kennziffern = nullptr;
    QAction* fakt_web = nullptr;
    QAction* fakt_bugreport = nullptr;
    // The five start-up flags set by the program entry.
    bool fstartflags[5] = {false, false, false, false, false};
    QMainWindow* fhauptfenster = nullptr;
    CQWorkspace* fmdi = nullptr;
    COVmisc* fmisc = nullptr;
    CUX_Zevav* fzevav = nullptr;
    CSektorModul* fgas = nullptr;
    CSektorModul* fwasser = nullptr;
    CSektorModul* ffw = nullptr;
    CSektorModul* faw = nullptr;
    CSektorModul* fasset = nullptr;
    QAction* fakt_manual = nullptr;
    QAction* fakt_info = nullptr;
    QWidget* fanwenderverwaltung = nullptr;
    QImage fhintergrund_bild;
    QPixmap fhintergrund_quelle;
    QPixmap fhintergrund_skaliert;
    bool fhintergrund_als_pinsel = true;
    int fbild_konvertierung = 0;
    bool fladen_ueber_bild = false;
    bool fprogrammende = false;
    QTimer* fresize_timer = nullptr;

    // ---- further state: window group ----
    QList<QAction*> ffenster_eintraege;
    bool ffenstermenue_verbunden = false;

    // ---- further state: program group ----

    // ---- end of state ----
};
