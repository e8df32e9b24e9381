// SAX content handler of the gas BNetzA answers: the upload tool's
// "Webclient_Response.xml" (function name and the transfer's values) and the
// DVGW service's PDF replies (Base64 text of the document). Elements are
// matched by their qualified name exactly as written; the current element is
// a single value, not a stack, so text after a child's end tag is dropped.
// The handler never ends a parse; a parse that fails leaves what was read
// up to the error, which lese() drops.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

class QByteArray;

class GasBNAStructureParser : public QXmlDefaultHandler {
public:
    GasBNAStructureParser();
    ~GasBNAStructureParser() override;

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;

    CQString gib_funktion() const { return ffunktion; }
    CQString gib_pdf_ergebnis() const { return fpdf_ergebnis; }

    // Parses one document with this handler; false when it is no
    // well-formed XML, and then every value is empty.
    bool lese(const QByteArray& daten);

private:
    CQString faktuelles_element;
    CQString ftransaktionsnummer;
    CQString fdatum;
    CQString fmeldung;
    CQString ffunktion;
    CQString fstatus_ws;
    CQString fpdf_ergebnis;
};

QT_WARNING_POP
