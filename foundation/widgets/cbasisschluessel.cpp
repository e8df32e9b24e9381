/*
 * Implements a key made of a number, two texts and a value, with matching, ordering and a display
 * text. Matching treats unset parts as wildcards, while ordering compares exactly and leaves the
 * number out, so the two must not be used in place of each other.
 */
#include "foundation/widgets/cbasisschluessel.h"

ORV_KLASSE_DEF(CBasisSchluessel, CObjekt)

namespace {

// Marks a missing number, because 0 is a valid one; for fwert, 0 itself means unset.
const int kNichtGesetzt = 99999999;

}  // namespace

CBasisSchluessel::CBasisSchluessel() = default;

CBasisSchluessel::CBasisSchluessel(int nummer, const CQString& text, const CQString& text2,
                                   int wert)
    : fnummer(nummer), ftext(text), ftext2(text2), fwert(wert)
{
}

// The number 99 counts as set, so passt_zu compares it with the other key's number.
CBasisSchluessel::CBasisSchluessel(const CQString& text) : fnummer(99), ftext(text), ftext2(text) {}

CBasisSchluessel::CBasisSchluessel(const CBasisSchluessel& andere)
    : CObjekt(andere), fnummer(andere.fnummer), ftext(andere.ftext), ftext2(andere.ftext2),
      fwert(andere.fwert)
{
}

CBasisSchluessel& CBasisSchluessel::operator=(const CBasisSchluessel& andere)
{
    fnummer = andere.fnummer;
    ftext = andere.ftext;
    ftext2 = andere.ftext2;
    fwert = andere.fwert;
    return *this;
}

CBasisSchluessel::~CBasisSchluessel() = default;

void CBasisSchluessel::ausgabe(std::ostream&) const {}

// A part rules out a match only when both sides have it set and differ. The relation is symmetric
// but not transitive: a key without a number can match both number 1 and number 2, which do not
// match each other.
bool CBasisSchluessel::passt_zu(const CBasisSchluessel& andere) const
{
    if (fnummer != kNichtGesetzt && andere.fnummer != kNichtGesetzt && fnummer != andere.fnummer)
        return false;
    if (!ftext.isEmpty() && !andere.ftext.isEmpty() && ftext != andere.ftext)
        return false;
    if (!ftext2.isEmpty() && !andere.ftext2.isEmpty() && ftext2 != andere.ftext2)
        return false;
    if (fwert != 0 && andere.fwert != 0 && fwert != andere.fwert)
        return false;
    return true;
}

// Ignores the texts, so a key holding only texts still counts as unset.
bool CBasisSchluessel::ist_unbelegt() const { return fnummer == kNichtGesetzt && fwert == 0; }

bool CBasisSchluessel::ist_vollstaendig() const { return !ftext.isEmpty() && !ftext2.isEmpty() && fwert != 0; }

// Sorts descending: "B" comes before "A". Keys differing only in fnummer are equivalent, so a
// std::set would keep just one. The value is compared as unsigned, which puts -1 before every
// non-negative value.
bool CBasisSchluessel::operator<(const CBasisSchluessel& andere) const
{
    if (ftext != andere.ftext)
        return andere.ftext < ftext;
    if (ftext2 != andere.ftext2)
        return andere.ftext2 < ftext2;
    return static_cast<unsigned>(andere.fwert) < static_cast<unsigned>(fwert);
}

CQString CBasisSchluessel::gib_schluessel_text(const CQString& zusatz, int ebene) const
{
    // Level 3 is level 0 without zusatz. For value 5, texts "A" and "B" and zusatz "X", level 0
    // gives "5 A  B X", level 1 "A  B X", level 2 " B X" and level 3 "5 A  B"; the double and
    // leading blanks are part of the result.
    const int stufe = ebene == 3 ? 0 : ebene;
    QString text;
    if (stufe == 0)
        text += QString::number(static_cast<unsigned>(fwert)) + QLatin1Char(' ');
    if (stufe == 0 || stufe == 1)
        text += ftext + QLatin1Char(' ');
    text += QLatin1Char(' ') + ftext2;
    if (!zusatz.isEmpty() && ebene != 3)
        text += QLatin1Char(' ') + zusatz;
    return CQString(text);
}

CQString CBasisSchluessel::gib_meldung_text() { return CQString("Meldung"); }
