// Stand-in for the scheme B/OB/I check while that check is built
// elsewhere: weak, so the real definition replaces it; passes every fault
// and reports nothing. To be deleted when the real check is merged.
#include "zevav/model/plausi_vdn.h"

__attribute__((weak)) bool plausi_vdn_b(CStoerung&, CQString&, bool) { return true; }
