// Sets the customer version (a session variable of the client mode) for the
// lifetime of the object.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

class KundenversionFuerTest {
public:
    explicit KundenversionFuerTest(unsigned v) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falt = gib_ovmisc_kundenversion();
        setze_kundenversion(v);
    }
    ~KundenversionFuerTest()
    {
        setze_kundenversion(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    KundenversionFuerTest(const KundenversionFuerTest&) = delete;
    KundenversionFuerTest& operator=(const KundenversionFuerTest&) = delete;

private:
    int fmodus;
    unsigned falt = 0;
};
