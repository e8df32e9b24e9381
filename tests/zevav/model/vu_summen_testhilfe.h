// Interruption-time and sum tests: faults with timed stages, a switchable
// planned first cause and helpers for the stage values.
#pragma once

#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"

#include <string>

namespace vu_summen_test {

constexpr unsigned NG = 99999999;
constexpr double NGD = 99999999.0;

class SummenTest : public vu_test::VuTest {
protected:
    // A scheme-A fault (mode 0) of 2016, medium voltage unless told, its
    // stages not grouped by stations.
    CStoerung& fall(int spg = 2, uint32_t jahr = 2016, int modus = 0)
    {
        CStoerung& st = stoerung(modus, spg, jahr);
        st.setze_vu_gruppiert(false);
        return st;
    }
    // A stage on 01.02.2016 between the two clock times ("hh:mm" or
    // "hh:mm:ss") with the stage type and active power.
    static CVersorgungsstufen& vu(CStoerung& st, const char* von, const char* bis, int vutyp = 0,
                                  double mw = NGD)
    {
        const std::string tag = "01.02.2016 ";
        const auto zeit = [&tag](const char* t) {
            std::string s = tag + t;
            if (s.size() == 16) s += ":00";
            return s;
        };
        CVersorgungsstufen& v = stufe(st, zeit(von).c_str(), zeit(bis).c_str());
        v.setze_vutyp(vutyp);
        v.setze_unterbr_wirkleistung_direkt(mw);
        return v;
    }
    // Selection 8 weighs the fault with 0.5.
    static void halbes_gewicht(CStoerung& st)
    {
        st.setze_anlass_nr(3);
        stoerung_test::setze_geplant(st, true);
    }
    // Selection 8 weighs the fault with 0.
    static void kein_gewicht(CStoerung& st) { st.setze_hg(1); }
};

}  // namespace vu_summen_test
