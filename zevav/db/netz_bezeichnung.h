// The one-line caption of a network (voltage, network number, description)
// for a network that need not be loaded: a loaded network gives its own
// caption, any other one is read from the network table.
#pragma once

#include "foundation/steuer/cqstring.h"

class CSchluessel;

namespace CImport {

// Empty for an id of 0 or below; "- Netz mit ID '%1' nicht gefunden -" when
// the network is neither loaded nor readable. Mode 4 is built here (kv: the
// long voltage form), every other mode by gib_netztext.
CQString gib_netz_bezeichnung(int netzid, int modus, bool kv);
// Empty when the key's voltage group is unset; otherwise the caption of the
// first loaded network the key fits, else of the id gibNetzID finds
// (99999999 when it finds none).
CQString gib_netz_bezeichnung(const CSchluessel& schluessel, int modus, bool kv);

}  // namespace CImport
