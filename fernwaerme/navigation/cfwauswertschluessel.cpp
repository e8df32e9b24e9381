/*
 * Builds evaluation keys from record keys, matches them with open fields as wildcards and orders
 * them for sorted containers.
 */
#include "fernwaerme/navigation/cfwauswertschluessel.h"

#include "foundation/widgets/cbasisschluessel.h"

namespace {

// Matching is not transitive: "1" matches an empty text and that matches "2", yet "1" does not
// match "2". It therefore cannot replace equality.
bool text_passt(const CQString& a, const CQString& b) { return a.isEmpty() || b.isEmpty() || a == b; }

bool zahl_passt(int32_t a, int32_t b, int32_t offen) { return a == offen || b == offen || a == b; }

}  // namespace

CFWAuswertSchluessel CFWAuswertSchluessel::aus_schluessel(const CBasisSchluessel& k)
{
    CFWAuswertSchluessel s;
    s.fEvu = k.gib_text();
    s.fNetzNr = k.gib_text2();
    s.fJahr = k.gib_wert();
    return s;
}

bool CFWAuswertSchluessel::passt_zu(const CFWAuswertSchluessel& andere) const
{
    return text_passt(fEvu, andere.fEvu) && text_passt(fNetzNr, andere.fNetzNr) && zahl_passt(fJahr, andere.fJahr, 0) &&
           zahl_passt(fZahl1, andere.fZahl1, 0) && zahl_passt(fZahl2, andere.fZahl2, kOffen) &&
           zahl_passt(fZahl3, andere.fZahl3, kOffen) && zahl_passt(fZahl4, andere.fZahl4, kOffen) &&
           zahl_passt(fZahl5, andere.fZahl5, kOffen) && text_passt(fText, andere.fText);
}

bool CFWAuswertSchluessel::operator<(const CFWAuswertSchluessel& b) const
{
    // The greater value comes first.
    if (fEvu != b.fEvu) return QString::compare(b.fEvu, fEvu) < 0;
    if (fNetzNr != b.fNetzNr) return QString::compare(b.fNetzNr, fNetzNr) < 0;
    // Compared unsigned, so a negative year counts as very large and comes first: -1 becomes
    // 4294967295.
    if (fJahr != b.fJahr) return static_cast<uint32_t>(b.fJahr) < static_cast<uint32_t>(fJahr);
    if (fZahl1 != b.fZahl1) return b.fZahl1 < fZahl1;
    if (fText != b.fText) return QString::compare(b.fText, fText) < 0;
    // In descending order an open 99999999 precedes smaller numbers, whereas an empty text or a
    // year 0 comes last.
    if (fZahl2 != b.fZahl2) return b.fZahl2 < fZahl2;
    if (fZahl3 != b.fZahl3) return b.fZahl3 < fZahl3;
    if (fZahl4 != b.fZahl4) return b.fZahl4 < fZahl4;
    return b.fZahl5 < fZahl5;
}
