// The bare limit of the sectors' exchange XML benchmarks: the events of one
// record element as the system wrote it, written again once per record
// through a bare QXmlStreamWriter (two-blank indentation) and read back
// through a bare QXmlStreamReader.
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

// One event of a record's element.
struct SXmlEreignis {
    enum EArt { START, TEXT, ENDE } art;
    QString name;
    QXmlStreamAttributes attribute;
    QString text;
};

// The events of the first element of that name in the file.
inline std::vector<SXmlEreignis> lies_xml_element(const QString& datei, const QString& element)
{
    std::vector<SXmlEreignis> ereignisse;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return ereignisse;
    QXmlStreamReader r(&f);
    int tiefe = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (tiefe < 0 && r.name() == element) tiefe = 0;
            if (tiefe < 0) continue;
            ++tiefe;
            ereignisse.push_back({SXmlEreignis::START, r.name().toString(), r.attributes(), QString()});
        } else if (tiefe > 0 && r.isCharacters() && !r.isWhitespace()) {
            ereignisse.push_back({SXmlEreignis::TEXT, QString(), {}, r.text().toString()});
        } else if (tiefe > 0 && r.isEndElement()) {
            ereignisse.push_back({SXmlEreignis::ENDE, QString(), {}, QString()});
            if (--tiefe == 0) break;
        }
    }
    return ereignisse;
}

// The root with its version element and the section, holding the element
// anzahl times.
inline void schreibe_xml_ereignisse(const QString& datei, const QString& wurzel, const QString& version,
                                    const QString& abschnitt, const std::vector<SXmlEreignis>& element, int anzahl)
{
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(wurzel);
    w.writeTextElement(QStringLiteral("Version"), version);
    w.writeStartElement(abschnitt);
    for (int i = 0; i < anzahl; ++i) {
        for (const SXmlEreignis& e : element) {
            switch (e.art) {
            case SXmlEreignis::START:
                w.writeStartElement(e.name);
                w.writeAttributes(e.attribute);
                break;
            case SXmlEreignis::TEXT: w.writeCharacters(e.text); break;
            case SXmlEreignis::ENDE: w.writeEndElement(); break;
            }
        }
    }
    w.writeEndDocument();
}

// Every text of the file, kept; their number.
inline size_t lies_xml_texte(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    QXmlStreamReader r(&f);
    std::vector<QString> texte;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters() && !r.isWhitespace()) texte.push_back(r.text().toString());
    }
    return texte.size();
}
