#include "gas/bna/gasbnastructureparser.h"

#include <QByteArray>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

GasBNAStructureParser::GasBNAStructureParser() = default;

GasBNAStructureParser::~GasBNAStructureParser() = default;

bool GasBNAStructureParser::startDocument()
{
    faktuelles_element.clear();
    ftransaktionsnummer.clear();
    fdatum.clear();
    fmeldung.clear();
    ffunktion.clear();
    fstatus_ws.clear();
    fpdf_ergebnis.clear();
    return true;
}

bool GasBNAStructureParser::startElement(const QString&, const QString&, const QString& qName,
                                         const QXmlAttributes&)
{
    faktuelles_element = qName;
    return true;
}

bool GasBNAStructureParser::endElement(const QString&, const QString&, const QString&)
{
    faktuelles_element.clear();
    return true;
}

bool GasBNAStructureParser::characters(const QString& text)
{
    if (faktuelles_element.isEmpty()) return true;
    const QString& e = faktuelles_element;
    if (e == QLatin1String("Funktion"))
        ffunktion = text;
    else if (e == QLatin1String("Transaktionsnummer"))
        ftransaktionsnummer = text;
    else if (e == QLatin1String("Datum"))
        fdatum = text;
    else if (e == QLatin1String("Meldung"))
        fmeldung = text;
    else if (e == QLatin1String("StatusWS"))
        fstatus_ws = text;
    else if (e == QLatin1String("LeseEreignisHausanschlussPdfResult")
             || e == QLatin1String("LeseEreignisGasTechnischeAnlagePdfResult")
             || e == QLatin1String("LeseEreignisKundenanlagePdfResult"))
        fpdf_ergebnis = text;
    return true;
}

bool GasBNAStructureParser::lese(const QByteArray& daten)
{
    QXmlInputSource quelle;
    quelle.setData(daten);
    QXmlSimpleReader leser;
    leser.setContentHandler(this);
    if (leser.parse(&quelle, false)) return true;
    startDocument();
    return false;
}

QT_WARNING_POP
