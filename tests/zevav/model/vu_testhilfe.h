// Stage tests: faults whose key finds a loaded yearly network record, the
// fault checks counted, and yes/no settings restored after each test.
#pragma once

#include "tests/zevav/model/netz_testhilfe.h"
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include "foundation/steuer/einstellungswerte.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vu_test {

class VuTest : public stoerung_test::StoerungTest {
protected:
    VuTest()
    {
        gib_netzliste().clear();
    }
    ~VuTest() override
    {
        fstoerungen.clear();
        gib_netzliste().clear();
        for (const auto& e : feinstellungen) setze_einstellung_wert(e.first, e.second);
    }

    void einstellung(const char* schluessel, bool an)
    {
        if (!feinstellungen.count(schluessel)) feinstellungen[schluessel] = gib_ebool_einstellung(schluessel);
        setze_einstellung_wert(schluessel, an ? E_JA : E_NEIN);
    }

    // A fault of the capture mode, voltage group and year; its key is the
    // one netz() loads.
    CStoerung& stoerung(int modus, int spg, uint32_t jahr)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(modus, spg));
        CStoerung& st = *fstoerungen.back();
        fzaehler.beobachte(st);
        st.setze_schluessel(netz_test::schluessel(spg, "100", "1", jahr));
        return st;
    }
    // The loaded network record of the fault's key.
    std::shared_ptr<CGGDatensatz> netz(const CStoerung& st, uint32_t schema)
    {
        return netz_test::geladen(st.gib_schluessel(), schema);
    }
    static CVersorgungsstufen& stufe(CStoerung& st, const char* beginn, const char* ende)
    {
        CVersorgungsstufen& vu = *st.neue_versorgungsstufe(true);
        if (beginn) vu.setze_beginn_direkt(CZeitVDN(beginn));
        if (ende) vu.setze_ende_direkt(CZeitVDN(ende));
        return vu;
    }

    // The full plausibility runs of the faults made here.
    pruef_test::PruefZaehler fzaehler;
    int& fpruefungen = fzaehler.volle;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::map<std::string, EBool> feinstellungen;
};

}  // namespace vu_test
