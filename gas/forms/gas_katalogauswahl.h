// Pick lists of catalogue codes: a stored code is shown only when the
// list's catalogue holds it.
#pragma once

#include "foundation/steuer/cqstring.h"

class CGasInfoBasis;
class CPopupAuswahl;

// False for an empty code or a missing catalogue.
bool ist_gas_katalogcode(const CGasInfoBasis* katalog, const CQString& code);
bool ist_gas_katalogcode(const CQString& katalogname, const CQString& code);
// Sets the pick list's text to the code when the catalogue holds it; else
// the list keeps what it shows.
void zeige_gas_katalogcode(CPopupAuswahl* auswahl, const CGasInfoBasis* katalog, const CQString& code);
void zeige_gas_katalogcode(CPopupAuswahl* auswahl, const CQString& katalogname, const CQString& code);
