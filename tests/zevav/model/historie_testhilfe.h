// Change-history entries of the tests as comparable rows of attribute, old
// and new value.
#pragma once

#include "zevav/model/chistorieeintrag.h"

#include <ostream>
#include <string>
#include <vector>

namespace historie_test {

struct Zeile {
    std::string attribut, alt, neu;
};
inline bool operator==(const Zeile& a, const Zeile& b)
{
    return a.attribut == b.attribut && a.alt == b.alt && a.neu == b.neu;
}
inline std::ostream& operator<<(std::ostream& os, const Zeile& z)
{
    return os << "[" << z.attribut << " | " << z.alt << " | " << z.neu << "]";
}
inline std::vector<Zeile> zeilen(const std::vector<CHistorieEintrag>& liste)
{
    std::vector<Zeile> z;
    for (const auto& e : liste)
        z.push_back({e.fattribut.toStdString(), e.falter_wert.toStdString(), e.fneuer_wert.toStdString()});
    return z;
}

}  // namespace historie_test
