// The report module's shared state and services: the current report fault,
// the pictures a report references, the template choice, the $-variable
// table and the line expansion. Everything runs on the GUI thread.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CStoerung;
class CZeitVDN;

// The current report fault (not owned); every document writer sets it
// before its first template line. Stays set after a report.
CStoerung* gib_aktuelle_stoerung();
void setze_aktuelle_stoerung(CStoerung* stoerung);

// The picture files the current report references ("$LOGO", "$LOGO2"); the
// fault report empties the list before writing.
QStringList& gib_berichtsbilder();

// The template file of a report section for the current report fault; empty
// when no candidate exists.
CQString gib_berichtsvorlage(const CQString& abschnitt, int nach_spannungsebene, int neues_format);
// Date-and-time text of a time value, in one module-level buffer that the
// next call overwrites.
const CQString& gib_zeittext(const CZeitVDN& zeit);
CQString zahl_als_text(int wert);
// The per-user mail recipient ("/Privat/MapiTo").
CQString gib_mapi_empfaenger();

// Value of a $-variable for the current report fault; index selects the
// fault location or stage (from 1), 0 where none applies.
CQString gib_variablenwert(const CQString& name, int index);

// Expands one template line in place and returns it. leer_als_nbsp marks
// HTML output: text values of the fault are escaped there and empty values
// become "&nbsp;". Under customer version 24 the conditional blocks of the
// template line are decided first. Unknown words and unclosed blocks are
// logged with the line.
CQString& ersetze_variablen(CQString& zeile, int index, bool leer_als_nbsp);
// A short template text expanded with index 0, empty values as "&nbsp;".
CQString ersetze_variablen_text(const char* text);
