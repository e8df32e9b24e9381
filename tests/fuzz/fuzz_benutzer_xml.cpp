// The user-administration XML exchange file: groups and users read by the
// import's SAX handler, with the import's reader set-up.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "users/verwaltung/anwenderverwaltung_xml.h"

#include <QBuffer>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    QByteArray text(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    QBuffer puffer(&text);
    puffer.open(QIODevice::ReadOnly);
    try {
        CXmlAnwendervwtgParser parser;
        QXmlSimpleReader leser;
        leser.setContentHandler(&parser);
        leser.setErrorHandler(&parser);
        QXmlInputSource quelle(&puffer);
        leser.parse(&quelle, false);
        for (const auto& benutzer : parser.gib_benutzer()) benutzer->fname.size();
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    return 0;
}

QT_WARNING_POP
