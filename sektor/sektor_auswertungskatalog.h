// What the evaluation catalogues of the sectors built on the sector template
// share: the labels of key columns, settings, check classes and column
// classes, and the look-up of a column identifier in a sector's table
// description with its class and format code.
#pragma once

#include "foundation/steuer/cqstring.h"

class CDBDatenstruktur;

// Key-column label: 0 "SEQ", 1 "Netzbetreiber", 2 "Jahr", 4 "Druckstufe",
// 5 "Netz-\nNummer", 6 "Störungs-\nNummer", 7 "Station\n(Kennung)",
// 552 "Anz. Schäden", 99999999 "?vare", otherwise "?var".
CQString gib_sektor_variationstext(int kennung);
// The label with its line breaks removed.
CQString gib_sektor_variationstext_einzeilig(int kennung);
// 0 for "Jahr" (2), -1 otherwise.
int gib_sektor_variationsformat(int kennung);
// 0 "SEQ", 3 "bei Export spiegeln", 44 "Meldungseingang", 45 "von",
// 46 "bis", 48 "Suchen in:", 69 "Monat", 70 to 81 the months; "?set?".
CQString gib_sektor_einstellungstext(int kennung);
// 0 "Pflicht", 1 "Meldung", 2 "EVU", 3 "Statistik"; "?pn?" otherwise.
CQString gib_sektor_pruefklassentext(int klasse);
// 1 network (10, 20 to 99), 2 fault (11, 100 to 389), 3 damage (552),
// 999 another identifier above 500, 99999999 none.
int gib_sektor_spaltenklasse(int kennung);
// 1 "Netz", 2 "Störung", 3 "Schaden"; "?klasse" otherwise.
CQString gib_sektor_klassenname(int klasse);

// The first table of the description that knows the column answers; "?gui?"
// (also for a tag without any table), "?tag?" and 99999999 when none does.
CQString gib_sektor_spaltentext(const CDBDatenstruktur* struktur, int kennung);
CQString gib_sektor_spaltentag(const CDBDatenstruktur* struktur, int kennung);
unsigned int gib_sektor_spaltentyp(const CDBDatenstruktur* struktur, int kennung);
// 552 "Anz. Schäden", otherwise the column's text.
CQString gib_sektor_spaltentitel(const CDBDatenstruktur* struktur, int kennung);
// 501 "evaln_anzahl", 552 "evall_anzsch", otherwise the column's tag.
CQString gib_sektor_ergebnistag(const CDBDatenstruktur* struktur, int kennung);
// 0 above 500 (counts), -1 for 27 (the network's check status), otherwise
// by data type: 3 double, 0 integer, -2 date-time, -1 any other.
int gib_sektor_spaltenformat(const CDBDatenstruktur* struktur, int kennung);
// Not 10 (the network id), and a format code of 0 or more.
bool ist_sektor_summenspalte(const CDBDatenstruktur* struktur, int kennung);
