// Settings variables kept in the user's settings store (in place of the
// Windows registry: QSettings INI files <organisation>/<program>.ini under
// the XDG config folder), and two start-up checks of the platform.
#pragma once

#include "foundation/steuer/cqstring.h"

class CAmisc;

// Reads every registered settings variable from "Zel GmbH" (and, with the
// configuration value "Orvesta/leseZeleVreg", from "Zel eV" when the first
// yielded nothing); false when an error ended the import.
bool lese_registry_einstellungen(CAmisc* misc);
// Writes the variables by the program's prefix rules; always true.
bool schreibe_registry_einstellungen(CAmisc* misc);
// Logs the platform and sets the default surface format's alpha buffer to
// 8 bits when asked (setting "/Allgemein/korrigiere_alfabuffersize",
// override/force).
void pruefe_windows_version(bool override_, bool force);
// Path of the updater program under the installation root. For QProcess
// pass gib_updater_pfad(false) as the program with an argument list; the
// native form (backslashes, quoted when it has a blank) is a display text.
CQString gib_updater_pfad(bool native);
// Always "": callers look for bna_sender beside the running program.
CQString gib_bna_sender_pfad();
