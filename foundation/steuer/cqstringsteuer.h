// Text control variable that speaks the program string CQString.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

class CQString;

class CQStringSteuer : public CVariableSteuer<std::string> {
public:
    CQStringSteuer(const CQString& schluessel, const std::string& defaultwert,
                   const CQString& hilfetext, const bool& ist_kennwort);
    CQStringSteuer(const CQString& schluessel, const std::string& defaultwert, int scope,
                   const CQString& hilfetext, bool ist_kennwort);
    ~CQStringSteuer() override;

    virtual CQString gib_qwert() const;
    virtual void setze_qwert(const CQString& wert);
    // True when editable, otherwise sonst.
    virtual bool ist_aenderbar_oder(const bool& sonst) const;

    // The value is a password (shown masked, stored encrypted when on).
    bool ist_kennwort() const { return fist_kennwort; }

private:
    bool fist_kennwort = false;
};
