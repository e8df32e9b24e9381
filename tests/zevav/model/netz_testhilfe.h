// Network record tests: an empty network store before and after each test,
// the customer version and the session kept, and a quick way to build keys
// and networks.
#pragma once

#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cggdatensaetze.h"

#include <memory>

namespace netz_test {

class NetzTest : public verfeinerung_test::SitzungsTest {
protected:
    NetzTest()
    {
        kunde(0);
        setze_nicht_variante_23(true);
        leere();
    }
    ~NetzTest() override { leere(); }

    static void leere()
    {
        leere_netze();
        setze_auswertungsnetze({}, false);
    }
};

inline CSchluessel schluessel(int spg, const char* evu, const char* nr, uint32_t jahr, int stp = 2, int art = 2,
                              int schluss = 1)
{
    CSchluessel s;
    s.spgruppe = static_cast<ESpannungsgruppe>(spg);
    s.sternpunkt = static_cast<ESternpunkt>(stp);
    s.evunummer = CQString(evu);
    s.netz_nr = CQString(nr);
    s.netzart = static_cast<ENetzart>(art);
    s.erdseil = E_ERDSEIL_1;
    s.erdschluss = static_cast<EErdschlusserfassung>(schluss);
    s.jahr = jahr;
    return s;
}

inline std::shared_ptr<CGGDatensatz> netz(const CSchluessel& s, uint32_t schema)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->schluessel = s;
    n->fschema = schema;
    return n;
}

// Created and appended to the global list.
inline std::shared_ptr<CGGDatensatz> geladen(const CSchluessel& s, uint32_t schema)
{
    auto n = netz(s, schema);
    gib_netzliste().push_back(n);
    return n;
}

}  // namespace netz_test
