/*
 * Reads the status, message and transaction fields out of a SOAP reply, and separately strips the
 * envelope from a reply's text. Parsing takes two passes over the same bytes: a stream reader
 * first rejects unsuitable input, then the SAX reader drives the StructureParser callbacks, which
 * share the name of the element currently open.
 */
#include "tools/bna_sender/structureparser.h"

#include <QXmlInputSource>
#include <QXmlSimpleReader>
#include <QXmlStreamReader>

QT_WARNING_DISABLE_DEPRECATED

bool StructureParser::startDocument()
{
    faktuelles_element.clear();
    fstatus_ws.clear();
    fmeldungs_code.clear();
    fmeldung.clear();
    ftransaktionsnummer.clear();
    ffaultstring.clear();
    return true;
}

bool StructureParser::startElement(const QString&, const QString&, const QString& qName, const QXmlAttributes&)
{
    faktuelles_element = qName;
    return true;
}

bool StructureParser::endElement(const QString&, const QString&, const QString&)
{
    // Any end tag clears the name, so whitespace between elements is not stored. In
    // <Meldung>a<b/>c</Meldung> only "a" is kept.
    faktuelles_element.clear();
    return true;
}

bool StructureParser::characters(const QString& text)
{
    const QString& e = faktuelles_element;
    if (e == QLatin1String("StatusWs") || e == QLatin1String("StatusWS"))
        fstatus_ws = text;
    else if (e == QLatin1String("MeldungsCode") || e == QLatin1String("Meldungscode"))
        fmeldungs_code = text;
    else if (e == QLatin1String("Meldung"))
        fmeldung = text;
    else if (e == QLatin1String("Transaktionsnummer") || e == QLatin1String("TransNr"))
        ftransaktionsnummer = text;
    else if (e == QLatin1String("faultstring"))
        ffaultstring = text;
    // Unknown elements must return true as well, because false makes the reader stop parsing.
    return true;
}

namespace {

// A pre-check with the stream reader: well-formed, no document type (the SAX
// reader would expand its entities), bounded nesting.
bool ist_lesbar(const QByteArray& antwort)
{
    QXmlStreamReader xml(antwort);
    int tiefe = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartElement:
            // Counts before comparing, so a depth of exactly BNA_MAX_TIEFE passes and one more
            // fails.
            if (++tiefe > BNA_MAX_TIEFE) return false;
            break;
        case QXmlStreamReader::EndElement:
            --tiefe;
            break;
        default:
            break;
        }
    }
    // atEnd() also turns true after an error, so only this check rejects truncated or empty input.
    return !xml.hasError();
}

}  // namespace

bool lies_bna_antwort(const QByteArray& antwort, StructureParser& parser)
{
    // Reset before the pre-check, so a rejected reply cannot leave the previous reply's values
    // behind.
    parser.startDocument();
    if (!ist_lesbar(antwort)) return false;
    QXmlSimpleReader leser;
    leser.setContentHandler(&parser);
    leser.setErrorHandler(&parser);
    QXmlInputSource quelle;
    quelle.setData(antwort);
    // On false, fields read before the error may remain set, so callers need the return value.
    return leser.parse(&quelle);
}

void entferne_soap_huelle(QByteArray& a, const QString& host)
{
    const QByteArray h = host.toUtf8();
    a.replace("<?xml version=\"1.0\" encoding=\"utf-8\"?>", "");
    a.replace(" xmlns=\"https://" + h + "/WsVersorgUnterbrZevav\"", "");
    a.replace(" xmlns=\"https://" + h + "/WsVersorgUnterbrGas\"", "");
    a.replace(" xmlns=\"https://" + h + "/WS_VersorgUnterbrGas\"", "");
    a.replace(" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"", "");
    a.replace(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"", "");
    a.replace(" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"", "");
    // Runs after the namespace attributes are gone, so <soap:Envelope ...> has become exactly
    // <Envelope> for the next step. It also shortens text such as soap:Server to Server.
    a.replace("soap:", "");
    a.replace("<Envelope>", "");
    a.replace("<Body>", "");
    a.replace("</Body>", "");
    a.replace("</Envelope>", "");
    a.replace("><", ">\n<");
}
