// The common course of a sector's XML report: a copy of the XSL template
// beside the record's XML in the report's working folder, then the report,
// or the protocol page with what went wrong.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>

class CGXmlBericht;

struct SSektorBerichtsdateien {
    QString vorlage;   // XSL template name
    QString xmlname;   // XML file name without the leading "." and ".xml"
    QString htmlname;  // likewise for the HTML file
    bool mit_support = true;
    // The XML references the template copy.
    bool mit_verweis = true;
};

// schreibe gets the XML path and the style sheet reference (empty without
// one); false or a thrown CFehlerBasis ends on the protocol page.
void erzeuge_sektor_bericht(CGXmlBericht& bericht, const SSektorBerichtsdateien& dateien,
                            const std::function<bool(const CQString& xml, const CQString& stylesheet)>& schreibe,
                            bool senden);
// The text into the log at error level and onto the protocol page.
void melde_sektor_berichtsfehler(CGXmlBericht& bericht, const QString& text);
