#include "damage/schaden_satz_registrierung.h"

#include "zevav/model/cschaden.h"

void registriere_schadenssatz_dienste()
{
    // The record's own check run; the kinds of check with their verdicts.
    gib_schadenssatz_dienste().pruefe = [](CSchaden& schaden, CQString& meldungen) {
        std::map<int, bool> ergebnis;
        for (const auto& [art, ok] : schaden.pruefe(meldungen)) ergebnis[static_cast<int>(art)] = ok;
        return ergebnis;
    };
}
