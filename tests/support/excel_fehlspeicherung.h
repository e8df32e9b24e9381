// The program's workbook back end whose final save fails with "Datenträger
// voll": the first save (made while the workbook is created) succeeds.
#pragma once

#include "foundation/shell/cqexceldatei.h"
#include "foundation/steuer/cqstring.h"

namespace orvesta::test {

class CFehlspeicherung : public CQExcelDatei {
public:
    CFehlspeicherung() : CQExcelDatei(true) {}
    bool abspeichen() override
    {
        if (++faufrufe == 1) return CQExcelDatei::abspeichen();
        fkaputt = true;
        return false;
    }
    bool hat_fehler() override { return fkaputt || CQExcelDatei::hat_fehler(); }
    CQString gib_fehlertext() override
    {
        return fkaputt ? CQString("Datenträger voll") : CQExcelDatei::gib_fehlertext();
    }
    int faufrufe = 0;
    bool fkaputt = false;
};

}  // namespace orvesta::test
