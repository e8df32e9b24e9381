#include "foundation/core/hex.h"

#include <ostream>

ORV_KLASSE_DEF(CKrypt, CObjekt)

namespace {

const char* const ZIFFERN = "0123456789ABCDEF";

// Position in the digit alphabet; 16 for any other character.
unsigned int ziffernwert(char zeichen)
{
    for (unsigned int i = 0; i < 16; ++i)
        if (ZIFFERN[i] == zeichen)
            return i;
    return 16;
}

} // namespace

void CKrypt::ausgabe(std::ostream&) const {}

std::string CKrypt::dekodiere_hex(const std::string& text) const
{
    std::string bytes;
    bytes.reserve((text.size() + 1) / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const unsigned int hoch = ziffernwert(text[i]);
        const unsigned int tief = i + 1 < text.size() ? ziffernwert(text[i + 1]) : 16;
        bytes += static_cast<char>((16 * hoch + tief) % 256);
    }
    return bytes;
}

std::string CKrypt::kodiere_hex(const std::string& bytes) const
{
    std::string text;
    text.reserve(2 * bytes.size());
    for (char zeichen : bytes) {
        const unsigned char b = static_cast<unsigned char>(zeichen);
        text += ZIFFERN[b / 16];
        text += ZIFFERN[b % 16];
    }
    return text;
}
