// The check rules of a sector's records: the text of a rule as the checks
// quote it, and the load of a shipped rule file.
#pragma once

#include "zevav/model/regeldatei.h"

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>

// With mit_nummer "nr : " first, then the rule's text (nothing when the
// table has none: gefunden is false then), with mit_marke the four
// characters \n\n at the end.
CQString gib_sektor_regeltext(const CRegeltabelle& regeln, const CQString& nummer, bool mit_nummer, bool mit_marke,
                              bool& gefunden);

// The network check rules of a sector: the table emptied, then (for a
// name) the file's rules; a file that cannot be opened throws CQFehler
// (FATALER FEHLER) with the table left empty.
void importiere_sektor_netzregeln(CRegeltabelle& regeln, const CQString& datei);
// "nr : text" and the four characters \n\n; a number without rule is
// logged ("Netzprüfregel mit Nummer %1 nicht vorhanden! ") under the class.
CQString gib_sektor_netzregel(const CRegeltabelle& regeln, const CQString& nummer, KlassenId klasse);

// Imports the file through importiere; a CFehlerBasis it throws is reported
// and gives false.
bool lade_sektor_regeldatei(const CQString& datei, const std::function<void(const CQString&)>& importiere);
// The same for the installed file of that name (the support folder); a file
// that is not there is logged as "Prüfregeln %1 nicht gefunden" with the
// class and method given, and gives false.
bool lade_installierte_sektor_regeldatei(const QString& name, KlassenId klasse, const char* methode,
                                         const std::function<void(const CQString&)>& importiere);
