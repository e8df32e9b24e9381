/*
 * Writes typed values to one C stdio file, either as bytes in a fixed order or as printf text,
 * depending on fbinaer. In binary mode the numbers pass through schreibe_u32 and then
 * schreibe_bytes, which makes the layout independent of the machine's byte order. A variable is
 * first resolved by its type code and cast to the matching template, then handed to the operator
 * for that value. If the file could not be opened, value writes do nothing, so a caller has to ask
 * ist_offen.
 */
#include "foundation/core/io/coutstream.h"

#include <cstring>

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cvariablebasistemplate.h"

COutStream::~COutStream() = default;

COutStreamF::COutStreamF(const std::string& dateiname, bool binaer) : fbinaer(binaer) {
    // A failed open throws nothing; it leaves fdatei null, which the writes and the destructor
    // check.
    fdatei = std::fopen(dateiname.c_str(), binaer ? "wb" : "w");
}

COutStreamF::~COutStreamF() {
    if (fdatei) std::fclose(fdatei);
    fdatei = nullptr;
}

bool COutStreamF::ist_offen() const { return fdatei != nullptr; }

void COutStreamF::schreibe_bytes(const unsigned char* daten, size_t anzahl) {
    if (fdatei && anzahl) std::fwrite(daten, 1, anzahl, fdatei);
}

void COutStreamF::schreibe_u32(uint32_t wert) {
    // Lowest byte first: 258 (0x102) becomes 02 01 00 00.
    const unsigned char b[4] = {static_cast<unsigned char>(wert), static_cast<unsigned char>(wert >> 8),
                                static_cast<unsigned char>(wert >> 16), static_cast<unsigned char>(wert >> 24)};
    schreibe_bytes(b, 4);
}

namespace {

[[noreturn]] void wert_unbekannt() {
    throw CFehler(E_EINGABEFEHLER, CFehler::klassen_id(), "CErgStream& operator<<(const CVariableBasis* avar)",
                  "Wert unbekannt.");
}

template <class T> const T& wert_von(const CVariableBasis* variable) {
    // The cast gives null when the object's real type does not fit its type code, and that ends in
    // the same error as an unknown code.
    auto* typisiert = dynamic_cast<const CVariableBasisTemplate<T>*>(variable);
    if (!typisiert) wert_unbekannt();
    return typisiert->gib_wert();
}

}  // namespace

COutStream& COutStreamF::operator<<(const CVariableBasis* variable) {
    // A null variable becomes -1, matches no case and ends in the exception.
    switch (variable ? variable->gib_werttyp() : -1) {
        case 0: return *this << wert_von<double>(variable);
        case 1: return *this << wert_von<float>(variable);
        case 2:
        case 7: return *this << wert_von<unsigned int>(variable);
        case 3: return *this << wert_von<int>(variable);
        case 4: return *this << wert_von<std::string>(variable);
        case 5:
        case 6: return *this << wert_von<EBool>(variable);
        default: wert_unbekannt();
    }
}

COutStream& COutStreamF::operator<<(const bool& wert) {
    if (!fdatei) return *this;
    if (fbinaer) {
        const unsigned char b = wert ? 1 : 0;
        schreibe_bytes(&b, 1);
    } else {
        // Text mode puts nothing between values: true followed by the int 25 reads "125" in the
        // file.
        std::fprintf(fdatei, "%d", wert ? 1 : 0);
    }
    return *this;
}

COutStream& COutStreamF::operator<<(const EBool& wert) {
    // Goes through the int write, so in binary mode an EBool takes four bytes where a bool takes
    // one.
    const int zahl = wert;
    return *this << zahl;
}

COutStream& COutStreamF::operator<<(const int& wert) {
    if (!fdatei) return *this;
    if (fbinaer)
        schreibe_u32(static_cast<uint32_t>(wert));
    else
        std::fprintf(fdatei, "%d", wert);
    return *this;
}

COutStream& COutStreamF::operator<<(const unsigned int& wert) {
    if (!fdatei) return *this;
    if (fbinaer)
        schreibe_u32(wert);
    else
        std::fprintf(fdatei, "%u", wert);
    return *this;
}

COutStream& COutStreamF::operator<<(const float& wert) {
    if (!fdatei) return *this;
    if (fbinaer) {
        uint32_t bits;
        // Copies the bit pattern without converting the value: an IEEE 1.0f is 0x3F800000 and is
        // written as 00 00 80 3F.
        std::memcpy(&bits, &wert, sizeof(bits));
        schreibe_u32(bits);
    } else {
        std::fprintf(fdatei, "%f", double(wert));
    }
    return *this;
}

COutStream& COutStreamF::operator<<(const double& wert) {
    if (!fdatei) return *this;
    if (fbinaer) {
        uint64_t bits;
        std::memcpy(&bits, &wert, sizeof(bits));
        // The low half goes first, so the eight bytes together are again lowest byte first.
        schreibe_u32(static_cast<uint32_t>(bits));
        schreibe_u32(static_cast<uint32_t>(bits >> 32));
    } else {
        std::fprintf(fdatei, "%f", wert);
    }
    return *this;
}

COutStream& COutStreamF::operator<<(const std::string& wert) {
    if (!fdatei) return *this;
    if (fbinaer) {
        // The length precedes the bytes because there is no end mark: "abc" gives 03 00 00 00 and
        // then the three letters. Text mode writes no length.
        schreibe_u32(static_cast<uint32_t>(wert.size()));
        schreibe_bytes(reinterpret_cast<const unsigned char*>(wert.data()), wert.size());
    } else {
        std::fputs(wert.c_str(), fdatei);
    }
    return *this;
}

COutStream& COutStreamF::operator<<(const char* wert) {
    if (!fdatei) return *this;
    // Null is written like an empty text, which in binary mode still produces a length of 0.
    const char* text = wert ? wert : "";
    if (fbinaer) {
        const size_t laenge = std::strlen(text);
        schreibe_u32(static_cast<uint32_t>(laenge));
        schreibe_bytes(reinterpret_cast<const unsigned char*>(text), laenge);
    } else {
        std::fputs(text, fdatei);
    }
    return *this;
}

COutStream& COutStreamF::operator+=(const int&) {
    throw CFehler(E_EINGABEFEHLER, CFehler::klassen_id(), "COutStream& COutStreamF::operator+=(const int& aw)",
                  "operator+= hier nicht möglich");
}
