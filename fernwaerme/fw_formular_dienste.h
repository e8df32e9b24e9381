// What the district-heating module calls of the higher district-heating
// libraries: the entry forms, the data dock with its two trees, the
// new-record dialogs, the filter dialogs, the evaluations, the
// automatic-evaluation wizard, the network copy wizard, the XML reports and
// the evaluation interface. Each higher library registers its part at
// start-up; until then the module's command says that the function is not
// available.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <memory>

class CBasisAutoAuswertWiz;
class CCMeldungWiz;
class CFWNetz;
class CFWSchluessel;
class CFWStoerung;
class QDockWidget;
class QMainWindow;
class QMdiArea;
class QObject;
class QWidget;

// The text of the "not available" box of a district-heating command.
QString gib_fw_text_nicht_verfuegbar();
// Shows it (information box under the main widget, the command as title).
void melde_fw_nicht_verfuegbar(const QString& titel);

// ---- entry forms ----

// A district-heating entry form (network or fault) in a sub-window of the
// MDI area. The forms derive from QWidget and this class; the module finds
// them by dynamic_cast.
class CFWFormular {
public:
    virtual ~CFWFormular() = default;
    virtual QWidget* gib_widget() = 0;
    // The record held (identity); null when none of that kind.
    virtual CFWNetz* gib_netz() const { return nullptr; }
    virtual CFWStoerung* gib_stoerung() const { return nullptr; }
    // Takes the remark typed and the document lists into the fault.
    virtual void uebernehme_eingaben() {}
    // Places the form into a new sub-window of the MDI area and shows it.
    virtual void zeige_fenster() = 0;
};

// The form of a widget; null when it is not a district-heating form.
CFWFormular* als_fwformular(QWidget* widget);

// Factories: the form (parent the MDI area, object name "CNetzfenster" or
// "CStoerungsfenster") with the record shown; neu marks a record just made.
using FFWNetzFormular = std::function<CFWFormular*(QMdiArea* mdi, CFWNetz* netz, bool neu)>;
using FFWStoerungFormular = std::function<CFWFormular*(QMdiArea* mdi, CFWStoerung* stoerung, bool neu)>;
void registriere_fw_netzformular(FFWNetzFormular fabrik);
void registriere_fw_stoerungformular(FFWStoerungFormular fabrik);
const FFWNetzFormular& gib_fw_netzformular();
const FFWStoerungFormular& gib_fw_stoerungformular();

// ---- data dock ----

// The district-heating dock: tab 0 the network tree, tab 1 the fault tree.
class CFWDatenDock {
public:
    virtual ~CFWDatenDock() = default;
    virtual QDockWidget* gib_dockwidget() = 0;
    // 1 shows the fault tab, any other value the network tab; remembered.
    virtual void setze_tab(int tab) = 0;
    virtual int gib_tab() const = 0;
    // Both trees refilled for the report year.
    virtual void aktualisiere_baeume() = 0;
    virtual void fuelle_netzbaum() = 0;
    virtual void fuelle_stoerungsbaum() = 0;
    virtual void leere_netzbaum() = 0;
    virtual void leere_stoerungsbaum() = 0;
    virtual bool ist_netzbaum_sichtbar() const = 0;
    // Inserts the record's item (selected with waehlen).
    virtual void fuege_netz_ein(CFWNetz* netz, bool waehlen) = 0;
    virtual void fuege_stoerung_ein(CFWStoerung* stoerung, bool waehlen) = 0;
    virtual void entferne_netz(CFWNetz* netz) = 0;
    virtual void entferne_stoerung(CFWStoerung* stoerung) = 0;
    virtual void waehle_netz(CFWNetz* netz) = 0;
    virtual void waehle_stoerung(CFWStoerung* stoerung) = 0;
};
using FFWDatenDock = std::function<CFWDatenDock*(QMainWindow* eltern)>;
void registriere_fw_datendock(FFWDatenDock fabrik);
const FFWDatenDock& gib_fw_datendock_fabrik();

// ---- new-record dialogs ----

