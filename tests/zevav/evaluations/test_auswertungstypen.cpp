// Offered evaluation types by customer version, site/region usage and the
// scheme-I switch.
#include "zevav/evaluations/auswertungstypen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

namespace {

// One setting of the three switches with the types it must offer; the lists are compared as a
// whole, so their order counts too.
struct SFall {
    unsigned kundenversion;
    int standort_region;  // 0 none, 1 sites, 2 regions
    bool schema_i;
    QList<int> typen;
};

TEST(Auswertungstypen, JeKundenversionUndSchalter)
{
    const SFall faelle[] = {
        {0, 0, false, {0, 36, 2, 7, 27, 1, 17, 18, 15, 25, 26, 41, 31, 20, 35, 5, 42, 13, 6, 9, 3, 4, 8, 28, 21, 10,
                       32, 14, 16, 11, 12}},
        {91, 2, true, {0, 44, 45, 2, 7, 5, 42, 6, 9, 3, 4, 8, 28}},
        {92, 1, false, {0, 45, 2, 7, 5, 42, 6, 9, 3, 4, 8, 28}},
        {4, 0, true, {0, 2, 7, 27, 1, 17, 18, 43, 15, 29, 30, 33, 20, 35, 5, 42, 13, 6, 9, 3, 4, 8, 28, 21, 10, 32,
                      14, 16, 11, 12}},
        {25, 0, false, {0, 2, 7, 27, 1, 17, 18, 15, 25, 26, 41, 31, 29, 30, 33, 20, 35, 5, 42, 13, 6, 9, 3, 4, 8, 28,
                        21, 10, 32, 14, 16, 11, 12}},
        {1, 0, false, {0, 36, 2, 7, 27, 40, 39, 50, 22, 24, 37, 1, 17, 18, 15, 25, 26, 41, 31, 20, 35, 5, 42, 13, 6, 9,
                       3, 4, 8, 28, 21, 10, 32, 14, 16, 11, 12}},
    };
    // Mode, customer version and scheme are global and would affect later tests, so they are saved
    // here and restored at the end. The checks between are EXPECT, not ASSERT, so that a failure
    // still reaches the restoring lines.
    const int alt_modus = CSessionVars::gib_instanz().gib_modus();
    const unsigned alt_kv = gib_ovmisc_kundenversion();
    const bool alt_schema = ist_schema_i();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    for (const SFall& f : faelle) {
        setze_kundenversion(f.kundenversion);
        setze_standort_region_verwendung(f.standort_region);
        setze_schema_i(f.schema_i);
        EXPECT_EQ(gib_auswertungstypen(), f.typen) << "Kundenversion " << f.kundenversion;
    }
    for (unsigned kv : {23u, 43u, 24u, 33u, 27u}) {
        setze_kundenversion(kv);
        setze_standort_region_verwendung(0);
        setze_schema_i(false);
        const QList<int> typen = gib_auswertungstypen();
        // Each of these versions has a type of its own: 23 gives 19, 43 gives 47, 24 gives 34, 33
        // gives 38, and the remaining 27 gives 23. Only its presence is checked, not its place.
        const int eigener = kv == 23 ? 19 : kv == 43 ? 47 : kv == 24 ? 34 : kv == 33 ? 38 : 23;
        EXPECT_TRUE(typen.contains(eigener)) << kv;
    }
    setze_kundenversion(alt_kv);
    setze_standort_region_verwendung(0);
    setze_schema_i(alt_schema);
    CSessionVars::gib_instanz().setze_modus_wert(alt_modus);
}

}  // namespace
