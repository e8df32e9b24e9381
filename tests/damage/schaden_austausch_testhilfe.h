// Damage exchange tests: the damage database fixture (SQLite or the MariaDB
// test server) in a working folder of the test's own, the classic capture
// scheme, and helpers for networks and loaded damages.
#pragma once

#include "tests/damage/schaden_db_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <memory>

namespace schaden_test {

class AustauschTest : public SchadenDatenbank {
protected:
    void SetUp() override
    {
        SchadenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        gib_schadenssatz_dienste().erfassungsschema_c = [] { return false; };
    }

    static CSchluessel schluessel(uint32_t jahr, const char* evu, const char* netz, int spgruppe)
    {
        CSchluessel k;
        k.jahr = jahr;
        k.evunummer = CQString(evu);
        k.netz_nr = CQString(netz);
        k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        return k;
    }
    // A loaded network of the key.
    static std::shared_ptr<CGGDatensatz> netz(const CSchluessel& k) { return CGGDatensaetze::neuesNetz(k); }
    // A loaded damage of the network with that number (not stored).
    static CSchaden* schaden(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer)
    {
        CSchadenSchluessel k{netz->gib_schluessel_wert(), CQString(nummer)};
        auto* s = new CSchaden(k);
        s->setze_string(e_d_s_nr, k.nummer);
        s->setze_uint(e_d_i_jahr, k.schluessel.jahr);
        s->setze_netz(netz);
        s->setze_geladen(true);
        CSchaeden::fuege_schaden_hinzu(s);
        return s;
    }

    // Constructed before SetUp: the description and the SQLite files of the
    // fixture go into it.
    orvesta::test::TempArbeitsverzeichnis fverz;
};

}  // namespace schaden_test
