/*
 * Decides whether two evaluation row keys belong together, field by field, where an unset field on
 * either side accepts any value.
 */
#include "wasser/forms/cwasserauswertitemschluessel.h"

#include "foundation/widgets/cbasisschluessel.h"

namespace {

bool zahl_passt(int32_t a, int32_t b, int32_t offen) { return a == offen || b == offen || a == b; }

bool text_passt(const CQString& a, const CQString& b) { return a.isEmpty() || b.isEmpty() || a == b; }

}  // namespace

// The first to sixth numbers and the text keep their open defaults, so such a key restricts only
// the four network fields.
CWasserAuswertItemSchluessel::CWasserAuswertItemSchluessel(const CBasisSchluessel& schluessel)
    : fdruckstufe(schluessel.gib_nummer()), fevunr(schluessel.gib_text()), fnetznr(schluessel.gib_text2()),
      fjahr(schluessel.gib_wert())
{
}

// Symmetric but not transitive: year 0 matches 2020 and 2021, which do not match each other, so
// this cannot serve as equality for sorting or hashing.
bool CWasserAuswertItemSchluessel::passt_zu(const CWasserAuswertItemSchluessel& andere) const
{
    return zahl_passt(fnummer1, andere.fnummer1, 0) && zahl_passt(fdruckstufe, andere.fdruckstufe, kOffen) &&
           text_passt(fevunr, andere.fevunr) && text_passt(fnetznr, andere.fnetznr) &&
           zahl_passt(fjahr, andere.fjahr, 0) && zahl_passt(fnummer2, andere.fnummer2, 0) &&
           zahl_passt(fnummer3, andere.fnummer3, kOffen) && zahl_passt(fnummer4, andere.fnummer4, kOffen) &&
           zahl_passt(fnummer5, andere.fnummer5, kOffen) && zahl_passt(fnummer6, andere.fnummer6, kOffen) &&
           text_passt(ftext, andere.ftext);
}
