// Small helpers shared by the fault-location sources.
#pragma once

#include "zevav/model/infobasis_einstellungen.h"

#include <QString>

#include <string>

namespace fe_hilfen {

constexpr int32_t NG = 99999999;

// The catalogue rules of customer version 23.
inline bool variante_23() { return !ist_nicht_variante_23(); }

// Character i as a text, empty past the end.
inline std::string zeichen(const std::string& text, size_t i) { return i < text.size() ? text.substr(i, 1) : std::string(); }

inline QString als_text(const std::string& latin1) { return QString::fromLatin1(latin1.data(), static_cast<int>(latin1.size())); }

}  // namespace fe_hilfen
