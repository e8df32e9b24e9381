// Regional and customer lists of the settings pick lists that live above
// the evaluations (master data of the module); the module registers them at
// its start. Absent: the lists are empty.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

struct SAuswahllistenAnbindung {
    // Municipalities of the customer version's table (1 or 43) for the year
    // (0: all years): the values of the columns 641 and 642 of each entry.
    std::function<std::vector<std::pair<QString, QString>>(unsigned kundenversion, int jahr)> gemeinden;
    // Names of the earth-fault areas of the year.
    std::function<QStringList(int jahr)> erdschlussgebiete;
    // The customer's substation names (first form of the station table).
    std::function<QStringList()> uw_namen;
    // The customer's feeder names with a filter text (second form).
    std::function<QStringList(const QString& filter)> abzweig_namen;
    // Offices and districts of the year from the municipality data.
    std::function<QStringList(int jahr)> aemter;
    std::function<QStringList(int jahr)> kreise;
};

SAuswahllistenAnbindung& gib_auswahllisten_anbindung();
