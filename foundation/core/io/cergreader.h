#pragma once

#include <string>

#include "foundation/core/cbasis.h"
#include "foundation/steuer/ebool.h"

class CInStream;
class CVariableBasis;
class CVariableBeschr;

// Receiver of values read by key (lese_feld of the readers).
class CErgFeldziel {
public:
    virtual ~CErgFeldziel() = default;
    virtual void setze_feld(const std::string& schluessel, const EBool& wert) = 0;
    virtual void setze_feld(const std::string& schluessel, const unsigned int& wert) = 0;
    virtual void setze_feld(const std::string& schluessel, const int& wert) = 0;
    virtual void setze_feld(const std::string& schluessel, const std::string& wert) = 0;
    virtual void setze_feld(const std::string& schluessel, const double& wert) = 0;
    virtual void setze_feld(const std::string& schluessel1, const std::string& schluessel2, const EBool& wert) = 0;
    virtual void setze_feld(const std::string& schluessel1, const std::string& schluessel2, const unsigned int& wert) = 0;
    virtual void setze_feld(const std::string& schluessel1, const std::string& schluessel2, const int& wert) = 0;
    virtual void setze_feld(const std::string& schluessel1, const std::string& schluessel2, const std::string& wert) = 0;
    virtual void setze_feld(const std::string& schluessel1, const std::string& schluessel2, const double& wert) = 0;
};

// One typed reader of an input stream (the stream owns it).
class CErgReaderTemplBasis {
public:
    explicit CErgReaderTemplBasis(CInStream* stream) : fstream(stream) {}
    virtual ~CErgReaderTemplBasis() = default;

    virtual void lese_feld(CErgFeldziel* ziel, const std::string& schluessel) = 0;
    virtual void lese_feld(CErgFeldziel* ziel, const std::string& schluessel1, const std::string& schluessel2) = 0;
    virtual void lese_wert(CVariableBasis* variable, int position1, int position2) = 0;
    virtual void lese_wert(CVariableBasis* variable) = 0;
    virtual CVariableBeschr* erzeuge_beschreibung(const std::string& name, const std::string& hilfetext,
                                                  const std::string& einheitentext, KlassenId klasse,
                                                  const std::string& anzeigename) = 0;

protected:
    CInStream* fstream;  // not owned
};

// Reader of one value type T (double, float, unsigned int, int, std::string, EBool).
template <class T>
class CErgReaderTempl : public CErgReaderTemplBasis {
public:
    explicit CErgReaderTempl(CInStream* stream) : CErgReaderTemplBasis(stream) {}

    void lese_feld(CErgFeldziel* ziel, const std::string& schluessel) override;
    void lese_feld(CErgFeldziel* ziel, const std::string& schluessel1, const std::string& schluessel2) override;
    void lese_wert(CVariableBasis* variable, int position1, int position2) override;
    void lese_wert(CVariableBasis* variable) override;
    CVariableBeschr* erzeuge_beschreibung(const std::string& name, const std::string& hilfetext,
                                          const std::string& einheitentext, KlassenId klasse,
                                          const std::string& anzeigename) override;
};

extern template class CErgReaderTempl<double>;
extern template class CErgReaderTempl<float>;
extern template class CErgReaderTempl<unsigned int>;
extern template class CErgReaderTempl<int>;
extern template class CErgReaderTempl<std::string>;
extern template class CErgReaderTempl<EBool>;
