// What the gas module frame calls of the later gas subsystems: the entry
// forms of nets, odorisation records and faults, the new-record dialogs,
// the data dock with its trees, the message list, the filters, the
// evaluations and the transfer dialogs. Each later subsystem registers its
// implementation at start-up; until then the frame's command says in a
// message that the function is not available.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class CGasNetz;
class CGasSchluessel;
class CGasStoerung;
class COdorierung;
class QDialog;
class QDockWidget;
class QMainWindow;
class QMdiArea;
class QObject;
class QWidget;

// The text of the "not available" box of a frame command.
QString gib_text_nicht_verfuegbar();
// Shows it (information box under the main widget, title the command).
void melde_nicht_verfuegbar(const QString& titel);

// ---- entry forms ----

enum class EGasFormularArt { netz, odorierung, stoerung, kurzmeldung };

// An entry form widget in a sub-window of the MDI area. The forms derive
// from QWidget and this class; the frame finds them by dynamic_cast.
class CGasFormular {
public:
    virtual ~CGasFormular() = default;
    virtual EGasFormularArt gib_formularart() const = 0;
    virtual QWidget* gib_widget() = 0;
    // The record held (identity); null when none of that kind.
    virtual CGasNetz* gib_netz() const { return nullptr; }
    virtual CGasStoerung* gib_stoerung() const { return nullptr; }
    virtual COdorierung* gib_odorierung() const { return nullptr; }
    // The held record is in edit mode (locked for this user).
    virtual bool ist_in_bearbeitung() const = 0;
    // Copies pending entries (report text, document list) into the record.
    virtual void uebernehme_eingaben() {}
    // Switches write permission (which locks the record).
    virtual void schreibberechtigung_toggled(bool an) { (void)an; }
    // Places the form into a new sub-window of the MDI area and shows it.
    virtual void zeige_im_fenster() = 0;
};

// The form of a widget; null when it is not a gas form.
CGasFormular* als_gasformular(QWidget* widget);

// Factories: create the form (parent: the MDI area, object name as the
// frame gives it) with the record loaded; null when the form is absent.
using FGasNetzFormular = std::function<CGasFormular*(QMdiArea*, CGasNetz*, bool neu)>;
using FGasOdorierungFormular = std::function<CGasFormular*(QMdiArea*, COdorierung*, bool neu)>;
using FGasStoerungFormular = std::function<CGasFormular*(QMdiArea*, CGasStoerung*, bool neu)>;
void registriere_gas_netzformular(FGasNetzFormular fabrik);
void registriere_gas_odorierungformular(FGasOdorierungFormular fabrik);
void registriere_gas_stoerungformular(FGasStoerungFormular fabrik);
// The control-room short form.
void registriere_gas_kurzmeldungformular(FGasStoerungFormular fabrik);
const FGasNetzFormular& gib_gas_netzformular();
const FGasOdorierungFormular& gib_gas_odorierungformular();
const FGasStoerungFormular& gib_gas_stoerungformular();
const FGasStoerungFormular& gib_gas_kurzmeldungformular();

// ---- new-fault dialog ----

// The new-fault dialog: modus 0 new fault or message, 1 copy, 3 rename.
// Accepted: the key entered (written into schluessel), for mode 0 the new
// record (owned by the caller), for 1 and 3 the entered fault number.
struct SGasNeueStoerungErgebnis {
    bool angenommen = false;
    std::unique_ptr<CGasStoerung> stoerung;
    QString nummer;
    bool wartenmodus = false;
};
using FGasNeueStoerungDialog =
    std::function<SGasNeueStoerungErgebnis(QWidget* eltern, int modus, CGasSchluessel& schluessel,
                                           CGasStoerung* vorlage)>;
void registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog dialog);
const FGasNeueStoerungDialog& gib_gas_neue_stoerung_dialog();

// ---- data dock with its trees ----

// Tabs: 0 nets, 1 faults, 2 odorisation records.
class CGasDatenDock {
public:
    virtual ~CGasDatenDock() = default;
    virtual QDockWidget* gib_dockwidget() = 0;
    virtual void setze_baumtab(int tab) = 0;
    virtual int gib_baumtab() const = 0;
    virtual void fuelle_baeume() = 0;
    virtual void waehle_netz(CGasNetz* netz) { (void)netz; }
    virtual void waehle_stoerung(CGasStoerung* stoerung) { (void)stoerung; }
    virtual void waehle_odorierung(COdorierung* odorierung) { (void)odorierung; }
    virtual void fuege_stoerung_ein(CGasStoerung* stoerung) { (void)stoerung; }
    virtual void entferne_netz(CGasNetz* netz) { (void)netz; }
    virtual void entferne_stoerung(CGasStoerung* stoerung) { (void)stoerung; }
    virtual void entferne_odorierung(COdorierung* odorierung) { (void)odorierung; }
    // Empties the trees (odorisation tree too when mit_odorierung).
    virtual void leere_baeume(bool mit_odorierung) { (void)mit_odorierung; }
    virtual void baue_stoerungsbaum_neu() {}
    // The fault after/before the current one in tree order; null: none.
    virtual CGasStoerung* naechste_stoerung(CGasStoerung* aktuell) = 0;
    virtual CGasStoerung* vorige_stoerung(CGasStoerung* aktuell) = 0;
};
using FGasDatenDock = std::function<CGasDatenDock*(QMainWindow* eltern)>;
void registriere_gas_datendock(FGasDatenDock fabrik);
const FGasDatenDock& gib_gas_datendock_fabrik();

// ---- commands of later subsystems ----

// A command that opens another subsystem's window or dialog (message lists,
// filters, evaluations, transfers, reports, settings dialog). The argument
// is the main window; the result false when the subsystem declined.
enum class EGasBefehl {
    meldungsliste_aktiv,
    meldungsliste_abgeschlossen,
    stoerungsliste,
    stoerungsfilter,
    netzfilter,
    auswertungen,
    auto_auswertung,
    bna_export,
    dvgw_export,
    vadro_tagesbericht,
    vadro_monatsbericht,
    einstellungen,
    anzahl
};
using FGasBefehl = std::function<bool(QMainWindow* hauptfenster, int argument)>;
void registriere_gas_befehl(EGasBefehl befehl, FGasBefehl ausfuehrung);
const FGasBefehl& gib_gas_befehl(EGasBefehl befehl);

// Refresh of the open message list window (none registered: nothing) and
// the status-bar text of overdue critical messages (none: empty).
void registriere_gas_meldungsliste_aktualisierung(std::function<void()> aktualisierung);
void registriere_gas_meldungsstatus_text(std::function<QString()> text);
void aktualisiere_gas_meldungsliste();
QString gib_gas_meldungsstatus_text();

// Makes the gas evaluation interface the framework's current one; the
// module calls it whenever the gas sector is activated (none registered:
// nothing).
void registriere_gas_auswertungsschnittstelle(std::function<void()> aktivierung);
bool ist_gas_auswertungsschnittstelle_registriert();
void aktiviere_gas_auswertungsschnittstelle();
