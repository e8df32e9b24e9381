// Counts the VDN check runs of the faults it watches (every run ends by
// setting the fault's check status, which the fault tells its observer) and
// the full plausibility runs (each ends by telling the result).
#pragma once

#include "zevav/model/cstoerung.h"

#include <map>
#include <vector>

namespace pruef_test {

struct PruefZaehler : CStoerungsBeobachter {
    int laeufe = 0;
    int volle = 0;
    std::vector<int> status;
    void zeige_pruefstatus(int s) override
    {
        ++laeufe;
        status.push_back(s);
    }
    void zeige_pruefergebnis(const std::map<int, bool>&) override { ++volle; }
    void beobachte(CStoerung& st) { st.setze_beobachter(this); }
};

}  // namespace pruef_test
