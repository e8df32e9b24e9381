// Regulator survey tests: Austrian faults with real cause entries, timed
// stages and networks of one operator.
#pragma once

#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/ecg_export.h"

#include <string>

namespace ecg_test {

constexpr int32_t NG = 99999999;
constexpr double NGD = 99999999.0;

class EcgTest : public vu_test::VuTest {
protected:
    EcgTest()
    {
        setze_vuv_melde_ns(false);
        leere_betreibernamen();
    }
    ~EcgTest() override
    {
        for (CECG_VUZeile* z : fzeilen) delete z;
        for (auto& e : fliste) delete e.second;
        gib_alle_stoerungen().clear();
        leere_betreibernamen();
        setze_vuv_melde_ns(false);
    }

    // An Austrian fault (mode 2) of operator "100", grouped by stations,
    // with the cause value.
    CStoerung& fall(int spg = 2, uint32_t jahr = 2016, int anlass = 50)
    {
        CStoerung& st = stoerung(2, spg, jahr);
        st.setze_vu_gruppiert(true);
        st.setze_anlass_nr(anlass);
        return st;
    }
    // "hh:mm:ss" on 1 February of the fault's year.
    static CVersorgungsstufen& vu(CStoerung& st, const char* von, const char* bis)
    {
        const std::string tag = "01.02." + std::to_string(st.gib_jahr()) + " ";
        return stufe(st, (tag + von).c_str(), (tag + bis).c_str());
    }
    // Linked with a loaded network of its key (schema 2) and held in memory.
    std::shared_ptr<CGGDatensatz> im_netz(CStoerung& st, uint32_t schema = 2)
    {
        std::shared_ptr<CGGDatensatz> n;
        for (const CNetzZeiger& e : gib_netzliste())
            if (e->schluessel == st.gib_schluessel()) n = std::dynamic_pointer_cast<CGGDatensatz>(e);
        if (!n) n = netz(st, schema);
        st.setze_gg(n);
        gib_alle_stoerungen().push_back(&st);
        return n;
    }
    CECG_Zeilen& zeilen(const CStoerung& st)
    {
        for (CECG_VUZeile* z : fzeilen) delete z;
        fzeilen = CECG_Export().gib_unterbrechungen(st);
        return fzeilen;
    }
    CECG_Zeilenliste& liste(unsigned jahr, const char* evu, bool nur_rae)
    {
        for (auto& e : fliste) delete e.second;
        fliste = fexport.gib_unterbrechungsliste(jahr, CQString(evu), nur_rae);
        return fliste;
    }

    // The run of liste, with its report and relevance marks.
    CECG_Export fexport;
    CECG_Zeilen fzeilen;
    CECG_Zeilenliste fliste;
};

}  // namespace ecg_test
