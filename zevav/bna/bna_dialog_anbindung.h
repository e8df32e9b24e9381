// What the BNetzA transfer dialog needs of the electricity module and its
// forms, which sit above this library. The module fills them at its start;
// an entry left empty makes its action refuse with a message.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class QWidget;

struct SBNADialogAnbindung {
    // Settles the module's open entry windows before a conversion.
    std::function<void()> schliesse_erfassungsfenster;
    // Runs the additional-data editor modally on that one file, the operator
    // number fixed.
    std::function<void(QWidget* eltern, const CQString& datei, const CQString& betriebsnummer)> bearbeite_zusatzdaten;
};

SBNADialogAnbindung& gib_bna_dialog_anbindung();
