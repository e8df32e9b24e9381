// District-heating exchange XML: the file frame (root "FERNWAERME-Daten",
// sector 3, one section "Netzdaten" or "Stoerungsdaten") and the elements of
// a network ("Netz") and a fault ("FernwaermeStoerung") in the current
// writer. The export of the district-heating collections and of single
// records (for the XML reports) are below.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"

class CFWNetz;
class CFWStoerung;

// Format numbers: plain ("VDN-Format") and exchange format
// ("ZEL-Tauschformat": attributes, date, time, customer version).
inline constexpr unsigned FW_XML_EINFACH = 1;
inline constexpr unsigned FW_XML_ERWEITERT = 10;
// Sector number of district heating in the frame.
inline constexpr int FW_XML_SPARTE = 3;

// The frame with sector 3 and the installation's customer version.
SSektorXmlRahmen gib_fw_xml_rahmen(bool tauschformat, unsigned berichtsjahr, const CQString& stylesheet,
                                   const CQString& abschnitt);

// The element of one network under "Netzdaten" of the current writer
// (CXmlSchreiber::gib_aktuellen); false without writer.
bool schreibe_fw_netz_xml(const CFWNetz& netz, bool tauschformat);
// The element of one fault under "Stoerungsdaten" of the current writer;
// false without writer.
bool schreibe_fw_stoerung_xml(const CFWStoerung& stoerung, bool tauschformat);

// All networks of the network collection, in key order, into one file (a
// network not yet read completely is read first; read errors are shown once
// at the end and the network is written with what it holds). Returns the
// number written; throws CQFehler "Kann Datei '%1' nicht zum Schreiben
// oeffnen" when the file cannot be opened. The year only goes to the head.
int exportiere_fw_netze_xml(const CQString& datei, unsigned jahr, bool tauschformat);
// The same for all faults of the fault list, in list order.
int exportiere_fw_stoerungen_xml(const CQString& datei, unsigned jahr, bool tauschformat);
// One network or fault into its own file naming the stylesheet (XML
// reports); true. Throws as above.
bool exportiere_fw_netz_xml(const CFWNetz& netz, const CQString& datei, const CQString& stylesheet,
                            bool tauschformat);
bool exportiere_fw_stoerung_xml(const CFWStoerung& stoerung, const CQString& datei, const CQString& stylesheet,
                                bool tauschformat);
