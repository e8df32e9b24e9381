// Proposals of the next fault (or network) number: the run of trailing
// decimal digits of the last number counted up by one with carry, its length
// kept, and again while the result is taken.
#pragma once

#include <QString>

#include <functional>

// The trailing digits of nummer counted up by one; empty when nummer ends
// in no digit or in nines only.
QString zaehle_ziffern_hoch(const QString& nummer);

// The first number after letzte that ist_vergeben does not report taken;
// from "00000" on when letzte is empty (so "00001" when that is free); empty
// when no number can be formed. Without a predicate nothing counts as taken.
QString schlage_nummer_vor(const QString& letzte, const std::function<bool(const QString&)>& ist_vergeben = {});
