// The stage filters shared by the interruption times and sums of a fault.
#pragma once

#include "foundation/widgets/czeitvdn.h"

class CVu_base;

namespace vu_auswahl {

constexpr unsigned NG = 99999999;
constexpr double NGD = 99999999.0;

// fvutyp + 1; fvutyp 4 is kind 4 too.
int gib_art(const CVu_base& vu);
// Selection 0 every kind, 1 to 4 that kind, 7 to 9 kinds 1 and 2 (and 4
// with mit_art_4), any other none.
bool passt_art(int art, int auswahl, bool mit_art_4);
bool zeiten_gueltig(const CVu_base& vu);
// VDN-relevant, in the duration class, valid times and the kind selected.
bool ist_ausgewaehlt(const CVu_base& vu, int dauerklasse, int auswahl, bool mit_art_4);
// ende - beginn in seconds; 99999999 for an invalid time or an end before
// the begin.
unsigned sekunden_oder_ng(const CZeitVDN& beginn, const CZeitVDN& ende);

}  // namespace vu_auswahl
