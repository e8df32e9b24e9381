// The element of one network record in the electricity exchange XML: "Netz"
// of a real network with its general data, components, schema-A data or
// equipment blocks and remarks, or "Virtuelles_Netz" of a virtual network;
// in the standard FNN/VDN form (the XUEV form for the Austrian schemas) or
// the system's own full form. Written through the current CXmlSchreiber,
// whose empty-value switch decides whether missing numbers are written empty
// or left out.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>
#include <vector>

class CDBDatenstruktur;
class CGGDatensatz;

// Writes the network's element below the open "Netzdaten" of the current
// writer and leaves its last block open. Nothing for a record that is
// neither a full nor a virtual network, for a virtual network in the
// standard form or without mother, and without a current writer. Always
// true; exceptions of the code conversions (an unknown star-point
// treatment, a capture mode outside 0 to 4) pass to the caller.
bool schreibe_netz_xml(const CNetzZeiger& netz, bool vollformat);

// "label" texts of the full form: line and cable kinds (9 to 18) and
// station types. Customer version 23 takes the cable and station texts of
// the catalogue "Fehlerort_B" ("?" without entry); 9, 10 and station type 20
// keep their texts.
CQString gib_leitungs_label(int index);
CQString gib_stations_label(int typ);

// Element names of the component block: the database names of the int
// columns of "e_t_netz_komponenten" in description order, without its
// record-id and row-reference columns, at most 15. Empty without the table.
std::vector<CQString> gib_komponenten_elementnamen(const CDBDatenstruktur* struktur);

// ---- services of later layers; registered at start-up ----
struct SNetzXmlDienste {
    // The electricity table description; without it the component block
    // stays empty.
    std::function<const CDBDatenstruktur*()> datenstruktur;
};
void setze_netzxml_dienste(const SNetzXmlDienste& dienste);
const SNetzXmlDienste& gib_netzxml_dienste();
