// Identifier tables of the electricity database: the names of its tables and
// columns as used in orvesta_data.inf and as import headings, and their
// fixed numbers. Names compare exactly (case-sensitive, no trimming).
#pragma once

class QString;

// Data dictionary of the fault, fault-location, interruption and network
// tables and their customer extensions; 99999999 for any other name.
unsigned int gib_edb_enumerator(const QString& name);
// Identifier table of the further electricity tables; 99999999 otherwise.
unsigned int gib_e_enumerator(const QString& name);
