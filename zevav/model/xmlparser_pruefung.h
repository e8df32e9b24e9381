// Version and report-year checks shared by the network and structure readers
// of the exchange XML import handler.
#pragma once

#include "foundation/steuer/cqstring.h"

class CXmlParser;

// The input error (EINGABEFEHLER) of the reader methode: kopf, a line break
// and meldung with %1 = text.
[[noreturn]] void wirf_xml_eingabefehler(const char* methode, const char* kopf, const char* meldung,
                                         const CQString& text);
// pruefe_version of the parser; a word it rejects raises the input error
// "Falsche Versionsnummer %1".
void pruefe_xml_version(CXmlParser& parser, const CQString& text, const char* methode, const char* kopf);
// The report year of the text; a text that is no integer raises the input
// error "Berichtsjahr nicht auswertbar %1".
int lies_xml_berichtsjahr(const CQString& text, const char* methode, const char* kopf);
