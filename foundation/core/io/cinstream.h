#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "foundation/core/cbasis.h"
#include "foundation/steuer/ebool.h"

class CVariableBasis;
class CVariableBeschr;
class CErgReaderTemplBasis;
class CErgFeldziel;

// Abstract typed input stream with a table of readers for settings
// variables by value-type code.
class CInStream {
public:
    CInStream();
    CInStream(const CInStream&) = delete;
    CInStream& operator=(const CInStream&) = delete;
    virtual ~CInStream();

    virtual int lese_int() = 0;
    virtual unsigned int lese_unsigned() = 0;
    virtual bool lese_bool() = 0;
    virtual CInStream& operator>>(std::string& wert) = 0;
    // Reads a value of the variable's type and sets it.
    virtual CInStream& operator>>(CVariableBasis* variable) = 0;
    virtual CInStream& operator>>(bool& wert) = 0;
    virtual CInStream& operator>>(EBool& wert) = 0;
    virtual CInStream& operator>>(unsigned int& wert) = 0;
    virtual CInStream& operator>>(float& wert) = 0;
    virtual CInStream& operator>>(double& wert) = 0;
    // 32-bit values on the stream.
    virtual CInStream& operator>>(unsigned long& wert) = 0;
    virtual CInStream& operator>>(long& wert) = 0;
    virtual CInStream& operator>>(int& wert) = 0;
    virtual bool ist_dateiende() = 0;
    virtual void lese_zeile(std::string& zeile) = 0;
    // Fills the reader table when it is empty.
    virtual void erzeuge_reader();

    // The reader of a type code; an unknown code is an input error.
    CErgReaderTemplBasis* gib_reader(int typ);
    void lese_feld(int typ, CErgFeldziel* ziel, const std::string& schluessel);
    void lese_feld(int typ, CErgFeldziel* ziel, const std::string& schluessel1, const std::string& schluessel2);
    // New descriptor of the code's type (short constructor); the caller owns it.
    CVariableBeschr* erzeuge_beschreibung(int typ, const std::string& name, const std::string& hilfetext,
                                          const std::string& einheitentext, KlassenId klasse,
                                          const std::string& anzeigename);

protected:
    std::map<int, CErgReaderTemplBasis*> freader;  // owned
};

// Input stream on a file (C stdio), in binary or text mode.
class CInStreamF : public CInStream {
public:
    CInStreamF(const std::string& dateiname, bool binaer);
    ~CInStreamF() override;

    bool ist_offen() const;

    // Binary mode only; in text mode they raise an input error.
    int lese_int() override;
    unsigned int lese_unsigned() override;
    bool lese_bool() override;
    CInStream& operator>>(std::string& wert) override;
    CInStream& operator>>(CVariableBasis* variable) override;
    CInStream& operator>>(bool& wert) override;
    CInStream& operator>>(EBool& wert) override;
    CInStream& operator>>(unsigned int& wert) override;
    CInStream& operator>>(float& wert) override;
    CInStream& operator>>(double& wert) override;
    CInStream& operator>>(unsigned long& wert) override;
    CInStream& operator>>(long& wert) override;
    CInStream& operator>>(int& wert) override;
    // True once a read has hit the end of the file (or no file is open).
    bool ist_dateiende() override;
    // One line without "\n" and "\r"; ends at "\n", a zero byte or the end.
    void lese_zeile(std::string& zeile) override;

private:
    void pruefe_binaer(const char* signatur) const;
    bool lese_bytes(unsigned char* ziel, size_t anzahl);

    bool fbinaer;
    std::FILE* fdatei = nullptr;
};
