// What the sewage module calls of the higher sewage libraries: the entry
// forms, the data dock with its two trees, the new-record dialogs, the filter
// dialogs, the evaluations, the automatic-evaluation wizard, the report
// wizard, the XML reports and the evaluation interface. Each higher library
// registers its part at start-up; until then the module's command says that
// the function is not available.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <memory>

class CAWNetz;
class CAWSchluessel;
class CAWStoerung;
class CBasisAutoAuswertWiz;
class CCMeldungWiz;
class QDockWidget;
class QMainWindow;
class QMdiArea;
class QObject;
class QWidget;

// The text of the "not available" box of a sewage command.
QString gib_aw_text_nicht_verfuegbar();
// Shows it (information box under the main widget, the command as title).
void melde_aw_nicht_verfuegbar(const QString& titel);

// ---- entry forms ----

// A sewage entry form (network or fault) in a sub-window of the MDI area.
// The forms derive from QWidget and this class; the module finds them by
// dynamic_cast.
class CAWFormular {
public:
    virtual ~CAWFormular() = default;
    virtual QWidget* gib_widget() = 0;
    // The record held (identity); null when none of that kind.
    virtual CAWNetz* gib_netz() const { return nullptr; }
    virtual CAWStoerung* gib_stoerung() const { return nullptr; }
    // Takes the remark typed and the document lists into the fault.
    virtual void uebernehme_eingaben() {}
    // Places the form into a new sub-window of the MDI area and shows it.
    virtual void zeige_fenster() = 0;
};

// The form of a widget; null when it is not a sewage form.
CAWFormular* als_awformular(QWidget* widget);

// Factories: the form (parent the MDI area, object name "CNetzfenster" or
// "CStoerungsfenster") with the record shown; neu marks a record just made.
using FAWNetzFormular = std::function<CAWFormular*(QMdiArea* mdi, CAWNetz* netz, bool neu)>;
using FAWStoerungFormular = std::function<CAWFormular*(QMdiArea* mdi, CAWStoerung* stoerung, bool neu)>;
void registriere_aw_netzformular(FAWNetzFormular fabrik);
void registriere_aw_stoerungformular(FAWStoerungFormular fabrik);
const FAWNetzFormular& gib_aw_netzformular();
const FAWStoerungFormular& gib_aw_stoerungformular();

// ---- data dock ----

// The sewage dock: tab 0 the network tree, tab 1 the fault tree.
class CAWDatenDock {
public:
    virtual ~CAWDatenDock() = default;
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
    virtual void fuege_netz_ein(CAWNetz* netz, bool waehlen) = 0;
    virtual void fuege_stoerung_ein(CAWStoerung* stoerung, bool waehlen) = 0;
    virtual void entferne_netz(CAWNetz* netz) = 0;
    virtual void entferne_stoerung(CAWStoerung* stoerung) = 0;
    virtual void waehle_netz(CAWNetz* netz) = 0;
    virtual void waehle_stoerung(CAWStoerung* stoerung) = 0;
};
using FAWDatenDock = std::function<CAWDatenDock*(QMainWindow* eltern)>;
void registriere_aw_datendock(FAWDatenDock fabrik);
const FAWDatenDock& gib_aw_datendock_fabrik();

// ---- new-record dialogs ----

// The new-network dialog, for a new network (vorlage null) or a copy of
// vorlage. Accepted: year, operator number and network number written into
// schluessel (the year also into "/Privat/Abwasser_Erfassungsjahr"); true.
using FAWNeuesNetzDialog = std::function<bool(QWidget* eltern, CAWSchluessel& schluessel, CAWNetz* vorlage)>;
void registriere_aw_neues_netz_dialog(FAWNeuesNetzDialog dialog);
const FAWNeuesNetzDialog& gib_aw_neues_netz_dialog();

// The new-fault dialog, for a new fault (vorlage null) or a copy. Accepted:
// for a new fault the record made (owned by the caller, neither in the
// collection nor stored); for a copy the key written into schluessel and the
// fault number entered.
struct SAWNeueStoerungErgebnis {
    bool angenommen = false;
    std::unique_ptr<CAWStoerung> stoerung;
    QString nummer;
};
using FAWNeueStoerungDialog =
    std::function<SAWNeueStoerungErgebnis(QWidget* eltern, CAWSchluessel& schluessel, CAWStoerung* vorlage)>;
void registriere_aw_neue_stoerung_dialog(FAWNeueStoerungDialog dialog);
const FAWNeueStoerungDialog& gib_aw_neue_stoerung_dialog();

// ---- filter dialogs ----

// A modeless filter dialog made with the main window as parent and shown.
using FAWFilterDialog = std::function<QWidget*(QMainWindow* hauptfenster)>;
void registriere_aw_stoerungsfilter(FAWFilterDialog dialog);
void registriere_aw_netzfilter(FAWFilterDialog dialog);
const FAWFilterDialog& gib_aw_stoerungsfilter();
const FAWFilterDialog& gib_aw_netzfilter();

// ---- evaluations ----

// Makes the evaluation object (parent eltern, object name "CAWAuswertungen")
// and runs its start; gestartet false when nothing was chosen.
struct SAWAuswertungStart {
    QObject* objekt = nullptr;
    bool gestartet = false;
};
using FAWAuswertungen = std::function<SAWAuswertungStart(QObject* eltern)>;
void registriere_aw_auswertungsstart(FAWAuswertungen start);
const FAWAuswertungen& gib_aw_auswertungsstart();

// The built-in fault-list configuration text (run through the evaluation
// framework's starte_konfiguration).
using FAWStandardStoeliste = std::function<CQString()>;
void registriere_aw_standard_stoeliste(FAWStandardStoeliste text);
const FAWStandardStoeliste& gib_aw_standard_stoeliste();

// The automatic-evaluation wizard (parent, object name "CAWAutoAuswertWiz",
// modal); owned by the caller.
using FAWAutoAuswertWiz = std::function<CBasisAutoAuswertWiz*(QWidget* eltern)>;
void registriere_aw_autoauswertwiz(FAWAutoAuswertWiz fabrik);
const FAWAutoAuswertWiz& gib_aw_autoauswertwiz();

// The report wizard of a kind (400 to 499; parent, object name "CAWWiz",
// modal); owned by the caller.
using FAWWiz = std::function<CCMeldungWiz*(QWidget* eltern, int art)>;
void registriere_aw_wiz(FAWWiz fabrik);
const FAWWiz& gib_aw_wiz();

// Makes the sewage evaluation interface the framework's current one; called
// on every activation of the sector (none registered: nothing).
void registriere_aw_interface_aktivierung(std::function<void()> aktivierung);
bool ist_aw_interface_aktivierung_registriert();
void aktiviere_aw_interface();

// ---- XML reports ----

// The report of a network or of a fault (template, caption) in the MDI area.
using FAWNetzBericht = std::function<void(QMdiArea* mdi, CAWNetz* netz)>;
using FAWStoerungsBericht =
    std::function<void(QMdiArea* mdi, CAWStoerung* stoerung, const QString& vorlage, const QString& titel)>;
void registriere_aw_netzbericht(FAWNetzBericht bericht);
void registriere_aw_stoerungsbericht(FAWStoerungsBericht bericht);
const FAWNetzBericht& gib_aw_netzbericht();
const FAWStoerungsBericht& gib_aw_stoerungsbericht();
