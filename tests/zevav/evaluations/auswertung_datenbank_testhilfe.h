// The fault-list test database with the evaluation data interface set for
// the time of a test: evaluations read faults loaded from it as the program
// loads them.
#pragma once

#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"

namespace orvesta::test {

class CAuswertungsDatenbank : public CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
    }
    void TearDown() override
    {
        setze_auswertungs_daten_interface_quelle(nullptr);
        CListenDatenbank::TearDown();
    }
    COVSDatenInterface fdaten;
};

}  // namespace orvesta::test
