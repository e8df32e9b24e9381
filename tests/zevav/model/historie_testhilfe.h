// Change-history entries of the tests as comparable rows of attribute, old
// and new value.
#pragma once

#include "zevav/model/chistorieeintrag.h"

#include "foundation/shell/camisc.h"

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

// The logged-in user for one test; the former one afterwards.
class Anwender {
public:
    explicit Anwender(const char* name) : falt(gib_amisc_anwender()) { setze_amisc_anwender(CQString(name)); }
    ~Anwender() { setze_amisc_anwender(falt); }
    Anwender(const Anwender&) = delete;
    Anwender& operator=(const Anwender&) = delete;

private:
    CQString falt;
};

}  // namespace historie_test
