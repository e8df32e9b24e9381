// The words of the sewage evaluations: method names and type keys, headings
// of key columns and variables, setting labels, value kinds, classes and
// keys of the variables and the texts of the four fault status values.
#pragma once

#include "foundation/steuer/cqstring.h"

class CDBDatenstruktur;

// 0 "Pflicht", 1 "Meldung", 2 "EVU", 3 "Statistik"; "?pn?" otherwise.
CQString aw_statustext(int status);
// 0 "Netz", 1 "Störungsliste"; "?aw?" otherwise.
CQString aw_methodenname(int methode);
// 0 "etypaAW_netz", 1 "etypaAW_stoeliste"; "?awt?" otherwise.
CQString aw_methodentyp(int methode);
CQString aw_variablenkopf(int kennung);
// The heading without its line feeds.
CQString aw_variablenkopf_einzeilig(int kennung);
// 0 for "Jahr" (2), -1 otherwise.
int aw_schluesselspaltenart(int kennung);
CQString aw_einstellungstext(int kennung);

// Column look-ups in the sewage table description, the first table that
// knows the column answering.
CQString aw_spaltentext(int spalte);
CQString aw_spaltentag(int spalte);
unsigned int aw_spaltentyp(int spalte);
// The same in a given description (none: nothing known).
CQString aw_spaltentext(const CDBDatenstruktur* struktur, int spalte);
CQString aw_spaltentag(const CDBDatenstruktur* struktur, int spalte);
unsigned int aw_spaltentyp(const CDBDatenstruktur* struktur, int spalte);

CQString aw_variablentitel(int kennung);
// 0 integer, 3 decimal, -2 statistics time, -1 text.
int aw_variablenart(int kennung);
// 1 network, 2 fault, 3 damage; 999 and 99999999 no class.
int aw_variablenklasse(int kennung);
CQString aw_klassenname(int klasse);
CQString aw_variablenschluessel(int kennung);
bool aw_ist_textvariable(int kennung);
bool aw_ist_summierbar(int kennung);

// The table description of the sewage database; null without one.
const CDBDatenstruktur* gib_aw_auswertungsstruktur();
