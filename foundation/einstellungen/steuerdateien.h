// The control file "orvesta_steuer.dat": read at start-up, written at the
// end; without one the settings live in the registry stand-in.
#pragma once

#include "foundation/steuer/cqstring.h"

// Start-up read (empty name: "orvesta_steuer.dat" in the current folder),
// then "einstellungen_db.inf", system folder, working folder, language and
// Excel interface. True when a control file was read.
bool lese_steuerdatei(const CQString& dateiname = CQString());
// Writes the control file when one was read, else (or when writing fails)
// the registry. Nothing inside the server.
void schreibe_steuerdatei();
// Writes the changed settings to the control file path: into a temporary
// file in the same folder that then replaces the file, so that a failed
// write keeps the old file. Throws CQFehler.
void exportiere_steuervariablen();

CQString gib_steuerdatei_pfad();
bool ist_steuerdatei_gelesen();
// Registers "/Privat/Sprache" (so that dialogs find it by key).
void erzeuge_sprach_einstellung();
