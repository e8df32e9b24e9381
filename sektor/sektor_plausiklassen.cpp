/*
 * Turns the setting text into a duplicate-free list that starts with class 0; for example
 * "3;x;0;3" gives 0 and 3.
 */
#include "sektor/sektor_plausiklassen.h"

#include <QStringList>

#include <algorithm>

std::vector<int> gib_plausiklassen_aus_text(const QString& text)
{
    std::vector<int> klassen{0};
    for (const QString& teil : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int klasse = teil.toInt(&ok);
        if (ok && std::find(klassen.begin(), klassen.end(), klasse) == klassen.end())
            klassen.push_back(klasse);
    }
    return klassen;
}
