// Switchgear and station types (the keys of the network record's station-
// type table) and line and cable kinds (9 overhead lines, 10 multi-circuit
// routes, 11 to 18 cables): the numbers in their shown order and their
// texts. Normally fixed tables; for customer variant 23
// (ist_nicht_variante_23 false) they come from the key catalogue
// "Fehlerort_B", whose entries carry two-character VDN codes: "3x"
// switchgear, "4x" stations, "2x" lines. 99999999 stands for no number.
#pragma once

#include "zevav/model/vdncodes.h"

#include "foundation/steuer/cqstring.h"

#include <vector>

// exakt: exactly two characters, else at least two of which the first two
// count. Case matters.
int gib_stationsart_zu_code(const CQString& code, bool schaltanlage, bool exakt);
int gib_leitungsart_zu_code(const CQString& code, bool exakt);

std::vector<int> gib_stationsarten(bool schaltanlage, bool mit_summe);
std::vector<int> gib_leitungsarten();
// "?" when no text is known.
CQString gib_stationsart_text(int nummer);
CQString gib_leitungsart_text(int nummer);
// "Schaltanlagen" / "Stationen"; variant 23 the catalogue's group heading.
CQString gib_stationsgruppe_text(bool schaltanlage);

// Line kind of a fault location of customer variant 43 from its cable type
// text (fnetzgrp): 6 for high and extra-high voltage, else 6 / 5 / 7 by
// the listed cable types.
int gib_kabelklasse(const ESpannungsgruppe& spannungsgruppe, const CQString& kabeltyp);
