// Stale locks on the electricity database page: the counts of the current
// user's record locks, the global-lock warning and their removal.
#pragma once

#include "foundation/steuer/cqstring.h"

class QLabel;
class QPushButton;
class QWidget;

namespace dbseite {

// The count labels and the button of the record locks.
struct SSperrAnzeige {
    QLabel* netze = nullptr;
    QLabel* stoerungen = nullptr;
    QLabel* struktur = nullptr;
    QLabel* regionen = nullptr;
    QLabel* standorte = nullptr;
    QLabel* schaeden = nullptr;
    QPushButton* entsperren = nullptr;
};

// Fills the labels with the current user's lock counts and enables the
// button when there is one; inactive: the button only is disabled.
void zeige_lockanzahl(const SSperrAnzeige& anzeige, bool aktiv);
// Shows the warning and enables the button exactly while a global lock
// exists.
void zeige_globalen_lock(QLabel* warnung, QPushButton* knopf, bool aktiv);

// True when one of the comma-separated holders is the user (whole names,
// case ignored).
bool haelt_globalen_lock(const CQString& halter, const CQString& anwender);

// After the question: removes the current user's record locks of every
// kind, the damage locks too, and reports the outcome. False for "Nein".
bool entferne_eigene_sperren(QWidget* seite);
// The global locks: all for an administrator in service mode, else only
// the user's own after the question; anyone else gets the explanation.
// True when a removal ran.
bool entferne_globalen_lock(QWidget* seite);

}  // namespace dbseite
