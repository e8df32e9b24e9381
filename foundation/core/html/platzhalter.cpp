#include "foundation/core/html/platzhalter.h"

#include "foundation/core/zahlformat.h"

#include <cstdint>

void ersetze_platzhalter(const std::map<std::string, std::string>& platzhalter,
                         std::vector<std::string>& zeilen)
{
    for (std::string& zeile : zeilen) {
        for (const auto& eintrag : platzhalter) {
            const std::string& schluessel = eintrag.first;
            const std::string& wert = eintrag.second;
            if (schluessel.empty()) continue;
            std::size_t start = 0;
            std::size_t p;
            while ((p = zeile.find(schluessel, start)) != std::string::npos) {
                zeile.replace(p, schluessel.size(), wert);
                start = p + wert.size();
            }
        }
    }
}

std::string gib_pruefzahl(std::time_t zeitpunkt)
{
    std::tm t{};
    localtime_r(&zeitpunkt, &t);
    const int32_t zahl = static_cast<int32_t>(t.tm_year) * 100000 +
                         static_cast<int32_t>(t.tm_yday) * 10000 +
                         static_cast<int32_t>(t.tm_hour) * 3600 +
                         static_cast<int32_t>(t.tm_min) * 60 + static_cast<int32_t>(t.tm_sec);
    return itoa(zahl, 0);
}

std::string gib_pruefzahl()
{
    return gib_pruefzahl(std::time(nullptr));
}

std::string gib_pruefwert()
{
    return gib_pruefzahl();
}
