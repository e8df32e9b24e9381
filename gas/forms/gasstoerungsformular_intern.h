// Helpers shared by the sources of the gas fault form.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <string>

class QWidget;

namespace gasstoerungsformular {

// A yes/no setting; vorgabe when the key has no value.
bool einstellung_bool(const std::string& schluessel, bool vorgabe);
// Logs the text at level ERROR and shows the log window.
void protokolliere_fehler(const QString& text);
// Critical box with the program name as title.
void melde_kritisch(QWidget* eltern, const QString& text);
// The current login.
CQString aktueller_anwender();
// The display name of a login.
CQString anzeigename(const CQString& anwender);
// The session may write gas faults.
bool darf_stoerungen_schreiben();

}  // namespace gasstoerungsformular
