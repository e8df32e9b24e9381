// Files of the fault exchange XML: the faults of a report year and operator,
// the anonymised faults of a year, the single fault of the printable report
// (CStoerung::exportiere_stoerung_xml), the anonymising job's fault side and
// the customer rewriting of element names before an import. Each fault
// element is written by CStoerung::schreibe_stoerung_xml.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <utility>
#include <vector>

class CCBaseLog;
class CStoerung;
class QXmlInputSource;

// The faults of the networks that the year, operator, mode and schema
// letter select (modes as for the network export: 0 standard form, 1 to 9
// the Austrian standard form, 10 and above the full form, 19 resolved to 10
// or 11, above 19 also empty numbers). Returns the faults written; 0 when
// cancelled before the file is opened. Throws CQFehler (FATALER FEHLER)
// when the file cannot be opened or written.
int exportiere_stoerungen_xml(const CQString& datei, unsigned jahr, const CQString& evunummer, unsigned modus,
                              const CQString& schema, CCBaseLog* log);
// The report-relevant faults of the real networks of the year, anonymised
// and numbered from 1. Returns the faults written; throws as above.
int exportiere_anonym_xml(const CQString& datei, unsigned jahr);
// The faults of the year and operator (empty: every operator) an export
// would report; modus 0 networks outside OA/OB, 1 and 10 those in OA/OB (10
// only faults with a force-majeure explanation), negative every network.
// -1 as soon as a reportable fault has check status 2. Sets the flag for
// Austrian low-voltage faults from its setting.
int zaehle_exportstoerungen(unsigned berichtsjahr, const CQString& netzbetreiber, int modus);

// A new attribute list holding only name -> text, or name -> "Ja"/"Nein".
CXmlAttribute gib_attribut_text(const CQString& name, const CQString& text);
CXmlAttribute gib_attribut_ja_nein(const CQString& name, bool wert);

// The fault side of the job "Anonymisieren": the anonymised binary or XML
// file of the year. Empty on success, else "Anonymisieren der Störungsdaten
// fehlerhaft" (the error is logged).
CQString anonymisiere_stoerungen(const CQString& datei, unsigned jahr, bool binaer);

// Reads the file into a DOM document (an unreadable or malformed file, or
// one nested deeper than MAX_XML_TIEFE elements, gives an empty one), renames the elements below the root pair by pair in list
// order, removes the listed elements with their content and sets the text
// (indent 1) as the data of quelle.
constexpr int MAX_XML_TIEFE = 256;
void schreibe_xml_tags_um(QXmlInputSource& quelle, const CQString& datei,
                          const std::vector<std::pair<CQString, CQString>>& umbenennungen,
                          const std::vector<CQString>& entfernen);
