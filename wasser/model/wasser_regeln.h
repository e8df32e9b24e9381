// The check rules of the water records: two network rule sets and two fault
// rule sets (A and B), each read from its rule file beside the program, and
// the enabled classes of the fault checks ("/Orvesta/Wasser/plausi_classes").
// The network and fault collections answer their rule look-ups through these.
#pragma once

#include "zevav/model/regeldatei.h"

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <vector>

// Empties both network sets, then reads each file whose name is not empty
// (A first); a file that cannot be opened throws CQFehler (FATALER FEHLER,
// method "importiere_netzregel") with the sets read so far kept.
void importiere_wasser_netzregeln(const CQString& datei_a, const CQString& datei_b, KlassenId klasse = nullptr);
// "nr : " + rule text + the four characters \n\n; kind 0 set A, 1 set B. A
// missing rule is logged ("Netzprüfregel A/B mit Nummer %1 nicht vorhanden! ").
// klasse names the asking class in the log.
CQString gib_wasser_netzregel(int art, const CQString& nummer, KlassenId klasse = nullptr);
CQString gib_wasser_netzregel(int art, int nummer, KlassenId klasse = nullptr);

// Opens both files first (a failure throws CQFehler, method
// "importiere_regeln", and leaves both fault sets as they were), then
// empties both sets and reads A and B.
void importiere_wasser_stoerregeln(const CQString& datei_a, const CQString& datei_b, KlassenId klasse = nullptr);
// With mit_nummer "nr : " first, then the rule text, with mit_umbruch the
// four characters \n\n. A missing rule is logged ("Störungsprüfregel A/B mit
// Nummer %1 nicht vorhanden! ").
CQString gib_wasser_stoerregel(int art, const CQString& nummer, bool mit_umbruch, bool mit_nummer,
                               KlassenId klasse = nullptr);

// The sets as read (copies; kind 0 A, 1 B).
CRegeltabelle gib_wasser_netzregeln(int art);
CRegeltabelle gib_wasser_stoerregeln(int art);

// The enabled fault check classes: 0 first, then each further number once.
std::vector<int> gib_wasser_plausi_klassen();
bool ist_wasser_plausi_klasse(int klasse);
// Class 0 stays enabled; nothing changes when the class is already so.
void setze_wasser_plausi_klasse(int klasse, bool an);
