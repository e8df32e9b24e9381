// Names of the type of a supply-interruption stage (what was interrupted at
// the point of the stage): short code, name and long name. The voltage level
// is 0 low, 1 medium, 2 any other (as the fault derives it from its voltage
// group); only capture mode 4 changes a text. Types outside 0 to 4 give "".
#pragma once

#include "foundation/steuer/cqstring.h"

CQString gib_vutyp_kuerzel(int vutyp, int spannungsebene);
CQString gib_vutyp_name(int vutyp, int spannungsebene, int erfassungsmodus);
CQString gib_vutyp_langname(int vutyp, int spannungsebene, int erfassungsmodus);
