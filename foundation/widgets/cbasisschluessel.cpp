#include "foundation/widgets/cbasisschluessel.h"

ORV_KLASSE_DEF(CBasisSchluessel, CObjekt)

namespace {

const int kNichtGesetzt = 99999999;

}  // namespace

CBasisSchluessel::CBasisSchluessel() = default;

CBasisSchluessel::CBasisSchluessel(int nummer, const CQString& text, const CQString& text2,
                                   int wert)
    : fnummer(nummer), ftext(text), ftext2(text2), fwert(wert)
{
}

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

bool CBasisSchluessel::ist_unbelegt() const { return fnummer == kNichtGesetzt && fwert == 0; }
