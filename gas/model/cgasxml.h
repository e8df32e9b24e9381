// Gas exchange XML: the format numbers and file frame of every gas writer
// (root "GAS-Daten" or "GAS_OE-Daten", header, one section), the element
// names taken from the gas table description, and the value helpers the
// net, fault, damage, stage and odorisation writers share.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cxmlschreiber.h"

class CDBDaten;
class CDBTabelle;
class CGasNetz;
class CGasStoerung;

// Format numbers: plain, extended (attributes, date, time, customer
// version), and the single-net export of the Austrian customer variants.
inline constexpr unsigned GAS_XML_EINFACH = 1;
inline constexpr unsigned GAS_XML_ERWEITERT = 10;
inline constexpr unsigned GAS_XML_OESTERREICH = 5;

// Decimal separator of the gas exchange files.
inline constexpr char GAS_XML_DEZIMALZEICHEN = ',';

// Sector number of gas in the frame.
inline constexpr int GAS_XML_SPARTE = 1;

// 10 when extended, else 1.
unsigned gib_gas_xml_formatart(bool erweitert);
// "GAS" for 0 and 10, "GAS_OE" for every other number.
CQString gib_gas_sektorwort(unsigned formatart);

// The frame with sector 1 and the installation's customer version.
SSektorXmlRahmen gib_gas_xml_rahmen(unsigned formatart, unsigned berichtsjahr,
                                    const CQString& stylesheet, const CQString& abschnitt);

// One gas exchange file: the frame with sector 1 and the customer version
// of the installation, up to the open section (see CSektorXmlDatei).
class CGasXml : public CSektorXmlDatei {
public:
    CGasXml(const CQString& dateiname, unsigned formatart, unsigned berichtsjahr,
            const CQString& stylesheet, const CQString& abschnitt, const CQString& methode);
};

// The description of a gas table; null without gas database or table.
const CDBTabelle* gib_gas_tabelle(unsigned int tabelle);
// The database name of a column as element name; "?col index?" for a
// column the description lacks.
CQString gib_gas_spaltenname(unsigned int tabelle, unsigned int spalte);

// Attribute "text" holding the second text of the code in the catalogue
// (empty when the catalogue does not hold it).
CXmlAttribute gib_gas_katalog_attribut(const CQString& katalog, const CQString& code);

// The element of one net ("Netz" under "Netzdaten") into the current
// writer; false without writer.
bool schreibe_gas_netz_element(const CGasNetz& netz);
// The element of one fault ("GasStoerung" under "Stoerungsdaten") into the
// current writer; false without writer.
bool schreibe_gas_stoerung_element(const CGasStoerung& stoerung);

// Suffix of the pressure class for the catalogue text of an installation
// kind beginning with "E7", by the pressure-stage code of the key.
CQString gib_gas_druckklasse_suffix(unsigned int druckstufe);
// Duration as "h:mm" (rounded to the minute) or, with "/Orvesta/Zeitformat"
// not 0, "h:mm:ss".
CQString gib_gas_dauer_text(int sekunden);
