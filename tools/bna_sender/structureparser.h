// The reader of the regulator's SOAP replies and the removal of the SOAP
// envelope from a reply that is copied into the result files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlDefaultHandler>

// The SAX reader is what the reply reader is built on.
QT_WARNING_DISABLE_DEPRECATED

// Picks StatusWs, MeldungsCode, Meldung, the transaction number and a SOAP
// fault's text out of one reply. Element names are compared as written in
// the reply, prefix included, so a prefixed element never matches.
class StructureParser : public QXmlDefaultHandler {
public:
    StructureParser() = default;

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;

    QString gib_status_ws() const { return fstatus_ws; }
    QString gib_meldungs_code() const { return fmeldungs_code; }
    QString gib_meldung() const { return fmeldung; }
    QString gib_transaktionsnummer() const { return ftransaktionsnummer; }
    QString gib_faultstring() const { return ffaultstring; }

private:
    QString faktuelles_element;
    QString fstatus_ws;
    QString fmeldungs_code;
    QString fmeldung;
    QString ftransaktionsnummer;
    QString ffaultstring;
};

// Deepest element nesting a reply may have before it counts as unreadable.
constexpr int BNA_MAX_TIEFE = 256;

// Parses the reply with the handler; false when it is no well-formed XML,
// declares a document type (no entity expansion) or nests too deep.
bool lies_bna_antwort(const QByteArray& antwort, StructureParser& parser);

// Strips the XML declaration, the service's default-namespace declarations
// for host, the soap/xsi/xsd declarations, the "soap:" prefixes and bare
// Envelope/Body tags, and puts every tag on a line of its own.
void entferne_soap_huelle(QByteArray& antwort, const QString& host);
