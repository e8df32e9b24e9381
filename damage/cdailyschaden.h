// The equipment-damage module inside the electricity sector: the menu
// "Schadendaten" with its commands, the tool bar "toolBarSchaden", the entry
// through which the electricity module and its settings page open and close
// the damage database and load the damages, and the two requests of the
// damage forms (show a fault, unlink a damage from its fault) passed on to
// the electricity module.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>

#include <functional>

class CCBaseLog;
class CIDataBase;
class COVmisc;
class CQMenu;
class CQToolBar;
class CSchaden;
class CStoerung;
class CVDNmisc;
class CZevavEinstellungen;
class QAction;
class QMainWindow;
class QWidget;

// What the module asks of the asset layer above it; registered there. Empty:
// the command says the function is not available.
struct SSchadensmodulDienste {
    // The asset quantity list (misc object, catalogue object, parent, on the
    // damage database, not modal) in a new MDI sub-window, shown.
    std::function<void(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* eltern)> zeige_mengenliste;
};
SSchadensmodulDienste& gib_schadensmodul_dienste();

// The capture-scheme-C switch: on until the module is made, which sets it
// from "/Orvesta/Zevav/ErfassungsschemaC" (missing or 0: off).
bool gib_erfassungsschema_c();
void setze_erfassungsschema_c(bool an);

class CDailySchaden : public QObject {
    Q_OBJECT
public:
    // vor_eintrag: the menu-bar entry before which "Schadendaten" goes (null:
    // appended); toolbar_zustand: the stored tool-bar layout text. Neither
    // opens the damage database nor loads damages.
    CDailySchaden(COVmisc* misc, CVDNmisc* vdnmisc, QMainWindow* fenster, QAction* vor_eintrag,
                  CZevavEinstellungen* einstellungen, CIDataBase* stromdatenbank, const CQString& toolbar_zustand);
    ~CDailySchaden() override;

    // ---- database and loading ----
    // Opens the damage database with the electricity database; its result.
    bool oeffne_schadensdb(CIDataBase* stromdatenbank);
    // The same from the settings page; loads all damages when asked.
    bool verbinde_schadensdb(CIDataBase* stromdatenbank, bool lade_schaeden);
    void trenne_schadensdb();
    // All damages of the damage database into the loaded-damage list (on
    // the data-load thread through a connection of its own).
    void lese_schaeden();
    // The module's step of the start-up load: nothing to do, true.
    bool lade_startdaten(CCBaseLog* log);

    // ---- GUI ----
    // A sub-window's widget became active: the copy and delete commands
    // follow it; for a damage form its fault request is connected and its
    // damage selected in the tree. True for a damage form.
    bool neues_aktives_fenster(QWidget* widget);
    QAction* gib_menue_eintrag() const;
    CQToolBar* gib_toolbar() const { return ftoolbar; }
    CQMenu* gib_menue() const { return fmenue; }
    QAction* gib_aktion_menge() const { return fakt_menge; }
    QAction* gib_aktion_neu() const { return fakt_neu; }
    QAction* gib_aktion_kopieren() const { return fakt_kopieren; }
    QAction* gib_aktion_loeschen() const { return fakt_loeschen; }
    QAction* gib_aktion_liste() const { return fakt_liste; }
    // Customer version 9 only; else null.
    QAction* gib_aktion_excel() const { return fakt_excel; }
    CIDataBase* gib_stromdatenbank() const { return fstromdatenbank; }
    // The electricity settings dialog, owner of the damage database when it
    // opens (made after the module).
    void setze_einstellungen(CZevavEinstellungen* einstellungen) { feinstellungen = einstellungen; }

public slots:
    void SlotNeueSchadenDaten();
    void SlotKopiereSchadenDaten();
    void SlotSchadendatenLoeschen();
    void SlotSchadenliste();
    void SlotSchadenExcel();
    void SlotNeueObjektMenge();
    void Slot_Zeige_Stoerung(CStoerung* astoerung);

signals:
    void zeigestoe_signal(CStoerung* astoerung);
    void entferne_schadennr_signal(CStoerung* astoerung, CSchaden* aschaden);

private:
    COVmisc* fmisc = nullptr;
    CZevavEinstellungen* feinstellungen = nullptr;
    CIDataBase* fstromdatenbank = nullptr;
    QMainWindow* ffenster = nullptr;
    CQMenu* fmenue = nullptr;
    QAction* fmenue_eintrag = nullptr;
    QAction* fakt_menge = nullptr;
    QAction* fakt_neu = nullptr;
    QAction* fakt_kopieren = nullptr;
    QAction* fakt_loeschen = nullptr;
    QAction* fakt_liste = nullptr;
    QAction* fakt_excel = nullptr;
    CQToolBar* ftoolbar = nullptr;
    CVDNmisc* fvdnmisc = nullptr;
};
