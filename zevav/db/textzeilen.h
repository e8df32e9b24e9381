// Bounded line reading of the small text files of the database layer.
#pragma once

#include <QString>
#include <QTextStream>

// The next line of at most hoechstens characters; a longer line is passed
// over whole (read in pieces) and its text is empty, zu_lang true.
inline QString lies_begrenzte_zeile(QTextStream& strom, int hoechstens, bool& zu_lang)
{
    QString text = strom.readLine(hoechstens);
    zu_lang = text.size() >= hoechstens;
    if (!zu_lang) return text;
    while (!strom.atEnd() && strom.readLine(hoechstens).size() >= hoechstens) {
    }
    return QString();
}
