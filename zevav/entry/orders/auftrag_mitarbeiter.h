// The staff chooser as the job-order page uses it.
#pragma once

#include "foundation/steuer/cqstring.h"

class CMitarbeiter;
class QWidget;

struct SGewaehlterMitarbeiter {
    CQString nummer, langname, telefon;
};

// Runs the staff chooser (area "/HUVANTO/Bereichsauswahl_2", "Zevav" when
// empty) over the parent; false when cancelled or nothing was chosen. The
// long name is organisation, " / ", first name, a blank and name.
bool waehle_mitarbeiter(QWidget* eltern, SGewaehlterMitarbeiter& gewaehlt);
