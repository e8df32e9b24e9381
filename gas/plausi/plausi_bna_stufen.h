// The time rules of one supply stage that the BNetzA and the Austrian rule
// sets share; each set names its own codes.
#pragma once

#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/czeitvdn.h"

namespace gas_plausi {

struct SStufenzeitregeln {
    const char* ohne_beginn;
    const char* anderes_jahr;
    // Null: the begin is not compared with the fault's begin.
    const char* vor_stoerungsbeginn;
    const char* ohne_ende;
    const char* ende_nicht_nach_beginn;
    // A note: the stage stays plausible.
    const char* ueber_ein_jahr;
    // A set end counts as not after a missing begin.
    bool ende_ohne_beginn_verkehrt;
};

// fehler(code) marks the stage, hinweis(code) only reports.
template <class FFehler, class FHinweis>
void pruefe_stufenzeiten(const CGasVersorgungsstufen& stufe, int jahr, const CZeitVDN& stoerungsbeginn,
                         const SStufenzeitregeln& regeln, FFehler fehler, FHinweis hinweis)
{
    const CZeitVDN tva = stufe.gib_zeit(e_gv_v_tva);
    const CZeitVDN tve = stufe.gib_zeit(e_gv_v_tve);
    if (tva.ist_ungueltig()) {
        fehler(regeln.ohne_beginn);
    } else {
        if (tva.gib_jahr() != jahr) fehler(regeln.anderes_jahr);
        if (regeln.vor_stoerungsbeginn && !stoerungsbeginn.ist_ungueltig() && tva < stoerungsbeginn)
            fehler(regeln.vor_stoerungsbeginn);
    }
    if (tve.ist_ungueltig()) fehler(regeln.ohne_ende);
    if (tve.ist_ungueltig()) return;
    if (tva.ist_ungueltig()) {
        if (regeln.ende_ohne_beginn_verkehrt) fehler(regeln.ende_nicht_nach_beginn);
        return;
    }
    if (tve <= tva)
        fehler(regeln.ende_nicht_nach_beginn);
    // A year of 365 days is 525600 minutes.
    else if (CZeitVDN::gib_differenz_sekunden(tve, tva) / 60 > 525599)
        hinweis(regeln.ueber_ein_jahr);
}

}  // namespace gas_plausi
