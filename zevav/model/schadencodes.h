// The VDN damage codes: a damage kind is stored as the position (0 to 178)
// of its three-character code in one fixed list; 99999999 is "not set".
#pragma once

#include "zevav/model/cvdnmisc.h"

#include "foundation/steuer/cqstring.h"

#include <string>

// The code of a damage kind; 99999999 gives two blanks. Any other number
// outside the list throws CFehler (PROGRAMMIERFEHLER) "Aufzaehlungstyp
// nicht beruecksichigt".
std::string gib_vdn_schaeden(int schadenart);
// The damage kind of a code (exact); an unknown text logs the warning
// "%1 ist unzulassige Kennung bei Schaeden" and gives 99999999.
int gib_schaeden_zu_code(const std::string& code);
inline int gib_vdn_schaeden(const std::string& code) { return gib_schaeden_zu_code(code); }

// ---- texts of the equipment-damage catalogues ----
// The text of the first entry of the damage catalogue (the bundle's
// catalogue of that name) whose key is exactly schluessel; empty when it has
// none.
CQString gib_schadenstext(EVdnKatalog katalog, const CQString& schluessel);

// ---- damage groups by the first character of the code ----
// A number without a code (99999999 among them) is in no group.
// "0", "1" or "2".
bool ist_schaden_gruppe_0_2(int schadenart);
// "3"; under customer version 1 never the kinds 98 and 99.
bool ist_schaden_gruppe_3(int schadenart);
// Any other character; under customer version 1 always the kinds 98 and 99.
bool ist_schaden_gruppe_4_9(int schadenart);
