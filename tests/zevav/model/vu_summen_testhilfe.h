// Interruption-time and sum tests: faults with timed stages, a switchable
// cause category and helpers for the stage values.
#pragma once

#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"

#include <string>

namespace vu_summen_test {

constexpr unsigned NG = 99999999;
constexpr double NGD = 99999999.0;

class SummenTest : public vu_test::VuTest {
protected:
    SummenTest()
    {
        static int anlass = 0;
        gib_stoerung_dienste().erzeuge_anlass = [](CStoerung*, const CA_StAnlass*) {
            return reinterpret_cast<CA_StAnlass*>(&anlass);
        };
        gib_stoerung_dienste().loesche_anlass = [](CA_StAnlass*) {};
        gib_stoerung_dienste().anlass_kategorie = [this](const CA_StAnlass&, char k) { return k == 'P' && fgeplant; };
    }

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
    void halbes_gewicht(CStoerung& st)
    {
        fgeplant = true;
        st.setze_anlass_nr(3);
    }
    // Selection 8 weighs the fault with 0.
    static void kein_gewicht(CStoerung& st) { st.setze_hg(1); }

    bool fgeplant = false;
};

}  // namespace vu_summen_test
