// The record pages of the gas fault form and the services of later gas
// subsystems that the form calls (hint window, reports, DVGW web service,
// additional checks). Each page kind is a slot that its subsystem fills at
// start-up with a factory; the form builds a tab only for a filled slot.
// An empty service slot makes the form's command say that the function is
// not available.
#pragma once

#include <QString>

#include <functional>

class CGasStoerung;
class CGasStoerungErfassungWidget;
class QMdiArea;
class QWidget;

// The pages, by the position of their tab in the form.
enum class EGasStoerungsseite {
    ereignis,         // intake / event, "Ereignis"
    weiterleitung,    // forwarding
    schadensmeldung,  // report, "Schadensmeldung" / "Art der Meldung"
    eintritt_a,       // occurrence form A
    eintritt_b,       // occurrence form B
    schaeden,         // damages
    schaden_oe,       // Austrian damages
    unfall_alt,       // accidents, older form
    unfall_oe,        // accidents, Austrian form
    hal,              // pipelines and house connections
    gta,              // gas-technical installation
    kundenanlage,     // customer installation
    unfall,           // accidents, current form
    unterbrechungen,  // supply interruptions (container and list)
    altdaten,         // old data
    kunden_eintritt,  // customer onset page inside the event page (no tab)
    anzahl
};

// A record page. The page is a QWidget (gib_widget) owned by its Qt parent;
// the form keeps it as long as the form lives. While the page fills itself
// it must not write back into the record.
class CGasStoerungsseite {
public:
    virtual ~CGasStoerungsseite() = default;
    virtual QWidget* gib_widget() = 0;
    // Shows the record (again).
    virtual void fuelle(CGasStoerung* stoerung) = 0;
    // Editable or read-only.
    virtual void setze_bearbeitbar(bool bearbeitbar) { (void)bearbeitbar; }
    // Occurrence pages: the accident page of the older form they update.
    virtual void setze_unfallseite(CGasStoerungsseite* unfallseite) { (void)unfallseite; }
    // Pipelines page: show (true) or hide its construction-year fields.
    virtual void zeige_baujahrfelder(bool zeigen) { (void)zeigen; }
    // Report page: resets the message kind (DVGW mark, e_gs_s_ua and
    // e_gs_s_stoerort "99") with its signals blocked.
    virtual void setze_meldungsart_zurueck() {}
    // Report page, after the event page changed the message kind: its kind
    // box shows e_gs_s_meld_art; its sub-network row follows the kind.
    virtual void zeige_meldungsart() {}
    virtual void aktualisiere_teilnetz() {}
    // Occurrence page B: its selection fREAuswahl shows the code.
    virtual void setze_re_auswahl(const QString& code) { (void)code; }
    // Forwarding page: the plain text of its message-text field.
    virtual QString gib_meldungstext() const { return QString(); }
    virtual bool hat_meldungstext() const { return false; }
    // Forwarding page: marks its mandatory entries for the record (after the
    // event page changed the alarm level).
    virtual void setze_pflicht(CGasStoerung* stoerung) { (void)stoerung; }
    // Accident page of the older form, called by the occurrence pages:
    // clear its accident data in the record, or write its current entries
    // into the record.
    virtual void leere_unfalldaten() {}
    virtual void uebernimm_unfalldaten() {}
    // Supply-interruption tab: the head page's sums after stages changed.
    virtual void aktualisiere_summen() {}
};

// Builds a page of the kind for the form (parent: the form's tab widget,
// or the form itself for the damages page).
using FGasStoerungsseite =
    std::function<CGasStoerungsseite*(QWidget* eltern, CGasStoerungErfassungWidget* formular, CGasStoerung* stoerung)>;
// An empty factory empties the slot.
void registriere_gas_stoerungsseite(EGasStoerungsseite art, FGasStoerungsseite fabrik);
const FGasStoerungsseite& gib_gas_stoerungsseite(EGasStoerungsseite art);
bool ist_gas_stoerungsseite_registriert(EGasStoerungsseite art);

// The plant detail forms of the technical plant page, chosen by the first
// character of the fault-location code e_gs_s_stoerort: "2" pressure
// regulating and metering plant, "5" biogas plant, "7" compressor plant.
// The page makes each once in its plant group box and fills it with the
// record each time it shows it; an empty slot means no detail form.
class CGasAnlagendetail {
public:
    virtual ~CGasAnlagendetail() = default;
    virtual QWidget* gib_widget() = 0;
    virtual void setze_stoerung(CGasStoerung* stoerung) = 0;
};
enum class EGasAnlagendetail { druckregel, biogas, verdichter, anzahl };
using FGasAnlagendetail = std::function<CGasAnlagendetail*(QWidget* eltern)>;
void registriere_gas_anlagendetail(EGasAnlagendetail art, FGasAnlagendetail fabrik);
const FGasAnlagendetail& gib_gas_anlagendetail(EGasAnlagendetail art);
// The detail kind of a fault-location code; false for any other code.
bool gib_gas_anlagendetail_art(const QString& stoerort, EGasAnlagendetail& art);

// The services of later subsystems the fault form calls.
struct SGasStoerungsformularDienste {
    // The hint window of the call-taker's ticks: built in the MDI area with
    // the record, shown in its own sub-window; beendet runs when the user
    // closes its settings.
    std::function<void(QMdiArea* mdi, CGasStoerung* stoerung, std::function<void()> beendet)> zeige_hinweisfenster;
    // The XSL report of the record (empty XSL name or title: the default
    // ones); user = the current login.
    std::function<void(QMdiArea* mdi, CGasStoerung* stoerung, const QString& xsl, const QString& titel,
                       const QString& anwender)>
        zeige_stoerungsbericht;
    // DVGW web service: send the event, show the stored event, fetch the
    // authority form.
    std::function<void(CGasStoerung* stoerung)> sende_dvgw_ereignis;
    std::function<void(CGasStoerung* stoerung, bool)> zeige_dvgw_ereignis;
    std::function<void(CGasStoerung* stoerung)> erzeuge_aufsichtsformular;
    // The dialog of the additional checks of a record (run modally).
    std::function<void(QWidget* eltern, CGasStoerung* stoerung)> zusatz_plausi_dialog;
};

SGasStoerungsformularDienste& gib_gas_stoerungsformular_dienste();
