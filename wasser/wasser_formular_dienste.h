// What the water module calls of the higher water libraries: the entry
// forms, the data dock with its two trees, the new-record dialogs, the filter
// dialogs, the water wizard, the evaluations, the automatic-evaluation
// wizard, the evaluation interface and the DVGW transfer dialog. Each higher
// library registers its part at start-up; until then the module's command
// says that the function is not available.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class CBasisAutoAuswertWiz;
class CCMeldungWiz;
class CWasserNetz;
class CWasserSchluessel;
class CWasserStoerung;
class QDockWidget;
class QMainWindow;
class QMdiArea;
class QObject;
class QWidget;

// The text of the "not available" box of a water command.
QString gib_wasser_text_nicht_verfuegbar();
// Shows it (information box under the main widget, the command as title).
void melde_wasser_nicht_verfuegbar(const QString& titel);

// ---- entry forms ----

// A water entry form (network or fault) in a sub-window of the MDI area. The
// forms derive from QWidget and this class; the module finds them by
// dynamic_cast.
class CWasserFormular {
public:
    virtual ~CWasserFormular() = default;
    virtual QWidget* gib_widget() = 0;
    // A fault form (CWasserStoerungErfassungWidget), else a network form.
    virtual bool ist_stoerungsformular() const = 0;
    // The record held (identity); null when none of that kind.
    virtual CWasserNetz* gib_netz() const { return nullptr; }
    virtual CWasserStoerung* gib_stoerung() const { return nullptr; }
    // Takes the comment typed and the two document lists into the fault.
    virtual void uebernimm_texte() {}
    // Places the form into a new sub-window of the MDI area and shows it.
    virtual void zeige_als_fenster() = 0;
};

// The form of a widget; null when it is not a water form.
CWasserFormular* als_wasserformular(QWidget* widget);

// Factories: the form (parent the MDI area) with the record shown; neu marks
// a record not stored yet (its full data are then not read).
using FWasserNetzFormular = std::function<CWasserFormular*(QMdiArea* mdi, CWasserNetz* netz, bool neu)>;
using FWasserStoerungFormular = std::function<CWasserFormular*(QMdiArea* mdi, CWasserStoerung* stoerung, bool neu)>;
void registriere_wasser_netzformular(FWasserNetzFormular fabrik);
void registriere_wasser_stoerungformular(FWasserStoerungFormular fabrik);
const FWasserNetzFormular& gib_wasser_netzformular();
const FWasserStoerungFormular& gib_wasser_stoerungformular();

// ---- data dock ----

// The water data dock (CWasserDockAuswahl): tab 0 the network tree, tab 1
// the fault tree.
class CWasserDatenDock {
public:
    virtual ~CWasserDatenDock() = default;
    virtual QDockWidget* gib_dockwidget() = 0;
    // 1 shows the fault tab, any other value the network tab; remembered.
    virtual void setze_tab(int tab) = 0;
    // The tab last set (99999999 while never set).
    virtual int gib_tab() const = 0;
    // Both trees rebuilt from the loaded records.
    virtual void aktualisiere_baeume() = 0;
    virtual void fuelle_netzbaum() = 0;
    virtual void fuelle_stoerungsbaum() = 0;
    virtual void leere_netzbaum() = 0;
    virtual void leere_stoerungsbaum() = 0;
    // The network tree exists and is visible in the main window.
    virtual bool ist_netzbaum_sichtbar() const = 0;
    // Inserts the record's item, counting it in its branch.
    virtual void fuege_netz_ein(CWasserNetz* netz) = 0;
    virtual void fuege_stoerung_ein(CWasserStoerung* stoerung) = 0;
    virtual void entferne_netz(CWasserNetz* netz) = 0;
    virtual void entferne_stoerung(CWasserStoerung* stoerung) = 0;
    // Selects the record's item.
    virtual void zeige_netz(CWasserNetz* netz) = 0;
    virtual void zeige_stoerung(CWasserStoerung* stoerung) = 0;
};
using FWasserDatenDock = std::function<CWasserDatenDock*(QMainWindow* eltern)>;
void registriere_wasser_datendock(FWasserDatenDock fabrik);
const FWasserDatenDock& gib_wasser_datendock_fabrik();

