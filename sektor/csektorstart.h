// Steps of a sector module's start that the sectors share: the list files of
// the system folder (staff, message contents), the data dock's stored width
// and showing the dock.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <string>

class QDockWidget;

// The file in "system" below the program root, in the language's folder
// below it for a language other than "de".
QString gib_systemdatei(const QString& name);

// Reads a list file of the system folder (with auch_support, when it is not
// there, the shipped one of the support folders): nothing for a missing
// file, else the line vorher, the reader, then nachher when the reader's
// error text is empty and that text at error level otherwise. True when a
// file was read.
bool lese_systemliste(const QString& name, const char* vorher, const char* nachher,
                      CQString (*lesen)(const CQString&), bool auch_support = false);

// The integer setting of the dock width under the key; the data dock may
// have made it already (a second variable of one key is refused).
CVariableSteuer<int>& gib_datenbaumbreite(const std::string& schluessel);

// Minimum width from the setting, resized to (width, 32767) enlarged to the
// size hint, shown and enabled.
void zeige_sektordock(QDockWidget* dock, const std::string& schluessel_breite);
