/*
 * Answers names from a hash built once and numbers by walking the list.
 */
#include "sektor/sektor_bezeichner.h"

CSektorBezeichner::CSektorBezeichner(const Liste& liste, unsigned int unbekannt) : funbekannt(unbekannt)
{
    // Inserting again would overwrite, so the test lets the first of duplicate names win.
    for (const auto& [name, nummer] : liste)
        if (!fnummern.contains(QString::fromLatin1(name)))
            fnummern.insert(QString::fromLatin1(name), nummer);
}

QString CSektorBezeichner::gib_name(const Liste& liste, unsigned int nummer)
{
    for (const auto& [name, n] : liste)
        if (n == nummer)
            return QString::fromLatin1(name);
    return QString();
}
