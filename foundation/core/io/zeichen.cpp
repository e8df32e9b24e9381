#include "foundation/core/io/zeichen.h"

namespace {

// Length in bytes of the character that starts at i (1 for a byte that
// does not start a valid sequence).
std::size_t zeichenlaenge(const std::string& text, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    if (n == 1 || i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char f = static_cast<unsigned char>(text[i + k]);
        if ((f & 0xC0) != 0x80) return 1;
    }
    return n;
}

}  // namespace

std::size_t zeichen_anzahl(const std::string& text)
{
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < text.size(); i += zeichenlaenge(text, i)) ++anzahl;
    return anzahl;
}

std::vector<std::size_t> zeichen_positionen(const std::string& text)
{
    std::vector<std::size_t> positionen;
    positionen.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); i += zeichenlaenge(text, i)) positionen.push_back(i);
    positionen.push_back(text.size());
    return positionen;
}

std::string zeichen_teil(const std::string& text, std::size_t pos, std::size_t anzahl)
{
    std::size_t i = 0;
    std::size_t n = 0;
    while (i < text.size() && n < pos) {
        i += zeichenlaenge(text, i);
        ++n;
    }
    if (i >= text.size()) return std::string();
    std::size_t ende = i;
    std::size_t k = 0;
    while (ende < text.size() && k < anzahl) {
        ende += zeichenlaenge(text, ende);
        ++k;
    }
    return text.substr(i, ende - i);
}
