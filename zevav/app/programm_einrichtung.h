// Pieces of the main window's set-up after login.
#pragma once

#include <QStringList>

// The entries of the help menu, untranslated, in order ("%1": the program
// name).
QStringList gib_hilfemenue_eintraege(unsigned kundenversion, bool oesterreich);

// When "/BV-DB/DB-Name" is empty the user-management database takes the
// electricity database's connection (the password stored encrypted).
void uebernimm_datenbankverbindung();
