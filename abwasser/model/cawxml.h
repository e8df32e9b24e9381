// Sewage exchange XML: the file frame (root "ABWASSER-Daten", sector 4, one
// section "Netzdaten" or "Stoerungsdaten") and the elements of a network
// ("Netz") and a fault ("AbwasserStoerung") in the current writer.
//
// The record and collection operations (schreibe_xml, exportiere_netz_xml,
// exportiere_stoerung_xml, exportiere_xml, importiere_xml) are defined in
// cawxml_export.cpp on top of these.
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

// "/Privat/UrlResolveXML" (default off): fault remark lines as "zeile"
// elements with their URLs cut out.
bool ist_aw_url_aufloesung_an();
// "/Privat/UrlPattern", default "((http|https)://[^ ]+)".
QString gib_aw_url_muster();
// One remark line as "zeile" with "part" elements ("itemp", "url") by the
// pattern, into the open element of the writer.
void schreibe_aw_url_zeile(CXmlSchreiber& x, const CQString& parent, const QString& zeile,
                           const QString& muster);

// The "doc" elements of a fault's documents: the URL of the stored file
// (documents folder, "/", prefix, "_", file name; backslashes as "/";
// "file:/" before an absolute path, else "file:///"); in the exchange
// format with "desc" and "type" (suffix in lower case, "unknown").
CQString gib_aw_dokument_url(const CQString& ordner, const CQString& praefix, const CQString& datei);
CQString gib_aw_dokument_typ(const CQString& datei);
