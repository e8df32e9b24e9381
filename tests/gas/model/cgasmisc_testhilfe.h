// Fixture of the gas vocabulary tests: customer version 2 (no Austrian
// variant) while a test runs, other versions on request; the session mode
// and the version from before are restored afterwards.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

class GasmiscTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        fkunde = gib_ovmisc_kundenversion();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_kundenversion(2);
    }
    void TearDown() override
    {
        setze_kundenversion(fkunde);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus = 0;
    unsigned fkunde = 0;
};
