/*
 * Declares an output interface with one write per value type, and an implementation that puts the
 * values into a file. The writes return the stream, so calls can be chained, and callers holding
 * only the base class need not know the target. The file implementation owns its handle from
 * construction to destruction and keeps the mode chosen at the start.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/steuer/ebool.h"

class CVariableBasis;

// Abstract typed output stream.
class COutStream {
public:
    COutStream() = default;
    // Deleting the copy here also blocks it for COutStreamF, where two copies would close the same
    // FILE twice.
    COutStream(const COutStream&) = delete;
    COutStream& operator=(const COutStream&) = delete;
    // Virtual, so that deleting through a COutStream pointer still closes the file of the derived
    // object.
    virtual ~COutStream();

    virtual bool ist_offen() const = 0;
    // Writes the variable's current value with the write of its type.
    virtual COutStream& operator<<(const CVariableBasis* variable) = 0;
    virtual COutStream& operator<<(const bool& wert) = 0;
    virtual COutStream& operator<<(const EBool& wert) = 0;
    virtual COutStream& operator<<(const int& wert) = 0;
    virtual COutStream& operator<<(const unsigned int& wert) = 0;
    virtual COutStream& operator<<(const float& wert) = 0;
    virtual COutStream& operator<<(const double& wert) = 0;
    virtual COutStream& operator<<(const std::string& wert) = 0;
    virtual COutStream& operator<<(const char* wert) = 0;
    virtual COutStream& operator+=(const int& wert) = 0;
};

// Output stream on a file (C stdio), in binary or text mode; the file is
// created or truncated.
class COutStreamF : public COutStream {
public:
    COutStreamF(const std::string& dateiname, bool binaer);
    ~COutStreamF() override;

    bool ist_offen() const override;
    COutStream& operator<<(const CVariableBasis* variable) override;
    COutStream& operator<<(const bool& wert) override;
    COutStream& operator<<(const EBool& wert) override;
    COutStream& operator<<(const int& wert) override;
    COutStream& operator<<(const unsigned int& wert) override;
    COutStream& operator<<(const float& wert) override;
    COutStream& operator<<(const double& wert) override;
    COutStream& operator<<(const std::string& wert) override;
    COutStream& operator<<(const char* wert) override;
    // Always an input error.
    COutStream& operator+=(const int& wert) override;

private:
    void schreibe_bytes(const unsigned char* daten, size_t anzahl);
    void schreibe_u32(uint32_t wert);

    bool fbinaer;
    // Null means not open; it stays null when the constructor's fopen fails.
    std::FILE* fdatei = nullptr;
};
