// Attribute and value helpers of the fault element writer.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QStringList>

class CZeitVDN;

// The user-interface translation of a text.
CQString xml_uebersetzt(const char* text);
// {name -> text}; the name defaults to "text".
CXmlAttribute xml_text_attribut(const CQString& text);
CXmlAttribute xml_text_attribut(const CQString& name, const CQString& text);
// "text" -> the catalogue's text of the code (empty when the catalogue or
// the code is unknown).
CQString xml_katalogtext(const char* katalog, const CQString& code);
CXmlAttribute xml_katalog_attribut(const char* katalog, const CQString& code);
// "datum" (dd.mm.yyyy) and "zeit" (hh:mm) of a time of change.
CXmlAttribute xml_datum_zeit_attribute(const CZeitVDN& zeit);
// "Ja"/"Nein", always written, with "text" = the translated word.
void schreibe_xml_ja_nein(CXmlSchreiber& w, const char* name, bool wert);
// The lines of a text, "\n\r", "\r\n" and "\n" as line ends, empty lines
// dropped.
QStringList xml_zeilen(const QString& text);
// A multi-line element of the non-empty lines; nothing when there is none.
void schreibe_xml_mehrzeilig(CXmlSchreiber& w, const char* name, const QString& text);
