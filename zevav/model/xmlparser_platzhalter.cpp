// STAND-IN: weak empty definitions of the handler's value readers and
// completions that live in files of their own; each real definition
// replaces its stand-in at link time. This file is deleted once all of
// them exist.
#include "zevav/model/xmlparser.h"

#define ORV_PLATZHALTER __attribute__((weak))

ORV_PLATZHALTER bool CXmlParser::lese_netzdaten(const CQString&) { return true; }
ORV_PLATZHALTER bool CXmlParser::ist_kein_netztag() const { return false; }
ORV_PLATZHALTER bool CXmlParser::lese_strukturdaten(const CQString&) { return true; }
ORV_PLATZHALTER bool CXmlParser::ist_kein_strukturtag() const { return false; }
ORV_PLATZHALTER bool CXmlParser::ende_netzdaten(const QString&) { return true; }
ORV_PLATZHALTER bool CXmlParser::ende_strukturdaten(const QString&) { return true; }
