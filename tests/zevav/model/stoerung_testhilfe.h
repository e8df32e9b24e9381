// Pieces of the fault-record tests: a fixture that keeps the customer
// version, the hooks and the settings the records read, and real network
// records to link the faults with.
#pragma once

#include "tests/zevav/model/netz_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include <memory>

namespace stoerung_test {

// A cause number of the group that the letter names for the standard
// catalogue ("1", "A", "E", "X", "R", "M", "P"); any other letter: none.
inline int anlass_der_gruppe(char gruppe)
{
    switch (gruppe) {
    case '1': return 0;
    case 'A': return 1;
    case 'E': return 13;
    case 'X': return 34;
    case 'R': return 41;
    case 'M': return 26;
    case 'P': return 45;
    default: return 99999999;
    }
}

// Gives the first cause entry its own number, which its group tests read,
// apart from the fault's cause number.
inline void setze_erstanlass(CStoerung& st, int nr) { st.gib_anlass1()->setze_anlass(nr); }
inline void setze_geplant(CStoerung& st, bool geplant) { setze_erstanlass(st, geplant ? 45 : 99999999); }

class StoerungTest : public verfeinerung_test::SitzungsTest {
protected:
    // Server mode: the records read the settings' own values and the
    // customer version of the session store.
    StoerungTest() : fdienste(gib_stoerung_dienste()), fversorgungsmodus(modus_0_und(ist_versorgungsmodus_us)),
                     fnetzbenutzer(ist_netzbenutzererfassung_direkt())
    {
        kunde(0);
        setze_nicht_variante_23(true);
        setze_programm_schreibgeschuetzt(false);
    }
    static bool modus_0_und(bool (*lies)())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        return lies();
    }
    ~StoerungTest() override
    {
        gib_stoerung_dienste() = fdienste;
        // The VDN check leaves the state of the last fault it saw.
        setze_programm_schreibgeschuetzt(false);
        setze_versorgungsmodus_us(fversorgungsmodus);
        setze_netzbenutzererfassung_direkt(fnetzbenutzer);
        gib_alle_stoerungsbasen().clear();
        gib_alle_stoerungen().clear();
    }

    // A full network record of operator "10042", network "1", with the
    // database id, schema, report year and voltage group given.
    static std::shared_ptr<CGGDatensatz> netz(int32_t id, uint32_t schema, uint32_t jahr, int spgruppe = 2)
    {
        auto n = netz_test::netz(netz_test::schluessel(spgruppe, "10042", "1", jahr), schema);
        n->fiddatenbank = id;
        return n;
    }

    SStoerungDienste fdienste;
    bool fversorgungsmodus;
    bool fnetzbenutzer;
};

}  // namespace stoerung_test
