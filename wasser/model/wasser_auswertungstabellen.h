// Names and properties of the water evaluations that the evaluation
// framework asks for: evaluation kinds, variations, settings, value columns,
// and the damage-cause rows of the DVGW evaluations. Stateless look-ups.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <vector>

// Evaluation kinds 0 .. 20: label ("?aw?" otherwise) and type identifier.
CQString gib_auswertungstyp_text(int art);
CQString gib_auswertungstyp_kennung(int art);

// Variations: heading ("?var", 99999999 "?vare"), the heading on one line,
// and the format code (0 whole number for 2, -1 text otherwise).
CQString gib_variation_ueberschrift(unsigned int id);
CQString gib_variation_ueberschrift_einzeilig(unsigned int id);
int gib_variation_format(unsigned int id);

// Labels of the evaluation settings ("?set?" otherwise).
CQString gib_einstellung_text(unsigned int id);

// Value columns: up to 1300 a column of a water record, above computed values.
CQString gib_wert_text(unsigned int id);
CQString gib_wert_kennung(unsigned int id);
// Decimals, or -1 text, -2 date and time.
int gib_wert_format(unsigned int id);
// 1 network, 2 fault, 3 damage, 4 stage, 999 computed, 99999999 none.
unsigned int gib_wert_klasse(unsigned int id);
CQString gib_wert_klasse_text(unsigned int id);
// 1601 and 1602: the catalogue texts of the coded damage columns.
bool ist_textwert(unsigned int id);
bool ist_wasser_wert_summierbar(unsigned int id);

// Columns across the water tables, in the order of the table description:
// display name ("?gui?"), tag ("?tag?"), data-type code (99999999).
CQString gib_wasser_gui_name(unsigned int spalte);
CQString gib_wasser_tag(unsigned int spalte);
unsigned int gib_wasser_datentyp(unsigned int spalte);

// Damage-cause columns of the DVGW evaluation: 99, 0 .. 7.
std::vector<unsigned int> gib_ursachen_spalten();
// 0 .. 7 give 1 .. 8, anything else 99.
int gib_ursachen_zeile(unsigned int spalte);
CQString gib_ursachen_text(unsigned int spalte);

class CDBDatenstruktur;
// The same over a given description (null: none knows the column).
CQString gib_wasser_gui_name(const CDBDatenstruktur* struktur, unsigned int spalte);
CQString gib_wasser_tag(const CDBDatenstruktur* struktur, unsigned int spalte);
unsigned int gib_wasser_datentyp(const CDBDatenstruktur* struktur, unsigned int spalte);