// ---- new-record dialogs ----

// The new-network dialog (modal, child of eltern), for a new network
// (vorlage null) or a copy of vorlage. Accepted: year (also into
// "/Privat/Wasser_Erfassungsjahr"), operator number, pressure stage and
// network number written into schluessel; true.
using FWasserNeuesNetzDialog =
    std::function<bool(QWidget* eltern, CWasserSchluessel& schluessel, CWasserNetz* vorlage)>;
void registriere_wasser_neues_netz_dialog(FWasserNeuesNetzDialog dialog);
const FWasserNeuesNetzDialog& gib_wasser_neues_netz_dialog();

// The new-fault dialog, for a new fault (vorlage null) or a copy. Accepted:
// for a new fault the record made (owned by the caller, neither in the
// fault list nor stored); for a copy the key written into schluessel and the
// fault number entered.
struct SWasserNeueStoerungErgebnis {
    bool angenommen = false;
    std::unique_ptr<CWasserStoerung> stoerung;
    QString nummer;
};
using FWasserNeueStoerungDialog =
    std::function<SWasserNeueStoerungErgebnis(QWidget* eltern, CWasserSchluessel& schluessel, CWasserStoerung* vorlage)>;
void registriere_wasser_neue_stoerung_dialog(FWasserNeueStoerungDialog dialog);
const FWasserNeueStoerungDialog& gib_wasser_neue_stoerung_dialog();

// ---- filter dialogs and the water wizard ----

// A modeless filter window made with the main window as parent and shown.
using FWasserFilterDialog = std::function<QWidget*(QMainWindow* hauptfenster)>;
void registriere_wasser_stoerungsfilter(FWasserFilterDialog dialog);
void registriere_wasser_netzfilter(FWasserFilterDialog dialog);
const FWasserFilterDialog& gib_wasser_stoerungsfilter();
const FWasserFilterDialog& gib_wasser_netzfilter();

// The water wizard CWasserWiz of a kind (303 the previous-year network copy;
// parent, object name "CWasserWiz", modal); owned by the caller.
using FWasserWiz = std::function<CCMeldungWiz*(QWidget* eltern, int art)>;
void registriere_wasser_wiz(FWasserWiz fabrik);
const FWasserWiz& gib_wasser_wiz();

// ---- evaluations ----

// Makes the evaluation object CWasserAuswertungen (parent eltern, object
// name "CWasserAuswertungen") and runs its start; gestartet false when
// nothing was chosen.
struct SWasserAuswertungStart {
    QObject* objekt = nullptr;
    bool gestartet = false;
};
using FWasserAuswertungen = std::function<SWasserAuswertungStart(QObject* eltern)>;
void registriere_wasser_auswertungsstart(FWasserAuswertungen start);
const FWasserAuswertungen& gib_wasser_auswertungsstart();

// The automatic-evaluation wizard CWasserAutoAuswertWiz (parent, object name
// "CWasserAutoAuswertWiz", modal); owned by the caller.
using FWasserAutoAuswertWiz = std::function<CBasisAutoAuswertWiz*(QWidget* eltern)>;
void registriere_wasser_autoauswertwiz(FWasserAutoAuswertWiz fabrik);
const FWasserAutoAuswertWiz& gib_wasser_autoauswertwiz();

// Makes the water evaluation interface the framework's current one
// (setze_wasser_awinterface); called on every activation of the sector
// (none registered: nothing).
void registriere_wasser_auswertungsinterface(std::function<void()> aktivierung);
bool ist_wasser_interface_aktivierung_registriert();
void aktiviere_wasser_interface();

// ---- DVGW transfer ----

// The DVGW transfer dialog CWasserDVGWKonvert (parent the main window,
// object name "CDVGWKonvert"), made once and kept; shows it (not modal)
// after refreshing year, operator and data.
using FWasserDVGWDialog = std::function<void(QMainWindow* hauptfenster)>;
void registriere_wasser_dvgw_dialog(FWasserDVGWDialog dialog);
const FWasserDVGWDialog& gib_wasser_dvgw_dialog();
