/*
 * Matches and sorts the keys of evaluation results, two jobs with different rules: passt_zu lets
 * open fields match anything, while operator< compares them as plain values. Matching is not
 * transitive: year 0 matches 2020 and 2021, yet these do not match each other. A search with open
 * fields therefore has to test key by key and cannot rely on find() of an ordered container.
 */
#include "abwasser/navigation/cawauswertungsschluessel.h"

#include "foundation/widgets/cbasisschluessel.h"

namespace {

bool text_passt(const CQString& a, const CQString& b) { return a.isEmpty() || b.isEmpty() || a == b; }

bool zahl_passt(int a, int b, int offen) { return a == offen || b == offen || a == b; }

}  // namespace

CAWAuswertungsschluessel::CAWAuswertungsschluessel(const CBasisSchluessel& schluessel)
    : fevunr(schluessel.gib_text()), fnetznr(schluessel.gib_text2()), fjahr(schluessel.gib_wert())
{
}

bool CAWAuswertungsschluessel::passt_zu(const CAWAuswertungsschluessel& suche) const
{
    return text_passt(fevunr, suche.fevunr) && text_passt(fnetznr, suche.fnetznr) && zahl_passt(fjahr, suche.fjahr, 0) &&
           zahl_passt(fwert2, suche.fwert2, 0) && zahl_passt(fmerkmal1, suche.fmerkmal1, kOffen) &&
           zahl_passt(fmerkmal2, suche.fmerkmal2, kOffen) && zahl_passt(fmerkmal3, suche.fmerkmal3, kOffen) &&
           zahl_passt(fmerkmal4, suche.fmerkmal4, kOffen) && text_passt(ftext, suche.ftext);
}

bool CAWAuswertungsschluessel::operator<(const CAWAuswertungsschluessel& andere) const
{
    // The greater value comes first.
    if (fevunr != andere.fevunr) return QString::compare(andere.fevunr, fevunr) < 0;
    if (fnetznr != andere.fnetznr) return QString::compare(andere.fnetznr, fnetznr) < 0;
    // Year 2021 comes before 2020, and the open year 0 comes after both; an open feature,
    // 99999999, comes before smaller ones.
    if (fjahr != andere.fjahr) return andere.fjahr < fjahr;
    if (fwert2 != andere.fwert2) return andere.fwert2 < fwert2;
    if (ftext != andere.ftext) return QString::compare(andere.ftext, ftext) < 0;
    if (fmerkmal1 != andere.fmerkmal1) return andere.fmerkmal1 < fmerkmal1;
    if (fmerkmal2 != andere.fmerkmal2) return andere.fmerkmal2 < fmerkmal2;
    if (fmerkmal3 != andere.fmerkmal3) return andere.fmerkmal3 < fmerkmal3;
    return andere.fmerkmal4 < fmerkmal4;
}
