// The help system behind the program's help hooks: the main window's manual
// command, the settings dialog's and the control-data editor's help buttons,
// the misc object's help-system reference, and F1 in every window.
#pragma once

class QObject;

// Sets the hooks; the help system itself is created on first use.
void registriere_hilfesystem();
// After the main window is shown: locates viewer and collection (the result
// is only logged) and lets F1 open context help. Returns the F1 filter.
QObject* richte_hilfe_ein();
