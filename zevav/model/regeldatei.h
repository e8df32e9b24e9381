// Reading of the rule files (network and fault check rules): one rule per
// line, code ";" text; further fields are ignored, a quoted field keeps its
// semicolons; "!" starts a comment; a line with one field is ignored; a code
// that occurs again replaces the earlier text. UTF-8, else the local 8-bit
// code page.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <map>
#include <memory>

class CQIODatei;

using CRegeltabelle = std::map<QString, QString>;

// Most rules kept from one file; further lines are skipped with a warning.
constexpr int MAX_REGELN_JE_DATEI = 10000;
// Longest line of a rule file in characters; longer lines are skipped with
// a warning.
constexpr int MAX_REGEL_ZEILENLAENGE = 4000;

// Null for an empty name; a file that cannot be opened throws CQFehler
// (FATALER FEHLER, "Kann Datei %1 nicht zum Lesen oeffnen").
std::unique_ptr<CQIODatei> oeffne_regeldatei(const CQString& name, KlassenId klasse, const char* funktion);
// Adds the file's rules to the table and closes the file; null does nothing.
void lies_regeldatei(CQIODatei* datei, CRegeltabelle& regeln, KlassenId klasse, const char* funktion);

// The damage-recording rules ("schadenserfassung_regelwerk.inf"), set whole
// by the damage module's reader; read as a copy.
CRegeltabelle gib_regelwerk_schadenerfassung();
void setze_regelwerk_schadenerfassung(const CRegeltabelle& regeln);
