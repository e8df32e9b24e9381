// The input links of a fault's guided fields.
#include "gas/model/cgasstoerung.h"

CEingabeInterface* CGasStoerung::gib_eingabe(int spalte) const
{
    const auto it = feingaben.find(spalte);
    return it == feingaben.end() ? nullptr : it->second;
}

void CGasStoerung::setze_eingabe(int spalte, CEingabeInterface* eingabe)
{
    if (eingabe)
        feingaben[spalte] = eingabe;
    else
        feingaben.erase(spalte);
}

void CGasStoerung::entferne_eingabe(int spalte, const CEingabeInterface* eingabe)
{
    // Only the field's own link: a newer sub-form may have taken the column.
    const auto it = feingaben.find(spalte);
    if (it != feingaben.end() && it->second == eingabe) feingaben.erase(it);
}
