// Helpers the pages of the damage form share: the scope in which input
// interfaces pass their rules on to their fields, and the report of a key
// a pick list could not write.
#pragma once

#include "foundation/steuer/cqstring.h"

class CFehlerBasis;
class CPopupAuswahl;

// Field updates run while it lives; the previous state comes back after.
class CFeldaktualisierung {
public:
    CFeldaktualisierung();
    ~CFeldaktualisierung();
    CFeldaktualisierung(const CFeldaktualisierung&) = delete;
    CFeldaktualisierung& operator=(const CFeldaktualisierung&) = delete;

private:
    bool falt;
};

// Warning "%1 ist keine gültige Kennziffer!" over the pick list, the pick
// list emptied, "Exception in <klasse> line:<zeile>" logged and the error
// reported.
void melde_auswahlfehler(CPopupAuswahl* auswahl, const CQString& schluessel, const char* klasse, int zeile,
                         CFehlerBasis& fehler);
