// Actions on the marked faults of a result table: deleting them and setting
// force majeure. The presentation calls an action with -n (n rows marked),
// then once per marked row with its row index, then with -1. The writes go
// through the hooks of stoeliste_anbindung.h.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CStoerung;

namespace stoerungsaktionen {

// A question with "Ja" and "Nein" ("Nein" default and escape); true for "Ja".
bool frage(const CQString& text);
// A summary box over the main widget: art 0 information, 1 warning, 2 critical.
void melde(int art, const CQString& titel, const CQString& text);
void zeige_status(const CQString& text);
void leere_status();
// Closes an open entry window of the fault.
void schliesse_formular(CStoerung* stoerung);
void baue_baum();

// Deleting through a list: administrators, and every user while
// "/Orvesta/Loeschen_Stoerungen_ueber_Liste" allows it (default on).
bool darf_loeschen();

// The checks of one fault before it is changed.
struct SPruefung {
    bool abgeschlossen = true;  // a closed fault needs the network's closed-fault right
    bool spannung = false;      // the voltage-level class must equal spgklasse
    int spgklasse = 0;
    bool auftraege = false;     // customer 24: faults with job orders only by an administrator
};

// art: "Löschen", "Verschieben" or "Modifizieren". The first check that
// fails is logged ("keine Rechte" as a warning, the others as errors) and
// adds 1 to fehler.
bool pruefe(CStoerung& stoerung, const char* art, const SPruefung& pruefung, int& fehler);

// The question of a start; "Ja": status 1, fehler 0, wait cursor on; else
// status 2. True for "Ja".
bool beginne_nach_frage(int& status, int& fehler, const CQString& text);

// The finish of a run: status back to 0, wait cursor off, status bar
// cleared; a confirmed run (gelaufen) rebuilds the fault tree and shows the
// log and a critical box with fehlertext (%1 = fehler) when fehler >= 1.
void schliesse_ab(int& status, int fehler, bool gelaufen, const CQString& fehlertext);

}  // namespace stoerungsaktionen

// The state of the actions on marked faults of one evaluation, shared by
// delete and force majeure. A list derives from it beside its evaluation
// base and hands in how it finds the fault of a row.
class CStoerungsaktionen {
public:
    using FindeStoerung = std::function<CStoerung*(int zeile)>;

    virtual ~CStoerungsaktionen() = default;

    // Delete: a negative wert starts (state 0) or ends the run, a row index
    // deletes that row's fault once the run is confirmed; a refused or
    // failed deletion counts.
    void loesche_markierte(int wert, const FindeStoerung& finde);
    // Force majeure: the start asks the input dialog before the question; a
    // cancelled dialog changes nothing.
    void setze_hg_markierte(int wert, const FindeStoerung& finde);

    int faktionsstatus = 0;  // 0 idle, 1 confirmed and running, 2 declined
    int ffehleranzahl = 0;   // refused or failed rows of the running action
    CQString fhg_kennziffer;
    CQString fhg_text;
};
