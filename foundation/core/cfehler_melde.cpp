// Reporting of the core errors through the log calls.
#include "foundation/core/cfehler.h"

#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/meldung.h"

bool ist_fehlerprotokoll_an()
{
    // An error raised while the setting itself is being built or read must
    // not ask the setting again: it gets the setting's default (yes).
    thread_local bool beim_lesen = false;
    if (beim_lesen)
        return true;
    beim_lesen = true;
    bool an = true;
    try {
        an = gib_sv_debug_ausgabe_in_fehlertxt().gib_wert() == E_JA;
    } catch (...) {
        beim_lesen = false;
        throw;
    }
    beim_lesen = false;
    return an;
}

void CFehler::melde(bool)
{
    meldung(ftyp, fklasse, fmethode, ftext, 0);
}

void CFehlerIONetz::melde(bool)
{
    if (gib_sv_debug_ausgabe().gib_wert() == E_JA) {
        const std::string kopf = gib_kopfzeile();
        protokolliere_text(kopf + "\n" + ftext, 2, false);
        protokolliere_html(zeile_fehlerfarbe(kopf + "<br>" + ftext) + "<p>", 2);
    } else {
        protokolliere_text(ftext, 2, false);
        protokolliere_html(zeile_fehlerfarbe(ftext) + "<p>", 2);
    }
}

void CFehlerListe::melde(bool)
{
    for (size_t i = 0; i < feintraege.size(); ++i) {
        std::string kopf = "\n";
        if (!fdatei.empty()) {
            const int zeile = feintraege[i].first;
            kopf += fdatei + (zeile != 0 ? "(" + std::to_string(zeile) + ") : " : "( ?? ) : ");
        }
        protokolliere_text(kopf, 2, false);
        protokolliere_html(zeile_fehlerfarbe(kopf) + "<br>", 2);
        feintraege[i].second->melde(i + 1 < feintraege.size());
    }
}
