// The pages of the fault entry form that later layers build (occurrence
// pages, fault locations, supply interruptions, job orders, history,
// customer pages, documents): the narrow face of the form they call back
// through, the face of a page the form drives, and one factory hook per
// page. An empty hook means the page is absent and the form does not show
// it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <array>
#include <functional>
#include <vector>

class CStoerung;
class CZeitVDN;
class QGridLayout;
class QWidget;

// What a page may ask of the form that holds it.
class CErfassungsform {
public:
    virtual ~CErfassungsform() = default;

    // The fault shown; null while none.
    virtual CStoerung* gib_formstoerung() const = 0;
    // True while the form is filling its pages with a fault.
    virtual bool ist_ladend() const = 0;
    // The form's own signal block (also blocks the form's reactions).
    virtual void blockiere_signale(bool ablockSignals) = 0;
    // Sets the relevance box and takes it into the fault.
    virtual void setze_vdnrelevant(bool& wert) = 0;
    // The fault has supply interruptions (for occurrence page B).
    virtual void setze_unterbrechung_vorhanden(bool& avorhanden) = 0;
    // Takes the stages' begin and end over into the fault.
    virtual void uebernimm_stufenzeiten() = 0;
    // Force-majeure inputs, then the fault-location items.
    virtual void aktualisiere_eintritt() = 0;
    virtual void aktualisiere_hoehere_gewalt() = 0;
    // Shows the fault's remark again.
    virtual void zeige_bemerkung() = 0;
};

// A page in the form's tab widget, made by a hook below. The form owns it
// through its widget.
class CErfassungsseite {
public:
    virtual ~CErfassungsseite() = default;
    virtual QWidget* gib_widget() = 0;
    // Shows the fault (not owned); called once after the page is made.
    virtual void zeige_stoerung(CStoerung* astoerung) = 0;
    // The fault's edit state changed (true: the user may edit it now). The
    // form also switches every input below it; a page keeps the state so
    // that its slots write nothing into a read-only fault.
    virtual void setze_editierbar(bool aeditierbar) { (void)aeditierbar; }
};

// Occurrence pages A, B and C.
class CEintrittsseite : public CErfassungsseite {
public:
    // The force-majeure edit and box: edit active, box enabled, edit
    // emptied first.
    virtual void setze_hoehere_gewalt(bool edit_aktiv, bool box_aktiv, bool leeren) = 0;
    // Page B: the fault's interruption indication.
    virtual void setze_unterbrechung_vorhanden(bool avorhanden) { (void)avorhanden; }
    // Page A: the begin-time edit and the end-time label.
    virtual void setze_beginn(const CZeitVDN& azeit) { (void)azeit; }
    virtual void setze_ende_text(const CQString& atext) { (void)atext; }
    // Pages A and B: their tab became the current one.
    virtual void tab_gewaehlt() {}
};

// Fault-location container (and fault-location page A).
class CFehlerortKundenitem;

class CFehlerortseite : public CErfassungsseite {
public:
    // Refreshes the items after a change of the occurrence data.
    virtual void aktualisiere_eintraege() {}
    // The customer items beside the standard items, in list order.
    virtual std::vector<CFehlerortKundenitem*> gib_kundenitems() const { return {}; }
};

// The supply-interruption list on the form's interruption page.
class CUnterbrechungsseite : public CErfassungsseite {
public:
    // Fills the interruption list for the fault.
    virtual void fuelle_liste() = 0;
};

// The documents page.
class CDokumentseite : public CErfassungsseite {
public:
    // Stores the documents of the fault; an error text, empty on success.
    virtual CQString speichere_dokumente() { return CQString(); }
};

// Kind of an occurrence page and of a fault-location page.
enum class EEintrittsseite { A, B, C };
enum class EFehlerortseite { Container, SeiteA };
// List mode of the interruption page.
enum class EUnterbrechungsmodus { NS, MS, HS, OE };

using FEintrittsseite = std::function<CEintrittsseite*(QWidget* eltern, CErfassungsform* form)>;

struct SErfassungsseiten {
    using FSeite = std::function<CErfassungsseite*(QWidget* eltern, CErfassungsform* form)>;

    std::function<CEintrittsseite*(QWidget* eltern, EEintrittsseite art, CErfassungsform* form)>
        erzeuge_eintrittsseite;
    std::function<CFehlerortseite*(QWidget* eltern, EFehlerortseite art, CErfassungsform* form)>
        erzeuge_fehlerortseite;
    // Made on the form's interruption page and placed in its layout.
    std::function<CUnterbrechungsseite*(QWidget* seite, QGridLayout* layout, EUnterbrechungsmodus modus,
                                        CErfassungsform* form)>
        erzeuge_unterbrechungen;
    FSeite erzeuge_auftraege;           // job orders (customer version 24)
    FSeite erzeuge_schutzzeiten;        // switching and protection times (33)
    FSeite erzeuge_spannungseinbrueche; // voltage dips (capture mode VIK)
    FSeite erzeuge_zusatzseite;         // additions (customer version 1)
    FSeite erzeuge_ereignisseite;       // report intake (27)
    FSeite erzeuge_weiterleitungsseite; // forwarding (27)
    FSeite erzeuge_erdschlussseite;     // earth-fault capture (2)
    FSeite erzeuge_historie;            // change history (2)
    FSeite erzeuge_mailseite;           // mail notification (24)
    FSeite erzeuge_smartmeterseite;     // smart-meter interruptions (24)
    std::function<CDokumentseite*(QWidget* eltern, CErfassungsform* form)> erzeuge_dokumentseite;
    // What registriere_eintrittsseite keeps, by kind (A, B, C).
    std::array<FEintrittsseite, 3> eintrittsseiten;
};

SErfassungsseiten& gib_erfassungsseiten();

// Occurrence pages A, B and C are registered each on its own; the first
// registration makes erzeuge_eintrittsseite serve every registered kind.
void registriere_eintrittsseite(EEintrittsseite art, FEintrittsseite erzeuge);
