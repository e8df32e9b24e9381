/*
 * Keeps one date as given; weekday, week and kind stay 0 until set from outside.
 */
#include "foundation/core/time/ckalendertag.h"

CKalenderTag::CKalenderTag(const int& tag, const int& monat, const int& jahr)
    : ftag(tag), fmonat(monat), fjahr(jahr), fiso_wochentag(0), fkalenderwoche(0), fart(0)
{
}

void CKalenderTag::setze_feiertag(const std::string& name, const int& art)
{
    fname = name;
    fart = art;
}
