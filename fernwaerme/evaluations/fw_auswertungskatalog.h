// The words and column rules of the district-heating evaluations: method
// names and type keys, key-column and setting labels, check classes, and the
// label, tag, data type, class and format code of a column identifier.
#pragma once

#include "foundation/steuer/cqstring.h"

class CDBDatenstruktur;

// 0 "Netz", 1 "Störungsliste"; "?aw?" otherwise.
CQString gib_fw_auswertungsname(int methode);
// 0 "etypaFW_netz", 1 "etypaFW_stoeliste"; "?aw?" otherwise.
CQString gib_fw_auswertungstyp(int methode);
CQString gib_fw_variationstext(int kennung);
// The label without its line breaks.
CQString gib_fw_variationstext_einzeilig(int kennung);
// 0 for "Jahr" (2), -1 otherwise.
int gib_fw_variationsformat(int kennung);
CQString gib_fw_einstellungstext(int kennung);
// 0 "Pflicht", 1 "Meldung", 2 "EVU", 3 "Statistik"; "?pn?" otherwise.
CQString gib_fw_pruefklassentext(int klasse);
// 1 network, 2 fault, 3 damage, 999 computed, 99999999 none.
int gib_fw_spaltenklasse(int kennung);
// The label of the class of a column identifier; "?klasse" otherwise.
CQString gib_fw_klassentext(int kennung);

// Look-ups in the district-heating table description: the first table that
// knows the column answers.
CQString gib_fw_spaltentitel(int kennung);
CQString gib_fw_spaltentag(int kennung);
// 3 double, 0 integer, -2 date-time, -1 text.
int gib_fw_spaltenformat(int kennung);
bool ist_fw_summenspalte(int kennung);
CQString suche_fw_guiname(int kennung);
CQString suche_fw_tag(int kennung);
unsigned int suche_fw_datentyp(int kennung);

// The same in a given description (none: nothing known).
CQString gib_fw_spaltentitel(const CDBDatenstruktur* struktur, int kennung);
CQString gib_fw_spaltentag(const CDBDatenstruktur* struktur, int kennung);
int gib_fw_spaltenformat(const CDBDatenstruktur* struktur, int kennung);
bool ist_fw_summenspalte(const CDBDatenstruktur* struktur, int kennung);

// The table description of the district-heating database; null without one.
const CDBDatenstruktur* gib_fw_auswertungsstruktur();
