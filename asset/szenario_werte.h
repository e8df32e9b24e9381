// The scenario values a result keeps a snapshot of. The engine's scenario
// record carries them as its own members; the result store reads them.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDate>

#include <cstdint>

struct CSzenarioWerte {
    int32_t fid = -1;                      // e_sc_r_id; -1 not stored or not read
    CQString fname;                        // e_sc_s_name
    int32_t fstartjahr = QDate::currentDate().year();  // e_sc_i_jahr
    int32_t fdauer = 1;                    // e_sc_i_dauer
    int32_t fkostenmodell_id = 0;          // e_sc_g_kosten
    int32_t fstrategie = 0;                // e_sc_e_strategie
    int32_t falterungskurve = 0;           // e_sc_e_maltersmodell
    int32_t fzeitfenster = 0;              // e_sc_i_zeitfenster
    bool foption1 = false;                 // e_sc_b_option1
    double fbudget = 0.0;                  // e_sc_d_budget, T€
};
