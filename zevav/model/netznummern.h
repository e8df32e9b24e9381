// Network numbers within one operator and report year: the number of the
// latest created network, the proposal of the next free number and the test
// that a number is free. Same operator and year: equal year and equal
// operator number text.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

// Of the operator's network of that year created last (Austrian low-voltage
// networks skipped); empty when there is none. Of equal creation times the
// one later in the list wins.
CQString gib_letzte_netznummer(CSchluessel schluessel);
// "00001" for the first network; else the latest number with its trailing
// digits counted up to the next free number; empty when it has no trailing
// digits or they would overflow.
CQString gib_neue_netznummer(const CSchluessel& schluessel);
// No loaded network of the key's operator and year other than ausser has
// the number.
bool ist_netznummer_frei(const CQString& nummer, const CSchluessel& schluessel, const CNetzZeiger& ausser);
// "9996", "9997", "9998".
bool ist_summen_evu(const CQString& evunummer);
