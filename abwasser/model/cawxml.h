// Sewage exchange XML: the file frame (root "ABWASSER-Daten", sector 4, one
// section "Netzdaten" or "Stoerungsdaten") and the elements of a network
// ("Netz") and a fault ("AbwasserStoerung") in the current writer.
// The export and import of the sewage collections and of single records
// (for the XML reports) are below.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QStringList>

class CAWNetz;
class CAWStoerung;

// Format numbers: plain and exchange format (attributes, date, time,
// customer version).
inline constexpr unsigned AW_XML_EINFACH = 1;
inline constexpr unsigned AW_XML_ERWEITERT = 10;
// Sector number of sewage in the frame.
inline constexpr int AW_XML_SPARTE = 4;

// 10 with the exchange-format flag, else 1.
unsigned gib_aw_xml_formatart(bool erweitert);

// The frame with sector 4 and the installation's customer version.
SSektorXmlRahmen gib_aw_xml_rahmen(bool erweitert, unsigned berichtsjahr, const CQString& stylesheet,
                                   const CQString& abschnitt);

// The element of one network under "Netzdaten" of the current writer; false
// without writer.
bool schreibe_aw_netz_element(const CAWNetz& netz, bool erweitert);
// The element of one fault under "Stoerungsdaten" of the current writer;
// false without writer.
bool schreibe_aw_stoerung_element(const CAWStoerung& stoerung, bool erweitert);

// All networks of the network collection, in collection order, into one file
// (a network held in summary form is read completely first; read errors
// are shown once at the end). Returns the number written; throws CQFehler
// "Kann Datei '%1' nicht zum Schreiben oeffnen" when the file cannot be
// opened. The year only goes to the file head; unbenutzt has no effect.
int exportiere_aw_netze_xml(const CQString& datei, int jahr, int unbenutzt, bool erweitert);
// The same for all faults of the fault list, in list order.
int exportiere_aw_stoerungen_xml(const CQString& datei, int jahr, int unbenutzt, bool erweitert);
// One network or fault into its own file naming the stylesheet (XML
// reports); true. Throws as above.
bool exportiere_aw_netz_xml(const CAWNetz& netz, const CQString& datei, const CQString& stylesheet,
                            bool erweitert);
bool exportiere_aw_stoerung_xml(const CAWStoerung& stoerung, const CQString& datei, const CQString& stylesheet,
                                bool erweitert);
