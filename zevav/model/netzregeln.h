// The texts of the network plausibility rules, by rule code, from the rule
// files: kind 0 "vdn_regelwerk_netzdaten_a.inf", kinds 1 and 4
// "vdn_regelwerk_netzdaten_b.inf", kind 2 "xuev_regelwerk_netzdaten_a.inf",
// kind 3 "xuev_regelwerk_netzdaten_b.inf". Filled once at start-up, read
// afterwards without a lock.
//
// File format (UTF-8, else Windows-1252): one rule per line, code ";" text;
// further fields are ignored, a quoted field keeps its semicolons; "!"
// starts a comment; a line with one field is ignored; a code that occurs
// again replaces the earlier text.
#pragma once

#include "foundation/steuer/cqstring.h"

#include "zevav/model/regeldatei.h"

constexpr int MAX_NETZREGELN_JE_DATEI = MAX_REGELN_JE_DATEI;
constexpr int MAX_NETZREGEL_ZEILENLAENGE = MAX_REGEL_ZEILENLAENGE;

// Reads the two files into the tables of the standard rule set (kinds 0 and
// 1) or, with oesterreich, of the Austrian one (kinds 2 and 3). An empty
// name skips its file. A file that cannot be opened throws CQFehler
// (FATALER FEHLER, "Kann Datei %1 nicht zum Lesen oeffnen") before any
// table is touched.
void importiere_netzregel(const CQString& datei_a, const CQString& datei_b, bool oesterreich);
// The start-up load: the standard files (without the A file under customer
// version 23) and, under an Austrian customer variant, the Austrian files;
// each looked up in the document, customer and support folders.
void lade_netzregeln();
// Empties all four tables.
void loesche_netzregeln();

// Code, " : ", the rule text and the literal four characters "\n\n". A
// missing rule (or empty table) gives no text and logs an error; a kind
// outside 0 to 4 gives no text and logs nothing.
CQString gib_netzregel(int art, const CQString& code);
CQString gib_netzregel_nummer(int art, int nummer);
// The kind's table is not empty and holds the code; true for other kinds.
bool ist_netzregel_vorhanden(int art, const CQString& code);

// The tables themselves (filled at start-up, read without a lock): the
// standard A and B files and the Austrian A and B files.
const CRegeltabelle& gib_regelwerk_netzdaten_fnn_a();
const CRegeltabelle& gib_regelwerk_netzdaten_fnn_b();
const CRegeltabelle& gib_regelwerk_netzdaten_xuev_a();
const CRegeltabelle& gib_regelwerk_netzdaten_xuev_b();
