// What the customer and technical installation pages and their sub-forms
// share: pick lists on gas catalogues, a code shown only when its
// catalogue holds it, the guarded write of a chosen code and the rule
// checks after a change.
#pragma once

#include "gas/forms/gas_katalogauswahl.h"

#include "gas/model/gas_plausi_dienste.h"

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>

class CGasStoerung;
class CPopupAuswahl;
class QWidget;

// A pick list at least minbreite wide (MinimumExpanding x Preferred, strong
// focus) with the catalogue and the caption "- Bitte Auswahl <thema> -".
CPopupAuswahl* gib_gas_auswahl(QWidget* eltern, const char* name, int minbreite);
void richte_gas_auswahl_ein(CPopupAuswahl* auswahl, const CQString& katalog, const QString& beschreibung);
// Shows the column's code when the catalogue holds it; otherwise the pick
// list keeps what it shows.
void zeige_gas_code(CPopupAuswahl* auswahl, const CGasStoerung& stoerung, int spalte, const CQString& katalog);
// Runs schreiben; an error of the program's error family is answered by the
// warning "%1 ist keine gültige Kennziffer!" over the pick list, the pick
// list emptied, "Exception in <klasse>. line:<zeile>" logged, the error
// reported and signale_frei.
void schreibe_gas_auswahl(CPopupAuswahl* auswahl, const std::function<void()>& schreiben, const char* klasse,
                          int zeile, const std::function<void()>& signale_frei);
// A stored count as the fields show it: empty for 0 and 99999999.
QString gib_gas_zaehltext(int wert);
