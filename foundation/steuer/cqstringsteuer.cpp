/*
 * Bridges the std::string value kept by the base class and CQString: keys, help texts and new
 * values are converted with toStdString on the way in, and the value is wrapped in a CQString on
 * the way out.
 */
#include "foundation/steuer/cqstringsteuer.h"

#include "foundation/steuer/cqstring.h"

CQStringSteuer::CQStringSteuer(const CQString& schluessel, const std::string& defaultwert,
                               const CQString& hilfetext, const bool& ist_kennwort)
    : CVariableSteuer<std::string>(schluessel.toStdString(), defaultwert, hilfetext.toStdString(),
                                   std::string()),
      fist_kennwort(ist_kennwort)
{
}

CQStringSteuer::CQStringSteuer(const CQString& schluessel, const std::string& defaultwert,
                               int scope, const CQString& hilfetext, bool ist_kennwort)
    : CVariableSteuer<std::string>(schluessel.toStdString(), defaultwert, scope,
                                   hilfetext.toStdString()),
      fist_kennwort(ist_kennwort)
{
}

CQStringSteuer::~CQStringSteuer() = default;

CQString CQStringSteuer::gib_qwert() const
{
    return CQString(gib_wert());
}

void CQStringSteuer::setze_qwert(const CQString& wert)
{
    setze_wert(wert.toStdString());
}

// sonst decides only for a variable that is not editable; passing true therefore yields true in
// every case.
bool CQStringSteuer::ist_aenderbar_oder(const bool& sonst) const
{
    return ist_aenderbar() || sonst;
}
