// STAND-IN: weak empty definitions of the handler's value readers and
// completions that live in files of their own; each real definition
// replaces its stand-in at link time. This file is deleted once all of
// them exist.
#include "zevav/model/xmlparser.h"

#define ORV_PLATZHALTER __attribute__((weak))

ORV_PLATZHALTER void CXmlParser::lese_fehlerortdaten(const CQString&) {}
ORV_PLATZHALTER void CXmlParser::lese_vu_daten(const CQString&) {}
ORV_PLATZHALTER bool CXmlParser::lese_stoerungsdaten(const CQString&) { return true; }
ORV_PLATZHALTER bool CXmlParser::ist_kein_stoerungstag() const { return false; }
ORV_PLATZHALTER bool CXmlParser::ende_stoerungsdaten(const QString&) { return true; }
