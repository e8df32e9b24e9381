// The responsible-person memory of customer version 24: the last responsible
// person chosen per voltage class, for the fault and for its job order, and
// the two switches of the fault entry (pre-fill from that memory, cost
// assignment with filter). The fault entry and the settings page use them.
#pragma once

#include "foundation/steuer/cqstring.h"

// "/Privat/Vorgabe Verantwortlicher": the last person is the default.
bool gib_vorgabe_verantwortlicher();
void setze_vorgabe_verantwortlicher(bool an);
// "/Privat/Kontierung mit Filter": the job-order header opens the cost
// assignment with filter function.
bool gib_kontierung_mit_filter();
void setze_kontierung_mit_filter(bool an);

// Store number, long name and telephone joined by TABs.
void speichere_verantwortlichen_ns(const CQString& nummer, const CQString& langname, const CQString& telefon);
void speichere_verantwortlichen_ms(const CQString& nummer, const CQString& langname, const CQString& telefon);
void speichere_verantwortlichen_hs(const CQString& nummer, const CQString& langname, const CQString& telefon);
void speichere_auftragsverantwortlichen_ns(const CQString& nummer, const CQString& langname,
                                           const CQString& telefon);
void speichere_auftragsverantwortlichen_ms(const CQString& nummer, const CQString& langname,
                                           const CQString& telefon);
void speichere_auftragsverantwortlichen_hs(const CQString& nummer, const CQString& langname,
                                           const CQString& telefon);

// spannungsklasse 1 low, 2 medium, any other the other levels; feld 1..3 the
// fault's number, long name, telephone, 4..6 the job order's. A missing
// field is empty.
CQString gib_verantwortlichen_vorgabe(int spannungsklasse, int feld);