// The new-network dialog, for a new network (vorlage null) or a copy of
// vorlage. Accepted: year, operator number and network number written into
// schluessel (the year also into "/Privat/Fernwaerme_Erfassungsjahr"); true.
using FFWNeuesNetzDialog = std::function<bool(QWidget* eltern, CFWSchluessel& schluessel, CFWNetz* vorlage)>;
void registriere_fw_neues_netz_dialog(FFWNeuesNetzDialog dialog);
const FFWNeuesNetzDialog& gib_fw_neues_netz_dialog();

// The new-fault dialog, for a new fault (vorlage null) or a copy. Accepted:
// for a new fault the record made (owned by the caller, neither in the
// collection nor stored); for a copy the key written into schluessel and the
// fault number entered.
struct SFWNeueStoerungErgebnis {
    bool angenommen = false;
    std::unique_ptr<CFWStoerung> stoerung;
    QString nummer;
};
using FFWNeueStoerungDialog =
    std::function<SFWNeueStoerungErgebnis(QWidget* eltern, CFWSchluessel& schluessel, CFWStoerung* vorlage)>;
void registriere_fw_neue_stoerung_dialog(FFWNeueStoerungDialog dialog);
const FFWNeueStoerungDialog& gib_fw_neue_stoerung_dialog();

// ---- filter dialogs ----

// A modeless filter dialog made with the main window as parent and shown.
using FFWFilterDialog = std::function<QWidget*(QMainWindow* hauptfenster)>;
void registriere_fw_stoerungsfilter(FFWFilterDialog dialog);
void registriere_fw_netzfilter(FFWFilterDialog dialog);
const FFWFilterDialog& gib_fw_stoerungsfilter();
const FFWFilterDialog& gib_fw_netzfilter();

// ---- evaluations ----

// Makes the evaluation object (parent eltern, object name "CFWAuswertungen")
// and runs its start; gestartet false when nothing was chosen.
struct SFWAuswertungStart {
    QObject* objekt = nullptr;
    bool gestartet = false;
};
using FFWAuswertungen = std::function<SFWAuswertungStart(QObject* eltern)>;
void registriere_fw_auswertungsstart(FFWAuswertungen start);
const FFWAuswertungen& gib_fw_auswertungsstart();

// The built-in fault-list configuration text (run through the evaluation
// framework's starte_konfiguration).
using FFWStandardStoeliste = std::function<CQString()>;
void registriere_fw_standard_stoeliste(FFWStandardStoeliste text);
const FFWStandardStoeliste& gib_fw_standard_stoeliste();

// The automatic-evaluation wizard (parent, object name "CFWAutoAuswertWiz",
// modal); owned by the caller.
using FFWAutoAuswertWiz = std::function<CBasisAutoAuswertWiz*(QWidget* eltern)>;
void registriere_fw_autoauswertwiz(FFWAutoAuswertWiz fabrik);
const FFWAutoAuswertWiz& gib_fw_autoauswertwiz();

// The district-heating wizard of a kind (203 the previous-year network copy;
// parent, object name "CFWWiz", modal); owned by the caller.
using FFWWiz = std::function<CCMeldungWiz*(QWidget* eltern, int art)>;
void registriere_fw_wiz(FFWWiz fabrik);
const FFWWiz& gib_fw_wiz();

// Makes the district-heating evaluation interface the framework's current
// one; called on every activation of the sector (none registered: nothing).
void registriere_fw_auswertungsinterface(std::function<void()> aktivierung);
bool ist_fw_interface_aktivierung_registriert();
void aktiviere_fw_interface();

// ---- XML reports ----

// The report of a network or of a fault (template, caption) in the MDI area.
using FFWNetzBericht = std::function<void(QMdiArea* mdi, CFWNetz* netz)>;
using FFWStoerungsBericht =
    std::function<void(QMdiArea* mdi, CFWStoerung* stoerung, const QString& vorlage, const QString& titel)>;
void registriere_fw_netzbericht(FFWNetzBericht bericht);
void registriere_fw_stoerungsbericht(FFWStoerungsBericht bericht);
const FFWNetzBericht& gib_fw_netzbericht();
const FFWStoerungsBericht& gib_fw_stoerungsbericht();
