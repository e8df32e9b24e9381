// What the report, pipelines and Austrian damage pages share: the rule
// checks after an edit, the report of a code a pick list could not write
// and a catalogue code shown only when its catalogue knows it.
#pragma once

#include "gas/forms/gas_katalogauswahl.h"

#include "gas/model/gas_plausi_dienste.h"

#include "foundation/steuer/cqstring.h"

#include <QString>

class CFehlerBasis;
class CGasInfoBasis;
class CGasStoerung;
class CPopupAuswahl;

// Warning "Fehler in Auswahl" / "%1 ist keine gültige Kennziffer!" over the
// pick list, the pick list emptied, "Exception in <klasse>. line:<zeile>"
// logged and the error reported.
void melde_gas_auswahlfehler(CPopupAuswahl* auswahl, const CQString& code, const char* klasse, int zeile,
                             CFehlerBasis& fehler);

