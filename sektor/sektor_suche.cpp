/*
 * Compares one column value with the search text by the rule of its type code; numbers and times
 * are turned into text first, so the same pattern match serves them.
 */
#include "sektor/sektor_suche.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/zeitfilter.h"
#include "sektor/csektordatensatz.h"

namespace {

enum : unsigned int { TYP_JANEIN = 1, TYP_AUFZAEHLUNG = 5, TYP_GANZ = 8, TYP_TEXT = 18, TYP_ZEIT = 21 };

constexpr int kKeinWert = 99999999;

}  // namespace

bool passt_sektor_suchwert(CBasisAuswertungen& a, const CQString& suchtext, const CSektorDatensatz& satz, int spalte,
                           unsigned int typ, bool* entschieden)
{
    if (entschieden) *entschieden = true;
    switch (typ) {
    case TYP_JANEIN: return a.ist_ja_nein(suchtext, satz.gib_bool(spalte));
    case TYP_TEXT: return a.passt_muster(suchtext, satz.gib_string(spalte));
    case TYP_ZEIT: return a.passt_muster(suchtext, gib_zeitfilter_text(satz.gib_zeit(spalte)));
    case TYP_AUFZAEHLUNG:
    case TYP_GANZ: {
        const int wert = satz.gib_int(spalte);
        // The unset mark is tested before the match, or a pattern could hit its digits 99999999.
        return wert != kKeinWert && a.passt_muster(suchtext, CQString(QString::number(wert)));
    }
    default:
        // Other types filter nothing out.
        if (entschieden) *entschieden = false;
        return true;
    }
}
