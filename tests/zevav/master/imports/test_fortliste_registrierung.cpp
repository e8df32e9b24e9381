// The customer tables reach the fault-location list through its hooks once
// the imports are registered.
#include "zevav/evaluations/causwertfortliste_anbindung.h"
#include "zevav/master/imports/imports_registrierung.h"

#include <gtest/gtest.h>

namespace {

TEST(FortlisteRegistrierung, ImportsFuellenDieTabellenzugriffe)
{
    const SFortlisteAnbindung vorher = gib_fortliste_anbindung();
    gib_fortliste_anbindung() = SFortlisteAnbindung();
    registriere_zevav_imports();
    EXPECT_TRUE(static_cast<bool>(gib_fortliste_anbindung().gib_stationsname));
    EXPECT_TRUE(static_cast<bool>(gib_fortliste_anbindung().gib_kabeldaten));
    gib_fortliste_anbindung() = vorher;
}

}  // namespace
