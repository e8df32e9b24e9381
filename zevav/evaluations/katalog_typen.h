// The evaluation types and what every catalogue table shares: an unsigned
// identifier, an ASCII key and a label translated (context "QObject") at each
// call. The tables are fixed; nothing is read or cached.
#pragma once

#include "foundation/core/nichtgesetzt.h"
#include "foundation/steuer/cqstring.h"

// "No identifier", returned by reverse lookups and mapping helpers.
constexpr unsigned int KATALOG_UNDEFINIERT = NICHT_GESETZT_U;

// Reverse lookup of a family: the first identifier of 0 .. anzahl - 1 whose
// key equals the text exactly (case-sensitive); KATALOG_UNDEFINIERT if none.
template <typename FSchluessel>
unsigned int katalog_suche_schluessel(const CQString& schluessel, unsigned int anzahl,
                                      FSchluessel gib_schluessel) {
    for (unsigned int id = 0; id < anzahl; ++id) {
        if (gib_schluessel(id) == schluessel)
            return id;
    }
    return KATALOG_UNDEFINIERT;
}

// Evaluation types 0 .. 50 (the method number of an evaluation).
constexpr unsigned int AUSWERTTYP_ANZAHL = 51;

// Translated label; "?aw?" for an unknown type.
CQString gib_auswerttyp_text(unsigned int auswerttyp);
// Key ("etypa_..."); "?atyp?" for an unknown type.
CQString gib_auswerttyp_schluessel(unsigned int auswerttyp);
