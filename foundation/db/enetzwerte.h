// Fixed label and code tables of the electricity sector: network value
// labels, plausibility rule-set labels and the conversion between the
// network values of lines and cables and the fault-location classes.
#pragma once

#include "foundation/steuer/cqstring.h"

// Translated label of a network value; "?nn?" for an unknown number.
CQString gib_netzwert_name(unsigned int nummer);
// Translated label of a plausibility rule set; "?pn?" otherwise.
CQString gib_pruefungsname(unsigned int nummer);
// Fault-location class of a line or cable network value, and back;
// 99999999 for every other input.
unsigned int gib_fehlerort_klasse(unsigned int netzwert);
unsigned int gib_netzwert_zur_klasse(unsigned int klasse);
