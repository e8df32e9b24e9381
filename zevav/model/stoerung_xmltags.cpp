// Customer element names rewritten before a fault file is parsed.
#include "zevav/model/stoerung_xml.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QXmlInputSource>
#include <QXmlStreamReader>

// The SAX input source of the fault import.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Well-formed and no deeper than the limit (the DOM and its text are built
// recursively).
bool ist_zulaessig(const QByteArray& text)
{
    // The token reader walks the text without recursion, so the depth is known before a DOM
    // exists. The root counts as 1, so a file with exactly MAX_XML_TIEFE levels passes and one
    // more is refused. An empty file ends in a parser error and is refused too.
    QXmlStreamReader leser(text);
    int tiefe = 0;
    while (!leser.atEnd()) {
        const QXmlStreamReader::TokenType art = leser.readNext();
        if (art == QXmlStreamReader::StartElement && ++tiefe > MAX_XML_TIEFE) return false;
        if (art == QXmlStreamReader::EndElement) --tiefe;
    }
    return !leser.hasError();
}

}  // namespace

// A file that cannot be opened, parsed or is too deep leaves an empty document; the loops then
// find nothing and the source gets its empty text, with no message from here. The pairs run in
// order, so a later pair also meets names given by an earlier one, and the removals look for the
// new names. The root itself is not touched, as the search covers its descendants.
void schreibe_xml_tags_um(QXmlInputSource& quelle, const CQString& datei,
                          const std::vector<std::pair<CQString, CQString>>& umbenennungen,
                          const std::vector<CQString>& entfernen)
{
    QDomDocument dokument;
    QFile datei_ein(datei);
    if (datei_ein.open(QIODevice::ReadOnly)) {
        const QByteArray text = datei_ein.readAll();
        if (!ist_zulaessig(text) || !dokument.setContent(text)) dokument = QDomDocument();
    }
    const QDomElement wurzel = dokument.documentElement();

    for (const auto& paar : umbenennungen) {
        // The list is live: collect first, then rename.
        const QDomNodeList treffer = wurzel.elementsByTagName(paar.first);
        // With three hits, renaming hit 0 through the list would leave two, and index 1 would then
        // be the former third. The copied elements still refer to the nodes of the document.
        std::vector<QDomElement> elemente;
        for (int i = 0; i < treffer.count(); ++i) elemente.push_back(treffer.at(i).toElement());
        for (QDomElement& element : elemente) element.setTagName(paar.second);
    }

    for (const CQString& name : entfernen) {
        // Searched anew after each removal, since a removed element takes nested ones of the same
        // name with it.
        for (;;) {
            const QDomNodeList treffer = wurzel.elementsByTagName(name);
            if (treffer.isEmpty()) break;
            QDomNode element = treffer.at(0);
            QDomNode eltern = element.parentNode();
            if (eltern.isNull() || eltern.removeChild(element).isNull()) {
                const QString kennung = eltern.isNull() ? QString() : element.nodeName();
                protokolliere_meldung(
                    E_FATALER_FEHLER, funktion_klasse(), CQString("startElement"),
                    CQString(QCoreApplication::translate("QObject", "Fehler beim entfernen des Tags %1").arg(kennung)));
                // Without this exit the same element would be found again and the loop would not
                // end.
                break;
            }
        }
    }

    quelle.setData(dokument.toString(1));
}
