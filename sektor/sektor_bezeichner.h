// Look-up of a sector's table and column identifiers by name and by number.
#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class CSektorBezeichner {
public:
    using Liste = std::vector<std::pair<const char*, unsigned int>>;

    // The list is read once; unbekannt answers any other name.
    CSektorBezeichner(const Liste& liste, unsigned int unbekannt);

    // Exact and case-sensitive.
    unsigned int gib_nummer(const QString& name) const { return fnummern.value(name, funbekannt); }
    // The first identifier with that number; empty when none has it.
    static QString gib_name(const Liste& liste, unsigned int nummer);

private:
    QHash<QString, unsigned int> fnummern;
    unsigned int funbekannt;
};
