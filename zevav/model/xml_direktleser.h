// A reader of UTF-8 XML documents without a document type that drives SAX
// handlers with the calls, arguments and positions QXmlSimpleReader gives
// them (namespace processing on, no prefix attributes): the XML declaration
// as the processing instruction "xml", character data between markup as
// one call each with references resolved and line ends as written, each
// CDATA section as a call of its own, no call for comments or whitespace
// outside the root element. A handler's false ends the reading with its
// errorString to the error handler at the position of that call.
//
// A document it does not take (a byte order mark, another encoding or
// version, a document type, names with a prefix or beyond ASCII, xmlns
// attributes, control characters, white space other than blanks in
// attribute values, invalid UTF-8, and any malformed input) is refused
// before the first call, so that the caller can hand it to
// QXmlSimpleReader, which gives its own reports.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlContentHandler>
#include <QXmlErrorHandler>

// False without any call for a document it does not take; true when it
// drove the handlers (also when a handler ended the reading).
bool lies_xml_direkt(const char* daten, std::size_t groesse, QXmlContentHandler& inhalt,
                     QXmlErrorHandler* fehler);
// The same for a file, mapped; pages already read are given back on the way.
// False also when the file does not open or is empty. With nur_attribut, the
// handler is given only the attributes of that name (the others are checked
// all the same).
bool lies_xml_datei_direkt(const QString& datei, QXmlContentHandler& inhalt, QXmlErrorHandler* fehler,
                           const char* nur_attribut = nullptr);

QT_WARNING_POP
