// What the fault list needs of the electricity module and its dialogs, which
// sit above this library. The module registers them at its start; an entry
// left empty makes its action refuse (nothing is changed).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>

class CGGDatensatzBasis;
class CStoerung;
class QWidget;

struct SStoelisteAnbindung {
    // Opens the fault in the entry form without entering edit mode.
    std::function<void(CStoerung* stoerung)> oeffne_stoerung;
    // Closes (and destroys) an entry form showing this very fault.
    std::function<void(CStoerung* stoerung)> schliesse_erfassungsfenster;
    // Deletes the fault (mitlock: the database refuses a fault locked by
    // another user or changed since it was read). The fault is destroyed on
    // success.
    std::function<bool(CStoerung* stoerung, bool mitlock)> loesche_stoerung;
    // Stores the copy, copies the documents and deletes the old fault. On
    // failure the copy may have been destroyed: the caller must not touch it.
    std::function<bool(CStoerung* alt, CStoerung* kopie)> verschiebe_stoerung;
    // Force majeure with code and text; true when written.
    std::function<bool(CStoerung* stoerung, const CQString& kennziffer, const CQString& text)> setze_hoehere_gewalt;
    // The flag 'Bearbeitung abgeschlossen'; true when written.
    std::function<bool(CStoerung* stoerung)> setze_abgeschlossen;
    // Rebuilds the fault tree of the data dock.
    std::function<void()> baue_stoerungsbaum;
    // The network selection dialog for the voltage-level class and operator:
    // false when rejected; else the chosen network (may be empty).
    std::function<bool(QWidget* eltern, int spgklasse, const CQString& evunummer,
                       std::shared_ptr<CGGDatensatzBasis>& netz)>
        waehle_netz;
    // The force-majeure input dialog: false when cancelled; else its text
    // and code (no code in the Austrian variants).
    std::function<bool(QWidget* eltern, CQString& text, CQString& kennziffer)> eingabe_hoehere_gewalt;
    // A question with "Ja" and "Nein" ("Nein" default and escape); true for
    // "Ja". Empty: a message box over the main widget.
    std::function<bool(const CQString& titel, const CQString& text)> frage;
    // A summary box: art 0 information, 1 warning, 2 critical. Empty: a
    // message box over the main widget.
    std::function<void(int art, const CQString& titel, const CQString& text)> melde;
};

SStoelisteAnbindung& gib_stoeliste_anbindung();

// Starts the fault list from a configuration text: method 1, all voltage
// groups and the operator "Alle" (eigene_auswahl: the configuration's
// own operator and voltage group), in the mode (1 menu, 2 station list, 3
// search). zeigen keeps the settings shown, rechnen computes at once. False
// when the text is no configuration or the start is refused.
bool starte_stoerungsliste(const CQString& konfiguration, int modus, bool eigene_auswahl, bool zeigen,
                           bool rechnen);
