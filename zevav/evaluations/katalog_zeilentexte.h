// Labels of the rows of the electricity statistics by the code of their
// differentiation: fault location, cause, effect, fault type, outage type
// and duration row. No state; the customer version and the key catalogues
// are read at every call.
#pragma once

#include "foundation/steuer/cqstring.h"

// Fixed table unless the customer version is 23, then the fault-location
// catalogues; "Eingabefehler %1" with the code when none knows it.
CQString gib_fehlerort_zeilentext(const CQString& code);
// "" for 99999999, "???" for a code without label. einzeilig puts the
// multi-line column labels 700 to 705 on one line.
CQString gib_anlass_zeilentext(const int& code, const bool& einzeilig);
// Under customer version 23 the text of the catalogue "Stoerungsauswirkung"
// for the code's VDN code; "???" for a code without label.
CQString gib_auswirkung_zeilentext(const int& code);
CQString gib_fehlerart_zeilentext(const int& code);
CQString gib_ausfallart_zeilentext(const int& code);
CQString gib_ausdauer_zeilentext(const int& code);
