// Hex coding of byte strings (upper-case digits, high half first).
#pragma once

#include "foundation/core/cbasis.h"

#include <string>

class CKrypt : public CObjekt {
public:
    ORV_KLASSE

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Two characters per byte; a character that is not one of
    // "0123456789ABCDEF" has the value 16, the byte is (16 * h + l) mod 256.
    // An odd last character is paired with a non-digit. Reports nothing.
    virtual std::string dekodiere_hex(const std::string& text) const;
    // Twice as long as bytes.
    virtual std::string kodiere_hex(const std::string& bytes) const;
};
